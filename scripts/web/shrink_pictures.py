#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Mirrors the generated assets into the browser build's own folder, pictures made smaller.

Every PNG goes through pngquant at a smaller palette (the pictures are flat drawings, so 64
colours, dithered, look the same at the size the game shows them and weigh a third less); the
other files are copied as they are. Review sheets, build stamps and the voices of each language
(packed separately) stay out. Only what changed since the last run is redone.

    shrink_pictures.py --src build/web/assets --out build/web/web-assets --stamp FILE
"""

import argparse
import multiprocessing
import os
import shutil
import subprocess
import sys

COLOURS = 64


def skipped(rel):
    parts = rel.split(os.sep)
    if parts[0] == "contact" or parts[-1] == ".stamp":
        return True
    # voices/LANG/*.ogg travel in a package per language; voices/manifest.json stays.
    return parts[0] == "voices" and len(parts) > 2


def wanted_files(src):
    found = []
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(root, name), src)
            if not skipped(rel):
                found.append(rel)
    return found


def _fresh(src, dest):
    try:
        return os.path.getmtime(dest) >= os.path.getmtime(src)
    except OSError:
        return False


def shrink(job):
    """Writes one file; returns an error text or None."""
    src, dest = job
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    tmp = dest + ".tmp"
    try:
        if dest.endswith(".png"):
            out = subprocess.run(["pngquant", "--force", "--speed", "3", "--output", tmp, str(COLOURS),
                                  "--", src], capture_output=True)
            # 98: no smaller than the source; 99: below the quality asked; keep the source then.
            if out.returncode in (98, 99):
                shutil.copyfile(src, tmp)
            elif out.returncode != 0:
                return "%s: pngquant failed: %s" % (src, out.stderr.decode(errors="replace"))
            if os.path.getsize(tmp) > os.path.getsize(src):
                shutil.copyfile(src, tmp)
        else:
            shutil.copyfile(src, tmp)
        os.replace(tmp, dest)
    except OSError as e:
        return "%s: %s" % (src, e)
    return None


def mirror(src, out, jobs):
    files = wanted_files(src)
    work = [(os.path.join(src, r), os.path.join(out, r)) for r in files
            if not _fresh(os.path.join(src, r), os.path.join(out, r))]
    errors = []
    if work:
        with multiprocessing.Pool(max(1, min(jobs, len(work)))) as pool:
            errors = [e for e in pool.imap_unordered(shrink, work) if e]
    keep = set(files)
    for root, dirs, names in os.walk(out, topdown=False):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), out)
            if rel not in keep:
                os.remove(os.path.join(root, name))
        if root != out and not os.listdir(root):
            os.rmdir(root)
    return len(files), len(work), errors


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--src", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = parser.parse_args(argv)
    if not shutil.which("pngquant"):
        print("shrink_pictures: pngquant is missing (scripts/web/build-web.sh installs it)",
              file=sys.stderr)
        return 1
    total, done, errors = mirror(args.src, args.out, args.jobs)
    if errors:
        print("shrink_pictures: error:\n  " + "\n  ".join(errors), file=sys.stderr)
        return 1
    print("shrink_pictures: %d files, %d redone" % (total, done))
    # The stamp changes only with what it covers, so the page is repacked only then.
    if args.stamp:
        text = "%d files, %d redone\n" % (total, 0)
        lines = []
        for rel in wanted_files(args.src):
            st = os.stat(os.path.join(args.out, rel))
            lines.append("%s %d %d" % (rel, st.st_size, st.st_mtime_ns))
        text = "\n".join(lines) + "\n"
        try:
            with open(args.stamp, encoding="utf-8") as f:
                if f.read() == text:
                    return 0
        except OSError:
            pass
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
