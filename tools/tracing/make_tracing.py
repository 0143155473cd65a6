#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the tracing content: print capitals A-Z from the Hershey single-stroke font, joined
lowercase cursive a-z from the authored strokes in assets/tracing/cursive.json, the
connect-the-dots pictures described in assets/dots/, and the few pictures the tracing scenes
draw their dots, numbers and demonstrating hand with.

Every JSON file written here uses one frame: the unit box, x to the right and y up, which the
512x512 pictures beside it cover exactly. A scene places a dot at ((x - 0.5) * size,
(y - 0.5) * size) from the centre of a picture drawn size units wide.
"""

import io
import json
import multiprocessing
import os
import re
import sys
import time

from PIL import Image, ImageChops, ImageDraw, ImageFont

import draw
import geometry
import hershey

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import tool_common  # noqa: E402

PICTURE_SIZE = 512
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
CURSIVE_LETTERS = "abcdefghijklmnopqrstuvwxyz"
HERSHEY_DIR = "/usr/share/hershey-fonts"

# Print: font units, a capital 21 units tall (y -12 to 9); one scale for every letter so strokes
# match, and every capital on one baseline. Cursive: authored units, x-height 1, ascenders to
# 1.9 and descenders to -0.9, centred on the middle of the x-height band.
STYLES = {
    "print": {"font": "rowmans.jhf", "box": 30.0, "line": 0.085, "letters": LETTERS,
              "centre_y": -1.5},
    "cursive": {"font": "cursive.json", "box": 3.05, "line": 0.07, "letters": CURSIVE_LETTERS,
                "centre_y": 0.5},
}
# Guide dots, in the unit box of the 540-unit letter board: a hit area of DOT_HIT_RADIUS_LETTER
# is 60 design units across (9 mm on a 10-inch tablet), and dots along a stroke are spaced so
# the drawn dots (as wide as the hit area) do not run into each other. Where a stroke comes
# back near dots placed before (the loops of cursive b, f, h, k, l), a dot closer than the
# spacing to any but its own predecessor is left out, so no two dots lie on top of each other
# and the order stays plain.
DOT_SPACING_BOX = 0.115
DOT_HIT_RADIUS_LETTER = 0.056

PALETTE = ["#FF6B6B", "#FFA94D", "#FAB005", "#51CF66", "#339AF0", "#845EF7", "#F06595",
           "#20C997"]

OUTLINE_EDGE = "#C3C8D4"
OUTLINE_FILL = "#EEF0F6"
OUTLINE_DASH = "#98A0B3"

MIN_DOTS, MAX_DOTS = 10, 25
# Every dot's hit circle is its own: no two circles overlap, so a small finger between two dots
# never lands on the wrong one. The hit circle is 67 design units across on the 540-unit board
# (over 9 mm on a 10-inch tablet), and dots are far enough apart that the drawn dots (67 units
# with their rim) and the numbers on them never touch.
DOT_HIT_RADIUS = 0.0625
DOT_DRAWN_DIAMETER = 0.125
MIN_DOT_GAP = 0.135


class TracingError(Exception):
    pass


def r4(v):
    return round(v, 4)


# ---------------------------------------------------------------- letters


def load_overrides(assets_dir):
    path = os.path.join(assets_dir, "tracing", "strokes.json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def _join_paths(strokes, paths, where):
    """Font strokes joined into continuous pen paths: "2" is stroke 2, "2r" the same reversed."""
    used = set()
    out = []
    for path in paths:
        joined = []
        for ref in path:
            m = re.fullmatch(r"(\d+)(r?)", str(ref))
            if not m or int(m.group(1)) >= len(strokes):
                raise TracingError('%s: "paths" entry %r is not a stroke of the letter' %
                                   (where, ref))
            i = int(m.group(1))
            used.add(i)
            s = list(reversed(strokes[i])) if m.group(2) else list(strokes[i])
            if joined and s[0] != joined[-1]:
                raise TracingError('%s: "paths" %r lifts the pen between strokes' % (where, path))
            joined.extend(s[1:] if joined else s)
        out.append(joined)
    if used != set(range(len(strokes))):
        raise TracingError('%s: "paths" must use each of the %d strokes' % (where, len(strokes)))
    return out


def letter_strokes(glyph, style, override, where):
    """The glyph's strokes in the unit box (y up), in writing order."""
    box = STYLES[style]["box"]
    pts = [p for s in glyph.strokes for p in s]
    cx = (min(p[0] for p in pts) + max(p[0] for p in pts)) / 2.0
    cy = STYLES[style]["centre_y"]
    strokes = [[(0.5 + (x - cx) / box, 0.5 - (y - cy) / box) for x, y in s] for s in glyph.strokes]
    if "paths" in override:
        out = _join_paths(strokes, override["paths"], where)
        return [geometry.smooth_stroke(s) for s in _checked_fit(out, where)]
    order = override.get("order", list(range(len(strokes))))
    if sorted(order) != list(range(len(strokes))):
        raise TracingError("%s: \"order\" %r must list each of the %d strokes once" %
                           (where, order, len(strokes)))
    reverse = set(override.get("reverse", []))
    out = []
    for i in order:
        s = strokes[i]
        s = list(reversed(s)) if i in reverse else s
        # The font's curves are coarse polygons; round them for the pictures and the ink.
        out.append(geometry.smooth_stroke(s))
    return _checked_fit(out, where)


