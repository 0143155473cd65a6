#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the browser build's service worker (sw.js) from its template.

The cache is named after a hash of every file the page serves, so a new build gets a cache of
its own and the worker drops the old one; the list names what is kept at install.

    write_worker.py --template service_worker.js --dir build/web
"""

import argparse
import hashlib
import json
import os
import sys

# The page waits for the worker before it loads the game, so the worker sees and keeps the code
# and the packages as they arrive; these few were fetched before it ran, so it fetches them.
CORE = ["./", "manifest.webmanifest", "icon-192.png", "packages.json"]
# What must be there for a page that works.
NEEDED = ["index.html", "manifest.webmanifest", "icon-192.png", "packages.json", "pipoca.js", "pipoca.wasm",
          "pipoca.data"]


def served_files(folder):
    """Every file the page serves (the folder holds nothing else), sorted; not the worker."""
    names = set(NEEDED)
    for root, dirs, files in os.walk(folder):
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            if rel != "sw.js" and not rel.endswith(".tmp"):
                names.add(rel)
    return sorted(names)


def build_hash(folder, names):
    h = hashlib.sha256()
    for name in names:
        h.update(name.encode() + b"\0")
        with open(os.path.join(folder, name), "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                h.update(block)
    return h.hexdigest()[:16]


def render(template, cache, core):
    return template.replace("@CACHE@", cache).replace("@CORE@", json.dumps(core))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--template", required=True)
    parser.add_argument("--dir", required=True)
    args = parser.parse_args(argv)
    names = served_files(args.dir)
    missing = [n for n in names if not os.path.exists(os.path.join(args.dir, n))]
    if missing:
        print("write_worker: missing %s" % ", ".join(missing), file=sys.stderr)
        return 1
    with open(args.template, encoding="utf-8") as f:
        template = f.read()
    text = render(template, "pipoca-" + build_hash(args.dir, names), CORE)
    out = os.path.join(args.dir, "sw.js")
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(out + ".tmp", out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
