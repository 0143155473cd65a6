# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Anti-aliased drawing on PIL images: shapes are drawn at 4x and scaled down.

Coordinates given to a Canvas are in the unit box (0..1, y up), the frame the JSON files use.
"""

import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import geometry

SUPERSAMPLE = 4
FONT_BOLD = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"


def rgba(colour, alpha=255):
    """'#rrggbb' or '#rrggbbaa' -> (r, g, b, a)."""
    c = colour.lstrip("#")
    if len(c) == 6:
        return (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), alpha)
    if len(c) == 8:
        return (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), int(c[6:8], 16))
    raise ValueError("bad colour %r" % colour)


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) version of a colour."""
    r, g, b, a = rgba(colour)
    if factor <= 1:
        return (int(r * factor), int(g * factor), int(b * factor), a)
    f = factor - 1
    return (int(r + (255 - r) * f), int(g + (255 - g) * f), int(b + (255 - b) * f), a)


class Canvas:
    def __init__(self, size):
        self.size = size
        self.big = size * SUPERSAMPLE
        self.image = Image.new("RGBA", (self.big, self.big), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def px(self, p):
        return (p[0] * self.big, (1.0 - p[1]) * self.big)

    def w(self, width):
        return max(1, int(round(width * self.big)))

    def polyline(self, points, colour, width):
        """A thick line with round joins and round ends."""
        pts = [self.px(p) for p in points]
        w = self.w(width)
        fill = rgba(colour) if isinstance(colour, str) else colour
        if len(pts) > 1:
            self.draw.line(pts, fill=fill, width=w, joint="curve")
        r = w / 2.0
        for x, y in pts:
            # Caps at every vertex fill the notches PIL leaves on sharp turns.
            self.draw.ellipse((x - r, y - r, x + r, y + r), fill=fill)

    def dashed(self, points, colour, width, dash, gap):
        length = geometry.path_length(points)
        s = 0.0
        while s < length:
            e = min(length, s + dash)
            seg = _sub_path(points, s, e)
            self.polyline(seg, colour, width)
            s = e + gap

    def dotted(self, points, colour, radius, spacing):
        for p in geometry.resample(points, spacing)[:-1]:
            self.circle(p, radius, colour)

    def circle(self, centre, radius, fill, outline=None, width=0.0):
        self.ellipse(centre, radius, radius, fill, outline, width)

    def ellipse(self, centre, rx, ry, fill, outline=None, width=0.0):
        x, y = self.px(centre)
        box = (x - rx * self.big, y - ry * self.big, x + rx * self.big, y + ry * self.big)
        self.draw.ellipse(box, fill=rgba(fill) if fill else None,
                          outline=rgba(outline) if outline else None,
                          width=self.w(width) if outline else 0)

    def polygon(self, points, fill, outline=None, width=0.0):
        pts = [self.px(p) for p in points]
        if fill:
            self.draw.polygon(pts, fill=rgba(fill) if isinstance(fill, str) else fill)
        if outline:
            self.polyline(list(points) + [points[0]], outline, width)

    def arc(self, centre, radius, start, end, colour, width):
        """An arc in degrees, counter-clockwise from +x, drawn as a round-ended line."""
        steps = max(8, int(abs(end - start) / 6))
        pts = []
        for k in range(steps + 1):
            a = math.radians(start + (end - start) * k / steps)
            pts.append((centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)))
        self.polyline(pts, colour, width)

    def text(self, centre, text, height, colour, stroke=None):
        font = ImageFont.truetype(FONT_BOLD, self.w(height))
        x, y = self.px(centre)
        self.draw.text((x, y), text, font=font, fill=rgba(colour), anchor="mm",
                       stroke_width=self.w(height * 0.12) if stroke else 0,
                       stroke_fill=rgba(stroke) if stroke else None)

    def result(self):
        return self.image.resize((self.size, self.size), Image.LANCZOS)


def with_shadow(image, offset=(0.0, -0.012), blur=0.012, alpha=70):
    """image over a soft drop shadow of itself (offset in box units, y up)."""
    size = image.size[0]
    mask = image.getchannel("A").point(lambda a: a * alpha // 255)
    shadow = Image.new("RGBA", image.size, (40, 30, 60, 0))
    shadow.putalpha(mask)
    shadow = shadow.filter(ImageFilter.GaussianBlur(blur * size))
    out = Image.new("RGBA", image.size, (0, 0, 0, 0))
    out.alpha_composite(shadow, (int(round(offset[0] * size)), int(round(-offset[1] * size))))
    out.alpha_composite(image)
    return out


def _sub_path(points, s0, s1):
    out = [geometry.point_at(points, s0)]
    acc = 0.0
    for i in range(len(points) - 1):
        d = geometry.dist(points[i], points[i + 1])
        if s0 < acc + d < s1:
            out.append(points[i + 1])
        acc += d
    out.append(geometry.point_at(points, s1))
    return out
