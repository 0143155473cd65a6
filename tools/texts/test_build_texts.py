# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The text check: every language of the table has every key, none empty, the same
placeholders, and every literal key the C++ asks for exists."""

import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_texts  # noqa: E402


def row(code, stored, **extra):
    item = {"id": code, "code": stored, "name": code.upper(), "voices": code, "picture": {"emoji": "🏳️"}}
    item.update(extra)
    return item


class TextCheckTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.assets = os.path.join(self.tmp.name, "assets")
        self.src = os.path.join(self.tmp.name, "src")
        os.makedirs(os.path.join(self.assets, "ui"))
        os.makedirs(os.path.join(self.assets, "text"))
        os.makedirs(self.src)

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, rows, texts, code=""):
        with open(os.path.join(self.assets, "ui", "languages.json"), "w") as f:
            json.dump({"group": "languages", "items": rows}, f)
        for lang, data in texts.items():
            with open(os.path.join(self.assets, "text", lang + ".json"), "w") as f:
                f.write(data if isinstance(data, str) else json.dumps(data))
        with open(os.path.join(self.src, "scene.cpp"), "w") as f:
            f.write(code)

    def errors(self):
        return build_texts.check(self.assets, self.src)[2]

    def test_faults_name_the_file_and_the_key(self):
        two = [row("en", "ENG"), row("pt", "POR", column=1)]
        cases = [
            ("complete", {"en": {"a.b": "Hi {n}"}, "pt": {"a.b": "Olá {n}"}}, "", []),
            ("missing in one language", {"en": {"a.b": "Hi", "a.c": "Bye"}, "pt": {"a.b": "Olá"}}, "",
             ["assets/text/pt.json: a.c: missing"]),
            ("empty", {"en": {"a.b": "Hi"}, "pt": {"a.b": "  "}}, "", ["assets/text/pt.json: a.b: empty"]),
            ("placeholders differ", {"en": {"a.b": "Hi {n}"}, "pt": {"a.b": "Olá {score}"}}, "",
             ["text a.b: the languages fill different places"]),
            ("not a text", {"en": {"a.b": 3}, "pt": {"a.b": "Olá"}}, "", ["assets/text/en.json: a.b: must be a text"]),
            ("bad key", {"en": {"Title": "Hi"}, "pt": {"a.b": "Olá"}}, "",
             ["assets/text/en.json: key 'Title'", "assets/text/en.json: a.b: missing", "assets/text/pt.json: Title: missing"]),
            ("no file for a row", {"en": {"a.b": "Hi"}}, "", ["assets/text/pt.json: cannot read"]),
            ("corrupt file", {"en": {"a.b": "Hi"}, "pt": "{oops"}, "", ["assets/text/pt.json: not JSON"]),
            ("code asks for an unknown key", {"en": {"a.b": "Hi"}, "pt": {"a.b": "Olá"}},
             'label->text = game::text("a.b") + textWith("a.nope", {});\n'
             'static const char* k = textKey("a.kept");\nlabel->text = textCount("a.b", 3);\n'
             'auto s = SettingSpec::text("not_ours", "x") + text("a.b." + n) + o.text("no");\n',
             ["src/scene.cpp:1: text 'a.nope' is in no language file",
              "src/scene.cpp:2: text 'a.kept' is in no language file",
              "src/scene.cpp:3: text 'a.b.one' is in no language file",
              "src/scene.cpp:3: text 'a.b.other' is in no language file"]),
        ]
        for name, texts, code, expected in cases:
            with self.subTest(name):
                for n in os.listdir(os.path.join(self.assets, "text")):
                    os.remove(os.path.join(self.assets, "text", n))
                self.write(two, texts, code)
                errors = self.errors()
                self.assertEqual(len(errors), len(expected), errors)
                for want in expected:
                    self.assertTrue(any(want in got for got in errors), (want, errors))

    def test_a_third_language_is_a_row_and_a_file(self):
        rows = [row("en", "ENG"), row("pt", "POR", column=1), row("es", "ESP", column=1)]
        texts = {"en": {"a.b": "Hi"}, "pt": {"a.b": "Olá"}, "es": {"a.b": "Hola"}}
        self.write(rows, texts)
        self.assertEqual(self.errors(), [])
        self.write(rows[:2] + [row("es", "ESP", column=2)], texts)
        self.assertIn("column must be", self.errors()[0])
        self.write(rows + [row("es", "ESP")], texts)
        self.assertIn("listed twice", self.errors()[0])

    def test_writes_the_table_and_texts_the_game_reads(self):
        self.write([row("en", "ENG"), row("pt", "POR", column=1)], {"en": {"a.b": "Hi"}, "pt": {"a.b": "Olá"}})
        out = os.path.join(self.tmp.name, "out")
        self.assertEqual(build_texts.main(["--assets", self.assets, "--out", out, "--src", self.src]), 0)
        with open(os.path.join(out, "text", "languages.json")) as f:
            table = json.load(f)["languages"]
        self.assertEqual([(r["code"], r["id"], r["voices"], r["flag"], r["column"]) for r in table],
                         [("en", "ENG", "voices/en", "pictures/languages/en.png", 0),
                          ("pt", "POR", "voices/pt", "pictures/languages/pt.png", 1)])
        with open(os.path.join(out, "text", "pt.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f), {"a.b": "Olá"})


if __name__ == "__main__":
    unittest.main()
