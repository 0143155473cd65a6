# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the content generators share: writing a file only when its bytes change (so the build
sees an unchanged output as up to date and a half-written file never replaces a good one), the
command-line arguments every generator takes, and the stamp a generator leaves when done."""

import argparse
import json
import os


def write_if_changed(path, data):
    """Writes data (bytes or text) atomically, and not at all when the file already holds it.
    Returns whether it wrote."""
    if isinstance(data, str):
        data = data.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def write_json_if_changed(path, value, **dumps):
    """value as JSON (UTF-8, not escaped) with a final newline; dumps go to json.dumps."""
    dumps.setdefault("ensure_ascii", False)
    return write_if_changed(path, json.dumps(value, **dumps) + "\n")


def arguments(description, assets=True, stamp=True, jobs=True, jobs_default=None):
    """The parser every generator starts from: --out, and --assets, --stamp and --jobs unless
    asked not to. A generator adds its own options before parsing."""
    parser = argparse.ArgumentParser(description=description)
    if assets:
        parser.add_argument("--assets", required=True, help="the source assets/ folder")
    parser.add_argument("--out", required=True, help="the generated asset tree")
    if stamp:
        parser.add_argument("--stamp", help="file written after a successful run")
    if jobs:
        parser.add_argument("--jobs", type=int, default=jobs_default or os.cpu_count() or 1)
    return parser


def write_stamp(path, text):
    """The stamp the build waits for: written last, only when everything else is done."""
    if path:
        folder = os.path.dirname(os.path.abspath(path))
        os.makedirs(folder, exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.rstrip("\n") + "\n")
