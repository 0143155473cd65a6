# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The look-alike check: one drawing in two colours is caught, different drawings of one body
plan pass, and the shipped birds are told apart."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import lookalike  # noqa: E402
import render  # noqa: E402


def _pictures(recipes):
    """[(key, path)] and a loader for recipes drawn as the build draws them."""
    drawn = {name: render.render_picture(recipe, 256, 256) for name, recipe in recipes.items()}
    return [("g/" + n, n) for n in recipes], drawn.__getitem__


class Lookalike(unittest.TestCase):
    def test_one_drawing_recoloured_is_flagged_and_different_drawings_pass(self):
        cases = [
            # The black bird emoji is the bluebird's drawing in black: the pair the game once had.
            ({"crow": {"emoji": "🐦‍⬛"}, "bluebird": {"emoji": "🐦"}}, True),
            ({"apple": {"emoji": "🍎"}, "green": {"emoji": "🍎", "hue": 100}}, True),
            ({"crow": {"draw": "crow"}, "bluebird": {"emoji": "🐦"}}, False),
            ({"police": {"emoji": "👮"}, "pilot": {"emoji": "🧑‍✈️"}}, False),
            ({"circle": {"shape": "circle"}, "octagon": {"shape": "octagon"}}, False),
        ]
        for recipes, flagged in cases:
            with self.subTest(recipes=sorted(recipes)):
                pictures, load = _pictures(recipes)
                found = lookalike.lookalikes(pictures, load)
                self.assertEqual(bool(found), flagged, found)

    def test_a_picture_is_one_drawing_with_itself_and_none_with_nothing(self):
        pic = render.render_picture({"emoji": "🦊"}, 128, 128)
        o = lookalike.outline(pic)
        self.assertAlmostEqual(lookalike.overlap(o, o), 1.0, places=6)
        empty = lookalike.outline(render.Image.new("RGBA", (64, 64)))
        self.assertEqual(lookalike.overlap(empty, empty), 0.0)

    def test_variants_are_compared_only_within_their_language(self):
        # An English picture and a Portuguese one of another word may be the same emoji.
        import catalogue
        source = catalogue.Source(os.path.join(HERE, "..", "..", "..", "assets"))
        sets = lookalike.group_pictures(source, "letter_words")
        for lang, pictures in sets.items():
            paths = [p for _, p in pictures]
            self.assertEqual(len(paths), len(source.order["letter_words"]), lang)
        self.assertNotEqual(sets["en"], sets["pt"])

    def test_a_group_of_nested_pictures_is_compared_and_its_young_are_told_apart(self):
        # The young ones sit one level down, under each mother: they must be compared, not
        # skipped, and no two of them may be one drawing.
        import catalogue
        source = catalogue.Source(os.path.join(HERE, "..", "..", "..", "assets"))
        sets = lookalike.group_pictures(source, "young")
        keys = [k for k, _ in sets["en"]]
        self.assertIn("young/calf", keys)
        self.assertIn("young/piglet", keys)
        self.assertGreaterEqual(len(keys), 12)
        drawn = {}
        pictures = []
        for key, _ in sets["en"]:
            data, _, _ = source.lookup(key)
            drawn[key] = render.render_picture(data["picture"], 160, 160)
            pictures.append((key, key))
        self.assertEqual(lookalike.lookalikes(pictures, drawn.__getitem__), [])

    def test_a_young_one_is_not_its_mother_as_she_stands(self):
        # Drawn from her emoji, the young one must come out re-proportioned: the shipped
        # piglet passes beside the pig, an unwarped copy of her does not.
        import catalogue
        source = catalogue.Source(os.path.join(HERE, "..", "..", "..", "assets"))
        self.assertIn(("farm/pig", "young/piglet"), lookalike.mothers_and_young(source))
        piglet = source.lookup("young/piglet")[0]["picture"]
        cases = [(piglet, False), ({"baby": "🐖"}, True), ({"baby": "🐖", "soft": 0.1}, True)]
        for recipe, flagged in cases:
            with self.subTest(recipe=recipe):
                pictures, load = _pictures({"pig": {"emoji": "🐖"}, "piglet": recipe})
                self.assertEqual(bool(lookalike.lookalikes(pictures, load)), flagged)


if __name__ == "__main__":
    unittest.main()
