#!/usr/bin/env python3
"""Turns a bottom-up 24-bit BMP into a PNG.

usage: bmp_to_png.py IN.bmp OUT.png
"""
import struct
import sys

from xwd_to_png import write_png


def main():
    data = open(sys.argv[1], "rb").read()
    offset = struct.unpack("<I", data[10:14])[0]
    width, height = struct.unpack("<ii", data[18:26])
    bits = struct.unpack("<H", data[28:30])[0]
    if bits != 24 or height <= 0:
        raise SystemExit("only bottom-up 24-bit BMPs")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        line = data[offset + y * stride: offset + y * stride + width * 3]
        rows.append(bytes(c for i in range(0, len(line), 3) for c in (line[i + 2], line[i + 1], line[i])))
    write_png(sys.argv[2], width, height, rows)


if __name__ == "__main__":
    main()
