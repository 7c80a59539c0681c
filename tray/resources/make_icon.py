#!/usr/bin/env python3
"""Draws the tray agent's icon, quilltray.ico (16x16, 32x32 and 48x48, 32-bit with alpha): a teal shield
with a white keyhole, for the program that guards the collector's exit. Standard library only; the icon is
committed beside this script, so the build does not run it. Run it again after changing the drawing."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from resource_images import write_icon  # noqa: E402

TEAL = (0x0E, 0x7C, 0x86)
DARK = (0x08, 0x4B, 0x52)
WHITE = (0xFF, 0xFF, 0xFF)


def shield(u, v):
    """Colour at unit coordinates (0..1, y down), or None outside the shield."""
    x = abs(u - 0.5)
    if v < 0.08 or v > 0.95:
        return None
    if v < 0.55:
        # Upper part: nearly straight sides, the top edge dipping slightly in the middle.
        if x > 0.40 or v < 0.08 + 0.06 * (1 - x / 0.40):
            return None
    else:
        # Lower part: the sides meet in a rounded point.
        t = (v - 0.55) / 0.40
        if x > 0.40 * math.sqrt(max(0.0, 1 - t * t)):
            return None
    inner = 0.40 - x
    colour = TEAL if inner > 0.06 and v < 0.88 else DARK
    # The keyhole: a disc and a tapering slot below it.
    if math.hypot(u - 0.5, v - 0.42) < 0.11:
        return WHITE
    if 0.42 <= v <= 0.70 and x < 0.04 + 0.05 * (v - 0.42) / 0.28:
        return WHITE
    return colour


if __name__ == "__main__":
    write_icon(os.path.join(HERE, "quilltray.ico"), [16, 32, 48], shield)
