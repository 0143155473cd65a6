# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Resolving catalogue fields from group files, and the build's cache and outputs."""

import io
import json
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import build  # noqa: E402
import catalogue  # noqa: E402

ANIMALS = {
    "group": "animals",
    "lists": {"pair": ["cow"]},
    "items": [
        {"id": "cow", "voice": "t_cow", "picture": {"emoji": "🐄"},
         "color": "tints/white",
         "young": {"id": "calf", "voice": "t_calf", "picture": {"emoji": "🐄", "flip": True}}},
        {"id": "pig", "voice": "t_pig", "picture": {"emoji": "🐖"}, "pictures": {"pt": "animals/cow"}},
        {"id": "moo", "same_as": "animals/cow"},
    ],
}
TINTS = {"group": "tints", "items": [{"id": "white", "voice": "t_white", "picture": {"splat": "#ffffff"}}]}
TABLE = {"group": "languages", "items": [{"id": "en", "code": "ENG", "voices": "en"}, {"id": "pt", "code": "POR", "voices": "pt"}]}
# What the items say and show, by language: "voice.<id>" is said (and shown), "name.<group>.<id>"
# is shown where nothing is said or a numeral stands for the words.
TEXTS = {
    "en": {"voice.t_cow": "Cow", "voice.t_calf": "Calf", "voice.t_pig": "Pig", "name.animals.pig": "Pig",
           "voice.t_white": "White"},
    "pt": {"voice.t_cow": "Vaca", "voice.t_calf": "Bezerro", "voice.t_pig": "Porco", "name.animals.pig": "Porco",
           "voice.t_white": "Branco"},
}
FIELDS = {
    "catalogue": "Test",
    "fields": {
        "animalSprites": {"group": "animals", "take": "picture"},
        "animalVO_Por": {"group": "animals", "take": "voice.pt"},
        "animalNames": {"group": "animals", "take": "name"},
        "youngVO": {"group": "animals", "list": "pair", "take": "young.voice"},
        "colorVO": {"items": ["animals/cow"], "take": "color.voice.pt"},
        "pigPt": {"item": "animals/pig", "take": "pictures.pt"},
        "count": 3,
        "labels": ["a", "b"],
    },
}


def content(texts=TEXTS):
    files = {"catalogue/groups/animals.json": ANIMALS, "catalogue/groups/tints.json": TINTS,
             "catalogue/test.json": FIELDS, "ui/languages.json": TABLE}
    for code, t in texts.items():
        files["text/%s.json" % code] = t
    return files


def write_assets(root, files):
    for rel, data in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False)


