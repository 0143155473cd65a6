#!/usr/bin/python3
"""Builds the tracing content: print and cursive letters A-Z from the Hershey single-stroke
fonts, and the connect-the-dots pictures described in assets/dots/.

Every JSON file written here uses one frame: the unit box, x to the right and y up, which the
512x512 pictures beside it cover exactly. A scene places a dot at ((x - 0.5) * size,
(y - 0.5) * size) from the centre of a picture drawn size units wide.
"""

import io
import json
import multiprocessing
import os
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
HERSHEY_DIR = "/usr/share/hershey-fonts"

# Font units: a capital is 21 units tall in both fonts. The box side fits the largest glyph of
# each font with a margin, and one scale serves every letter of a style so strokes match.
STYLES = {
    "print": {"font": "rowmans.jhf", "box": 30.0, "line": 0.085},
    "cursive": {"font": "scripts.jhf", "box": 37.0, "line": 0.062},
}
CAP_HEIGHT = 21.0
DOT_SPACING = 0.08  # of the capital's height

PALETTE = ["#FF6B6B", "#FFA94D", "#FAB005", "#51CF66", "#339AF0", "#845EF7", "#F06595",
           "#20C997"]

OUTLINE_EDGE = "#C3C8D4"
OUTLINE_FILL = "#EEF0F6"
OUTLINE_DASH = "#98A0B3"

MIN_DOTS, MAX_DOTS = 10, 25
# Numbered dots closer than this crowd their numbers; it also keeps every dot centre outside its
# neighbours' hit circles (DOT_HIT_RADIUS), so each dot has ground of its own.
MIN_DOT_GAP = 0.075
DOT_HIT_RADIUS = 0.05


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


def letter_strokes(glyph, style, override, where):
    """The glyph's strokes in the unit box (y up), in writing order."""
    box = STYLES[style]["box"]
    pts = [p for s in glyph.strokes for p in s]
    cx = (min(p[0] for p in pts) + max(p[0] for p in pts)) / 2.0
    cy = (min(p[1] for p in pts) + max(p[1] for p in pts)) / 2.0
    strokes = [[(0.5 + (x - cx) / box, 0.5 - (y - cy) / box) for x, y in s] for s in glyph.strokes]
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
    for s in out:
        for x, y in s:
            if not (0.02 <= x <= 0.98 and 0.02 <= y <= 0.98):
                raise TracingError("%s: the letter does not fit its box" % where)
    return out


def letter_data(style, letter, strokes):
    box = STYLES[style]["box"]
    spacing = DOT_SPACING * CAP_HEIGHT / box
    # A dot centre never lies inside another dot's hit circle, so every dot has ground of its own.
    dots = geometry.guide_dots(strokes, spacing, 0.6 * spacing)
    pts = [p for s in strokes for p in s]
    return {
        "letter": letter,
        "style": style,
        "font": STYLES[style]["font"],
        "bounds": [r4(min(p[0] for p in pts)), r4(min(p[1] for p in pts)),
                   r4(max(p[0] for p in pts)), r4(max(p[1] for p in pts))],
        "lineWidth": STYLES[style]["line"],
        "dotRadius": r4(0.5 * spacing),
        "strokes": [[[r4(x), r4(y)] for x, y in s] for s in strokes],
        "dots": [{"x": r4(p[0]), "y": r4(p[1]), "stroke": k} for p, k in dots],
        "outline": "tracing/%s/%s_outline.png" % (style, letter),
        "done": "tracing/%s/%s_done.png" % (style, letter),
    }


def render_letter_outline(data):
    c = draw.Canvas(PICTURE_SIZE)
    w = data["lineWidth"]
    strokes = data["strokes"]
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


def build(assets_dir, out_dir, jobs):
    overrides = load_overrides(assets_dir)
    letter_jobs = []
    for style, description in STYLES.items():
        glyphs = hershey.load_font(os.path.join(HERSHEY_DIR, description["font"]))
        for i, letter in enumerate(LETTERS):
            where = "%s letter %s" % (style, letter)
            strokes = letter_strokes(hershey.ascii_glyph(glyphs, letter), style,
                                     overrides.get(style, {}).get(letter, {}), where)
            data = letter_data(style, letter, strokes)
            write_json(os.path.join(out_dir, "tracing", style, letter + ".json"), data)
            letter_jobs.append((out_dir, data, PALETTE[i % len(PALETTE)]))
    write_json(os.path.join(out_dir, "tracing", "index.json"),
               {style: ["tracing/%s/%s.json" % (style, l) for l in LETTERS] for style in STYLES})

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
                                            len(by_key[(st, letter)]["dots"])), 160, False))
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
