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


TABLE = {"group": "languages", "items": [{"id": "en", "code": "ENG", "voices": "en"},
                                         {"id": "pt", "code": "POR", "voices": "pt"}]}


def content(root, files, texts, table=TABLE):
    """A tree of content files (under catalogue/ or ui/), a language table and its texts."""
    write(root, "ui/languages.json", table)
    for rel, data in files.items():
        write(root, rel, data)
    for code, t in texts.items():
        write(root, "text/%s.json" % code, t)


def said(**voices):
    """Texts of clips: said(cat=("The cat", "O gato")) -> {"en": {...}, "pt": {...}}."""
    return {lang: {"voice." + v: pair[i] for v, pair in voices.items()}
            for i, lang in enumerate(("en", "pt"))}


class CollectTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)

    def test_finds_clips_at_any_depth_with_their_texts(self):
        content(self.dir, {
            "catalogue/animals.json": {"items": [{"id": "cat", "sound": {"voice": "cat"}},
                                                 [{"voice": "dog"}]],
                                       "intro": {"voice": "intro_animals"}},
            "ui/menu.json": {"title": {"voice": "menu_title"}, "thumb": "voice"},
        }, said(cat=("  The   cat ", "O gato"), dog=("Dog", "Cão"), intro_animals=("Hi", "Oi"),
                menu_title=("Menu", "Menu")))
        clips = rv.collect_clips(self.dir)
        self.assertEqual([c.voice for c in clips], ["cat", "dog", "intro_animals", "menu_title"])
        cat = clips[0]
        self.assertEqual(cat.texts, {"en": "The cat", "pt": "O gato"})
        self.assertEqual(cat.source, os.path.join("catalogue", "animals.json"))

    def test_a_new_language_is_its_file_and_its_row(self):
        table = {"group": "languages", "items": TABLE["items"] + [{"id": "es", "code": "ESP", "voices": "es"}]}
        texts = said(ka=("ka", "ca"))
        texts["es"] = {"voice.ka": "ca", "menu.exit": "Salir"}
        content(self.dir, {"catalogue/a.json": {"voice": "ka"}}, texts, table)
        self.assertEqual(rv.collect_clips(self.dir)[0].texts, {"en": "ka", "pt": "ca", "es": "ca"})
        # And it is rendered only with a row of its own in the voice render list.
        with self.assertRaises(rv.VoiceDataError) as ctx:
            rv.build(self.dir, os.path.join(self.dir, "out"), os.path.join(self.dir, "cache"), 1,
                     {"en": rv.LANGUAGES["en"], "pt": rv.LANGUAGES["pt"]})
        self.assertIn("language es", str(ctx.exception))

    def test_a_chosen_rendering_says_that_text_alone(self):
        content(self.dir, {"catalogue/a.json": [{"voice": "dog"}, {"voice": "hot_dog"},
                                                {"voice": "pup"}]},
                said(dog=("Dog", "Cachorro"), hot_dog=("Hot dog", "olá"), pup=(" Dog ", "Filhote")))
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

    def test_bad_data_names_the_file_and_the_id(self):
        apple = said(apple=("Apple", "Maçã"))
        cases = [
            ("duplicate id across files",
             {"catalogue/a.json": [{"voice": "apple"}], "ui/sub/b.json": {"x": {"voice": "apple"}}},
             apple, ["apple", "a.json", os.path.join("sub", "b.json")]),
            ("missing Portuguese", {"catalogue/c.json": {"voice": "pear"}},
             {"en": {"voice.pear": "Pear"}, "pt": {}}, ["c.json", "pear", "text/pt.json", '"voice.pear"']),
            ("blank English", {"catalogue/c.json": {"voice": "pear"}},
             {"en": {"voice.pear": " "}, "pt": {"voice.pear": "Pera"}}, ["c.json", "pear", "text/en.json"]),
            ("id with capitals", {"catalogue/d.json": {"voice": "Apple"}}, apple, ["d.json", "Apple"]),
            ("a text left in the content", {"catalogue/f.json": {"items": [{"voice": "apple", "say": {"en": "x"}}]}},
             apple, ["f.json", "/items[0]", "say"]),
            ("a text no clip says", {"catalogue/a.json": {"voice": "apple"}},
             {"en": {"voice.apple": "Apple", "voice.pear": "Pear"}, "pt": {"voice.apple": "Maçã"}},
             ["text/en.json", "voice.pear", "no clip"]),
            ("phonemes in the text", {"catalogue/a.json": {"voice": "apple"}},
             {"en": {"voice.apple": "Hi"}, "pt": {"voice.apple": "Diga [[l^i]]"}},
             ["apple", "phonemes", "pronunciation table"]),
            ("broken JSON", {"catalogue/g.json": "{ not json"}, apple, ["g.json"]),
            ("a language without its file", {"catalogue/a.json": {"voice": "apple"}},
             {"en": apple["en"]}, ["text/pt.json"]),
        ]
        for label, files, texts, needles in cases:
            with self.subTest(label):
                root = tempfile.mkdtemp(dir=self.dir)
                content(root, files, texts)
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