class Resolving(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.assets = os.path.join(self.tmp, "assets")
        write_assets(self.assets, content())

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def resolve(self):
        source = catalogue.Source(self.assets)
        out = source.resolve_all()
        return source, out["assets/catalogue/test.json"]["Test"]

    def test_fields_resolve_to_paths_texts_and_numbers(self):
        source, t = self.resolve()
        self.assertEqual(source.errors, [])
        self.assertEqual(t["pictures"]["animalSprites"], ["pictures/animals/cow.png", "pictures/animals/pig.png", "pictures/animals/cow.png"])
        self.assertEqual(t["clips"]["animalVO_Por"], ["voices/pt/t_cow.ogg", "voices/pt/t_pig.ogg", "voices/pt/t_cow.ogg"])
        # Taken without a language: one list per language of the table. The shown name is what
        # the voice says, unless the item has a name of its own.
        self.assertEqual(t["texts"]["animalNames"], {"en": ["Cow", "Pig", "Cow"], "pt": ["Vaca", "Porco", "Vaca"]})
        self.assertEqual(t["clips"]["youngVO"], {"en": ["voices/en/t_calf.ogg"], "pt": ["voices/pt/t_calf.ogg"]})
        self.assertEqual(t["clips"]["colorVO"], ["voices/pt/t_white.ogg"])
        # A picture given as a reference reuses that item's file instead of drawing a copy.
        self.assertEqual(t["pictures"]["pigPt"], "pictures/animals/cow.png")
        self.assertEqual(t["numbers"]["count"], 3)
        self.assertEqual(t["texts"]["labels"], ["a", "b"])
        self.assertEqual(t["origins"]["animalSprites"], ["animals/cow", "animals/pig", "animals/moo"])
        jobs = source.picture_jobs()
        self.assertEqual(sorted(jobs), ["pictures/animals/calf.png", "pictures/animals/cow.png", "pictures/animals/pig.png", "pictures/tints/white.png"])

    def test_faults_name_the_file_the_field_and_the_item(self):
        cases = [
            ("unknown item", {"x": {"items": ["animals/cow", "animals/horse"], "take": "picture"}}, ["assets/catalogue/test.json", "Test.x[1] (animals/horse)", "no item animals/horse"]),
            ("no such field", {"x": {"group": "animals", "take": "color.picture"}}, ["Test.x[1] (animals/pig)", "no field 'color'"]),
            ("no such list", {"x": {"group": "animals", "list": "nope", "take": "picture"}}, ["Test.x", "no list 'nope'"]),
            ("no such variant", {"x": {"item": "animals/cow", "take": "pictures.small"}}, ["Test.x", "has no picture 'small'"]),
            ("mixed kinds", {"x": {"items": ["animals/cow"], "take": "voice.en"}, "y": {"items": ["animals/cow", "tints/white"], "take": "young.picture"}}, ["Test.y[1] (tints/white)"]),
        ]
        for name, fields, words in cases:
            with self.subTest(name):
                write_assets(self.assets, {"catalogue/test.json": {"catalogue": "Test", "fields": fields}})
                source, _ = self.resolve()
                self.assertTrue(any(all(w in e for w in words) for e in source.errors), source.errors)

    def test_voice_and_name_faults(self):
        cases = [
            ("duplicate voice id", {"ui/extra.json": {"group": "extra", "items": [{"id": "a", "voice": "t_cow"}]}},
             ["voice id 't_cow' is already used in assets/catalogue/groups/animals.json"]),
            ("a text missing in one language", {"text/pt.json": dict(TEXTS["pt"], **{"voice.t_white": " "})},
             ["Test.colorVO[0] (animals/cow)", "t_white", "text/pt.json"]),
            ("a shown name that is not what is said", {"text/pt.json": dict(TEXTS["pt"], **{"name.animals.pig": "Porquinho"})},
             ["Test.animalNames[1] (animals/pig)", "'Porquinho'", "'Porco'"]),
            ("a language of the table without its file", {"ui/languages.json": {"group": "languages", "items": TABLE["items"] + [{"id": "es", "code": "ESP", "voices": "es"}]}},
             ["Test.animalNames", "text/es.json"]),
        ]
        for label, files, words in cases:
            with self.subTest(label):
                write_assets(self.assets, content())
                for rel in ("ui/extra.json", "text/es.json"):
                    if os.path.exists(os.path.join(self.assets, rel)):
                        os.remove(os.path.join(self.assets, rel))
                write_assets(self.assets, files)
                source = catalogue.Source(self.assets)
                source.voices()
                source.resolve_all()
                self.assertTrue(any(all(w in e for w in words) for e in source.errors), source.errors)

    def test_a_new_language_is_its_file_and_its_row(self):
        es = {"voice.t_cow": "Vaca", "voice.t_calf": "Ternero", "voice.t_pig": "Cerdo", "name.animals.pig": "Cerdo",
              "voice.t_white": "Blanco"}
        table = {"group": "languages", "items": TABLE["items"] + [{"id": "es", "code": "ESP", "voices": "es"}]}
        write_assets(self.assets, dict(content(dict(TEXTS, es=es)), **{"ui/languages.json": table}))
        source, t = self.resolve()
        self.assertEqual(source.errors, [])
        self.assertEqual(t["texts"]["animalNames"]["es"], ["Vaca", "Cerdo", "Vaca"])
        self.assertEqual(t["clips"]["youngVO"]["es"], ["voices/es/t_calf.ogg"])


class TextsInEveryLanguage(unittest.TestCase):
    """{"text": key} gives the key's text in each language of the table, in its order."""

    def test_one_entry_per_language_row(self):
        tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, tmp)
        assets = os.path.join(tmp, "assets")
        table = {"group": "languages", "items": [{"id": "en", "code": "ENG"}, {"id": "pt", "code": "POR"}, {"id": "es", "code": "ESP"}]}
        fields = {"catalogue": "Menu", "fields": {"exit": {"text": "menu.exit"}, "codes": {"group": "languages", "take": "code"}}}
        write_assets(assets, {"ui/languages.json": table, "ui/menu.json": fields, "text/en.json": {"menu.exit": "Exit"},
                              "text/pt.json": {"menu.exit": "Sair"}, "text/es.json": {"menu.exit": "Salir"}})
        source = catalogue.Source(assets)
        menu = source.resolve_all()["assets/ui/menu.json"]["Menu"]
        self.assertEqual(source.errors, [])
        self.assertEqual(menu["texts"]["exit"], ["Exit", "Sair", "Salir"])
        self.assertEqual(menu["texts"]["codes"], ["ENG", "POR", "ESP"])
        write_assets(assets, {"text/es.json": {}})
        source = catalogue.Source(assets)
        source.resolve_all()
        self.assertTrue(any("Menu.exit" in e and "text/es.json has no text 'menu.exit'" in e for e in source.errors), source.errors)


