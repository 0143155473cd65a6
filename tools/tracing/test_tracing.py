# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
import glob
import json
import math
import os
import shutil
import sys
import tempfile
import unittest

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import geometry  # noqa: E402
import hershey  # noqa: E402
import make_tracing as mt  # noqa: E402

ASSETS = os.path.join(HERE, "..", "..", "assets")
HAVE_FONTS = os.path.exists(os.path.join(mt.HERSHEY_DIR, mt.STYLES["print"]["font"]))
# Pictures and letters are drawn 540 design units wide on the 1280 x 720 canvas; a tap target
# of 60 units is about 9 mm on a 10-inch 16:10 tablet.
BOARD_UNITS = 540
MIN_TAP_UNITS = 60


class HersheyTest(unittest.TestCase):
    def test_parses_pen_lifts_and_wrapped_lines(self):
        # Glyph 2 wraps after its header, as long glyphs do in some .jhf files.
        text = ("  501  9I[RFJ[ RRFZ[ RMTWT\n"
                "  502  5H\\NJ\nPISFS[\n")
        a, b = hershey.parse_jhf(text)
        self.assertEqual((a.number, a.left, a.right), (501, -9, 9))
        self.assertEqual(a.strokes, [[(0, -12), (-8, 9)], [(0, -12), (8, 9)],
                                     [(-5, 2), (5, 2)]])
        self.assertEqual(b.strokes, [[(-4, -8), (-2, -9), (1, -12), (1, 9)]])

    def test_short_or_broken_glyphs_are_errors(self):
        for text in ("  501 12I[RFJ[\n", "  5x1  9I[RFJ[ RRFZ[ RMTWT\n"):
            with self.subTest(text=text):
                with self.assertRaises(hershey.HersheyError):
                    hershey.parse_jhf(text, "font.jhf")


class GeometryTest(unittest.TestCase):
    def test_resample_keeps_both_ends_and_spaces_evenly(self):
        for points, spacing in (([(0, 0), (1, 0)], 0.1), ([(0, 0), (0.3, 0), (0.3, 0.45)], 0.07),
                                ([(0, 0), (0.01, 0)], 0.1)):
            with self.subTest(points=points):
                out = geometry.resample(points, spacing)
                self.assertEqual(out[0], points[0])
                self.assertAlmostEqual(geometry.dist(out[-1], points[-1]), 0.0)
                gaps = [geometry.dist(out[i], out[i + 1]) for i in range(len(out) - 1)]
                if len(points) == 2:
                    self.assertLess(max(gaps) - min(gaps), 1e-9)
                self.assertLess(max(gaps), 1.5 * spacing)

    def test_guide_dots_never_stack_where_strokes_meet(self):
        # An A: two strokes from the apex and a bar across them.
        strokes = [[(0.5, 0.9), (0.2, 0.1)], [(0.5, 0.9), (0.8, 0.1)],
                   [(0.3, 0.37), (0.7, 0.37)]]
        dots = geometry.guide_dots(strokes, 0.05, 0.045)
        self.assertEqual(dots[0], ((0.5, 0.9), 0))
        self.assertEqual([k for _, k in dots], sorted(k for _, k in dots))
        self.assertEqual({k for _, k in dots}, {0, 1, 2})
        for i in range(len(dots)):
            for j in range(i + 2, len(dots)):
                self.assertGreaterEqual(geometry.dist(dots[i][0], dots[j][0]), 0.045)

    def test_dots_around_an_outline_take_every_corner(self):
        square = [(0.2, 0.2), (0.8, 0.2), (0.8, 0.8), (0.2, 0.8)]
        dense, corners = geometry.outline_path(square, [], smooth=False)
        self.assertEqual(len(corners), 4)
        dots = geometry.distribute_dots(dense, corners, 12)
        self.assertEqual(len(dots), 12)
        self.assertEqual(dots[0], (0.2, 0.2))
        for corner in square:
            self.assertTrue(any(geometry.dist(corner, d) < 1e-9 for d in dots), corner)
        # With no corners, a smooth loop gets evenly spread dots from its first point.
        circle = [(0.5 + 0.3 * math.cos(a * math.pi / 4), 0.5 + 0.3 * math.sin(a * math.pi / 4))
                  for a in range(8)]
        dense, corners = geometry.outline_path(circle, [], smooth=True)
        dots = geometry.distribute_dots(dense, corners, 10)
        self.assertAlmostEqual(geometry.dist(dots[0], circle[0]), 0.0)
        gaps = [geometry.dist(dots[i], dots[(i + 1) % 10]) for i in range(10)]
        self.assertLess(max(gaps) / min(gaps), 1.1)