def _checked_fit(strokes, where):
    for s in strokes:
        for x, y in s:
            if not (0.02 <= x <= 0.98 and 0.02 <= y <= 0.98):
                raise TracingError("%s: the letter does not fit its box" % where)
    return strokes


def load_cursive(assets_dir):
    path = os.path.join(assets_dir, "tracing", "cursive.json")
    try:
        with open(path, encoding="utf-8") as f:
            src = json.load(f)
        letters = src["letters"]
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise TracingError("%s: cannot read the cursive letters: %s" % (path, e))
    missing = [c for c in CURSIVE_LETTERS if c not in letters]
    if missing:
        raise TracingError('%s: "letters" lacks %s' % (path, ", ".join(missing)))
    return src, path


def cursive_strokes(src, letter, path):
    """An authored cursive letter in the unit box: slanted, centred, rounded between its sharp
    turns (points marked [x, y, 1])."""
    where = '%s: "letters"."%s"' % (path, letter)
    box = STYLES["cursive"]["box"]
    slant = float(src.get("slant", 0.0))
    raw = []
    for k, stroke in enumerate(src["letters"][letter]):
        pts = []
        for p in stroke:
            if not isinstance(p, list) or len(p) not in (2, 3):
                raise TracingError("%s stroke %d: a point is [x, y] or [x, y, 1]" % (where, k))
            pts.append((float(p[0]) + slant * float(p[1]), float(p[1]), len(p) == 3 and p[2] == 1))
        if not pts:
            raise TracingError("%s stroke %d is empty" % (where, k))
        raw.append(pts)
    xs = [p[0] for s in raw for p in s]
    cx = (min(xs) + max(xs)) / 2.0
    cy = STYLES["cursive"]["centre_y"]
    out = []
    for s in raw:
        pts = [(0.5 + (x - cx) / box, 0.5 + (y - cy) / box) for x, y, _ in s]
        cuts = [0] + [i for i, p in enumerate(s) if p[2] and 0 < i < len(s) - 1] + [len(s) - 1]
        if len(pts) == 1:
            out.append(pts)
            continue
        curve = [pts[0]]
        for a, b in zip(cuts, cuts[1:]):
            piece = pts[a:b + 1]
            smooth = geometry.catmull_rom(piece, closed=False, samples=8) if len(piece) > 2 \
                else piece
            curve.extend(smooth[1:])
        out.append(curve)
    return _checked_fit(out, where)


def letter_data(style, letter, strokes):
    spacing = DOT_SPACING_BOX
    # A dot centre never lies inside another dot's hit circle, so every dot has ground of its own.
    dots = geometry.guide_dots(strokes, spacing, spacing)
    pts = [p for s in strokes for p in s]
    return {
        "letter": letter,
        "style": style,
        "font": STYLES[style]["font"],
        "bounds": [r4(min(p[0] for p in pts)), r4(min(p[1] for p in pts)),
                   r4(max(p[0] for p in pts)), r4(max(p[1] for p in pts))],
        "lineWidth": STYLES[style]["line"],
        "dotRadius": DOT_HIT_RADIUS_LETTER,
        "strokes": [[[r4(x), r4(y)] for x, y in s] for s in strokes],
        "dots": [{"x": r4(p[0]), "y": r4(p[1]), "stroke": k} for p, k in dots],
        "outline": "tracing/%s/%s_outline.png" % (style, letter),
        "done": "tracing/%s/%s_done.png" % (style, letter),
    }


