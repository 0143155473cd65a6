# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogue check: the shipped content passes, and each kind of fault is caught and named."""

import copy
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "pictures"))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import catalogue  # noqa: E402
import check_catalogue  # noqa: E402


def _load():
    source = catalogue.Source(os.path.join(ROOT, "assets"))
    voices = check_catalogue.spoken_texts(source)
    resolved = source.resolve_all()
    files = {}
    for rel, classes in resolved.items():
        files[catalogue.output_name(rel)] = {"source": rel, "catalogues": classes}
    return source, voices, files


def _find(files, cls):
    for content in files.values():
        if cls in content["catalogues"]:
            return content["catalogues"][cls]
    raise KeyError(cls)


def _field(entry, name):
    for kind in ("pictures", "clips", "texts", "numbers"):
        if name in entry[kind]:
            # A field said in every language: its first language's (English) list.
            if isinstance(entry[kind][name], dict):
                return entry[kind][name], next(iter(entry[kind][name]))
            return entry[kind], name
    raise KeyError(name)


class ShippedContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.source, cls.voices, cls.files = _load()

    def test_source_and_catalogues_have_no_faults(self):
        self.assertEqual(self.source.errors, [])
        self.assertEqual(check_catalogue.check_classes(self.files, self.voices, None), [])

    def test_the_pictures_mislead_no_child(self):
        self.assertEqual(check_catalogue.check_content(self.source), [])

    def test_every_spoken_text_exists_in_both_languages(self):
        for voice, (say, rel) in self.voices.items():
            for lang in self.source.languages():
                self.assertTrue(str(say.get(lang) or "").strip(), "%s: %s has no %s text" % (rel, voice, lang))


def _drop_last(field):
    def mutate(files, cls):
        arr, name = _field(_find(files, cls), field)
        arr[name] = arr[name][:-1]

    return mutate


def _set(field, index, value):
    def mutate(files, cls):
        arr, name = _field(_find(files, cls), field)
        arr[name][index] = value

    return mutate


def _copy_entry(field, src, dst):
    def mutate(files, cls):
        arr, name = _field(_find(files, cls), field)
        arr[name][dst] = arr[name][src]

    return mutate


def _truncate(field, n):
    def mutate(files, cls):
        arr, name = _field(_find(files, cls), field)
        arr[name] = arr[name][:n]

    return mutate


def _swap_origin(field, a, b):
    def mutate(files, cls):
        entry = _find(files, cls)
        o = entry["origins"][field]
        o[a], o[b] = o[b], o[a]

    return mutate


def _origin(field, index, value):
    def mutate(files, cls):
        _find(files, cls)["origins"][field][index] = value

    return mutate


def _copy_entry_to_twin(field, index):
    def mutate(files, cls):
        texts = _find(files, cls)["texts"]
        texts[field + "_Por"][index] = check_catalogue.first_language(texts[field])[index]

    return mutate


def _remove_class(files, cls):
    for content in files.values():
        content["catalogues"].pop(cls, None)


