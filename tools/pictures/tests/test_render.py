"""Every picture kind draws something of the size asked for; missing emoji are caught."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import render  # noqa: E402

SPECS = [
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
        for spec in SPECS:
            with self.subTest(spec=spec):
                img = render.render(spec, 200, 150)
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

    def test_unknown_and_missing(self):
        self.assertFalse(render.has_emoji("\ue000"))
        self.assertTrue(render.has_emoji("🧑‍🚒"))
        with self.assertRaises(render.SpecError):
            render.render({"emoji": "\ue000"}, 64, 64)
        with self.assertRaises(render.SpecError):
            render.render({"shape": "blob"}, 64, 64)
        with self.assertRaises(render.SpecError):
            render.render({"nothing": 1}, 64, 64)
        nested = {"thumb": "match", "items": [{"compose": [{"emoji": "🐄"}]}, {"badge": {"emoji": "🇺🇸"}}]}
        self.assertEqual(render.emoji_in(nested), ["🐄", "🇺🇸"])


def _blobs(mask):
    """Connected regions of a 0/255 mask (4-neighbour flood fill)."""
    w, h = mask.size
    px = mask.load()
    seen = set()
    count = 0
    for y in range(h):
        for x in range(w):
            if px[x, y] and (x, y) not in seen:
                count += 1
                stack = [(x, y)]
                seen.add((x, y))
                while stack:
                    cx, cy = stack.pop()
                    for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                        if 0 <= nx < w and 0 <= ny < h and px[nx, ny] and (nx, ny) not in seen:
                            seen.add((nx, ny))
                            stack.append((nx, ny))
    return count


if __name__ == "__main__":
    unittest.main()
