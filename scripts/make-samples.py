#!/usr/bin/env python3
"""Draws the sample tile set and map in samples/: two 24-bit BMP sheets of 32 x 32 tiles
(terrain.bmp and buildings.bmp, 16 x 4 tiles each), the descriptor sample.td that lists them,
and sample.map, a 40 x 30 scene that uses them. Deterministic: the same files every run."""

import os
import random
import struct
import sys

T = 32                # tile side in pixels
COLUMNS, ROWS = 16, 4  # tiles per sheet

# Colours.
GRASS = (76, 150, 60)
GRASS_DARK = (52, 112, 44)
DIRT = (150, 112, 70)
SAND = (222, 200, 140)
WATER = (48, 104, 196)
WATER_DEEP = (30, 70, 150)
STONE = (128, 128, 132)
STONE_DARK = (86, 86, 92)
WOOD = (140, 96, 52)
WOOD_DARK = (96, 62, 32)
BRICK = (164, 70, 52)
MORTAR = (200, 190, 176)
ROOF_RED = (176, 56, 44)
ROOF_BLUE = (60, 84, 160)
LEAF = (40, 120, 48)
LEAF_LIGHT = (72, 164, 70)
WHITE = (236, 236, 236)
YELLOW = (240, 210, 60)
RED = (210, 50, 50)