class Faults(unittest.TestCase):
    """Each case breaks the shipped content in one place; the check must name the place."""

    CASES = [
        # (catalogue class, change, words that must appear in one fault line)
        ("GameDataScript", _drop_last("fruitsVoiceOvers_Por"), ["game_data.json", "fruitsVoiceOvers_Por", "English twin"]),
        ("GameDataScript", _truncate("numberVoiceOvers", 99), ["numberVoiceOvers", "needs 100"]),
        ("GameDataScript", _truncate("birdSprites", 11), ["birdSprites", "at least 12"]),
        ("GameDataScript", _swap_origin("fruitsSprites", 3, 4), ["fruitsSprites[3]", "avocado"]),
        ("MatchGameData", _copy_entry("fruitsBaseSprites", 3, 0), []),
        ("WordSelectData", _copy_entry("fruitColorSprites", 0, 5), ["fruitColorSprites[5]", "(fruits/grapes)", "looks like the answer"]),
        ("WordSelectData", _set("itemNames_por", 5, "Gato"), ["itemNames_por[5]", "(letter_words/c2)", "start with C"]),
        ("WordSelectData", _drop_last("itemsVO"), ["WordSelectData.itemsVO:", "item 51 (letter_words/z2) has none"]),
        ("WordSelectData", _truncate("countItemSprites", 9), ["WordSelectData.numberSprites", "countItemSprites has 9", "must be equal"]),
        ("WordSelectData", _truncate("itemSprites", 50), ["itemSprites", "50 words for 26 letters"]),
        ("WordSelectData", _swap_origin("vegcolorVO", 1, 2), ["vegcolorVO[1]", "aligned by item"]),
        ("WordSelectData", _copy_entry("itemSprites_por", 4, 9), ["itemSprites_por[9]", "(letter_words/e2)", "answer's picture"]),
        ("WordSelectData", _copy_entry("colorItemSprites", 2, 3), ["colorItemSprites[3]", "same title picture"]),
        ("MatchGameData", _copy_entry("shapeSideCountMatchSprites", 1, 2), ["shapeSideCountMatchSprites[2]", "pairing unclear"]),
        ("MatchGameData", _truncate("colorBaseSprites", 11), []),
        ("MatchGameData", _truncate("countBaseSprites", 19), ["countBaseSprites", "multiple of 4"]),
        ("MatchGameData", _copy_entry("alphabetsMatchSprites", 0, 25), ["alphabetsMatchSprites[25]", "pairing unclear"]),
        ("MatchGameData", _set("animalMatchVO", 0, "voices/en/nobody_said_this.ogg"), ["animalMatchVO[0]", "nobody_said_this", "not defined"]),
        ("GoodMannersManager", _truncate("goodManners", 7), ["goodManners", "at least 8"]),
        ("DaysOfWeekManager", _drop_last("dayOfWeekTexts_por"), ["dayOfWeekTexts_por", "item 6 (days/saturday) has none"]),
        ("MenuButtonScript", _truncate("buttonNames_por", 20), ["buttonNames_por", "category number 0 to 20"]),
        ("ActivitySelectionSceneScript", _truncate("numberThumbSprites", 3), ["numberThumbSprites", "4 activities"]),
        ("LanguagePanelScript", _set("languages", 1, "PT"), ["languages", "ENG, POR"]),
        ("LearnWords", _remove_class, ["no file defines LearnWords"]),
        ("ActivitySelectionSceneScript", _copy_entry_to_twin("animalLabels", 2), ["animalLabels_Por[2]", "Match Young Ones", "untranslated"]),
        ("GoodMannersManager", _set("goodMannersTexts_port", 1, "alguém [[l^i]] der"), ["goodMannersTexts_port[1]", "phoneme input"]),
    ]

    @classmethod
    def setUpClass(cls):
        cls.source, cls.voices, cls.files = _load()

    def test_each_fault_is_reported_with_its_place(self):
        for cls, change, words in self.CASES:
            with self.subTest(cls=cls, words=words):
                files = copy.deepcopy(self.files)
                change(files, cls)
                errors = check_catalogue.check_classes(files, self.voices, None)
                if not words:
                    # A harmless change (the base picture of a text category may repeat, a match
                    # category's count need not be a multiple of 4).
                    self.assertEqual(errors, [])
                    continue
                self.assertTrue(errors, "no fault found")
                self.assertTrue(any(all(w in line for w in words) for line in errors), "\n".join(errors))

    def test_missing_files_are_faults_when_the_tree_is_given(self):
        with self.subTest("pictures"):
            errors = check_catalogue.check_classes(self.files, self.voices, "/nonexistent-tree")
            self.assertTrue(any("GameDataScript.fruitsSprites[0] (fruits/apple): picture pictures/fruits/apple.png was not generated" in e for e in errors), errors[:3])
        with self.subTest("clips"):
            errors = check_catalogue.check_classes(self.files, self.voices, "/nonexistent-tree", have_voice_files=True)
            self.assertTrue(any("clip voices/pt/fruit_apple.ogg was not rendered" in e for e in errors))


