"""Python's calculate over a pandas DataFrame of tickets, as an integrator calls it: one
call for the whole column set, the texts checked first against the tickets one at a time.

usage: tickets_python_bench.py MODULE_DIR [TICKETS]
Last line: dataframe_seconds=S for the tickets (target: 100,000 in at most 0.3 s).
"""
import sys
import time

sys.path.insert(0, sys.argv[1])
TICKETS = int(sys.argv[2]) if len(sys.argv) > 2 else 100_000

import numpy  # noqa: E402
import pandas  # noqa: E402
import table54b  # noqa: E402


def main():
    rng = numpy.random.default_rng(32)
    frame = pandas.DataFrame({
        "quantity": numpy.round(rng.uniform(0, 1e5, TICKETS), 3),
        "temperature": numpy.round(rng.uniform(-18, 95, TICKETS), 1),
        "density": numpy.round(rng.uniform(0.66, 1.07, TICKETS), 4),
        "mass": rng.integers(0, 2, TICKETS).astype(bool),
    })

    def run():
        return table54b.calculate(frame["quantity"], frame["temperature"], frame["density"],
                                  mass=frame["mass"])

    texts = run()
    for i in range(0, TICKETS, max(1, TICKETS // 500)):
        alone = table54b.calculate(float(frame["quantity"][i]), float(frame["temperature"][i]),
                                   float(frame["density"][i]), mass=bool(frame["mass"][i]))
        if any(texts[key][i] != alone[key] for key in alone):
            sys.exit(f"ticket {i} differs from its call alone")
    best = min(timed(run) for _ in range(5))
    print(f"{TICKETS:,} tickets from a DataFrame: {best * 1e6 / TICKETS:.2f} us a ticket")
    print(f"dataframe_seconds={best:.3f} (one calculate over the columns, the texts as the "
          f"tickets alone give them)")


def timed(work):
    start = time.perf_counter()
    work()
    return time.perf_counter() - start


if __name__ == "__main__":
    main()
