#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the listening walks: every activity of every category, in English and Portuguese,
played from the menu as a child who cannot read would: the tabs and tiles tapped, the titles,
speakers and cards tapped to hear them before choosing, then played to the end.
    scripts/listen-walk/make-walks.py OUTDIR      (scripts/listen-walk.sh runs them)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1]
os.makedirs(OUT, exist_ok=True)
SECTION = {"Alphabets": None, "LearnWords": None, "AlphabetWriting": None, "CursiveWriting": None,
           "GoodManners": None,
           "Numbers": "TabNumber", "Shapes": "TabNumber", "Colors": "TabNumber", "ConnectTheDots": "TabNumber",
           "DaysOfWeek": "TabNumber", "MonthsCalendar": "TabNumber",
           "Animals": "TabScience", "Fruits": "TabScience", "Vegetables": "TabScience", "Flowers": "TabScience",
           "BodyParts": "TabScience", "CommunityHelpers": "TabScience"}
ACTS = {
    "Alphabets": [("letters", 0, 6), ("match", 1, 0), ("select", 2, 26)],
    "Numbers": [("letters", 0, 11), ("letters", 1, 10), ("match", 2, 0), ("select", 3, 10)],
    "Colors": [("identify", 0, 4), ("match", 1, 0), ("select", 2, 12)],
    "Vegetables": [("identify", 0, 3), ("match", 1, 0), ("select", 2, 7)],
    "Animals": [("identify", 0, 2), ("identify", 1, 2), ("match", 2, 0), ("identify", 3, 3)],
    "BodyParts": [("identify", 0, 2), ("match", 1, 0)],
    "Shapes": [("identify", 0, 4), ("match", 1, 0), ("select", 2, 16)],
    "CommunityHelpers": [("identify", 0, 2)],
    "Fruits": [("identify", 0, 3), ("match", 1, 0), ("select", 2, 8)],
    "Flowers": [("identify", 0, 3), ("match", 1, 0), ("select", 2, 7)],
}
SPEAKERS = {"Numbers", "Colors", "Vegetables", "Shapes", "Fruits", "Flowers"}

def menu(lang, cat):
    out = ["wait 4"]
    if lang == "pt":
        out += ["tap-object LanguageButton", "wait 1.5", "tap-object LanguagePortuguese", "wait 1",
                "tap-object BackButton", "wait 1.5"]
    out += ["shot 00-menu.png"]
    if SECTION[cat]:
        out += [f"tap-object {SECTION[cat]}", "wait 1.5", "shot 00-section.png"]
    out += [f"tap-object Button_scn_{cat}", "wait 2", "shot 00-opened.png"]
    return out

def ending():
    return ["wait 6", "shot 90-dialog.png", "tap-object CloseButton", "wait 2", "shot 99-back.png", "quit"]

def letters(n):
    out = ["wait 13", "shot 01-set.png", "tap-object TitleRibbon", "wait 4", "tap-object Slot1", "wait 2"]
    for i in range(n - 1):
        out += ["tap-object NextButton", "wait 13.5"]
    return out + ["shot 02-last.png", "tap-object BackButton", "wait 2", "shot 99-back.png", "quit"]

def identify(n):
    out = ["wait 3.5", "shot 01-question.png"]
    for q in range(n):
        out += ["wait 4", "tap-object Option1", "wait 1.5"]
        if q == 0:
            out += ["shot 02-answered.png", "tap-object Option2", "wait 1.5"]
        out += ["tap-object NextButton", "wait 2.5"]
    return out + ending()

def match():
    out = ["wait 5", "shot 01-set.png"]
    for r in range(4):
        out += [f"tap-object RightButton{r}", "wait 1.5"]
    out += ["tap-object TitleRibbon", "wait 3"]
    for i in range(4):
        out += [f"tap-object LeftButton{i}", "wait 0.8", f"tap-object RightButton{i}"]
        out += ["wait 1.3", "shot 02-first-line.png", "wait 2.5"] if i == 0 else ["wait 3.5"]
    return out + ending()

