#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the emoji font cutter: what it finds in sources, and that the cut font still draws.

  /usr/bin/python3 -m unittest discover -s scripts/web -p 'test_*.py'
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import emoji_subset  # noqa: E402

EMOJI = '/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf'
TEXT_FONTS = ['/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf',
              '/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf',
              '/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf']
HEALTH_WORKER = '\U0001F9D1\u200D\u2695\uFE0F'  # person, joiner, staff of Aesculapius, emoji style


class FindingEmoji(unittest.TestCase):
    def test_cpp_escapes_become_characters(self):
        cases = [
            (rb'"\xF0\x9F\x8D\xBF"', '"\U0001F37F"'),  # UTF-8 bytes, as the game writes them
            (rb'"\U0001F37F"', '"\U0001F37F"'),
            (rb'"\u2B50 star"', '"\u2B50 star"'),
            ('"\U0001F37F"'.encode(), '"\U0001F37F"'),  # written out
            (rb'"\xE2\x9C\x85" "plain \n"', '"\u2705" "plain \\n"'),  # other escapes stay
        ]
        for raw, text in cases:
            with self.subTest(raw=raw):
                self.assertEqual(emoji_subset.cpp_text(raw), text)

    def test_sequences_keep_what_joins_them(self):
        wanted = {0x1F9D1, 0x2695, 0x1F44D, 0x2B50, 0x1F37F}
        cases = [
            ('Doctor ' + HEALTH_WORKER + '!', [HEALTH_WORKER]),
            ('\U0001F44D\U0001F3FD ok', ['\U0001F44D\U0001F3FD']),  # skin tone
            ('\u2B50\u2B50', ['\u2B50', '\u2B50']),
            ('\U0001F37F\u200D', ['\U0001F37F\u200D']),  # a joiner at the very end
            ('\u2695 alone', ['\u2695']),
            ('no emoji at all', []),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                got = [''.join(map(chr, c)) for c in emoji_subset.clusters(text, wanted)]
                self.assertEqual(got, expected)


@unittest.skipUnless(all(os.path.exists(f) for f in [EMOJI] + TEXT_FONTS),
                     'needs fonts-noto-color-emoji, fonts-quicksand and fonts-comic-neue')
class CuttingTheFont(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        src = os.path.join(cls.tmp.name, 'src')
        os.makedirs(os.path.join(src, 'ui'))
        with open(os.path.join(src, 'ui', 'icons.cpp'), 'w') as f:
            f.write('const char* kPopcorn = "\\xF0\\x9F\\x8D\\xBF";  // (c) \u00a9 is text\n')
        with open(os.path.join(src, 'people.json'), 'w') as f:
            json.dump({'doctor': {'label': 'Doctor ' + HEALTH_WORKER}}, f)
        cls.out = os.path.join(cls.tmp.name, 'fonts', 'emoji.ttf')
        subprocess.run([sys.executable, os.path.join(HERE, 'emoji_subset.py'), '--font', EMOJI,
                        '--text-fonts', *TEXT_FONTS, '--scan', src, '--out', cls.out],
                       check=True, capture_output=True)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_keeps_the_emoji_found_and_only_those(self):
        from fontTools.ttLib import TTFont
        cmap = set(TTFont(self.out).getBestCmap())
        for cp in (0x1F37F, 0x1F9D1, 0x200D, 0x2695):
            self.assertIn(cp, cmap, f'U+{cp:04X}')
        # The copyright sign is in the text fonts, so the text code never asks the emoji font.
        self.assertNotIn(0xA9, cmap)
        self.assertLess(len(cmap), 12)
        self.assertLess(os.path.getsize(self.out), 100_000)
        with open(self.out + '.txt', encoding='utf-8') as f:
            listed = [line.split('\t')[0] for line in f]
        self.assertEqual(sorted(listed), sorted(['\U0001F37F', HEALTH_WORKER]))

    def test_cut_font_draws_in_colour_and_joins_sequences(self):
        from PIL import Image, ImageDraw, ImageFont
        font = ImageFont.truetype(self.out, 109, layout_engine=ImageFont.Layout.RAQM)
        img = Image.new('RGBA', (160, 160))
        ImageDraw.Draw(img).text((0, 0), '\U0001F37F', font=font, embedded_color=True)
        colours = {p[:3] for p in img.getdata() if p[3] > 200}
        self.assertGreater(len(colours), 20, 'the popcorn drew without its colour bitmap')
        # Joined, the health worker is one picture as wide as one emoji, not a person and a staff.
        self.assertAlmostEqual(font.getlength(HEALTH_WORKER), font.getlength('\U0001F37F'), delta=2)


if __name__ == '__main__':
    unittest.main()
