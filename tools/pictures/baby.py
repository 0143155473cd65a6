# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Young animals drawn from their mother's own emoji, re-proportioned as a baby.

A child matches a piglet to a pig by its look: the same pose, colours and light as
the grown animal, with a baby's build. So the young one is its mother's drawing
warped smoothly (no seams, the outline stays the font's): the head swells, the
legs and the body shorten, horns can be cut back to buds, and the coat is a
little softer. Recipe:

    {"baby": "🐖",                      the grown animal's emoji
     "flip": false,                      face the other way
     "bulges": [[x, y, r, m, core], ...] swell the disc at (x, y), radius r, by m over its core
     "squeeze": [["x" | "y", a, b, k]],  the band from a to b becomes k times as long
     "erase": [[[x, y], ...], ...],      polygons cleared before warping (horns)
     "paint": [[x, y, rx, ry, "#hex"]],  ellipses drawn on after that (horn buds)
     "colorize": {"dark", "light", "bill"}, a coat of another colour (a duckling's yellow)
     "soft": 0.1}                        how far the coat moves towards white

Coordinates are fractions of the glyph's box, y downwards; radii are fractions of
its larger side.
"""

import numpy
from PIL import Image, ImageDraw

SUPERSAMPLE = 4
# Room round the glyph for a head that swells past its box.
PAD = 0.25


def _bulge_inverse(x, y, cx, cy, r, m, core=0.0):
    """Where a point of the swollen picture comes from: a radial map that is 1/m inside the
    core (a fraction of r, grown evenly) and the identity from r on, monotonic, so the disc's
    content grows and nothing folds."""
    dx, dy = x - cx, y - cy
    d = numpy.sqrt(dx * dx + dy * dy)
    t = numpy.clip((d / r - core) / (1.0 - core), 0.0, 1.0)
    s = t * t * (3.0 - 2.0 * t)
    f = 1.0 / m + (1.0 - 1.0 / m) * s
    return cx + dx * f, cy + dy * f


def _squeeze_inverse(v, a, b, k):
    """The band a..b shrunk to k times its length; what follows moves up to close the gap."""
    short = a + (b - a) * k
    return numpy.where(v < a, v, numpy.where(v < short, a + (v - a) / k, v + (b - a) * (1.0 - k)))


def _hex(colour):
    return numpy.array([int(colour[i:i + 2], 16) for i in (1, 3, 5)], dtype=numpy.float64) / 255.0


def _colorize(rgb, spec):
    """A coat of another colour with the same shading (the drake's green and brown become a
    duckling's yellow down): every pixel takes the ramp from "dark" to "light" by its
    lightness, but for the near-black eye and the saturated warm parts (bill, feet), which keep
    their colour, the yellowest of them becoming "bill" when given."""
    top, low = rgb.max(axis=2), rgb.min(axis=2)
    sat = numpy.where(top > 0, (top - low) / numpy.maximum(top, 1e-6), 0.0)
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    hue = (numpy.degrees(numpy.arctan2(numpy.sqrt(3.0) * (g - b), 2 * r - g - b)) + 360.0) % 360.0
    lum = 0.3 * r + 0.59 * g + 0.11 * b
    warm = (sat > 0.6) & (hue < 60)
    eye = (lum < 0.25) & (sat < 0.3)
    lo, hi = 0.25, 0.95
    t = numpy.clip((lum - lo) / (hi - lo), 0.0, 1.0)[..., None]
    ramp = _hex(spec["dark"]) * (1 - t) + _hex(spec["light"]) * t
    out = numpy.where((warm | eye)[..., None], rgb, ramp)
    if "bill" in spec:
        yellow = warm & (hue > 35)
        out = numpy.where(yellow[..., None], _hex(spec["bill"]) * (0.75 + 0.25 * t), out)
    return out


def _sample(src, x, y):
    """Bilinear sampling of a premultiplied float image at pixel coordinates (outside: clear)."""
    h, w = src.shape[:2]
    x0 = numpy.floor(x).astype(int)
    y0 = numpy.floor(y).astype(int)
    fx, fy = (x - x0)[..., None], (y - y0)[..., None]
    out = numpy.zeros(x.shape + (4,))
    for oy, wy in ((0, 1 - fy), (1, fy)):
        for ox, wx in ((0, 1 - fx), (1, fx)):
            xi, yi = x0 + ox, y0 + oy
            inside = (xi >= 0) & (xi < w) & (yi >= 0) & (yi < h)
            px = src[numpy.clip(yi, 0, h - 1), numpy.clip(xi, 0, w - 1)]
            out += px * (wx * wy) * inside[..., None]
    return out


def baby(glyph, recipe):
    """The glyph (RGBA, the font's native size) warped into its young one, at the same scale."""
    if recipe.get("flip"):
        glyph = glyph.transpose(Image.FLIP_LEFT_RIGHT)
    if recipe.get("colorize"):
        # On the font's own pixels, before any resampling blends the colours it tells apart.
        px = numpy.asarray(glyph.convert("RGBA"), dtype=numpy.float64) / 255.0
        rgb = _colorize(px[..., :3], recipe["colorize"])
        glyph = Image.fromarray((numpy.concatenate([rgb, px[..., 3:]], axis=2) * 255.0 + 0.5).astype(numpy.uint8))
    s = SUPERSAMPLE
    gw, gh = glyph.width * s, glyph.height * s
    pad = int(max(gw, gh) * PAD)
    big = Image.new("RGBA", (gw + 2 * pad, gh + 2 * pad), (0, 0, 0, 0))
    big.alpha_composite(glyph.resize((gw, gh), Image.LANCZOS), (pad, pad))
    if recipe.get("erase"):
        mask = Image.new("L", big.size, 0)
        md = ImageDraw.Draw(mask)
        for poly in recipe["erase"]:
            md.polygon([(pad + x * gw, pad + y * gh) for x, y in poly], fill=255)
        big.putalpha(Image.composite(Image.new("L", big.size, 0), big.getchannel("A"), mask))
    if recipe.get("paint"):
        bd = ImageDraw.Draw(big)
        for x, y, rx, ry, colour in recipe["paint"]:
            rgb = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
            bd.ellipse((pad + (x - rx) * gw, pad + (y - ry) * gh, pad + (x + rx) * gw, pad + (y + ry) * gh),
                       fill=rgb + (255,))
    px = numpy.asarray(big, dtype=numpy.float64) / 255.0
    rgb, alpha = px[..., :3], px[..., 3:]
    soft = recipe.get("soft", 0.0)
    rgb = rgb + (1.0 - rgb) * soft
    src = numpy.concatenate([rgb * alpha, alpha], axis=2)

    side = max(gw, gh)
    ys, xs = numpy.mgrid[0:big.height, 0:big.width].astype(numpy.float64)
    # Output pixel -> glyph fractions; undo the forward steps in reverse order.
    u, v = (xs + 0.5 - pad) / gw, (ys + 0.5 - pad) / gh
    for axis, a, b, k in reversed(recipe.get("squeeze", [])):
        if axis == "x":
            u = _squeeze_inverse(u, a, b, k)
        else:
            v = _squeeze_inverse(v, a, b, k)
    # Bulges work in pixels, so a disc stays round on a glyph that is not square.
    x, y = u * gw, v * gh
    for cx, cy, r, m, *core in reversed(recipe.get("bulges", [])):
        x, y = _bulge_inverse(x, y, cx * gw, cy * gh, r * side, m, *core)
    out = _sample(src, x + pad - 0.5, y + pad - 0.5)
    a = out[..., 3:]
    colour = numpy.where(a > 1e-6, out[..., :3] / numpy.maximum(a, 1e-6), 0.0)
    img = Image.fromarray((numpy.concatenate([colour, a], axis=2) * 255.0 + 0.5).clip(0, 255).astype(numpy.uint8))
    box = img.getchannel("A").point(lambda p: 255 if p > 8 else 0).getbbox()
    img = img.crop(box) if box else img
    w = max(1, round(img.width / s))
    return img.resize((w, max(1, round(img.height * w / img.width))), Image.LANCZOS)
