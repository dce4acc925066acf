#!/usr/bin/env python3
"""Draws the step arrows of the output popups into Resource/inputSetting/:
left.png and right.png, and leftPush.png and rightPush.png for the pressed
look. Each is a rounded triangle on a transparent ground, square at twice the
20 x 20 display size, so that the popups can turn it up and down and show it
in a 20 x 15 box too. Plain Python (zlib); 4 x 4 supersampling for smooth
edges.

    python3 resources/tools/arrowbuttons.py
"""
import math
import os
import struct
import zlib

SIZE, SAMPLES = 40, 4
OUTLINE = 2.5                      # width of the dark rim
LOOKS = {
    "": ((0xF2, 0xF2, 0xF2), (0x30, 0x30, 0x30)),      # plain: light face, dark rim
    "Push": ((0x22, 0xA1, 0xFF), (0x0B, 0x4F, 0x82)),  # pressed: blue face
}
# The left-pointing triangle: tip on the left, flat side on the right.
TIP, TOP, BOTTOM = (7.0, 20.0), (31.0, 6.0), (31.0, 34.0)
ROUND = 2.0                        # corner rounding


def edge_distance(px, py, a, b):
    """Signed distance to the line a-b, positive on the triangle's inside."""
    (ax, ay), (bx, by) = a, b
    nx, ny = ay - by, bx - ax
    length = math.hypot(nx, ny)
    return ((px - ax) * nx + (py - ay) * ny) / length


def inside_depth(x, y):
    """How far (x, y) lies inside the triangle; negative outside."""
    return min(edge_distance(x, y, TIP, TOP), edge_distance(x, y, TOP, BOTTOM),
               edge_distance(x, y, BOTTOM, TIP))


def colour_at(x, y, face, rim):
    depth = inside_depth(x, y) + ROUND
    if depth < 0:
        return None
    return rim if depth < OUTLINE else face


def pixel(px, py, face, rim, mirror):
    acc, hits = [0, 0, 0], 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px + (sx + 0.5) / SAMPLES
            y = py + (sy + 0.5) / SAMPLES
            c = colour_at(SIZE - x if mirror else x, y, face, rim)
            if c is not None:
                hits += 1
                for i in range(3):
                    acc[i] += c[i]
    if hits == 0:
        return (0, 0, 0, 0)
    return tuple(round(a / hits) for a in acc) + (round(255 * hits / SAMPLES ** 2),)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resource", "inputSetting")
    for name, mirror in (("left", False), ("right", True)):
        for look, (face, rim) in LOOKS.items():
            rows = [[pixel(x, y, face, rim, mirror) for x in range(SIZE)] for y in range(SIZE)]
            with open(os.path.join(folder, name + look + ".png"), "wb") as f:
                f.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
