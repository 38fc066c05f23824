#!/usr/bin/env python3
"""Compares two 24-bit BMP files pixel by pixel after taking both to 16-bit 5-6-5 and back
(channels widened by bit replication), which is what the editor's surfaces hold: zarnmap's
render and Tiled's render of the same map agree exactly when this passes.

usage: same-pixels.py A.bmp B.bmp"""

import struct
import sys


def read_bmp24(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        sys.exit(f"{path}: not a BMP file")
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits != 24 or compression != 0:
        sys.exit(f"{path}: {bits}-bit, compression {compression}; want 24-bit BI_RGB")
    stride = (width * 3 + 3) & ~3
    rows = [data[offset + stride * r: offset + stride * r + width * 3] for r in range(abs(height))]
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


def widen(value, bits):
    value >>= 8 - bits
    return (value << (8 - bits) | value >> (2 * bits - 8)) & 0xFF


def quantised(row):
    table = bytes(widen(v, 5) for v in range(256)), bytes(widen(v, 6) for v in range(256))
    out = bytearray(row)
    out[0::3] = out[0::3].translate(table[0])
    out[1::3] = out[1::3].translate(table[1])
    out[2::3] = out[2::3].translate(table[0])
    return bytes(out)


def main():
    a, b = read_bmp24(sys.argv[1]), read_bmp24(sys.argv[2])
    if a[:2] != b[:2]:
        sys.exit(f"sizes differ: {a[0]} x {a[1]} and {b[0]} x {b[1]}")
    for y, (row_a, row_b) in enumerate(zip(a[2], b[2])):
        qa, qb = quantised(row_a), quantised(row_b)
        if qa != qb:
            x = next(i for i in range(len(qa)) if qa[i] != qb[i]) // 3
            sys.exit(f"pixels differ first at ({x}, {y})")
    print(f"same pixels: {a[0]} x {a[1]}")


main()
