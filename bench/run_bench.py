#!/usr/bin/env python3
"""Throughput and memory benchmark of recxlate against two references run on
the same input in the same rounds: `cp` (the kernel's copy, a floor no
user-space program reaches) and `tr -d '\\r'` (one user-space pass over every
byte). Prints one table row per case and a summary line last.

Each case runs a warm-up of all three commands, then the given number of
rounds, each round running recxlate, cp and tr one after the other in an
order that rotates from round to round, so that a slow spell of the machine
falls on all three alike. Times are medians of the rounds; peak memory is the
largest resident size that the kernel reports for any recxlate run.
"""
import argparse
import hashlib
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
INPUT_NAME = "COOKBOOK.TXT"
# Ratio to the tr pass that each case must not exceed, and the memory limit.
TR_LIMITS = {"split": 0.7, "MM": 1.5, "LD": 1.5, "CC": 1.5}
RSS_LIMIT_MB = 4.0
# The split-only peak may differ by this much between the cookbook sizes.
RSS_SAME_MB = 1.0


def run_measured(argv, report, cwd=None, stdin=None, stdout=None):
    """Runs one command under /usr/bin/time; returns (seconds, peak resident
    MB, exit status). The peak comes from time's report, not from this
    process's own wait: Linux keeps a child's peak across exec, so a child
    forked from this script would carry the script's size into its figure."""
    start = time.perf_counter()
    status = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", report] + argv, cwd=cwd,
                             stdin=stdin, stdout=stdout, stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - start
    with open(report) as f:
        peak_kb = int(f.read().split()[-1])
    return seconds, peak_kb / 1024.0, status


def generator_stamp(size_mb, seed, lists_dir):
    """Names what the cookbook was made from, so a cookbook on disk is made
    again only when the generator, its lists or its options changed."""
    digest = hashlib.sha256()
    sources = ["gen_cookbook.py", "recipe_parts.py", "stand_in_lists.py"]
    for path in ([os.path.join(HERE, name) for name in sources] +
                 [os.path.join(lists_dir, "MEASLIST.TXT"), os.path.join(lists_dir, "INGRLIST.TXT")]):
        if os.path.isfile(path):
            with open(path, "rb") as f:
                digest.update(f.read())
    digest.update(("%s %s" % (size_mb, seed)).encode())
    return digest.hexdigest()


def prepare_input(directory, size_mb, seed, lists_dir):
    os.makedirs(directory, exist_ok=True)
    stamp_path = os.path.join(directory, "STAMP")
    stamp = generator_stamp(size_mb, seed, lists_dir)
    if os.path.isfile(stamp_path) and open(stamp_path).read() == stamp and \
            os.path.isfile(os.path.join(directory, INPUT_NAME)):
        return
    subprocess.run([sys.executable, os.path.join(HERE, "gen_cookbook.py"), "--out", directory,
                    "--size-mb", str(size_mb), "--seed", str(seed), "--lists", lists_dir],
                   check=True)
    with open(stamp_path, "w") as f:
        f.write(stamp)


# The held-lines comparison: a recipe whose text lines all wait, held back
# by a second pass until its first ingredient, against the same recipe with
# the same lines after its ingredients, where they go out as they come.
HELD_LINES = 1000000
HELD_LIMIT = 1.5
HELD_KEYWORDS = ("MM", "CC")


def prepare_held_input(directory, held, lines, lists_dir):
    """A Larderly recipe of `lines` text lines, before its ingredients when
    `held`, after them otherwise; the reference lists beside it."""
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, INPUT_NAME)
    stamp_path = os.path.join(directory, "STAMP")
    stamp = "held %s %d" % (held, lines)
    if os.path.isfile(stamp_path) and open(stamp_path).read() == stamp and os.path.isfile(path):
        return
    for name in ("MEASLIST.TXT", "INGRLIST.TXT"):
        with open(os.path.join(lists_dir, name), "rb") as source, \
                open(os.path.join(directory, name), "wb") as copy:
            copy.write(source.read())
    head = ("-Begin Recipe Export- Larderly version 0.96 Beta A\r\nTitle: Held Lines\r\n"
            "Keywords: Test\r\n\r\nServings: 4\r\n\r\n")
    ingredients = "1 cup flour\r\n2 T sugar\r\n\r\nMix well.\r\n"
    with open(path, "w", newline="") as out:
        out.write(head)
        if not held:
            out.write(ingredients)
        for i in range(lines):
            out.write("Stir the sauce now and then, step %d of the long notes.\r\n" % i)
        if held:
            out.write(ingredients)
        out.write("-End Recipe Export-\r\n")
    with open(stamp_path, "w") as f:
        f.write(stamp)


