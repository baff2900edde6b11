#!/usr/bin/env python3
"""Draws the font viewer's button pictures on the light grey (192, 192, 192)
that the viewer turns into the button face colour at load: 1238 Setup (a
printer and a spanner), 1241 Print (a printer giving a printed page), 1244
Cancel (a red cross), 1247 Ring Setup (a page with three binder holes) and
1229 the ring side's save button (a disk). Run from this folder; it rewrites
the five bitmaps here. Only the standard library is needed; the drawing is
the paint tools' (../tools/make_tool_art.py), the writer the splash's."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tools"))
sys.path.insert(0, os.path.join(here, "..", "splash"))
from make_splash_art import bmp  # noqa: E402
from make_tool_art import BLACK, WHITE, Canvas, rgb  # noqa: E402

FACE = rgb(192, 192, 192)
DARK = rgb(64, 64, 64)
MID = rgb(128, 128, 128)
RED = rgb(200, 24, 24)
BLUE = rgb(32, 64, 160)
SIZE = 24


def printer(c, top=9):
    c.box(4, top - 5, 19, top + 1, WHITE)
    c.frame(4, top - 5, 19, top + 1, DARK)
    c.box(1, top + 1, 22, top + 9, MID)
    c.frame(1, top + 1, 22, top + 9, BLACK)
    c.box(18, top + 3, 19, top + 4, rgb(40, 180, 60))


def setup():
    c = Canvas(SIZE, SIZE, FACE)
    printer(c)
    for i in range(8):
        c.px(12 + i, 22 - i, BLUE)
        c.px(13 + i, 22 - i, BLUE)
    c.box(19, 13, 22, 15, BLUE)
    return c


def print_page():
    c = Canvas(SIZE, SIZE, FACE)
    printer(c, top=7)
    c.box(5, 15, 18, 23, WHITE)
    c.frame(5, 15, 18, 23, DARK)
    for y in (17, 19, 21):
        c.line(7, y, 16, y, BLACK)
    return c


def cancel():
    c = Canvas(SIZE, SIZE, FACE)
    for i in range(16):
        for d in (-1, 0, 1):
            c.px(4 + i + d, 4 + i, RED)
            c.px(19 - i + d, 4 + i, RED)
    return c


def ring_setup():
    c = Canvas(SIZE, SIZE, FACE)
    c.box(5, 1, 20, 22, WHITE)
    c.frame(5, 1, 20, 22, DARK)
    hole = ((-1, -2), (0, -2), (1, -2), (-2, -1), (2, -1), (-2, 0), (2, 0), (-2, 1), (2, 1), (-1, 2), (0, 2), (1, 2))
    for cy in (5, 11, 17):
        for dx, dy in hole:
            c.px(8 + dx, cy + dy, BLACK)
    for y in (5, 8, 11, 14, 17):
        c.line(12, y, 18, y, MID)
    return c


def disk():
    c = Canvas(SIZE, SIZE, FACE)
    c.box(3, 3, 20, 20, BLUE)
    c.frame(3, 3, 20, 20, BLACK)
    c.box(7, 3, 16, 9, WHITE)
    c.box(13, 4, 15, 8, DARK)
    c.box(6, 13, 17, 20, rgb(224, 224, 224))
    return c


if __name__ == "__main__":
    for number, draw in ((1229, disk), (1238, setup), (1241, print_page), (1244, cancel), (1247, ring_setup)):
        c = draw()
        with open(os.path.join(here, "button%d.bmp" % number), "wb") as f:
            f.write(bmp(SIZE, SIZE, lambda x, y: c.pixels[y][x][:3]))
