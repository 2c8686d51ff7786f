#!/usr/bin/env python3
"""Writes the render tests' bitmaps: flat shapes in a few exact colours, so that a test
can tell from one pixel which bitmap, and which part of it, was drawn there.
Run it in this folder after changing a picture; the .bmp files are kept in the tree."""
import struct

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
BLUE = (0, 0, 160)
RED = (200, 0, 0)
GREEN = (0, 180, 0)
YELLOW = (220, 220, 0)
SLATE = (100, 100, 100)
DARK_GREEN = (0, 64, 0)


def bmp8(pixels):
    """An 8-bit palette bitmap file of rows of (r, g, b), top row first."""
    height, width = len(pixels), len(pixels[0])
    palette = sorted({p for row in pixels for p in row})
    index = {p: i for i, p in enumerate(palette)}
    row_bytes = (width + 3) // 4 * 4
    data = b"".join(bytes(index[p] for p in row) + bytes(row_bytes - width) for row in reversed(pixels))
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + bytes(4 * (256 - len(palette)))
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(data), 2835, 2835, 256, 0)
    return header + info + colours + data


def picture(width, height, paint):
    return [[paint(x, y) for x in range(width)] for y in range(height)]


def solid(width, height, colour):
    return picture(width, height, lambda x, y: colour)


def bordered(width, height, border, colour):
    def paint(x, y):
        edge = x < border or y < border or x >= width - border or y >= height - border
        return colour if edge else BLACK
    return picture(width, height, paint)


BITMAPS = {
    # Needle_Dial: blue face, a needle drawn pointing right (grey hub, white pointer,
    # pivot at (1, 1)), a cover that is black but for a red rim.
    "dial_face.bmp": solid(40, 40, BLUE),
    "dial_needle.bmp": picture(17, 3, lambda x, y: GREY if x < 2 else WHITE),
    "dial_cover.bmp": bordered(40, 40, 2, RED),
    # Lamps: a grey plate, a two-frame lamp, a lamp that gives light and one that does not.
    "lamps_plate.bmp": solid(30, 10, SLATE),
    "lamp_green.bmp": solid(10, 10, GREEN),
    "lamp_red.bmp": solid(10, 10, RED),
    "lamp_yellow.bmp": solid(10, 10, YELLOW),
    "lamp_white.bmp": solid(10, 10, WHITE),
    # Windows: a strip red | green | blue behind a 10 x 4 window whose left column is
    # white; a pointer texture turning behind an all-black 20 x 20 window; a slider dot.
    "windows_plate.bmp": solid(40, 20, SLATE),
    "strip.bmp": picture(30, 4, lambda x, y: (RED, GREEN, BLUE)[x // 10]),
    "strip_window.bmp": picture(10, 4, lambda x, y: WHITE if x == 0 else BLACK),
    "pointer.bmp": picture(10, 10, lambda x, y: WHITE if 4 <= x <= 5 and y <= 4 else BLACK),
    "pointer_window.bmp": solid(20, 20, BLACK),
    "dot.bmp": solid(2, 2, WHITE),
    # Readout: a dark green plate for a string box.
    "readout_plate.bmp": solid(40, 16, DARK_GREEN),
}

if __name__ == "__main__":
    for name, pixels in BITMAPS.items():
        with open(name, "wb") as file:
            file.write(bmp8(pixels))