def writing_lines(style):
    """Heights (unit box) of the lines a school exercise book prints: top, middle, base."""
    description = STYLES[style]
    def y(v):
        return 0.5 + (v - description["centre_y"]) / description["box"] * (-1 if style == "print" else 1)
    if style == "print":
        return y(-12), y(-1.5), y(9)
    return y(1.9), y(1.0), y(0.0)


def render_letter_outline(data):
    c = draw.Canvas(PICTURE_SIZE)
    w = data["lineWidth"]
    strokes = data["strokes"]
    top, middle, base = writing_lines(data["style"])
    c.polyline([(0.03, top), (0.97, top)], (150, 190, 235, 150), 0.006)
    c.dashed([(0.03, middle), (0.97, middle)], (150, 190, 235, 150), 0.005, 0.03, 0.02)
    c.polyline([(0.03, base), (0.97, base)], (240, 130, 130, 170), 0.008)
    for s in strokes:
        c.polyline(s, OUTLINE_EDGE, w + 0.016)
    for s in strokes:
        c.polyline(s, OUTLINE_FILL, w)
    for s in strokes:
        c.dashed(s, OUTLINE_DASH, 0.011, 0.026, 0.02)
    return c.result()


def render_letter_done(data, colour):
    w = data["lineWidth"]
    strokes = data["strokes"]
    c = draw.Canvas(PICTURE_SIZE)
    for s in strokes:
        c.polyline(s, draw.shade(colour, 0.72), w + 0.02)
    for s in strokes:
        c.polyline(s, colour, w)
    body = c.result()
    # A glossy streak along the stroke, kept inside the letter.
    hi = draw.Canvas(PICTURE_SIZE)
    for s in strokes:
        hi.polyline([(x - w * 0.16, y + w * 0.16) for x, y in s], draw.shade(colour, 1.5), w * 0.3)
    shine = hi.result()
    inner = draw.Canvas(PICTURE_SIZE)
    for s in strokes:
        inner.polyline(s, "#ffffff", w * 0.8)
    mask = inner.result().getchannel("A")
    shine.putalpha(ImageChops.multiply(shine.getchannel("A"), mask))
    body.alpha_composite(shine)
    return draw.with_shadow(body)


# ---------------------------------------------------------------- dot pictures


def _points(value, where):
    try:
        pts = [(float(p[0]), float(p[1])) for p in value]
    except (TypeError, ValueError, IndexError):
        raise TracingError("%s must be a list of [x, y] points" % where)
    for x, y in pts:
        if not (0.0 <= x <= 1.0 and 0.0 <= y <= 1.0):
            raise TracingError("%s: point (%g, %g) is outside the unit box" % (where, x, y))
    return pts


def dot_picture(path):
    """Reads one assets/dots file and computes its dots; errors name the file and field."""
    name = os.path.splitext(os.path.basename(path))[0]
    try:
        with open(path, encoding="utf-8") as f:
            src = json.load(f)
    except (OSError, ValueError) as e:
        raise TracingError("%s: cannot read: %s" % (path, e))
    outline = src.get("outline")
    if not isinstance(outline, dict) or "points" not in outline:
        raise TracingError('%s: "outline" must be an object with "points"' % path)
    points = _points(outline["points"], '%s: "outline.points"' % path)
    if len(points) < 3:
        raise TracingError('%s: "outline.points" needs at least 3 points' % path)
    smooth = bool(outline.get("smooth", False))
    corners = outline.get("corners", [])
    if any(not isinstance(c, int) or not 0 <= c < len(points) for c in corners):
        raise TracingError('%s: "outline.corners" must be indexes into "outline.points"' % path)
    dense, corner_arcs = geometry.outline_path(points, corners, smooth)
    count = src.get("dots", 16)
    if not isinstance(count, int) or not MIN_DOTS <= count <= MAX_DOTS:
        raise TracingError('%s: "dots" must be a whole number from %d to %d' %
                           (path, MIN_DOTS, MAX_DOTS))
    dots = geometry.distribute_dots(dense, corner_arcs, count)
    if len(dots) > MAX_DOTS:
        raise TracingError("%s: the outline has %d corners, more than %d dots" %
                           (path, len(dots), MAX_DOTS))
    for i in range(len(dots)):
        for j in range(i + 1, len(dots)):
            if geometry.dist(dots[i], dots[j]) < MIN_DOT_GAP:
                raise TracingError("%s: dots %d and %d are only %.3f apart (at least %.3f)" %
                                   (path, i + 1, j + 1, geometry.dist(dots[i], dots[j]),
                                    MIN_DOT_GAP))
    for key in ("fill", "stroke", "background"):
        try:
            draw.rgba(src[key])
        except (KeyError, ValueError, AttributeError):
            raise TracingError('%s: "%s" must be a colour like "#ffcc00"' % (path, key))
    data = {
        "name": name,
        "order": src.get("order", 0),
        "background": src["background"],
        "dotRadius": DOT_HIT_RADIUS,
        "dots": [{"x": r4(x), "y": r4(y), "number": i + 1} for i, (x, y) in enumerate(dots)],
        "outline": "dots/%s_outline.png" % name,
        "done": "dots/%s_done.png" % name,
    }
    return data, {"dense": dense, "src": src, "path": path}


