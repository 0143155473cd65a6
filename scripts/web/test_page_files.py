#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the page's own files: the smaller pictures, the service worker and the icons.

  /usr/bin/python3 -m unittest discover -s scripts/web -p 'test_*.py'
"""

import os
import random
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "icon"))
import json  # noqa: E402
import struct  # noqa: E402

import make_icon  # noqa: E402
import pack_site  # noqa: E402
import shrink_pictures  # noqa: E402
import write_worker  # noqa: E402
from PIL import Image  # noqa: E402


def put(root, rel, data=b"x"):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return path


def gradient(path):
    """A picture of many colours, shaded and speckled, transparent at its left edge."""
    rnd = random.Random(7)
    img = Image.new("RGBA", (96, 96))
    img.putdata([(x * 2 + rnd.randrange(16), y * 2 + rnd.randrange(16), x + y, 255 if x > 4 else 0)
                 for y in range(96) for x in range(96)])
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path)


class TempDir(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)


@unittest.skipUnless(shutil.which("pngquant"), "pngquant is needed")
class ShrinkPictures(TempDir):
    def run_tool(self, src, out, stamp):
        self.assertEqual(shrink_pictures.main(["--src", src, "--out", out, "--stamp", stamp, "--jobs", "2"]), 0)

    def test_mirror_leaves_out_what_the_page_must_not_carry_and_redoes_only_changes(self):
        src, out, stamp = (os.path.join(self.dir, n) for n in ("src", "out", "stamp"))
        gradient(os.path.join(src, "pictures", "farm", "cat.png"))
        put(src, "catalogue/farm.json", b'{"a": 1}')
        put(src, "voices/manifest.json", b"{}")
        for rel in ("voices/en/cat.ogg", "voices/pt/cat.ogg", "contact/farm.png", "voices/.stamp"):
            put(src, rel)
        self.run_tool(src, out, stamp)
        found = sorted(os.path.relpath(os.path.join(r, n), out) for r, _, ns in os.walk(out) for n in ns)
        self.assertEqual(found, ["catalogue/farm.json", "pictures/farm/cat.png", "voices/manifest.json"])
        small = Image.open(os.path.join(out, "pictures/farm/cat.png"))
        self.assertEqual((small.size, small.mode), ((96, 96), "P"))
        self.assertLessEqual(len(small.getcolors(1000)), shrink_pictures.COLOURS)
        # Transparency survives the palette.
        self.assertEqual(small.convert("RGBA").getpixel((0, 0))[3], 0)

        with open(stamp) as f:
            first = f.read()
        before = os.path.getmtime(stamp)
        self.run_tool(src, out, stamp)
        self.assertEqual(os.path.getmtime(stamp), before, "nothing changed, so the page is not repacked")
        os.remove(os.path.join(src, "catalogue/farm.json"))
        self.run_tool(src, out, stamp)
        self.assertFalse(os.path.exists(os.path.join(out, "catalogue")), "a file gone from the source goes")
        with open(stamp) as f:
            self.assertNotEqual(f.read(), first)


def read_pack(path):
    """{site path: bytes} of one package file."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:4] == b"PPK1"
    (n,) = struct.unpack("<I", data[4:8])
    index = json.loads(data[8:8 + n])
    body = data[8 + n:]
    return {p: body[o:o + size] for p, o, size in index["files"]}


