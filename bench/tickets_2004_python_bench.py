#!/usr/bin/env python3
"""Python calculate_2004 over 100,000 tickets from observed densities (the target: at most
0.1 s), on the cores and on one thread; the arrays checked first against the tickets one by
one.

usage: tickets_2004_python_bench.py MODULE_DIR [TICKETS]
Last line: calculate_2004_seconds=S one_thread_seconds=T
"""
import math
import sys
import time

sys.path.insert(0, sys.argv[1])
import numpy  # noqa: E402
import table54b  # noqa: E402

TICKETS = int(sys.argv[2]) if len(sys.argv) > 2 else 100_000


def best(work, rounds=5):
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    rng = numpy.random.default_rng(2004)
    observed = rng.uniform(700, 1000, TICKETS)
    lab = rng.uniform(10, 40, TICKETS)
    tank = rng.uniform(-10, 60, TICKETS)
    volume = rng.uniform(100, 50000, TICKETS)

    def run(threads=None):
        return table54b.calculate_2004("B", observed, tank, form="rho_observed",
                                       observed_temperature=lab, volume=volume, threads=threads)

    got = run()
    for i in range(0, TICKETS, max(1, TICKETS // 50)):
        one = table54b.calculate_2004("B", float(observed[i]), float(tank[i]), form="rho_observed",
                                      observed_temperature=float(lab[i]), volume=float(volume[i]))
        if one["volume_base"] != got["volume_base"][i] or math.isnan(got["ctpl"][i]):
            sys.exit(f"ticket {i} differs from the same ticket alone")
    cores = best(run)
    single = best(lambda: run(1))
    print(f"{TICKETS:,} tickets: {cores * 1e3:.1f} ms on the cores, {single * 1e3:.1f} ms on one")
    print(f"calculate_2004_seconds={cores:.4f} one_thread_seconds={single:.4f}")


if __name__ == "__main__":
    main()
