#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts Noto Color Emoji down to the emoji the game writes as text, for the browser page.

The whole font is 10 MB gzipped; the game draws a few dozen emoji as text (icons, stars, the
splash mascot), the rest of its pictures are PNGs. The emoji are found in the strings of the
C++ sources (escapes included) and in every JSON file the game reads, so a new icon in the
code or the data lands in the font with no list to keep.

  emoji_subset.py --font NotoColorEmoji.ttf --text-fonts A.ttf B.otf --scan DIR... --out OUT

A character goes in when the emoji font has it and some text font lacks it (the text code
tries the label's own font first), together with what joins it into one emoji: zero-width
joiners and what follows them, variation selectors, skin tones, keycaps and tags. Writes OUT
and OUT.txt (the emoji kept, one a line).
"""

import argparse
import json
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ZWJ = 0x200D


def attaches(cp):
    return (cp == ZWJ or 0xFE00 <= cp <= 0xFE0F or 0x1F3FB <= cp <= 0x1F3FF or cp == 0x20E3
            or 0xE0020 <= cp <= 0xE007F)


ESCAPE = re.compile(rb'\\(x[0-9A-Fa-f]{2}|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8})')


def cpp_text(raw):
    """The file with C++ escapes in its strings turned into the characters they stand for."""

    def unescape(m):
        e = m.group(1)
        if e[:1] == b'x':
            return bytes([int(e[1:], 16)])
        return chr(int(e[1:], 16)).encode('utf-8', 'ignore')

    return ESCAPE.sub(unescape, raw).decode('utf-8', 'ignore')


def json_strings(value, out):
    if isinstance(value, str):
        out.append(value)
    elif isinstance(value, list):
        for v in value:
            json_strings(v, out)
    elif isinstance(value, dict):
        for k, v in value.items():
            out.append(k)
            json_strings(v, out)


def read_text(path):
    ext = os.path.splitext(path)[1]
    with open(path, 'rb') as f:
        raw = f.read()
    if ext in ('.cpp', '.h'):
        return cpp_text(raw)
    try:
        found = []
        json_strings(json.loads(raw), found)
        return '\n'.join(found)
    except ValueError:
        return raw.decode('utf-8', 'ignore')


def texts(roots):
    """(path, text) of every C++ source and JSON file under the roots."""
    for root in roots:
        if os.path.isfile(root):
            yield root, read_text(root)
            continue
        for folder, dirs, files in os.walk(root):
            dirs.sort()
            for name in sorted(files):
                if os.path.splitext(name)[1] in ('.cpp', '.h', '.json'):
                    path = os.path.join(folder, name)
                    yield path, read_text(path)


def clusters(text, wanted):
    """Emoji sequences in text that start with a wanted character."""
    cps = [ord(c) for c in text]
    i = 0
    while i < len(cps):
        if cps[i] not in wanted:
            i += 1
            continue
        j = i + 1
        while j < len(cps) and attaches(cps[j]):
            j += 1
            if cps[j - 1] == ZWJ and j < len(cps):
                j += 1  # the emoji the joiner joins on
        yield tuple(cps[i:j])
        i = j


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--font', required=True)
    ap.add_argument('--text-fonts', nargs='+', required=True)
    ap.add_argument('--scan', nargs='+', required=True)
    ap.add_argument('--out', required=True)
    args = ap.parse_args()

    emoji_cmap = set(TTFont(args.font, lazy=True).getBestCmap())
    text_cmaps = [set(TTFont(f, lazy=True).getBestCmap()) for f in args.text_fonts]
    wanted = {cp for cp in emoji_cmap if cp >= 0x80 and not all(cp in t for t in text_cmaps)}

    found = {}
    for path, text in texts(args.scan):
        for c in clusters(text, wanted):
            found.setdefault(c, path)
    if not found:
        sys.exit(f'emoji_subset: no emoji found under {" ".join(args.scan)}')
    keep = sorted({cp for c in found for cp in c if cp in emoji_cmap})

    opts = subset.Options()
    # Every feature: the joined sequences (families, jobs, flags) are ligatures.
    opts.layout_features = ['*']
    opts.name_IDs = ['*']
    opts.notdef_outline = True
    font = TTFont(args.font)
    sub = subset.Subsetter(opts)
    sub.populate(unicodes=keep)
    sub.subset(font)
    missing = [c for c in found if not all(cp in font.getBestCmap() for cp in c if cp in emoji_cmap)]
    if missing:
        sys.exit(f'emoji_subset: lost {missing} in the subset')
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + '.tmp'
    font.save(tmp)
    os.replace(tmp, args.out)
    with open(args.out + '.txt', 'w', encoding='utf-8') as f:
        for c in sorted(found):
            f.write(f'{"".join(map(chr, c))}\t{" ".join(f"U+{cp:04X}" for cp in c)}\t{found[c]}\n')
    print(f'emoji_subset: {len(found)} emoji, {len(font.getGlyphOrder())} glyphs, '
          f'{os.path.getsize(args.out)} bytes in {args.out}')


if __name__ == '__main__':
    main()
