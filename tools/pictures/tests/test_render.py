# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every picture kind draws something of the size asked for; missing emoji are caught."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import render  # noqa: E402

RECIPES = [
    {"emoji": "🍎"},
    {"emoji": "🐦‍⬛", "flip": True},
    {"text": "A"},
    {"text": "100"},
    {"shape": "crescent"},
    {"shape": "parallelogram"},
    {"sides": "semicircle"},
    {"sides": "star"},
    {"splat": "#ffffff"},
    {"count": 20, "emoji": "⭐"},
    {"calendar": 12, "emoji": "🎄"},
    {"day": 7},
    {"badge": {"emoji": "🇧🇷"}},
    {"draw": "whole_avocado"},
    {"draw": "dots"},
    {"compose": [{"emoji": "👴", "at": [0.3, 0.6], "size": 0.6}, {"shape": "star", "at": [1.1, -0.1], "size": 0.5}], "background": "street"},
    {"thumb": "select", "items": [{"emoji": "🍓"}, {"splat": "#e53935"}]},
]


class Kinds(unittest.TestCase):
    def test_each_kind_draws_within_the_canvas(self):
        for recipe in RECIPES:
            with self.subTest(recipe=recipe):
                img = render.render(recipe, 200, 150)
                self.assertEqual(img.size, (200, 150))
                self.assertEqual(img.mode, "RGBA")
                box = img.getbbox()
                self.assertIsNotNone(box)
                # Something real, not a speck.
                w, h = box[2] - box[0], box[3] - box[1]
                self.assertGreater(w * h, 200 * 150 * 0.1)

    def test_counting_groups_hold_that_many_things(self):
        for n in (1, 5, 7, 13, 20):
            with self.subTest(n=n):
                img = render.render({"count": n, "emoji": "🍎"}, 256, 256)
                # Count separate blobs along the alpha mask, row band by row band.
                alpha = img.getchannel("A").point(lambda v: 255 if v > 128 else 0)
                self.assertEqual(_blobs(alpha), n)

    def test_wide_groups_hold_that_many_things_big_enough_to_count(self):
        # The counting match board shows these on a strip about 312 x 104: up to ten, each
        # thing must come out at least about 34 across there.
        w, h = 312, 104
        for n in (1, 4, 6, 7, 10, 13, 20):
            with self.subTest(n=n):
                img = render.render({"count": n, "emoji": "🍎", "layout": "wide"}, w, h)
                self.assertEqual(img.size, (w, h))
                alpha = img.getchannel("A").point(lambda v: 255 if v > 128 else 0)
                widths = _blob_widths(alpha)
                self.assertEqual(len(widths), n)
                if n <= 10:
                    self.assertGreaterEqual(min(widths), 34)

    def test_unknown_and_missing(self):
        self.assertFalse(render.has_emoji("\ue000"))
        self.assertTrue(render.has_emoji("🧑‍🚒"))
        with self.assertRaises(render.RecipeError):
            render.render({"emoji": "\ue000"}, 64, 64)
        with self.assertRaises(render.RecipeError):
            render.render({"shape": "blob"}, 64, 64)
        with self.assertRaises(render.RecipeError):
            render.render({"nothing": 1}, 64, 64)
        nested = {"thumb": "match", "items": [{"compose": [{"emoji": "🐄"}]}, {"badge": {"emoji": "🇺🇸"}}]}
        self.assertEqual(render.emoji_in(nested), ["🐄", "🇺🇸"])


class Young(unittest.TestCase):
    def test_a_young_one_is_its_mother_reproportioned(self):
        import numpy
        pig = render.emoji_glyph("🐖")
        area = lambda img: int((numpy.asarray(img.getchannel("A")) > 128).sum())
        same = render.baby.baby(pig, {})
        self.assertLessEqual(abs(same.width - pig.width) + abs(same.height - pig.height), 2)
        # Legs shortened: the band's lost length comes off the height, not the width.
        legs = render.baby.baby(pig, {"squeeze": [["y", 0.8, 0.97, 0.45]]})
        self.assertAlmostEqual(legs.height, pig.height * (1 - 0.17 * 0.55), delta=2)
        self.assertLessEqual(abs(legs.width - pig.width), 2)
        # A swollen head covers more than the mother's, and nothing is cut off the picture.
        head = render.baby.baby(pig, {"bulges": [[0.26, 0.42, 0.5, 1.4, 0.55]]})
        self.assertGreater(area(head), area(pig) * 1.1)
        self.assertGreaterEqual(head.width, pig.width)
        # Horns cleared: the goat's top is gone.
        goat = render.emoji_glyph("🐐")
        kid = render.baby.baby(goat, {"erase": [[[0, 0], [1, 0], [1, 0.2], [0, 0.2]]]})
        self.assertLess(kid.height, goat.height * 0.85)

    def test_a_recoloured_coat_keeps_the_eye_bill_and_feet(self):
        import colorsys
        import numpy
        duck = render.emoji_glyph("🦆")
        down = render.baby.baby(duck, {"colorize": {"dark": "#e3a61c", "light": "#fff27a", "bill": "#ff8f1f"}})
        px = numpy.asarray(down.convert("RGBA"), dtype=numpy.float64) / 255.0
        solid = px[px[..., 3] > 0.9][:, :3]
        hsv = numpy.array([colorsys.rgb_to_hsv(*p) for p in solid])
        green = (hsv[:, 0] > 0.2) & (hsv[:, 0] < 0.5) & (hsv[:, 1] > 0.4)
        self.assertEqual(int(green.sum()), 0, "the drake's green head is left")
        dark = (hsv[:, 2] < 0.25).sum()
        orange = ((hsv[:, 0] < 0.08) & (hsv[:, 1] > 0.7)).sum()
        self.assertGreater(int(dark), 10, "the eye is gone")
        self.assertGreater(int(orange), 50, "the feet are gone")


