#!/usr/bin/python3
"""Draws the browser app's icons: a striped popcorn box on a sky tile, the game's mascot.

    make_icons.py --out build/web     (icon-192.png, icon-512.png, icon-maskable-512.png)

The maskable icon fills its square and keeps the box inside the middle 80 %, which launchers
may crop to a circle.
"""

import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFilter

SKY_TOP = (150, 212, 255)
SKY_BOTTOM = (208, 238, 255)
RED = (230, 57, 70)
WHITE = (255, 253, 247)
KERNEL = (255, 241, 200)
KERNEL_SHADE = (246, 200, 92)
OUTLINE = (120, 40, 46)
SS = 4  # drawn at four times the size, then scaled down for smooth edges


def _tile(size, rounded):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    sky = Image.new("RGBA", (size, size))
    d = ImageDraw.Draw(sky)
    for y in range(size):
        t = y / max(1, size - 1)
        d.line([(0, y), (size, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_BOTTOM)))
    mask = Image.new("L", (size, size), 0)
    if rounded:
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, size - 1, size - 1], radius=size // 5, fill=255)
    else:
        mask.paste(255, (0, 0, size, size))
    img.paste(sky, (0, 0), mask)
    return img


def _popcorn(img, cx, cy, scale):
    """The box centred at (cx, cy); scale is its height in pixels."""
    d = ImageDraw.Draw(img)
    top_w, bottom_w, h = 0.78 * scale, 0.56 * scale, 0.62 * scale
    top, bottom = cy - 0.12 * scale, cy - 0.12 * scale + h
    line = max(2, int(scale * 0.025))
    # Puffs heaped above the rim, drawn back to front.
    puffs = [(-0.28, -0.16, 0.17), (0.28, -0.16, 0.17), (-0.12, -0.30, 0.18), (0.14, -0.30, 0.18),
             (0.0, -0.18, 0.19), (-0.32, -0.02, 0.15), (0.32, -0.02, 0.15), (0.0, -0.43, 0.15),
             (-0.16, -0.04, 0.16), (0.16, -0.04, 0.16)]
    for px, py, r in puffs:
        x, y, rr = cx + px * scale, cy + py * scale, r * scale
        d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=KERNEL_SHADE, outline=OUTLINE, width=line)
        d.ellipse([x - rr * 0.82, y - rr * 0.9, x + rr * 0.7, y + rr * 0.6], fill=KERNEL)
    # The box: a trapezoid with red and white stripes and a dark outline.
    def edge(t, y):
        w = top_w + (bottom_w - top_w) * (y - top) / h
        return cx - w / 2 + w * t
    stripes = 6
    for i in range(stripes):
        t0, t1 = i / stripes, (i + 1) / stripes
        poly = [(edge(t0, top), top), (edge(t1, top), top), (edge(t1, bottom), bottom), (edge(t0, bottom), bottom)]
        d.polygon(poly, fill=RED if i % 2 == 0 else WHITE)
    d.polygon([(edge(0, top), top), (edge(1, top), top), (edge(1, bottom), bottom), (edge(0, bottom), bottom)],
              outline=OUTLINE, width=line)
    rim = 0.07 * scale
    d.rounded_rectangle([cx - top_w / 2 - rim * 0.4, top - rim * 0.5, cx + top_w / 2 + rim * 0.4, top + rim * 0.5],
                        radius=rim / 2, fill=RED, outline=OUTLINE, width=line)


def draw(size, maskable):
    big = size * SS
    img = _tile(big, rounded=not maskable)
    scale = big * (0.58 if maskable else 0.72)
    cy = big * 0.5 + scale * 0.1
    shadow = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).ellipse([big / 2 - scale * 0.34, cy + scale * 0.44, big / 2 + scale * 0.34,
                                    cy + scale * 0.56], fill=(40, 80, 140, 70))
    img.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(big / 80)))
    _popcorn(img, big / 2, cy, scale)
    return img.resize((size, size), Image.LANCZOS)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for name, size, maskable in (("icon-192.png", 192, False), ("icon-512.png", 512, False),
                                 ("icon-maskable-512.png", 512, True)):
        draw(size, maskable).save(os.path.join(args.out, name), optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
