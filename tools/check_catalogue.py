#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks every catalogue the game reads against the lengths and alignments its games rely on.

    check_catalogue.py --assets SRC/assets --out BUILD/assets

Reads the source content (assets/) and the generated catalogues
(BUILD/assets/catalogue/). Exits 1 with one line per fault, each naming the
file, the catalogue field and, where there is one, the item.
"""

import argparse
import json
import os
import sys
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures"))

import catalogue  # noqa: E402

TWIN_SUFFIXES = ("_Por", "_por", "_port")

# Least item counts of the identify-objects game: every window of four options
# of every question must lie inside the shuffled item order.
IDENTIFY_MIN = {
    "alphabetsCapitalSprites": 24,
    "colorSprites": 8,
    "comHelpersSprites": 8,
    "bodypartsSprites": 8,
    "vegSprites": 12,
    "flowersSprites": 12,
    "domesticAnimalsSprites": 8,
    "wildAnimalsSprites": 8,
    "birdSprites": 12,
    "fruitsSprites": 12,
    "shapesSprites": 16,
}
IDENTIFY_NUMBERS_MIN = 16

# Per category of the item catalogue: pictures, English voices, Portuguese voices, names.
IDENTIFY_SETS = [
    ("color", "colorVoiceOvers_Por"),
    ("comHelpers", "comHelpersVoiceOvers_Por"),
    ("bodyparts", "bodypartsVoiceOvers_Por"),
    ("flowers", "flowersVoiceOvers_Por"),
    ("veg", "vegVoiceOvers_Por"),
    ("wildAnimals", "wildAnimalsVoiceOvers_por"),
    ("domesticAnimals", "domesticAnimalsVoiceOvers_Por"),
    ("bird", "birdVoiceOvers_Por"),
    ("fruits", "fruitsVoiceOvers_Por"),
    ("shapes", "shapesVoiceOvers_Por"),
]

# Matching catalogue: base pictures, then the arrays that must cover them, and what the
# right-hand side shows (a picture array or a name array), which must tell items apart.
MATCH_SETS = [
    ("alphabetsBaseSprites", ["alphabetsMatchSprites", "alphabetsVO", "alphabetsVO_Por"], "alphabetsMatchSprites"),
    ("countBaseSprites", ["countMatchSprites", "countVO", "countVO_Por"], "countMatchSprites"),
    ("colorBaseSprites", ["colorMatchSprites", "colorsVO", "colorsVO_Por", "colorObjectVO", "colorObjectVO_Por"], "colorMatchSprites"),
    (
        "animalBaseSprites",
        ["animalMatchSprites", "animalBaseVO", "animalMatchVO", "animalBaseVO_Por", "animalMatchVO_Por"],
        "animalMatchSprites",
    ),
    ("shapeBaseSprites", ["shapeSideCountMatchSprites", "shapesVO", "shapesVO_Por"], "shapeSideCountMatchSprites"),
    ("fruitsBaseSprites", ["fruitsMatchNames", "fruitsMatchNames_por", "fruitsVO", "fruitsVO_Por"], "fruitsMatchNames"),
    ("vegBaseSprites", ["vegMatchNames", "vegMatchNames_por", "vegVO", "vegVO_Por"], "vegMatchNames"),
    ("flowersBaseSprites", ["flowersMatchNames", "flowersMatchNames_por", "flowersVO", "flowersVO_Por"], "flowersMatchNames"),
    (
        "bodypartsBaseSprites",
        ["bodypartsMatchNames", "bodypartsMatchNames_por", "bodypartsVO", "bodypartsVO_Por"],
        "bodypartsMatchNames",
    ),
]

# Selection game, picture categories: rounds array, items array, option pictures, voices.
SELECT_SETS = [
    ("numberSprites", "countItemSprites", "numberSprites", ["countItemsVO", "countItemsVO_Por"]),
    ("colorSprites", "colorItemSprites", "colorSprites", ["colorsVO", "colorsVO_Por"]),
    ("vegColorSprites", "vegItemSprites", "vegColorSprites", ["vegcolorVO", "vegcolorVO_Por"]),
    ("fruitColorSprites", "fruitItemSprites", "fruitColorSprites", ["fruitcolorVO", "fruitcolorVO_Por"]),
    ("flowerColorSprites", "flowerItemSprites", "flowerColorSprites", ["flowercolorVO", "flowercolorVO_Por"]),
]
WORD_ARRAYS = ["itemSprites", "itemSprites_por", "itemNames", "itemNames_por", "itemsVO", "itemsVO_Por"]

ACTIVITY_COUNTS = {
    "alphabetThumbSprites": 3,
    "numberThumbSprites": 4,
    "animalThumbSprites": 4,
    "colorThumbSprites": 3,
    "fruitsThumbSprites": 3,
    "vegThumbSprites": 3,
    "shapesThumbSprites": 3,
    "flowersThumbSprites": 3,
    "commHelperThumbSprites": 1,
    "bodypartsThumbSprites": 2,
}

REQUIRED_CLASSES = [
    "GameDataScript",
    "GameDataLanguageScript",
    "MatchGameData",
    "WordSelectData",
    "LearnWords",
    "CalendarManager",
    "DaysOfWeekManager",
    "GoodMannersManager",
    "MenuButtonScript",
    "MenuLanguageUI",
    "LanguagePanelScript",
    "ActivitySelectionSceneScript",
    "IdentifyObjectsGameManager",
    "WordSelectManager",
    "MatchGameManager",
    "MatchCountGameManager",
]


def _first_letter(word):
    """The letter a word starts with, accents dropped (Árvore starts with A)."""
    base = unicodedata.normalize("NFD", word.strip())
    for ch in base:
        if ch.isalpha():
            return ch.upper()
    return ""


class Entry:
    """One catalogue class of one generated file, with helpers that name what they find."""

    def __init__(self, file, cls, data, errors):
        self.file, self.cls, self.data, self.errors = file, cls, data, errors
        self.fields = {}
        for kind in ("pictures", "clips", "texts", "numbers"):
            for name, value in data.get(kind, {}).items():
                # A field said in every language is checked in the first (English); the
                # generic check holds the others to its length.
                self.fields[name] = first_language(value)
        self.origins = data.get("origins", {})

    def error(self, field, msg, index=None):
        where = "%s.%s" % (self.cls, field)
        if index is not None:
            where += "[%d]" % index
            origin = self.origins.get(field)
            if isinstance(origin, list) and index < len(origin):
                where += " (%s)" % origin[index]
        self.errors.append("%s: %s: %s" % (self.file, where, msg))

    def get(self, field):
        if field not in self.fields:
            self.error(field, "missing")
            return None
        return self.fields[field]

    def array(self, field):
        value = self.get(field)
        if value is None:
            return None
        if not isinstance(value, list):
            self.error(field, "must be an array")
            return None
        return value

    def covers(self, field, base, equal=False):
        """field has an entry for every entry of base (exactly as many when equal)."""
        a, b = self.array(field), self.array(base)
        if a is None or b is None:
            return
        if len(a) < len(b):
            origin = self.origins.get(base)
            item = " (%s)" % origin[len(a)] if isinstance(origin, list) and len(a) < len(origin) else ""
            self.error(field, "has %d entries, %s has %d: aligned by item, so item %d%s has none" % (len(a), base, len(b), len(a), item))
        elif equal and len(a) != len(b):
            self.error(field, "has %d entries, %s has %d: they must be equal" % (len(a), base, len(b)))

    def at_least(self, field, n, why):
        a = self.array(field)
        if a is not None and len(a) < n:
            self.error(field, "has %d entries, needs at least %d (%s)" % (len(a), n, why))

    def distinct(self, field, why, skip=()):
        a = self.array(field)
        if a is None:
            return
        seen = {}
        for i, v in enumerate(a):
            if i in skip:
                continue
            if v in seen:
                self.error(field, "shows the same %r as item %d: %s" % (v, seen[v], why), index=i)
            else:
                seen[v] = i


def first_language(value):
    return next(iter(value.values()), None) if isinstance(value, dict) else value


def each_language(value):
    """The values of a field, every language's for one said in every language."""
    if not isinstance(value, dict):
        return value if isinstance(value, list) else [value]
    return [v for per in value.values() for v in (per if isinstance(per, list) else [per])]


