#!/usr/bin/env python3
"""Draws the small pictures shown beside menu items: 16 x 16 pixels, 16
colours (the classic 16-colour palette), written as 4-bit BMP files named
<glyph><number>.bmp. Light magenta marks the see-through background.

Run from this folder; it rewrites every .bmp here. Only the standard library
is needed."""
import struct

# The classic 16-colour palette, each entry with the letter the drawings use.
PALETTE = [
    ("k", (0, 0, 0)), ("b", (0, 0, 128)), ("g", (0, 128, 0)), ("c", (0, 128, 128)),
    ("r", (128, 0, 0)), ("m", (128, 0, 128)), ("o", (128, 128, 0)), ("s", (192, 192, 192)),
    ("d", (128, 128, 128)), ("B", (0, 0, 255)), ("G", (0, 255, 0)), ("C", (0, 255, 255)),
    ("R", (255, 0, 0)), (".", (255, 0, 255)), ("Y", (255, 255, 0)), ("w", (255, 255, 255)),
]
INDEX = {letter: i for i, (letter, _) in enumerate(PALETTE)}
SIZE = 16

# A 3 x 5 font for the letters that tell the panels apart.
LETTERS = {
    "T": ["kkk", ".k.", ".k.", ".k.", ".k."],
    "B": ["kk.", "k.k", "kk.", "k.k", "kk."],
}


