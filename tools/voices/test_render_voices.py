# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_voices as cv  # noqa: E402
import loudness  # noqa: E402
import pronunciation as pr  # noqa: E402
import render_voices as rv  # noqa: E402

HAVE_TOOLS = all(shutil.which(t) for t in ("espeak-ng", "flite", "sox", "opusenc", "opusdec"))
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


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

    def test_a_chosen_rendering_says_that_text_alone(self):
        write(self.dir, "a.json", [clip("dog", "Dog", "Cachorro"), clip("hot_dog", "Hot dog"),
                                   clip("pup", " Dog ", "Filhote")])
        table = pr.check({"en": {"renderings": {"Dog": "festival"}}})
        got = {c.voice: c.settings for c in rv.collect_clips(self.dir, table)}
        festival = rv.RENDERINGS["en"]["festival"]
        self.assertEqual(got["dog"], {"en": festival, "pt": rv.LANGUAGES["pt"]})
        self.assertEqual(got["pup"]["en"], festival)
        self.assertEqual(got["hot_dog"], rv.LANGUAGES)
        with self.assertRaises(rv.VoiceDataError) as ctx:
            rv.collect_clips(self.dir, pr.check({"en": {"renderings": {"Dog": "robot"}}}))
        self.assertIn('"robot"', str(ctx.exception))
        self.assertIn("'Dog'", str(ctx.exception))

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


