#!/usr/bin/env python3
"""Writes the login screen's images into Resource/login/ as SVG: the unit
tile, the push buttons in their normal and pressed forms (one pair per size,
so the corners keep their radius) and the brand logo, the word VORTAN drawn
as plain strokes so that it does not depend on any font.

    python3 resources/tools/loginimages.py
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resource", "login")


def write(name, width, height, body):
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(svg)


def tile():
    """The 490 x 150 panel under one unit: a dark rounded card with a rule
    below the nickname line."""
    w, h = 490, 150
    return write("tile.svg", w, h, f'''\
  <defs>
    <linearGradient id="card" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3d3d3d"/>
      <stop offset="1" stop-color="#262626"/>
    </linearGradient>
  </defs>
  <rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="10" ry="10" fill="url(#card)" stroke="#6a6a6a" stroke-width="2"/>
  <rect x="12" y="42" width="{w - 24}" height="1.5" fill="#555555"/>
''')


def button(name, w, h, pressed):
    """A flat push button; pressed it darkens and takes a blue rim."""
    top, bottom, rim = ("#2b2b2b", "#3a3a3a", "#41ccff") if pressed else ("#6a6a6a", "#464646", "#9a9a9a")
    r = min(6, h / 4)
    return write(name, w, h, f'''\
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{top}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
  </defs>
  <rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r}" ry="{r}" fill="url(#face)" stroke="{rim}" stroke-width="1.5"/>
''')


def logo():
    """VORTAN in plain geometric strokes, 150 x 30."""
    strokes = [
        "M3 3 L11 27 L19 3",                        # V
        "M53 27 V3 H62 A6 6 0 0 1 62 15 H53 M61 15 L69 27",  # R
        "M76 3 H94 M85 3 V27",                      # T
        "M100 27 L108.5 3 L117 27 M103.2 18 H113.8",  # A
        "M125 27 V3 L141 27 V3",                    # N
    ]
    paths = "\n".join(f'    <path d="{d}"/>' for d in strokes)
    paths += '\n    <ellipse cx="35" cy="15" rx="8.4" ry="12"/>'  # O
    return write("logo.svg", 150, 30, f'''\
  <g fill="none" stroke="#d2d2d2" stroke-width="3.2" stroke-linejoin="bevel" stroke-linecap="butt">
{paths}
  </g>
''')


def main():
    os.makedirs(OUT, exist_ok=True)
    tile()
    for name, w, h in (("button110", 110, 26), ("button240", 240, 38), ("button78", 78, 20)):
        button(f"{name}.svg", w, h, False)
        button(f"{name}Pressed.svg", w, h, True)
    logo()


if __name__ == "__main__":
    main()
