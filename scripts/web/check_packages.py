#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks packages.json against the game, with no browser.

The page packer's own plan (pack_site.plan) splits the generated tree as the browser build does;
then this fails when packages.json names a group or catalogue that is not there, leaves a
category out or names one the game does not have, or when a scene asks for a picture or a voice
that the page would not have by then: not with the page, and in no package of a category
fetched so far (asset_trace plays every scene and says what it asked for, and when).

    check_packages.py --config scripts/web/packages.json --assets build/debug/assets \\
        --trace build/debug/asset_trace [--seconds S] [--jobs N]
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pack_site  # noqa: E402


# What the family's recording screen asks for: every voice package of the language in use.
EVERY_VOICE = "voices"


def config_faults(config, assets, manifest):
    """What packages.json names that is not in the tree."""
    faults = []
    voice_groups = set()
    for entry in manifest.values():
        voice_groups.add(os.path.splitext(os.path.basename(entry.get("source", "")))[0])
    for key, groups in sorted(config["categories"].items()):
        for g in groups:
            pictures = os.path.join(assets, "pictures", g)
            folder = pictures if os.path.isdir(pictures) else os.path.join(assets, g)
            has_files = os.path.isdir(folder) and any(files for _, _, files in os.walk(folder))
            if not has_files and g not in voice_groups:
                faults.append("%s names %s: no pictures/%s/, no folder %s and no voices of it" % (key, g, g, g))
    for rel in config.get("coreCatalogues", []):
        if not os.path.isfile(os.path.join(assets, rel)):
            faults.append("coreCatalogues names %s, which is not there" % rel)
    for g in config.get("coreVoices", []):
        if g not in voice_groups:
            faults.append("coreVoices names %s, which has no voices" % g)
    return faults


def read_trace(lines):
    categories, asks = [], set()
    for line in lines:
        parts = line.split()
        if len(parts) == 2 and parts[0] == "category":
            categories.append(parts[1])
        elif len(parts) == 4 and parts[0] == "ask":
            keys = [] if parts[1] == "-" else parts[1].split(",")
            asks.add((tuple(keys), parts[2], parts[3]))
    return categories, asks


def trace_faults(config, packages, core, categories, asks, assets):
    """Files a scene asked for that the page would not have had."""
    faults = []
    known = set(categories)
    for key in sorted(set(config["categories"]) - known):
        faults.append("packages.json names the category %s, which the game does not have" % key)
    for key in sorted(known - set(config["categories"])):
        faults.append("the category %s is not in packages.json" % key)
    with_page = set(rel for rel, _ in core)
    owner = {}
    for name, files in packages.items():
        for rel, _ in files:
            owner[rel] = name
    wanted = {}
    for keys, lang, rel in sorted(asks):
        # A file the tree lacks is the asset tests' fault to find, not the packer's.
        if not os.path.exists(os.path.join(assets, rel)) or rel in with_page:
            continue
        parts = rel.split("/")
        # The other language's voices are never asked of the page (catalogues name both).
        if parts[0] == "voices" and len(parts) > 2 and parts[1] != lang:
            continue
        fetched = set()
        if keys:
            fetched.add("common." + lang)
        for k in keys:
            if k == EVERY_VOICE:
                fetched.update(n for n in packages if n.endswith("." + lang))
            for g in config["categories"].get(k, []):
                fetched.add(g.replace("/", "-"))
                fetched.add("%s.%s" % (g, lang))
        name = owner.get(rel)
        if name not in fetched:
            where = ", ".join(keys) if keys else "the menu, before any category"
            wanted.setdefault((where, name), []).append(rel)
    for (where, name), files in sorted(wanted.items()):
        faults.append("%s asks for %d file(s) of package %s, which it has not fetched: %s" %
                      (where, len(files), name, ", ".join(files[:4]) + (" ..." if len(files) > 4 else "")))
    return faults


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--config", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--trace", required=True, help="the asset_trace program")
    parser.add_argument("--seconds", type=float, default=6, help="game seconds per scene and language")
    parser.add_argument("--jobs", type=int, default=6, help="tracers run at once")
    args = parser.parse_args(argv)
    config = pack_site.load_json(args.config)
    voices = os.path.join(args.assets, "voices")
    manifest = pack_site.load_json(os.path.join(voices, "manifest.json"))["voices"]
    faults = config_faults(config, args.assets, manifest)
    if faults:
        for f in faults:
            print("check_packages: " + f, file=sys.stderr)
        return 1
    packages, core = pack_site.plan(config, args.assets, voices)
    faults += ["package %s names %s, which is not there" % (name, rel)
               for name, files in sorted(packages.items()) for rel, src in files if not os.path.exists(src)]
    # The scenes are shared out among a few tracers at once: one alone takes minutes.
    shards = max(1, min(args.jobs, os.cpu_count() or 1))
    # Into files, not pipes: a tracer whose pipe is full while this waits on another would stall
    # mid-frame, and the monkey takes a frame of a minute for a hang.
    outs = [tempfile.TemporaryFile("w+") for _ in range(shards)]
    errs = [tempfile.TemporaryFile("w+") for _ in range(shards)]
    runs = [subprocess.Popen([args.trace, args.assets, str(args.seconds), str(k), str(shards)],
                             stdout=outs[k], stderr=errs[k], text=True)
            for k in range(shards)]
    lines = []
    failed = None
    for run, out, err in zip(runs, outs, errs):
        run.wait()
        out.seek(0)
        lines += out.read().splitlines()
        if run.returncode != 0 and failed is None:
            err.seek(0)
            failed = (run.returncode, err.read())
        out.close()
        err.close()
    if failed:
        print("check_packages: %s exited %d:\n%s" % (args.trace, failed[0], failed[1][-2000:]), file=sys.stderr)
        return 1
    categories, asks = read_trace(lines)
    categories = list(dict.fromkeys(categories))
    if not categories or not asks:
        print("check_packages: the trace is empty", file=sys.stderr)
        return 1
    faults += trace_faults(config, packages, core, categories, asks, args.assets)
    for f in faults:
        print("check_packages: " + f, file=sys.stderr)
    print("check_packages: %d packages, %d files with the page, %d asks of %d categories: %s" %
          (len(packages), len(core), len(asks), len(categories), "%d faults" % len(faults) if faults else "all there"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
