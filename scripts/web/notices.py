#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's COPYING.txt: the game's own copyright file, then the fonts the page carries
and the full SIL Open Font License 1.1, taken from Debian's font package.

  notices.py --copyright data/copyright --ofl-from /usr/share/doc/fonts-quicksand/copyright --out site/COPYING.txt
"""
import argparse
import sys

FONTS = """
Fonts served with this page
---------------------------
This page carries copies of the fonts Quicksand (2011 The Quicksand Project Authors), Comic
Neue (2014-2016 Craig Rozynski) and a cut-down Noto Color Emoji (2013-2017 Google Inc.), each
under the SIL Open Font License 1.1, whose full text follows.

"""


def ofl_text(dep5: str) -> str:
    """The body of the OFL-1.1 licence paragraph of a Debian copyright file, unfolded."""
    lines = dep5.splitlines()
    for i, line in enumerate(lines):
        if line.startswith("License:") and "OFL-1.1" in line and i + 1 < len(lines) and lines[i + 1].startswith(" "):
            body = []
            for more in lines[i + 1:]:
                if not more.startswith(" "):
                    break
                body.append("" if more.strip() == "." else more[1:])
            return "\n".join(body).strip() + "\n"
    return ""


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--copyright", required=True)
    ap.add_argument("--ofl-from", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args(argv)
    with open(a.copyright, encoding="utf-8") as f:
        own = f.read()
    with open(a.ofl_from, encoding="utf-8") as f:
        ofl = ofl_text(f.read())
    if "Open Font License" not in ofl or "PERMISSION & CONDITIONS" not in ofl:
        print(f"notices: no SIL Open Font License text in {a.ofl_from}", file=sys.stderr)
        return 1
    if not ofl.startswith("SIL OPEN FONT LICENSE"):
        ofl = "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007\n\n" + ofl
    # The copyright file may already carry the licence in full (for the pictures).
    tail = "" if "License: OFL-1.1\n" in own else ofl
    with open(a.out, "w", encoding="utf-8") as f:
        f.write(own.rstrip("\n") + "\n" + FONTS.replace("whose full text follows", "whose full text is " + ("given above" if not tail else "below")) + tail)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