def check_generic(e, voices, out_dir, have_voice_files):
    """Twins, and every picture and clip resolvable (files are looked at when out_dir is set)."""
    for kind in ("clips", "texts"):
        for name, value in e.data.get(kind, {}).items():
            if not isinstance(value, dict):
                continue
            first = first_language(value)
            for code, per in value.items():
                if isinstance(per, list) != isinstance(first, list) or (isinstance(per, list) and len(per) != len(first)):
                    e.error(name, "in %s does not match its first language's %s" % (code, "length" if isinstance(per, list) else "kind"))
    for name, value in e.fields.items():
        for suffix in TWIN_SUFFIXES:
            if name.endswith(suffix):
                base = name[: -len(suffix)]
                if base not in e.fields:
                    e.error(name, "has no English twin %s" % base)
                elif isinstance(value, list) != isinstance(e.fields[base], list):
                    e.error(name, "and %s are not both arrays" % base)
                elif isinstance(value, list) and len(value) != len(e.fields[base]):
                    e.error(name, "has %d entries, its English twin %s has %d" % (len(value), base, len(e.fields[base])))
    for name, value in e.data.get("pictures", {}).items():
        for i, path in enumerate(value if isinstance(value, list) else [value]):
            idx = i if isinstance(value, list) else None
            if not (isinstance(path, str) and path.startswith("pictures/") and path.endswith(".png")):
                e.error(name, "picture %r is not pictures/<group>/<name>.png" % (path,), idx)
                continue
            if out_dir is None:
                continue
            full = os.path.join(out_dir, path)
            try:
                with open(full, "rb") as f:
                    ok = f.read(8) == b"\x89PNG\r\n\x1a\n"
            except OSError:
                e.error(name, "picture %s was not generated" % path, idx)
                continue
            if not ok:
                e.error(name, "%s is not a PNG" % path, idx)
    for name, value in e.data.get("clips", {}).items():
        listed = isinstance(first_language(value), list)
        for i, path in enumerate(each_language(value)):
            idx = i % max(1, len(first_language(value))) if listed else None
            parts = path.split("/")
            if len(parts) != 3 or parts[0] != "voices" or not parts[2].endswith(".ogg"):
                e.error(name, "clip %s is not voices/<language>/<id>.ogg" % path, idx)
                continue
            voice, lang = parts[2][:-4], parts[1]
            if voice not in voices:
                e.error(name, "voice %r is not defined anywhere under assets/" % voice, idx)
            elif not str(voices[voice][0].get(lang) or "").strip():
                e.error(name, "voice %r has no %s text (%s)" % (voice, lang, voices[voice][1]), idx)
            elif have_voice_files and not os.path.exists(os.path.join(out_dir, path)):
                e.error(name, "clip %s was not rendered" % path, idx)
    for name, value in e.data.get("texts", {}).items():
        listed = isinstance(first_language(value), list)
        for i, text in enumerate(each_language(value)):
            if isinstance(text, str) and not text.strip():
                e.error(name, "is empty", i % max(1, len(first_language(value))) if listed else None)


