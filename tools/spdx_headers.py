#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file the project writes starts with its SPDX lines.

    tools/spdx_headers.py          adds the two lines where they are missing
    tools/spdx_headers.py --check  lists the files without them and exits 1 if there are any

Files that cannot carry a comment (JSON, pictures, sounds, test inputs) are covered by
.reuse/dep5 instead; `reuse lint` checks both together.
"""
import subprocess
import sys
from pathlib import Path

# Split so that licence scanners do not read these constants as this file's own lines.
TAG = "SPDX-"
COPYRIGHT = TAG + "FileCopyrightText: 2026 The Pipoca developers"
LICENCE = TAG + "License-Identifier: GPL-3.0-or-later"

SLASH = (".cpp", ".h", ".c", ".mjs", ".js")
HASH = (".py", ".sh", ".cmake")
HASH_NAMES = ("CMakeLists.txt", "run", ".gitignore", ".clang-format")


def comment_for(path: Path):
    if path.suffix in SLASH:
        return "// "
    if path.suffix in HASH or path.name in HASH_NAMES:
        return "# "
    if path.suffix == ".html":
        return "<!-- "
    return None


def header(prefix: str):
    close = " -->" if prefix == "<!-- " else ""
    return [prefix + COPYRIGHT + close, prefix + LICENCE + close]


def has_header(text: str) -> bool:
    head = "\n".join(text.splitlines()[:6])
    return TAG + "License-Identifier:" in head


def add_header(text: str, prefix: str) -> str:
    lines = text.split("\n")
    keep = 0
    # A shebang or a doctype stays first.
    if lines and (lines[0].startswith("#!") or lines[0].lower().startswith("<!doctype")):
        keep = 1
    return "\n".join(lines[:keep] + header(prefix) + lines[keep:])


def tracked(root: Path):
    out = subprocess.run(["git", "ls-files"], cwd=root, capture_output=True, text=True,
                         check=True).stdout
    for name in out.splitlines():
        path = root / name
        if path.is_file() and comment_for(path):
            yield path


def main(argv):
    root = Path(__file__).resolve().parent.parent
    check = "--check" in argv
    missing = []
    for path in tracked(root):
        text = path.read_text(encoding="utf-8")
        if has_header(text):
            continue
        missing.append(path.relative_to(root))
        if not check:
            path.write_text(add_header(text, comment_for(path)), encoding="utf-8")
    if check and missing:
        print("files without SPDX lines (run tools/spdx_headers.py):", file=sys.stderr)
        for m in missing:
            print(f"  {m}", file=sys.stderr)
        return 1
    if not check:
        print(f"spdx_headers: {len(missing)} files given their SPDX lines")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