@unittest.skipUnless(HAVE_FONTS, "hershey-fonts-data is needed")
class LettersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.letters = {(d["style"], d["letter"]): d for d in mt.all_letters(ASSETS)}

    def test_both_sets_are_complete(self):
        self.assertEqual(sorted(l for s, l in self.letters if s == "print"), list(mt.LETTERS))
        self.assertEqual(sorted(l for s, l in self.letters if s == "cursive"),
                         list(mt.CURSIVE_LETTERS))

    def test_dots_are_big_enough_for_a_finger_and_never_on_top_of_each_other(self):
        # The letter board is 540 of the 720 design units high: a hit area of 60 units is
        # 9 mm on a 10-inch tablet. Two dots that are not next in order never share ground, so
        # where a stroke loops back (cursive b, f, h, k, l) the order stays plain; dots next in
        # order are at least a radius apart, so neither hides the other.
        for (style, letter), data in self.letters.items():
            with self.subTest(style=style, letter=letter):
                r = data["dotRadius"]
                self.assertGreaterEqual(2 * r * BOARD_UNITS, MIN_TAP_UNITS)
                dots = [(d["x"], d["y"]) for d in data["dots"]]
                for i in range(len(dots)):
                    for j in range(i + 1, len(dots)):
                        gap = geometry.dist(dots[i], dots[j])
                        self.assertGreaterEqual(gap, r if j == i + 1 else 2 * r, (i, j))

    def test_dots_form_a_chain_a_finger_can_follow(self):
        for (style, letter), data in self.letters.items():
            with self.subTest(style=style, letter=letter):
                dots = [(d["x"], d["y"]) for d in data["dots"]]
                strokes = data["strokes"]
                r = data["dotRadius"]
                self.assertGreaterEqual(len(dots), 5)
                self.assertEqual(list(dots[0]), strokes[0][0])
                # The last dot sits at the end of the last stroke, or where it meets an
                # earlier stroke's dot.
                self.assertLess(geometry.dist(dots[-1], strokes[-1][-1]), 4 * r)
                # Every bit of ink is near a dot; gaps only where a stroke runs over dots
                # placed before.
                for stroke in strokes:
                    for p in geometry.resample(stroke, r / 2):
                        nearest = min(geometry.dist(p, q) for q in dots)
                        self.assertLess(nearest, 2.7 * r, (p, stroke))
                # A dot's centre lies in no other dot's hit circle, neighbours included.
                for i in range(len(dots)):
                    for j in range(i + 1, len(dots)):
                        self.assertGreater(geometry.dist(dots[i], dots[j]), 1.15 * r)
                for x, y in dots:
                    self.assertTrue(0 < x < 1 and 0 < y < 1)

    def test_writing_order_goes_top_down_and_left_to_right(self):
        table = [("print", "T", 0, "bar first"), ("print", "Z", 0, "top bar first"),
                 ("print", "E", 0, "stem first"), ("print", "A", 2, "bar last")]
        for style, letter, stroke, why in table:
            with self.subTest(letter=letter, why=why):
                s = self.letters[style, letter]["strokes"][stroke]
                start, end = s[0], s[-1]
                horizontal = abs(end[0] - start[0]) > abs(end[1] - start[1])
                if horizontal:
                    self.assertLess(start[0], end[0])
                else:
                    self.assertGreater(start[1], end[1])
        self.assertEqual(len(self.letters["print", "T"]["strokes"][0]), 2)
        self.assertAlmostEqual(self.letters["print", "T"]["strokes"][0][0][1],
                               self.letters["print", "T"]["strokes"][0][1][1])

    def test_school_stroke_order_of_m_n_v_w(self):
        # One continuous stroke from the top left: down and back up the stem for M and N,
        # a zigzag for V and W; the pen turns where the letter has its points.
        table = [("M", 5), ("N", 4), ("V", 2), ("W", 4)]
        for letter, legs in table:
            with self.subTest(letter=letter):
                strokes = self.letters["print", letter]["strokes"]
                self.assertEqual(len(strokes), 1)
                s = strokes[0]
                self.assertAlmostEqual(s[0][1], 0.85, places=3)  # starts on the cap line
                self.assertLess(s[0][0], 0.5)
                turns = [i for i in range(1, len(s) - 1)
                         if geometry.turn_angle(s[i - 1], s[i], s[i + 1]) > 90]
                self.assertEqual(len(turns) + 1, legs)
        m = self.letters["print", "M"]["strokes"][0]
        self.assertAlmostEqual(m[2][1], 0.85, places=3, msg="M goes back up its stem")

    def test_cursive_letters_join(self):
        # Each letter enters on the baseline at its left and leaves rightwards from its last
        # point, so the next letter's entry continues it; only dots and crosses lift the pen.
        base = mt.writing_lines("cursive")[2]
        lifts = {"i": 2, "j": 2, "t": 2, "x": 2}
        for letter in mt.CURSIVE_LETTERS:
            with self.subTest(letter=letter):
                data = self.letters["cursive", letter]
                strokes = data["strokes"]
                self.assertEqual(len(strokes), lifts.get(letter, 1))
                main = strokes[0]
                self.assertAlmostEqual(main[0][1], base, places=3)
                self.assertAlmostEqual(main[0][0], data["bounds"][0], delta=0.03)
                self.assertGreater(main[-1][0], main[-2][0], "the exit runs to the right")
                self.assertAlmostEqual(main[-1][0], data["bounds"][2], delta=0.03)

    def test_bad_stroke_order_is_refused(self):
        glyphs = hershey.load_font(os.path.join(mt.HERSHEY_DIR, "rowmans.jhf"))
        with self.assertRaises(mt.TracingError) as ctx:
            mt.letter_strokes(hershey.ascii_glyph(glyphs, "T"), "print", {"order": [0, 0]},
                              "print letter T")
        self.assertIn("print letter T", str(ctx.exception))
        for paths, needle in (([["0", "1"]], "lifts the pen"), ([["0"]], "each of the"),
                              ([["5"]], "not a stroke")):
            with self.subTest(paths=paths):
                with self.assertRaises(mt.TracingError) as ctx:
                    mt.letter_strokes(hershey.ascii_glyph(glyphs, "T"), "print",
                                      {"paths": paths}, "print letter T")
                self.assertIn(needle, str(ctx.exception))

    def test_cursive_source_errors_name_the_file(self):
        d = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, d)
        os.makedirs(os.path.join(d, "tracing"))
        with open(os.path.join(d, "tracing", "cursive.json"), "w") as f:
            json.dump({"letters": {"a": [[[0, 0], [1, 1]]]}}, f)
        with self.assertRaises(mt.TracingError) as ctx:
            mt.load_cursive(d)
        self.assertIn("cursive.json", str(ctx.exception))
        self.assertIn("lacks b", str(ctx.exception))


class DotPicturesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)

    def test_shipped_pictures_have_readable_dots(self):
        files = sorted(glob.glob(os.path.join(ASSETS, "dots", "*.json")))
        self.assertGreaterEqual(len(files), 8)
        for path in files:
            with self.subTest(os.path.basename(path)):
                data, _ = mt.dot_picture(path)
                with open(path, encoding="utf-8") as f:
                    src = json.load(f)
                self.assertEqual(len(data["dots"]), src.get("dots", 16))
                self.assertEqual([d["number"] for d in data["dots"]],
                                 list(range(1, len(data["dots"]) + 1)))
                # A hit area a small finger finds (9 mm on a 10-inch tablet), and no two hit
                # circles, drawn dots or their numbers overlap: a finger between two dots meets
                # only one, and every number sits on its own dot.
                self.assertGreaterEqual(2 * data["dotRadius"] * BOARD_UNITS, MIN_TAP_UNITS)
                clear = max(2 * data["dotRadius"], mt.DOT_DRAWN_DIAMETER)
                pts = [(d["x"], d["y"]) for d in data["dots"]]
                for i in range(len(pts)):
                    for j in range(i + 1, len(pts)):
                        self.assertGreater(geometry.dist(pts[i], pts[j]), clear, (i + 1, j + 1))
                first = src["outline"]["points"][0]
                self.assertAlmostEqual(data["dots"][0]["x"], first[0], places=3)
                self.assertAlmostEqual(data["dots"][0]["y"], first[1], places=3)

    def test_bad_pictures_name_the_file_and_field(self):
        good = {"dots": 10, "background": "#ffffff", "fill": "#ff0000", "stroke": "#000000",
                "outline": {"points": [[0.1, 0.1], [0.9, 0.1], [0.9, 0.9], [0.1, 0.9]]}}
        cases = [
            ("too few dots", {"dots": 9}, '"dots"'),
            ("too many dots", {"dots": 26}, '"dots"'),
            ("point outside", {"outline": {"points": [[0.1, 0.1], [1.2, 0.1], [0.5, 0.9]]}},
             "outline.points"),
            ("corner out of range", {"outline": dict(good["outline"], corners=[7],
                                                     smooth=True)}, "outline.corners"),
            ("bad colour", {"fill": "red"}, '"fill"'),
            ("dots too close", {"dots": 25, "outline": {"points": [[0.4, 0.4], [0.6, 0.4],
                                                                   [0.6, 0.6], [0.4, 0.6]]}},
             "apart"),
        ]
        for label, change, needle in cases:
            with self.subTest(label):
                path = os.path.join(self.dir, "thing.json")
                with open(path, "w") as f:
                    json.dump(dict(good, **change), f)
                with self.assertRaises(mt.TracingError) as ctx:
                    mt.dot_picture(path)
                self.assertIn("thing.json", str(ctx.exception))
                self.assertIn(needle, str(ctx.exception))


