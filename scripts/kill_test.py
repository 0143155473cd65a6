#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the game with SIGKILL at random moments while it saves, many times over one data
folder, and checks after every kill what the next start will find: a whole preferences file
whose values are the old or the new ones (never garbage), or none before the first save; never
a file that has to be kept aside. Each next start also runs and must read it without an error.

Then the family's recordings: over a take an older version kept as WAV (which the recording
screen turns into Ogg Opus when it opens), the grown-ups' screen records take after take of one
clip from two WAV files in turn, killed TAKE_KILLS times; after every kill the take on disk is a
whole Ogg Opus file (every page there, checksums right, the last page marked) that is the old or
the new one, or still the older whole WAV, and the index lists only takes that are there.

    kill_test.py GAME ASSETS [KILLS] [SEED] [TAKE_KILLS (default 100)]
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
from sound_files import whole_ogg_opus, whole_wav, write_tone  # noqa: E402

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
    if not problems:
        take_kills = int(sys.argv[5]) if len(sys.argv) > 5 else 100
        problems = kill_takes(game, assets, work, take_kills, rng, env)
    subprocess.run(["rm", "-rf", work])
    return 1 if problems else 0


def kill_takes(game, assets, work, kills, rng, env):
    data = os.path.join(work, "takes-data")
    # Two takes of different lengths in turn, so the old and the new one can be told apart.
    notes = [os.path.join(work, "note%d.wav" % i) for i in (0, 1)]
    write_tone(notes[0], 440, seconds=0.6, lead=0.2, tail=1.3, rate=16000)
    write_tone(notes[1], 660, seconds=1.1, lead=0.2, tail=1.3, rate=16000)
    # The family's take as an older version kept it, a WAV file: the first start of the
    # recording screen turns it into Ogg Opus, and may be killed while it does.
    folder = os.path.join(data, "family-voice")
    os.makedirs(os.path.join(folder, "en"))
    wav = os.path.join(folder, "en", "letter_a.wav")
    write_tone(wav, 550, seconds=0.8, lead=0.05, tail=0.05, rate=16000)
    old_wav = open(wav, "rb").read()
    with open(os.path.join(folder, "index"), "w") as f:
        f.write("en/letter_a\n")
    script = os.path.join(work, "takes.txt")
    with open(script, "w") as f:
        f.write("wait 3\ntap-object GrownUpsButton\nwait 1\ntap-object FamilyVoiceButton\n"
                "wait 1\n")
        for _ in range(400):
            f.write("tap-object Record0\nwait 5.5\n")
    mics = []
    for i in range(400):
        mics += ["--capture-wav", notes[i % 2]]
    take = os.path.join(folder, "en", "letter_a.ogg")
    index = os.path.join(folder, "index")
    seen, cut_mid_save, problems = set(), 0, []
    start = time.time()
    for n in range(1, kills + 1):
        log = os.path.join(work, "takes%d.log" % n)
        p = subprocess.Popen([game, "--headless", "--script", script, "--data-dir", data,
                              "--assets", assets, "--seed", str(n), "--log", log,
                              "--set", "adult_gate=off"] + mics,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        time.sleep(rng.uniform(0.15, 0.9))
        if p.poll() is not None:
            problems.append("take run %d ended by itself (code %d) before the kill" %
                            (n, p.returncode))
        p.send_signal(signal.SIGKILL)
        p.wait()
        if os.path.exists(take + ".tmp") or os.path.exists(index + ".tmp"):
            cut_mid_save += 1
        if os.path.exists(take):
            try:
                seen.add(whole_ogg_opus(take))
            except ValueError as e:
                problems.append("take kill %d: the take is broken (%s)" % (n, e))
        if os.path.exists(wav):
            try:
                if whole_wav(wav) != old_wav:
                    problems.append("take kill %d: the older WAV take changed" % n)
            except ValueError as e:
                problems.append("take kill %d: the older WAV take is broken (%s)" % (n, e))
        if os.path.exists(index):
            listed = open(index, "rb").read()
            if listed not in (b"", b"en/letter_a\n"):
                problems.append("take kill %d: the index holds %r" % (n, listed[:80]))
            elif listed and not (os.path.exists(take) or os.path.exists(wav)):
                problems.append("take kill %d: the index lists a take that is not there" % n)
        # The older take made Ogg Opus, then the two recordings: never a fourth sound.
        if len(seen) > 3:
            problems.append("take kill %d: %d different takes seen, not the old or the new one"
                            % (n, len(seen)))
        if problems:
            break
    print("kill test: %d kills during take saves in %.0f s, %d in the middle of a save, "
          "%d different whole Ogg Opus takes seen" % (n, time.time() - start, cut_mid_save,
                                                      len(seen)))
    if not problems and len(seen) < 2:
        problems.append("the takes never changed; the script did not reach the saves")
    if not problems and os.path.exists(wav):
        problems.append("the older WAV take was never turned into Ogg Opus")
    for p in problems:
        print("kill test: " + p)
    return problems


if __name__ == "__main__":
    sys.exit(main())
