#!/usr/bin/env python3
"""Makes the TMX files in this folder with Tiled itself, for the import tests.

Writes a small tile set (tiles.td: a.bmp with 2 tiles, pictures/b.bmp with 2 tiles), then one
source map per layer format of Tiled (CSV, base64, zlib, gzip, zstd, XML), one whose second
tile set is in a .tsx file and one with a second layer "extra" of the cells' extra values over
a tile set whose tiles carry them as the property "extra", and has Tiled load each and write
it again here:

    QT_QPA_PLATFORM=offscreen tiled --export-map SOURCE.tmx FORMAT.tmx

so that every committed .tmx (and b.tsx) is Tiled's own output, not ours. expected.map is the
map file those imports must give: tile ids back on the descriptor's numbering (id - 1), and
65535 for the empty cells (id 0); extra.map is the same with the extra values of extra.tmx. Needs Debian's tiled and zstd packages. Run it here again
when the fixtures are to change; the tests only read the files.
"""

import base64
import gzip
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
T = 32

# 5 x 3 cells; ids 1-2 are a.bmp's tiles, 3-4 pictures/b.bmp's, 0 an empty cell.
WIDTH, HEIGHT = 5, 3
IDS = [1, 2, 3, 4, 0,
       4, 3, 2, 1, 1,
       0, 0, 2, 3, 4]
NO_TILE = 0xFFFF
# The extra values of the cells, and the tile set that holds them: tile k carries VALUES[k].
EXTRAS = [0, 7, 7, 300, 0,
          0, 0, 300, 0, 0,
          65535, 0, 0, 0, 7]
VALUES = [7, 300, 65535]


def write_bmp(path, width, height, colour):
    stride = (width * 3 + 3) & ~3
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = colour(x, y)
            row += bytes((b, g, r))
        rows += row + bytes(stride - len(row))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(rows), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + rows)


def write_tile_set():
    os.makedirs(os.path.join(HERE, 'pictures'), exist_ok=True)
    write_bmp(os.path.join(HERE, 'a.bmp'), 2 * T, T, lambda x, y: (x * 4, y * 8, 64))
    write_bmp(os.path.join(HERE, 'pictures', 'b.bmp'), T, 2 * T, lambda x, y: (200, x * 8, y * 4))
    with open(os.path.join(HERE, 'tiles.td'), 'w') as f:
        f.write('PictureCount = 2\nPicture[0] = a.bmp\nPicture[1] = pictures/b.bmp\n')


def tile_set_b(first_gid):
    return ('<tileset firstgid="%d" name="b" tilewidth="32" tileheight="32" tilecount="2" columns="1">'
            '<image source="%s" width="32" height="64"/></tileset>'
            % (first_gid, os.path.join(HERE, 'pictures', 'b.bmp')))


def source_map(data, tile_set_b_element, more=''):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<map version="1.8" orientation="orthogonal" renderorder="right-down" width="%d" height="%d" '
            'tilewidth="32" tileheight="32" infinite="0" nextlayerid="2" nextobjectid="1">'
            '<tileset firstgid="1" name="a" tilewidth="32" tileheight="32" tilecount="2" columns="2">'
            '<image source="%s" width="64" height="32"/></tileset>%s'
            '<layer id="1" name="Ground" width="%d" height="%d">%s</layer>%s</map>\n'
            % (WIDTH, HEIGHT, os.path.join(HERE, 'a.bmp'), tile_set_b_element, WIDTH, HEIGHT, data, more))


def extra_tile_set_and_layer(first_gid):
    tiles = ''.join('<tile id="%d"><properties><property name="extra" type="int" value="%d"/></properties></tile>'
                    % (k, value) for k, value in enumerate(VALUES))
    ids = [first_gid + VALUES.index(value) if value else 0 for value in EXTRAS]
    return ('<tileset firstgid="%d" name="extra" tilewidth="32" tileheight="32" tilecount="%d" columns="%d">'
            '<image source="%s" trans="ff00ff" width="%d" height="32"/>%s</tileset>'
            % (first_gid, len(VALUES), len(VALUES), os.path.join(HERE, 'extra.png'), 32 * len(VALUES), tiles),
            '<layer id="2" name="extra" width="%d" height="%d"><data encoding="csv">%s</data></layer>'
            % (WIDTH, HEIGHT, ','.join(map(str, ids))))


def layer_data():
    raw = struct.pack('<%dI' % len(IDS), *IDS)
    zstd = subprocess.run(['zstd', '-q', '-c'], input=raw, capture_output=True, check=True).stdout

    def binary(compression, payload):
        attribute = ' compression="%s"' % compression if compression else ''
        return '<data encoding="base64"%s>%s</data>' % (attribute, base64.b64encode(payload).decode())

    return {
        'csv': '<data encoding="csv">%s</data>' % ','.join(map(str, IDS)),
        'base64': binary(None, raw),
        'zlib': binary('zlib', zlib.compress(raw)),
        'gzip': binary('gzip', gzip.compress(raw)),
        'zstd': binary('zstd', zstd),
        'xml': '<data>%s</data>' % ''.join('<tile gid="%d"/>' % i if i else '<tile/>' for i in IDS),
    }


def tiled(*arguments):
    environment = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    subprocess.run(['tiled', *arguments], check=True, env=environment)


def main():
    write_tile_set()
    data = layer_data()
    with tempfile.TemporaryDirectory() as work:
        for name, element in data.items():
            source = os.path.join(work, name + '.tmx')
            with open(source, 'w') as f:
                f.write(source_map(element, tile_set_b(3)))
            tiled('--export-map', source, os.path.join(HERE, name + '.tmx'))
        tsx = os.path.join(work, 'b.tsx')
        with open(tsx, 'w') as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n' + tile_set_b(0).replace(' firstgid="0"', ''))
        tiled('--export-tileset', tsx, os.path.join(HERE, 'b.tsx'))
        source = os.path.join(work, 'tsx.tmx')
        with open(source, 'w') as f:
            f.write(source_map(data['zlib'], '<tileset firstgid="3" source="%s"/>' % os.path.join(HERE, 'b.tsx')))
        tiled('--export-map', source, os.path.join(HERE, 'external-tileset.tmx'))
        source = os.path.join(work, 'extra.tmx')
        extra_tile_set, extra_layer = extra_tile_set_and_layer(5)
        with open(source, 'w') as f:
            f.write(source_map(data['zlib'], tile_set_b(3) + extra_tile_set, extra_layer))
        tiled('--export-map', source, os.path.join(HERE, 'extra.tmx'))
    for name, extras in (('expected.map', [0] * len(IDS)), ('extra.map', EXTRAS)):
        cells = b''.join(struct.pack('<HH', i - 1 if i else NO_TILE, e) for i, e in zip(IDS, extras))
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(struct.pack('<HH', WIDTH, HEIGHT) + cells)


if __name__ == '__main__':
    sys.exit(main())