def check_game_data(e):
    for field, n in IDENTIFY_MIN.items():
        e.at_least(field, n, "the identify game's round table asks for %d items" % n)
    e.covers("alphabetVoiceOvers", "alphabetsCapitalSprites")
    for prefix, pt_voices in IDENTIFY_SETS:
        pics = prefix + "Sprites"
        for f in (prefix + "VoiceOvers", pt_voices, prefix + "Names", prefix + "Names_Por"):
            e.covers(f, pics)
    m = e.get("maxNumberCount")
    voices = e.array("numberVoiceOvers")
    if isinstance(m, int) and voices is not None:
        if m - 1 < IDENTIFY_NUMBERS_MIN:
            e.error("maxNumberCount", "is %d: numbers 51 to 100 play maxNumberCount - 1 items and need %d" % (m, IDENTIFY_NUMBERS_MIN))
        if len(voices) < m + 49:
            e.error(
                "numberVoiceOvers",
                "has %d clips: numbers 51 to 100 speak item + 50 for items up to maxNumberCount - 2, so it needs %d"
                % (len(voices), m + 49),
            )
    e.at_least("numberSprites", 10, "one picture per digit")
    e.get("number100Sprite")
    e.at_least("CategoryIntroVoiceOvers", 12, "one introduction per category slot")
    check_avocado(e, "fruitsSprites", "fruitAvocadoSprite")


def check_avocado(e, pictures, replacement):
    pics = e.array(pictures)
    other = e.get(replacement)
    if pics is None or other is None:
        return
    origin = e.origins.get(pictures, [])
    if len(origin) > 3 and not origin[3].endswith("/avocado"):
        e.error(pictures, "item 3 must be the avocado: Portuguese shows %s in its place" % replacement, index=3)
    if len(pics) > 3 and pics[3] == other:
        e.error(replacement, "is the same picture as %s[3]; it needs a picture of its own" % pictures)


