#!/usr/bin/env python3
"""Start-up of the calculator window against a bare window, as whole processes.

Runs `window_bench --startup form1` and `--startup bare` in turns (so that a slow spell of
the machine hits both), each from exec to its first painted window and out, and prints the
fastest and median wall times and the median peak resident memory, then one line of ratios
(fastest times, median memory):
    startup_time=1.20 startup_memory=1.05
"""
import os
import statistics
import subprocess
import sys
import time


def run_once(binary, which):
    start = time.perf_counter()
    child = subprocess.Popen([binary, "--startup", which],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{which}: exit status {status}")
    return elapsed, usage.ru_maxrss  # seconds, kB


def main():
    binary = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    samples = {"bare": [], "form1": []}
    for which in samples:  # warm the page cache
        run_once(binary, which)
    for _ in range(rounds):
        for which in samples:
            samples[which].append(run_once(binary, which))
    # The fastest run is the cost without the machine's noise; the median is shown beside it.
    best = {w: (min(t for t, _ in s), statistics.median(t for t, _ in s),
                statistics.median(m for _, m in s)) for w, s in samples.items()}
    for w, (t, med, m) in best.items():
        print(f"{w}: fastest {t * 1000:.1f} ms, median {med * 1000:.1f} ms, {m:.0f} kB peak")
    (bt, bmed, bm), (ft, fmed, fm) = best["bare"], best["form1"]
    print(f"median_time_ratio={fmed / bmed:.2f}")
    print(f"startup_time={ft / bt:.2f} startup_memory={fm / bm:.2f}")


if __name__ == "__main__":
    main()