class Building(unittest.TestCase):
    """The build draws each picture once, redraws only what changed and drops what went away."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.assets = os.path.join(self.tmp, "assets")
        self.out = os.path.join(self.tmp, "out")
        write_assets(self.assets, content())

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def run_build(self):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            rc = build.main(["--assets", self.assets, "--out", self.out, "--jobs", "1", "--stamp", os.path.join(self.out, "stamp")])
        return rc, out.getvalue() + err.getvalue()

    def test_cache_outputs_and_stale_files(self):
        rc, log = self.run_build()
        self.assertEqual(rc, 0, log)
        self.assertIn("(4 drawn now)", log)
        for rel in ("pictures/animals/cow.png", "pictures/animals/calf.png", "contact/animals.png", "catalogue/test.json", "catalogue/manifest.json", "stamp"):
            self.assertTrue(os.path.exists(os.path.join(self.out, rel)), rel)
        with open(os.path.join(self.out, "catalogue", "manifest.json")) as f:
            manifest = json.load(f)
        self.assertEqual(manifest["catalogues"], {"Test": "catalogue/test.json"})
        self.assertEqual(manifest["voices"]["pt"], ["t_calf", "t_cow", "t_pig", "t_white"])

        rc, log = self.run_build()
        self.assertIn("(0 drawn now)", log)

        changed = json.loads(json.dumps(ANIMALS))
        changed["items"][1]["picture"] = {"emoji": "🐷"}
        del changed["items"][0]["young"]
        fields = json.loads(json.dumps(FIELDS))
        del fields["fields"]["youngVO"]
        write_assets(self.assets, {"catalogue/groups/animals.json": changed, "catalogue/test.json": fields})
        rc, log = self.run_build()
        self.assertEqual(rc, 0, log)
        self.assertIn("(1 drawn now)", log)
        self.assertFalse(os.path.exists(os.path.join(self.out, "pictures/animals/calf.png")))

    def test_an_emoji_the_font_lacks_fails_the_build_by_name(self):
        broken = json.loads(json.dumps(TINTS))
        broken["items"][0]["picture"] = {"compose": [{"emoji": "\ue000", "at": [0.5, 0.5], "size": 0.5}]}
        write_assets(self.assets, {"catalogue/groups/tints.json": broken})
        rc, log = self.run_build()
        self.assertEqual(rc, 1)
        self.assertIn("assets/catalogue/groups/tints.json: tints/white: the emoji font has no glyph", log)
        self.assertFalse(os.path.exists(os.path.join(self.out, "stamp")))


if __name__ == "__main__":
    unittest.main()