class ShippedTest(unittest.TestCase):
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
        ("num_11", "ˈõŋz", "ˈoŋz"),           # Onze: a nasal o, not an oral one
        ("helper_firefighter", "bˌõmb", "bˌomb"),  # Bombeiro
        ("wild_rhino", "ɾˈõŋtʃ", "ˈoŋ"),     # Rinoceronte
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

    def test_no_clip_has_an_oral_e_or_o_before_a_nasal_and_a_consonant(self):
        # "tempo" is t'e~mpU and "ponte" p'o~NtSy to a Brazilian, never espeak-ng's own
        # diphthong (t'eImpU) or oral o (p'oNtSy); a word's end and the palatal nh keep theirs.
        rules = {
            "nasal e": (cv.NASAL_DIPHTHONG,
                        (("t'eImpU", True), (",eINk'oNtRi;", True), ("b'eIN", False),
                         ("p,a*ab'eINs#", False), ("t'e~mpU", False))),
            "nasal o": (cv.ORAL_NASAL_O,
                        (("p'oNtSy", True), ("'ombRU", True), ("k,ompaxtS'iljy", True),
                         ("k'oNtSj i", True), ("p'oNtUz 'eIN", True), ("koN U", False),
                         ("b'oN", False), ("t,om'atSy", False), ("k,on^es'ex", False),
                         ("p'o~NtSy", False), ("s'oNs#", False))),
        }
        phonemes = cv.espeak_phonemes([c.spoken["pt"] for c in self.clips.values()],
                                      rv.LANGUAGES["pt"]["espeak"])
        for rule, (pattern, cases) in rules.items():
            for clip, ph in zip(self.clips.values(), phonemes):
                with self.subTest(rule=rule, voice=clip.voice):
                    self.assertIsNone(pattern.search(ph), ph)
            for ph, flagged in cases:
                with self.subTest(rule=rule, phonemes=ph):
                    self.assertEqual(bool(pattern.search(ph)), flagged)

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
        content(self.assets, {"catalogue/a.json": [{"voice": "apple"}, {"voice": "intro"},
                                                   {"voice": "letter_a"}]},
                said(apple=("Apple", "Maçã"),
                     intro=("Find the red apple!", "Encontre a maçã vermelha!"),
                     letter_a=("A", "A")))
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
                                             "pt": "voices/pt/apple.ogg",
                                             "source": os.path.join("catalogue", "a.json")})
        with open(os.path.join(self.out, "voices", "texts.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f)["texts"],
                             [{"voice": "apple", "en": "Apple", "pt": "Maçã"},
                              {"voice": "intro", "en": "Find the red apple!",
                               "pt": "Encontre a maçã vermelha!"},
                              {"voice": "letter_a", "en": "A", "pt": "A"}])

    @unittest.skipUnless(shutil.which("text2wave"), "Festival is needed")
    def test_the_table_chooses_who_says_a_text_and_how_slowly(self):
        content(self.assets, {"catalogue/a.json": [{"voice": "apple"}]},
                said(apple=("Apple", "Maçã")))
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

    def test_a_bright_rendering_lifts_the_consonants_band(self):
        content(self.assets, {"catalogue/a.json": [{"voice": "sun"}]}, said(sun=("Sun", "Sol")))
        shares = []
        for name in ("flite", "flite_bright"):
            write(self.assets, pr.TABLE, {"en": {"renderings": {"Sun": name}}})
            out = os.path.join(self.dir, name)
            rv.build(self.assets, out, self.cache, 4)
            x, _ = decoded(os.path.join(out, "voices", "en", "sun.ogg"))
            power = np.abs(np.fft.rfft(x)) ** 2
            freqs = np.fft.rfftfreq(len(x), 1.0 / rv.SAMPLE_RATE)
            shares.append(power[freqs > 3000].sum() / power.sum())
        self.assertGreater(shares[1], 1.5 * shares[0])

    def test_vowel_controls_hold_the_main_vowel_and_keep_the_words(self):
        self.assertEqual(rv.segments("pau:0.193 b:0.237 iy:0.437 pau:0.688 "),
                         [("pau", 0.0, 0.193), ("b", 0.193, 0.237), ("iy", 0.237, 0.437),
                          ("pau", 0.437, 0.688)])
        txt = os.path.join(self.dir, "pig.txt")
        with open(txt, "w") as f:
            f.write("Pig\n")
        self.assertEqual(rv.lexicon_phones("slt", txt), "pau p ih g pau")
        content(self.assets, {"catalogue/a.json": [{"voice": "sheep"}, {"voice": "letter_e"}]},
                said(sheep=("Sheep", "Ovelha"), letter_e=("E", "E")))
        spans = {}
        for name in ("flite_phones", "flite_phones_held", "flite_phones_steady"):
            write(self.assets, pr.TABLE, {"en": {"letters": {"E": "ee"},
                                                 "renderings": {"Sheep": name, "E": name}}})
            for run in ("a", "b"):
                out = os.path.join(self.dir, name + run)
                rv.build(self.assets, out, os.path.join(self.dir, "cache" + run), 4)
            for voice in ("sheep", "letter_e"):
                x, _ = decoded(os.path.join(self.dir, name + "a", "voices", "en", voice + ".ogg"))
                first, last = rv.speech_span(x)
                spans[name, voice] = (last - first) / rv.SAMPLE_RATE
                with open(os.path.join(self.dir, name + "a", "voices", "en", voice + ".ogg"),
                          "rb") as a, open(os.path.join(self.dir, name + "b", "voices", "en",
                                                        voice + ".ogg"), "rb") as b:
                    self.assertEqual(a.read(), b.read(), (name, voice))  # no random dither
        self.assertGreater(spans["flite_phones_held", "sheep"],
                           1.15 * spans["flite_phones", "sheep"])
        # "ee" alone: its steady part held to 0.4 s, nothing before or after it.
        self.assertGreater(spans["flite_phones_steady", "letter_e"], 0.28)
        self.assertLess(spans["flite_phones_steady", "letter_e"], 0.55)

    def test_unchanged_texts_are_never_rendered_again(self):
        content(self.assets, {"catalogue/a.json": {"items": [{"voice": "one"}]}},
                said(one=("one", "um")))
        self.assertEqual(self.build()["rendered"], 2)
        first = os.path.join(self.out, "voices", "en", "one.ogg")
        self.assertTrue(os.path.exists(first))
        # Other fields change, a clip is renamed and a new one arrives: only the new text renders.
        both = said(uno=("one", "um"), two=("two", "dois"))
        content(self.assets, {"catalogue/a.json": {"picture": "x.png", "items": [
            {"voice": "uno"}, {"voice": "two"}]}}, both)
        stats = self.build()
        self.assertEqual((stats["clips"], stats["rendered"]), (2, 2))
        self.assertFalse(os.path.exists(first), "a clip that left the data must be removed")
        content(self.assets, {"catalogue/a.json": {"items": [{"voice": "uno"}, {"voice": "two"}]}},
                both)
        uno = os.path.join(self.out, "voices", "en", "uno.ogg")
        mtime = os.stat(uno).st_mtime_ns
        self.assertEqual(self.build()["rendered"], 0)
        self.assertEqual(os.stat(uno).st_mtime_ns, mtime, "an unchanged output is not rewritten")

    def test_a_bad_file_fails_the_command_with_its_name(self):
        content(self.assets, {"ui/menu.json": {"voice": "hi"}}, {"en": {"voice.hi": "Hi"}, "pt": {}})
        result = subprocess.run([sys.executable, rv.__file__, "--assets", self.assets, "--out",
                                 self.out, "--cache", self.cache], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("menu.json", result.stderr)
        self.assertIn('"hi"', result.stderr)


if __name__ == "__main__":
    unittest.main()
