#!/usr/bin/env python3
"""Draws the collector's icon (quillon.ico: 16x16 and 32x32, 32-bit with alpha) and its banner bitmap
(banner.bmp, 24-bit). Standard library only; the generated files are committed beside this script, so the
build does not run it. Run it again after changing a drawing: python3 make_images.py"""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from resource_images import mix, render, write_icon  # noqa: E402

BLUE = (0x1F, 0x5F, 0xAF)
DEEP = (0x12, 0x3A, 0x6E)
WHITE = (0xFF, 0xFF, 0xFF)
GREEN = (0x3C, 0xB3, 0x4A)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def emblem(u, v):
    """Colour and coverage of the emblem at unit coordinates (0..1, y down): a blue disc holding a white quill
    and a green check mark."""
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.5:
        return None
    colour = mix(BLUE, DEEP, min(1.0, r * 1.6))
    # The quill: a slim leaf along the diagonal with a nib line below it.
    along = ((u - 0.30) + (0.70 - v)) / math.sqrt(2)
    across = abs((u - 0.30) - (0.70 - v)) / math.sqrt(2)
    if 0.0 < along < 0.52 and across < 0.11 * math.sin(math.pi * along / 0.52):
        colour = WHITE
    if segment_distance(u, v, 0.22, 0.78, 0.34, 0.66) < 0.025:
        colour = WHITE
    # The check mark, lower right.
    if (segment_distance(u, v, 0.52, 0.70, 0.62, 0.80) < 0.05 or
            segment_distance(u, v, 0.62, 0.80, 0.84, 0.52) < 0.05):
        colour = GREEN
    return colour


def banner(u, v, width, height):
    """A band shading from deep to light blue with the emblem at its left end and thin rules."""
    x, y = u * width, v * height
    side = height * 0.8
    ex, ey = (x - height * 0.1) / side, (y - height * 0.1) / side
    if 0 <= ex <= 1 and 0 <= ey <= 1:
        c = emblem(ex, ey)
        if c is not None:
            return c
    base = mix(DEEP, (0x9C, 0xC3, 0xEB), u)
    if abs(y - height * 0.5) < 0.6 and x > height * 1.1:
        return mix(base, WHITE, 0.6)
    return base


def write_banner(path, width, height):
    rows = render(width, height, lambda u, v: banner(u, v, width, height), samples=2)
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for (r, g, b, a) in row:
            line += bytes(mix((0xFF, 0xFF, 0xFF), (r, g, b), a / 255)[::-1])
        data += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + bytes(data))


if __name__ == "__main__":
    write_icon(os.path.join(HERE, "quillon.ico"), [16, 32], emblem)
    write_banner(os.path.join(HERE, "banner.bmp"), 480, 56)