def check_game_data_language(e):
    e.covers("englishVoiceOvers", "englishAlphabetSprites")
    e.covers("portugeseVoiceOvers", "englishAlphabetSprites")
    e.at_least("numberSprites", 10, "one picture per digit")
    e.at_least("numberVoiceOvers", 100, "the show-letters game speaks every value from 0 to 99")
    e.at_least("numberVoiceOvers_Por", 100, "the show-letters game speaks every value from 0 to 99")
    for f in ("number100Sprite", "VO_IntroToNumbers", "VO_IntroToNumbers_Por", "VO_IntroToEnglishAlphabets", "VO_IntroToEnglishAlphabets_Por"):
        e.get(f)


def check_match(e):
    for base, others, shown in MATCH_SETS:
        e.at_least(base, 4, "a round shows four items")
        for f in others:
            e.covers(f, base)
        items = e.array(base)
        if base == "countBaseSprites" and items is not None and len(items) % 4:
            e.error(base, "has %d items, not a multiple of 4: the counting game walks sets of four consecutive numbers, so the items past the last full set never show" % len(items))
        e.distinct(shown, "two right-hand options that look alike make the pairing unclear")
    e.at_least("matchIntroVOs", 9, "one introduction per matching category")
    check_avocado(e, "fruitsBaseSprites", "fruitsAvocadoSprite")


