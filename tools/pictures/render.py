# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws one picture from its recipe (a small JSON object) into an RGBA image.

Every picture kind a catalogue can ask for lives here: emoji stickers, letters
and numbers in Quicksand, shapes, paint splats, counting groups, the sides of a
shape pulled apart, calendar pages, day cards, badges, activity thumbnails and
composed scenes. Drawing is deterministic: the same recipe gives the same pixels.
"""

import colorsys
import json
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import baby  # noqa: E402

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
ROUNDED_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
# Letters are drawn in a font made for early readers: its capital I has serifs and its small l
# a tail, so "I" and "l" never look alike. Digits keep the rounded font.
LETTER_FONT = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"

# The emoji font holds one bitmap size; its glyphs are never drawn bigger than that.
EMOJI_NATIVE_SIZE = 109

# The small cheerful palette used everywhere (letters, digits, sides, cards).
PALETTE = [
    "#ef476f",  # raspberry
    "#f78c1f",  # orange
    "#ffc43d",  # sunflower
    "#5cc05c",  # leaf
    "#1ba6e0",  # sky
    "#7b61d6",  # grape
    "#ff70a6",  # bubblegum
    "#06b6a4",  # teal
    "#e85d3a",  # tomato
    "#3f7de8",  # blue
]

SUPERSAMPLE = 4


class RecipeError(Exception):
    """A recipe that cannot be drawn (unknown kind, emoji the font lacks)."""


_fonts = {}


def _font(path, size):
    key = (path, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(path, size)
    return _fonts[key]


def hex_rgb(value):
    value = value.lstrip("#")
    return tuple(int(value[i : i + 2], 16) for i in (0, 2, 4))


def shade(rgb, factor):
    """factor < 1 darkens, > 1 lightens towards white."""
    if factor <= 1:
        return tuple(max(0, int(c * factor)) for c in rgb)
    t = factor - 1
    return tuple(min(255, int(c + (255 - c) * t)) for c in rgb)


def palette_rgb(i):
    return hex_rgb(PALETTE[i % len(PALETTE)])


# ---------------------------------------------------------------- emoji


_emoji_cache = {}


def emoji_glyph(text):
    """The emoji at the font's native size, cropped; None if the font lacks it."""
    if text in _emoji_cache:
        return _emoji_cache[text]
    font = _font(EMOJI_FONT, EMOJI_NATIVE_SIZE)
    canvas = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((4, 4), text, font=font, embedded_color=True)
    box = canvas.getbbox()
    glyph = canvas.crop(box) if box else None
    _emoji_cache[text] = glyph
    return glyph


def has_emoji(text):
    return emoji_glyph(text) is not None


def paste(dst, src, x, y):
    """alpha_composite that accepts positions partly outside the destination."""
    x, y = int(x), int(y)
    sx0, sy0 = max(0, -x), max(0, -y)
    sx1, sy1 = min(src.width, dst.width - x), min(src.height, dst.height - y)
    if sx1 <= sx0 or sy1 <= sy0:
        return
    dst.alpha_composite(src.crop((sx0, sy0, sx1, sy1)), (x + sx0, y + sy0))


def _fit(img, w, h, grow=True):
    scale = min(w / img.width, h / img.height)
    if not grow:
        scale = min(scale, 1.0)
    size = (max(1, round(img.width * scale)), max(1, round(img.height * scale)))
    return img.resize(size, Image.LANCZOS)


