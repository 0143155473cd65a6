# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the app's icon, a striped popcorn box spilling over with popcorn on a rounded sky-blue
tile, at every size a desktop asks for, and the browser app's icons (--web). Drawn from shapes at
each size (never scaled up from a small bitmap), so it is sharp from the panel's 48 pixels to the
store's 512. The one drawing serves both, so the game looks the same on a desktop and a tablet.

    make_icon.py --out build/icons --stamp build/icons/.stamp     (hicolor/NxN/apps/pipoca.png)
    make_icon.py --web --out build/web      (icon-192.png, icon-512.png, icon-maskable-512.png)

The maskable icon fills its square with sky and keeps the box inside the middle 80 %, which
launchers may crop to a circle."""

import io
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import tool_common  # noqa: E402

SIZES = (48, 64, 128, 256, 512)
SKY_TOP = (124, 200, 248)
SKY_BOTTOM = (217, 241, 255)
RED = (255, 107, 107)
CREAM = (255, 248, 236)
KERNEL = (255, 244, 214)
KERNEL_SHADE = (255, 212, 71)
INK = (59, 42, 90)


def draw(size, maskable=False):
    s = 4 * size  # drawn large, then reduced: smooth edges at every size
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    tile = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    grad = Image.new("RGBA", (s, s))
    gd = ImageDraw.Draw(grad)
    for y in range(s):
        t = y / (s - 1)
        gd.line([(0, y), (s, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_BOTTOM)) + (255,))
    if maskable:
        img.alpha_composite(grad)
        art = _art(s)
        # The launcher may keep only the middle 80 %: shrink the box into it.
        k = 0.78
        small = art.resize((int(s * k), int(s * k)), Image.LANCZOS)
        img.alpha_composite(small, (int(s * (1 - k) / 2), int(s * (1 - k) / 2)))
        return img.resize((size, size), Image.LANCZOS)
    mask = Image.new("L", (s, s), 0)
    m = s * 0.04
    ImageDraw.Draw(mask).rounded_rectangle([m, m, s - m, s - m], radius=s * 0.2, fill=255)
    tile.paste(grad, (0, 0), mask)
    img.alpha_composite(tile)
    img.alpha_composite(_art(s))
    return img.resize((size, size), Image.LANCZOS)


def _art(s):
    """The box and its popcorn on a clear square of s pixels."""
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    # The box: a trapezoid, wider at the top, in red and cream stripes.
    top_y, bottom_y = s * 0.46, s * 0.88
    top_half, bottom_half = s * 0.27, s * 0.2
    cx = s / 2
    box = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    bd = ImageDraw.Draw(box)
    stripes = 5
    for i in range(stripes):
        a, b = i / stripes, (i + 1) / stripes
        pts = [
            (cx - top_half + 2 * top_half * a, top_y),
            (cx - top_half + 2 * top_half * b, top_y),
            (cx - bottom_half + 2 * bottom_half * b, bottom_y),
            (cx - bottom_half + 2 * bottom_half * a, bottom_y),
        ]
        bd.polygon(pts, fill=RED if i % 2 == 0 else CREAM)
    outline = [(cx - top_half, top_y), (cx + top_half, top_y), (cx + bottom_half, bottom_y),
               (cx - bottom_half, bottom_y)]
    bd.line(outline + [outline[0]], fill=INK, width=max(2, int(s * 0.018)), joint="curve")

    # Popcorn: puffs heaped over the rim, each a cluster of overlapping round bumps.
    pop = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    pd = ImageDraw.Draw(pop)
    puffs = [(-0.2, 0.45, 0.085), (-0.08, 0.4, 0.095), (0.06, 0.41, 0.09), (0.19, 0.45, 0.085),
             (-0.14, 0.33, 0.085), (0.01, 0.29, 0.095), (0.14, 0.33, 0.085), (-0.05, 0.2, 0.08),
             (0.08, 0.21, 0.075)]
    ink_w = max(2, int(s * 0.012))
    for px, py, r in puffs:
        x, y, rr = cx + px * s, py * s, r * s
        for k in range(5):
            ang = 2 * math.pi * k / 5 + px * 7
            bx, by = x + math.cos(ang) * rr * 0.45, y + math.sin(ang) * rr * 0.45
            br = rr * 0.55
            pd.ellipse([bx - br, by - br, bx + br, by + br], fill=KERNEL, outline=INK, width=ink_w)
        pd.ellipse([x - rr * 0.5, y - rr * 0.5, x + rr * 0.5, y + rr * 0.5], fill=KERNEL)
        pd.ellipse([x - rr * 0.22, y + rr * 0.05, x + rr * 0.12, y + rr * 0.35], fill=KERNEL_SHADE)
    shadow = pop.split()[3].filter(ImageFilter.GaussianBlur(s * 0.015))
    shade = Image.new("RGBA", (s, s), INK + (0,))
    shade.putalpha(shadow.point(lambda v: v * 0.35))
    img.alpha_composite(shade, (0, int(s * 0.012)))
    img.alpha_composite(pop)
    img.alpha_composite(box)
    return img


WEB_ICONS = (("icon-192.png", 192, False), ("icon-512.png", 512, False), ("icon-maskable-512.png", 512, True))


def main(argv=None):
    parser = tool_common.arguments("Draws the app icon", assets=False, jobs=False)
    parser.add_argument("--web", action="store_true", help="the browser app's icons instead")
    args = parser.parse_args(argv)
    if args.web:
        os.makedirs(args.out, exist_ok=True)
        for name, size, maskable in WEB_ICONS:
            buf = io.BytesIO()
            draw(size, maskable).save(buf, "PNG", optimize=True)
            tool_common.write_if_changed(os.path.join(args.out, name), buf.getvalue())
        return 0
    for size in SIZES:
        buf = io.BytesIO()
        draw(size).save(buf, "PNG", optimize=True)
        path = os.path.join(args.out, "hicolor", f"{size}x{size}", "apps", "pipoca.png")
        tool_common.write_if_changed(path, buf.getvalue())
    tool_common.write_stamp(args.stamp, "icons " + " ".join(map(str, SIZES)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
