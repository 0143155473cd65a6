import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import render_voices as rv  # noqa: E402

HAVE_TOOLS = all(shutil.which(t) for t in ("espeak-ng", "flite", "sox", "oggenc"))


def write(root, rel, data):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if isinstance(data, str):
            f.write(data)
        else:
            json.dump(data, f, ensure_ascii=False)


def clip(voice, en="hello", pt="olá"):
    return {"voice": voice, "say": {"en": en, "pt": pt}}


class CollectTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)

    def test_finds_clips_at_any_depth(self):
        write(self.dir, "catalogue/animals.json", {
            "items": [{"name": "cat", "sound": clip("cat", "  The   cat ", "O gato")},
                      [clip("dog")]],
            "intro": clip("intro_animals"),
        })
        write(self.dir, "menu.json", {"title": clip("menu_title"), "voice": "not_a_clip"})
        clips = rv.collect_clips(self.dir)
        self.assertEqual([c.voice for c in clips], ["cat", "dog", "intro_animals", "menu_title"])
        cat = clips[0]
        self.assertEqual(cat.texts, {"en": "The cat", "pt": "O gato"})
        self.assertEqual(cat.source, os.path.join("catalogue", "animals.json"))

    def test_extra_languages_are_ignored(self):
        write(self.dir, "a.json", {"voice": "ka", "say": {"en": "ka", "pt": "ca", "hi": "क"}})
        self.assertEqual(rv.collect_clips(self.dir)[0].texts, {"en": "ka", "pt": "ca"})

    def test_bad_data_names_the_file_and_the_id(self):
        cases = [
            ("duplicate id across files",
             {"a.json": [clip("apple")], "sub/b.json": {"x": clip("apple")}},
             ["apple", "a.json", os.path.join("sub", "b.json")]),
            ("missing Portuguese", {"c.json": {"voice": "pear", "say": {"en": "Pear"}}},
             ["c.json", "pear", '"pt"']),
            ("blank English", {"c.json": {"voice": "pear", "say": {"en": " ", "pt": "Pera"}}},
             ["c.json", "pear", '"en"']),
            ("id with capitals", {"d.json": clip("Apple")}, ["d.json", "Apple"]),
            ("say is a string", {"e.json": {"voice": "fig", "say": "fig"}}, ["e.json", "fig"]),
            ("say without id", {"f.json": {"items": [{"say": {"en": "x", "pt": "y"}}]}},
             ["f.json", "/items[0]"]),
            ("broken JSON", {"g.json": "{ not json"}, ["g.json"]),
        ]
        for label, files, needles in cases:
            with self.subTest(label):
                root = tempfile.mkdtemp(dir=self.dir)
                for rel, data in files.items():
                    write(root, rel, data)
                with self.assertRaises(rv.VoiceDataError) as ctx:
                    rv.collect_clips(root)
                for needle in needles:
                    self.assertIn(needle, str(ctx.exception))


class CacheKeyTest(unittest.TestCase):
    def test_key_depends_on_text_language_and_engine_only(self):
        base = rv.cache_key("Apple", "en", "espeak-ng 1.51")
        self.assertEqual(base, rv.cache_key("Apple", "en", "espeak-ng 1.51"))
        self.assertNotEqual(base, rv.cache_key("apple", "en", "espeak-ng 1.51"))
        self.assertNotEqual(base, rv.cache_key("Apple", "pt", "espeak-ng 1.51"))
        self.assertNotEqual(base, rv.cache_key("Apple", "en", "espeak-ng 1.52"))


@unittest.skipUnless(shutil.which("espeak-ng"), "espeak-ng is needed")
class PortugueseSpellingTest(unittest.TestCase):
    """The shipped Portuguese texts that espeak-ng misreads are spelled so that it says them the
    Brazilian way; the phonemes it would speak are checked, the shown spelling is untouched."""

    CASES = [
        # (voice, a piece of the IPA that must be there, one that must not)
        ("letter_m", "ˈemi", "ˈeme"),
        ("letter_n", "ˈeni", "ˈene"),
        ("letter_r", "ˈɛxi", "ˈɛxe"),
        ("word_k1", "kˈiu", "wˈi"),        # Kiwi: stressed on the first syllable
        ("word_y1", "kisˈɔ", "kiz"),      # Yakisoba: a hard s and an open o
        ("word_w2", "sˈuɾ", "ˈuɾəf "),    # Windsurf: a final vowel, as Brazilians say it
        ("word_o2", "ˈolj", "ˈɔlj"),      # Olho: a closed o
        ("word_w1", "afow", "afly"),      # Waffle: as Brazilians say it
        ("fruit_pear", "pˈeɾ", "pˈɛɾ"),   # Pera: a closed e
        ("manner_thank_you", " ʎi ", "ʎˈ"),  # lhe: unstressed
    ]

    @classmethod
    def setUpClass(cls):
        assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
        cls.clips = {c.voice: c for c in rv.collect_clips(assets)}

    def test_misread_words_are_respelled(self):
        for voice, want, unwanted in self.CASES:
            with self.subTest(voice=voice):
                s = rv.LANGUAGES["pt"]
                ipa = subprocess.run(["espeak-ng", "-v", s["espeak"], "-q", "--ipa"],
                                     input=self.clips[voice].texts["pt"], capture_output=True,
                                     text=True).stdout
                ipa = " " + " ".join(ipa.split()) + " "
                self.assertIn(want, ipa)
                self.assertNotIn(unwanted, ipa)


