#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the language table and every language's texts, and copies them into the game's tree.

    build_texts.py --assets SRC/assets --out BUILD/assets [--src SRC/src] [--stamp FILE]

Reads assets/ui/languages.json (the table: one row per language) and assets/text/<code>.json
(one flat object of key -> text per row), and writes, under --out:
  text/languages.json   the table as the game reads it
  text/<code>.json      each language's texts

Fails (exit 1, one line per fault, naming the file and the key) when a language has no text
file, a key is missing or empty in any language, the languages disagree on a key's
placeholders ({score}), or, with --src, C++ asks for a literal key that no file has.
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import tool_common  # noqa: E402

KEY = re.compile(r"^[a-z0-9_]+(\.[a-z0-9_]+)+$")
CODE = re.compile(r"^[a-z]{2,3}$")
PLACEHOLDER = re.compile(r"\{([a-z_]+)\}")
# text("key"), textIn("key", ...), textWith("key", ...), longestText("key"), textKey("key"),
# also qualified (game::text); textCount("key", n) reads key.one and key.other.
# Only a whole literal is a key ("number.word." + n is not); other classes' text() are not ours.
CPP_USE = re.compile(r'(?:(?<![\w.>:])|(?<=game::))(text|textIn|textWith|textCount|longestText|textKey)'
                     r'\(\s*"((?:[^"\\]|\\.)*)"\s*[,)]')
TABLE = "ui/languages.json"


class TextError(Exception):
    pass


def read_json(path, rel):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except OSError as e:
        raise TextError("%s: cannot read: %s" % (rel, e.strerror))
    except ValueError as e:
        raise TextError("%s: not JSON: %s" % (rel, e))


def flag_picture(row):
    """The picture tool draws a group item's picture to pictures/<group>/<id>.png."""
    return "pictures/languages/%s.png" % row["id"]


def load_table(assets):
    rel = "assets/" + TABLE
    data = read_json(os.path.join(assets, TABLE), rel)
    items = data.get("items") if isinstance(data, dict) else None
    if not isinstance(items, list) or not items:
        raise TextError("%s: needs a non-empty \"items\" list" % rel)
    rows, errors, seen = [], [], set()
    for i, item in enumerate(items):
        where = "%s: items[%d]" % (rel, i)
        if not isinstance(item, dict):
            errors.append("%s: must be an object" % where)
            continue
        code, stored, name = item.get("id"), item.get("code"), item.get("name")
        voices = item.get("voices")
        if not isinstance(code, str) or not CODE.match(code):
            errors.append("%s: id %r must be a language code (two or three lowercase letters)" % (where, code))
            continue
        for field, value in (("code", stored), ("name", name), ("voices", voices)):
            if not isinstance(value, str) or not value.strip():
                errors.append("%s (%s): %r must be a non-empty text" % (where, code, field))
        if code in seen:
            errors.append("%s: language %s is listed twice" % (where, code))
        seen.add(code)
        column = item.get("column", 0)
        if column not in (0, 1):
            errors.append("%s (%s): column must be 0 (the catalogue's plain fields) or 1 (their twins)" % (where, code))
        if "picture" not in item:
            errors.append("%s (%s): needs a picture (its flag)" % (where, code))
        rows.append({"code": code, "id": stored, "name": name, "flag": flag_picture(item),
                     "voices": "voices/%s" % voices, "texts": "text/%s.json" % code,
                     "column": column})
    return rows, errors


def load_texts(assets, rows):
    texts, errors = {}, []
    for row in rows:
        rel = "assets/text/%s.json" % row["code"]
        try:
            data = read_json(os.path.join(assets, "text", row["code"] + ".json"), rel)
        except TextError as e:
            errors.append(str(e))
            continue
        if not isinstance(data, dict):
            errors.append("%s: top level must be an object of key -> text" % rel)
            continue
        for key, value in data.items():
            if not KEY.match(key):
                errors.append("%s: key %r must be dotted lowercase words (menu.exit)" % (rel, key))
            if not isinstance(value, str):
                errors.append("%s: %s: must be a text, not %s" % (rel, key, type(value).__name__))
        texts[row["code"]] = data
    return texts, errors


def check_keys(rows, texts):
    errors = []
    codes = [r["code"] for r in rows if r["code"] in texts]
    keys = sorted({k for c in codes for k in texts[c]})
    for key in keys:
        holes = {}
        for c in codes:
            value = texts[c].get(key)
            rel = "assets/text/%s.json" % c
            if value is None:
                errors.append("%s: %s: missing (%s has it)" % (rel, key, ", ".join(x for x in codes if key in texts[x])))
            elif isinstance(value, str) and not value.strip():
                errors.append("%s: %s: empty" % (rel, key))
            elif isinstance(value, str):
                holes[c] = sorted(set(PLACEHOLDER.findall(value)))
        if len({tuple(v) for v in holes.values()}) > 1:
            errors.append("text %s: the languages fill different places: %s" % (
                key, ", ".join("%s {%s}" % (c, ", ".join(v)) for c, v in sorted(holes.items()))))
    return keys, errors


def cpp_uses(src):
    """{key: "file:line"} of every literal key the C++ under src asks for."""
    found = {}
    for root, dirs, names in os.walk(src):
        dirs.sort()
        for n in sorted(names):
            if not n.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, n)
            with open(path, encoding="utf-8") as f:
                for lineno, line in enumerate(f, 1):
                    for m in CPP_USE.finditer(line):
                        keys = [m.group(2)]
                        if m.group(1) == "textCount":
                            keys = [m.group(2) + ".one", m.group(2) + ".other"]
                        for key in keys:
                            found.setdefault(key, "%s:%d" % (os.path.relpath(path, os.path.dirname(src)), lineno))
    return found


def check(assets, src=None):
    """(rows, texts, errors)."""
    try:
        rows, errors = load_table(assets)
    except TextError as e:
        return [], {}, [str(e)]
    texts, more = load_texts(assets, rows)
    errors += more
    keys, more = check_keys(rows, texts)
    errors += more
    if src:
        known = set(keys)
        for key, where in sorted(cpp_uses(src).items()):
            if key not in known:
                errors.append("%s: text %r is in no language file (add it to assets/text/*.json)" % (where, key))
    return rows, texts, errors


def main(argv=None):
    ap = tool_common.arguments(__doc__.split("\n")[0], jobs=False)
    ap.add_argument("--src", help="the C++ sources whose literal text keys must exist")
    ap.add_argument("--check-only", action="store_true", help="check, write nothing")
    args = ap.parse_args(argv)
    rows, texts, errors = check(args.assets, args.src)
    if errors:
        for e in errors:
            print("error: " + e, file=sys.stderr)
        return 1
    if not args.check_only:
        tool_common.write_json_if_changed(os.path.join(args.out, "text", "languages.json"),
                                          {"languages": rows}, indent=1)
        for row in rows:
            tool_common.write_json_if_changed(os.path.join(args.out, row["texts"]), texts[row["code"]],
                                              indent=1, sort_keys=True)
        tool_common.write_stamp(args.stamp, "%d languages" % len(rows))
    print("texts: %d languages, %d keys each" % (len(rows), len(next(iter(texts.values()), {}))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
