# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Contact sheets: one PNG per group with every picture, its index and both names."""

import multiprocessing
import os

from PIL import Image, ImageDraw, ImageFont

import catalogue
import render

CELL = 150
PIC = 118
COLS = 8
LABEL_H = 50


def _label(source, key, variant):
    data, group, key = source.lookup(key)
    # The shown name, and what is spoken where it differs: the sheet is also where texts get
    # reviewed.
    out = []
    for lang in ("en", "pt"):
        try:
            text = source.item_text(data, group, key, lang)
        except catalogue.CatalogueError:
            text = ""
        said = source.language_texts(lang).get("voice.%s" % data.get("voice"), "")
        if said and said != text:
            text += " (says %s)" % said
        out.append(text)
    en, pt = out
    return en, pt


def _cells(source, group, jobs):
    """(index text, en, pt, picture path) for every picture of a group, in item order.

    Pictures an item borrows from another group are shown too, so a sheet shows
    exactly what its items look like in the game.
    """
    cells = []
    for i, iid in enumerate(source.order[group]):
        top = "%s/%s" % (group, iid)
        owners = [top] + sorted(k for k, p in source.parent.items() if p == top)
        for key in owners:
            data, _, _ = source.lookup(key)
            variants = ([None] if "picture" in data else []) + sorted(data.get("pictures", {}))
            en, pt = _label(source, key, None)
            for variant in variants:
                path = source.picture_path(key, variant)
                tag = "%d %s%s" % (i, key.split("/", 1)[1], (" :" + variant) if variant else "")
                cells.append((tag, en, pt, path))
    return cells


def _sheet(args):
    out_dir, group, cells = args
    font = ImageFont.truetype(render.LABEL_FONT, 12)
    bold = ImageFont.truetype(render.LABEL_FONT.replace("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"), 12)
    rows = (len(cells) + COLS - 1) // COLS
    title_h = 30
    sheet = Image.new("RGB", (COLS * CELL, title_h + rows * (CELL + LABEL_H - 20)), (250, 247, 240))
    d = ImageDraw.Draw(sheet)
    d.text((8, 7), "%s (%d pictures)" % (group, len(cells)), font=bold, fill=(40, 40, 60))
    for n, (tag, en, pt, path) in enumerate(cells):
        x = (n % COLS) * CELL
        y = title_h + (n // COLS) * (CELL + LABEL_H - 20)
        # A soft tint behind each picture, so white parts stay visible.
        d.rounded_rectangle((x + 4, y + 2, x + CELL - 4, y + PIC + 8), radius=10, fill=(214, 230, 245))
        try:
            img = Image.open(os.path.join(out_dir, path)).convert("RGBA")
            img.thumbnail((PIC, PIC), Image.LANCZOS)
            tile = Image.new("RGBA", (PIC, PIC), (0, 0, 0, 0))
            tile.alpha_composite(img, ((PIC - img.width) // 2, (PIC - img.height) // 2))
            sheet.paste(tile, (x + (CELL - PIC) // 2, y + 5), tile)
        except OSError:
            d.text((x + 10, y + 50), "missing", font=bold, fill=(200, 0, 0))
        ty = y + PIC + 10
        d.text((x + 6, ty), tag[:24], font=bold, fill=(40, 40, 60))
        d.text((x + 6, ty + 13), ("en " + en)[:24], font=font, fill=(60, 60, 80))
        d.text((x + 6, ty + 26), ("pt " + pt)[:24], font=font, fill=(60, 60, 80))
    path = os.path.join(out_dir, "contact", group + ".png")
    sheet.quantize(colors=256, method=Image.Quantize.MEDIANCUT).save(path + ".tmp.png", optimize=True)
    os.replace(path + ".tmp.png", path)
    return path


def write_sheets(source, jobs, out_dir, nproc):
    os.makedirs(os.path.join(out_dir, "contact"), exist_ok=True)
    work = []
    for group in sorted(source.order):
        cells = _cells(source, group, jobs)
        if cells:
            work.append((out_dir, group, cells))
    keep = {g + ".png" for _, g, _ in work}
    # Only sheets this tool wrote last time are ours to retire: other tools share the folder.
    owned = os.path.join(out_dir, "contact", ".pictures-sheets")
    if os.path.exists(owned):
        with open(owned) as f:
            for n in f.read().split():
                p = os.path.join(out_dir, "contact", n)
                if n not in keep and os.path.exists(p):
                    os.remove(p)
    with open(owned, "w") as f:
        f.write("\n".join(sorted(keep)) + "\n")
    if nproc > 1:
        with multiprocessing.Pool(min(nproc, len(work))) as pool:
            return pool.map(_sheet, work)
    return [_sheet(w) for w in work]