class SpokenIsShownTest(unittest.TestCase):
    """What a clip says is the text shown with it; how to say it is the table's business."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)

    def collect(self, node):
        write(self.dir, "g.json", {"items": [node]})
        return rv.collect_clips(self.dir)

    def test_a_shown_name_must_be_what_is_said(self):
        cases = [
            # (label, say, name, the error's pieces or None when it is fine)
            ("same", {"en": "Pear", "pt": "Pera"}, {"en": "Pear", "pt": "Pera"}, None),
            ("no name", {"en": "Pear", "pt": "Pera"}, None, None),
            ("numeral shown", {"en": "Twenty-one", "pt": "Vinte e um"}, {"en": "21", "pt": "21"},
             None),
            ("spacing only", {"en": "Good  job", "pt": "Muito bem"},
             {"en": "Good job", "pt": " Muito bem"}, None),
            ("respelled", {"en": "Kite", "pt": "Quíui"}, {"en": "Kite", "pt": "Kiwi"},
             ["g.json", "fruit", "'Quíui'", "'Kiwi'", '"pt"']),
            ("another sentence", {"en": "Say thank you.", "pt": "Diga obrigado quando alguém der."},
             {"en": "Say thank you.", "pt": "Diga obrigado quando ganhar."},
             ["fruit", "quando ganhar"]),
            ("phonemes in the text", {"en": "Hi", "pt": "Diga [[l^i]]"}, None,
             ["fruit", "phonemes", "pronunciation table"]),
        ]
        for label, say, name, needles in cases:
            with self.subTest(label):
                node = {"voice": "fruit", "say": say}
                if name:
                    node["name"] = name
                if needles is None:
                    self.collect(node)
                    continue
                with self.assertRaises(rv.VoiceDataError) as ctx:
                    self.collect(node)
                for needle in needles:
                    self.assertIn(needle, str(ctx.exception))

    def test_the_shipped_data_says_what_it_shows(self):
        # collect_clips raises on the first clip that does not.
        self.assertGreater(len(rv.collect_clips(ASSETS)), 400)


class PronunciationTableTest(unittest.TestCase):
    TABLE = pr.check({
        "en": {"letters": {"A": "ay", "B": "bee"}, "words": {"heptagon": "hep ta gon"}},
        "pt": {"letters": {"M": "[['e~my]]"},
               "words": {"cor": "[[k'ox]]", "verde": "[[v'exdZy]]", "guarda": "[[gw'axd&]]"}},
    })

    def test_words_and_letters_are_replaced_whole(self):
        cases = [
            ("A", "en", "ay"),
            ("B!", "en", "bee!"),
            ("A cat", "en", "A cat"),            # an article, not the letter
            ("a", "en", "a"),                    # letters are capitals alone
            ("Heptagon", "en", "hep ta gon"),    # any case
            ("M", "pt", "[['e~my]]"),
            ("M", "en", "M"),                    # each language its own table
            ("Encontre a cor verde!", "pt", "Encontre a [[k'ox]] [[v'exdZy]]!"),
            ("Cordeiro", "pt", "Cordeiro"),      # no word inside another
            ("Guarda-chuva", "pt", "[[gw'axd&]]-chuva"),
            ("Cor, Verde.", "pt", "[[k'ox]], [[v'exdZy]]."),
        ]
        for text, lang, want in cases:
            with self.subTest(text=text, lang=lang):
                self.assertEqual(pr.spoken(text, lang, self.TABLE), want)
        self.assertEqual(pr.entries_in("A cor verde", "pt", self.TABLE),
                         [("cor", "[[k'ox]]"), ("verde", "[[v'exdZy]]")])

    def test_a_bad_table_names_the_entry(self):
        cases = [
            ({"pt": []}, "pt must be an object"),
            ({"pt": {"words": {"Verde": "[[v'exdZy]]"}}}, "'Verde'"),
            ({"pt": {"words": {"verde": ""}}}, "'verde' has no pronunciation"),
            ({"pt": {"words": {"verde": "[[v'exdZy"}}}, "one [[...]]"),
            ({"pt": {"words": {"verde": "ver [[de]]"}}}, "one [[...]]"),
            ({"pt": {"letters": {"MM": "[[x]]"}}}, "one capital"),
            ({"en": {"words": {"cat": "[[k'at]]"}}}, "Portuguese"),
            ({"pt": {"words": {"duas palavras": "x"}}}, "lowercase letters only"),
            ({"en": {"renderings": {"Dog": 3}}}, "en.renderings"),
            ({"en": {"renderings": ["Dog"]}}, "en.renderings"),
        ]
        for data, needle in cases:
            with self.subTest(needle):
                with self.assertRaises(pr.TableError) as ctx:
                    pr.check(data)
                self.assertIn(needle, str(ctx.exception))
                self.assertIn("pronunciation.json", str(ctx.exception))


def ipa(text):
    out = subprocess.run(["espeak-ng", "-v", rv.LANGUAGES["pt"]["espeak"], "-q", "--ipa"],
                         input=text, capture_output=True, text=True).stdout
    return unicodedata.normalize("NFD", " " + " ".join(out.split()) + " ")


@unittest.skipUnless(shutil.which("espeak-ng"), "espeak-ng is needed")
class BrazilianPronunciationTest(unittest.TestCase):
    """The shipped table makes espeak-ng say the Portuguese texts the Brazilian way; the phonemes
    it speaks are checked, the shown spelling is untouched."""

    CASES = [
        # (voice, a piece of the IPA that must be there, one that must not)
        ("letter_m", "ˈẽm", "ˈem"),        # a nasal vowel: "ẽmi", not "êmi"
        ("letter_n", "ˈẽn", "ˈen"),
        ("letter_r", "ˈɛx", "ˈɛxe"),
        ("letter_w", "dˈabliw", "dˈablju"),  # dáblio, the Brazilian way
        ("word_k1", "kiwˈi", "kˈi"),       # Kiwi: kiu-Í
        ("word_y1", "kisˈɔ", "kiz"),       # Yakisoba: a hard s and an open o
        ("word_w2", "sˈux", "ɾə"),         # Windsurf: no vowel after the R
        ("word_o2", "ˈolj", "ˈɔlj"),       # Olho: a closed o
        ("word_w1", "wˈafow", "afly"),     # Waffle: as Brazilians say it
        ("fruit_pear", "pˈeɾ", "pˈɛɾ"),    # Pera: a closed e
        ("color_green", "vˈexdʒ", "ɾə"),   # Verde, not "vérede"
        ("shape_hexagon", "ezˈaɡ", "ks"),  # Hexágono: "ezágono"
        ("match_all_right", "sˈupex", "sˈʊ"),  # Super!
        ("month_september", "tˈẽm", "ˈeɪm"),  # Setembro: a nasal e, not "seteimbro"
        ("body_tooth", "dˈẽŋ", "ˈeɪŋ"),       # Dente
        ("num_40", "ɾˈẽŋt", "ˈeɪŋ"),          # Quarenta
        ("intro_good_manners", "prẽŋdˈex", "eɪŋ"),  # aprender
        ("congrats", "bˈeɪŋs", "bˈẽŋs"),     # Parabéns: a word's end keeps its diphthong
    ]

    @classmethod
    def setUpClass(cls):
        cls.clips = {c.voice: c for c in rv.collect_clips(ASSETS)}

    def test_misread_words_are_said_as_brazilians_say_them(self):
        for voice, want, unwanted in self.CASES:
            with self.subTest(voice=voice):
                heard = ipa(self.clips[voice].spoken["pt"])
                self.assertIn(unicodedata.normalize("NFD", want), heard)
                self.assertNotIn(unicodedata.normalize("NFD", unwanted), heard)

    def test_no_clip_puts_a_vowel_after_a_coda_r_or_trills_a_final_one(self):
        # espeak-ng's "*@-" is its tap with the short vowel it inserts, and a word-final "r" its
        # trill; every word that gets either must be in the table.
        for clip in self.clips.values():
            with self.subTest(voice=clip.voice):
                out = subprocess.run(["espeak-ng", "-v", rv.LANGUAGES["pt"]["espeak"], "-q",
                                      "-x"], input=clip.spoken["pt"], capture_output=True,
                                     text=True).stdout
                self.assertNotIn("*@-", out)
                self.assertNotRegex(out, r"r(\s|$)")

    def test_no_clip_has_a_diphthong_for_e_before_a_nasal_and_a_consonant(self):
        # "tempo" is t'e~mpU to a Brazilian, never espeak-ng's own t'eImpU.
        phonemes = cv.espeak_phonemes([c.spoken["pt"] for c in self.clips.values()],
                                      rv.LANGUAGES["pt"]["espeak"])
        for clip, ph in zip(self.clips.values(), phonemes):
            with self.subTest(voice=clip.voice):
                self.assertIsNone(cv.NASAL_DIPHTHONG.search(ph), ph)
        for ph, flagged in (("t'eImpU", True), (",eINk'oNtRi;", True), ("b'eIN", False),
                            ("p,a*ab'eINs#", False), ("t'e~mpU", False)):
            self.assertEqual(bool(cv.NASAL_DIPHTHONG.search(ph)), flagged, ph)


def decoded(path):
    """(samples at 48 kHz, the file's first bytes)."""
    with open(path, "rb") as f:
        head = f.read(64)
    wav = path + ".wav"
    subprocess.run(["opusdec", "--quiet", "--rate", "48000", path, wav], check=True)
    return rv.read_samples(wav), head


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
                                           "Encontre a maçã vermelha!"),
                                      clip("letter_a", "A", "A")])
        stats = self.build()
        self.assertEqual((stats["clips"], stats["rendered"]), (3, 6))
        rate = rv.SAMPLE_RATE
        for lang in ("en", "pt"):
            for voice, low, high in (("apple", 0.45, 1.5), ("intro", 1.0, 4.0),
                                     ("letter_a", 0.45, 1.2)):
                with self.subTest(lang=lang, voice=voice):
                    x, head = decoded(os.path.join(self.out, "voices", lang, voice + ".ogg"))
                    self.assertIn(b"OpusHead", head)
                    self.assertGreaterEqual(len(x) / rate, low)
                    self.assertLess(len(x) / rate, high)
                    # One loudness for every clip, under the true-peak ceiling (the codec moves
                    # both a little).
                    self.assertAlmostEqual(loudness.integrated(x, rate), loudness.TARGET_LUFS,
                                           delta=0.7)
                    self.assertLess(loudness.true_peak(x), loudness.TRUE_PEAK_DBTP + 0.6)
                    # Silence first, then the speech from its first sound: nothing cut.
                    lead = int(rv.LEAD_S * rate)
                    self.assertLess(np.max(np.abs(x[:lead - 200])), 0.01)
                    first = rv.speech_span(x)[0]
                    self.assertLess(first / rate, rv.LEAD_S + rv.CONTEXT_S + 0.03)
        with open(os.path.join(self.out, "voices", "manifest.json"), encoding="utf-8") as f:
            manifest = json.load(f)["voices"]
        self.assertEqual(manifest["apple"], {"en": "voices/en/apple.ogg",
                                             "pt": "voices/pt/apple.ogg", "source": "a.json"})
        with open(os.path.join(self.out, "voices", "texts.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f)["texts"],
                             [{"voice": "apple", "en": "Apple", "pt": "Maçã"},
                              {"voice": "intro", "en": "Find the red apple!",
                               "pt": "Encontre a maçã vermelha!"},
                              {"voice": "letter_a", "en": "A", "pt": "A"}])

    @unittest.skipUnless(shutil.which("text2wave"), "Festival is needed")
    def test_the_table_chooses_who_says_a_text_and_how_slowly(self):
        write(self.assets, "a.json", [clip("apple", "Apple", "Maçã")])
        write(self.assets, pr.TABLE, {"en": {"renderings": {"Apple": "festival"}}})
        self.build()
        plain = os.path.join(self.out, "voices", "en", "apple.ogg")
        slow = os.path.join(self.dir, "slow")
        write(self.assets, pr.TABLE, {"en": {"renderings": {"Apple": "festival_slower"}}})
        rv.build(self.assets, slow, self.cache, 4)
        x, _ = decoded(plain)
        y, _ = decoded(os.path.join(slow, "voices", "en", "apple.ogg"))
        span = [rv.speech_span(v) for v in (x, y)]
        # An HTS voice ignores Festival's duration stretch: its engine's own speed must be set.
        self.assertGreater(span[1][1] - span[1][0], 1.3 * (span[0][1] - span[0][0]))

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
