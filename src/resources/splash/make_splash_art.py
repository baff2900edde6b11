#!/usr/bin/env python3
"""Draws the splash window's pictures: the intro clip (an animated GIF of a
spinning disc), the still picture shown when the clip cannot be written out,
the spark sprite sheet and the background tile.

Run from this folder; it rewrites clip105.gif, still1215.png, sparks2001.bmp
and tile2002.bmp. Only the standard library is needed."""
import math
import struct
import zlib

BLACK = (0, 0, 0)
MAGENTA = (255, 0, 255)
SILVER = [(200, 200, 210), (170, 175, 190), (140, 150, 170), (120, 130, 160),
          (150, 160, 185), (185, 190, 205)]
HOLE_RING = (90, 90, 100)
PALETTE = [BLACK, MAGENTA] + SILVER + [HOLE_RING, (40, 40, 60)] + [BLACK] * 6

# A blocky 5 x 7 font for the program's name.
GLYPHS = {
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
}


def lzw(indices, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    size = min_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    nxt = end + 1
    emit(clear)
    prefix = (indices[0],)
    for pix in indices[1:]:
        cand = prefix + (pix,)
        if cand in table:
            prefix = cand
            continue
        emit(table[prefix])
        if nxt < 4096:
            table[cand] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            nxt, size = end + 1, min_size + 1
        prefix = (pix,)
    emit(table[prefix])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks) + b"\0"


def gif(width, height, frames, delay_cs):
    """frames: list of (x, y, w, h, indices)."""
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF3, 0, 0))
    for colour in PALETTE:
        data += bytes(colour)
    for x, y, w, h, indices in frames:
        data += b"\x21\xF9\x04\x04" + struct.pack("<H", delay_cs) + b"\0\0"
        data += b"\x2C" + struct.pack("<HHHHB", x, y, w, h, 0)
        data += b"\x04" + lzw(indices, 4)
    return bytes(data + b"\x3B")


def bmp(width, height, pixel):
    row = (width * 3 + 3) & ~3
    body = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        body += line + b"\0" * (row - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + bytes(body)


def png(width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(pixel(x, y))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    head = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def disc_index(dx, dy, turn, radius):
    d = math.hypot(dx, dy)
    if d > radius or d < radius * 0.16:
        return 0
    if d < radius * 0.3:
        return 8
    angle = (math.degrees(math.atan2(dy, dx)) + turn) % 360
    return 2 + int(angle // 60) % 6


def name_pixels(text, scale):
    pixels = set()
    for n, ch in enumerate(text):
        for gy, line in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(line):
                if bit == "1":
                    for sy in range(scale):
                        for sx in range(scale):
                            pixels.add(((n * 6 + gx) * scale + sx, gy * scale + sy))
    return pixels


def clip():
    w, h, cx, cy, r = 334, 252, 167, 105, 80
    name = name_pixels("ORVANTA", 4)
    name_x, name_y = (w - 41 * 4) // 2, 208
    frames = []
    for f in range(90):
        turn = f * 4
        if f == 0:
            full = []
            for y in range(h):
                for x in range(w):
                    idx = disc_index(x - cx, y - cy, turn, r)
                    if (x - name_x, y - name_y) in name:
                        idx = 1
                    full.append(idx)
            frames.append((0, 0, w, h, full))
        else:
            box = [disc_index(x - r, y - r, turn, r) for y in range(2 * r + 1) for x in range(2 * r + 1)]
            frames.append((cx - r, cy - r, 2 * r + 1, 2 * r + 1, box))
    return gif(w, h, frames, 5)


def still(x, y):
    idx = disc_index(x - 153, y - 100, 15, 85)
    if (x - 71, y - 200) in STILL_NAME:
        return MAGENTA
    return PALETTE[idx]


STILL_NAME = name_pixels("ORVANTA", 4)

SPARK_COLOURS = [(255, 80, 40), (255, 220, 60), (80, 255, 90), (70, 160, 255), (230, 90, 255), (255, 255, 255)]


def spark_shape(frame, x, y):
    """Intensity 0..1 of a star of four rays, turning with the frame."""
    dx, dy = x - 6, y - 6
    d = math.hypot(dx, dy)
    if d > 6.2:
        return 0.0
    angle = math.atan2(dy, dx) + frame * math.pi / 20
    ray = abs(math.cos(2 * angle)) ** 6
    core = max(0.0, 1 - d / 2.5)
    return min(1.0, core + ray * (1 - d / 6.5))


def sparks(x, y):
    frame, row, cx, cy = x // 13, y // 13, x % 13, y % 13
    v = spark_shape(frame, cx, cy)
    if row == 6:
        return BLACK if v > 0.15 else (255, 255, 255)
    if v <= 0.15:
        return BLACK
    return tuple(int(c * (0.4 + 0.6 * v)) for c in SPARK_COLOURS[row])


def tile(x, y):
    d = math.hypot(x - 37, y - 37)
    if 8 < d < 30:
        shade = 60 + int(40 * (0.5 + 0.5 * math.cos(math.atan2(y - 37, x - 37) * 3)))
        return (shade // 2, shade // 2, shade)
    return (10, 10, 40) if (x // 5 + y // 5) % 2 else (14, 14, 48)


if __name__ == "__main__":
    with open("clip105.gif", "wb") as f:
        f.write(clip())
    with open("still1215.png", "wb") as f:
        f.write(png(307, 229, still))
    with open("sparks2001.bmp", "wb") as f:
        f.write(bmp(130, 91, sparks))
    with open("tile2002.bmp", "wb") as f:
        f.write(bmp(75, 75, tile))