def select(cat, n):
    out = ["wait 5"]
    for q in range(n):
        if q < 2:
            out += [f"shot {10 + q}-question.png"]
        if cat in SPEAKERS:
            for o in range(4):
                out += [f"tap-object SpeakButton{o}", "wait 1.4"]
        for o in range(4):
            out += [f"tap-object Option{o}", "wait 1.2"]
        if q < 2:
            out += [f"shot {10 + q}-settled.png"]
        out += ["tap-object NextButton", "wait 2.5"]
    return out + ending()

def flashcards(n, card=True):
    out = ["wait 3", "shot 01-first.png", "tap-object TitleRibbon", "wait 2.5"]
    if card:
        out += ["tap-object Card", "wait 2"]
    else:
        out += ["tap-object Day3", "wait 2"]
    for i in range(n - 1):
        out += ["tap-object NextButton", "wait 2.6"]
    return out + ["shot 02-last.png", "tap-object BackButton", "wait 2", "shot 99-back.png", "quit"]

def manners():
    out = ["wait 6", "shot 01-first.png", "tap-object TitleRibbon", "wait 3", "tap-object SentenceRibbon", "wait 4"]
    for i in range(9):
        out += ["tap-object NextButton", "wait 9"]
        if i == 4:
            out += ["shot 02-middle.png"]
    return out + ["shot 03-last.png", "tap-object HomeButton", "wait 2", "shot 99-home.png", "quit"]

def write(name, lines):
    open(os.path.join(OUT, name + ".txt"), "w").write("\n".join(lines) + "\n")

WS = os.path.join(HERE, "..", "window-shots")  # the tracing walks, which follow the dots
def hindi(lang, cat):
    # Off unless the setting is on (the runner turns it on for these walks).
    out = ["wait 4"]
    if lang == "pt":
        out += ["tap-object LanguageButton", "wait 1.5", "tap-object LanguagePortuguese", "wait 1",
                "tap-object BackButton", "wait 1.5"]
    return out + ["shot 00-menu.png", f"tap-object Button_scn_{cat}", "wait 4", "shot 01-open.png",
                  "tap-object TitleRibbon", "wait 13", "shot 02-later.png", "tap-object HomeButton",
                  "wait 2", "shot 99-home.png", "quit"]


for lang in ("en", "pt"):
    for cat in ("AlphabetsSwarHindi", "AlphabetsConsonentsHindi", "WordsHindi"):
        write(f"hindi-{cat.lower()}-{lang}", hindi(lang, cat))
    for cat, acts in ACTS.items():
        for kind, button, n in acts:
            head = menu(lang, cat) + [f"tap-object GameButton{button}"]
            body = (identify(n) if kind == "identify" else letters(n) if kind == "letters"
                    else match() if kind == "match" else select(cat, n))
            write(f"{cat.lower()}-{button}-{kind}-{lang}", head + body)
    write(f"learnwords-flash-{lang}", menu(lang, "LearnWords") + flashcards(26))
    write(f"months-flash-{lang}", menu(lang, "MonthsCalendar") + flashcards(12))
    write(f"days-flash-{lang}", menu(lang, "DaysOfWeek") + flashcards(7, card=False))
    write(f"goodmanners-story-{lang}", menu(lang, "GoodManners") + manners())
    for src, name in (("trace-dots", "connectthedots-trace"), ("trace-print", "alphabetwriting-trace"),
                      ("trace-cursive", "cursivewriting-trace")):
        lines = open(os.path.join(WS, f"{src}-{lang}.txt")).read().splitlines()
        # the title is heard before tracing
        i = next(k for k, l in enumerate(lines) if l.startswith("shot 01"))
        lines[i + 1:i + 1] = ["tap-object TitleRibbon", "wait 4"]
        write(f"{name}-{lang}", lines)
