#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the game with SIGKILL at random moments while it saves, many times over one data
folder, and checks after every kill what the next start will find: a whole preferences file
whose values are the old or the new ones (never garbage), or none before the first save; never
a file that has to be kept aside. Each next start also runs and must read it without an error.

    kill_test.py GAME ASSETS [KILLS] [SEED]
"""
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time
import zlib

HEADER = b"pipoca-prefs 1\n"


def read_prefs(path):
    """The values of a whole file, or raises ValueError saying what is wrong."""
    data = open(path, "rb").read()
    if not data.startswith(HEADER):
        raise ValueError("bad header")
    lines = data[len(HEADER):].split(b"\n")
    if lines[-1] != b"":
        raise ValueError("cut short")
    values, pos = {}, len(HEADER)
    for line in lines[:-1]:
        parts = line.split(b"\t")
        if len(parts) != 3:
            raise ValueError("malformed line %r" % line)
        if parts[0] == b"end":
            if int(parts[1]) != len(values):
                raise ValueError("record count")
            if int(parts[2], 16) != zlib.crc32(data[:pos]):
                raise ValueError("checksum")
            if pos + len(line) + 1 != len(data):
                raise ValueError("data after the end")
            return values
        if parts[0] not in (b"i", b"s"):
            raise ValueError("bad tag")
        values[parts[1].decode()] = parts[2].decode()
        pos += len(line) + 1
    raise ValueError("no end line")


def main():
    game, assets = sys.argv[1], sys.argv[2]
    kills = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 17)
    work = tempfile.mkdtemp(prefix="pipoca-kill-")
    data = os.path.join(work, "data")
    script = os.path.join(work, "saves.txt")
    # Language changes, each of which saves at once, back and forth for as long as it lives.
    with open(script, "w") as f:
        f.write("wait 2.6\n")
        for _ in range(400):
            for lang in ("LanguagePortuguese", "LanguageEnglish"):
                f.write("tap-object LanguageButton\nwait 0.5\ntap-object %s\nwait 0.45\n" % lang)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    seen_langs, cut_mid_save, problems = set(), 0, []
    start = time.time()
    for n in range(1, kills + 1):
        log = os.path.join(work, "run%d.log" % n)
        p = subprocess.Popen([game, "--headless", "--script", script, "--data-dir", data,
                              "--assets", assets, "--seed", str(n), "--log", log],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        time.sleep(rng.uniform(0.12, 0.7))
        if p.poll() is not None:
            problems.append("run %d ended by itself (code %d) before the kill" % (n, p.returncode))
        p.send_signal(signal.SIGKILL)
        p.wait()
        prefs = os.path.join(data, "prefs")
        if os.path.exists(prefs + ".tmp"):
            cut_mid_save += 1
        if os.path.exists(prefs):
            try:
                values = read_prefs(prefs)
                lang = values.get("lang", "ENG")
                if lang not in ("ENG", "POR"):
                    problems.append("kill %d: lang is %r" % (n, lang))
                seen_langs.add(lang)
                for k, v in values.items():
                    if k.startswith("pb_") and not re.fullmatch(r"-?\d+", v):
                        problems.append("kill %d: %s is %r" % (n, k, v))
            except ValueError as e:
                problems.append("kill %d: the preferences file is bad (%s)" % (n, e))
        aside = [f for f in os.listdir(data) if ".corrupt-" in f] if os.path.isdir(data) else []
        if aside:
            problems.append("kill %d: a start had to keep files aside: %s" % (n, aside))
            break
        # What the run before this one (which started on the last kill's leftovers) logged.
        if n > 1:
            with open(os.path.join(work, "run%d.log" % (n - 1)), errors="replace") as f:
                bad = [l.strip() for l in f if "Preferences" in l or "preferences" in l]
            if bad:
                problems.append("run %d: %s" % (n - 1, bad[0]))
        if problems:
            break
    took = time.time() - start
    print("kill test: %d kills in %.0f s, %d of them in the middle of a save (a temporary file "
          "left), languages stored: %s" % (n, took, cut_mid_save, sorted(seen_langs)))
    for p in problems:
        print("kill test: " + p)
    if not problems and len(seen_langs) < 2:
        print("kill test: the saves never changed the language; the script did not reach them")
        return 1
    subprocess.run(["rm", "-rf", work])
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