def draw_detail(c, d, where):
    fill = d.get("fill")
    stroke = d.get("stroke")
    width = d.get("width", 0.012)
    smooth = d.get("smooth", False)
    if "circle" in d:
        x, y, r = d["circle"]
        c.circle((x, y), r, fill, stroke, width)
    elif "ellipse" in d:
        x, y, rx, ry = d["ellipse"]
        c.ellipse((x, y), rx, ry, fill, stroke, width)
    elif "polygon" in d:
        pts = _points(d["polygon"], where)
        if smooth:
            pts = geometry.catmull_rom(pts, closed=True)[:-1]
        c.polygon(pts, fill, stroke, width)
    elif "line" in d:
        pts = _points(d["line"], where)
        if smooth:
            pts = geometry.catmull_rom(pts, closed=False)
        c.polyline(pts, stroke or "#333333", width)
    elif "arc" in d:
        x, y, r, a0, a1 = d["arc"]
        c.arc((x, y), r, a0, a1, stroke or "#333333", width)
    else:
        raise TracingError("%s: a detail needs one of circle, ellipse, polygon, line, arc" % where)


def render_dots_outline(extra):
    c = draw.Canvas(PICTURE_SIZE)
    c.polygon(extra["dense"], (235, 238, 245, 110))
    c.dotted(extra["dense"], "#AEB4C2", 0.0065, 0.022)
    return c.result()


def render_dots_done(extra):
    src = extra["src"]
    c = draw.Canvas(PICTURE_SIZE)
    c.polygon(extra["dense"], src["fill"])
    for i, d in enumerate(src.get("details", [])):
        draw_detail(c, d, '%s: "details"[%d]' % (extra["path"], i))
    c.polyline(extra["dense"], src["stroke"], src.get("strokeWidth", 0.018))
    for i, d in enumerate(src.get("top", [])):
        draw_detail(c, d, '%s: "top"[%d]' % (extra["path"], i))
    return draw.with_shadow(c.result())


# ---------------------------------------------------------------- scene pictures

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
DIGIT_INK = "#3B2A5A"


def render_dot(ring, size=128):
    """A dot to touch: a white button with a coloured rim and a soft shadow."""
    c = draw.Canvas(size)
    c.circle((0.5, 0.5), 0.40, "#FFFFFF", ring, 0.09)
    return draw.with_shadow(c.result(), offset=(0.0, -0.03), blur=0.03, alpha=90)


def render_digit(d, size=96):
    """A digit in dark ink with a white rim, so it reads on a dot of any colour."""
    c = draw.Canvas(size)
    c.text((0.5, 0.47), str(d), 0.92, DIGIT_INK, stroke="#FFFFFF")
    return c.result()