def sox_stat(path):
    out = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
    length = float(re.search(r"Length \(seconds\):\s+([\d.]+)", out).group(1))
    peak = float(re.search(r"Maximum amplitude:\s+([\d.]+)", out).group(1))
    rms = float(re.search(r"RMS\s+amplitude:\s+([\d.]+)", out).group(1))
    return length, peak, rms


@unittest.skipUnless(HAVE_TOOLS, "espeak-ng, flite, sox and oggenc are needed")
class BuildTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        self.assets = os.path.join(self.dir, "assets")
        self.out = os.path.join(self.dir, "out")
        self.cache = os.path.join(self.dir, "cache")

    def build(self):
        return rv.build(self.assets, self.out, self.cache, 4)

    def test_renders_speech_of_plausible_length_and_level(self):
        write(self.assets, "a.json", [clip("apple", "Apple", "Maçã"),
                                      clip("intro", "Find the red apple!",
                                           "Encontre a maçã vermelha!")])
        stats = self.build()
        self.assertEqual((stats["clips"], stats["rendered"]), (2, 4))
        for lang in ("en", "pt"):
            for voice, low, high in (("apple", 0.3, 1.5), ("intro", 1.0, 4.0)):
                with self.subTest(lang=lang, voice=voice):
                    length, peak, rms = sox_stat(
                        os.path.join(self.out, "voices", lang, voice + ".ogg"))
                    self.assertGreater(length, low)
                    self.assertLess(length, high)
                    # Peak near -3 dBFS (0.708); at its lowest quality the encoder moves peaks
                    # by up to a tenth either way.
                    self.assertAlmostEqual(peak, 0.708, delta=0.12)
                    self.assertLess(peak, 0.95)
                    self.assertGreater(rms, 0.05)
        with open(os.path.join(self.out, "voices", "manifest.json"), encoding="utf-8") as f:
            manifest = json.load(f)["voices"]
        self.assertEqual(manifest["apple"], {"en": "voices/en/apple.ogg",
                                             "pt": "voices/pt/apple.ogg", "source": "a.json"})

    def test_unchanged_texts_are_never_rendered_again(self):
        write(self.assets, "a.json", {"items": [clip("one", "one", "um")]})
        self.assertEqual(self.build()["rendered"], 2)
        first = os.path.join(self.out, "voices", "en", "one.ogg")
        self.assertTrue(os.path.exists(first))
        # Other fields change, a clip is renamed and a new one arrives: only the new text renders.
        write(self.assets, "a.json", {"picture": "x.png",
                                      "items": [clip("uno", "one", "um"), clip("two", "two",
                                                                               "dois")]})
        stats = self.build()
        self.assertEqual((stats["clips"], stats["rendered"]), (2, 2))
        self.assertFalse(os.path.exists(first), "a clip that left the data must be removed")
        write(self.assets, "a.json", {"items": [clip("uno", "one", "um"), clip("two", "two",
                                                                               "dois")]})
        uno = os.path.join(self.out, "voices", "en", "uno.ogg")
        mtime = os.stat(uno).st_mtime_ns
        self.assertEqual(self.build()["rendered"], 0)
        self.assertEqual(os.stat(uno).st_mtime_ns, mtime, "an unchanged output is not rewritten")

    def test_a_bad_file_fails_the_command_with_its_name(self):
        write(self.assets, "menu.json", {"voice": "hi", "say": {"en": "Hi"}})
        result = subprocess.run([sys.executable, rv.__file__, "--assets", self.assets, "--out",
                                 self.out, "--cache", self.cache], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("menu.json", result.stderr)
        self.assertIn('"hi"', result.stderr)


if __name__ == "__main__":
    unittest.main()
