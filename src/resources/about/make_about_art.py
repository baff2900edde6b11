#!/usr/bin/env python3
"""Draws the about box's pictures: the animation strip (an animated GIF of a
disc rolling across a band, looping), the statistics panel's picture and the
panel's data file.

Run from this folder; it rewrites anim108.gif, stats1900.png and
stats125.txt. Only the standard library is needed."""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "splash"))
from make_splash_art import lzw, png  # noqa: E402

PALETTE = [(236, 233, 216), (40, 60, 120), (200, 200, 210), (170, 175, 190), (140, 150, 170),
           (120, 130, 160), (150, 160, 185), (185, 190, 205), (90, 90, 100), (255, 255, 255),
           (60, 120, 200), (220, 225, 240), (0, 0, 0), (0, 0, 0), (0, 0, 0), (0, 0, 0)]
WIDTH, HEIGHT, FRAMES, RADIUS = 440, 60, 48, 24


def gif_looping(frames, delay_cs):
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF3, 0, 0))
    for colour in PALETTE:
        data += bytes(colour)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for indices in frames:
        data += b"\x21\xF9\x04\x04" + struct.pack("<H", delay_cs) + b"\0\0"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        data += b"\x04" + lzw(indices, 4)
    return bytes(data + b"\x3B")


def strip_pixel(x, y, cx, turn):
    if y >= HEIGHT - 6:
        return 10 if (x // 8) % 2 else 11
    d = math.hypot(x - cx, y - (HEIGHT - 6 - RADIUS))
    if d > RADIUS:
        return 0
    if d < RADIUS * 0.18:
        return 0
    if d < RADIUS * 0.32:
        return 8
    angle = (math.degrees(math.atan2(y - HEIGHT / 2, x - cx)) + turn) % 360
    return 2 + int(angle // 60) % 6


def animation():
    frames = []
    travel = WIDTH + 2 * RADIUS
    for f in range(FRAMES):
        cx = -RADIUS + travel * f / FRAMES
        turn = math.degrees(cx / RADIUS)
        frames.append([strip_pixel(x, y, cx, turn) for y in range(HEIGHT) for x in range(WIDTH)])
    return gif_looping(frames, 8)


def stats_picture(x, y):
    bars = [(10, 60), (34, 95), (58, 40), (82, 110), (106, 75)]
    for left, height in bars:
        if left <= x < left + 18 and 125 - height <= y < 125:
            return PALETTE[10] if y > 125 - height + 3 else PALETTE[1]
    if y == 125 or x == 5:
        return PALETTE[12]
    return PALETTE[11]


STATS = [
    ("Subsystems", "8"),
    ("Registered file types", "13"),
    ("Sound events", "23"),
    ("Tips of the day", "18"),
    ("Undo steps per picture", "48"),
]

if __name__ == "__main__":
    with open("anim108.gif", "wb") as f:
        f.write(animation())
    with open("stats1900.png", "wb") as f:
        f.write(png(130, 130, stats_picture))
    with open("stats125.txt", "w", encoding="utf-8", newline="\n") as f:
        f.write("Orvanta statistics\n")
        for name, value in STATS:
            f.write(f"{name}\t{value}\n")
