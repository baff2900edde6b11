#!/usr/bin/env python3
"""Draws the paint tools' pictures: the tool buttons (32 x 32 PNG, see-through
background, an "up" picture at rest, a sunken "down" one for the chosen
tool and, for the zoom window, a greyed one), the zoom window's "Custom"
picture and power pictures, the line-width and brush-size buttons, the tools' cursors (32 x 32,
32-bit .cur) and the undo window's blank placeholders (24-bit BMP).

Shapes are described by functions of the pixel centre; each part gets a
one-pixel black edge where it meets the background, which keeps the set
looking like one family at every size.

Run from this folder; it rewrites every picture here. Only the standard
library is needed."""
import math
import random
import struct
import zlib

BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
GREY = (128, 128, 128, 255)
SILVER = (192, 192, 192, 255)

# The buttons: a raised light face at rest, a grey-blue pressed face when chosen.
FACE = (232, 232, 232, 255)
PRESSED = (184, 196, 218, 255)
SHADOW_DARK = (64, 72, 96, 255)
SHADOW_MID = (128, 138, 164, 255)


class Canvas:
    def __init__(self, width, height, background=None):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def px(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.pixels[y][x]
        return None

    def part(self, colour_at, edge=BLACK):
        """Paints colour_at(x, y) (None outside the part) at every pixel
        centre and outlines the part where it meets the outside."""
        grid = [[colour_at(x + 0.5, y + 0.5) for x in range(self.width)] for y in range(self.height)]

        def inside(x, y):
            return 0 <= x < self.width and 0 <= y < self.height and grid[y][x] is not None

        for y in range(self.height):
            for x in range(self.width):
                if grid[y][x] is None:
                    continue
                border = not all(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                self.px(x, y, edge if border and edge else grid[y][x])

    def box(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.box(x0, y0, x1, y0, colour)
        self.box(x0, y1, x1, y1, colour)
        self.box(x0, y0, x0, y1, colour)
        self.box(x1, y0, x1, y1, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.px(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def dotted_frame(self, x0, y0, x1, y1, colour, gap=None):
        for x in range(x0, x1 + 1):
            for y in (y0, y1):
                self.px(x, y, colour if (x + y) % 2 == 0 else gap)
        for y in range(y0, y1 + 1):
            for x in (x0, x1):
                self.px(x, y, colour if (x + y) % 2 == 0 else gap)

    def halo(self, colour=WHITE):
        """Rings the black pixels with colour so a thin drawing shows on dark ground."""
        ring = [(x, y) for y in range(self.height) for x in range(self.width)
                if self.pixels[y][x] is None
                and any(self.get(x + dx, y + dy) == BLACK for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
        for x, y in ring:
            self.px(x, y, colour)

    def paste(self, other, dx=0, dy=0):
        for y in range(other.height):
            for x in range(other.width):
                if other.pixels[y][x] is not None:
                    self.px(x + dx, y + dy, other.pixels[y][x])


def rgb(r, g, b):
    return (r, g, b, 255)


def axis(tip, degrees):
    """Maps a point to (u, v): u the distance from tip along the direction
    (screen y grows downwards), v the signed distance across it."""
    a = math.radians(degrees)
    ux, uy = math.cos(a), -math.sin(a)

    def to_axis(x, y):
        dx, dy = x - tip[0], y - tip[1]
        return dx * ux + dy * uy, -dx * uy + dy * ux
    return to_axis


def point_at(tip, degrees, u, v=0.0):
    a = math.radians(degrees)
    ux, uy = math.cos(a), -math.sin(a)
    return tip[0] + u * ux - v * uy, tip[1] + u * uy + v * ux


def in_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


# ---------------------------------------------------------------- the glyphs
# Each takes the canvas, the point the tool works at and a scale (1 for the
# buttons, smaller for the cursors), so a cursor is its button's little twin.

def pencil(c, tip, s=1.0):
    along = axis(tip, 45)
    half = 3.8 * s

    def colour(x, y):
        u, v = along(x, y)
        if u < 0 or u > 29 * s:
            return None
        if u < 7 * s:
            if abs(v) > half * u / (7 * s) + 0.3:
                return None
            return BLACK if u < 2.6 * s else rgb(236, 200, 150)
        if abs(v) > half:
            return None
        if u > 25 * s:
            return rgb(236, 128, 144)
        if u > 22 * s:
            return SILVER if abs(v) > 1 else WHITE
        return rgb(255, 232, 128) if v < -1.2 * s else rgb(240, 184, 24) if v < 1.2 * s else rgb(200, 136, 16)
    c.part(colour)


def dropper(c, tip, s=1.0):
    along = axis(tip, 45)

    def colour(x, y):
        u, v = along(x, y)
        if u < 0:
            return None
        if u < 15 * s:
            half = min(2.4 * s, 0.9 + u * 0.5)
            if abs(v) > half:
                return None
            return rgb(48, 96, 224) if u < 7 * s else rgb(216, 236, 248) if v > -0.6 else WHITE
        if u < 18 * s:
            return GREY if abs(v) <= 4.2 * s else None
        bulb = math.hypot(max(0.0, u - 25 * s), v)
        if bulb > 4 * s or u > 29 * s:
            return None
        return rgb(96, 96, 112) if v < -1.6 * s else rgb(48, 48, 56)
    c.part(colour)


def brush(c, tip, s=1.0):
    along = axis(tip, 45)

    def colour(x, y):
        u, v = along(x, y)
        if u < 0:
            return None
        if u < 10 * s:
            if abs(v) > min(3.6 * s, 0.6 + u * 0.6):
                return None
            return rgb(32, 80, 208) if u < 4 * s else rgb(64, 48, 32)
        if u < 15 * s:
            if abs(v) > 3.6 * s:
                return None
            return WHITE if v < -1.5 * s else SILVER if u < 14 * s else GREY
        end = math.hypot(max(0.0, u - 27.5 * s), v)
        if abs(v) > 2.6 * s or end > 2.6 * s:
            return None
        return rgb(232, 96, 64) if v < -0.8 * s else rgb(176, 48, 24)
    c.part(colour)


def magnifier(c, centre, s=1.0):
    cx, cy = centre
    radius = 8.6 * s
    along = axis(point_at(centre, -45, radius - 1), -45)

    def handle(x, y):
        u, v = along(x, y)
        if u < 0 or abs(v) > 2.6 * s or u > 13 * s:
            return None
        return rgb(120, 72, 40) if v > 0.6 * s else rgb(72, 40, 24)
    c.part(handle)

    def glass(x, y):
        d = math.hypot(x - cx, y - cy)
        if d > radius:
            return None
        if d > radius - 2.2 * s:
            return GREY
        glint = math.hypot(x - (cx - radius * 0.35), y - (cy - radius * 0.35))
        return WHITE if glint < radius * 0.28 else rgb(200, 232, 248)
    c.part(glass)


def spray_can(c, nozzle, s=1.0):
    """The nozzle is the opening on the cap's left side."""
    nx, ny = nozzle
    left, right = nx + 2 * s, nx + 12 * s
    top, bottom = ny + 4 * s, ny + 21 * s
    shoulder = 2.4 * s

    def body(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return None
        corner = y < top + shoulder and min(x - left, right - x) < shoulder
        if corner and math.hypot(min(x - left, right - x) - shoulder, y - top - shoulder) > shoulder:
            return None
        if top + 6 * s <= y <= top + 11 * s:
            return WHITE
        return rgb(240, 96, 80) if x < left + 3.5 * s else rgb(200, 40, 32)
    c.part(body)

    def cap(x, y):
        head = left + 1 <= x <= nx + 9 * s and ny - 3 * s <= y <= ny + 4 * s
        stub = nx <= x <= left + 1 and abs(y - ny) <= 1.2 * s
        return SILVER if head or stub else None
    c.part(cap)
    c.px(int(nx), int(ny), BLACK)
    spray = random.Random(5)  # the same speckles on every run
    for _ in range(int(36 * s * s)):
        angle = math.radians(spray.gauss(180, 16))
        reach = (2.5 + spray.random() * 10) * s
        c.px(round(nx - 0.5 + reach * math.cos(angle)), round(ny - 0.5 - reach * math.sin(angle)),
             rgb(200, 40, 32))


def bucket(c, pour_tip, s=1.0):
    """A paint tin leaning over to the right; its paint runs off the low lip
    and drips down to pour_tip."""
    tx, ty = pour_tip
    cx, cy = tx - 11 * s, ty - 13 * s
    a = math.radians(50)  # clockwise lean
    cos, sin = math.cos(a), math.sin(a)
    height, rim = 6.2 * s, 3.2 * s

    def local(x, y):
        dx, dy = x - cx, y - cy
        return dx * cos + dy * sin, -dx * sin + dy * cos

    def half(q):
        return 6.6 * s - q * 0.12

    def tin(x, y):
        p, q = local(x, y)
        w = half(q)
        mouth = (p / half(-height)) ** 2 + ((q + height) / rim) ** 2
        if mouth <= 1:
            return rgb(32, 80, 208) if mouth < 0.5 else SILVER
        base = (p / half(height)) ** 2 + ((q - height) / rim) ** 2
        if abs(p) > w or q < -height or (q > height and base > 1):
            return None
        return WHITE if p < -w + 2.5 * s else SILVER if p < w - 2.8 * s else rgb(150, 150, 160)
    c.part(tin)

    lip = (cx + half(-height) * cos + height * sin, cy + half(-height) * sin - height * cos)
    stream = [(lip[0] - 1.6 * s, lip[1] - 2 * s), (lip[0] + 2.6 * s, lip[1] - 0.6 * s),
              (tx + 1.8 * s, ty - 4 * s), (tx - 1.8 * s, ty - 4 * s), (lip[0] - 0.6 * s, lip[1] + 3.2 * s)]

    def paint(x, y):
        drop = math.hypot(x - tx, (y - ty + 2.6 * s) * 0.8) < 2.6 * s and y < ty + 1
        return rgb(32, 80, 208) if drop or in_polygon(x, y, stream) else None
    c.part(paint)
    c.px(int(tx), int(ty), BLACK)


def eraser(c):
    front = [(4, 15), (20, 15), (20, 25), (4, 25)]
    top = [(4, 15), (11, 8), (27, 8), (20, 15)]
    side = [(20, 15), (27, 8), (27, 18), (20, 25)]
    pink = {"front": rgb(232, 120, 140), "top": rgb(252, 188, 198), "side": rgb(184, 72, 96)}
    blue = {"front": rgb(40, 88, 200), "top": rgb(112, 152, 232), "side": rgb(24, 56, 152)}

    def colour(x, y):
        for name, face in (("front", front), ("top", top), ("side", side)):
            if in_polygon(x, y, face):
                sleeve = x - (15 - y) if name == "top" else x
                return (blue if sleeve > 12 or name == "side" else pink)[name]
        return None
    c.part(colour)
    c.line(5, 15, 20, 15, BLACK)
    c.line(20, 15, 26, 9, BLACK)
    c.line(20, 15, 20, 24, BLACK)


def pointer(c):
    arrow = [(9, 3), (9, 25), (14, 20.5), (18.5, 29), (22, 27.5), (17.8, 19.2), (24.5, 19.2)]
    c.part(lambda x, y: WHITE if in_polygon(x, y, arrow) else None)


def circle(c, filled):
    def colour(x, y):
        d = math.hypot(x - 16, y - 16)
        if d > 12.5:
            return None
        if d > 10.8:
            return BLACK
        return rgb(48, 104, 208) if filled else None
    c.part(colour)


def rectangle(c, filled):
    c.box(4, 7, 27, 24, BLACK)
    c.box(6, 9, 25, 22, rgb(48, 104, 208) if filled else None)


def straight_line(c):
    for offset in (0, 1):
        c.line(4 + offset, 27, 27, 4 + offset, BLACK)


def select_crop(c):
    c.dotted_frame(8, 8, 23, 23, BLACK)
    for x, y, sx, sy in ((8, 8, -1, -1), (23, 8, 1, -1), (8, 23, -1, 1), (23, 23, 1, 1)):
        c.line(x, y + 2 * sy, x, y + 5 * sy, BLACK)
        c.line(x + 2 * sx, y, x + 5 * sx, y, BLACK)


# ------------------------------------------------------------------ buttons

TOOLS = [  # (name, up number, down number, glyph)
    ("pen", 20, 21, lambda c: pencil(c, (3.5, 28.5))),
    ("fill", 22, 23, lambda c: bucket(c, (25.5, 28.5))),
    ("extractor", 24, 25, lambda c: dropper(c, (3.5, 28.5))),
    ("airbrush", 26, 27, lambda c: spray_can(c, (13.5, 7.5))),
    ("brush", 28, 29, lambda c: brush(c, (3.5, 28.5))),
    ("emptycircle", 30, 31, lambda c: circle(c, False)),
    ("emptybox", 32, 33, lambda c: rectangle(c, False)),
    ("filledcircle", 34, 35, lambda c: circle(c, True)),
    ("filledbox", 36, 37, lambda c: rectangle(c, True)),
    ("line", 38, 39, straight_line),
    ("pointer", 40, 41, pointer),
    ("eraser", 42, 43, eraser),
    ("magnifier", 61, 60, lambda c: magnifier(c, (12.5, 12.5))),
    ("select", 63, 62, select_crop),
]

# The zoom window greys these while the pointer is over a picture they do not act on.
GREYED = {"airbrush": 64, "extractor": 65, "pen": 66, "fill": 67, "brush": 68, "eraser": 69, "line": 70,
          "emptybox": 71, "emptycircle": 72, "filledbox": 73, "filledcircle": 74}

LINE_WIDTHS = range(1, 7)
BRUSH_SIZES = [2, 3, 5, 8, 12, 18]


def raised(width, height):
    c = Canvas(width, height, FACE)
    c.box(0, 0, width - 1, 0, WHITE)
    c.box(0, 0, 0, height - 1, WHITE)
    c.box(0, height - 1, width - 1, height - 1, GREY)
    c.box(width - 1, 0, width - 1, height - 1, GREY)
    return c


def sunken(width, height):
    """The chosen button: a pressed face under a dark top-left edge."""
    c = Canvas(width, height, PRESSED)
    c.box(0, height - 1, width - 1, height - 1, WHITE)
    c.box(width - 1, 0, width - 1, height - 1, WHITE)
    c.box(0, 0, width - 1, 0, SHADOW_DARK)
    c.box(0, 0, 0, height - 1, SHADOW_DARK)
    c.box(1, 1, width - 2, 1, SHADOW_MID)
    c.box(1, 1, 1, height - 2, SHADOW_MID)
    return c


def greyed(glyph):
    """The glyph etched into the face: a white echo down and right under a
    grey picture whose dark parts are darker."""
    c = Canvas(glyph.width, glyph.height)
    for y in range(glyph.height):
        for x in range(glyph.width):
            if glyph.pixels[y][x] is not None:
                c.px(x + 1, y + 1, WHITE)
    for y in range(glyph.height):
        for x in range(glyph.width):
            p = glyph.pixels[y][x]
            if p is not None:
                c.px(x, y, GREY if sum(p[:3]) < 3 * 160 else SILVER)
    return c


def tool_buttons():
    for name, up, down, draw in TOOLS:
        glyph = Canvas(32, 32)
        draw(glyph)
        pressed = sunken(32, 32)
        pressed.paste(glyph, 1, 1)  # pressed buttons push their picture down and right
        yield f"{name}{up}.png", glyph
        yield f"{name}{down}.png", pressed
        if name in GREYED:
            yield f"{name}{GREYED[name]}.png", greyed(glyph)


def custom_colour_picture():
    """The zoom window's "Custom" button: a strip of colours in a black frame."""
    c = Canvas(24, 12)
    hues = [rgb(224, 32, 32), rgb(240, 160, 32), rgb(240, 232, 48), rgb(48, 184, 64), rgb(48, 104, 208),
            rgb(136, 64, 200)]
    for i, colour in enumerate(hues):
        c.box(1 + 4 * i, 1, 4 + 4 * i, 10, colour)
    c.frame(0, 0, 23, 11, BLACK)
    yield "custom1220.png", c


def power_pictures():
    """The zoom window's four powers: a raised tile showing one picture's
    pixels as squares of 2, 4, 6 and 8 screen pixels."""
    for number, cell in ((1250, 2), (1251, 4), (1252, 6), (1253, 8)):
        c = raised(32, 32)
        for y in range(2, 30):
            for x in range(2, 30):
                gx, gy = (x - 2) // cell, (y - 2) // cell
                c.px(x, y, rgb(48, 104, 208) if (gx + gy) % 2 == 0 else WHITE)
        c.frame(1, 1, 30, 30, BLACK)
        yield f"power{number}.png", c


def line_width_buttons():
    yield "linewidth1.png", raised(38, 12)
    for n in LINE_WIDTHS:
        for number, button in ((2 * n, sunken(38, 12)), (2 * n + 1, raised(38, 12))):
            top = (12 - n) // 2
            button.box(5, top, 32, top + n - 1, BLACK)
            yield f"linewidth{number}.png", button


def brush_size_buttons():
    for k, size in enumerate(BRUSH_SIZES):
        for number, button in ((44 + 2 * k, sunken(23, 23)), (45 + 2 * k, raised(23, 23))):
            start = (23 - size) // 2
            button.box(start, start, start + size - 1, start + size - 1, BLACK)
            yield f"brushsize{number}.png", button


# ------------------------------------------------------------------ cursors

def cursor(draw):
    c = Canvas(32, 32)
    hot = draw(c)
    return c, hot


def cursor_pen(c):
    pencil(c, (1.5, 30.5), 0.72)
    return 1, 30


def cursor_dropper(c):
    dropper(c, (1.5, 30.5), 0.72)
    return 1, 30


def cursor_airbrush(c):
    spray_can(c, (12.5, 12.5), 0.72)
    return 12, 12


def cursor_bucket(c):
    bucket(c, (21.5, 28.5), 0.72)
    return 21, 28


def cursor_magnifier(c):
    magnifier(c, (11.5, 11.5), 0.8)
    return 11, 11


def cursor_select(c):
    c.line(15, 4, 15, 26, BLACK)
    c.line(4, 15, 26, 15, BLACK)
    c.halo()
    c.dotted_frame(19, 19, 26, 26, BLACK, WHITE)
    return 15, 15


def cursor_square(size, colour=BLACK):
    def draw(c):
        start = 16 - size // 2
        c.frame(start - 1, start - 1, start + size, start + size, WHITE)
        c.frame(start, start, start + size - 1, start + size - 1, colour)
        return 16, 16
    return draw


CURSORS = {
    100: ("airbrush", cursor_airbrush),
    101: ("extractor", cursor_dropper),
    102: ("pen", cursor_pen),
    103: ("fill", cursor_bucket),
    104: ("brush5px", cursor_square(5)),
    106: ("brush8px", cursor_square(8)),
    107: ("brush12px", cursor_square(12)),
    109: ("brush18px", cursor_square(18)),
    111: ("magnifier", cursor_magnifier),
    301: ("select", cursor_select),
}

# The undo window's stand-ins for an empty top, bottom and end-label stack.
BLANKS = {1001: ("undotop", 270, 270), 1002: ("undobottom", 263, 301), 1004: ("undoend", 263, 22)}


# ------------------------------------------------------------------ writers

def png(canvas):
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)
        for p in row:
            raw += bytes(p or (0, 0, 0, 0))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    head = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def cur(canvas, hot):
    """A one-image cursor: 32-bit BGRA colour rows and the AND mask, both bottom-up."""
    size = canvas.width
    colour = bytearray()
    mask = bytearray()
    for row in reversed(canvas.pixels):
        for p in row:
            r, g, b, a = p or (0, 0, 0, 0)
            colour += bytes((b, g, r, a))
        bits = 0
        for x, p in enumerate(row):
            if p is None:
                bits |= 1 << (31 - x)
        mask += struct.pack(">I", bits)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    image = info + bytes(colour) + bytes(mask)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, hot[0], hot[1], len(image), 6 + 16)
    return directory + entry + image


def white_bmp(width, height):
    row = (width * 3 + 3) & ~3
    body = (b"\xff" * (width * 3) + b"\0" * (row - width * 3)) * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + body


if __name__ == "__main__":
    for buttons in (tool_buttons(), line_width_buttons(), brush_size_buttons(), custom_colour_picture(),
                    power_pictures()):
        for name, canvas in buttons:
            with open(name, "wb") as f:
                f.write(png(canvas))
    for number, (name, draw) in CURSORS.items():
        canvas, hot = cursor(draw)
        with open(f"{name}{number}.cur", "wb") as f:
            f.write(cur(canvas, hot))
    for number, (name, width, height) in BLANKS.items():
        with open(f"{name}{number}.bmp", "wb") as f:
            f.write(white_bmp(width, height))