class Sharpness(unittest.TestCase):
    """Emoji glyphs are never drawn past the font's bitmap; letters and light things read."""

    def test_emoji_are_never_enlarged(self):
        native = render.emoji_glyph("🍎")
        for recipe in ({"emoji": "🍎"}, {"count": 1, "emoji": "🍎"},
                     {"compose": [{"emoji": "🍎", "at": [0.4, 0.5], "size": 0.9}, {"shape": "star", "size": 0.3}]}):
            with self.subTest(recipe=recipe):
                img = render.render_picture(recipe, 256, 256)
                # The canvas shrank instead, keeping its shape.
                self.assertLess(img.width, 256)
                self.assertEqual(img.width, img.height)
                self.assertLessEqual(render.enlargement(recipe, img.width, img.height), 1.0 + 1e-6)
                self.assertGreaterEqual(img.getbbox()[2] - img.getbbox()[0], native.width * 0.9)
        # A young one warped from its mother's glyph is held to the same bound.
        calf = {"baby": "🐄", "bulges": [[0.2, 0.22, 0.45, 1.55, 0.55]], "squeeze": [["y", 0.68, 0.92, 0.45]]}
        img = render.render_picture(calf, 256, 256)
        self.assertLess(img.width, 256)
        self.assertLessEqual(render.enlargement(calf, img.width, img.height), 1.0 + 1e-6)
        # Drawings by code and shapes are vectors: they keep the asked size.
        self.assertEqual(render.render_picture({"draw": "chick"}, 256, 256).size, (256, 256))

    def test_capital_i_and_small_l_differ(self):
        def mask(text):
            img = render.render({"text": text, "color": "#000000"}, 128, 128)
            return img.getchannel("A").point(lambda v: 255 if v > 128 else 0)

        a, b = mask("I"), mask("l")
        both = sum(1 for p, q in zip(a.getdata(), b.getdata()) if p and q)
        either = sum(1 for p, q in zip(a.getdata(), b.getdata()) if p or q)
        self.assertLess(both / either, 0.75, "I and l are drawn alike")

    def test_white_things_get_a_rim_that_shows(self):
        for emoji, light in (("☁️", True), ("🍎", False)):
            with self.subTest(emoji=emoji):
                self.assertEqual(render.is_light(render.emoji_glyph(emoji)), light)
        img = render.render({"emoji": "☁️"}, 256, 256)
        # The outermost opaque ring is the rim: not white.
        alpha = img.getchannel("A")
        y = img.height // 2
        x = next(x for x in range(img.width) if alpha.getpixel((x, y)) > 200)
        r, g, b, _ = img.getpixel((x + 1, y))
        self.assertLess(min(r, g, b), 200)


def _blob_widths(mask):
    """The width of each connected region of a 0/255 mask (4-neighbour flood fill)."""
    w, h = mask.size
    px = mask.load()
    seen = set()
    widths = []
    for y in range(h):
        for x in range(w):
            if px[x, y] and (x, y) not in seen:
                lo = hi = x
                stack = [(x, y)]
                seen.add((x, y))
                while stack:
                    cx, cy = stack.pop()
                    lo, hi = min(lo, cx), max(hi, cx)
                    for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                        if 0 <= nx < w and 0 <= ny < h and px[nx, ny] and (nx, ny) not in seen:
                            seen.add((nx, ny))
                            stack.append((nx, ny))
                widths.append(hi - lo + 1)
    return widths


def _blobs(mask):
    return len(_blob_widths(mask))


if __name__ == "__main__":
    unittest.main()