class Tile:
    def __init__(self, colour=(0, 0, 0)):
        self.px = [[colour] * T for _ in range(T)]

    def copy(self):
        tile = Tile()
        tile.px = [row[:] for row in self.px]
        return tile

    def set(self, x, y, colour):
        if 0 <= x < T and 0 <= y < T:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(T, y1)):
            for x in range(max(0, x0), min(T, x1)):
                self.px[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.rect(x0, y0, x1, y0 + 1, colour)
        self.rect(x0, y1 - 1, x1, y1, colour)
        self.rect(x0, y0, x0 + 1, y1, colour)
        self.rect(x1 - 1, y0, x1, y1, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(T):
            for x in range(T):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.px[y][x] = colour

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.set(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)


def shade(colour, amount):
    return tuple(max(1, min(255, c + amount)) for c in colour)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def textured(colour, seed, spread=14, specks=None):
    """A flat colour with per-pixel noise and, optionally, scattered specks."""
    rng = random.Random(seed)
    tile = Tile()
    for y in range(T):
        for x in range(T):
            tile.px[y][x] = shade(colour, rng.randint(-spread, spread))
    for speck, count in specks or []:
        for _ in range(count):
            tile.set(rng.randrange(T), rng.randrange(T), speck)
    return tile


# Base textures.
def grass(seed=1):
    return textured(GRASS, seed, 12, [(GRASS_DARK, 60), (shade(GRASS, 30), 40)])


def sand(seed=2):
    return textured(SAND, seed, 10, [(shade(SAND, -40), 25)])


def water(seed=3):
    tile = textured(WATER, seed, 6)
    rng = random.Random(seed + 100)
    for _ in range(5):
        x, y = rng.randrange(T), rng.randrange(4, T - 4)
        tile.line(x, y, x + 5, y, shade(WATER, 50))
    return tile


def dirt(seed=4):
    return textured(DIRT, seed, 12, [(shade(DIRT, -35), 40), (shade(DIRT, 25), 20)])


# Transitions: `outer` material covers the named sides of a `base` tile, with a soft wavy edge.
SIDES = {"N": lambda x, y: y, "S": lambda x, y: T - 1 - y, "W": lambda x, y: x, "E": lambda x, y: T - 1 - x}


def edge_band(base, outer, sides, width=9, rim=None):
    tile = base.copy()
    for y in range(T):
        for x in range(T):
            for side in sides:
                along = x if side in "NS" else y
                wave = 2 * ((along // 4) % 2)
                if SIDES[side](x, y) < width + wave:
                    tile.px[y][x] = outer.px[y][x]
                elif rim and SIDES[side](x, y) < width + wave + 2:
                    tile.px[y][x] = rim
    return tile


def inner_corner(base, outer, corner, radius=11, rim=None):
    """`outer` material in one corner (NW, NE, SW, SE) of a `base` tile."""
    cx = 0 if "W" in corner else T - 1
    cy = 0 if "N" in corner else T - 1
    tile = base.copy()
    for y in range(T):
        for x in range(T):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d < radius:
                tile.px[y][x] = outer.px[y][x]
            elif rim and d < radius + 2:
                tile.px[y][x] = rim
    return tile


def shore_set(base, outer, rim):
    """`outer` along each side (N, S, W, E), then on the two sides of each corner."""
    return [edge_band(base, outer, sides, rim=rim) for sides in ["N", "S", "W", "E", "NW", "NE", "SW", "SE"]]


# Paths of dirt over grass, named by the directions they lead to.
def path(directions, seed=5):
    tile = grass(seed)
    road = dirt(seed + 1)
    lo, hi = 10, 22
    reach = {"N": (lo, 0, hi, hi), "S": (lo, lo, hi, T), "W": (0, lo, hi, hi), "E": (lo, lo, T, hi)}
    for y in range(T):
        for x in range(T):
            inside = lo <= x < hi and lo <= y < hi
            for d in directions:
                x0, y0, x1, y1 = reach[d]
                inside = inside or (x0 <= x < x1 and y0 <= y < y1)
            if inside:
                tile.px[y][x] = road.px[y][x]
    return tile


def plaza():
    tile = dirt(60)
    tile.frame(1, 1, T - 1, T - 1, shade(DIRT, -30))
    tile.disc(16, 16, 4, shade(DIRT, 25))
    return tile


def terrain_sheet():
    tiles = []
    # Row 0: ground.
    tiles.append(grass(1))
    tiles.append(textured(shade(GRASS, 10), 11, 12, [(GRASS_DARK, 80)]))
    tiles.append(textured(GRASS, 12, 12, [(YELLOW, 18), (WHITE, 10)]))
    tiles.append(textured(GRASS, 13, 12, [(RED, 16), ((230, 120, 200), 10)]))
    tall = grass(14)
    for x in range(1, T, 3):
        tall.line(x, 30, x + 1, 18 + (x * 7) % 9, LEAF_LIGHT)
    tiles.append(tall)
    tiles.append(textured(GRASS_DARK, 15, 10, [((40, 80, 30), 90), ((120, 90, 50), 15)]))
    tiles.append(dirt(16))
    tiles.append(textured((104, 78, 52), 17, 8, [((80, 60, 40), 60), ((60, 90, 120), 12)]))
    tiles.append(sand(18))
    tiles.append(textured(SAND, 19, 10, [(WHITE, 10), ((200, 140, 120), 8), ((150, 130, 100), 10)]))
    tiles.append(textured((150, 146, 138), 20, 22, [(STONE_DARK, 80), (WHITE, 20)]))
    tiles.append(textured((240, 244, 250), 21, 6, [((200, 212, 230), 50)]))
    ice = textured((170, 214, 236), 22, 5)
    ice.line(3, 5, 20, 26, (230, 245, 255))
    ice.line(18, 2, 28, 14, (230, 245, 255))
    tiles.append(ice)
    lava = textured((200, 60, 20), 23, 16, [((250, 180, 40), 70), ((110, 30, 10), 40)])
    tiles.append(lava)
    tiles.append(textured((80, 100, 60), 24, 10, [((60, 80, 90), 60), ((110, 130, 70), 30)]))
    farm = dirt(25)
    for y in range(2, T, 6):
        farm.rect(0, y, T, y + 2, shade(DIRT, -40))
    tiles.append(farm)
    # Row 1: water and its grass shores.
    tiles.append(textured(WATER_DEEP, 26, 5))
    tiles.append(water(27))
    waves = textured(WATER, 28, 4)
    for y in range(4, T, 8):
        for x in range(T):
            waves.set(x, y + (2 if (x // 4) % 2 else 0), shade(WATER, 60))
    tiles.append(waves)
    tiles.append(textured((88, 150, 210), 29, 6, [((200, 190, 140), 25)]))
    tiles += shore_set(water(30), grass(31), shade(GRASS, -30))
    tiles += [inner_corner(grass(32), water(33), c, rim=shade(GRASS, -30)) for c in ["NW", "NE", "SW", "SE"]]
    # Row 2: sand shores on water, then sand edged with grass.
    tiles += shore_set(water(34), sand(35), shade(SAND, -25))
    tiles += shore_set(sand(36), grass(37), shade(GRASS, -30))
    # Row 3: paths.
    for directions in ["EW", "NS", "NESW", "NE", "NW", "SE", "SW", "NEW", "SEW", "NSE", "NSW", "N", "S", "E", "W"]:
        tiles.append(path(directions, 40 + len(tiles)))
    tiles.append(plaza())
    return tiles


# Buildings, walls and props.
def bricks(colour, mortar, seed, height=8, length=16):
    tile = textured(colour, seed, 10)
    for y in range(0, T, height):
        tile.rect(0, y, T, y + 1, mortar)
        for x in range((length // 2) if (y // height) % 2 else 0, T, length):
            tile.rect(x, y, x + 1, y + height, mortar)
    return tile


def planks(colour, seed, vertical=False):
    tile = textured(colour, seed, 8)
    rng = random.Random(seed)
    for i in range(0, T, 8):
        if vertical:
            joint = rng.randrange(4, T - 4)
            tile.rect(i, 0, i + 1, T, shade(colour, -40))
            tile.rect(i, joint, i + 8, joint + 1, shade(colour, -40))
        else:
            joint = rng.randrange(4, T - 4)
            tile.rect(0, i, T, i + 1, shade(colour, -40))
            tile.rect(joint, i, joint + 1, i + 8, shade(colour, -40))
    return tile


def checker(a, b, size=8):
    tile = Tile()
    for y in range(T):
        for x in range(T):
            tile.px[y][x] = a if ((x // size) + (y // size)) % 2 == 0 else b
    return tile


def roof(colour, seed):
    tile = textured(colour, seed, 6)
    for y in range(0, T, 6):
        tile.rect(0, y, T, y + 1, shade(colour, -50))
        for x in range((y // 6) % 2 * 4, T, 8):
            tile.rect(x, y, x + 1, y + 6, shade(colour, -30))
    return tile


def wall_top(sides):
    """A stone wall seen from above along the named sides of a wooden floor tile."""
    tile = planks((176, 130, 80), 106)
    stone = textured(STONE, 71, 12, [(STONE_DARK, 40)])
    for y in range(T):
        for x in range(T):
            if any(SIDES[s](x, y) < 12 for s in sides):
                tile.px[y][x] = stone.px[y][x]
            elif any(SIDES[s](x, y) < 14 for s in sides):
                tile.px[y][x] = STONE_DARK
    return tile


def on(base, draw):
    tile = base.copy()
    draw(tile)
    return tile


def tree(t):
    t.disc(16, 26, 5, (40, 70, 30))
    t.rect(14, 18, 18, 28, WOOD_DARK)
    t.disc(16, 13, 11, LEAF)
    t.disc(13, 10, 5, LEAF_LIGHT)


def pine(t):
    for i in range(12):
        t.rect(16 - i, 4 + i * 2, 16 + i, 6 + i * 2, shade(LEAF, -10 + (i % 3) * 8))
    t.rect(14, 28, 18, 32, WOOD_DARK)


def bush(t):
    for cx, cy in [(10, 18), (20, 17), (15, 12)]:
        t.disc(cx, cy, 7, LEAF)
    t.disc(12, 12, 2, RED)
    t.disc(21, 18, 2, RED)


def flower_bed(t):
    t.rect(3, 3, 29, 29, shade(DIRT, -20))
    for i, colour in enumerate([RED, YELLOW, WHITE, (220, 120, 200)]):
        for j in range(3):
            t.disc(8 + j * 8, 7 + i * 6, 2, colour)


def rock(t):
    t.disc(16, 19, 8, STONE)
    t.disc(14, 17, 4, shade(STONE, 30))


def boulder(t):
    t.disc(16, 17, 13, STONE_DARK)
    t.disc(13, 13, 7, STONE)
    t.line(18, 10, 24, 22, (60, 60, 64))


def stump(t):
    t.disc(16, 17, 8, WOOD)
    t.disc(16, 17, 5, (196, 150, 96))
    t.disc(16, 17, 2, WOOD)


def mushrooms(t):
    for cx, cy in [(9, 20), (20, 14), (22, 24)]:
        t.rect(cx - 1, cy, cx + 2, cy + 5, WHITE)
        t.disc(cx, cy, 4, RED)
        t.set(cx - 1, cy - 1, WHITE)


def log(t):
    t.rect(3, 12, 29, 21, WOOD)
    t.rect(3, 12, 29, 13, WOOD_DARK)
    t.disc(28, 16, 4, (196, 150, 96))


def reeds(t):
    for x in range(4, 30, 4):
        t.line(x, 30, x + 2, 8 + (x * 5) % 9, (120, 150, 60))
        t.rect(x + 1, 8 + (x * 5) % 9, x + 3, 12 + (x * 5) % 9, WOOD_DARK)


def lily(t):
    t.disc(12, 12, 6, (60, 150, 60))
    t.disc(22, 22, 5, (60, 150, 60))
    t.disc(12, 12, 2, (240, 170, 200))


def cactus(t):
    green = (60, 140, 70)
    t.rect(14, 6, 19, 29, green)
    t.rect(7, 12, 10, 20, green)
    t.rect(7, 18, 14, 21, green)
    t.rect(23, 9, 26, 17, green)
    t.rect(19, 15, 26, 18, green)


def palm(t):
    t.line(18, 30, 14, 12, WOOD)
    t.line(19, 30, 15, 12, WOOD)
    for dx, dy in [(-10, 4), (10, 4), (-7, -6), (8, -6), (0, -9)]:
        t.line(15, 11, 15 + dx, 11 + dy, LEAF)
        t.line(15, 12, 15 + dx, 12 + dy, LEAF_LIGHT)


def dead_tree(t):
    t.rect(15, 10, 18, 30, (90, 76, 60))
    t.line(16, 14, 7, 6, (90, 76, 60))
    t.line(17, 12, 26, 4, (90, 76, 60))
    t.line(16, 20, 24, 15, (90, 76, 60))


def hay(t):
    t.disc(16, 17, 11, (216, 186, 90))
    for y in range(9, 27, 4):
        t.line(7, y, 25, y + 1, (170, 140, 60))


def pumpkins(t):
    for cx, cy in [(9, 10), (22, 12), (14, 23)]:
        t.disc(cx, cy, 5, (230, 130, 30))
        t.rect(cx, cy - 7, cx + 2, cy - 4, LEAF)


def chest(t):
    t.rect(6, 10, 26, 26, WOOD)
    t.rect(6, 10, 26, 14, WOOD_DARK)
    t.frame(6, 10, 26, 26, (60, 40, 20))
    t.rect(14, 15, 18, 20, YELLOW)


def barrel(t):
    t.disc(16, 16, 11, WOOD)
    t.disc(16, 16, 8, shade(WOOD, 20))
    t.frame(5, 5, 28, 28, (70, 70, 74))


def crate(t):
    t.rect(5, 5, 27, 27, (180, 140, 80))
    t.frame(5, 5, 27, 27, WOOD_DARK)
    t.line(6, 6, 26, 26, WOOD_DARK)
    t.line(26, 6, 6, 26, WOOD_DARK)


def well(t):
    t.disc(16, 16, 12, STONE)
    t.disc(16, 16, 8, WATER_DEEP)
    t.rect(4, 15, 28, 17, WOOD_DARK)


def sign(t):
    t.rect(15, 14, 18, 30, WOOD_DARK)
    t.rect(6, 6, 26, 16, WOOD)
    t.frame(6, 6, 26, 16, WOOD_DARK)
    t.rect(9, 10, 23, 11, (60, 40, 20))


def lamp(t):
    t.rect(15, 10, 17, 30, (50, 50, 56))
    t.disc(16, 8, 5, YELLOW)
    t.disc(16, 8, 2, WHITE)


def campfire(t):
    for dx, dy in [(9, 0), (6, 6), (0, 9), (-6, 6), (-9, 0), (-6, -6), (0, -9), (6, -6)]:
        t.disc(16 + dx, 18 + dy, 2, STONE)
    t.disc(16, 18, 5, (240, 120, 30))
    t.disc(16, 17, 2, YELLOW)


def tent(t):
    for y in range(4, 28):
        half = (y - 4) * 12 // 24
        t.rect(16 - half, y, 16 + half + 1, y + 1, (200, 180, 120) if y % 4 else (170, 150, 96))
    t.rect(14, 18, 19, 28, (90, 70, 40))


def bridge(vertical):
    tile = water(90)
    deck = planks((164, 120, 70), 91, vertical)
    for y in range(T):
        for x in range(T):
            if (4 <= y < 28) if not vertical else (4 <= x < 28):
                tile.px[y][x] = deck.px[y][x]
    if vertical:
        tile.rect(3, 0, 5, T, WOOD_DARK)
        tile.rect(27, 0, 29, T, WOOD_DARK)
    else:
        tile.rect(0, 3, T, 5, WOOD_DARK)
        tile.rect(0, 27, T, 29, WOOD_DARK)
    return tile


def dock():
    tile = planks((150, 110, 64), 92, True)
    for x in (2, 29):
        tile.rect(x, 2, x + 3, 5, WOOD_DARK)
        tile.rect(x, 27, x + 3, 30, WOOD_DARK)
    return tile


def boat(t):
    for y in range(4, 28):
        half = min(y - 3, 28 - y, 8)
        t.rect(16 - half, y, 16 + half, y + 1, WOOD)
    t.rect(12, 12, 20, 20, (196, 150, 96))


def statue(t):
    t.rect(8, 22, 24, 28, STONE_DARK)
    t.rect(12, 10, 20, 22, (176, 176, 184))
    t.disc(16, 7, 4, (176, 176, 184))


def fountain(t):
    t.disc(16, 16, 14, STONE)
    t.disc(16, 16, 11, WATER)
    t.disc(16, 16, 3, STONE_DARK)
    t.disc(16, 14, 1, WHITE)


def grave(t):
    t.rect(10, 6, 22, 26, (150, 150, 158))
    t.disc(16, 8, 6, (150, 150, 158))
    t.rect(15, 10, 17, 20, STONE_DARK)
    t.rect(12, 13, 20, 15, STONE_DARK)
    t.rect(8, 26, 24, 29, (96, 80, 60))


def anvil(t):
    t.rect(6, 10, 26, 15, (60, 60, 66))
    t.rect(12, 15, 20, 22, (60, 60, 66))
    t.rect(9, 22, 23, 26, (60, 60, 66))
    t.rect(6, 10, 26, 11, (110, 110, 120))


def door():
    tile = bricks(BRICK, MORTAR, 80)
    tile.rect(8, 4, 24, T, WOOD)
    tile.frame(8, 4, 24, T + 1, WOOD_DARK)
    tile.rect(15, 4, 17, T, WOOD_DARK)
    tile.disc(20, 18, 1, YELLOW)
    return tile


def window():
    tile = bricks(BRICK, MORTAR, 81)
    tile.rect(7, 7, 25, 25, (150, 200, 230))
    tile.frame(7, 7, 25, 25, WOOD_DARK)
    tile.rect(15, 7, 17, 25, WOOD_DARK)
    tile.rect(7, 15, 25, 17, WOOD_DARK)
    return tile


def stairs():
    tile = Tile()
    for i in range(8):
        tile.rect(0, i * 4, T, i * 4 + 4, shade(STONE, 40 - i * 8))
        tile.rect(0, i * 4, T, i * 4 + 1, STONE_DARK)
    return tile


def gate():
    tile = wall_top("NS")
    tile.rect(0, 12, T, 20, dirt(82).px[16][16])
    return tile


def arch():
    tile = textured(STONE, 83, 10)
    tile.disc(16, 20, 10, (30, 26, 24))
    tile.rect(6, 20, 26, T, (30, 26, 24))
    return tile


def pillar():
    tile = textured((190, 186, 176), 84, 6)
    tile.disc(16, 16, 11, (220, 216, 206))
    tile.disc(16, 16, 8, (176, 170, 160))
    return tile


def fence(vertical):
    tile = grass(85 + vertical)
    if vertical:
        tile.rect(14, 0, 18, T, WOOD)
        for y in (4, 20):
            tile.rect(11, y, 21, y + 8, WOOD_DARK)
    else:
        tile.rect(0, 12, T, 16, WOOD)
        tile.rect(0, 20, T, 23, WOOD)
        for x in (4, 20):
            tile.rect(x, 8, x + 6, 26, WOOD_DARK)
    return tile


def buildings_sheet():
    g, s, w = grass(100), sand(101), water(102)
    tiles = [
        # Row 0: floors, walls and roofs.
        textured(STONE, 103, 8, [(STONE_DARK, 30)]),
        bricks((120, 120, 126), (80, 80, 86), 104, 8, 8),
        bricks((170, 160, 140), (110, 100, 90), 105, 16, 16),
        planks((176, 130, 80), 106),
        planks((110, 76, 44), 107),
        on(textured((150, 30, 40), 108, 4), lambda t: t.frame(2, 2, 30, 30, YELLOW)),
        on(textured((40, 60, 150), 109, 4), lambda t: t.frame(2, 2, 30, 30, WHITE)),
        checker((230, 230, 224), (60, 60, 70)),
        bricks(BRICK, MORTAR, 110),
        bricks(STONE, STONE_DARK, 111, 10, 14),
        on(textured(STONE, 112, 8), lambda t: t.frame(0, 0, T, T, STONE_DARK)),
        roof(ROOF_RED, 113),
        roof(ROOF_BLUE, 114),
        textured((196, 170, 90), 115, 20, [((150, 120, 60), 120)]),
        planks((130, 90, 50), 116, True),
        textured((236, 232, 226), 117, 4, [((180, 180, 190), 30)]),
        # Row 1: wall outlines, doors and fences.
        wall_top("N"), wall_top("S"), wall_top("W"), wall_top("E"),
        wall_top("NW"), wall_top("NE"), wall_top("SW"), wall_top("SE"),
        door(), window(), stairs(), gate(), arch(), pillar(), fence(False), fence(True),
        # Row 2: plants and stones.
        on(g, tree), on(g, pine), on(g, bush), on(g, flower_bed), on(g, rock), on(g, boulder),
        on(g, stump), on(g, mushrooms), on(g, log), on(w, reeds), on(w, lily), on(s, cactus),
        on(s, palm), on(g, dead_tree), on(g, hay), on(dirt(118), pumpkins),
        # Row 3: props.
        on(planks((176, 130, 80), 119), chest), on(planks((176, 130, 80), 120), barrel),
        on(planks((176, 130, 80), 121), crate), on(g, well), on(g, sign), on(g, lamp),
        on(g, campfire), on(g, tent), bridge(False), bridge(True), dock(), on(w, boat),
        on(g, statue), on(textured(STONE, 122, 8), fountain), on(g, grave),
        on(textured(STONE, 123, 8), anvil),
    ]
    return tiles


def write_bmp(path, tiles):
    """A 24-bit bottom-up BMP of 16 x 4 tiles."""
    assert len(tiles) == COLUMNS * ROWS, len(tiles)
    width, height = COLUMNS * T, ROWS * T
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = tiles[(y // T) * COLUMNS + x // T].px[y % T][x % T]
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


# Tile numbers of the two sheets, as the descriptor numbers them.
TERRAIN = 0
BUILDINGS = COLUMNS * ROWS
GRASS_TILES = [0, 1, 0, 0, 1, 0]
FLOWERS = [2, 3]
TALL_GRASS = 4
FARMLAND = 15
RIVER = 17
WATER_GRASS = {"N": 20, "S": 21, "W": 22, "E": 23, "NW": 24, "NE": 25, "SW": 26, "SE": 27}
WATER_SAND = {"N": 32, "S": 33, "W": 34, "E": 35, "NW": 36, "NE": 37, "SW": 38, "SE": 39}
SAND_GRASS = {"N": 40, "S": 41, "W": 42, "E": 43, "NW": 44, "NE": 45, "SW": 46, "SE": 47}
SAND_TILE = 8
PATH = {d: 48 + i for i, d in enumerate(
    ["EW", "NS", "NESW", "NE", "NW", "SE", "SW", "NEW", "SEW", "NSE", "NSW", "N", "S", "E", "W"])}
B = BUILDINGS
WOOD_FLOOR, CARPET = B + 3, B + 5
WALL = {"N": B + 16, "S": B + 17, "W": B + 18, "E": B + 19, "NW": B + 20, "NE": B + 21, "SW": B + 22, "SE": B + 23}
DOOR, FENCE_H, FENCE_V = B + 24, B + 30, B + 31
TREE, PINE, BUSH, FLOWER_BED, ROCK, BOULDER, STUMP, MUSHROOMS, LOG, REEDS, LILY = range(B + 32, B + 43)
HAY, PUMPKINS = B + 46, B + 47
CHEST, BARREL, CRATE, WELL, SIGN, LAMP, CAMPFIRE, TENT, BRIDGE_H = range(B + 48, B + 57)
BOAT, FOUNTAIN = B + 59, B + 61


def outlined(grid, left, top, right, bottom, inside, sides):
    """Fills an inclusive rectangle with `inside`, its border with the side and corner tiles."""
    for row in range(top, bottom + 1):
        for column in range(left, right + 1):
            key = ("N" if row == top else "S" if row == bottom else "") + \
                  ("W" if column == left else "E" if column == right else "")
            grid[row][column] = sides[key] if key else inside


def scene(width=40, height=30):
    rng = random.Random(7)
    grid = [[rng.choice(GRASS_TILES) for _ in range(width)] for _ in range(height)]
    for _ in range(40):
        grid[rng.randrange(height)][rng.randrange(width)] = rng.choice(FLOWERS + [TALL_GRASS])
    # A forest in the north-west.
    for _ in range(45):
        row, column = rng.randrange(0, 11), rng.randrange(0, 20)
        grid[row][column] = rng.choice([TREE, TREE, PINE, BUSH, STUMP, MUSHROOMS])
    # A river from north to south, crossed by a bridge.
    for row in range(height):
        grid[row][24], grid[row][25], grid[row][26] = WATER_GRASS["W"], RIVER, WATER_GRASS["E"]
    grid[5][25], grid[22][24] = LILY, REEDS
    # A sandy beach round a lake in the south-west.
    outlined(grid, 2, 19, 13, 28, SAND_TILE, SAND_GRASS)
    outlined(grid, 3, 20, 12, 27, RIVER, WATER_SAND)
    grid[23][7], grid[25][10], grid[21][17] = BOAT, LILY, BUSH
    # The road from the west edge over the bridge to the east edge, a branch to the beach.
    for column in range(width):
        grid[14][column] = PATH["EW"]
    grid[14][24], grid[14][25], grid[14][26] = BRIDGE_H, BRIDGE_H, BRIDGE_H
    grid[14][8] = PATH["SEW"]
    for row in range(15, 18):
        grid[row][8] = PATH["NS"]
    grid[18][8] = PATH["N"]
    # A walled house in the north-east with its door onto the road.
    outlined(grid, 29, 4, 38, 11, WOOD_FLOOR, WALL)
    grid[11][33] = DOOR
    grid[12][33], grid[13][33], grid[14][33] = PATH["NS"], PATH["NS"], PATH["NEW"]
    for row, column, tile in [(6, 31, CHEST), (6, 36, BARREL), (7, 36, CRATE), (9, 32, CARPET), (9, 33, CARPET)]:
        grid[row][column] = tile
    grid[13][35], grid[13][31], grid[15][3], grid[13][22] = WELL, LAMP, SIGN, LAMP
    # A fenced field south of the road, east of the river.
    for column in range(29, 37):
        grid[17][column], grid[24][column] = FENCE_H, FENCE_H
    for row in range(18, 24):
        grid[row][29], grid[row][36] = FENCE_V, FENCE_V
        for column in range(30, 36):
            grid[row][column] = FARMLAND if (row + column) % 3 else PUMPKINS
    grid[20][38], grid[26][31], grid[27][38], grid[9][21] = HAY, BOULDER, ROCK, CAMPFIRE
    grid[10][21], grid[16][20], grid[26][20] = TENT, FLOWER_BED, FOUNTAIN
    return grid


def write_map(path, grid):
    height, width = len(grid), len(grid[0])
    data = bytearray(struct.pack("<HH", width, height))
    for row in grid:
        for tile in row:
            data += struct.pack("<HH", tile, 0)
    with open(path, "wb") as f:
        f.write(data)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "samples")
    os.makedirs(folder, exist_ok=True)
    write_bmp(os.path.join(folder, "terrain.bmp"), terrain_sheet())
    write_bmp(os.path.join(folder, "buildings.bmp"), buildings_sheet())
    with open(os.path.join(folder, "sample.td"), "w") as f:
        f.write("? The sample tile set: ground, water and paths; buildings, plants and props.\n")
        f.write("PictureCount = 2\n")
        f.write("Picture[0] = terrain.bmp\n")
        f.write("Picture[1] = buildings.bmp\n")
    write_map(os.path.join(folder, "sample.map"), scene())


if __name__ == "__main__":
    main()
