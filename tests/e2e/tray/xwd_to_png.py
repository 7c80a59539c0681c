#!/usr/bin/env python3
"""Saves the screen of an Xvfb started with -fbdir DIR as a PNG (standard library only):
xwd_to_png.py DIR/Xvfb_screen0 OUT.png

Xvfb keeps its frame buffer in that file as an XWD image (ZPixmap, 32 bits per pixel), updated as windows
draw, so a screenshot needs neither an X client nor a program inside Wine."""
import struct
import sys
import zlib


def read_xwd(data):
    """(width, height, rows of RGB bytes) of a 32-bit ZPixmap XWD image."""
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order, _unit, _bit_order,
     _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_per_rgb,
     _entries, colours, *_rest) = struct.unpack_from(">25I", data)
    if pixmap_format != 2 or bits_per_pixel != 32:
        sys.exit("expected a 32-bit ZPixmap XWD image, got format %d with %d bits per pixel"
                 % (pixmap_format, bits_per_pixel))
    order = "<" if byte_order == 0 else ">"
    offset = header_size + 12 * colours
    shifts = [(mask, (mask & -mask).bit_length() - 1) for mask in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        line = data[offset + y * bytes_per_line:][:width * 4]
        pixels = struct.unpack(order + "%dI" % width, line)
        rows.append(bytes(((p & mask) >> shift) & 0xFF for p in pixels for mask, shift in shifts))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))

    raw = b"".join(b"\0" + row for row in rows)  # filter type 0 on every row
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main(source, target):
    with open(source, "rb") as f:
        data = f.read()
    write_png(target, *read_xwd(data))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
