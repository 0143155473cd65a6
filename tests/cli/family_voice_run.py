#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A family records its voice through the grown-ups' recording screen, as a scripted run with
WAV files for the microphone, and the game then speaks with it:

1. four takes from four WAV files: a 440 Hz sound for the colours' introduction, a silent one
   (refused, with its message) and a 660 Hz one for "Great job!", an 880 Hz one for
   "Oops! Try again.";
2. an identify-colours round on the same data folder, whose mix (--audio-out) holds the 440 Hz
   take where the introduction is said, and the log names the praise or the try-again take
   said after a tap;
3. the takes exported with the recording screen's Export button (to the Downloads folder,
   XDG_DOWNLOAD_DIR here) and brought into a fresh data folder with its Import button, where the
   round speaks them too; and the same through --export-voices and --import-voices.

    family_voice_run.py PATH/TO/pipoca
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sound_files import read_mix, whole_ogg_opus, write_tone  # noqa: E402


def tone_level(samples, rate, freq, start, end):
    """Goertzel: how much of freq the samples hold between two times."""
    a, b = int(start * rate), min(len(samples), int(end * rate))
    if b <= a:
        return 0.0
    c = 2 * math.cos(2 * math.pi * freq / rate)
    s1 = s2 = 0.0
    for x in samples[a:b]:
        s1, s2 = x + c * s1 - s2, s1
    return math.sqrt(max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / (b - a)


RECORD = """wait 3
tap-object GrownUpsButton
wait 1
tap-object FamilyVoiceButton
wait 1
# The introductions: from the letters, back past the other clips and the praise.
tap-object GroupBack
wait 0.3
tap-object GroupBack
wait 0.3
tap-object GroupBack
wait 0.3
tap-object Record2
wait 8
# The praise and the try-again.
tap-object GroupNext
wait 0.3
tap-object Record0
wait 8
shot refused.png
tap-object Record0
wait 8
tap-object Record2
wait 8
shot recorded.png
quit
"""

ROUND = """wait 3
tap-object TabNumber
wait 1.2
tap-object Button_scn_Colors
wait 2
tap-object GameButton0
wait 5
tap-object Option0
wait 3
quit
"""


# The recording screen's panel: Export, or Import, and what it said.
MOVE = """wait 3
tap-object GrownUpsButton
wait 1
tap-object FamilyVoiceButton
wait 1
tap-object MoveButton
wait 0.5
tap-object %s
wait 0.5
shot %s.png
quit
"""


def run(game, work, name, script, data, extra=()):
    path = os.path.join(work, name + ".txt")
    with open(path, "w") as f:
        f.write(script)
    log = os.path.join(work, name + ".log")
    cmd = [game, "--headless", "--script", path, "--seed", "3", "--data-dir", data, "--log", log,
           "--shots", os.path.join(work, "shots"), "--set", "adult_gate=off"] + list(extra)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
               XDG_DOWNLOAD_DIR=os.path.join(work, "downloads"))
    p = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                       timeout=600)
    if p.returncode != 0:
        raise AssertionError("%s exited %d: %s" % (name, p.returncode, p.stderr.decode()[-500:]))
    with open(log, errors="replace") as f:
        return f.read().splitlines()


def heard_round(game, work, name, data, problems):
    """Plays the round and checks that the takes, not the generated voices, were said."""
    mix_path = os.path.join(work, name + ".wav")
    lines = run(game, work, name, ROUND, data, ["--audio-out", mix_path])
    took = [l for l in lines if "plays the family's take" in l]
    if not any("voices/en/intro_identify_colors.ogg" in l for l in took):
        problems.append("%s: the introduction was not the family's take: %s" % (name, took))
    if not any("praise_great_job" in l or "wrong_try_again" in l for l in took):
        problems.append("%s: the answer's voice was not the family's take: %s" % (name, took))
    errors = [l for l in lines if "error" in l.lower()]
    if errors:
        problems.append("%s: error lines: %s" % (name, errors[:3]))
    mix, rate = read_mix(mix_path)
    # The introduction starts soon after the quiz opens (about 5 s in); the take is a second
    # long. Somewhere in there a second of 440 Hz stands well over the other two notes.
    best = max(tone_level(mix, rate, 440, t / 4, t / 4 + 0.5) for t in range(16, 40))
    other = max(tone_level(mix, rate, 1320, t / 4, t / 4 + 0.5) for t in range(16, 40))
    if best < 0.02 or best < 5 * other:
        problems.append("%s: the mix does not hold the 440 Hz take (%.4f against %.4f)" %
                        (name, best, other))


