#!/usr/bin/env python3
"""Draws the cursors that the custom cursor chooser offers (resources 297 to
336, 32 x 32 .cur) and its trial backgrounds (bitmaps 1200, 1205, 1210,
202 x 174 PNG).

301 (select and crop) comes from ../tools/make_tool_art.py, 307 and 311 are
kept as they are; every other number is drawn here: arrows, cross hairs,
rings, squares, diamonds and the paint tools' glyphs in several colours,
so that each tool finds a shape of its kind. Run from this folder; it
rewrites the files it draws. Only the standard library is needed."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from make_tool_art import (BLACK, WHITE, Canvas, brush, cur, cursor_square, dropper, in_polygon, pencil,  # noqa: E402
                           png, rgb)

RED = rgb(200, 0, 0)
BLUE = rgb(0, 64, 200)
GREEN = rgb(0, 140, 0)
YELLOW = rgb(250, 220, 0)
MAGENTA = rgb(200, 0, 200)
KEPT = {301, 307, 311}


def arrow(fill):
    def draw(c):
        points = [(1, 1), (1, 23), (7, 18), (11, 27), (14, 26), (10, 17), (18, 17)]
        c.part(lambda x, y: fill if in_polygon(x, y, points) else None)
        return 1, 1
    return draw


def cross(colour, gap):
    def draw(c):
        for d in range(2, 15):
            if d > gap:
                for x, y in ((16 + d, 16), (16 - d, 16), (16, 16 + d), (16, 16 - d)):
                    c.px(x, y, colour)
        c.px(16, 16, colour)
        c.halo()
        return 16, 16
    return draw


def ring(colour, radius):
    def draw(c):
        c.part(lambda x, y: colour if radius - 1.5 <= math.hypot(x - 16, y - 16) <= radius else None)
        c.px(16, 16, BLACK)
        return 16, 16
    return draw


def diamond(colour, radius):
    def draw(c):
        c.part(lambda x, y: colour if abs(x - 16) + abs(y - 16) <= radius else None)
        return 16, 16
    return draw


def glyph(kind, scale):
    def draw(c):
        kind(c, (1.5, 30.5), scale)
        return 1, 30
    return draw


SHAPES = [
    arrow(WHITE), arrow(YELLOW), arrow(RED), arrow(BLUE),                 # 297-300
    None,                                                                 # 301
    cross(BLACK, 0), cross(RED, 3), cross(BLUE, 5), cross(GREEN, 2),      # 302-305
    ring(BLACK, 6),                                                       # 306
    None,                                                                 # 307
    glyph(brush, 0.6), glyph(brush, 0.85),                                # 308-309
    glyph(pencil, 0.72),                                                  # 310
    None,                                                                 # 311
    cursor_square(4, BLACK), cursor_square(8, BLACK), cursor_square(12, BLACK), cursor_square(16, BLACK), cursor_square(22, BLACK),  # 312-316
    cursor_square(8, RED), cursor_square(12, BLUE), cursor_square(16, GREEN),                  # 317-319
    ring(RED, 4), ring(BLUE, 9), ring(GREEN, 12), ring(MAGENTA, 7),       # 320-323
    diamond(WHITE, 6), diamond(YELLOW, 9), diamond(RED, 5), diamond(BLUE, 11),  # 324-327
    glyph(dropper, 0.72), glyph(pencil, 0.9),                             # 328-329
    cross(MAGENTA, 4), cross(YELLOW, 1),                                  # 330-331
    arrow(GREEN), arrow(MAGENTA),                                         # 332-333
    cursor_square(6, MAGENTA), diamond(GREEN, 7), ring(YELLOW, 10),              # 334-336
]


def backgrounds():
    width, height = 202, 174
    sky = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            sky.px(x, y, rgb(90 + y // 2, 140 + y // 3, 255) if y < 110 else rgb(60, 150 - (y - 110), 40))
    checks = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            checks.px(x, y, WHITE if (x // 16 + y // 16) % 2 else rgb(160, 160, 160))
    bands = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            band = (x + y) // 20 % 4
            bands.px(x, y, [rgb(240, 200, 120), rgb(200, 90, 60), rgb(60, 60, 110), rgb(250, 250, 235)][band])
    return {1200: ("trial_sky", sky), 1205: ("trial_checks", checks), 1210: ("trial_bands", bands)}


if __name__ == "__main__":
    assert len(SHAPES) == 40
    for number, draw in zip(range(297, 337), SHAPES):
        if number in KEPT:
            continue
        canvas = Canvas(32, 32)
        hot = draw(canvas)
        with open(f"{number}.cur", "wb") as f:
            f.write(cur(canvas, hot))
    for number, (name, canvas) in backgrounds().items():
        with open(f"{name}{number}.png", "wb") as f:
            f.write(png(canvas))
