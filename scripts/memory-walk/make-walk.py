#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a walk that visits every scene of the game, lap after lap, alternating languages.
import sys
laps = int(sys.argv[1]) if len(sys.argv) > 1 else 3
stay = float(sys.argv[2]) if len(sys.argv) > 2 else 20
SECTION = {}
for c in ["Alphabets","LearnWords","AlphabetWriting","CursiveWriting","GoodManners","AlphabetsSwarHindi","AlphabetsConsonentsHindi","WordsHindi"]: SECTION[c]="TabEnglish"
for c in ["Numbers","Shapes","Colors","ConnectTheDots","DaysOfWeek","MonthsCalendar"]: SECTION[c]="TabNumber"
for c in ["Animals","Fruits","Vegetables","Flowers","BodyParts","CommunityHelpers"]: SECTION[c]="TabScience"
ACTS = {"Alphabets":3,"Numbers":4,"Colors":3,"Vegetables":3,"Animals":4,"BodyParts":2,"Shapes":3,"CommunityHelpers":1,"Fruits":3,"Flowers":3}
OWN = ["LearnWords","AlphabetWriting","CursiveWriting","GoodManners","AlphabetsSwarHindi","AlphabetsConsonentsHindi","WordsHindi","ConnectTheDots","DaysOfWeek","MonthsCalendar"]
out = ["wait 4"]
def play():
    o = []
    t = 0
    pts = [(640,360),(330,250),(950,250),(330,470),(950,470),(640,150),(200,360),(1080,360)]
    i = 0
    while t < stay:
        x,y = pts[i % len(pts)]
        o += [f"press {x} {y}", f"move {x+60} {y+40}", "frames 6", f"move {x+120} {y}", "frames 6", "release", "wait 1.5"]
        t += 1.8; i += 1
    return o
def lang(code):
    return ["tap-object LanguageButton","wait 1.5",f"tap-object {code}","wait 1","tap-object BackButton","wait 1.5"]
for lap in range(laps):
    out += [f"# lap {lap}"]
    out += lang("LanguagePortuguese" if lap % 2 else "LanguageEnglish")
    for c, n in ACTS.items():
        for k in range(n):
            out += [f"tap-object {SECTION[c]}","wait 1.2",f"tap-object Button_scn_{c}","wait 2",f"tap-object GameButton{k}","wait 2.5"]
            out += play()
            out += ["tap-object HomeButton","wait 2.5"]
    for c in OWN:
        out += [f"tap-object {SECTION[c]}","wait 1.2",f"tap-object Button_scn_{c}","wait 2.5"]
        out += play()
        out += ["tap-object HomeButton","wait 2.5"]
out += ["quit"]
print("\n".join(out))
