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
TR_LIMITS = {"split": 1.0, "MM": 2.5, "LD": 2.5, "CC": 2.5}
RSS_LIMIT_MB = 8.0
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


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--binary", default=os.path.join(HERE, "..", "build", "recxlate"))
    ap.add_argument("--size-mb", type=float, default=200.0, help="large input (default 200)")
    ap.add_argument("--small-mb", type=float, default=10.0,
                    help="small input of the split-only memory comparison (default 10)")
    ap.add_argument("--rounds", type=int, default=7, help="timed rounds per case (at least 5)")
    ap.add_argument("--keywords", default="split,MM,LD,CC",
                    help="cases to run, 'split' being the run without keyword")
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
    if split_large:
        memory += ", %.1f MB at %.0f MB" % (split_large.rss, split_large.size_mb)
        if abs(split_large.rss - small.rss) > RSS_SAME_MB:
            missed.append("split-only peak differs by %.1f MB between %.0f and %.0f MB"
                          % (abs(split_large.rss - small.rss), small.size_mb,
                             split_large.size_mb))
    ratios = ", ".join("%s %.2f" % (c.label, c.median("recxlate") / c.median("tr"))
                       for c in cases if c is not small)
    print("summary: x tr %s; %s; %s" % (
        ratios, memory, "all targets met" if not missed else "MISSED: " + "; ".join(missed)))


if __name__ == "__main__":
    main()
