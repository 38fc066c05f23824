#!/usr/bin/env python3
"""Checks that two pictures (BMP or PNG, any channel layout) hold exactly the same pixels:
both are decoded to raw 8-bit RGB by ImageMagick and compared byte for byte, so that neither
file's format, row order or alpha channel can hide a difference.

usage: same-pixels.py A B"""

import subprocess
import sys


def raw_rgb(path):
    size = subprocess.run(["/usr/bin/identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    pixels = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgb:-"], check=True,
                            capture_output=True).stdout
    return int(size[0]), int(size[1]), pixels


def main():
    (wa, ha, a), (wb, hb, b) = raw_rgb(sys.argv[1]), raw_rgb(sys.argv[2])
    if (wa, ha) != (wb, hb):
        sys.exit(f"sizes differ: {wa} x {ha} and {wb} x {hb}")
    if a != b:
        first = next(i for i in range(len(a)) if a[i] != b[i]) // 3
        sys.exit(f"{sys.argv[1]} and {sys.argv[2]}: pixels differ first at ({first % wa}, {first // wa})")
    print(f"same pixels: {sys.argv[1]} and {sys.argv[2]}, {wa} x {ha}")


main()