def same(takes, there, index, what, problems):
    for voice in index:
        a = open(os.path.join(takes, voice + ".ogg"), "rb").read()
        path = os.path.join(there, voice + ".ogg")
        if not os.path.exists(path) or open(path, "rb").read() != a:
            problems.append("%s: %s differs from the exported take" % (what, voice))


def main():
    game = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="pipoca-family-")
    problems, sizes = [], []
    try:
        wavs = []
        for name, freq in (("intro", 440), ("silent", 0), ("praise", 660), ("wrong", 880)):
            wavs.append(os.path.join(work, name + ".wav"))
            write_tone(wavs[-1], freq)
        data = os.path.join(work, "data")
        extra = []
        for w in wavs:
            extra += ["--capture-wav", w]
        lines = run(game, work, "record", RECORD, data, extra)
        saved = [l for l in lines if "Family voice: saved" in l]
        refused = [l for l in lines if "refused (silent)" in l]
        if len(saved) != 3 or len(refused) != 1:
            problems.append("record: wanted 3 takes saved and 1 refused, got %s" %
                            [l for l in lines if "Family voice" in l])
        takes = os.path.join(data, "family-voice")
        sizes = []
        for voice in ("intro_identify_colors", "praise_great_job", "wrong_try_again"):
            try:
                sizes.append(len(whole_ogg_opus(os.path.join(takes, "en", voice + ".ogg"))))
            except (OSError, ValueError) as e:
                problems.append("record: no whole Ogg Opus take of %s (%s)" % (voice, e))
        with open(os.path.join(takes, "index")) as f:
            index = f.read().split()
        if sorted(index) != ["en/intro_identify_colors", "en/praise_great_job",
                             "en/wrong_try_again"]:
            problems.append("record: the index lists %s" % index)
        heard_round(game, work, "round", data, problems)

        # Moved to another device by a grown-up's two buttons: out to the Downloads folder,
        # and in from it on a fresh data folder.
        os.makedirs(os.path.join(work, "downloads"))
        lines = run(game, work, "export", MOVE % ("ExportButton", "exported"), data)
        if not any("Family voice: exported 3 takes" in l for l in lines):
            problems.append("export: %s" % [l for l in lines if "Family voice" in l])
        fresh = os.path.join(work, "fresh")
        lines = run(game, work, "import", MOVE % ("ImportButton", "imported"), fresh)
        if not any("Family voice: imported 3 takes" in l for l in lines):
            problems.append("import: %s" % [l for l in lines if "Family voice" in l])
        same(takes, os.path.join(fresh, "family-voice"), index, "import", problems)
        heard_round(game, work, "fresh-round", fresh, problems)

        # The same from the command line.
        bundle = os.path.join(work, "our-voice.pipoca")
        subprocess.run([game, "--data-dir", data, "--export-voices", bundle], check=True,
                       stdout=subprocess.DEVNULL)
        again = os.path.join(work, "again")
        os.makedirs(again)
        subprocess.run([game, "--data-dir", again, "--import-voices", bundle], check=True,
                       stdout=subprocess.DEVNULL)
        same(takes, os.path.join(again, "family-voice"), index, "--import-voices", problems)
    except (AssertionError, OSError, subprocess.SubprocessError) as e:
        problems.append(str(e))
    for p in problems:
        print("family voice run: " + p)
    if problems:
        print("family voice run: files kept in " + work)
        return 1
    shutil.rmtree(work)
    print("family voice run: 3 takes recorded (Ogg Opus, %s bytes), 1 refused, heard in the "
          "round, moved and heard again" % "/".join(str(n) for n in sizes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
