#!/usr/bin/env python3
"""`table54b-cli table` against its floor (bench/table_floor: the same table, the same bytes,
in plain C++) and its Python peer (bench/table_peer.py), as whole processes in turns. The
outputs are first compared byte for byte: no ratio against a program that writes others.

usage: table_bench.py CLI FLOOR [ROUNDS]
Last line: table=R python=P, R our time over the floor's, P the peer's time over ours.
"""
import os
import sys

from process_turns import best_in_turns

# densities 0.6500 to 1.0750 by 0.0010 kg/l, temperatures -18.0 to 95.0 by 0.1 C
GRID = ("6500", "10750", "10", "-180", "950", "1", "4")
CLI_ARGS = ["table", "--density", "0.65:1.075:0.001", "--temperature", "-18:95:0.1"]


def main():
    cli, floor = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    peer = [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "table_peer.py")]
    commands = {"ours": [cli] + CLI_ARGS, "floor": [floor] + list(GRID), "python": peer + list(GRID)}
    best, outputs = best_in_turns(commands, rounds)
    for name in ("floor", "python"):
        if outputs[name] != outputs["ours"]:
            sys.exit(f"the {name}'s table differs from the program's: no ratio")
    cells = outputs["ours"].count(b",")
    for name in commands:
        print(f"{name}: {best[name] * 1000:.0f} ms for {cells} cells")
    print(f"table={best['ours'] / best['floor']:.2f} (against a plain C++ program, same bytes) "
          f"python={best['python'] / best['ours']:.2f} (the Python peer's time over ours)")


if __name__ == "__main__":
    main()
