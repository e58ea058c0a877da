#!/usr/bin/env python3
"""A peer of `table54b-cli table` in Python, the standard library only: the same factor
table, the same bytes, written plainly: alpha once per density, each temperature read once,
each factor rounded half away from zero on its 15 significant digits with decimal.

usage: table_peer.py DENSITY_FROM DENSITY_TO DENSITY_STEP TEMP_FROM TEMP_TO TEMP_STEP DECIMALS
(densities in units of 0.0001 kg/l, temperatures in units of 0.1 C)
"""
import math
import sys
from decimal import ROUND_HALF_UP, Decimal


def alpha(d):
    if d < 770.8:
        return 346.4228 / d / d + 0.4388 / d
    if d < 787.5:
        return 2680.3206 / d / d - 0.00336312
    if d < 838.5:
        return 594.5418 / d / d
    return 186.9696 / d / d + 0.4862 / d


def units_text(units, decimals):
    digits = str(abs(units)).rjust(decimals + 1, "0")
    text = digits[:-decimals] + "." + digits[-decimals:]
    return "-" + text if units < 0 else text


def main():
    d0, d1, ds, t0, t1, ts, places = (int(a) for a in sys.argv[1:8])
    temps = [units_text(t, 1) for t in range(t0, t1 + 1, ts)]
    dts = [float(t) - 15.0 for t in temps]
    step = Decimal(1).scaleb(-places)
    exp = math.exp
    out = sys.stdout.buffer
    out.write(("density," + ",".join(temps) + "\r\n").encode())
    for d in range(d0, d1 + 1, ds):
        text = units_text(d, 4)
        a = alpha(float(text) * 1000)
        cells = [str(Decimal("%.14e" % exp(((-dt) * a) * (1.0 + (0.8 * dt) * a)))
                     .quantize(step, ROUND_HALF_UP)) for dt in dts]
        out.write((text + "," + ",".join(cells) + "\r\n").encode())


if __name__ == "__main__":
    main()
