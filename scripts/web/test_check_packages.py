#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The packages check on a small tree: the faults it must find, and a sound config passing."""

import json
import os
import tempfile
import unittest

import check_packages
import pack_site


class PackagesCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.assets = self.tmp.name
        for rel in ["pictures/fruits/apple.png", "pictures/menu/star.png", "pictures/farm/cow.png",
                    "dots/star.png", "voices/en/fruit_apple.ogg", "voices/pt/fruit_apple.ogg",
                    "voices/en/hello.ogg", "voices/en/turn.ogg"]:
            os.makedirs(os.path.dirname(os.path.join(self.assets, rel)), exist_ok=True)
            with open(os.path.join(self.assets, rel), "wb") as f:
                f.write(b"x")
        os.makedirs(os.path.join(self.assets, "catalogue"))
        with open(os.path.join(self.assets, "catalogue/menu.json"), "w") as f:
            json.dump({"catalogues": {"menu": {"pictures": {"star": "pictures/menu/star.png"}}}}, f)
        self.manifest = {
            "fruit_apple": {"en": "voices/en/fruit_apple.ogg", "pt": "voices/pt/fruit_apple.ogg",
                            "source": "catalogue/groups/fruits.json"},
            "hello": {"en": "voices/en/hello.ogg", "source": "ui/intros.json"},
            "turn": {"en": "voices/en/turn.ogg", "source": "catalogue/groups/page.json"},
        }
        with open(os.path.join(self.assets, "voices/manifest.json"), "w") as f:
            json.dump({"voices": self.manifest}, f)
        self.config = {"coreCatalogues": ["catalogue/menu.json"], "coreVoices": ["page"],
                       "categories": {"scn_Fruits": ["fruits"], "scn_Dots": ["dots"], "scn_Farm": ["farm"]}}

    def tearDown(self):
        self.tmp.cleanup()

    def faults(self, asks, categories=("scn_Fruits", "scn_Dots", "scn_Farm")):
        packages, core = pack_site.plan(self.config, self.assets, os.path.join(self.assets, "voices"))
        return (check_packages.config_faults(self.config, self.assets, self.manifest) +
                check_packages.trace_faults(self.config, packages, core, list(categories), set(asks), self.assets))

    def test_what_each_scene_asks_for_is_fetched_by_then(self):
        fine = [
            ((), "en", "pictures/menu/star.png"),           # with the page
            ((), "en", "voices/en/turn.ogg"),               # the page's own voice
            (("scn_Fruits",), "en", "pictures/fruits/apple.png"),
            (("scn_Fruits",), "en", "voices/en/fruit_apple.ogg"),
            (("scn_Fruits",), "en", "voices/pt/fruit_apple.ogg"),  # the other language: never asked of the page
            (("scn_Dots",), "en", "voices/en/hello.ogg"),   # common voices come with any category
            (("scn_Fruits", "scn_Farm"), "en", "pictures/farm/cow.png"),  # fetched earlier in the visit
            (("scn_Farm",), "en", "pictures/farm/missing.png"),  # not in the tree: another test's fault
            (("voices",), "en", "voices/en/fruit_apple.ogg"),  # the recording screen: every voice
        ]
        self.assertEqual(self.faults(fine), [])
        cases = [
            (((), "en", "voices/en/hello.ogg"), "the menu, before any category asks for 1 file(s) of package common.en"),
            ((("scn_Dots",), "en", "pictures/fruits/apple.png"), "scn_Dots asks for 1 file(s) of package fruits,"),
            ((("scn_Dots",), "pt", "voices/pt/fruit_apple.ogg"), "package fruits.pt"),
            ((("scn_Farm",), "en", "dots/star.png"), "package dots,"),
            ((("voices",), "en", "pictures/fruits/apple.png"), "voices asks for 1 file(s) of package fruits,"),
        ]
        for ask, want in cases:
            with self.subTest(ask=ask):
                got = self.faults(fine + [ask])
                self.assertEqual(len(got), 1, got)
                self.assertIn(want, got[0])

    def test_the_config_names_only_what_is_there_and_every_category(self):
        self.config["categories"]["scn_Fruits"].append("nothing_here")
        self.config["coreCatalogues"].append("catalogue/gone.json")
        self.config["coreVoices"].append("nobody")
        got = check_packages.config_faults(self.config, self.assets, self.manifest)
        got += check_packages.trace_faults(self.config, {}, [], ["scn_Fruits", "scn_Farm", "scn_Shapes"], set(), self.assets)
        self.assertEqual(len(got), 5, got)
        for want in ["scn_Fruits names nothing_here", "coreCatalogues names catalogue/gone.json",
                     "coreVoices names nobody", "the category scn_Dots, which the game does not have",
                     "the category scn_Shapes is not in packages.json"]:
            self.assertTrue(any(want in g for g in got), (want, got))


if __name__ == "__main__":
    unittest.main()
