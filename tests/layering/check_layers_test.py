#!/usr/bin/env python3
"""The layering check on small trees: a clean one passes; an upward include,
an include between two conversions, and two files that include each other
are each named with their file and line."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")


def tree(files):
    root = tempfile.mkdtemp(prefix="layers-")
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)
    return root


def run(files):
    done = subprocess.run([sys.executable, CHECK, tree(files)], capture_output=True, text=True)
    return done.returncode, done.stdout


BASE = {
    "platform/line.h": "",
    "lists/reference_tables.h": '#include "platform/line.h"\n',
    "split/splitters.h": '#include "lists/reference_tables.h"\n',
    "to_larderly/to_larderly.h": '#include "split/splitters.h"\n',
    "to_mealmaster/to_mealmaster.h": '#include "split/splitters.h"\n',
    "run/driver.cc": '#include "to_larderly/to_larderly.h"\n#include "to_mealmaster/to_mealmaster.h"\n',
}


def expect(files, code, *lines):
    got_code, out = run(files)
    assert got_code == code, (got_code, out)
    for line in lines:
        assert line in out, (line, out)


def main():
    expect(BASE, 0, "layers are one-way")
    # The back-include the folders once had: a splitter reaching up to the run.
    expect(dict(BASE, **{"split/splitters.cc": '#include <string>\n#include "run/fatal.h"\n',
                         "run/fatal.h": ""}),
           1, "split/splitters.cc:2: split includes run, which is not below it")
    expect(dict(BASE, **{"to_larderly/filter.cc": '#include "to_mealmaster/to_mealmaster.h"\n'}),
           1, "to_larderly/filter.cc:1: to_larderly includes to_mealmaster, which is not below it")
    expect(dict(BASE, **{"lists/index.cc": '#include "lists/loader.h"\n',
                         "lists/loader.h": "", "lists/index.h": "",
                         "lists/loader.cc": '#include "lists/index.h"\n'}),
           1, "lists/index.cc:1 and lists/loader.cc:1: lists/index and lists/loader include each other")
    expect(dict(BASE, **{"run/main.cc": '#include "run/missing.h"\n'}),
           1, "run/main.cc:1: includes run/missing.h, which is not under src/")
    print("layering check tests passed")


if __name__ == "__main__":
    main()
