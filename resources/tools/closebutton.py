#!/usr/bin/env python3
"""Draws Resource/common/closeButton.png: a dark disc with a white cross on a
transparent ground, at twice its 36 x 32 display size. Plain Python (zlib) so
that it runs anywhere; 4 x 4 supersampling for smooth edges.

    python3 resources/tools/closebutton.py
"""
import math
import os
import struct
import zlib

WIDTH, HEIGHT, SAMPLES = 72, 64, 4
DISC = (0x4D, 0x4D, 0x4D)
RIM = (0x1A, 0x1A, 0x1A)
CROSS = (0xFF, 0xFF, 0xFF)
CX, CY = WIDTH / 2, HEIGHT / 2
RADIUS, RIM_WIDTH = 27.0, 3.0
ARM, STROKE = 11.0, 3.4    # half-length of each bar, half its thickness


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def colour_at(x, y):
    """The colour of one sample, or None outside the disc."""
    r = math.hypot(x - CX, y - CY)
    if r > RADIUS:
        return None
    d1 = segment_distance(x, y, CX - ARM, CY - ARM, CX + ARM, CY + ARM)
    d2 = segment_distance(x, y, CX - ARM, CY + ARM, CX + ARM, CY - ARM)
    if min(d1, d2) <= STROKE:
        return CROSS
    return RIM if r > RADIUS - RIM_WIDTH else DISC


def pixel(px, py):
    acc, hits = [0, 0, 0], 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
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
    rows = [[pixel(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resource", "common", "closeButton.png")
    with open(out, "wb") as f:
        f.write(png(WIDTH, HEIGHT, rows))


if __name__ == "__main__":
    main()
