# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synth_sounds as ss  # noqa: E402


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def dbfs(x):
    return 20 * np.log10(np.max(np.abs(x)))


class RenderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = ss.render_all()

    def test_every_sound_is_there_at_its_level(self):
        names = {"sfx/" + n for n in ss.EFFECTS} | {"music/bgm"}
        self.assertEqual(set(self.sounds), names)
        for name, x in self.sounds.items():
            with self.subTest(name):
                self.assertTrue(np.all(np.isfinite(x)))
                want = ss.MUSIC_PEAK if name == "music/bgm" else ss.SFX_PEAK[name[4:]]
                self.assertAlmostEqual(dbfs(x), want, places=3)

    def test_effects_have_sensible_lengths(self):
        table = {"click": (0.02, 0.1), "pop": (0.05, 0.2), "select": (0.1, 0.5),
                 "right": (0.4, 1.2), "wrong": (0.3, 1.0), "star": (0.4, 1.2),
                 "whoosh": (0.2, 0.8), "jingle": (1.0, 3.0), "applause": (1.5, 4.0)}
        for name, (low, high) in table.items():
            with self.subTest(name):
                x = self.sounds["sfx/" + name]
                self.assertGreater(len(x) / ss.RATE, low)
                self.assertLess(len(x) / ss.RATE, high)
                # Starts and ends at rest: no click when a source starts or is destroyed.
                self.assertLess(abs(x[0]), 1e-3)
                self.assertLess(abs(x[-1]), 1e-3)

    def test_every_note_dies_away_before_it_is_cut(self):
        rng = np.random.RandomState(1)
        notes = {"low mallet": ss.mallet(130.8, 0.5), "high mallet": ss.mallet(1046.5, 0.3),
                 "bell": ss.bell(1318.5, 0.25, decay=0.6), "bass": ss.soft_bass(65.4, 0.7),
                 "kick": ss.kick(), "shaker": ss.shaker(rng), "clap": ss.clap(rng)}
        for name, x in notes.items():
            with self.subTest(name):
                peak = np.max(np.abs(x))
                tail = np.max(np.abs(x[-ss.seconds(0.003):]))
                self.assertLess(tail, 0.05 * peak)
                self.assertLess(abs(x[-1]), 1e-4 * peak + 1e-9)

    def test_music_is_quieter_than_every_effect(self):
        music = self.sounds["music/bgm"]
        music_rms = np.sqrt(np.mean(music ** 2))
        for name in ss.EFFECTS:
            with self.subTest(name):
                x = self.sounds["sfx/" + name]
                self.assertGreater(dbfs(x) - dbfs(music), 5.0)
        self.assertLess(20 * np.log10(music_rms), -20.0)

    def test_music_loops_seamlessly(self):
        x = self.sounds["music/bgm"]
        self.assertGreaterEqual(len(x) / ss.RATE, 30.0)
        self.assertEqual(len(x) % ss.BEAT, 0, "the loop is a whole number of beats")
        self.assertEqual(ss.RATE * 60 % ss.BPM, 0, "a beat is a whole number of samples")
        steps = np.abs(np.diff(x))
        seam = abs(x[0] - x[-1])
        self.assertLess(seam, np.percentile(steps, 99))
        # The tail folded into the start: the first moments are as full as the last ones.
        window = ss.seconds(0.25)
        head = np.sqrt(np.mean(x[:window] ** 2))
        tail = np.sqrt(np.mean(x[-window:] ** 2))
        self.assertGreater(head, 0.3 * tail)
        self.assertGreater(tail, 0.3 * head)

    def test_rendering_is_deterministic(self):
        again = ss.render_all()
        for name, x in self.sounds.items():
            with self.subTest(name):
                np.testing.assert_array_equal(x, again[name])

    def test_a_bar_of_the_wrong_length_is_refused(self):
        self.assertEqual(ss.parse_melody("C5:1 r:1 E5:.5 G5:1.5"),
                         [(0.0, 1.0, 72), (2.0, 0.5, 76), (2.5, 1.5, 79)])
        with self.assertRaises(ValueError):
            ss.parse_melody("C5:1 E5:1 G5:1")


@unittest.skipUnless(shutil.which("oggenc"), "oggenc is needed")
class EncodeTest(unittest.TestCase):
    def test_two_builds_give_the_same_bytes(self):
        digests = []
        for _ in range(2):
            out = tempfile.mkdtemp()
            self.addCleanup(shutil.rmtree, out)
            self.assertEqual(ss.main(["--out", out]), 0)
            files = sorted(os.path.join(d, f) for d, _, fs in os.walk(out) for f in fs)
            self.assertEqual(len(files), len(ss.EFFECTS) + 1)
            digests.append([sha256(f) for f in files])
        self.assertEqual(digests[0], digests[1])

    @unittest.skipUnless(shutil.which("sox"), "sox is needed")
    def test_encoded_loop_keeps_its_exact_length(self):
        out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, out)
        ss.main(["--out", out])
        raw = subprocess.run(["sox", os.path.join(out, "music", "bgm.ogg"), "-t", "raw", "-e",
                              "float", "-b", "32", "-"], capture_output=True, check=True).stdout
        decoded = np.frombuffer(raw, np.float32)
        self.assertEqual(len(decoded), len(ss.SONG) * 4 * ss.BEAT)
        self.assertLess(abs(float(decoded[0]) - float(decoded[-1])), 0.01)


if __name__ == "__main__":
    unittest.main()
