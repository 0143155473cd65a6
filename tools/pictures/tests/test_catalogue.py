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
        {"id": "cow", "voice": "t_cow", "say": {"en": "Cow", "pt": "Vaca"}, "picture": {"emoji": "🐄"},
         "color": "tints/white",
         "young": {"id": "calf", "voice": "t_calf", "say": {"en": "Calf", "pt": "Bezerro"}, "picture": {"emoji": "🐄", "flip": True}}},
        {"id": "pig", "voice": "t_pig", "say": {"en": "Pig", "pt": "Porco"}, "name": {"en": "Piggy", "pt": "Porquinho"},
         "picture": {"emoji": "🐖"}, "pictures": {"pt": "animals/cow"}},
        {"id": "moo", "same_as": "animals/cow"},
    ],
}
TINTS = {"group": "tints", "items": [{"id": "white", "voice": "t_white", "say": {"en": "White", "pt": "Branco"}, "picture": {"splat": "#ffffff"}}]}
FIELDS = {
    "catalogue": "Test",
    "fields": {
        "animalSprites": {"group": "animals", "take": "picture"},
        "animalVO_Por": {"group": "animals", "take": "voice.pt"},
        "animalNames": {"group": "animals", "take": "name.en"},
        "youngVO": {"group": "animals", "list": "pair", "take": "young.voice.en"},
        "colorVO": {"items": ["animals/cow"], "take": "color.voice.pt"},
        "pigPt": {"item": "animals/pig", "take": "pictures.pt"},
        "count": 3,
        "labels": ["a", "b"],
    },
}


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
        write_assets(self.assets, {"catalogue/groups/animals.json": ANIMALS, "catalogue/groups/tints.json": TINTS, "catalogue/test.json": FIELDS})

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
        # The display name falls back to the spoken text, unless the item has its own.
        self.assertEqual(t["texts"]["animalNames"], ["Cow", "Piggy", "Cow"])
        self.assertEqual(t["clips"]["youngVO"], ["voices/en/t_calf.ogg"])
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

    def test_voice_faults(self):
        bad = json.loads(json.dumps(TINTS))
        bad["items"][0]["say"]["pt"] = " "
        write_assets(self.assets, {"catalogue/groups/tints.json": bad, "ui/extra.json": {"group": "extra", "items": [{"id": "a", "voice": "t_cow", "say": {"en": "A", "pt": "A"}}]}})
        source = catalogue.Source(self.assets)
        source.voices()
        source.resolve_all()
        self.assertTrue(any("voice id 't_cow' is already used in assets/catalogue/groups/animals.json" in e for e in source.errors), source.errors)
        self.assertTrue(any("Test.colorVO[0] (animals/cow)" in e and "t_white" in e and "no pt text" in e for e in source.errors), source.errors)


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
        write_assets(self.assets, {"catalogue/groups/animals.json": ANIMALS, "catalogue/groups/tints.json": TINTS, "catalogue/test.json": FIELDS})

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
        self.assertEqual(manifest["voices"]["pt"], ["t_cow", "t_pig", "t_white"])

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