class PackSite(TempDir):
    """A tiny generated tree: two categories, a menu picture taken from a category's group."""

    def setUp(self):
        super().setUp()
        a = os.path.join(self.dir, "web-assets")
        for rel in ("pictures/fruits/apple.png", "pictures/fruits/pear.png", "pictures/colors/red.png",
                    "pictures/categories/menu.png", "sfx/click.ogg", "catalogue/game.json",
                    "dots/cat.json", "tracing/print/A.json", "tracing/index.json"):
            put(a, rel, rel.encode())
        put(a, "catalogue/menu.json", json.dumps({"catalogues": {"MenuButtonScript": {
            "pictures": {"menuButtonSprites": ["pictures/categories/menu.png", "pictures/fruits/apple.png"]}}}}).encode())
        voices = {}
        for voice, group in (("fruit_apple", "fruits"), ("intro", "intros"), ("page_turn", "page")):
            voices[voice] = {"source": "catalogue/groups/%s.json" % group}
            for lang in ("en", "pt"):
                rel = "voices/%s/%s.ogg" % (lang, voice)
                put(os.path.join(self.dir, "assets"), rel, (lang + voice).encode())
                voices[voice][lang] = rel
        put(os.path.join(self.dir, "assets"), "voices/manifest.json", json.dumps({"voices": voices}).encode())
        self.config = put(self.dir, "packages.json", json.dumps({
            "coreCatalogues": ["catalogue/menu.json"], "coreVoices": ["page"],
            "categories": {"scn_Fruits": ["fruits", "colors"], "scn_Colors": ["colors"],
                           "scn_ConnectTheDots": ["dots", "tracing/print"]}}).encode())

    def pack(self):
        self.assertEqual(pack_site.main(["--config", self.config, "--assets", os.path.join(self.dir, "web-assets"),
                                         "--voices", os.path.join(self.dir, "assets", "voices"),
                                         "--core", os.path.join(self.dir, "core"),
                                         "--site", os.path.join(self.dir, "site")]), 0)
        with open(os.path.join(self.dir, "site", "packages.json")) as f:
            return json.load(f)

    def test_each_group_and_language_is_a_package_and_the_menu_keeps_what_it_shows(self):
        index = self.pack()
        self.assertEqual(sorted(index["packages"]), ["colors", "common.en", "common.pt", "dots", "fruits", "fruits.en",
                                                     "fruits.pt", "tracing-print"])
        self.assertEqual(index["categories"]["scn_Fruits"], ["colors", "fruits"])
        # Without a picture group of that name, a group is a folder of the tree.
        self.assertEqual(index["categories"]["scn_ConnectTheDots"], ["dots", "tracing-print"])
        self.assertEqual(index["packages"]["tracing-print"]["files"], ["/assets/tracing/print/A.json"])
        site = os.path.join(self.dir, "site", "packages")
        # The apple is on the menu, so it stays with the page; the pear travels with its group.
        self.assertEqual(read_pack(os.path.join(site, "fruits.pack")), {"/assets/pictures/fruits/pear.png": b"pictures/fruits/pear.png"})
        self.assertEqual(read_pack(os.path.join(site, "fruits.pt.pack")), {"/assets/voices/pt/fruit_apple.ogg": b"ptfruit_apple"})
        self.assertEqual(list(read_pack(os.path.join(site, "common.en.pack"))), ["/assets/voices/en/intro.ogg"])
        for name, entry in index["packages"].items():
            self.assertEqual(entry["bytes"], os.path.getsize(os.path.join(self.dir, "site", entry["url"])), name)
        core = sorted(os.path.relpath(os.path.join(r, n), os.path.join(self.dir, "core"))
                      for r, _, ns in os.walk(os.path.join(self.dir, "core")) for n in ns)
        self.assertEqual(core, ["catalogue/game.json", "catalogue/menu.json", "pictures/categories/menu.png",
                                "pictures/fruits/apple.png", "sfx/click.ogg", "tracing/index.json",
                                "voices/en/page_turn.ogg", "voices/pt/page_turn.ogg"])
        self.assertEqual(index["page"]["page_turn"], {"en": "/assets/voices/en/page_turn.ogg", "pt": "/assets/voices/pt/page_turn.ogg"})

    def test_a_second_run_rewrites_nothing_and_a_group_gone_takes_its_package(self):
        self.pack()
        site = os.path.join(self.dir, "site", "packages")
        before = os.stat(os.path.join(site, "fruits.pack")).st_mtime_ns
        self.pack()
        self.assertEqual(os.stat(os.path.join(site, "fruits.pack")).st_mtime_ns, before)
        with open(self.config, "w") as f:
            json.dump({"coreCatalogues": [], "categories": {"scn_Colors": ["colors"]}}, f)
        index = self.pack()
        self.assertNotIn("fruits", index["packages"])
        self.assertFalse(os.path.exists(os.path.join(site, "fruits.pack")))
        self.assertTrue(os.path.exists(os.path.join(self.dir, "core", "pictures", "fruits", "pear.png")))


class Worker(TempDir):
    def setUp(self):
        super().setUp()
        for name in write_worker.NEEDED:
            put(self.dir, name, name.encode())
        put(self.dir, "packages/colors.pt.pack", b"pt")

    def worker(self):
        self.assertEqual(write_worker.main(["--template", os.path.join(HERE, "service_worker.js"), "--dir", self.dir]), 0)
        with open(os.path.join(self.dir, "sw.js")) as f:
            return f.read()

    def test_cache_name_follows_every_served_file_and_the_page_is_kept_at_install(self):
        first = self.worker()
        self.assertNotIn("@CACHE@", first)
        self.assertIn('"./"', first)
        self.assertEqual(self.worker(), first, "the same build, the same worker")
        for name in ("pipoca.wasm", "packages/colors.pt.pack"):
            with self.subTest(changed=name):
                put(self.dir, name, b"new " + name.encode())
                changed = self.worker()
                self.assertNotEqual(changed, first)
                first = changed

    def test_a_missing_file_is_an_error_not_a_worker_without_it(self):
        os.remove(os.path.join(self.dir, "pipoca.data"))
        self.assertEqual(write_worker.main(["--template", os.path.join(HERE, "service_worker.js"), "--dir", self.dir]), 1)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "sw.js")))


class Icons(TempDir):
    def test_icons_are_square_opaque_where_launchers_crop_and_sized_as_the_manifest_says(self):
        make_icon.main(["--web", "--out", self.dir])
        for name, size in (("icon-192.png", 192), ("icon-512.png", 512), ("icon-maskable-512.png", 512)):
            with self.subTest(icon=name):
                img = Image.open(os.path.join(self.dir, name)).convert("RGBA")
                self.assertEqual(img.size, (size, size))
                # The middle is drawn (the box's red stripes), not empty sky.
                reds = sum(1 for p in img.crop((size // 4, size // 2, 3 * size // 4, 3 * size // 4)).getdata()
                           if p[0] > 190 and p[1] < 140 and p[2] < 140)
                self.assertGreater(reds, size * size // 100)
        # A maskable icon has no transparent corners: the launcher shapes it.
        self.assertEqual(Image.open(os.path.join(self.dir, "icon-maskable-512.png")).convert("RGBA").getpixel((0, 0))[3], 255)
        self.assertEqual(Image.open(os.path.join(self.dir, "icon-512.png")).convert("RGBA").getpixel((0, 0))[3], 0)


if __name__ == "__main__":
    unittest.main()
