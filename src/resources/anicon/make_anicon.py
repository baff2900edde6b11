#!/usr/bin/env python3
"""Draws the cursors the program puts into its Anicon folder: the busy
hourglass, the application-starting and progress arrows (each as a static
.cur and an animated .ani) and the drop cursor.

The hourglass runs its sand down in eight steps; the application-starting
arrow carries a small hourglass, the progress arrow a turning wheel. Run from this folder; it rewrites
every cursor here. Only the standard library is needed; the drawing and the
.cur writer are the paint tools' (../tools/make_tool_art.py)."""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from make_tool_art import BLACK, WHITE, Canvas, cur, in_polygon, rgb  # noqa: E402

SAND = rgb(224, 176, 64)
GLASS = rgb(236, 244, 252)
WOOD = rgb(120, 72, 32)
WHEEL = rgb(40, 96, 200)
GREEN = rgb(32, 160, 64)
FRAMES = 8
JIFFIES = 8  # sixtieths of a second a frame


def hourglass(c, step, x0=8, y0=2, w=16, h=28):
    """An hourglass whose upper bulb has lost step / FRAMES of its sand."""
    mid_x, mid_y = x0 + w / 2, y0 + h / 2
    top, bottom = y0 + 3, y0 + h - 3
    fill = step / FRAMES

    def colour(x, y):
        if y0 <= y < y0 + 3 or y0 + h - 3 <= y < y0 + h:
            return WOOD if x0 <= x < x0 + w else None
        if not (top <= y < bottom):
            return None
        half = abs(y - mid_y) / (mid_y - top) * (w / 2 - 2) + 1
        if abs(x - mid_x) > half:
            return None
        if y < mid_y:  # the upper bulb empties from its top
            return SAND if y >= top + (mid_y - top) * fill else GLASS
        if abs(x - mid_x) < 0.9 and step < FRAMES:  # the running thread of sand
            return SAND
        return SAND if y >= bottom - (bottom - mid_y) * fill else GLASS

    c.part(colour)


def arrow(c):
    points = [(1, 1), (1, 20), (5.5, 16), (9, 23.5), (12, 22), (8.5, 15), (14, 15)]
    c.part(lambda x, y: WHITE if in_polygon(x, y, points) else None)


def wheel(c, step, cx=22.5, cy=22.5, r=6.5):
    """A ring of eight spokes; the bright one moves on a place each step."""
    def colour(x, y):
        d = math.hypot(x - cx, y - cy)
        if d > r:
            return None
        if d < 2.2:
            return WHITE
        spoke = int(((math.atan2(y - cy, x - cx) / (2 * math.pi)) % 1.0) * FRAMES)
        return WHEEL if spoke == step % FRAMES else rgb(170, 190, 230)

    c.part(colour)


def plus_box(c):
    c.part(lambda x, y: WHITE if 18 <= x < 31 and 18 <= y < 31 else None)
    c.box(23, 20, 25, 28, GREEN)
    c.box(20, 23, 28, 25, GREEN)


def frame(draw_step, step):
    c = Canvas(32, 32)
    draw_step(c, step)
    return c


def busy(c, step):
    hourglass(c, step)


def with_hourglass(c, step):
    arrow(c)
    hourglass(c, step, x0=17, y0=14, w=11, h=17)


def with_wheel(c, step):
    arrow(c)
    wheel(c, step)


def ani(canvases, hot):
    """An animated cursor: the header, then every frame as a .cur in a LIST fram."""
    def chunk(kind, body):
        return kind + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")

    header = struct.pack("<9I", 36, len(canvases), len(canvases), 32, 32, 32, 1, JIFFIES, 1)
    frames = b"".join(chunk(b"icon", cur(c, hot)) for c in canvases)
    body = b"ACON" + chunk(b"anih", header) + chunk(b"LIST", b"fram" + frames)
    return b"RIFF" + struct.pack("<I", len(body)) + body


CURSORS = [  # (file name without extension, frame painter, hot spot)
    ("FsHourglass", busy, (16, 16)),
    ("Appstartsk", with_hourglass, (1, 1)),
    ("Progres", with_wheel, (1, 1)),
]


if __name__ == "__main__":
    for name, draw_step, hot in CURSORS:
        with open(f"{name}.cur", "wb") as f:
            f.write(cur(frame(draw_step, FRAMES // 2), hot))
        with open(f"{name}.ani", "wb") as f:
            f.write(ani([frame(draw_step, step) for step in range(FRAMES)], hot))
    drop = Canvas(32, 32)
    arrow(drop)
    plus_box(drop)
    with open("Drop_pls.Cur", "wb") as f:
        f.write(cur(drop, (1, 1)))
