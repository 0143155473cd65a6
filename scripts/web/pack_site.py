#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Splits the page's files into what comes with the page and what comes later.

The page's own package (pipoca.data, packed by emcc from --core) holds the menu and everything
small; each picture group a category names in packages.json becomes a package of its own, and
each voice group one package per language, fetched when such a category is first opened. A
package is one file: b"PPK1", the length of a JSON index (4 bytes, little-endian), the index
({"files": [[path, offset, size], ...]}, paths under /assets), then the files' bytes.

    pack_site.py --config packages.json --assets build/web/web-assets \\
        --voices build/web/assets/voices --core build/web/web-core --site build/web/site

Writes the core mirror, site/packages/NAME.pack (only those whose bytes change) and
site/packages.json, which the page reads: the packages with their sizes and files, the
packages each category needs, and the page's own voices.
"""

import argparse
import json
import os
import shutil
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from tool_common import write_if_changed  # noqa: E402

MAGIC = b"PPK1"


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def walk(folder):
    out = []
    for root, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            out.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return out


def core_pictures(assets, catalogues):
    """Pictures named anywhere in the given catalogue files."""
    found = set()

    def collect(node):
        if isinstance(node, dict):
            for v in node.values():
                collect(v)
        elif isinstance(node, list):
            for v in node:
                collect(v)
        elif isinstance(node, str) and node.startswith("pictures/"):
            found.add(node)

    for rel in catalogues:
        data = load_json(os.path.join(assets, rel))
        for cls in data.get("catalogues", {}).values():
            collect(cls.get("pictures", {}))
    return found


def plan(config, assets, voices_dir):
    """{package: [(site path, source file)]} and the core's [(rel, source)]."""
    groups = set(g for gs in config["categories"].values() for g in gs)
    keep = core_pictures(assets, config.get("coreCatalogues", []))
    core_voice_groups = set(config.get("coreVoices", []))
    # A group is a picture group (pictures/GROUP/) or, where there is none, a folder of the
    # tree (dots, tracing/print); its package is named after it, "/" written "-".
    prefixes = []
    for g in groups:
        folder = "pictures/" + g if os.path.isdir(os.path.join(assets, "pictures", g)) else g
        prefixes.append((folder + "/", g.replace("/", "-")))
    manifest = load_json(os.path.join(voices_dir, "manifest.json"))["voices"]
    placed = set(rel for entry in manifest.values() for lang, rel in entry.items() if lang != "source")
    packages, core = {}, []
    for rel in walk(assets):
        # Voice clips are placed by their manifest below (a tree with its clips, as the
        # desktop's is, plans the same as the page's, which has none).
        if rel in placed:
            continue
        src = os.path.join(assets, rel)
        name = next((n for prefix, n in prefixes if rel.startswith(prefix)), None)
        if name and rel not in keep:
            packages.setdefault(name, []).append((rel, src))
        else:
            core.append((rel, src))
    for voice in sorted(manifest):
        entry = manifest[voice]
        source = entry.get("source", "")
        group = os.path.splitext(os.path.basename(source))[0]
        for lang, rel in sorted(entry.items()):
            if lang == "source" or not rel.startswith("voices/"):
                continue
            src = os.path.join(os.path.dirname(voices_dir.rstrip("/")), rel)
            if group in core_voice_groups:
                core.append((rel, src))
            elif group in groups:
                packages.setdefault("%s.%s" % (group, lang), []).append((rel, src))
            else:
                packages.setdefault("common.%s" % lang, []).append((rel, src))
    return packages, core


def pack_bytes(files):
    index, blobs, offset = [], [], 0
    for rel, src in files:
        with open(src, "rb") as f:
            data = f.read()
        index.append(["/assets/" + rel, offset, len(data)])
        blobs.append(data)
        offset += len(data)
    head = json.dumps({"files": index}, separators=(",", ":")).encode()
    return MAGIC + struct.pack("<I", len(head)) + head + b"".join(blobs)


def mirror(core, out):
    """The core files under `out`, copied when changed; anything else there goes."""
    keep = set()
    for rel, src in core:
        dest = os.path.join(out, rel)
        keep.add(os.path.normpath(dest))
        try:
            same = os.path.getsize(dest) == os.path.getsize(src) and os.path.getmtime(dest) >= os.path.getmtime(src)
        except OSError:
            same = False
        if not same:
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            shutil.copy2(src, dest + ".tmp")
            os.replace(dest + ".tmp", dest)
    for root, dirs, names in os.walk(out, topdown=False):
        for name in names:
            p = os.path.normpath(os.path.join(root, name))
            if p not in keep:
                os.remove(p)
        if root != out and not os.listdir(root):
            os.rmdir(root)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--config", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--voices", required=True)
    parser.add_argument("--core", required=True)
    parser.add_argument("--site", required=True)
    args = parser.parse_args(argv)
    config = load_json(args.config)
    try:
        packages, core = plan(config, args.assets, args.voices)
    except (OSError, ValueError, KeyError) as e:
        print("pack_site: %s" % e, file=sys.stderr)
        return 1
    missing = [src for files in packages.values() for _, src in files if not os.path.exists(src)]
    missing += [src for _, src in core if not os.path.exists(src)]
    if missing:
        print("pack_site: missing %s" % ", ".join(missing[:5]), file=sys.stderr)
        return 1
    mirror(core, args.core)

    folder = os.path.join(args.site, "packages")
    index = {"packages": {}, "categories": {}, "page": {}}
    written = 0
    for name in sorted(packages):
        data = pack_bytes(packages[name])
        written += write_if_changed(os.path.join(folder, name + ".pack"), data)
        index["packages"][name] = {
            "url": "packages/%s.pack" % name,
            "bytes": len(data),
            "files": ["/assets/" + rel for rel, _ in packages[name]],
        }
    for old in os.listdir(folder) if os.path.isdir(folder) else []:
        if old.endswith(".pack") and old[:-5] not in packages:
            os.remove(os.path.join(folder, old))
    for key, groups in sorted(config["categories"].items()):
        index["categories"][key] = sorted(set(g.replace("/", "-") for g in groups))
    # The page's own voices (turn the phone, voices missing), by voice id and language.
    for rel, _ in core:
        parts = rel.split("/")
        if parts[0] == "voices" and len(parts) == 3:
            index["page"].setdefault(os.path.splitext(parts[2])[0], {})[parts[1]] = "/assets/" + rel
    text = json.dumps(index, indent=1, sort_keys=True).encode() + b"\n"
    write_if_changed(os.path.join(args.site, "packages.json"), text)
    size = sum(p["bytes"] for p in index["packages"].values())
    print("pack_site: %d core files, %d packages (%d rewritten, %.1f MB)" % (len(core), len(packages), written, size / 1e6))
    return 0


if __name__ == "__main__":
    sys.exit(main())
