#!/usr/bin/env python3
"""table54b-cli.exe batch against the batch floor cross-built with mingw, both under Wine, as
whole processes in turns on the same rows; the outputs are compared byte for byte first.

usage: batch_wine.py WINE_RUN CLI_EXE FLOOR_EXE ROWS_CSV [ROUNDS]
Last line: batch_wine=R (our time over the floor's)
"""
import filecmp
import os
import subprocess
import sys
import tempfile
import time


def windows(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def run(wine_run, command, out_path):
    with open(out_path, "wb") as out:
        start = time.perf_counter()
        subprocess.run([wine_run] + command, stdout=out, check=True)
        return time.perf_counter() - start


def main():
    wine_run, cli, floor, rows = sys.argv[1:5]
    rounds = int(sys.argv[5]) if len(sys.argv) > 5 else 3
    with tempfile.TemporaryDirectory() as work:
        ours_out, floor_out = os.path.join(work, "ours.csv"), os.path.join(work, "floor.csv")
        times = {"ours": [], "floor": []}
        for _ in range(rounds):
            times["ours"].append(run(wine_run, [cli, "batch", windows(rows)], ours_out))
            times["floor"].append(run(wine_run, [floor, windows(rows)], floor_out))
        if not filecmp.cmp(ours_out, floor_out, shallow=False):
            sys.exit("the floor's output differs from the program's: no ratio")
    ours, theirs = sorted(times["ours"])[rounds // 2], sorted(times["floor"])[rounds // 2]
    print(f"ours: {ours:.2f} s, floor: {theirs:.2f} s (medians of {rounds})")
    print(f"batch_wine={ours / theirs:.2f} (table54b-cli.exe batch against the plain C++ floor "
          f"cross-built with mingw, both under Wine; the same bytes, compared first)")


if __name__ == "__main__":
    main()