class Case:
    """The three commands of one benchmark case over one input."""

    def __init__(self, label, binary, keyword, run_dir, scratch):
        self.label, self.binary, self.keyword, self.run_dir = label, binary, keyword, run_dir
        self.input = os.path.join(run_dir, INPUT_NAME)
        self.size_mb = os.path.getsize(self.input) / 1e6
        self.cp_out = os.path.join(scratch, "cp-out")
        self.tr_out = os.path.join(scratch, "tr-out")
        self.report = os.path.join(scratch, "time-report")
        self.times = {"recxlate": [], "cp": [], "tr": []}
        self.rss = 0.0

    def run_recxlate(self):
        argv = [self.binary] + ([self.keyword] if self.keyword else [])
        with open(os.devnull, "wb") as null:
            # The file name goes in on a pipe, as a user would type it.
            read_end, write_end = os.pipe()
            os.write(write_end, (INPUT_NAME + "\n").encode())
            os.close(write_end)
            try:
                seconds, rss, status = run_measured(argv, self.report, cwd=self.run_dir,
                                                    stdin=read_end, stdout=null)
            finally:
                os.close(read_end)
        if status != 0:
            sys.exit("recxlate %s ended with exit status %d" % (self.keyword or "", status))
        self.rss = max(self.rss, rss)
        return seconds

    def run_cp(self):
        return run_measured(["cp", self.input, self.cp_out], self.report)[0]

    def run_tr(self):
        # The shell opens (and so empties) the output inside the timed run,
        # as cp and recxlate empty theirs inside theirs: emptying a file that
        # the round before filled is a large part of a short run.
        return run_measured(["sh", "-c", 'exec tr -d "\\r" < "$1" > "$2"', "sh",
                             self.input, self.tr_out], self.report)[0]

    def measure(self, rounds):
        commands = [("recxlate", self.run_recxlate), ("cp", self.run_cp), ("tr", self.run_tr)]
        for _, command in commands:
            command()  # warm-up: page cache, binary, lists
        for r in range(rounds):
            order = commands[r % 3:] + commands[:r % 3]
            for name, command in order:
                self.times[name].append(command())

    def median(self, name):
        return statistics.median(self.times[name])


