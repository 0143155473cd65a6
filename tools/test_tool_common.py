# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The generators' shared writing: an unchanged file is left alone (the build keeps its time),
a changed one is replaced whole, and the stamp comes last."""

import os
import tempfile
import unittest

import tool_common


class WriteIfChanged(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, "deep", "folder", "a.json")

    def tearDown(self):
        self.dir.cleanup()

    def test_writes_new_then_leaves_the_same_bytes_alone_then_replaces_a_change(self):
        self.assertTrue(tool_common.write_json_if_changed(self.path, {"name": "maçã"}))
        with open(self.path, encoding="utf-8") as f:
            self.assertEqual(f.read(), '{"name": "maçã"}\n')
        os.utime(self.path, (1000, 1000))
        self.assertFalse(tool_common.write_json_if_changed(self.path, {"name": "maçã"}))
        self.assertEqual(os.path.getmtime(self.path), 1000)
        self.assertTrue(tool_common.write_if_changed(self.path, b"\x00\x01"))
        with open(self.path, "rb") as f:
            self.assertEqual(f.read(), b"\x00\x01")
        self.assertEqual(os.listdir(os.path.dirname(self.path)), ["a.json"])

    def test_the_stamp_and_the_common_arguments(self):
        stamp = os.path.join(self.dir.name, "s", ".stamp")
        tool_common.write_stamp(stamp, "3 pictures")
        with open(stamp) as f:
            self.assertEqual(f.read(), "3 pictures\n")
        tool_common.write_stamp(None, "nothing")  # no stamp asked for: nothing written
        args = tool_common.arguments("t").parse_args(["--assets", "a", "--out", "o", "--jobs", "2"])
        self.assertEqual((args.assets, args.out, args.stamp, args.jobs), ("a", "o", None, 2))
        bare = tool_common.arguments("t", assets=False, stamp=False, jobs=False)
        self.assertEqual(vars(bare.parse_args(["--out", "o"])), {"out": "o"})


if __name__ == "__main__":
    unittest.main()
