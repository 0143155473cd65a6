#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the scripted walks of scripts/window-shots/: each plays one game from the menu to its
end (or its finished picture) in one language, taking shots on the way. The tracing walks drag
along the guide dots of the built content, so run this after a build:
    scripts/window-shots/make-walks.py [build/release/assets]
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "build", "release", "assets")
SEED = 3

# Which menu section holds each category tile; the English one is open at first start.
SECTION = {
    "Alphabets": None, "AlphabetWriting": None, "CursiveWriting": None,
    "Numbers": "TabNumber", "Shapes": "TabNumber", "Colors": "TabNumber", "ConnectTheDots": "TabNumber",
    "Animals": "TabScience", "Fruits": "TabScience", "Vegetables": "TabScience",
    "Flowers": "TabScience", "BodyParts": "TabScience",
}
# The activity cards: matching and selection per category.
MATCH_CARD = {"Alphabets": 1, "Numbers": 2, "Colors": 1, "Vegetables": 1, "Animals": 2,
              "BodyParts": 1, "Shapes": 1, "Fruits": 1, "Flowers": 1}
SELECT_CARD = {"Alphabets": 2, "Numbers": 3, "Colors": 2, "Vegetables": 2, "Shapes": 2,
               "Fruits": 2, "Flowers": 2}
# Questions per selection round (the content's rounds).
SELECT_ROUNDS = {"Alphabets": 26, "Numbers": 10, "Colors": 12, "Vegetables": 7, "Shapes": 16,
                 "Fruits": 8, "Flowers": 7}
# Right pairs (left row, right row) of the first set for the seed above, read from the walks'
# first shots; the pair walks join one right, one wrong, then the rest.
PAIRS = {
    lang: {"Alphabets": [(0, 0), (1, 2), (2, 3), (3, 1)], "Numbers": [(1, 0), (0, 3), (2, 2), (3, 1)]}
    for lang in ("en", "pt")
}


def menu(lang, category):
    out = [f"# seed {SEED}", "wait 4  # the splash"]
    if lang == "pt":
        out += ["tap-object LanguageButton", "wait 1.5", "tap-object LanguagePortuguese", "wait 1",
                "tap-object BackButton", "wait 1.5"]
    if SECTION[category]:
        out += [f"tap-object {SECTION[category]}", "wait 1.5"]
    out += [f"tap-object Button_scn_{category}", "wait 2"]
    return out


def ending():
    # The dialog's close goes back to the activity cards.
    return ["wait 3.5", "shot 90-dialog.png", "tap-object CloseButton", "wait 2",
            "shot 99-back.png", "quit"]


def match_walk(lang, category):
    out = menu(lang, category) + [f"tap-object GameButton{MATCH_CARD[category]}", "wait 3",
                                  "shot 01-set.png"]
    for i in range(4):
        out += [f"tap-object LeftButton{i}", f"tap-object RightButton{i}"]
        out += ["wait 1.3", "shot 02-first-line.png", "wait 1.3"] if i == 0 else ["wait 2.6"]
    return out + ending()


def pair_walk(lang, category, pairs):
    right = list(pairs)
    wrong_left, wrong_right = right[1][0], right[2][1]
    order = [right[0], (wrong_left, wrong_right)]
    used_l = {p[0] for p in order}
    used_r = {p[1] for p in order}
    rest_l = [l for l in range(4) if l not in used_l]
    rest_r = [r for r in range(4) if r not in used_r]
    # The two rows left: joined right where they still can be.
    if (rest_l[0], rest_r[0]) not in right:
        rest_r.reverse()
    order += list(zip(rest_l, rest_r))
    out = menu(lang, category) + [f"tap-object GameButton{MATCH_CARD[category]}", "wait 3",
                                  "shot 01-set.png"]
    for k, (l, r) in enumerate(order):
        out += [f"tap-object LeftButton{l}", f"tap-object RightButton{r}"]
        if k == 1:  # the wrong line grows for 2 s with its cross
            out += ["wait 1.2", "shot 02-right-and-wrong.png", "wait 1.4"]
        elif k == 3:  # the round's stars burst before the dialog
            out += ["wait 2.4", "shot 03-round-over.png", "wait 0.2"]
        else:
            out += ["wait 2.6"]
    return out + ending()


