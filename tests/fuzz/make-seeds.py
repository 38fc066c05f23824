#!/usr/bin/env python3
"""Writes the fuzzers' seed files: small valid and broken files of every format the editor
reads. The descriptors and scripts name a.bmp (64 x 32), b.bmp (32 x 64), c.bmp (16 x 16) and
d.bmp (100 x 100), the bitmaps the fuzz targets write into their work folder at start-up.

Run from anywhere: python3 tests/fuzz/make-seeds.py"""

import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, data):
    path = os.path.join(HERE, folder)
    os.makedirs(path, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


# .map files: width, height (little-endian 16-bit), then 4-byte cells.
def map_file(width, height, cells=None, count=None):
    count = width * height if count is None else count
    cells = cells or [(i % 7, i % 3) for i in range(count)]
    return struct.pack("<HH", width, height) + b"".join(struct.pack("<HH", *c) for c in cells[:count])


def map_seeds():
    write("map_file", "one-cell.map", map_file(1, 1))
    write("map_file", "three-by-two.map", map_file(3, 2))
    write("map_file", "ten-by-ten.map", map_file(10, 10, [(0, 0)] * 100))
    write("map_file", "wide.map", map_file(1100, 1))
    write("map_file", "trailing-bytes.map", map_file(2, 2) + b"\xff\xff\xff")
    write("map_file", "zero-width.map", map_file(0, 5, count=0))
    write("map_file", "three-bytes.map", b"\x0a\x00\x0a")
    write("map_file", "one-record-short.map", map_file(10, 10, count=99))
    write("map_file", "huge-header.map", struct.pack("<HH", 65535, 65535) + b"\x01\x02\x03\x04")


# Bitmap files.
def bmp(width, height, bits, pixels, palette=b"", compression=0, header_size=40, masks=b"",
        image_size=0, claimed_height=None):
    height_field = height if claimed_height is None else claimed_height
    if header_size == 12:
        info = struct.pack("<IHHHH", 12, width, height_field, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", header_size, width, height_field, 1, bits, compression,
                           image_size, 2835, 2835, len(palette) // 4, 0)
        info += masks
        info += b"\0" * (header_size - len(info))
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels


def rows(width, height, bits, value):
    stride = (width * bits + 31) // 32 * 4
    return b"".join(bytes((value(x, y) for x in range(stride))) for y in range(height))


def grey_palette(count):
    return b"".join(bytes((i * 255 // (count - 1),) * 3 + (0,)) for i in range(count))


def rle8(width, height):
    data = b""
    for y in range(height):
        data += bytes((width, (y * 16) & 0xFF, 0, 0))
    return data + b"\x00\x01"


def rle4(width, height):
    data = b""
    for y in range(height):
        data += bytes((width, 0x12 + y, 0, 0))
    return data + b"\x00\x01"


def bitmap_seeds():
    pattern = lambda x, y: (x * 7 + y * 13) & 0xFF
    write("bitmap", "rgb24-64x32.bmp", bmp(64, 32, 24, rows(64, 32, 24, pattern)))
    write("bitmap", "rgb24-top-down.bmp", bmp(40, 33, 24, rows(40, 33, 24, pattern), claimed_height=-33))
    write("bitmap", "rgb32-32x32.bmp", bmp(32, 32, 32, rows(32, 32, 32, pattern)))
    masks565 = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    write("bitmap", "bitfields16.bmp", bmp(33, 32, 16, rows(33, 32, 16, pattern), compression=3,
                                              masks=masks565, header_size=52))
    write("bitmap", "rgb555-16bit.bmp", bmp(32, 35, 16, rows(32, 35, 16, pattern)))
    write("bitmap", "mono.bmp", bmp(64, 32, 1, rows(64, 32, 1, pattern), palette=grey_palette(2)))
    write("bitmap", "palette4.bmp", bmp(35, 32, 4, rows(35, 32, 4, pattern), palette=grey_palette(16)))
    write("bitmap", "palette8.bmp", bmp(32, 64, 8, rows(32, 64, 8, pattern), palette=grey_palette(256)))
    rle = rle8(32, 32)
    write("bitmap", "rle8.bmp", bmp(32, 32, 8, rle, palette=grey_palette(256), compression=1,
                                    image_size=len(rle)))
    rle = rle4(32, 32)
    write("bitmap", "rle4.bmp", bmp(32, 32, 4, rle, palette=grey_palette(16), compression=2,
                                    image_size=len(rle)))
    skips = bytes((2, 1, 0, 2, 2, 1, 1, 3, 0, 3, 4, 5, 6, 0, 0, 0, 5, 9, 0, 1))
    write("bitmap", "rle8-skips.bmp", bmp(7, 5, 8, skips, palette=grey_palette(16), compression=1,
                                          image_size=len(skips)))
    literal = bytes((3, 0x23, 0, 5, 0x45, 0x67, 0x80, 0, 0, 0, 0, 2, 1, 1, 4, 0x45))
    write("bitmap", "rle4-literal-early-end.bmp", bmp(7, 5, 4, literal, palette=grey_palette(16), compression=2,
                                                      image_size=len(literal)))
    core_palette = b"".join(bytes((i * 60, 255 - i * 60, i * 30)) for i in range(4))
    write("bitmap", "core-short-palette.bmp", bmp(9, 4, 8, rows(9, 4, 8, lambda x, y: x & 7), palette=core_palette,
                                                  header_size=12))
    write("bitmap", "palette8-bad-index.bmp", bmp(9, 4, 8, rows(9, 4, 8, lambda x, y: (x * 30) & 0xFF), palette=grey_palette(4)))
    write("bitmap", "core-header.bmp", bmp(32, 32, 24, rows(32, 32, 24, pattern), header_size=12))
    write("bitmap", "v5-header.bmp", bmp(32, 32, 24, rows(32, 32, 24, pattern), header_size=124))
    write("bitmap", "tiny.bmp", bmp(1, 1, 24, b"\x10\x20\x30\x00"))
    whole = bmp(64, 64, 24, rows(64, 64, 24, pattern))
    write("bitmap", "truncated.bmp", whole[: len(whole) // 2])
    write("bitmap", "huge-size.bmp", bmp(32, 32, 24, rows(32, 32, 24, pattern))[:18] +
          struct.pack("<ii", 3000000, 2000000) + bmp(32, 32, 24, rows(32, 32, 24, pattern))[26:])
    good = bmp(32, 32, 24, rows(32, 32, 24, pattern))
    write("bitmap", "bits-30000.bmp", good[:28] + struct.pack("<H", 30000) + good[30:])
    write("bitmap", "no-signature.bmp", b"XY" + good[2:])


def descriptor_seeds():
    seeds = {
        "two-pictures.td": "PictureCount = 2\nPicture[0] = a.bmp\nPicture[1] = b.bmp\n",
        "quoted.td": "PictureCount = 1\nPicture[0] = \"d.bmp\"\n",
        "comments.td": "?comment line\n# not a command\n 1 blank first\nPictureCount=1\nPicture[0]=a.bmp\n",
        "lower-case.td": "picturecount = 1\nPicture[0] = a.bmp\n",
        "index-past-count.td": "PictureCount = 2\nPicture[2] = a.bmp\n",
        "missing-slot.td": "PictureCount = 2\nPicture[1] = b.bmp\n",
        "small-bitmap.td": "PictureCount = 1\nPicture[0] = c.bmp\n",
        "missing-bitmap.td": "PictureCount = 1\nPicture[0] = nowhere.bmp\n",
        "huge-count.td": "PictureCount = 2147483647\nPicture[0] = a.bmp\n",
        "negative-count.td": "PictureCount = -1\n",
        "unknown-keyword.td": "PictureCount = 1\nTiles = 4\n",
        "recount.td": "PictureCount = 3\nPicture[0] = a.bmp\nPictureCount = 1\nPicture[0] = d.bmp\n",
        "long-keyword.td": "P" * 300 + " = 1\n",
        "long-path.td": "PictureCount = 1\nPicture[0] = " + "x" * 300 + ".bmp\n",
        "long-line.td": "PictureCount = 1\n?" + "y" * 1100 + "\nPicture[0] = a.bmp\n",
        "zero-count.td": "PictureCount = 0\n",
    }
    for name, text in seeds.items():
        write("tile_descriptor", name, text)


def script_seeds():
    seeds = {
        "create.txt": "Create(3);\n",
        "create-quirks.txt": "Create (3);\ncreate(3);\nCreate((4\n",
        "load.txt": "Create(2);\nLoadPicture(0, \"a.bmp\", 0, 0);\nLoadPicture(1,\"  d.bmp\",-3,4);\n",
        "load-bad-path.txt": "Create(1);\nLoadPicture(0, \"it's.bmp\", 0, 0);\nLoadPicture(0, \"a b.bmp\", 1, 1);\n",
        "crop.txt": "Create(3);\nLoadPicture(1, \"d.bmp\", 0, 0);\nCropPicture(0, 1, 0, 0, 32, 32, -16, -16);\n"
                    "CropPicture(9, 1, 32, 32, 64, 64, 0, 0)\n",
        "auto-crop.txt": "AutoCropPicture(\"d.bmp\", 5, 32, 32);\n",
        "auto-crop-zero.txt": "AutoCropPicture(\"a.bmp\", 0, 32, 32);\n",
        "auto-crop-tight.txt": "AutoCropPicture(\"b.bmp\",,2,,,16,,16;;\n",
        "reload-owner.txt": "Create(2);\nLoadPicture(0, \"a.bmp\", 0, 0);\nCropPicture(1, 0, 0, 0, 8, 8, 0, 0);\n"
                            "LoadPicture(0, \"b.bmp\", 0, 0);\n",
        "long-line.txt": "Create(1);\n" + "LoadPicture(0, \"" + "z" * 400 + "\", 0, 0);\n",
        "huge-count.txt": "Create(2147483647);\nAutoCropPicture(\"a.bmp\", 2147483647, 1, 1);\n",
    }
    for name, text in seeds.items():
        write("picture_script", name, text)


def main():
    for folder in ("map_file", "bitmap", "tile_descriptor", "picture_script"):
        shutil.rmtree(os.path.join(HERE, folder), ignore_errors=True)
    map_seeds()
    bitmap_seeds()
    descriptor_seeds()
    script_seeds()


if __name__ == "__main__":
    main()
