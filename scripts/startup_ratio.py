#!/usr/bin/env python3
"""Start-up of the calculator window against its floor, as whole processes.

usage: startup_ratio.py FORM1_PROGRAM BARE_PROGRAM [ROUNDS]

Starts the calculator (bench/startup_form1: the program's own start, Form1 shown) and the
floor (bench/startup_bare: a QApplication and a QMainWindow with one label) in turns, so
that a slow spell of the machine hits both. Each writes the monotonic clock at its window's
first expose and leaves at once; the time from the spawn to that moment is its start-up,
the time to exit is not counted. Prints the medians, then
    startup=RATIO (against a bare QMainWindow with one label)
"""
import os
import statistics
import subprocess
import sys
import time


def run_once(binary):
    start = time.monotonic_ns()
    child = subprocess.run([binary], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           check=False, timeout=120)
    if child.returncode != 0 or not child.stdout.strip():
        sys.exit(f"{binary}: status {child.returncode}, no first expose")
    return (int(child.stdout.split()[0]) - start) / 1e6  # ms


def main():
    form1, bare = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    for binary in (form1, bare):  # warm the page cache
        run_once(binary)
    samples = {"form1": [], "bare": []}
    for _ in range(rounds):
        samples["form1"].append(run_once(form1))
        samples["bare"].append(run_once(bare))
    medians = {w: statistics.median(s) for w, s in samples.items()}
    for w, m in medians.items():
        print(f"{w}: median {m:.1f} ms to the first expose ({min(samples[w]):.1f} fastest)")
    print(f"startup={medians['form1'] / medians['bare']:.2f} "
          "(against a bare QMainWindow with one label)")


if __name__ == "__main__":
    main()