def render_hand(size=160):
    """The demonstrating hand: the pointing-finger emoji, fingertip at the top centre."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    try:
        font = ImageFont.truetype(EMOJI_FONT, 109)
    except OSError:
        raise TracingError("%s is missing: install fonts-noto-color-emoji" % EMOJI_FONT)
    glyph = Image.new("RGBA", (136, 128), (0, 0, 0, 0))
    ImageDraw.Draw(glyph).text((0, 0), "\U0001F446", font=font, embedded_color=True)
    box = glyph.getbbox()
    glyph = glyph.crop(box)
    scale = size * 0.92 / max(glyph.size)
    glyph = glyph.resize((max(1, int(glyph.size[0] * scale)), max(1, int(glyph.size[1] * scale))),
                         Image.LANCZOS)
    img.alpha_composite(glyph, ((size - glyph.size[0]) // 2, 0))
    return draw.with_shadow(img, offset=(0.01, -0.02), blur=0.02, alpha=80)


def write_scene_pictures(out_dir):
    write_png(render_dot("#FF922B"), os.path.join(out_dir, "tracing", "ui", "dot.png"))
    write_png(render_dot("#4DABF7"), os.path.join(out_dir, "tracing", "ui", "guide_dot.png"))
    write_png(render_dot("#51CF66"), os.path.join(out_dir, "tracing", "ui", "start_dot.png"))
    for d in range(10):
        write_png(render_digit(d), os.path.join(out_dir, "tracing", "ui", "digit_%d.png" % d))
    write_png(render_hand(), os.path.join(out_dir, "tracing", "ui", "hand.png"))


# ---------------------------------------------------------------- contact sheets


def thumb(image, size):
    return image.resize((size, size), Image.LANCZOS)


def sheet_cell(outline_img, done_img, dots, label, cell, numbered):
    """One contact-sheet cell: the outline with its dots marked, then the finished picture."""
    img = Image.new("RGBA", (cell * 2 + 12, cell + 30), (255, 255, 255, 255))
    img.alpha_composite(thumb(outline_img, cell), (4, 26))
    img.alpha_composite(thumb(done_img, cell), (cell + 8, 26))
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype(draw.FONT_BOLD, 18)
    small = ImageFont.truetype(draw.FONT_BOLD, 11)
    d.text((6, 3), label, font=font, fill=(60, 60, 80, 255))
    for i, dot in enumerate(dots):
        x = 4 + dot["x"] * cell
        y = 26 + (1 - dot["y"]) * cell
        colour = (40, 170, 80, 255) if i == 0 else (
            (220, 60, 60, 255) if i == len(dots) - 1 else (70, 110, 220, 255))
        r = 5 if numbered else 2.5
        d.ellipse((x - r, y - r, x + r, y + r), fill=colour)
        if numbered:
            d.text((x + 6, y - 6), str(i + 1), font=small, fill=(30, 30, 30, 255))
    return img


def contact_sheet(cells, columns, title):
    w, h = cells[0].size
    rows = (len(cells) + columns - 1) // columns
    sheet = Image.new("RGBA", (columns * (w + 8) + 8, rows * (h + 8) + 48), (236, 240, 246, 255))
    ImageDraw.Draw(sheet).text((10, 8), title, font=ImageFont.truetype(draw.FONT_BOLD, 26),
                               fill=(40, 40, 60, 255))
    for i, cell in enumerate(cells):
        sheet.alpha_composite(cell, (8 + (i % columns) * (w + 8), 48 + (i // columns) * (h + 8)))
    return sheet


# ---------------------------------------------------------------- output


def write_png(image, path):
    """Writes only when the bytes differ, so an unchanged picture keeps its time stamp."""
    buf = io.BytesIO()
    # Flat cartoon colours survive a 256-colour palette, and the files shrink about five times.
    palette = image.quantize(256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    palette.save(buf, "PNG", optimize=True)
    write_bytes(path, buf.getvalue())


def write_bytes(path, data):
    tool_common.write_if_changed(path, data)


def to_json(value, indent=0):
    """JSON with one point, dot or short list per line: readable and diffable, yet compact."""
    pad = " " * indent
    if isinstance(value, dict):
        flat = all(not isinstance(v, (dict, list)) for v in value.values())
        if flat and len(value) <= 4:
            return json.dumps(value, ensure_ascii=False)
        items = ['%s "%s": %s' % (pad, k, to_json(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return json.dumps(value, ensure_ascii=False)
        if all(isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v)
               for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [pad + " " + to_json(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write_json(path, data):
    write_bytes(path, (to_json(data) + "\n").encode("utf-8"))


def _letter_job(job):
    out_dir, data, colour = job
    outline = render_letter_outline(data)
    done = render_letter_done(data, colour)
    write_png(outline, os.path.join(out_dir, data["outline"]))
    write_png(done, os.path.join(out_dir, data["done"]))
    return data["style"], data["letter"], thumb(outline, 160).tobytes(), thumb(done, 160).tobytes()


def _dots_job(job):
    out_dir, data, extra = job
    outline = render_dots_outline(extra)
    done = render_dots_done(extra)
    write_png(outline, os.path.join(out_dir, data["outline"]))
    write_png(done, os.path.join(out_dir, data["done"]))
    return data["name"], thumb(outline, 220).tobytes(), thumb(done, 220).tobytes()


def all_letters(assets_dir):
    """Every letter of both styles as its data, in play order."""
    overrides = load_overrides(assets_dir)
    glyphs = hershey.load_font(os.path.join(HERSHEY_DIR, STYLES["print"]["font"]))
    cursive, cursive_path = load_cursive(assets_dir)
    out = []
    for style, description in STYLES.items():
        for letter in description["letters"]:
            where = "%s letter %s" % (style, letter)
            if style == "print":
                strokes = letter_strokes(hershey.ascii_glyph(glyphs, letter), style,
                                         overrides.get(style, {}).get(letter, {}), where)
            else:
                strokes = cursive_strokes(cursive, letter, cursive_path)
            out.append(letter_data(style, letter, strokes))
    return out


def build(assets_dir, out_dir, jobs):
    letter_jobs = []
    for data in all_letters(assets_dir):
        i = STYLES[data["style"]]["letters"].index(data["letter"])
        write_json(os.path.join(out_dir, "tracing", data["style"], data["letter"] + ".json"), data)
        letter_jobs.append((out_dir, data, PALETTE[i % len(PALETTE)]))
    write_json(os.path.join(out_dir, "tracing", "index.json"),
               {style: ["tracing/%s/%s.json" % (style, l) for l in description["letters"]]
                for style, description in STYLES.items()})
    write_scene_pictures(out_dir)

    dots_dir = os.path.join(assets_dir, "dots")
    dot_jobs = []
    for name in sorted(os.listdir(dots_dir)) if os.path.isdir(dots_dir) else []:
        if name.endswith(".json"):
            data, extra = dot_picture(os.path.join(dots_dir, name))
            dot_jobs.append((out_dir, data, extra))
    if len(dot_jobs) < 8:
        raise TracingError("%s: %d connect-the-dots pictures, at least 8 are needed" %
                           (dots_dir, len(dot_jobs)))
    dot_jobs.sort(key=lambda j: (j[1]["order"], j[1]["name"]))
    for _, data, _ in dot_jobs:
        write_json(os.path.join(out_dir, "dots", data["name"] + ".json"), data)
    write_json(os.path.join(out_dir, "dots", "index.json"),
               {"pictures": ["dots/%s.json" % j[1]["name"] for j in dot_jobs]})

    with multiprocessing.Pool(max(1, jobs)) as pool:
        letter_thumbs = pool.map(_letter_job, letter_jobs)
        dot_thumbs = pool.map(_dots_job, dot_jobs)

    by_key = {(j[1]["style"], j[1]["letter"]): j[1] for j in letter_jobs}
    for style in STYLES:
        cells = []
        for st, letter, outline, done in letter_thumbs:
            if st == style:
                cells.append(sheet_cell(Image.frombytes("RGBA", (160, 160), outline),
                                        Image.frombytes("RGBA", (160, 160), done),
                                        by_key[(st, letter)]["dots"],
                                        "%s  %d strokes, %d dots" % (
                                            letter, len(by_key[(st, letter)]["strokes"]),
                                            len(by_key[(st, letter)]["dots"])), 160, True))
        write_png(contact_sheet(cells, 6, "Tracing letters: %s" % style),
                  os.path.join(out_dir, "contact", "tracing_%s.png" % style))
    cells = []
    for (name, outline, done), job in zip(dot_thumbs, dot_jobs):
        cells.append(sheet_cell(Image.frombytes("RGBA", (220, 220), outline),
                                Image.frombytes("RGBA", (220, 220), done), job[1]["dots"],
                                "%s  %d dots" % (name, len(job[1]["dots"])), 220, True))
    write_png(contact_sheet(cells, 4, "Connect the dots"), os.path.join(out_dir, "contact",
                                                                         "dots.png"))
    return len(letter_jobs), len(dot_jobs)


def main(argv=None):
    parser = tool_common.arguments(__doc__)
    args = parser.parse_args(argv)
    start = time.monotonic()
    try:
        letters, pictures = build(args.assets, args.out, args.jobs)
    except (TracingError, hershey.HersheyError) as e:
        print("tracing: error: %s" % e, file=sys.stderr)
        return 1
    print("tracing: %d letters, %d dot pictures, %.1f s" % (letters, pictures,
                                                           time.monotonic() - start))
    tool_common.write_stamp(args.stamp, "%d %d" % (letters, pictures))
    return 0


if __name__ == "__main__":
    sys.exit(main())
