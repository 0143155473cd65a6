#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds two pictures of one group that a child would take for one drawing.

    lookalike.py --assets SRC/assets --out BUILD/assets [--threshold T]

A quiz shows four pictures of a group and names one: two with the same outline
(the same emoji in two colours) can only be told apart by colour, and a game that
pairs a name with a shape then asks the impossible. Each picture's outline is its
opaque area, cropped to its box and scaled into a square, so a picture drawn
smaller or off centre still meets its twin. Two pictures overlap by the share of
their outlines' union that both cover, times how alike their shading is there:
a copy in another colour scores about 1.0; two people emoji in different hats,
or a circle and an octagon, stay under 0.9.

Exits 1 and names each pair above the threshold (default 0.9).
"""

import argparse
import itertools
import os
import sys

import numpy
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402

SIZE = 96
THRESHOLD = 0.9
# The groups a game shows side by side, or names and asks a child to find among the others.
CHECKED_GROUPS = ("birds", "body", "community", "farm", "flowers", "fruits", "learn_words", "letter_words",
                  "manners", "shapes", "vegetables", "wild", "young")


def outline(img):
    """(opaque mask, luminance) of a picture cropped to its box and centred in a SIZE square."""
    img = img.convert("RGBA")
    box = img.getchannel("A").point(lambda v: 255 if v >= 128 else 0).getbbox()
    if box:
        img = img.crop(box)
    side = max(img.width, img.height, 1)
    square = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    square.paste(img, ((side - img.width) // 2, (side - img.height) // 2))
    px = numpy.asarray(square.resize((SIZE, SIZE), Image.LANCZOS), dtype=numpy.float64)
    # Two lightnesses: luminance (which a black copy of a blue drawing keeps in pattern) and the
    # brightest channel (which a hue shift keeps).
    lum = 0.3 * px[..., 0] + 0.59 * px[..., 1] + 0.11 * px[..., 2]
    return px[..., 3] >= 128, (lum, px[..., :3].max(axis=2))


def overlap(a, b):
    """How much two pictures are one drawing: the overlap of their outlines (intersection over
    union) times how alike their shading is where both are drawn (the correlation of their
    lightness, so a recoloured copy still counts as a copy). 1.0 for one drawing in two colours."""
    ma, la = a
    mb, lb = b
    union = (ma | mb).sum()
    if not union:
        return 0.0
    both = ma & mb
    iou = both.sum() / union
    shading = 0.0
    for pa, pb in zip(la, lb):
        x, y = pa[both], pb[both]
        if x.size < 2 or x.std() < 1e-6 or y.std() < 1e-6:
            shading = 1.0  # two flat silhouettes: the outline is all there is
        else:
            shading = max(shading, float(numpy.corrcoef(x, y)[0, 1]))
    return float(iou) * shading


def group_pictures(source, group):
    """{language: [(item key, picture path)]}: the pictures a child sees together in each
    language (an item's language variant stands in for its picture there)."""
    out = {lang: [] for lang in catalogue.LANGS}
    # An item's own named parts count too (the young one of a mother and its young): a group
    # whose pictures all sit one level down must not pass by having none to compare.
    keys = ["%s/%s" % (group, iid) for iid in source.order[group]]
    keys += [k for k, (_, g, _) in source.items.items()
             if g == group and k.count("/") == 1 and k not in keys]
    for key in keys:
        data, _, _ = source.lookup(key)
        pictures = data.get("pictures", {})
        for lang in catalogue.LANGS:
            variant = lang if lang in pictures else None
            if variant is None and "picture" not in data:
                continue
            out[lang].append((key, source.picture_path(key, variant)))
    return out


def lookalikes(pictures, load, threshold=THRESHOLD):
    """Pairs of different items that are one drawing: [(key a, key b, overlap)] above threshold.

    pictures: [(item key, path)]; load(path) gives a PIL image.
    """
    outlines = [(key, outline(load(path))) for key, path in pictures]
    found = []
    for (ka, oa), (kb, ob) in itertools.combinations(outlines, 2):
        if ka == kb:
            continue
        v = overlap(oa, ob)
        if v > threshold:
            found.append((ka, kb, v))
    return found


def mothers_and_young(source):
    """[(mother key, young key)] of the young group: a young one is drawn from its mother's
    picture re-proportioned, so it must not come out as her picture as it stands."""
    pairs = []
    for key in source.group_keys("young") if "young" in source.order else []:
        data = source.items[key][0]
        adult, young = data.get("adult"), data.get("young")
        if not isinstance(young, dict):
            continue
        adult_key = adult if isinstance(adult, str) else "%s/%s" % (key.split("/")[0], adult.get("id"))
        pairs.append((adult_key, "%s/%s" % (key.split("/")[0], young.get("id"))))
    return pairs


def check(source, out_dir, threshold=THRESHOLD):
    """Every look-alike pair of every group whose pictures must differ in outline, and every
    young one that is its mother's picture."""
    def load(path):
        return Image.open(os.path.join(out_dir, path))

    found = {}
    for adult_key, young_key in mothers_and_young(source):
        pictures = [(k, source.picture_path(k, None)) for k in (adult_key, young_key)]
        for ka, kb, v in lookalikes(pictures, load, threshold):
            found.setdefault((ka, kb), v)
    for group in CHECKED_GROUPS:
        if group not in source.order:
            continue
        for lang, pictures in sorted(group_pictures(source, group).items()):
            for ka, kb, v in lookalikes(pictures, load, threshold):
                found.setdefault((ka, kb), v)
    return [(ka, kb, v) for (ka, kb), v in found.items()]


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--threshold", type=float, default=THRESHOLD)
    ap.add_argument("--all", action="store_true", help="print every pair's overlap, highest first")
    args = ap.parse_args(argv)
    source = catalogue.Source(args.assets)
    if source.errors:
        for e in source.errors:
            print("error: " + e, file=sys.stderr)
        return 2
    if args.all:
        for ka, kb, v in sorted(check(source, args.out, -1.0), key=lambda t: -t[2])[:40]:
            print("%.2f %s %s" % (v, ka, kb))
        return 0
    found = check(source, args.out, args.threshold)
    for ka, kb, v in found:
        print("error: %s and %s have one outline (overlap %.2f > %.2f): redraw one" % (ka, kb, v, args.threshold), file=sys.stderr)
    if not found:
        print("lookalike: no two pictures of a group share an outline above %.2f" % args.threshold)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