def _centre(img, w, h, dx=0, dy=0):
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    paste(out, img, (w - img.width) // 2 + dx, (h - img.height) // 2 + dy)
    return out


def _dilate(alpha, radius):
    """Grows a mask by about radius pixels (blur, then a low threshold)."""
    if radius <= 0:
        return alpha
    blurred = alpha.filter(ImageFilter.GaussianBlur(radius / 2))
    return blurred.point(lambda v: 255 if v > 8 else int(v * 255 / 8))


def is_light(img):
    """True when most of a picture is near-white (a cloud, a snowman, a white flower)."""
    small = img.resize((32, 32), Image.BILINEAR)
    lit = total = 0
    for r, g, b, a in small.getdata():
        if a > 128:
            total += 1
            if min(r, g, b) > 200:
                lit += 1
    return total > 0 and lit / total > 0.45


# A white thing on a white rim melts into it: light pictures get a blue-grey rim instead.
LIGHT_RIM = (122, 146, 186)


def sticker(img, border, shadow=True, rim=None):
    """Die-cut border (white, or rim) and a soft shadow, so any picture reads on any card."""
    pad = border * 3
    w, h = img.width + 2 * pad, img.height + 2 * pad
    base = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    base.alpha_composite(img, (pad, pad))
    alpha = base.getchannel("A")
    grown = _dilate(alpha, border).filter(ImageFilter.GaussianBlur(0.6))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if shadow:
        sh = grown.filter(ImageFilter.GaussianBlur(border * 0.8))
        sh = sh.point(lambda v: v * 55 // 255)
        layer = Image.new("RGBA", (w, h), (40, 40, 70, 0))
        layer.putalpha(sh)
        out.alpha_composite(layer, (0, max(1, border // 2)))
    white = Image.new("RGBA", (w, h), (rim or (255, 255, 255)) + (0,))
    white.putalpha(grown)
    out.alpha_composite(white)
    out.alpha_composite(base)
    return out


def draw_emoji(recipe, w, h, glyph=None):
    glyph = glyph or emoji_glyph(recipe["emoji"])
    if glyph is None:
        raise RecipeError("the emoji font has no glyph for %r" % recipe["emoji"])
    if recipe.get("flip"):
        glyph = glyph.transpose(Image.FLIP_LEFT_RIGHT)
    if "hue" in recipe:
        glyph = _hue_shift(glyph, recipe["hue"])
    if "tint" in recipe:
        glyph = _tint_light(glyph, hex_rgb(recipe["tint"]))
    if "recolor" in recipe:
        glyph = _recolor(glyph, hex_rgb(recipe["recolor"][0]), hex_rgb(recipe["recolor"][1]))
    border = max(2, round(min(w, h) * 0.03)) if recipe.get("sticker", True) else 0
    margin = round(min(w, h) * recipe.get("margin", 0.06)) + 3 * border
    # Never past the font's own bitmap: a smaller sticker stays sharp.
    img = _fit(glyph, w - 2 * margin, h - 2 * margin, grow=False)
    if border:
        img = sticker(img, border, rim=LIGHT_RIM if is_light(glyph) else None)
    return _centre(_fit_down(img, w, h), w, h)


def emoji_scale(recipe, w, h, glyph=None):
    """How much an emoji recipe drawn at w x h would enlarge its glyph (1 or less: none)."""
    glyph = glyph or emoji_glyph(recipe["emoji"])
    if glyph is None:
        return 1.0
    border = max(2, round(min(w, h) * 0.03)) if recipe.get("sticker", True) else 0
    margin = round(min(w, h) * recipe.get("margin", 0.06)) + 3 * border
    return min((w - 2 * margin) / glyph.width, (h - 2 * margin) / glyph.height)


_baby_cache = {}


def baby_glyph(recipe):
    """A young animal warped from its mother's emoji (baby.py), at the font's scale."""
    key = json.dumps(recipe, sort_keys=True, ensure_ascii=False)
    if key not in _baby_cache:
        glyph = emoji_glyph(recipe["baby"])
        if glyph is None:
            raise RecipeError("the emoji font has no glyph for %r" % recipe["baby"])
        _baby_cache[key] = baby.baby(glyph, recipe)
    return _baby_cache[key]


def draw_baby(recipe, w, h):
    """The young one as a sticker of the same size and rim as its mother's."""
    return draw_emoji({"emoji": recipe["baby"]}, w, h, glyph=baby_glyph(recipe))


def _tint_light(img, rgb):
    """Dyes the near-white, unsaturated parts (a white coat) with rgb, keeping their shading."""
    px = img.load()
    out = img.copy()
    po = out.load()
    for y in range(img.height):
        for x in range(img.width):
            r, g, b, a = px[x, y]
            if a and min(r, g, b) > 170 and max(r, g, b) - min(r, g, b) < 28:
                k = (r + g + b) / 765.0
                po[x, y] = (int(rgb[0] * k), int(rgb[1] * k), int(rgb[2] * k), a)
    return out


def _recolor(img, src, dst):
    """Moves the colours near src (a uniform) to dst, keeping light and shade."""
    sh, _, ss = colorsys.rgb_to_hls(*(c / 255 for c in src))
    dh, dl, ds = colorsys.rgb_to_hls(*(c / 255 for c in dst))
    _, sl, _ = colorsys.rgb_to_hls(*(c / 255 for c in src))
    px = img.load()
    out = img.copy()
    po = out.load()
    for y in range(img.height):
        for x in range(img.width):
            r, g, b, a = px[x, y]
            if not a:
                continue
            hh, ll, s_ = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
            if s_ > 0.25 and min(abs(hh - sh), 1 - abs(hh - sh)) < 0.06:
                nl = max(0.0, min(1.0, dl + (ll - sl)))
                nr, ng, nb = colorsys.hls_to_rgb(dh, nl, ds)
                po[x, y] = (int(nr * 255), int(ng * 255), int(nb * 255), a)
    return out


def _fit_down(img, w, h):
    if img.width <= w and img.height <= h:
        return img
    return _fit(img, w, h)


def _hue_shift(img, degrees):
    r, g, b, a = img.split()
    px = list(zip(r.getdata(), g.getdata(), b.getdata()))
    shift = degrees / 360.0
    out = []
    for pr, pg, pb in px:
        hh, ll, ss = colorsys.rgb_to_hls(pr / 255, pg / 255, pb / 255)
        nr, ng, nb = colorsys.hls_to_rgb((hh + shift) % 1.0, ll, ss)
        out.append((int(nr * 255), int(ng * 255), int(nb * 255)))
    rgb = Image.new("RGB", img.size)
    rgb.putdata(out)
    res = rgb.convert("RGBA")
    res.putalpha(a)
    return res


# ---------------------------------------------------------------- text


def _text_font(text, recipe=None):
    if recipe and recipe.get("font") == "rounded":
        return ROUNDED_FONT
    return LETTER_FONT if any(ch.isalpha() for ch in text) else ROUNDED_FONT


def _text_masks(text, size, stroke, path=ROUNDED_FONT):
    font = _font(path, size)
    left, top, right, bottom = font.getbbox(text, stroke_width=stroke)
    # Room around the glyphs so the blurred shadow fades out instead of ending in a box.
    pad = stroke * 3
    w, h = right - left + 2 * pad, bottom - top + 2 * pad
    origin = (-left + pad, -top + pad)
    fill = Image.new("L", (w, h), 0)
    ImageDraw.Draw(fill).text(origin, text, font=font, fill=255)
    outline = Image.new("L", (w, h), 0)
    ImageDraw.Draw(outline).text(origin, text, font=font, fill=255, stroke_width=stroke, stroke_fill=255)
    return fill, outline, origin, font, pad


def _gradient(w, h, top_rgb, bottom_rgb):
    grad = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        grad.putpixel(
            (0, y), tuple(int(top_rgb[i] + (bottom_rgb[i] - top_rgb[i]) * t) for i in range(3)) + (255,)
        )
    return grad.resize((w, h))


def draw_text(recipe, w, h):
    """Letters and numbers: bright fill, dark outline, soft shadow.

    Each character takes its own palette colour (by letter or digit value, or
    the picture's "color"), so "12" drawn here looks like the digits 1 and 2 put
    side by side, as the games compose two-digit numbers.
    """
    text = recipe["text"]
    s = SUPERSAMPLE
    height_frac = recipe.get("height", 0.72)
    # Size the font by a fixed cap height so every letter of a set matches.
    size = int(h * s * height_frac / 0.70)
    stroke = max(2, int(size * 0.055))
    # Numbers of the same length share one size (sized as if all eights), so 11 is not
    # drawn bigger than 88.
    ref = recipe.get("size_as") or ("8" * len(text) if text.isdigit() and len(text) > 1 else text)
    path = _text_font(text, recipe)
    _, ref_outline, _, _, ref_pad = _text_masks(ref, size, stroke, path)
    max_w, max_h = w * s * 0.92, h * s * 0.92
    inner_w, inner_h = ref_outline.width - 2 * ref_pad, ref_outline.height - 2 * ref_pad
    if inner_w > max_w or inner_h > max_h:
        k = min(max_w / inner_w, max_h / inner_h)
        size = int(size * k)
        stroke = max(2, int(size * 0.055))
    fill, outline, origin, font, pad = _text_masks(text, size, stroke, path)
    tw, th = outline.size
    colours = []
    for i, ch in enumerate(text):
        if "color" in recipe:
            colours.append(hex_rgb(recipe["color"]))
        elif ch.isdigit():
            colours.append(palette_rgb(int(ch)))
        elif ch.isalpha():
            colours.append(palette_rgb(ord(ch.lower()) - ord("a")))
        else:
            colours.append(palette_rgb(i))
    # Per-character fill: paint each character's share of the row in its colour.
    layer = Image.new("RGBA", (tw, th), (0, 0, 0, 0))
    x = origin[0]
    for ch, rgb in zip(text, colours):
        adv = font.getlength(ch)
        grad = _gradient(int(adv) + stroke * 2 + 2, th, shade(rgb, 1.35), shade(rgb, 0.9))
        layer.alpha_composite(grad, (max(0, int(x) - stroke), 0))
        x += adv
    filled = Image.new("RGBA", (tw, th), (0, 0, 0, 0))
    filled.paste(layer, (0, 0), fill)
    dark = recipe.get("outline")
    dark_rgb = hex_rgb(dark) if dark else shade(colours[0], 0.45) if len(set(colours)) == 1 else (52, 48, 84)
    out_layer = Image.new("RGBA", (tw, th), dark_rgb + (0,))
    out_layer.putalpha(outline)
    shadow = Image.new("RGBA", (tw, th), (30, 30, 60, 0))
    shadow.putalpha(outline.filter(ImageFilter.GaussianBlur(stroke)).point(lambda v: v * 70 // 255))
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    ox, oy = (w * s - tw) // 2, (h * s - th) // 2
    paste(big, shadow, ox, oy + stroke)
    paste(big, out_layer, ox, oy)
    paste(big, filled, ox, oy)
    # A white shine across the upper part of each stroke.
    shine = fill.filter(ImageFilter.GaussianBlur(stroke * 0.4))
    shine = ImageChops.subtract(shine, ImageChops.offset(shine, 0, -stroke))
    shine_layer = Image.new("RGBA", (tw, th), (255, 255, 255, 0))
    shine_layer.putalpha(shine.point(lambda v: v * 90 // 255))
    paste(big, shine_layer, ox, oy)
    return big.resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------- shapes


def _regular(n, cx, cy, r, start=-90.0):
    return [
        (cx + r * math.cos(math.radians(start + 360.0 * i / n)), cy + r * math.sin(math.radians(start + 360.0 * i / n)))
        for i in range(n)
    ]


def _star(cx, cy, r, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(-90 + 180.0 * i / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def _heart(cx, cy, r):
    pts = []
    for i in range(120):
        t = 2 * math.pi * i / 120
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * r / 17, cy - y * r / 17 - r * 0.05))
    return pts


def _ellipse_pts(cx, cy, rx, ry, a0=0.0, a1=360.0, n=120):
    return [
        (cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)), cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
        for i in range(n + 1)
    ]


def shape_outline(name, size):
    """Closed outline (list of points) of a named shape in a size x size box.

    Returns (points, sides): sides is the list of the shape's sides as point
    lists (straight sides have two points), used to pull them apart.
    """
    c = size / 2
    r = size * 0.42
    if name == "circle":
        pts = _ellipse_pts(c, c, r, r)
        return pts, [pts]
    if name == "oval":
        pts = _ellipse_pts(c, c, r, r * 0.66)
        return pts, [pts]
    if name == "semicircle":
        arc = _ellipse_pts(c, c + r * 0.35, r, r, 180, 360, 60)
        return arc, [arc, [arc[-1], arc[0]]]
    if name == "crescent":
        return None, None
    if name == "heart":
        pts = _heart(c, c, r)
        return pts, [pts]
    if name == "square":
        pts = [(c - r * 0.8, c - r * 0.8), (c + r * 0.8, c - r * 0.8), (c + r * 0.8, c + r * 0.8), (c - r * 0.8, c + r * 0.8)]
    elif name == "rectangle":
        pts = [(c - r, c - r * 0.55), (c + r, c - r * 0.55), (c + r, c + r * 0.55), (c - r, c + r * 0.55)]
    elif name == "triangle":
        pts = [(c, c - r * 0.95), (c + r * 1.0, c + r * 0.75), (c - r * 1.0, c + r * 0.75)]
    elif name == "diamond":
        pts = [(c, c - r), (c + r * 0.7, c), (c, c + r), (c - r * 0.7, c)]
    elif name == "trapezoid":
        pts = [(c - r * 0.55, c - r * 0.55), (c + r * 0.55, c - r * 0.55), (c + r, c + r * 0.55), (c - r, c + r * 0.55)]
    elif name == "parallelogram":
        pts = [(c - r * 0.6, c - r * 0.5), (c + r, c - r * 0.5), (c + r * 0.6, c + r * 0.5), (c - r, c + r * 0.5)]
    elif name == "star":
        pts = _star(c, c + r * 0.06, r * 1.05)
    elif name in POLYGON_SIDES:
        n = POLYGON_SIDES[name]
        start = -90.0 if n % 2 else -90.0 + 180.0 / n
        pts = _regular(n, c, c, r, start)
    else:
        raise RecipeError("unknown shape %r" % name)
    sides = [[pts[i], pts[(i + 1) % len(pts)]] for i in range(len(pts))]
    return pts, sides


POLYGON_SIDES = {"pentagon": 5, "hexagon": 6, "heptagon": 7, "octagon": 8, "nonagon": 9, "decagon": 10}

SHAPE_COLOURS = {
    "circle": "#ef476f",
    "square": "#1ba6e0",
    "triangle": "#5cc05c",
    "rectangle": "#f78c1f",
    "oval": "#7b61d6",
    "star": "#ffc43d",
    "heart": "#ff4f7b",
    "diamond": "#06b6a4",
    "pentagon": "#3f7de8",
    "hexagon": "#e85d3a",
    "heptagon": "#a05cd6",
    "octagon": "#e63946",
    "crescent": "#f5b700",
    "semicircle": "#ff8fab",
    "trapezoid": "#2a9d8f",
    "parallelogram": "#8ac926",
}


def _shape_mask(name, size):
    mask = Image.new("L", (size, size), 0)
    d = ImageDraw.Draw(mask)
    if name == "crescent":
        c, r = size / 2, size * 0.42
        d.ellipse((c - r, c - r, c + r, c + r), fill=255)
        off = r * 0.45
        d.ellipse((c - r + off, c - r - off * 0.35, c + r + off, c + r - off * 0.35), fill=0)
        return mask
    pts, _ = shape_outline(name, size)
    d.polygon(pts, fill=255)
    return mask


def styled_mask(mask, rgb, outline_rgb=None, outline=None, gloss=True):
    """Fills a (supersampled) mask with a soft gradient, a dark rim, a shine and a shadow."""
    w, h = mask.size
    outline = outline if outline is not None else max(4, w // 40)
    outline_rgb = outline_rgb or shade(rgb, 0.55)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    grown = _dilate(mask, outline)
    sh = Image.new("RGBA", (w, h), (30, 30, 60, 0))
    sh.putalpha(grown.filter(ImageFilter.GaussianBlur(outline)).point(lambda v: v * 60 // 255))
    out.alpha_composite(sh, (0, outline))
    rim = Image.new("RGBA", (w, h), outline_rgb + (0,))
    rim.putalpha(grown)
    out.alpha_composite(rim)
    fill = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    fill.paste(_gradient(w, h, shade(rgb, 1.3), shade(rgb, 0.92)), (0, 0), mask)
    out.alpha_composite(fill)
    if gloss:
        box = mask.getbbox()
        if box:
            x0, y0, x1, y1 = box
            g = Image.new("L", (w, h), 0)
            ImageDraw.Draw(g).ellipse(
                (x0 + (x1 - x0) * 0.12, y0 + (y1 - y0) * 0.06, x0 + (x1 - x0) * 0.55, y0 + (y1 - y0) * 0.36), fill=110
            )
            g = ImageChops.multiply(g.filter(ImageFilter.GaussianBlur(w / 60)), mask)
            gl = Image.new("RGBA", (w, h), (255, 255, 255, 0))
            gl.putalpha(g)
            out.alpha_composite(gl)
    return out


def draw_shape(recipe, w, h):
    name = recipe["shape"]
    s = SUPERSAMPLE
    size = min(w, h) * s
    rgb = hex_rgb(recipe.get("color", SHAPE_COLOURS.get(name, PALETTE[0])))
    img = styled_mask(_shape_mask(name, size), rgb)
    return _centre(img.resize((min(w, h), min(w, h)), Image.LANCZOS), w, h)


def draw_sides(recipe, w, h):
    """The sides of a shape pulled apart, each its own colour, with their count.

    Beside the shape itself this reads without words: the child counts the
    sticks, sees the number, and finds the shape they came from.
    """
    name = recipe["sides"]
    s = SUPERSAMPLE
    size = min(w, h) * s
    _, sides = shape_outline(name, size)
    c = size / 2
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    width = max(6, size // 22)
    # Shrink the shape a little so the pulled-out sides stay in the frame.
    k = 0.78
    push = size * 0.07
    for i, side in enumerate(sides):
        pts = [(c + (x - c) * k, c + (y - c) * k) for x, y in side]
        mx = sum(p[0] for p in pts) / len(pts)
        my = sum(p[1] for p in pts) / len(pts)
        dist = math.hypot(mx - c, my - c) or 1
        dx, dy = (mx - c) / dist * push, (my - c) / dist * push
        moved = [(x + dx, y + dy) for x, y in pts]
        # Trim the ends so neighbouring sides do not touch.
        if len(moved) == 2:
            (x0, y0), (x1, y1) = moved
            t = 0.1
            moved = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t), (x1 - (x1 - x0) * t, y1 - (y1 - y0) * t)]
        else:
            cut = max(1, len(moved) // 14)
            moved = moved[cut:-cut]
        rgb = palette_rgb(i)
        dark = shade(rgb, 0.55)
        d.line(moved, fill=dark + (255,), width=width + width // 2, joint="curve")
        for p in (moved[0], moved[-1]):
            rr = (width + width // 2) / 2
            d.ellipse((p[0] - rr, p[1] - rr, p[0] + rr, p[1] + rr), fill=dark + (255,))
        d.line(moved, fill=rgb + (255,), width=width, joint="curve")
        for p in (moved[0], moved[-1]):
            rr = width / 2
            d.ellipse((p[0] - rr, p[1] - rr, p[0] + rr, p[1] + rr), fill=rgb + (255,))
    img = img.resize((min(w, h), min(w, h)), Image.LANCZOS)
    count = len(sides)
    number = draw_text({"text": str(count), "color": "#4a4e69", "outline": "#ffffff", "height": 0.34}, min(w, h), min(w, h))
    lift = {"triangle": 0.05, "semicircle": -0.07}.get(name, 0.0)
    img.alpha_composite(number, (0, round(min(w, h) * lift)))
    return _centre(img, w, h)


# ---------------------------------------------------------------- colour


def _splat_mask(size, seed):
    rnd = random.Random(seed)
    mask = Image.new("L", (size, size), 0)
    d = ImageDraw.Draw(mask)
    c = size / 2
    r = size * 0.30
    d.ellipse((c - r, c - r, c + r, c + r), fill=255)
    n = 11
    for i in range(n):
        a = 2 * math.pi * (i + rnd.uniform(-0.25, 0.25)) / n
        dist = r * rnd.uniform(0.75, 1.0)
        rr = r * rnd.uniform(0.28, 0.45)
        x, y = c + dist * math.cos(a), c + dist * math.sin(a)
        d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=255)
        if rnd.random() < 0.55:
            dd = r * rnd.uniform(1.35, 1.55)
            dr = r * rnd.uniform(0.07, 0.13)
            x, y = c + dd * math.cos(a + 0.15), c + dd * math.sin(a + 0.15)
            d.ellipse((x - dr, y - dr, x + dr, y + dr), fill=255)
    return mask.filter(ImageFilter.GaussianBlur(size / 120)).point(lambda v: 255 if v > 127 else 0)


def _metal_fill(mask, rgb):
    w, h = mask.size
    stops = [(0.0, shade(rgb, 0.8)), (0.2, shade(rgb, 0.85)), (0.33, shade(rgb, 1.8)),
             (0.45, shade(rgb, 1.05)), (0.57, shade(rgb, 0.66)), (0.7, shade(rgb, 1.6)),
             (0.84, shade(rgb, 0.9)), (1.0, shade(rgb, 0.8))]
    import numpy as np

    # Bands run diagonally across the whole splat, from corner to corner.
    yy, xx = np.mgrid[0:h, 0:w]
    t = ((xx / max(1, w - 1)) * 0.6 + (yy / max(1, h - 1)) * 0.4).ravel()
    ts = [st[0] for st in stops]
    rgb_arr = np.stack([np.interp(t, ts, [st[1][j] for st in stops]) for j in range(3)], axis=1)
    grad = Image.fromarray(rgb_arr.reshape(h, w, 3).astype(np.uint8), "RGB").convert("RGBA")
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.paste(grad, (0, 0), mask)
    return out


def draw_splat(recipe, w, h):
    """A paint splat of one colour; light colours get a darker rim so they show on white."""
    rgb = hex_rgb(recipe["splat"])
    s = SUPERSAMPLE
    size = min(w, h) * s
    seed = recipe.get("seed", recipe["splat"])
    lum = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]
    rim = (150, 150, 160) if lum > 200 else shade(rgb, 0.6) if lum > 40 else (90, 90, 100)
    mask = _splat_mask(size, seed)
    img = styled_mask(mask, rgb, outline_rgb=rim)
    if recipe.get("metal"):
        # Gold reads as metal, not yellow: bright and dark bands across it, like polished metal.
        img.alpha_composite(_metal_fill(mask, rgb))
        sparkle = Image.new("L", (size, size), 0)
        sd = ImageDraw.Draw(sparkle)
        for cx, cy, rr in ((0.38, 0.36, 0.07), (0.62, 0.58, 0.045)):
            pts = _star(size * cx, size * cy, size * rr, 4, 0.25)
            sd.polygon(pts, fill=230)
        layer = Image.new("RGBA", (size, size), (255, 255, 255, 0))
        layer.putalpha(sparkle)
        img.alpha_composite(layer)
    return _centre(img.resize((min(w, h), min(w, h)), Image.LANCZOS), w, h)


# ---------------------------------------------------------------- counting


def _count_rows(n):
    layouts = {1: [1], 2: [2], 3: [3], 4: [2, 2], 5: [3, 2], 6: [3, 3], 7: [4, 3], 8: [4, 4], 9: [3, 3, 3], 10: [4, 3, 3]}
    if n in layouts:
        return layouts[n]
    rows = []
    per = 5 if n > 12 else 4
    while n > 0:
        rows.append(min(per, n))
        n -= per
    return rows


def _wide_rows(n, w, h):
    """Rows for a wide strip that keep each thing biggest; on a tie the shorter rows, which
    read at a glance (three and three rather than six in a line)."""
    best, best_cell = [n], 0.0
    for r in range(1, min(n, 4) + 1):
        per = -(-n // r)
        cell = min(w / per, h / r)
        if cell >= best_cell - 1e-6:
            # Longer rows first, as the square layouts have them.
            best, best_cell = [per - (1 if i >= n - (per - 1) * r else 0) for i in range(r)], cell
    return best


def _count_layout(recipe, w, h):
    n = int(recipe["count"])
    return _wide_rows(n, w, h) if recipe.get("layout") == "wide" else _count_rows(n)


def draw_count(recipe, w, h):
    """n of the same thing, in even rows with clear gaps, to count one by one.
    "layout": "wide" lays them in the fewest rows that keep each thing biggest."""
    rows = _count_layout(recipe, w, h)
    cols = max(rows)
    cell = min(w / cols, h / len(rows))
    item = draw_emoji({"emoji": recipe["emoji"], "margin": 0.02}, int(cell * 0.98), int(cell * 0.98))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    top = (h - cell * len(rows)) / 2
    for r, k in enumerate(rows):
        left = (w - cell * k) / 2
        for i in range(k):
            out.alpha_composite(item, (int(left + i * cell + (cell - item.width) / 2), int(top + r * cell + (cell - item.height) / 2)))
    return out


# ---------------------------------------------------------------- cards


def _rounded_mask(w, h, radius):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w - 1, h - 1), radius=radius, fill=255)
    return m


def _card(w, h, rgb, radius_frac=0.14, inset=0.04):
    s = SUPERSAMPLE
    W, H = w * s, h * s
    ins = int(min(W, H) * inset)
    m = Image.new("L", (W, H), 0)
    ImageDraw.Draw(m).rounded_rectangle((ins, ins, W - ins, H - ins * 1.6), radius=int(min(W, H) * radius_frac), fill=255)
    return styled_mask(m, rgb, gloss=False).resize((w, h), Image.LANCZOS)


def draw_calendar(recipe, w, h):
    """A calendar page: coloured band with rings, the month's number, and a small emblem."""
    month = int(recipe["calendar"])
    rgb = hex_rgb(recipe.get("color", PALETTE[(month - 1) % len(PALETTE)]))
    s = SUPERSAMPLE
    W, H = w * s, h * s
    ins = int(W * 0.06)
    page = Image.new("L", (W, H), 0)
    ImageDraw.Draw(page).rounded_rectangle((ins, ins * 1.6, W - ins, H - ins * 1.2), radius=W // 10, fill=255)
    img = styled_mask(page, (255, 253, 245), outline_rgb=shade(rgb, 0.6), gloss=False)
    band = Image.new("L", (W, H), 0)
    ImageDraw.Draw(band).rectangle((0, 0, W, int(H * 0.34)), fill=255)
    band = ImageChops.multiply(band, page)
    band_layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    band_layer.paste(_gradient(W, H, shade(rgb, 1.25), rgb), (0, 0), band)
    img.alpha_composite(band_layer)
    d = ImageDraw.Draw(img)
    for i in range(4):
        x = W * (0.24 + 0.173 * i)
        rr = W * 0.035
        d.rounded_rectangle((x - rr, ins * 0.6, x + rr, ins * 3.2), radius=int(rr), fill=(90, 90, 110, 255))
    img = img.resize((w, h), Image.LANCZOS)
    num = draw_text({"text": str(month), "color": recipe.get("color", PALETTE[(month - 1) % len(PALETTE)]), "height": 0.34}, w, h)
    img.alpha_composite(num, (0, int(h * 0.13)))
    if recipe.get("emoji"):
        em = draw_emoji({"emoji": recipe["emoji"], "margin": 0.0}, int(w * 0.36), int(h * 0.36))
        img.alpha_composite(em, (int(w * 0.60), int(h * 0.58)))
    return img


def draw_day(recipe, w, h):
    """A day card: its colour, its place in the week as a number and as a row of dots."""
    day = int(recipe["day"])
    total = int(recipe.get("of", 7))
    rgb = hex_rgb(recipe.get("color", PALETTE[(day - 1) % len(PALETTE)]))
    img = _card(w, h, rgb)
    if recipe.get("emoji"):
        # Picture, number and dots each keep a band of their own: the number never sits on the
        # dots, even on the small cards of the week's strip.
        em = draw_emoji({"emoji": recipe["emoji"], "margin": 0.0}, int(w * 0.46), int(h * 0.46))
        img.alpha_composite(em, ((w - em.width) // 2, int(h * 0.05)))
        num = draw_text({"text": str(day), "color": "#ffffff", "outline": "#3d3b5c", "height": 0.19}, w, h)
        img.alpha_composite(num, (0, int(h * 0.115)))
    else:
        num = draw_text({"text": str(day), "color": "#ffffff", "outline": "#3d3b5c", "height": 0.45}, w, h)
        img.alpha_composite(num, (0, -int(h * 0.06)))
    d = ImageDraw.Draw(img)
    dot = w * 0.085
    gap = w * 0.028
    row = total * dot + (total - 1) * gap
    x0 = (w - row) / 2
    y = h * 0.79 if recipe.get("emoji") else h * 0.76
    for i in range(total):
        x = x0 + i * (dot + gap)
        filled = i == day - 1
        d.ellipse(
            (x, y, x + dot, y + dot),
            fill=(255, 255, 255, 255) if filled else shade(rgb, 0.75) + (255,),
            outline=(61, 59, 92, 255),
            width=max(1, w // 128),
        )
    return img


def draw_badge(recipe, w, h):
    """A round coloured badge holding another picture (flags, category emblems)."""
    rgb = hex_rgb(recipe.get("color", "#ffffff"))
    s = SUPERSAMPLE
    size = min(w, h) * s
    m = Image.new("L", (size, size), 0)
    c, r = size / 2, size * 0.44
    ImageDraw.Draw(m).ellipse((c - r, c - r, c + r, c + r), fill=255)
    img = styled_mask(m, rgb).resize((min(w, h), min(w, h)), Image.LANCZOS)
    inner = render(recipe["badge"], int(min(w, h) * 0.66), int(min(w, h) * 0.66))
    img.alpha_composite(inner, ((img.width - inner.width) // 2, (img.height - inner.height) // 2))
    return _centre(img, w, h)


# ---------------------------------------------------------------- drawings by code


def _draw_whole_avocado(w, h):
    """A big round Brazilian avocado, whole, smooth and bright green, with a leaf."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    d.ellipse((W * 0.12, H * 0.26, W * 0.88, H * 0.94), fill=255)
    d.ellipse((W * 0.24, H * 0.14, W * 0.76, H * 0.66), fill=255)
    m = m.filter(ImageFilter.GaussianBlur(W / 40)).point(lambda v: 255 if v > 110 else 0)
    img = styled_mask(m, (66, 150, 48), outline_rgb=(34, 80, 24))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((W * 0.47, H * 0.04, W * 0.53, H * 0.16), radius=int(W * 0.02), fill=(110, 75, 40, 255))
    leaf = [(W * 0.52, H * 0.09), (W * 0.70, H * 0.01), (W * 0.82, H * 0.07), (W * 0.66, H * 0.14)]
    d.polygon(leaf, fill=(70, 160, 60, 255), outline=(40, 90, 30, 255))
    # Freckles of the skin.
    rnd = random.Random(7)
    for _ in range(26):
        x, y = rnd.uniform(0.25, 0.75) * W, rnd.uniform(0.35, 0.85) * H
        rr = W * 0.007
        d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=(110, 185, 80, 255))
    return img.resize((w, h), Image.LANCZOS)


def _draw_xylophone(w, h):
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    n = 6
    x0, x1 = W * 0.14, W * 0.86
    bw = (x1 - x0) / n
    frame = (140, 90, 50, 255)
    d.polygon([(x0, H * 0.30), (x1, H * 0.45), (x1, H * 0.50), (x0, H * 0.35)], fill=frame)
    d.polygon([(x0, H * 0.72), (x1, H * 0.62), (x1, H * 0.67), (x0, H * 0.77)], fill=frame)
    for i in range(n):
        bx = x0 + i * bw
        top = H * (0.20 + 0.035 * i)
        bottom = H * (0.86 - 0.035 * i)
        rgb = palette_rgb(i)
        d.rounded_rectangle((bx + bw * 0.1, top, bx + bw * 0.9, bottom), radius=int(bw * 0.25), fill=rgb + (255,), outline=shade(rgb, 0.55) + (255,), width=s * 3)
        for yy in (top + (bottom - top) * 0.18, bottom - (bottom - top) * 0.18):
            rr = bw * 0.08
            d.ellipse((bx + bw / 2 - rr, yy - rr, bx + bw / 2 + rr, yy + rr), fill=(230, 230, 230, 255))
    # Two mallets.
    for sx, ang in ((0.30, -30), (0.70, 30)):
        cx, cy = W * sx, H * 0.9
        ex, ey = cx + math.sin(math.radians(ang)) * W * 0.25, cy - math.cos(math.radians(ang)) * H * 0.25
        d.line((cx, cy, ex, ey), fill=(120, 80, 40, 255), width=s * 6)
        rr = W * 0.045
        d.ellipse((ex - rr, ey - rr, ex + rr, ey + rr), fill=(239, 71, 111, 255), outline=(120, 30, 50, 255), width=s * 2)
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img, int(w * 0.8), int(h * 0.8)), max(2, w // 40))


def _draw_flower(w, h, petal_rgb, centre_rgb, petals=12, petal_len=0.34, petal_w=0.11):
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    c = W / 2
    cy = H * 0.42
    # Stem and leaf first, behind the head.
    d = ImageDraw.Draw(img)
    d.line((c, cy, c, H * 0.95), fill=(70, 150, 60, 255), width=int(W * 0.035))
    d.ellipse((c, H * 0.68, c + W * 0.22, H * 0.78), fill=(90, 175, 70, 255))
    head = Image.new("L", (W, H), 0)
    for i in range(petals):
        a = 2 * math.pi * i / petals
        petal = Image.new("L", (W, H), 0)
        pd = ImageDraw.Draw(petal)
        pd.ellipse((c - W * petal_w, cy - W * petal_len, c + W * petal_w, cy), fill=255)
        petal = petal.rotate(math.degrees(a), center=(c, cy))
        head = ImageChops.lighter(head, petal)
    img.alpha_composite(styled_mask(head, petal_rgb, outline_rgb=shade(petal_rgb, 0.62) if sum(petal_rgb) < 700 else (170, 170, 185), outline=W // 70, gloss=False))
    cm = Image.new("L", (W, H), 0)
    r = W * 0.11
    ImageDraw.Draw(cm).ellipse((c - r, cy - r, c + r, cy + r), fill=255)
    img.alpha_composite(styled_mask(cm, centre_rgb, outline=W // 90))
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img, int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_dots(w, h):
    """A little house of numbered dots, the first three joined: the connect-the-dots sign."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    pts = [(0.22, 0.84), (0.22, 0.46), (0.50, 0.16), (0.78, 0.46), (0.78, 0.84)]
    pts = [(x * W, y * H) for x, y in pts]
    d.line(pts[:3], fill=(61, 59, 92, 255), width=W // 28, joint="curve")
    for a, b in ((pts[2], pts[3]), (pts[3], pts[4]), (pts[4], pts[0])):
        # The lines still to draw, dashed.
        n = 7
        for k in range(0, n, 2):
            p0 = (a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n)
            p1 = (a[0] + (b[0] - a[0]) * (k + 1) / n, a[1] + (b[1] - a[1]) * (k + 1) / n)
            d.line((p0, p1), fill=(160, 160, 185, 255), width=W // 60)
    r = W * 0.095
    for i, (x, y) in enumerate(pts):
        rgb = palette_rgb(i)
        d.ellipse((x - r, y - r, x + r, y + r), fill=rgb + (255,), outline=(61, 59, 92, 255), width=W // 80)
    img = img.resize((w, h), Image.LANCZOS)
    for i, (x, y) in enumerate(pts):
        n = draw_text({"text": str(i + 1), "color": "#ffffff", "outline": "#3d3b5c", "height": 0.56}, int(2 * r / s), int(2 * r / s))
        paste(img, n, x / s - n.width / 2, y / s - n.height / 2)
    pencil = draw_emoji({"emoji": "✏️", "margin": 0.0}, w // 3, h // 3)
    paste(img, pencil, w * 0.56, h * 0.52)
    return sticker(_fit(img, int(w * 0.84), int(h * 0.84)), max(2, w // 40))


# ---------------------------------------------------------------- the hen's chick (the other young: baby.py)


def _ell(d, cx, cy, rx, ry, fill, outline=None, width=0):
    d.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=fill, outline=outline, width=width)


def _draw_chick(w, h):
    """A round, fluffy chick beside the eggshell it came from: a small pointed beak."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    yellow, line = (255, 214, 64, 255), (196, 140, 20, 255)
    lw = W // 110
    # Eggshell half at its feet.
    d.chord((W * 0.06, H * 0.62, W * 0.36, H * 0.98), 0, 180, fill=(250, 244, 230, 255), outline=(190, 170, 140, 255), width=lw)
    zig = [(W * 0.06 + W * 0.3 * i / 6, H * 0.80 - (H * 0.05 if i % 2 else 0)) for i in range(7)]
    d.line(zig, fill=(190, 170, 140, 255), width=lw)
    for lx in (0.52, 0.64):
        d.line((W * lx, H * 0.80, W * lx, H * 0.92), fill=(245, 140, 30, 255), width=lw * 3)
        d.line((W * (lx - 0.04), H * 0.93, W * (lx + 0.05), H * 0.93), fill=(245, 140, 30, 255), width=lw * 3)
    _ell(d, W * 0.58, H * 0.62, W * 0.22, H * 0.2, yellow, line, lw)        # body
    _ell(d, W * 0.60, H * 0.36, W * 0.17, W * 0.17, yellow, line, lw)       # head
    for k in range(3):                                                      # fluff on top
        d.arc((W * (0.54 + 0.035 * k), H * 0.14, W * (0.6 + 0.035 * k), H * 0.22), 180, 360, fill=line, width=lw)
    _ell(d, W * 0.52, H * 0.64, W * 0.11, H * 0.075, (255, 196, 40, 255), line, lw)  # wing
    d.polygon([(W * 0.74, H * 0.36), (W * 0.86, H * 0.40), (W * 0.74, H * 0.44)], fill=(245, 140, 30, 255), outline=(190, 90, 20, 255))
    _ell(d, W * 0.66, H * 0.32, W * 0.028, W * 0.034, (40, 32, 40, 255))
    _ell(d, W * 0.675, H * 0.31, W * 0.01, W * 0.01, (255, 255, 255, 255))
    _ell(d, W * 0.63, H * 0.43, W * 0.035, W * 0.02, (255, 150, 150, 160))
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


# ---------------------------------------------------------------- things the emoji font draws wrongly


def _draw_acoustic_guitar(w, h):
    """Violão: a wooden acoustic guitar with a round sound hole (the font's guitar is electric)."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    wood, edge, dark = (226, 160, 84, 255), (140, 84, 36, 255), (92, 56, 30, 255)
    lw = W // 90
    d.rounded_rectangle((W * 0.455, H * 0.06, W * 0.545, H * 0.5), radius=int(W * 0.01), fill=dark)       # neck
    d.rounded_rectangle((W * 0.43, H * 0.02, W * 0.57, H * 0.13), radius=int(W * 0.03), fill=dark)         # head
    for k in range(3):
        for sgn in (-1, 1):
            _ell(d, W * (0.5 + sgn * 0.095), H * (0.04 + 0.035 * k), W * 0.02, W * 0.014, (230, 230, 230, 255))
    _ell(d, W * 0.5, H * 0.56, W * 0.2, H * 0.15, wood, edge, lw)      # upper bout
    _ell(d, W * 0.5, H * 0.78, W * 0.26, H * 0.18, wood, edge, lw)     # lower bout
    _ell(d, W * 0.5, H * 0.62, W * 0.17, H * 0.1, wood)                # waist filled
    _ell(d, W * 0.5, H * 0.64, W * 0.075, W * 0.075, (60, 36, 20, 255), edge, lw)   # sound hole
    d.rounded_rectangle((W * 0.42, H * 0.83, W * 0.58, H * 0.86), radius=int(W * 0.01), fill=dark)         # bridge
    for k in range(6):
        x = W * (0.47 + 0.012 * k)
        d.line((x, H * 0.08, x, H * 0.845), fill=(245, 240, 225, 255), width=max(1, lw // 3))
    img = img.resize((w, h), Image.LANCZOS)
    img = img.rotate(-28, resample=Image.BICUBIC, expand=True)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_teacup(w, h):
    """Xícara: an empty cup on its saucer, so it reads as the cup, not as coffee."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cup, line, band = (255, 255, 255, 255), (70, 110, 170, 255), (90, 150, 230, 255)
    lw = W // 70
    _ell(d, W * 0.5, H * 0.78, W * 0.42, H * 0.09, (214, 232, 250, 255), line, lw)   # saucer
    d.arc((W * 0.62, H * 0.34, W * 0.92, H * 0.62), 250, 110, fill=line, width=lw * 4)  # handle
    d.arc((W * 0.62, H * 0.34, W * 0.92, H * 0.62), 250, 110, fill=cup, width=lw * 2)
    d.chord((W * 0.18, H * 0.06, W * 0.78, H * 0.86), 0, 180, fill=cup, outline=line, width=lw)  # bowl
    d.rectangle((W * 0.2, H * 0.46, W * 0.76, H * 0.52), fill=band)
    _ell(d, W * 0.48, H * 0.46, W * 0.30, H * 0.06, (236, 242, 250, 255), line, lw)  # empty rim, seen from above
    for k, col in enumerate(((239, 71, 111), (255, 196, 61), (92, 192, 92))):
        _ell(d, W * (0.36 + 0.12 * k), H * 0.63, W * 0.03, W * 0.03, col + (255,))
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_windsurf(w, h):
    """Windsurf: a board with its tall sail on the sea (the font only has a surfer on a wave)."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    lw = W // 90
    line = (61, 59, 92, 255)
    d.chord((W * 0.04, H * 0.74, W * 0.96, H * 1.0), 180, 360, fill=(90, 176, 236, 255))        # sea
    for k in range(4):
        d.arc((W * (0.08 + 0.22 * k), H * 0.8, W * (0.26 + 0.22 * k), H * 0.88), 200, 340, fill=(255, 255, 255, 255), width=lw * 2)
    d.rounded_rectangle((W * 0.14, H * 0.76, W * 0.86, H * 0.82), radius=int(H * 0.03), fill=(255, 255, 255, 255), outline=line, width=lw)  # board
    d.line((W * 0.50, H * 0.78, W * 0.47, H * 0.08), fill=line, width=lw * 2)                  # mast
    sail = [(W * 0.47, H * 0.08), (W * 0.80, H * 0.62), (W * 0.50, H * 0.76)]
    d.polygon(sail, fill=(255, 112, 166, 255), outline=line, width=lw)
    d.polygon([(W * 0.47, H * 0.08), (W * 0.64, H * 0.36), (W * 0.49, H * 0.42)], fill=(255, 196, 61, 255))
    d.polygon([(W * 0.49, H * 0.42), (W * 0.72, H * 0.50), (W * 0.50, H * 0.62)], fill=(27, 166, 224, 255))
    d.polygon(sail, outline=line, width=lw)
    d.line((W * 0.49, H * 0.5, W * 0.74, H * 0.56), fill=line, width=lw * 2)                   # boom
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_toucan(w, h):
    """Tucano: black, with a white throat and a huge orange bill; no other bird looks like it."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    lw = W // 100
    black, line = (40, 38, 48, 255), (20, 18, 26, 255)
    d.rounded_rectangle((W * 0.08, H * 0.80, W * 0.92, H * 0.86), radius=int(H * 0.03), fill=(130, 86, 48, 255))  # branch
    d.polygon([(W * 0.30, H * 0.70), (W * 0.18, H * 0.96), (W * 0.34, H * 0.96), (W * 0.40, H * 0.74)], fill=black)  # tail
    _ell(d, W * 0.40, H * 0.56, W * 0.17, H * 0.26, black, line, lw)                 # body
    _ell(d, W * 0.46, H * 0.30, W * 0.13, W * 0.13, black, line, lw)                 # head
    _ell(d, W * 0.50, H * 0.43, W * 0.085, H * 0.12, (255, 246, 214, 255))          # white throat
    _ell(d, W * 0.47, H * 0.70, W * 0.05, H * 0.05, (226, 50, 44, 255))             # red under the tail
    # The bill: long, curved, orange with a yellow top and a black tip.
    d.polygon([(W * 0.54, H * 0.22), (W * 0.80, H * 0.25), (W * 0.95, H * 0.34), (W * 0.90, H * 0.38),
               (W * 0.72, H * 0.36), (W * 0.56, H * 0.36)], fill=(255, 150, 30, 255), outline=(170, 80, 20, 255), width=lw)
    d.polygon([(W * 0.54, H * 0.22), (W * 0.80, H * 0.25), (W * 0.93, H * 0.32), (W * 0.72, H * 0.29), (W * 0.56, H * 0.28)],
              fill=(255, 214, 40, 255))
    d.polygon([(W * 0.88, H * 0.30), (W * 0.95, H * 0.34), (W * 0.90, H * 0.38)], fill=line)
    _ell(d, W * 0.49, H * 0.27, W * 0.045, W * 0.045, (90, 170, 240, 255))          # blue eye ring
    _ell(d, W * 0.49, H * 0.27, W * 0.022, W * 0.022, (20, 18, 26, 255))
    _ell(d, W * 0.497, H * 0.262, W * 0.008, W * 0.008, (255, 255, 255, 255))
    for fx in (0.38, 0.46):
        d.line((W * fx, H * 0.78, W * fx, H * 0.83), fill=(90, 110, 160, 255), width=lw * 3)
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_crow(w, h):
    """Corvo: a big black crow standing on the ground, seen side on and facing right, with a
    thick grey bill and a long tail; a standing bird, never the little flying bluebird recoloured."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    lw = W // 100
    black, line = (44, 46, 60, 255), (18, 18, 26, 255)
    sheen = (78, 92, 140, 255)
    d.ellipse((W * 0.14, H * 0.86, W * 0.86, H * 0.95), fill=(120, 170, 80, 255))  # grass underfoot
    # Legs and toes first, so the body hides their tops.
    for fx in (0.44, 0.54):
        d.line((W * fx, H * 0.68, W * (fx - 0.02), H * 0.88), fill=(60, 56, 64, 255), width=lw * 3)
        for toe in (-0.06, 0.0, 0.05):
            d.line((W * (fx - 0.02), H * 0.88, W * (fx - 0.02 + toe), H * 0.90), fill=(60, 56, 64, 255), width=lw * 2)
    # A long tail sloping down to the left.
    d.polygon([(W * 0.30, H * 0.52), (W * 0.06, H * 0.78), (W * 0.12, H * 0.84), (W * 0.40, H * 0.66)], fill=black, outline=line)
    _ell(d, W * 0.46, H * 0.56, W * 0.22, H * 0.17, black, line, lw)   # body, leaning forward
    _ell(d, W * 0.42, H * 0.54, W * 0.15, H * 0.09, sheen)             # the wing's blue sheen
    d.line((W * 0.30, H * 0.58, W * 0.56, H * 0.50), fill=line, width=lw)
    d.line((W * 0.32, H * 0.62, W * 0.56, H * 0.56), fill=line, width=lw)
    _ell(d, W * 0.68, H * 0.36, W * 0.13, W * 0.12, black, line, lw)   # head
    # The bill: long, thick and slightly hooked.
    d.polygon([(W * 0.76, H * 0.30), (W * 0.97, H * 0.36), (W * 0.78, H * 0.44)], fill=(96, 96, 108, 255), outline=line)
    d.line((W * 0.78, H * 0.37, W * 0.95, H * 0.365), fill=line, width=lw)
    _ell(d, W * 0.71, H * 0.32, W * 0.035, W * 0.035, (255, 255, 255, 255))  # eye
    _ell(d, W * 0.72, H * 0.32, W * 0.018, W * 0.018, (20, 18, 26, 255))
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_hen(w, h):
    """Galinha: a plump brown hen standing, whole body like the rooster beside her, but round,
    with a small comb and a short tail, no sickle feathers."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    lw = W // 100
    brown, line = (196, 120, 62, 255), (120, 66, 30, 255)
    light = (226, 164, 104, 255)
    red, beak, leg = (230, 52, 48, 255), (255, 186, 40, 255), (240, 150, 40, 255)
    for fx in (0.44, 0.56):  # legs and toes
        d.line((W * fx, H * 0.72, W * fx, H * 0.90), fill=leg, width=lw * 3)
        for toe in (-0.06, 0.0, 0.06):
            d.line((W * fx, H * 0.90, W * (fx + toe), H * 0.93), fill=leg, width=lw * 2)
    # A short tail fanned up behind.
    tail = shade(brown[:3], 0.8) + (255,)
    for tx, ty, rx, ry in ((0.20, 0.40, 0.08, 0.13), (0.27, 0.36, 0.07, 0.12), (0.15, 0.48, 0.08, 0.10)):
        _ell(d, W * tx, H * ty, W * rx, H * ry, tail, line, lw)
    _ell(d, W * 0.48, H * 0.58, W * 0.27, H * 0.20, brown, line, lw)            # round body
    _ell(d, W * 0.44, H * 0.58, W * 0.15, H * 0.09, light, line, lw)            # wing
    for k in range(3):
        d.arc((W * (0.33 + 0.07 * k), H * 0.58, W * (0.43 + 0.07 * k), H * 0.68), 20, 160, fill=line, width=lw)
    _ell(d, W * 0.70, H * 0.34, W * 0.12, W * 0.12, brown, line, lw)            # head
    for k, cx in enumerate((0.64, 0.69, 0.74)):                                # small comb
        _ell(d, W * cx, H * (0.215 if k != 1 else 0.2), W * 0.03, W * 0.035, red)
    d.polygon([(W * 0.80, H * 0.32), (W * 0.92, H * 0.36), (W * 0.80, H * 0.40)], fill=beak, outline=(190, 120, 20, 255))
    _ell(d, W * 0.79, H * 0.45, W * 0.025, H * 0.04, red)                      # wattle
    _ell(d, W * 0.73, H * 0.31, W * 0.026, W * 0.026, (255, 255, 255, 255))
    _ell(d, W * 0.735, H * 0.31, W * 0.014, W * 0.014, (20, 18, 26, 255))
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_forget_me_not(w, h):
    """Miosótis: a spray of many tiny sky-blue five-petal flowers with yellow eyes on a branching
    stem, never one big flower head."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    green = (70, 150, 60, 255)
    lw = int(W * 0.022)
    d.line((W * 0.5, H * 0.95, W * 0.5, H * 0.55), fill=green, width=lw)
    d.line((W * 0.5, H * 0.72, W * 0.3, H * 0.48), fill=green, width=lw)
    d.line((W * 0.5, H * 0.66, W * 0.72, H * 0.44), fill=green, width=lw)
    d.ellipse((W * 0.50, H * 0.78, W * 0.70, H * 0.86), fill=(90, 175, 70, 255))
    d.ellipse((W * 0.30, H * 0.82, W * 0.50, H * 0.90), fill=(90, 175, 70, 255))
    blooms = [(0.30, 0.40, 0.10), (0.50, 0.30, 0.11), (0.72, 0.36, 0.10), (0.42, 0.16, 0.08),
              (0.62, 0.16, 0.08), (0.22, 0.22, 0.07), (0.82, 0.20, 0.07), (0.52, 0.48, 0.08)]
    for bx, by, r in blooms:
        cx, cy, R = W * bx, H * by, W * r
        for i in range(5):
            a = 2 * math.pi * i / 5 - math.pi / 2
            px, py = cx + math.cos(a) * R * 0.55, cy + math.sin(a) * R * 0.55
            _ell(d, px, py, R * 0.5, R * 0.5, (110, 170, 245, 255), (60, 110, 200, 255), max(1, lw // 3))
        _ell(d, cx, cy, R * 0.28, R * 0.28, (255, 224, 80, 255), (220, 160, 30, 255), max(1, lw // 4))
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_poppy(w, h):
    """Papoula: a red cup of four crinkled petals seen from the side, a black heart peeping out,
    on a tall bending stem with a bud: not a flat flower seen from above."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    green, dark = (80, 150, 70, 255), (50, 110, 50, 255)
    lw = int(W * 0.028)
    d.line([(W * 0.5, H * 0.52), (W * 0.48, H * 0.7), (W * 0.52, H * 0.96)], fill=green, width=lw, joint="curve")
    d.line([(W * 0.5, H * 0.82), (W * 0.70, H * 0.66), (W * 0.76, H * 0.58)], fill=green, width=int(lw * 0.7))
    _ell(d, W * 0.77, H * 0.54, W * 0.045, H * 0.06, green, dark, max(1, lw // 3))        # bud
    red, line = (228, 40, 34, 255), (150, 20, 20, 255)
    # Back petals, then the heart, then the front petals cupping it.
    _ell(d, W * 0.34, H * 0.30, W * 0.18, H * 0.20, shade(red[:3], 0.85) + (255,), line, lw // 3)
    _ell(d, W * 0.66, H * 0.30, W * 0.18, H * 0.20, shade(red[:3], 0.85) + (255,), line, lw // 3)
    _ell(d, W * 0.50, H * 0.24, W * 0.11, H * 0.08, (40, 30, 40, 255))
    for k in range(5):
        d.line((W * (0.43 + 0.035 * k), H * 0.20, W * (0.45 + 0.025 * k), H * 0.24), fill=(20, 16, 22, 255), width=max(1, lw // 3))
    d.pieslice((W * 0.22, H * 0.06, W * 0.78, H * 0.58), 0, 180, fill=red, outline=line, width=lw // 3)
    d.arc((W * 0.30, H * 0.20, W * 0.52, H * 0.54), 30, 150, fill=line, width=max(1, lw // 3))
    d.arc((W * 0.48, H * 0.20, W * 0.70, H * 0.54), 30, 150, fill=line, width=max(1, lw // 3))
    _ell(d, W * 0.40, H * 0.40, W * 0.06, H * 0.03, (255, 120, 110, 200))              # shine
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_towel(w, h):
    """Toalha: a folded striped bath towel hanging on a rail, its fringe at the bottom."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    lw = W // 100
    rail, line = (170, 176, 190, 255), (110, 116, 130, 255)
    blue, stripe = (90, 170, 240, 255), (255, 255, 255, 255)
    d.rounded_rectangle((W * 0.08, H * 0.14, W * 0.92, H * 0.20), radius=int(H * 0.03), fill=rail, outline=line, width=lw)
    d.rounded_rectangle((W * 0.24, H * 0.16, W * 0.76, H * 0.86), radius=int(W * 0.05), fill=blue, outline=(40, 110, 180, 255), width=lw)
    d.rounded_rectangle((W * 0.24, H * 0.14, W * 0.76, H * 0.30), radius=int(W * 0.05), fill=shade(blue[:3], 0.88) + (255,), outline=(40, 110, 180, 255), width=lw)
    for y in (0.62, 0.70):
        d.rectangle((W * 0.24 + lw, H * y, W * 0.76 - lw, H * (y + 0.035)), fill=stripe)
    for k in range(9):
        x = W * (0.27 + 0.058 * k)
        d.line((x, H * 0.86, x, H * 0.92), fill=(40, 110, 180, 255), width=lw)
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_tissue(w, h):
    """Lenço de papel: one soft white paper tissue, its corners loose and a fold across it."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    lw = W // 60
    white, line = (255, 255, 255, 255), (150, 170, 195, 255)
    d.polygon([(W * 0.18, H * 0.22), (W * 0.50, H * 0.12), (W * 0.84, H * 0.20), (W * 0.90, H * 0.52),
               (W * 0.80, H * 0.86), (W * 0.46, H * 0.90), (W * 0.14, H * 0.80), (W * 0.10, H * 0.48)],
              fill=white, outline=line, width=lw)
    d.line([(W * 0.16, H * 0.50), (W * 0.50, H * 0.46), (W * 0.88, H * 0.54)], fill=(205, 215, 230, 255), width=lw)
    d.line([(W * 0.48, H * 0.14), (W * 0.50, H * 0.46), (W * 0.46, H * 0.88)], fill=(215, 222, 235, 255), width=lw)
    img = img.resize((w, h), Image.LANCZOS)
    return _fit(img.crop(img.getbbox()), int(w * 0.9), int(h * 0.9))


def _draw_chessboard(w, h):
    """Xadrez: a chessboard seen from above, for a piece to stand on (a pawn alone reads as a pawn, peão)."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    n = 6
    x0, y0, side = W * 0.08, H * 0.08, W * 0.84
    d.rounded_rectangle((x0 - W * 0.03, y0 - W * 0.03, x0 + side + W * 0.03, y0 + side + W * 0.03),
                        radius=int(W * 0.04), fill=(140, 86, 48, 255))
    cell = side / n
    for r in range(n):
        for c in range(n):
            col = (240, 220, 180, 255) if (r + c) % 2 == 0 else (120, 72, 40, 255)
            d.rectangle((x0 + c * cell, y0 + r * cell, x0 + (c + 1) * cell, y0 + (r + 1) * cell), fill=col)
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


def _draw_zigzag(w, h):
    """Zigzag / Ziguezague: a bright zigzag ribbon (Z words whose pictures read as themselves)."""
    s = SUPERSAMPLE
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # Many short teeth, so it reads as a zigzag and never as a W or an M.
    pts = [(W * (0.06 + 0.088 * i), H * (0.4 if i % 2 == 0 else 0.6)) for i in range(11)]
    d.line(pts, fill=(61, 59, 92, 255), width=W // 11, joint="curve")
    for i in range(10):
        d.line((pts[i], pts[i + 1]), fill=palette_rgb(i) + (255,), width=W // 17)
    for i, p_ in enumerate(pts):
        rr = W // 34
        _ell(d, p_[0], p_[1], rr, rr, palette_rgb(max(0, i - 1)) + (255,))
    img = img.resize((w, h), Image.LANCZOS)
    return sticker(_fit(img.crop(img.getbbox()), int(w * 0.84), int(h * 0.84)), max(2, w // 40))


DRAWINGS = {
    "dots": _draw_dots,
    "whole_avocado": _draw_whole_avocado,
    "xylophone": _draw_xylophone,
    "daisy": lambda w, h: _draw_flower(w, h, (255, 255, 255), (255, 196, 61), petals=14, petal_w=0.075),
    "forget_me_not": _draw_forget_me_not,
    "poppy": _draw_poppy,
    "chick": _draw_chick,
    "acoustic_guitar": _draw_acoustic_guitar,
    "teacup": _draw_teacup,
    "zigzag": _draw_zigzag,
    "windsurf": _draw_windsurf,
    "toucan": _draw_toucan,
    "hen": _draw_hen,
    "towel": _draw_towel,
    "tissue": _draw_tissue,
    "crow": _draw_crow,
    "chessboard": _draw_chessboard,
}


def draw_named(recipe, w, h):
    name = recipe["draw"]
    if name not in DRAWINGS:
        raise RecipeError("no drawing called %r" % name)
    return _centre(_fit_down(DRAWINGS[name](w, h), w, h), w, h)


# ---------------------------------------------------------------- scenes and thumbnails


BACKGROUNDS = {
    "sky": ((150, 215, 250), (225, 245, 255), (125, 200, 95)),
    "park": ((135, 205, 245), (215, 240, 255), (100, 185, 80)),
    "room": ((255, 226, 190), (255, 242, 222), (205, 150, 105)),
    "bathroom": ((190, 232, 240), (232, 248, 250), (160, 205, 215)),
    "kitchen": ((255, 236, 175), (255, 248, 225), (215, 170, 120)),
    "street": ((160, 215, 250), (230, 245, 255), (150, 150, 160)),
    "school": ((200, 230, 255), (240, 248, 255), (230, 190, 120)),
}


def draw_background(name, w, h, rounded=True):
    top, bottom, ground = BACKGROUNDS[name]
    img = _gradient(w, h, top, bottom)
    d = ImageDraw.Draw(img)
    horizon = int(h * 0.70)
    if name in ("sky", "park", "street"):
        # Rolling hills, or a road.
        if name == "street":
            d.rectangle((0, horizon, w, h), fill=ground + (255,))
            for x in range(0, w, w // 6):
                d.rectangle((x + w // 24, horizon + (h - horizon) // 2 - 3, x + w // 12, horizon + (h - horizon) // 2 + 3), fill=(255, 255, 255, 255))
            d.rectangle((0, horizon - h // 30, w, horizon), fill=(200, 200, 205, 255))
        else:
            d.ellipse((-w * 0.3, horizon - h * 0.12, w * 0.7, h * 1.4), fill=shade(ground, 1.15) + (255,))
            d.ellipse((w * 0.3, horizon - h * 0.06, w * 1.4, h * 1.5), fill=ground + (255,))
        for cx, cy, k in ((0.18, 0.18, 1.0), (0.72, 0.12, 0.8)):
            for dx, dy, rr in ((0, 0, 0.07), (0.06, -0.02, 0.06), (0.12, 0.01, 0.05), (-0.05, 0.01, 0.05)):
                r = rr * w * k
                x, y = (cx + dx * k) * w, (cy + dy) * h
                d.ellipse((x - r, y - r * 0.8, x + r, y + r * 0.8), fill=(255, 255, 255, 235))
    else:
        d.rectangle((0, horizon, w, h), fill=ground + (255,))
        d.rectangle((0, horizon - h // 60, w, horizon + h // 60), fill=shade(ground, 0.8) + (255,))
        if name == "bathroom":
            for x in range(0, w, w // 10):
                d.line((x, 0, x, horizon), fill=(170, 215, 225, 255), width=2)
            for y in range(0, horizon, w // 10):
                d.line((0, y, w, y), fill=(170, 215, 225, 255), width=2)
    if rounded:
        img.putalpha(_rounded_mask(w, h, int(min(w, h) * 0.08)))
    return img


def draw_compose(recipe, w, h):
    """Layers of other pictures placed on a canvas, optionally over a drawn background.

    Each layer gives "at" (its centre, as fractions of the canvas), "size" (its
    box, as a fraction of the canvas height) and may give "opacity".
    """
    if recipe.get("background"):
        out = draw_background(recipe["background"], w, h)
    else:
        out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for layer in recipe["compose"]:
        lw = lh = max(8, int(h * layer.get("size", 0.5)))
        pic = render(layer, lw, lh)
        box = pic.getbbox()
        if box:
            pic = pic.crop(box)
        if layer.get("opacity", 1.0) < 1.0:
            pic.putalpha(pic.getchannel("A").point(lambda v, k=layer["opacity"]: int(v * k)))
        cx, cy = layer.get("at", [0.5, 0.5])
        paste(out, pic, cx * w - pic.width / 2, cy * h - pic.height / 2)
    return out


def draw_thumb(recipe, w, h):
    """An activity button picture: the category's item and a sign of the game kind.

    voice: the item with a loudspeaker; match: two items joined by a line;
    select: the item above four small answer cards, one ticked.
    """
    kind = recipe["thumb"]
    rgb = hex_rgb(recipe.get("color", "#8ecae6"))
    img = _card(w, h, shade(rgb, 1.25), radius_frac=0.16)
    items = recipe["items"]
    if kind == "voice":
        main = render(items[0], int(w * 0.66), int(h * 0.66))
        img.alpha_composite(main, (int(w * 0.08), int(h * 0.10)))
        spk = draw_emoji({"emoji": "🔊"}, int(w * 0.40), int(h * 0.40))
        img.alpha_composite(spk, (int(w * 0.55), int(h * 0.52)))
    elif kind == "match":
        a = render(items[0], int(w * 0.44), int(h * 0.44))
        b = render(items[1] if len(items) > 1 else items[0], int(w * 0.44), int(h * 0.44))
        d = ImageDraw.Draw(img)
        pts = [(w * 0.30, h * 0.30), (w * 0.50, h * 0.42), (w * 0.70, h * 0.62)]
        d.line(pts, fill=(255, 255, 255, 255), width=max(4, w // 22), joint="curve")
        d.line(pts, fill=(76, 175, 80, 255), width=max(2, w // 40), joint="curve")
        img.alpha_composite(a, (int(w * 0.04), int(h * 0.06)))
        img.alpha_composite(b, (int(w * 0.50), int(h * 0.46)))
    elif kind == "select":
        main = render(items[0], int(w * 0.52), int(h * 0.52))
        img.alpha_composite(main, ((w - main.width) // 2, int(h * 0.04)))
        d = ImageDraw.Draw(img)
        tile = w * 0.17
        gap = w * 0.035
        x0 = (w - (4 * tile + 3 * gap)) / 2
        y0 = h * 0.60
        for i in range(4):
            x = x0 + i * (tile + gap)
            d.rounded_rectangle((x, y0, x + tile, y0 + tile), radius=int(tile * 0.25), fill=(255, 255, 255, 255), outline=(61, 59, 92, 255), width=max(2, w // 100))
            if len(items) > 1 + i:
                small = render(items[1 + i], int(tile * 0.8), int(tile * 0.8))
                img.alpha_composite(small, (int(x + tile * 0.1), int(y0 + tile * 0.1)))
        tick = draw_emoji({"emoji": "✅"}, int(w * 0.2), int(h * 0.2))
        img.alpha_composite(tick, (int(x0 + tile * 0.45), int(y0 + tile * 0.5)))
    else:
        raise RecipeError("unknown thumbnail kind %r" % kind)
    return img


# ---------------------------------------------------------------- dispatch


# Kinds that take an "emoji" parameter come before the plain emoji sticker.
KINDS = [
    ("text", draw_text),
    ("shape", draw_shape),
    ("sides", draw_sides),
    ("splat", draw_splat),
    ("count", draw_count),
    ("calendar", draw_calendar),
    ("day", draw_day),
    ("badge", draw_badge),
    ("draw", draw_named),
    ("compose", draw_compose),
    ("thumb", draw_thumb),
    ("emoji", draw_emoji),
    ("baby", draw_baby),
    ("background", lambda recipe, w, h: draw_background(recipe["background"], w, h)),
]


def kind_of(recipe):
    for key, _ in KINDS:
        if key in recipe:
            return key
    return None


def render(recipe, w, h):
    for key, fn in KINDS:
        if key in recipe:
            return fn(recipe, w, h)
    raise RecipeError("picture recipe has no known kind: %r" % (recipe,))


def enlargement(recipe, w, h):
    """The most any emoji of a recipe drawn at w x h would be enlarged (1.0: none)."""
    if not isinstance(recipe, dict):
        return 1.0
    kind = kind_of(recipe)
    if kind == "emoji":
        return max(1.0, emoji_scale(recipe, w, h))
    if kind == "baby":
        return max(1.0, emoji_scale({"emoji": recipe["baby"]}, w, h, glyph=baby_glyph(recipe)))
    if kind == "compose":
        k = 1.0
        for layer in recipe["compose"]:
            lw = lh = max(8, int(h * layer.get("size", 0.5)))
            k = max(k, enlargement(layer, lw, lh))
        return k
    if kind == "count":
        rows = _count_layout(recipe, w, h)
        cell = min(w / max(rows), h / len(rows))
        return max(1.0, emoji_scale({"emoji": recipe["emoji"], "margin": 0.02}, int(cell * 0.98), int(cell * 0.98)))
    if kind == "badge":
        return enlargement(recipe["badge"], int(min(w, h) * 0.66), int(min(w, h) * 0.66))
    return 1.0


def render_picture(recipe, w, h):
    """A whole picture for a catalogue. Where an emoji in it would be enlarged past the font's
    bitmap, the canvas shrinks instead: the picture keeps its layout, the glyphs stay sharp,
    and the game scales it to its card as it does every picture."""
    aspect = w / h
    for _ in range(6):
        k = enlargement(recipe, w, h)
        if k <= 1.0:
            break
        # Margins round to whole pixels, so shrink a little past the ratio.
        w = max(8, int(w / k) - 1)
        h = max(8, round(w / aspect))
    return render(recipe, w, h)


def emoji_in(recipe):
    """Every emoji a recipe uses, nested layers included (to check the font has them)."""
    found = []
    if isinstance(recipe, dict):
        for key in ("emoji", "baby"):
            if isinstance(recipe.get(key), str):
                found.append(recipe[key])
        for key in ("compose", "items"):
            for layer in recipe.get(key, []):
                found.extend(emoji_in(layer))
        if isinstance(recipe.get("badge"), dict):
            found.extend(emoji_in(recipe["badge"]))
    return found