def select_walk(lang, category):
    out = menu(lang, category) + [f"tap-object GameButton{SELECT_CARD[category]}", "wait 3.5"]
    for q in range(SELECT_ROUNDS[category]):
        if q < 3:
            out += [f"shot {10 + q}-question.png"]
        for o in range(4):
            if q < 3 and o == 0:
                out += [f"tap-object Option{o}", "wait 0.4", f"shot {10 + q}-tapped.png",
                        "wait 0.7", f"shot {10 + q}-answer.png"]
            else:
                out += [f"tap-object Option{o}", "wait 1.1"]
        if q < 3:
            out += [f"shot {10 + q}-settled.png"]
        out += ["tap-object NextButton", "wait 2.5"]
    return out + ending()


def drag(dots, upto, frames=6):
    """Press at each stroke's first dot and slide through the rest; a list of lines."""
    out = []
    held = False
    for i in range(upto):
        starts = i == 0 or dots[i].get("stroke", 0) != dots[i - 1].get("stroke", 0)
        if starts:
            if held:
                out.append("release")
            out.append(f"press-object Dot{i}")
            held = True
        else:
            out.append(f"move-object Dot{i} {frames}")
    return out


def trace_walk(lang, category, folder):
    first = json.load(open(os.path.join(ASSETS, "tracing", "index.json")))[folder][0]
    dots = json.load(open(os.path.join(ASSETS, first)))["dots"]
    half = int(len(dots) * 0.6)
    out = menu(lang, category) + ["wait 1.5", "shot 01-letter.png"]
    out += drag(dots, half) + ["shot 02-half-traced.png"]
    rest = drag(dots, len(dots))[len(drag(dots, half)):]
    out += rest + ["wait 0.3", "shot 03-last-dot.png", "release", "wait 2.5", "shot 04-finished.png",
                   "tap-object BackButton", "wait 2", "shot 99-back.png", "quit"]
    return out


def dots_walk(lang):
    first = json.load(open(os.path.join(ASSETS, "dots", "index.json")))["pictures"][0]
    n = len(json.load(open(os.path.join(ASSETS, first)))["dots"])
    out = menu(lang, "ConnectTheDots") + ["wait 1.5", "shot 01-picture.png", "press-object Dot0"]
    for i in range(1, n // 2 + 1):
        out.append(f"move-object Dot{i} 8")
    out += ["shot 02-half-connected.png"]
    for i in range(n // 2 + 1, n):
        out.append(f"move-object Dot{i} 8")
    out += ["move-object Dot0 8", "release", "wait 0.6", "shot 03-closed.png", "wait 2.4",
            "shot 04-finished.png",
            "tap-object BackButton", "wait 2", "shot 99-back.png", "quit"]
    return out


def stroke_walk():
    """Ink drawn back and forth along the first stroke of the first letter for 12 s, for
    timing frames while a finger draws (PIPOCA_REPORT_FIRST_FRAME=1 prints them)."""
    first = json.load(open(os.path.join(ASSETS, "tracing", "index.json")))["print"][0]
    dots = json.load(open(os.path.join(ASSETS, first)))["dots"]
    stroke = [i for i, d in enumerate(dots) if d.get("stroke", 0) == 0]
    out = menu("en", "AlphabetWriting") + ["wait 1.5", "press-object Dot0"]
    path = stroke[1:] + stroke[-2::-1]
    for _ in range(12 * 60 // (6 * len(path)) + 1):
        out += [f"move-object Dot{i} 6" for i in path]
    return out + ["shot 01-ink.png", "release", "quit"]


def write(name, lines):
    with open(os.path.join(HERE, name + ".txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


for lang in ("en", "pt"):
    for cat in MATCH_CARD:
        write(f"match-{cat.lower()}-{lang}", match_walk(lang, cat))
    for cat, pairs in PAIRS.get(lang, {}).items():
        write(f"pairs-{cat.lower()}-{lang}", pair_walk(lang, cat, pairs))
    for cat in SELECT_CARD:
        write(f"select-{cat.lower()}-{lang}", select_walk(lang, cat))
    write(f"trace-print-{lang}", trace_walk(lang, "AlphabetWriting", "print"))
    write(f"trace-cursive-{lang}", trace_walk(lang, "CursiveWriting", "cursive"))
    write(f"trace-dots-{lang}", dots_walk(lang))
write("measure-stroke-en", stroke_walk())
