#!/usr/bin/env python3
"""Checks that two builds of recxlate write the same bytes: runs both on one
cookbook with each keyword, each in a fresh copy of the cookbook's
directory, and compares the console output and every file the runs leave.
Meant for speed work, where not one output byte may change.

Usage: same_output.py REFERENCE_BINARY CANDIDATE_BINARY COOKBOOK_DIR
"""
import filecmp
import os
import shutil
import subprocess
import sys

KEYWORDS = ["", "MM", "LD", "CC", "VT"]
INPUT_NAME = "COOKBOOK.TXT"


def run(binary, keyword, source_dir, work_dir):
    shutil.rmtree(work_dir, ignore_errors=True)
    os.makedirs(work_dir)
    for name in (INPUT_NAME, "MEASLIST.TXT", "INGRLIST.TXT"):
        os.link(os.path.join(source_dir, name), os.path.join(work_dir, name))
    argv = [binary] + ([keyword] if keyword else [])
    done = subprocess.run(argv, cwd=work_dir, input=(INPUT_NAME + "\n").encode(),
                          stdout=subprocess.PIPE)
    # The listing shows the split files' sizes and times from the run before;
    # only what follows the prompt is compared.
    console = done.stdout.split(b"Input File Name: ", 1)[-1]
    return done.returncode, console


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    reference, candidate, source_dir = (os.path.abspath(a) for a in sys.argv[1:])
    scratch = source_dir.rstrip("/") + "-same-output"
    differences = 0
    for keyword in KEYWORDS:
        ref_dir, cand_dir = os.path.join(scratch, "reference"), os.path.join(scratch, "candidate")
        ref = run(reference, keyword, source_dir, ref_dir)
        cand = run(candidate, keyword, source_dir, cand_dir)
        label = keyword or "(no keyword)"
        if ref != cand:
            print("%s: console output or exit status differs" % label)
            differences += 1
        names = sorted(set(os.listdir(ref_dir)) | set(os.listdir(cand_dir)))
        for name in names:
            a, b = os.path.join(ref_dir, name), os.path.join(cand_dir, name)
            if not (os.path.isfile(a) and os.path.isfile(b) and filecmp.cmp(a, b, shallow=False)):
                print("%s: %s differs" % (label, name))
                differences += 1
        print("%s: %d files compared, console %d bytes" % (label, len(names), len(ref[1])))
    shutil.rmtree(scratch, ignore_errors=True)
    if differences:
        sys.exit("%d differences" % differences)
    print("same output")


if __name__ == "__main__":
    main()