@unittest.skipUnless(HAVE_FONTS, "hershey-fonts-data is needed")
class BuildTest(unittest.TestCase):
    def test_build_writes_every_file_the_index_names(self):
        out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, out)
        letters, pictures = mt.build(ASSETS, out, 4)
        self.assertEqual(letters, 52)
        with open(os.path.join(out, "tracing", "index.json")) as f:
            index = json.load(f)
        with open(os.path.join(out, "dots", "index.json")) as f:
            names = json.load(f)["pictures"]
        self.assertEqual(len(names), pictures)
        self.assertEqual(index["cursive"][0], "tracing/cursive/a.json")
        for rel in index["print"] + index["cursive"] + names:
            with open(os.path.join(out, rel)) as f:
                data = json.load(f)
            for key in ("outline", "done"):
                image = Image.open(os.path.join(out, data[key])).convert("RGBA")
                self.assertEqual(image.size, (512, 512))
                self.assertEqual(image.getpixel((0, 0))[3], 0, "the corners are transparent")
                self.assertGreater(image.getchannel("A").getbbox()[2], 100)
        for pic in ["dot", "guide_dot", "start_dot", "hand"] + ["digit_%d" % d for d in range(10)]:
            self.assertTrue(os.path.exists(os.path.join(out, "tracing", "ui", pic + ".png")), pic)
        for sheet in ("tracing_print", "tracing_cursive", "dots"):
            self.assertTrue(os.path.exists(os.path.join(out, "contact", sheet + ".png")))
        # A second build rewrites nothing.
        stamps = {p: os.stat(p).st_mtime_ns
                  for p in glob.glob(os.path.join(out, "**", "*.*"), recursive=True)}
        mt.build(ASSETS, out, 4)
        for p, t in stamps.items():
            self.assertEqual(os.stat(p).st_mtime_ns, t, p)


if __name__ == "__main__":
    unittest.main()
