#!/usr/bin/env python3
"""Turns an X window dump (xwd, TrueColor at 24 or 32 bits a pixel) into a PNG and says how
much of it is dark text-like ink, so a test can tell a drawn window from a blank one.

usage: xwd_to_png.py DUMP.xwd OUT.png  -> prints "WIDTHxHEIGHT dark=N"
"""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32) or depth < 24:
        raise SystemExit(f"unsupported dump: depth {depth}, {bits_per_pixel} bits per pixel")
    start = header_size + ncolors * 12
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        step = bits_per_pixel // 8
        line = data[start + y * bytes_per_line: start + y * bytes_per_line + width * step]
        if step == 4:
            pixels = struct.unpack(f"{order}{width}I", line)
        else:  # three bytes a pixel, in the dump's byte order
            pixels = [int.from_bytes(line[i:i + 3], "little" if byte_order == 0 else "big")
                      for i in range(0, len(line), 3)]
        rows.append(bytes(
            channel
            for p in pixels
            for channel in ((p >> shifts[0]) & 255, (p >> shifts[1]) & 255, (p >> shifts[2]) & 255)))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + row for row in rows)
    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    open(path, "wb").write(png)


def main():
    width, height, rows = read_xwd(sys.argv[1])
    write_png(sys.argv[2], width, height, rows)
    dark = sum(1 for row in rows for i in range(0, len(row), 3)
               if (row[i] * 299 + row[i + 1] * 587 + row[i + 2] * 114) // 1000 < 96)
    print(f"{width}x{height} dark={dark}")


if __name__ == "__main__":
    main()
