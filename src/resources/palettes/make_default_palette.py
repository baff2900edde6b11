#!/usr/bin/env python3
"""Writes the default colour palette Stdpal119.ovcp (resource CUSTOM 119).

The file is the palette file format itself: 48-byte records, record n holding
cell n - 1 as three tagged values (caption text, back colour, fore colour),
record 381 unused, record 382 the palette's name. Each of the 25 block
columns (15 cells in index order: block k, column m hold cells
76 k + 15 m .. 76 k + 15 m + 14) is a run of related colours from a start
colour by a fixed step; the last cell of each block (75, 151, 227, 303, 379)
is hidden, white and without a caption.

Run from this folder; it rewrites the file. Only the standard library is needed."""
import struct

CELLS = 380
RECORD = 48
NAME = "Zur-Edor"
WHITE = 0xFFFFFF

# (start red, green, blue), (step red, green, blue) of block column 5 k + m.
COLUMNS = [
    ((255, 242, 229), (-7, -7, -7)),    # cream falling to warm grey
    ((52, 39, 26), (12, 10, 8)),        # browns
    ((255, 0, 0), (0, 16, 16)),         # red to rose
    ((0, 0, 96), (10, 10, 11)),         # navy to sky
    ((0, 40, 0), (8, 15, 8)),           # greens
    ((96, 96, 0), (11, 11, 6)),         # olive to lemon
    ((0, 60, 60), (12, 13, 13)),        # teal
    ((143, 143, 143), (8, 8, 8)),       # light greys to white
    ((0, 0, 0), (9, 9, 9)),             # black to grey
    ((60, 0, 60), (13, 10, 13)),        # purples
    ((160, 64, 0), (6, 12, 10)),        # orange to sand
    ((0, 0, 255), (12, 12, 0)),         # blue to lavender
    ((255, 128, 0), (0, 8, 12)),        # orange to peach
    ((0, 128, 128), (0, 9, 9)),         # cyan
    ((128, 0, 0), (9, 4, 4)),           # maroon
    ((255, 255, 255), (-4, -8, -12)),   # white to wheat
    ((0, 64, 128), (6, 10, 9)),         # steel blue
    ((64, 0, 128), (9, 6, 9)),          # violet
    ((0, 128, 0), (6, 9, 6)),           # leaf
    ((255, 0, 255), (-6, 10, -6)),      # magenta
    ((32, 32, 64), (12, 12, 12)),       # slate
    ((128, 128, 0), (8, 8, 4)),         # khaki
    ((255, 64, 64), (-8, 4, 4)),        # coral
    ((64, 128, 255), (8, 6, -10)),      # cornflower
    ((200, 160, 120), (3, 5, 7)),       # tan
]


def clamp(v):
    return max(0, min(255, v))


def colour(index):
    block, position = divmod(index, 76)
    if position == 75:
        return WHITE
    column, step = divmod(position, 15)
    (r, g, b), (dr, dg, db) = COLUMNS[5 * block + column]
    r, g, b = clamp(r + dr * step), clamp(g + dg * step), clamp(b + db * step)
    return r | g << 8 | b << 16


def caption(index):
    if index % 76 == 75:
        return ""
    value = colour(index)
    return str(value) if index < 15 else "&H00%06X&" % value


def text_field(text):
    data = text.encode("cp1252")
    return struct.pack("<HH", 8, len(data)) + data


def cell_record(index):
    value = colour(index)
    body = text_field(caption(index)) + struct.pack("<HI", 3, value) + struct.pack("<HI", 3, value)
    return body + bytes(RECORD - len(body))


def palette():
    out = b"".join(cell_record(i) for i in range(CELLS))
    out += bytes(RECORD)  # record 381, unused
    out += text_field(NAME) + struct.pack("<HH", 0, 0)
    return out


if __name__ == "__main__":
    data = palette()
    assert len(data) == 18304, len(data)
    with open("Stdpal119.ovcp", "wb") as f:
        f.write(data)