if __name__ == "__main__":
    unittest.main()


class PictureFaults(unittest.TestCase):
    """Pictures a child would misread, each in a small group of its own, are named."""

    CASES = [
        ("counting twins", {"group": "counting", "items": [{"id": "2", "picture": {"count": 2, "emoji": "🍒"}}]},
         ["counting/2", "more than one thing"]),
        ("finger and hand", {"group": "body", "items": [{"id": "hand", "picture": {"emoji": "✋"}},
                                                         {"id": "finger", "picture": {"compose": [{"emoji": "☝️"}]}}]},
         ["body/finger and body/hand", "look alike"]),
        ("two white coats", {"group": "community", "items": [
            {"id": "doctor", "picture": {"emoji": "🧑‍⚕️"}},
            {"id": "dentist", "picture": {"compose": [{"emoji": "🧑‍⚕️"}, {"emoji": "🦷"}]}},
            {"id": "nurse", "picture": {"compose": [{"emoji": "🧑‍⚕️", "tint": "#7fb2f0"}]}}]},
         ["community/doctor, community/dentist", "white coat"]),
        ("a mother in her young's picture", {"group": "young", "items": [
            {"id": "cow", "adult": {"id": "cow_adult", "picture": {"emoji": "🐄"}},
             "young": {"id": "calf", "picture": {"compose": [{"emoji": "🐄", "size": 0.5}]}}}]},
         ["young/calf", "mother"]),
        ("two young ones alike", {"group": "young", "items": [
            {"id": "hen", "adult": {"id": "hen_adult", "picture": {"emoji": "🐔"}}, "young": {"id": "chick", "picture": {"draw": "chick"}}},
            {"id": "duck", "adult": {"id": "duck_adult", "picture": {"emoji": "🦆"}}, "young": {"id": "duckling", "picture": {"draw": "chick"}}}]},
         ["young/duckling", "same picture as young/chick"]),
        ("a digit for a word", {"group": "letter_words", "items": [
            {"id": "z2", "picture": {"text": "0"}, "pictures": {"pt": "letter_words/z2"}}]},
         ["letter_words/z2", "Portuguese picture is a written character"]),
    ]

    def test_each_misleading_picture_is_named(self):
        import json
        import shutil
        import tempfile

        for label, group, words in self.CASES:
            with self.subTest(label):
                root = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, root)
                os.makedirs(os.path.join(root, "assets", "catalogue", "groups"))
                with open(os.path.join(root, "assets", "catalogue", "groups", "g.json"), "w", encoding="utf-8") as f:
                    json.dump(group, f, ensure_ascii=False)
                source = catalogue.Source(os.path.join(root, "assets"))
                self.assertEqual(source.errors, [])
                errors = check_catalogue.check_content(source)
                self.assertTrue(any(all(w in line for w in words) for line in errors), "\n".join(errors) or "no fault")


class Sharpness(unittest.TestCase):
    def test_a_picture_that_enlarges_its_emoji_is_named(self):
        import json
        import shutil
        import tempfile

        import render

        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        os.makedirs(os.path.join(root, "assets", "catalogue", "groups"))
        with open(os.path.join(root, "assets", "catalogue", "groups", "g.json"), "w", encoding="utf-8") as f:
            json.dump({"group": "fruits", "items": [{"id": "apple", "picture": {"emoji": "🍎"}}]}, f)
        source = catalogue.Source(os.path.join(root, "assets"))
        out = os.path.join(root, "out")
        os.makedirs(os.path.join(out, "pictures", "fruits"))
        png = os.path.join(out, "pictures", "fruits", "apple.png")
        # Drawn at 256 x 256 the old way (the glyph enlarged), then as the tool draws it now.
        render.Image.new("RGBA", (256, 256)).save(png)
        errors = check_catalogue.check_sharpness(source, out)
        self.assertTrue(any("fruits/apple" in e and "enlarged" in e for e in errors), errors)
        render.render_picture({"emoji": "🍎"}, 256, 256).save(png)
        self.assertEqual(check_catalogue.check_sharpness(source, out), [])
