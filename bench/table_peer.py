#!/usr/bin/env python3
"""A peer of `table54b-cli table` in Python, the standard library only: the same factor
table, the same bytes, as a user might write it.

usage: table_peer.py DENSITY_FROM DENSITY_TO DENSITY_STEP TEMP_FROM TEMP_TO TEMP_STEP DECIMALS
(densities in units of 0.0001 kg/l, temperatures in units of 0.1 C)
"""
import math
import sys


def alpha(d):
    if d < 770.8:
        return 346.4228 / d / d + 0.4388 / d
    if d < 787.5:
        return 2680.3206 / d / d - 0.00336312
    if d < 838.5:
        return 594.5418 / d / d
    return 186.9696 / d / d + 0.4862 / d


def vcf(d, t):
    a = alpha(d)
    dt = t - 15.0
    return math.exp(((-dt) * a) * (1.0 + (0.8 * dt) * a))


def through_text(x):
    """The value as the window's caption holds it: 15 significant digits."""
    return float("%.14e" % x)


def fixed(x, places):
    """Half away from zero on the 15-digit decimal, as the window shows it."""
    mantissa, exponent = ("%.14e" % abs(x)).split("e")
    digits = mantissa.replace(".", "")
    kept = int(exponent) + places + 1
    if kept < 0:
        whole = "0"
    else:
        whole = (digits + "0" * max(0, kept - 15))[:kept] or "0"
        if kept < 15 and digits[kept] >= "5":
            whole = str(int(whole or "0") + 1)
    whole = whole.rjust(places + 1, "0")
    text = whole[:-places] + "." + whole[-places:]
    return "(" + text + ")" if x < 0 and int(whole) != 0 else text


def units_text(units, decimals):
    digits = str(abs(units)).rjust(decimals + 1, "0")
    text = digits[:-decimals] + "." + digits[-decimals:]
    return "-" + text if units < 0 else text


def main():
    d0, d1, ds, t0, t1, ts, places = (int(a) for a in sys.argv[1:8])
    temps = [units_text(t, 1) for t in range(t0, t1 + 1, ts)]
    values = [float(t) for t in temps]
    out = sys.stdout.buffer
    out.write(("density," + ",".join(temps) + "\r\n").encode())
    for d in range(d0, d1 + 1, ds):
        text = units_text(d, 4)
        density = float(text) * 1000
        cells = [fixed(through_text(vcf(density, t)), places) for t in values]
        out.write((text + "," + ",".join(cells) + "\r\n").encode())


if __name__ == "__main__":
    main()
