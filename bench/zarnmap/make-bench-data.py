#!/usr/bin/env python3
"""Writes the benchmark's inputs into a folder: sheet.bmp (512 x 512 pixels, 24-bit: 256 tiles
of 32 x 32, each with its own pattern), sheet.td naming it, render64.map, render.map and
render1024.map (64 x 64, 256 x 256 and 1024 x 1024 cells naming every tile and, now and then,
no tile at all), info.map (1024 x 1024 cells of random bytes: any
tile index, any extra) and one.map (1 x 1). Deterministic: the same files every run.

usage: make-bench-data.py FOLDER"""

import os
import random
import struct
import sys

SHEET = 512
TILE = 32


def write_bmp24(path, width, height, pixel):
    stride = (width * 3 + 3) & ~3
    with open(path, "wb") as f:
        f.write(struct.pack("<2sIHHI", b"BM", 54 + stride * height, 0, 0, 54))
        f.write(struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, 0, 0, 0, 0, 0))
        padding = bytes(stride - width * 3)
        for y in range(height - 1, -1, -1):
            row = bytearray()
            for x in range(width):
                r, g, b = pixel(x, y)
                row += bytes((b, g, r))
            f.write(row + padding)


def sheet_pixel(x, y):
    tile = (y // TILE) * (SHEET // TILE) + x // TILE
    u, v = x % TILE, y % TILE
    return ((tile * 37 + u * 4) & 0xFF, (tile * 11 + v * 8) & 0xFF, (tile * 3 + (u ^ v) * 8) & 0xFF)


def write_map(path, width, height, cell):
    with open(path, "wb") as f:
        f.write(struct.pack("<HH", width, height))
        f.write(b"".join(struct.pack("<HH", *cell()) for _ in range(width * height)))


def main():
    folder = sys.argv[1]
    rng = random.Random(9)
    write_bmp24(os.path.join(folder, "sheet.bmp"), SHEET, SHEET, sheet_pixel)
    with open(os.path.join(folder, "sheet.td"), "w") as f:
        f.write("PictureCount = 1\nPicture[0] = sheet.bmp\n")
    tiles = (SHEET // TILE) ** 2
    for name, side in (("render.map", 256), ("render64.map", 64), ("render1024.map", 1024)):
        write_map(os.path.join(folder, name), side, side, lambda: (rng.randrange(tiles + 8), 0))
    with open(os.path.join(folder, "info.map"), "wb") as f:
        f.write(struct.pack("<HH", 1024, 1024) + rng.randbytes(1024 * 1024 * 4))
    write_map(os.path.join(folder, "one.map"), 1, 1, lambda: (0, 0))


main()
