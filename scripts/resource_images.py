"""Drawing helpers of the programs' resource scripts (collector/resources/make_images.py,
tray/resources/make_icon.py): supersampled rendering of a drawing given as a colour function, and .ico files
of 32-bit images with alpha. Standard library only."""
import struct


def mix(under, over, amount):
    return tuple(round(u + (o - u) * amount) for u, o in zip(under, over))


def render(width, height, sample, samples=4):
    """Supersampled RGBA rows (top row first); sample(u, v) gives a colour at unit coordinates (0..1, y down),
    or None for transparent."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            acc = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    c = sample((x + (sx + 0.5) / samples) / width, (y + (sy + 0.5) / samples) / height)
                    if c is not None:
                        covered += 1
                        for i in range(3):
                            acc[i] += c[i]
            if covered:
                row.append(tuple(round(a / covered) for a in acc) + (round(255 * covered / samples ** 2),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def icon_image(size, sample):
    """One image of an icon: a 32-bit bottom-up bitmap with alpha, then the AND mask of its clear pixels."""
    rows = render(size, size, sample)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + pixels + bytes(mask)


def write_icon(path, sizes, sample):
    """An .ico file with one square image of the drawing per size."""
    images = [icon_image(s, sample) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))
