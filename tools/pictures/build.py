#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every picture the content names and writes the catalogues the game reads.

    build.py --assets SRC/assets --out BUILD/assets [--jobs N] [--stamp FILE]

Writes, under --out:
  pictures/<group>/<name>.png   every picture of the groups (cached: an
                                unchanged recipe is not drawn again)
  catalogue/<file>.json         each catalogue file with its fields resolved
                                to plain paths, texts and numbers
  catalogue/manifest.json       which file holds which catalogue class, every
                                picture and every voice the catalogues use
  contact/<group>.png           a contact sheet per group, for review
"""

import hashlib
import json
import multiprocessing
import os
import sys
import time

# The quantiser would start a thread per core in every worker; the pool already fills the cores.
os.environ.setdefault("OMP_NUM_THREADS", "1")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import catalogue  # noqa: E402
import contact  # noqa: E402
import render  # noqa: E402
import tool_common  # noqa: E402

TOOL_DIR = os.path.dirname(os.path.abspath(__file__))


def tool_hash():
    """Changes whenever the drawing code changes, so every picture is redrawn then."""
    h = hashlib.sha1()
    for name in ("render.py", "baby.py", "build.py"):
        with open(os.path.join(TOOL_DIR, name), "rb") as f:
            h.update(f.read())
    for font in (render.EMOJI_FONT, render.ROUNDED_FONT, render.LETTER_FONT):
        st = os.stat(font)
        h.update(("%s:%d" % (font, st.st_size)).encode())
    return h.hexdigest()


def recipe_hash(recipe, size, salt):
    text = json.dumps([recipe, list(size), salt], sort_keys=True, ensure_ascii=False)
    return hashlib.sha1(text.encode("utf-8")).hexdigest()


def save_png(img, path):
    """Palette PNGs (with alpha) keep the whole picture set small.

    Near-invisible alpha is cleared first: the quantiser would otherwise fold it
    into one visible grey entry and draw a box round soft shadows.
    """
    tmp = path + ".tmp"
    img = img.copy()
    img.putalpha(img.getchannel("A").point(lambda v: 0 if v < 10 else v))
    q = img.quantize(colors=256, method=render.Image.Quantize.LIBIMAGEQUANT)
    q.save(tmp, "PNG", optimize=True)
    os.replace(tmp, path)


def _draw_job(args):
    out_dir, path, recipe, size = args
    try:
        img = render.render_picture(recipe, size[0], size[1])
        # Aspect kept: a canvas shrunk for a sharp emoji stays the shape it was asked for.
        if abs(img.width * size[1] - img.height * size[0]) > max(size):
            img = render._centre(render._fit_down(img, size[0], size[1]), size[0], size[1])
        full = os.path.join(out_dir, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        save_png(img, full)
        return path, None
    except Exception as e:  # a bad recipe must name its picture, not kill the pool
        return path, "%s: %s" % (type(e).__name__, e)


def check_emoji(jobs, errors, source):
    for path, (recipe, _, key) in sorted(jobs.items()):
        for e in render.emoji_in(recipe):
            if not render.has_emoji(e):
                rel = source.items[key][2]
                errors.append("%s: %s: the emoji font has no glyph for %r (picture %s); pick another emoji" % (rel, key, e, path))


def draw_pictures(jobs, out_dir, nproc, log):
    cache_path = os.path.join(out_dir, "pictures", ".cache.json")
    try:
        with open(cache_path) as f:
            cache = json.load(f)
    except (OSError, ValueError):
        cache = {}
    salt = tool_hash()
    todo, fresh = [], {}
    for path, (recipe, size, _) in sorted(jobs.items()):
        h = recipe_hash(recipe, size, salt)
        fresh[path] = h
        if cache.get(path) != h or not os.path.exists(os.path.join(out_dir, path)):
            todo.append((out_dir, path, recipe, size))
    errors = []
    if todo:
        log("drawing %d of %d pictures on %d processes" % (len(todo), len(jobs), nproc))
        if nproc > 1 and len(todo) > 8:
            with multiprocessing.Pool(nproc) as pool:
                results = list(pool.imap_unordered(_draw_job, todo, chunksize=1))
        else:
            results = [_draw_job(t) for t in todo]
        for path, err in results:
            if err:
                errors.append("picture %s: %s" % (path, err))
                fresh.pop(path, None)
    # Pictures no group names any more would linger in the tree and in its size.
    pic_root = os.path.join(out_dir, "pictures")
    for root, _, names in os.walk(pic_root):
        for n in names:
            if n.endswith(".png"):
                rel = os.path.relpath(os.path.join(root, n), out_dir)
                if rel not in jobs:
                    os.remove(os.path.join(root, n))
    os.makedirs(pic_root, exist_ok=True)
    with open(cache_path + ".tmp", "w") as f:
        json.dump(fresh, f, indent=0, sort_keys=True)
    os.replace(cache_path + ".tmp", cache_path)
    return len(todo), errors


def write_json(path, data):
    tool_common.write_json_if_changed(path, data, indent=1, sort_keys=False)


def write_catalogues(source, resolved, out_dir):
    manifest = {"catalogues": {}, "pictures": set(), "voices": {code: set() for code in source.languages()}}
    written = set()
    for rel, classes in sorted(resolved.items()):
        name = catalogue.output_name(rel)
        if name in written:
            source.errors.append("%s: another content file is also written to %s; rename one" % (rel, name))
            continue
        written.add(name)
        write_json(os.path.join(out_dir, name), {"source": rel, "catalogues": classes})
        for cls, entry in classes.items():
            if cls in manifest["catalogues"]:
                source.errors.append("%s: catalogue %s is also defined in %s" % (rel, cls, manifest["catalogues"][cls]))
            manifest["catalogues"][cls] = name
            for value in entry["pictures"].values():
                for v in value if isinstance(value, list) else [value]:
                    manifest["pictures"].add(v)
            for value in entry["clips"].values():
                for code, v in catalogue.per_language_paths(value, source.languages()):
                    manifest["voices"][code].add(os.path.splitext(os.path.basename(v))[0])
    # Stale catalogue files would be read by a loader that globs the folder.
    cat_dir = os.path.join(out_dir, "catalogue")
    for n in os.listdir(cat_dir):
        if n.endswith(".json") and n != "manifest.json" and "catalogue/" + n not in written:
            os.remove(os.path.join(cat_dir, n))
    manifest["pictures"] = sorted(manifest["pictures"])
    manifest["voices"] = {k: sorted(v) for k, v in manifest["voices"].items()}
    write_json(os.path.join(cat_dir, "manifest.json"), manifest)
    return manifest


def main(argv=None):
    ap = tool_common.arguments(__doc__.split("\n")[0], jobs_default=os.cpu_count() or 2)
    ap.add_argument("--no-contact", action="store_true", help="skip the contact sheets")
    args = ap.parse_args(argv)

    start = time.time()

    def log(msg):
        print("pictures: %s" % msg, flush=True)

    source = catalogue.Source(args.assets)
    source.voices()
    jobs = source.picture_jobs()
    resolved = source.resolve_all()
    check_emoji(jobs, source.errors, source)
    if source.errors:
        for e in source.errors:
            print("error: " + e, file=sys.stderr)
        return 1

    drawn, errors = draw_pictures(jobs, args.out, max(1, args.jobs), log)
    manifest = write_catalogues(source, resolved, args.out)
    errors += source.errors
    missing = [p for p in manifest["pictures"] if not os.path.exists(os.path.join(args.out, p))]
    errors += ["a catalogue names %s, which was not drawn" % p for p in missing]
    if not errors and not args.no_contact:
        contact.write_sheets(source, jobs, args.out, max(1, args.jobs))
    if errors:
        for e in errors:
            print("error: " + e, file=sys.stderr)
        return 1
    log("%d pictures (%d drawn now), %d catalogue files, %.1f s" % (len(jobs), drawn, len(set(manifest["catalogues"].values())), time.time() - start))
    tool_common.write_stamp(args.stamp, "%d pictures" % len(jobs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
