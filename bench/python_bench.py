#!/usr/bin/env python3
"""table54b.vcf over 1,000,000 numpy cells against two floors, each checked first:
a plain numpy expression of the same formula (groups by numpy.select, the same double
operations; the factor within two units in the last place, as numpy's exp is not the C
library's), and a Python loop calling math.exp (the same doubles).

usage: python_bench.py MODULE_DIR [CELLS]
Last line: numpy=... loop_speedup=...
"""
import math
import sys
import time

sys.path.insert(0, sys.argv[1])
import numpy  # noqa: E402
import table54b  # noqa: E402

CELLS = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
ROUNDS = 7


def numpy_alpha(d):
    return numpy.select(
        [d < 770.8, d < 787.5, d < 838.5, d <= 1075],
        [(346.4228 / d) / d + 0.4388 / d, (2680.3206 / d) / d - 0.00336312,
         (594.5418 / d) / d, (186.9696 / d) / d + 0.4862 / d], numpy.nan)


def numpy_vcf(d, t):
    alpha = numpy_alpha(d)
    dt = t - 15.0
    s = ((-dt) * alpha) * (1.0 + (0.8 * dt) * alpha)
    return numpy.exp(s)


def loop_vcf(ds, ts):
    out = []
    for d, t in zip(ds, ts):
        if d < 770.8:
            alpha = (346.4228 / d) / d + 0.4388 / d
        elif d < 787.5:
            alpha = (2680.3206 / d) / d - 0.00336312
        elif d < 838.5:
            alpha = (594.5418 / d) / d
        else:
            alpha = (186.9696 / d) / d + 0.4862 / d
        dt = t - 15.0
        out.append(math.exp(((-dt) * alpha) * (1.0 + (0.8 * dt) * alpha)))
    return out


def best(work):
    times = []
    for _ in range(ROUNDS):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    rng = numpy.random.default_rng(54)
    d = numpy.round(rng.uniform(650, 1075, CELLS), 1)
    t = numpy.round(rng.uniform(-18, 95, CELLS), 1)
    ours = table54b.vcf(d, t)
    theirs = numpy_vcf(d, t)
    ulps = numpy.abs(ours - theirs) / numpy.spacing(ours)
    if not numpy.all(ulps <= 2):
        sys.exit("the numpy floor differs by more than two ulps")
    part = CELLS // 10
    ds, ts = d[:part].tolist(), t[:part].tolist()
    if loop_vcf(ds, ts) != ours[:part].tolist():
        sys.exit("the Python loop gives other doubles")
    ours_time = best(lambda: table54b.vcf(d, t))
    numpy_time = best(lambda: numpy_vcf(d, t))
    loop_time = best(lambda: loop_vcf(ds, ts)) * CELLS / part
    print(f"table54b.vcf {ours_time * 1e9 / CELLS:.1f} ns a cell, numpy {numpy_time * 1e9 / CELLS:.1f}, "
          f"Python loop {loop_time * 1e9 / CELLS:.1f}")
    one_thread = best(lambda: table54b.vcf(d, t, threads=1))
    eight_threads = best(lambda: table54b.vcf(d, t, threads=8))
    print(f"one thread {one_thread * 1e3:.1f} ms, eight {eight_threads * 1e3:.1f} ms: "
          f"threads_speedup={one_thread / eight_threads:.2f} (over {CELLS:,} cells)")
    print(f"numpy={ours_time / numpy_time:.2f} (table54b.vcf over {CELLS:,} cells against a plain "
          f"numpy expression of the formula, within 2 ulps) loop_speedup={loop_time / ours_time:.1f} "
          f"(a Python loop with math.exp, the same doubles)")


if __name__ == "__main__":
    main()
