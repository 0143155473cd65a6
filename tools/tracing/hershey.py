# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reader for Hershey fonts in the .jhf text format.

Each glyph: a 5-character number, a 3-character count of coordinate pairs, then the pairs as
characters offset from 'R'. The first pair is the glyph's left and right extent; " R" lifts the
pen. Long glyphs may wrap onto following lines, so the count, not the line, ends a glyph.
"""


class HersheyError(Exception):
    pass


class Glyph:
    def __init__(self, number, left, right, strokes):
        self.number = number
        self.left = left
        self.right = right
        # Pen-down runs of (x, y) in font units, y pointing down, in the order the font draws them.
        self.strokes = strokes


def parse_jhf(text, source="<jhf>"):
    """All glyphs of a font, in file order (for the standard fonts: ASCII 32 upward)."""
    glyphs = []
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if not line.strip():
            continue
        try:
            number = int(line[0:5])
            pairs = int(line[5:8])
        except ValueError:
            raise HersheyError("%s:%d: bad glyph header %r" % (source, i, line[:8]))
        data = line[8:]
        while len(data) < 2 * pairs and i < len(lines):
            data += lines[i]
            i += 1
        if len(data) < 2 * pairs:
            raise HersheyError("%s: glyph %d is cut short" % (source, number))
        data = data[:2 * pairs]
        left = ord(data[0]) - ord("R")
        right = ord(data[1]) - ord("R")
        strokes = []
        current = []
        for k in range(2, len(data), 2):
            pair = data[k:k + 2]
            if pair == " R":
                if current:
                    strokes.append(current)
                current = []
                continue
            current.append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
        if current:
            strokes.append(current)
        glyphs.append(Glyph(number, left, right, strokes))
    return glyphs


def load_font(path):
    with open(path, encoding="latin-1") as f:
        return parse_jhf(f.read(), path)


def ascii_glyph(glyphs, char):
    """The glyph for a printable ASCII character in a standard 96-glyph font."""
    index = ord(char) - 32
    if not 0 <= index < len(glyphs):
        raise HersheyError("the font has no glyph for %r" % char)
    return glyphs[index]
