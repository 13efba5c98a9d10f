#!/usr/bin/env python3
"""Writes a large cookbook for the throughput benchmark: varied recipes of all
seven formats with text between them, and the two reference lists beside it.

Every recipe differs from every other (title, serial number, quantities,
measures, line lengths and line ends are drawn per recipe), and the mix holds
the lines each part of the program treats specially: numbered steps, times,
fractions, a "(" before a "/", far measures, ingredient names at the end of
long lines, lines longer than 79 characters, sub-headings, LF-only recipes,
recipes cut off without their end line, and start markers that only almost
match. The output depends on the seed and the size alone.
"""
import argparse
import os
import random
import shutil
import sys

import recipe_parts as parts
import stand_in_lists

# Measure groups by index in the measure list: (first, last) inclusive.
MEASURE_GROUPS = [(0, 17), (18, 32), (33, 42), (43, 52), (53, 68), (69, 84),
                  (85, 94), (95, 102), (103, 117), (118, 135), (136, 168)]


def read_list(path):
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    return [line.rstrip("\r") for line in text.split("\n")[:-1]]


def install_lists(lists_dir, out_dir):
    """Copies the bundled lists next to the cookbook, or writes the stand-in
    lists when the bundled ones are missing; returns (measures, ingredients)."""
    names = ("MEASLIST.TXT", "INGRLIST.TXT")
    sources = [os.path.join(lists_dir, n) for n in names]
    if all(os.path.isfile(s) for s in sources):
        for source, name in zip(sources, names):
            shutil.copyfile(source, os.path.join(out_dir, name))
    else:
        print("gen_cookbook: no reference lists in %s, writing stand-in lists"
              % lists_dir, file=sys.stderr)
        for name, entries in zip(names, (stand_in_lists.measures(),
                                         stand_in_lists.ingredients())):
            with open(os.path.join(out_dir, name), "wb") as f:
                f.write("".join(e + "\r\n" for e in entries).encode("latin-1"))
    return [read_list(os.path.join(out_dir, n)) for n in names]


def measure_words_by_group(measures):
    """The usable words of each measure group, plus the words past the last
    group; an entry that is empty or only blanks is left out."""
    groups = []
    for first, last in MEASURE_GROUPS + [(169, len(measures) - 1)]:
        words = [m.strip() for m in measures[first:last + 1] if m.strip()]
        groups.append(words or ["cup"])
    return groups


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", required=True, help="directory to write into")
    ap.add_argument("--size-mb", type=float, default=200.0,
                    help="cookbook size in MB of 10^6 bytes (default 200)")
    ap.add_argument("--size-kb", type=float, help="size in kB, overrides --size-mb")
    ap.add_argument("--seed", type=int, default=6)
    ap.add_argument("--name", default="COOKBOOK.TXT")
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--lists", default=os.path.join(here, "..", "data"),
                    help="directory holding MEASLIST.TXT and INGRLIST.TXT")
    args = ap.parse_args()

    target = int(args.size_kb * 1000 if args.size_kb is not None
                 else args.size_mb * 1000 * 1000)
    os.makedirs(args.out, exist_ok=True)
    measures, ingredients = install_lists(args.lists, args.out)
    words = parts.Words(measure_words_by_group(measures),
                        [i.strip() for i in ingredients if i.strip()])
    rng = random.Random(args.seed)
    counts = dict.fromkeys(parts.FORMATS, 0)
    written = 0
    serial = 0
    path = os.path.join(args.out, args.name)
    with open(path, "wb") as out:
        while written < target:
            serial += 1
            fmt = parts.pick_format(rng, serial)
            between = parts.between_text(rng, words)
            recipe = parts.BUILDERS[fmt](rng, words, serial)
            data = parts.join_lines(rng, between + recipe).encode("latin-1")
            # The recipe's start line ends at the line feed after the text
            # between; the last recipe counts only if the cut spares it.
            start_end = 0
            for _ in range(len(between) + 1):
                start_end = data.index(b"\n", start_end) + 1
            if written + len(data) > target and written > 0:
                data = data[:target - written]
            if len(data) >= start_end:
                counts[fmt] += 1
            out.write(data)
            written += len(data)
    print("gen_cookbook: %s, %d bytes, %d recipes (%s)" % (
        path, written, serial,
        ", ".join("%s %d" % (f, counts[f]) for f in parts.FORMATS)))


if __name__ == "__main__":
    main()