def check_word_select(e):
    letters = e.array("alphabetsSprites")
    e.covers("alphabetsVO", "alphabetsSprites")
    e.covers("alphabetsVO_Por", "alphabetsSprites")
    for f in ("alphabetStartsWithVO", "alphabetStartsWithVO_Por"):
        e.get(f)
    words = e.array("itemSprites")
    if letters is not None and words is not None and len(words) < 2 * len(letters):
        e.error("itemSprites", "has %d words for %d letters: the words of letter L are items 2L and 2L + 1" % (len(words), len(letters)))
    for f in WORD_ARRAYS[1:]:
        e.covers(f, "itemSprites", equal=True)
    if letters is not None:
        for field in ("itemNames", "itemNames_por"):
            names = e.array(field)
            if names is None:
                continue
            for i, word in enumerate(names[: 2 * len(letters)]):
                letter = chr(ord("A") + i // 2)
                if _first_letter(word) != letter:
                    e.error(field, "%r does not start with %s, the letter of this word" % (word, letter), index=i)
    for rounds, items, options, voices in SELECT_SETS:
        e.covers(rounds, items, equal=True)
        for f in voices:
            e.covers(f, items)
        e.distinct(options, "a wrong option that looks like the answer cannot be told apart")
    # Every array of a set takes item i from the same source item, so a title, its answer and
    # the voice that names it always belong together.
    for rounds, items, options, voices in SELECT_SETS:
        same_items(e, [items, rounds] + voices)
        e.distinct(items, "two questions with the same title picture have different answers")
    same_items(e, WORD_ARRAYS)
    same_items(e, ["alphabetsSprites", "alphabetsVO", "alphabetsVO_Por"])
    for f in ("itemSprites", "itemSprites_por"):
        e.distinct(f, "a wrong word that shows an answer's picture cannot be told apart")
    e.covers("shapesNames", "shapesSprites")
    for f in ("shapesNames_por", "shapesVO", "shapesVO_Por"):
        e.covers(f, "shapesNames")
    same_items(e, ["shapesSprites", "shapesNames", "shapesNames_por", "shapesVO", "shapesVO_Por"])
    e.distinct("shapesSprites", "two questions with the same shape have different answers")
    e.distinct("shapesNames", "two options with the same name")
    e.distinct("shapesNames_por", "two options with the same name")
    e.at_least("selectIntroVOs", 7, "introduction slots 0 to 6")


def same_items(e, fields):
    """The arrays' entries come from the same source item, index by index."""
    base = fields[0]
    first = e.origins.get(base)
    if not isinstance(first, list):
        return
    for f in fields[1:]:
        other = e.origins.get(f)
        if not isinstance(other, list):
            continue
        for i, (a, b) in enumerate(zip(first, other)):
            if a != b:
                e.error(f, "comes from %s but %s[%d] from %s: arrays of one set are aligned by item" % (b, base, i, a), index=i)
                break


def check_aligned(e, base, others, count=None, least=None):
    if count is not None:
        a = e.array(base)
        if a is not None and len(a) != count:
            e.error(base, "has %d entries, needs exactly %d" % (len(a), count))
    if least is not None:
        e.at_least(base, least[0], least[1])
    for f in others:
        e.covers(f, base, equal=True)


def check_good_manners(e):
    check_aligned(
        e,
        "goodManners",
        ["goodMannersTexts", "goodMannersTexts_port", "goodMannerVOs", "goodMannerVOs_Por", "backgroundIds"],
        least=(8, "the story has at least eight manners"),
    )
    e.covers("backgroundImages", "goodManners")
    for f in ("goodMannerIntroVO", "goodMannerIntroVO_Por"):
        e.get(f)


def check_menu(e):
    for f in ("menuButtonSprites", "buttonNames", "buttonNames_por"):
        e.at_least(f, 21, "one entry per category number 0 to 20")


def check_languages(e):
    langs = e.array("languages")
    if langs is not None and langs[:2] != ["ENG", "POR"]:
        e.error("languages", "must start ENG, POR (index 0 English, 1 Portuguese), not %r" % langs)
    for f in ("langImages", "langNames", "chooselangTexts"):
        e.at_least(f, 2, "one per language index")


def check_menu_labels(e):
    for f in ("exitTextTrans", "rateusTextTrans", "englishSectionTrans", "numberSectionTrans", "scienceSectionTrans"):
        e.at_least(f, 2, "English at 0 and Portuguese at 1")


def check_activities(e):
    for f, n in ACTIVITY_COUNTS.items():
        e.at_least(f, n, "the category has %d activities" % n)


CLASS_CHECKS = {
    "GameDataScript": check_game_data,
    "GameDataLanguageScript": check_game_data_language,
    "MatchGameData": check_match,
    "WordSelectData": check_word_select,
    "LearnWords": lambda e: check_aligned(
        e, "WordImage", ["WordsVOs", "WordsVOs_Por", "englishwordsNames", "englishwordsNames_por"], count=26
    ),
    "CalendarManager": lambda e: check_aligned(
        e, "MonthsImages", ["MonthsVOs", "MonthsVOs_Por", "calendarNames", "calendarNames_por"], count=12
    ),
    "DaysOfWeekManager": lambda e: check_aligned(
        e, "DayOfWeekSprites", ["DayOfWeekVOs", "DayOfWeekVOs_Por", "dayOfWeekTexts", "dayOfWeekTexts_por"], count=7
    ),
    "GoodMannersManager": check_good_manners,
    "MenuButtonScript": check_menu,
    "LanguagePanelScript": check_languages,
    "MenuLanguageUI": check_menu_labels,
    "ActivitySelectionSceneScript": check_activities,
}


# ---------------------------------------------------------------- what a child sees

# Emoji that show more than one thing: a counting picture of n of them shows 2n (or more).
MANY_THINGS = {"🍒", "👀", "🧦", "🧤", "👯", "👥", "👫", "👬", "👭", "🫘", "🍡", "🥢", "👣", "🎎",
               "🍇", "🫐", "🍻", "🥂", "👟", "🩰", "🎏", "🍢", "🧑‍🤝‍🧑", "🎳", "🥜"}

# Pictures a three-year-old takes for one another: never two of a set in one group.
CONFUSABLE = [
    {"☝️", "✋", "🖐️", "👆", "🤚"},
    {"🌶️", "🫑"},
    {"🐂", "🐄", "🐃"},
    {"💮", "🌸"},
    {"🦢", "🪿"},
    {"🪿", "🕊️"},
    {"🦢", "🕊️"},
    {"🐤", "🐥"},
]

# People in a white coat: a group shows at most one of them as it is (others are dyed).
WHITE_COATS = {"🧑‍⚕️", "👩‍⚕️", "👨‍⚕️", "🧑‍🔬", "👩‍🔬", "👨‍🔬"}


def _layers(recipe):
    """Every drawn layer of a recipe, nested ones included."""
    out = []
    if isinstance(recipe, dict):
        out.append(recipe)
        for key in ("compose", "items"):
            for layer in recipe.get(key, []):
                out.extend(_layers(layer))
        if isinstance(recipe.get("badge"), dict):
            out.extend(_layers(recipe["badge"]))
    return out


def _emoji_of(recipe):
    return [layer["emoji"] for layer in _layers(recipe) if isinstance(layer.get("emoji"), str)]


def _recipe_or_none(source, key, variant=None):
    try:
        return source.picture_recipe(key, variant)
    except catalogue.CatalogueError:
        return None


def check_content(source):
    """Rules on the pictures themselves, read from the source groups. Returns faults."""
    errors = []
    groups = source.order

    def where(key):
        return "%s: %s" % (source.items[key][2], key)

    # Counting pictures count single things.
    for key in source.group_keys("counting") if "counting" in groups else []:
        recipe = _recipe_or_none(source, key)
        if recipe and recipe.get("emoji") in MANY_THINGS:
            errors.append("%s: counts %s, which shows more than one thing, so %s of them show more"
                          % (where(key), recipe["emoji"], recipe.get("count")))

    # No two pictures of one group that a small child would confuse; no two white coats.
    for group in sorted(groups):
        found = {}
        coats = []
        for key in source.group_keys(group):
            recipe = _recipe_or_none(source, key)
            if not recipe:
                continue
            main = _layers(recipe)[1] if recipe.get("compose") else recipe
            if main.get("emoji") in WHITE_COATS and not main.get("tint"):
                coats.append(key)
            for e in set(_emoji_of(recipe)):
                found.setdefault(e, key)
        for pair in CONFUSABLE:
            hits = sorted({found[e] for e in pair if e in found})
            if len(hits) > 1:
                errors.append("%s: %s look alike to a small child; keep one of them"
                              % (source.items[hits[0]][2], " and ".join(hits)))
        if len(coats) > 1:
            errors.append("%s: %s are all people in a white coat; dye the others' clothes or "
                          "choose another helper" % (source.items[coats[0]][2], ", ".join(coats)))

    # Young ones have pictures of their own: not the mother's picture, nor her drawn in. (A
    # "baby" recipe warps her drawing into a baby's build; the look-alike check holds its
    # outline apart from hers.)
    young_pictures = {}
    for key in source.group_keys("young") if "young" in groups else []:
        data = source.items[key][0]
        adult, young = data.get("adult"), data.get("young")
        if not isinstance(young, dict):
            continue
        young_key = "young/%s" % young.get("id")
        adult_key = adult if isinstance(adult, str) else "young/%s" % adult.get("id")
        y_recipe = _recipe_or_none(source, young_key)
        a_recipe = _recipe_or_none(source, adult_key)
        if y_recipe is None or a_recipe is None:
            continue
        shared = set(_emoji_of(y_recipe)) & set(_emoji_of(a_recipe))
        if shared or y_recipe == a_recipe:
            errors.append("%s: the young one's picture holds its mother's (%s): the pair would be "
                          "matched by spotting the same picture" % (where(young_key), " ".join(sorted(shared)) or "the same drawing"))
        sig = json.dumps(y_recipe, sort_keys=True)
        if sig in young_pictures:
            errors.append("%s: has the same picture as %s" % (where(young_key), young_pictures[sig]))
        young_pictures.setdefault(sig, young_key)

    # A letter word's picture must show the thing, not a letter or a digit (0 reads as O).
    for key in source.group_keys("letter_words") if "letter_words" in groups else []:
        for variant in (None, "pt"):
            recipe = _recipe_or_none(source, key, variant)
            if recipe and any("text" in layer for layer in _layers(recipe)):
                errors.append("%s: the %s picture is a written character, which the letter game "
                              "reads as a letter" % (where(key), "Portuguese" if variant else "English"))
    return errors


def check_sharpness(source, out_dir):
    """No emoji in a generated picture is drawn bigger than the font's bitmap. Returns faults."""
    import render  # needs PIL: only loaded when the generated tree is checked

    errors = []
    for path, (recipe, _size, key) in sorted(source.picture_jobs().items()):
        full = os.path.join(out_dir, path)
        if not os.path.exists(full):
            continue  # a missing picture is reported with the catalogue that names it
        with render.Image.open(full) as img:
            w, h = img.size
        k = render.enlargement(recipe, w, h)
        if k > 1.05:  # margins round to whole pixels
            errors.append("%s: %s: %s is %dx%d, so an emoji in it is enlarged %.2f times past "
                          "the font's bitmap (blurred on a tablet)" % (source.items[key][2], key, path, w, h, k))
    return errors


def check_labels(files):
    """Portuguese labels are translated: none is the English text left as it is; no shown
    text carries the voices' spelling aids (phoneme input in [[ ]])."""
    errors = []
    for file, content in sorted(files.items()):
        for cls, data in content.get("catalogues", {}).items():
            texts = {name: first_language(v) for name, v in data.get("texts", {}).items()}
            for name, values in data.get("texts", {}).items():
                for i, text in enumerate(each_language(values)):
                    if isinstance(text, str) and ("[[" in text or "]]" in text):
                        errors.append("%s: %s: %s[%d] shows phoneme input %r: give the item a "
                                      "\"name\" spelled as it is written" % (file, cls, name, i, text))
            for name, values in texts.items():
                if not name.endswith("Labels") or name + "_Por" not in texts:
                    continue
                por = texts[name + "_Por"]
                for i, (en, pt) in enumerate(zip(values, por)):
                    if en == pt and any(ch.isalpha() for ch in en):
                        errors.append("%s: %s: %s_Por[%d] is the English %r, untranslated"
                                      % (file, cls, name, i, en))
    return errors


def check_classes(files, voices, out_dir, have_voice_files=None):
    """files: {generated file: {"catalogues": {class: entry}}}. Returns the list of faults.

    With out_dir None only the data is checked, not the files it names.
    """
    errors = []
    if have_voice_files is None:
        have_voice_files = out_dir is not None and os.path.isdir(os.path.join(out_dir, "voices"))
    seen = {}
    for file, content in sorted(files.items()):
        for cls, data in content.get("catalogues", {}).items():
            e = Entry(file, cls, data, errors)
            if cls in seen:
                errors.append("%s: %s: also defined in %s" % (file, cls, seen[cls]))
            seen[cls] = file
            check_generic(e, voices, out_dir, have_voice_files)
            if cls in CLASS_CHECKS:
                CLASS_CHECKS[cls](e)
    for cls in REQUIRED_CLASSES:
        if cls not in seen:
            errors.append("catalogue/: no file defines %s" % cls)
    errors += check_labels(files)
    return errors


def spoken_texts(source):
    """{voice id: ({language: what it says}, file)} of every clip of the content."""
    out = {}
    for voice, rel in source.voices().items():
        said = {}
        for code in source.languages():
            try:
                said[code] = source.language_texts(code).get("voice." + voice)
            except catalogue.CatalogueError as e:
                source.errors.append(str(e))
        out[voice] = (said, rel)
    return out


def load_generated(out_dir, errors):
    files = {}
    manifest_path = os.path.join(out_dir, "catalogue", "manifest.json")
    try:
        with open(manifest_path, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        errors.append("%s: cannot read the manifest: %s" % (manifest_path, e))
        return files
    for cls, name in sorted(manifest.get("catalogues", {}).items()):
        if name in files:
            continue
        try:
            with open(os.path.join(out_dir, name), encoding="utf-8") as f:
                files[name] = json.load(f)
        except (OSError, ValueError) as e:
            errors.append("%s: cannot read (named by the manifest for %s): %s" % (name, cls, e))
    return files


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--assets", required=True, help="the source assets/ folder")
    ap.add_argument("--out", required=True, help="the generated asset tree")
    args = ap.parse_args(argv)

    source = catalogue.Source(args.assets)
    voices = spoken_texts(source)
    for voice, (say, rel) in sorted(voices.items()):
        if not catalogue.VOICE_ID.match(str(voice)):
            source.errors.append("%s: voice id %r must be lowercase letters, digits and _" % (rel, voice))
        for lang in source.languages():
            if not str(say.get(lang) or "").strip():
                source.errors.append("%s: voice %r has no text in text/%s.json" % (rel, voice, lang))
    source.resolve_all()
    errors = list(source.errors) + check_content(source)
    files = load_generated(args.out, errors)
    errors += check_classes(files, voices, args.out)
    errors += check_sharpness(source, args.out)
    for e in errors:
        print("error: " + e)
    n_fields = sum(len(c.get(k, {})) for f in files.values() for c in f.get("catalogues", {}).values() for k in ("pictures", "clips", "texts", "numbers"))
    if errors:
        print("catalogue check: %d faults" % len(errors))
        return 1
    print("catalogue check: %d files, %d fields, %d voices: all aligned" % (len(files), n_fields, len(voices)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
