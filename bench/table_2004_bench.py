#!/usr/bin/env python3
"""`table54b-cli table --edition 2004 --table 54B` against its floor (bench/table_2004_floor:
the same table, the same bytes, in a plain loop), as whole processes in turns. The outputs
are first compared byte for byte: no ratio against a program that writes others.

usage: table_2004_bench.py CLI FLOOR [ROUNDS]
Last line: table_2004=R, our time over the floor's.
"""
import sys

from process_turns import best_in_turns

# densities 650 to 1075 by 1 kg/m3, temperatures -18.0 to 95.0 by 0.1 C
GRID = ("650", "1075", "1", "-180", "950", "1")
CLI_ARGS = ["table", "--edition", "2004", "--table", "54B", "--density", "650:1075:1",
            "--temperature", "-18.0:95.0:0.1"]


def main():
    cli, floor = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    commands = {"ours": [cli] + CLI_ARGS, "floor": [floor] + list(GRID)}
    best, outputs = best_in_turns(commands, rounds)
    if outputs["floor"] != outputs["ours"]:
        sys.exit("the floor's table differs from the program's: no ratio")
    cells = outputs["ours"].count(b",")
    for name in commands:
        print(f"{name}: {best[name] * 1000:.0f} ms for {cells} cells")
    print(f"table_2004={best['ours'] / best['floor']:.2f} (against a plain loop, same bytes)")


if __name__ == "__main__":
    main()