class Canvas:
    def __init__(self):
        self.rows = [["."] * SIZE for _ in range(SIZE)]

    def px(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.rows[y][x] = colour

    def box(self, x0, y0, x1, y1, fill=None, edge=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                border = x in (x0, x1) or y in (y0, y1)
                colour = edge if border and edge else fill
                if colour:
                    self.px(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            self.px(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def art(self, x, y, rows, colour_for=None):
        """Lays drawn rows over the canvas; '.' leaves what is there."""
        for dy, row in enumerate(rows):
            for dx, letter in enumerate(row):
                if letter != ".":
                    self.px(x + dx, y + dy, colour_for or letter)

    def letter(self, x, y, name, colour="k"):
        self.box(x - 1, y - 1, x + 3, y + 5, fill="w")
        self.art(x, y, LETTERS[name], colour)


def drawing(rows):
    assert len(rows) == SIZE and all(len(r) == SIZE for r in rows), rows
    canvas = Canvas()
    canvas.art(0, 0, rows)
    return canvas


def page(c, x0, y0, x1, y1, lines=True):
    c.box(x0, y0, x1, y1, fill="w", edge="k")
    if lines:
        for y in range(y0 + 2, y1 - 1, 2):
            c.line(x0 + 2, y, x1 - 2, y, "d")


def printer(c, y=0):
    page(c, 4, y + 1, 11, y + 6)
    c.box(1, y + 6, 14, y + 12, fill="s", edge="k")
    c.line(2, y + 7, 13, y + 7, "w")
    c.px(12, y + 9, "G")
    c.box(3, y + 11, 12, y + 14, fill="w", edge="k")


def undo_arrow(c, colour="B"):
    c.art(0, 0, [
        "................",
        "....k...........",
        "...kk...........",
        "..kXkkkkkkk.....",
        ".kXXXXXXXXXk....",
        "..kXkkkkkkXXk...",
        "...kk.....kXXk..",
        "....k......kXk..",
        "...........kXk..",
        "..........kXXk..",
        "......kkkkXXk...",
        "......kXXXXk....",
        "......kkkkk.....",
    ])
    for y, row in enumerate(c.rows):
        c.rows[y] = [colour if p == "X" else p for p in row]


def magnifier(c, x, y):
    c.art(x, y, [
        ".kkk...",
        "kCwCk..",
        "kwCCk..",
        "kCCCk..",
        ".kkkrr.",
        "....rrr",
        ".....rr",
    ])


def icon_tile(c, x, y, colour):
    c.box(x, y, x + 4, y + 4, fill=colour, edge="k")
    c.px(x + 1, y + 1, "w")


def glyph_open():
    return drawing([
        "................",
        "................",
        "................",
        ".kkkk...........",
        "kYYYYk..........",
        "kYwYYkkkkkkk....",
        "kYYYYYYYYYYk....",
        "kYYYkkkkkkkkkkk.",
        "kYYkoooooooooook",
        "kYkoooooooooook.",
        "kYkooooooooook..",
        "kkoooooooooook..",
        "kkooooooooook...",
        "kkkkkkkkkkkk....",
        "................",
        "................",
    ])


def glyph_save():
    return drawing([
        "................",
        ".kkkkkkkkkkkkk..",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwddddddwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwddddddwkbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbksskddskbbk.",
        ".kbbksskddskbbk.",
        ".kbbksskddskbbk.",
        ".kkkkkkkkkkkkkk.",
        "................",
        "................",
    ])


def glyph_new():
    c = drawing([
        "................",
        "...kkkkkkk......",
        "...kwwwwwkk.....",
        "...kwwwwwkwk....",
        "...kwwwwwkkkk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
        "................",
        "................",
    ])
    c.art(11, 0, ["..Y..", "..Y..", "YYYYY", "..Y..", "..Y.."])
    return c


def glyph_exit():
    return drawing([
        "................",
        ".kkkkkkkkk......",
        ".kdddddddk......",
        ".kdkkkkkdk......",
        ".kdkoooodk..R...",
        ".kdkoooodk..RR..",
        ".kdkoRRRRRRRRRR.",
        ".kdkoRRRRRRRRRRR",
        ".kdkoRRRRRRRRRR.",
        ".kdkYoooodk.RR..",
        ".kdkoooodk..R...",
        ".kdkoooodk......",
        ".kdkoooodk......",
        ".kdkoooodk......",
        ".kkkkkkkkkk.....",
        "................",
    ])


def glyph_cut():
    return drawing([
        "................",
        "....d.....d.....",
        "....kd...dk.....",
        "....kd...dk.....",
        ".....kd.dk......",
        ".....kd.dk......",
        "......kdk.......",
        ".......k........",
        "......kRk.......",
        "....RRR.RRR.....",
        "...R..R.R..R....",
        "..R...R.R...R...",
        "..R...R.R...R...",
        "...R.R...R.R....",
        "....R.....R.....",
        "................",
    ])


def glyph_copy():
    c = Canvas()
    page(c, 1, 1, 8, 10)
    page(c, 6, 5, 13, 14)
    return c


def glyph_paste():
    c = Canvas()
    c.box(1, 2, 11, 14, fill="o", edge="k")
    c.box(4, 1, 8, 3, fill="s", edge="k")
    page(c, 6, 6, 14, 15)
    return c


def glyph_undo():
    c = Canvas()
    undo_arrow(c)
    return c


def glyph_undo_panel(name):
    c = Canvas()
    undo_arrow(c)
    c.letter(12, 10, name, "r")
    return c


def glyph_picture_search():
    c = Canvas()
    c.box(0, 0, 12, 10, fill="C", edge="k")
    c.art(1, 5, [
        "....g......",
        "...ggg...g.",
        "..ggggg.ggg",
        "GGGGGGGGGGG",
        "GGGGGGGGGGG",
    ])
    c.box(2, 1, 4, 3, fill="Y")
    magnifier(c, 8, 8)
    return c


def glyph_gradient():
    c = Canvas()
    c.box(0, 2, 15, 13, edge="k")
    for x, colour in enumerate("bbbBBBcCCCCww"):
        c.box(x + 1, 3, x + 1, 12, fill=colour)
    c.box(14, 3, 14, 12, fill="w")
    return c


def glyph_text_colour():
    c = drawing([
        "................",
        "......kkk.......",
        "......kkk.......",
        ".....kk.kk......",
        ".....kk.kk......",
        "....kk...kk.....",
        "....kkkkkkk.....",
        "...kk.....kk....",
        "...kk.....kk....",
        "..kkk.....kkk...",
        "................",
        "................",
        "..RRRRRRRRRRRR..",
        "..RRRRRRRRRRRR..",
        "..RRRRRRRRRRRR..",
        "................",
    ])
    return c


def glyph_label_colour():
    c = drawing([
        "....k...........",
        "...kdk..........",
        "..kwwdk.........",
        ".kwwwwdk........",
        "kwwwwwwdkG......",
        ".kwwwwwkGG......",
        "..kwwwkGGG......",
        "...kwk.GGG......",
        "....k...G.......",
        "................",
        "................",
        "kkkkkkkkkkkkkkkk",
        "kGGGGGGGGGGGGGGk",
        "kGGGGGGGGGGGGGGk",
        "kkkkkkkkkkkkkkkk",
        "................",
    ])
    return c


def glyph_palette():
    return drawing([
        "................",
        "....kkkkkkk.....",
        "..kkoooooookk...",
        ".kooRRoooBBook..",
        ".kooRRoooBBoook.",
        "kooooooooooooook",
        "kooGGooo.kooooko",
        "kooGGoo...koook.",
        "kooooooo.kooook.",
        ".kooooooooYYook.",
        ".koCCoooooYYok..",
        "..koCCoooooook..",
        "...kkooooookk...",
        ".....kkkkkk.....",
        "................",
        "................",
    ])


def glyph_printer():
    c = Canvas()
    printer(c)
    return c


def glyph_printer_setup():
    c = Canvas()
    printer(c)
    c.line(9, 15, 15, 9, "Y")
    c.line(10, 15, 15, 10, "o")
    c.line(12, 7, 15, 4, "d")
    return c


def glyph_preview():
    c = Canvas()
    page(c, 1, 0, 11, 14)
    magnifier(c, 7, 7)
    return c


def glyph_print_panel(name):
    c = Canvas()
    printer(c)
    c.letter(7, 0, name, "B")
    return c


def glyph_character_map():
    c = Canvas()
    c.box(0, 0, 12, 12, fill="w", edge="k")
    for v in (4, 8):
        c.line(v, 0, v, 12, "d")
        c.line(0, v, 12, v, "d")
    for x in (2, 6, 10):
        for y in (2, 6, 10):
            c.px(x, y, "k")
    c.box(6, 6, 15, 15, fill="w", edge="B")
    c.art(8, 8, [".kkk.", "k...k", "kkkkk", "k...k", "k...k"])
    return c


def glyph_reload_fonts():
    c = drawing([
        "...kk...........",
        "..kkkk..........",
        "..k..k..........",
        ".kk..kk.........",
        ".kkkkkk.........",
        "kk....kk........",
        "kk....kk........",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    ])
    c.art(6, 6, [
        "...gggg.g.",
        "..g....gg.",
        ".g....ggg.",
        ".g........",
        ".g.......g",
        ".g.......g",
        "..g.....g.",
        "...ggggg..",
    ])
    return c


def glyph_icon_bar():
    c = Canvas()
    c.box(0, 3, 15, 12, fill="s", edge="k")
    c.line(1, 4, 14, 4, "w")
    for x, colour in ((2, "R"), (7, "G"), (12, "B")):
        c.box(x - 1, 6, x + 2, 10, fill=colour, edge="k")
    return c


def glyph_load_icon_list():
    c = Canvas()
    page(c, 0, 0, 13, 15, lines=False)
    for y, colour in ((2, "R"), (6, "G"), (10, "B")):
        c.box(2, y, 4, y + 2, fill=colour)
        c.line(6, y + 1, 11, y + 1, "d")
    c.art(9, 11, ["..B..", "..B..", "BBBBB", ".BBB.", "..B.."])
    return c


def glyph_icon_search():
    c = Canvas()
    icon_tile(c, 0, 0, "R")
    icon_tile(c, 5, 0, "G")
    icon_tile(c, 0, 5, "Y")
    magnifier(c, 7, 7)
    return c


def glyph_view_icons():
    c = Canvas()
    for (x, y), colour in zip(((0, 0), (8, 0), (0, 8), (8, 8)), ("R", "G", "B", "Y")):
        c.box(x, y, x + 6, y + 6, fill="s", edge="d")
        c.box(x + 1, y + 1, x + 5, y + 5, fill=colour, edge="k")
        c.px(x + 2, y + 2, "w")
    return c


def glyph_custom_cursors():
    return drawing([
        "k...............",
        "kk..............",
        "kwk.............",
        "kwwk............",
        "kwwwk...........",
        "kwwwwk..........",
        "kwwwwwk.........",
        "kwwwwwwk........",
        "kwwwwwwwk.......",
        "kwwwwkkkkk..RR..",
        "kwwkwk.....RRRR.",
        "kwk.kwk...RRRRRR",
        "kk..kwk...RRRRRR",
        "k....kwk...RRRR.",
        ".....kwk....RR..",
        "......k.........",
    ])


def glyph_help():
    return drawing([
        "................",
        ".....bbbbbb.....",
        "...bbBBBBBBbb...",
        "..bBBBwwwwBBBb..",
        "..bBBwwBBwwBBb..",
        ".bBBBBBBBwwBBBb.",
        ".bBBBBBBwwBBBBb.",
        ".bBBBBBwwBBBBBb.",
        ".bBBBBBwwBBBBBb.",
        ".bBBBBBBBBBBBBb.",
        "..bBBBBwwBBBBb..",
        "..bBBBBwwBBBBb..",
        "...bbBBBBBBbb...",
        ".....bbbbbb.....",
        "................",
        "................",
    ])


GLYPHS = {
    1260: ("open", glyph_open),
    1262: ("print", glyph_printer),
    1263: ("new", glyph_new),
    1264: ("help", glyph_help),
    1265: ("preview", glyph_preview),
    1266: ("cut", glyph_cut),
    1267: ("copy", glyph_copy),
    1268: ("paste", glyph_paste),
    1269: ("picturesearch", glyph_picture_search),
    1270: ("printersetup", glyph_printer_setup),
    1271: ("save", glyph_save),
    1272: ("undo", glyph_undo),
    1273: ("iconbar", glyph_icon_bar),
    1275: ("iconsearch", glyph_icon_search),
    1276: ("cursors", glyph_custom_cursors),
    1277: ("iconlist", glyph_load_icon_list),
    1278: ("viewicons", glyph_view_icons),
    1279: ("undobottom", lambda: glyph_undo_panel("B")),
    1280: ("undotop", lambda: glyph_undo_panel("T")),
    1281: ("gradient", glyph_gradient),
    1282: ("palette", glyph_palette),
    1283: ("labelcolour", glyph_label_colour),
    1284: ("textcolour", glyph_text_colour),
    1285: ("exit", glyph_exit),
    1286: ("reloadfonts", glyph_reload_fonts),
    1287: ("charmap", glyph_character_map),
    1288: ("printbottom", lambda: glyph_print_panel("B")),
    1289: ("printtop", lambda: glyph_print_panel("T")),
}


def bmp4(canvas):
    """A bottom-up 4-bit BMP with the 16-colour palette."""
    row_bytes = 8  # 16 pixels at 4 bits, already a multiple of 4
    body = bytearray()
    for row in reversed(canvas.rows):
        for x in range(0, SIZE, 2):
            body.append(INDEX[row[x]] << 4 | INDEX[row[x + 1]])
    assert len(body) == row_bytes * SIZE
    table = b"".join(bytes((b, g, r, 0)) for _, (r, g, b) in PALETTE)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(body), 2835, 2835, 16, 16)
    return header + info + table + bytes(body)


if __name__ == "__main__":
    for number, (name, draw) in GLYPHS.items():
        with open(f"{name}{number}.bmp", "wb") as f:
            f.write(bmp4(draw()))
