#!/usr/bin/env python3
"""Checks that the source folders include one another one way only.

Reads every #include "..." under src/ and fails, naming the file and line,
when a folder includes a folder that is not below it, when an included file
does not exist, or when two files include each other (a .h and its .cc count
as one file). Standard library only.

Usage: check_layers.py SRC_DIR
"""
import os
import re
import sys

# From the ground up. Folders on one level know nothing of each other.
LAYERS = [
    ["platform"],
    ["lists"],
    ["recipe"],
    ["split"],
    ["to_mealmaster", "to_larderly", "to_compuchef"],
    ["run"],
]
LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def unit(path):
    """A header and its source file are one unit: folder/name."""
    return os.path.splitext(path)[0]


def check(src):
    problems = []
    includes = {}  # unit -> {included unit: (file, line)}
    for folder, _, names in sorted(os.walk(src)):
        for name in sorted(names):
            if not name.endswith((".h", ".cc")):
                continue
            path = os.path.relpath(os.path.join(folder, name), src)
            top = path.split(os.sep)[0]
            if top not in LEVEL:
                problems.append("%s: folder %s is in no layer" % (path, top))
                continue
            with open(os.path.join(src, path), encoding="utf-8") as f:
                for number, text in enumerate(f, 1):
                    match = INCLUDE.match(text)
                    if not match:
                        continue
                    target = match.group(1)
                    where = "%s:%d" % (path, number)
                    target_top = target.split("/")[0]
                    if not os.path.isfile(os.path.join(src, target)):
                        problems.append("%s: includes %s, which is not under src/" % (where, target))
                        continue
                    if target_top not in LEVEL:
                        problems.append("%s: includes %s, whose folder is in no layer" % (where, target))
                        continue
                    if target_top != top and LEVEL[target_top] >= LEVEL[top]:
                        problems.append("%s: %s includes %s, which is not below it"
                                        % (where, top, target_top))
                    if unit(target) != unit(path):
                        includes.setdefault(unit(path), {}).setdefault(unit(target), where)
    for a, targets in sorted(includes.items()):
        for b, where in sorted(targets.items()):
            if a < b and a in includes.get(b, {}):
                problems.append("%s and %s: %s and %s include each other"
                                % (where, includes[b][a], a, b))
    return problems


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    problems = check(sys.argv[1])
    for problem in problems:
        print(problem)
    if problems:
        sys.exit("%d layering problems" % len(problems))
    print("layers are one-way")


if __name__ == "__main__":
    main()