def measure_held(binary, keyword, held_dir, free_dir, scratch, rounds):
    """Runs the conversion on the held and the free recipe in turn; returns
    the two medians and the largest peak memory of the held runs."""
    held = Case("held", binary, keyword, held_dir, scratch)
    free = Case("free", binary, keyword, free_dir, scratch)
    held.run_recxlate()  # warm-up
    free.run_recxlate()
    times = {"held": [], "free": []}
    for r in range(rounds):
        order = [("held", held), ("free", free)]
        for name, case in (order if r % 2 == 0 else order[::-1]):
            times[name].append(case.run_recxlate())
    return (statistics.median(times["held"]), statistics.median(times["free"]),
            max(held.rss, free.rss))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--binary", default=os.path.join(HERE, "..", "build", "recxlate"))
    ap.add_argument("--size-mb", type=float, default=200.0, help="large input (default 200)")
    ap.add_argument("--small-mb", type=float, default=10.0,
                    help="small input of the split-only memory comparison (default 10)")
    ap.add_argument("--flat-mb", type=float, default=0.0,
                    help="one more split-only run on a cookbook this large, for its peak "
                         "memory alone (e.g. 1000; default none)")
    ap.add_argument("--rounds", type=int, default=7, help="timed rounds per case (at least 5)")
    ap.add_argument("--keywords", default="split,MM,LD,CC",
                    help="cases to run, 'split' being the run without keyword")
    ap.add_argument("--held-lines", type=int, default=HELD_LINES,
                    help="lines of the held-lines comparison (default %d, 0 skips it)"
                         % HELD_LINES)
    ap.add_argument("--scratch", default="/tmp/recxlate-bench",
                    help="scratch directory for the inputs and outputs")
    ap.add_argument("--seed", type=int, default=6)
    ap.add_argument("--lists", default=os.path.join(HERE, "..", "data"))
    ap.add_argument("--verbose", action="store_true", help="print every time measured")
    args = ap.parse_args()
    if args.rounds < 5:
        sys.exit("--rounds must be at least 5")
    if not os.access("/usr/bin/time", os.X_OK):
        sys.exit("the benchmark needs GNU time at /usr/bin/time (apt-get install time)")
    binary = os.path.abspath(args.binary)
    if not os.access(binary, os.X_OK):
        sys.exit("no program at %s: build it first (make build)" % binary)

    large_dir = os.path.join(args.scratch, "large")
    small_dir = os.path.join(args.scratch, "small")
    prepare_input(large_dir, args.size_mb, args.seed, args.lists)
    prepare_input(small_dir, args.small_mb, args.seed, args.lists)

    cases = []
    for keyword in args.keywords.split(","):
        cases.append(Case(keyword, binary, "" if keyword == "split" else keyword,
                          large_dir, args.scratch))
    small = Case("split", binary, "", small_dir, args.scratch)
    cases.append(small)

    print("%-6s %8s %9s %8s %7s %7s %9s  %s" % (
        "case", "input MB", "median s", "MB/s", "x cp", "x tr", "peak MB", "target"))
    missed = []
    for case in cases:
        case.measure(args.rounds)
        t, cp, tr = case.median("recxlate"), case.median("cp"), case.median("tr")
        limit = TR_LIMITS.get(case.label)
        verdict = []
        if limit is not None and case is not small:
            ok = t / tr <= limit
            verdict.append("x tr <= %.1f %s" % (limit, "ok" if ok else "MISSED"))
            if not ok:
                missed.append("%s %.2f x tr (limit %.1f)" % (case.label, t / tr, limit))
        ok_rss = case.rss <= RSS_LIMIT_MB
        verdict.append("peak <= %.0f MB %s" % (RSS_LIMIT_MB, "ok" if ok_rss else "MISSED"))
        if not ok_rss:
            missed.append("%s at %.0f MB peak %.1f MB" % (case.label, case.size_mb, case.rss))
        print("%-6s %8.1f %9.3f %8.0f %7.2f %7.2f %9.1f  %s" % (
            case.label, case.size_mb, t, case.size_mb / t, t / cp, t / tr, case.rss,
            ", ".join(verdict)))
        if args.verbose:
            for name in ("recxlate", "cp", "tr"):
                print("       %-8s %s" % (name, " ".join("%.3f" % x for x in case.times[name])))
        sys.stdout.flush()

    split_large = next((c for c in cases if c.label == "split" and c is not small), None)
    memory = "split-only peak %.1f MB at %.0f MB" % (small.rss, small.size_mb)
    peaks = [small]
    if split_large:
        peaks.append(split_large)
    if args.flat_mb > 0:
        flat_dir = os.path.join(args.scratch, "flat")
        prepare_input(flat_dir, args.flat_mb, args.seed, args.lists)
        flat = Case("split", binary, "", flat_dir, args.scratch)
        flat.run_recxlate()
        print("%-6s %8.1f %9s %8s %7s %7s %9.1f  peak only" % (
            "split", flat.size_mb, "-", "-", "-", "-", flat.rss))
        peaks.append(flat)
    for case in peaks[1:]:
        memory += ", %.1f MB at %.0f MB" % (case.rss, case.size_mb)
    spread = max(c.rss for c in peaks) - min(c.rss for c in peaks)
    if spread > RSS_SAME_MB:
        missed.append("split-only peak differs by %.1f MB between %.0f and %.0f MB"
                      % (spread, min(c.size_mb for c in peaks), max(c.size_mb for c in peaks)))
    ratios = ", ".join("%s %.2f" % (c.label, c.median("recxlate") / c.median("tr"))
                       for c in cases if c is not small)

    held_ratios = []
    if args.held_lines > 0:
        held_dir = os.path.join(args.scratch, "held")
        free_dir = os.path.join(args.scratch, "not-held")
        prepare_held_input(held_dir, True, args.held_lines, args.lists)
        prepare_held_input(free_dir, False, args.held_lines, args.lists)
        print()
        print("%-6s %9s %9s %11s %9s %9s  %s" % (
            "held", "lines", "held s", "not held s", "x not", "peak MB", "target"))
        for keyword in HELD_KEYWORDS:
            t_held, t_free, rss = measure_held(binary, keyword, held_dir, free_dir,
                                               args.scratch, args.rounds)
            ok = t_held / t_free <= HELD_LIMIT
            ok_rss = rss <= RSS_LIMIT_MB
            print("%-6s %9d %9.3f %11.3f %9.2f %9.1f  x not held <= %.1f %s, peak <= %.0f MB %s"
                  % (keyword, args.held_lines, t_held, t_free, t_held / t_free, rss, HELD_LIMIT,
                     "ok" if ok else "MISSED", RSS_LIMIT_MB, "ok" if ok_rss else "MISSED"))
            if not ok:
                missed.append("held %s %.2f x not held (limit %.1f)"
                              % (keyword, t_held / t_free, HELD_LIMIT))
            if not ok_rss:
                missed.append("held %s peak %.1f MB" % (keyword, rss))
            held_ratios.append("%s %.2f" % (keyword, t_held / t_free))
            sys.stdout.flush()
    held = "; held x not held %s" % ", ".join(held_ratios) if held_ratios else ""
    print("summary: x tr %s; %s%s; %s" % (
        ratios, memory, held, "all targets met" if not missed else "MISSED: " + "; ".join(missed)))


if __name__ == "__main__":
    main()
