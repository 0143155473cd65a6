#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's sound effects and its background music loop to Ogg Vorbis.

Everything is made from sine partials and seeded noise, so two builds give the same files.
"""

import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import tool_common  # noqa: E402

RATE = 44100
SEED = 20240611

# Peak levels in dBFS: effects sit near the voices (-3); the music stays well under both so that
# a prompt is never masked by it.
SFX_PEAK = {
    "click": -6.0,
    "select": -4.0,
    "right": -3.0,
    "wrong": -5.0,
    "star": -3.0,
    "applause": -4.0,
    "jingle": -3.0,
    "whoosh": -6.0,
    "pop": -4.0,
}
MUSIC_PEAK = -12.0

BPM = 112  # 44100 * 60 / 112 is a whole number of samples per beat
BEAT = RATE * 60 // BPM


def seconds(n):
    return int(round(n * RATE))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """'C5' -> 72, 'F#4' -> 66."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        pitch -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


# ---------------------------------------------------------------- instruments


def mallet(freq, length, brightness=1.0, decay=None):
    """A marimba or xylophone-like pluck: inharmonic partials that die away fast, then the
    fundamental rings on."""
    n = seconds(length)
    t = np.arange(n) / RATE
    if decay is None:
        decay = float(np.clip(0.9 * (440.0 / freq) ** 0.5, 0.18, 1.2))
    out = np.sin(2 * np.pi * freq * t) * np.exp(-t / decay)
    for ratio, level, d in ((3.93, 0.35, 0.18), (9.2, 0.12, 0.06), (2.0, 0.08, 0.5)):
        f = freq * ratio
        if f < RATE / 2.2:
            out += brightness * level * np.sin(2 * np.pi * f * t) * np.exp(-t / (decay * d))
    attack = min(n, seconds(0.002))
    out[:attack] *= np.linspace(0.0, 1.0, attack, endpoint=False)
    return release(out)


def release(x, length=0.06):
    """Damps the end of a note: a sound cut off while it still rings clicks."""
    k = min(len(x), seconds(length))
    x[len(x) - k:] *= np.linspace(1.0, 0.0, k) ** 2
    return x


def bell(freq, length, decay=0.6):
    n = seconds(length)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for ratio, level, d in ((1.0, 1.0, 1.0), (2.76, 0.5, 0.5), (5.40, 0.25, 0.3),
                            (8.93, 0.12, 0.2)):
        f = freq * ratio
        if f < RATE / 2.2:
            out += level * np.sin(2 * np.pi * f * t) * np.exp(-t / (decay * d))
    attack = min(n, seconds(0.003))
    out[:attack] *= np.linspace(0.0, 1.0, attack, endpoint=False)
    return release(out)


def soft_bass(freq, length):
    n = seconds(length)
    t = np.arange(n) / RATE
    out = np.sin(2 * np.pi * freq * t) + 0.25 * np.sin(4 * np.pi * freq * t)
    env = np.exp(-t / 0.6)
    attack = min(n, seconds(0.012))
    env[:attack] *= np.linspace(0.0, 1.0, attack, endpoint=False)
    release = min(n, seconds(0.06))
    env[n - release:] *= np.linspace(1.0, 0.0, release)
    return out * env


def kick(length=0.18):
    n = seconds(length)
    t = np.arange(n) / RATE
    # The pitch falls from 110 Hz to 50 Hz: a soft thump rather than a club kick.
    freq = 50.0 + 60.0 * np.exp(-t / 0.03)
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    return release(np.sin(phase) * np.exp(-t / 0.07), 0.03)


def band_noise(rng, n, low, high):
    """White noise kept only between low and high Hz (done in the frequency domain)."""
    spectrum = np.fft.rfft(rng.standard_normal(n))
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    spectrum[(freqs < low) | (freqs > high)] = 0.0
    out = np.fft.irfft(spectrum, n)
    peak = np.max(np.abs(out))
    return out / peak if peak > 0 else out


def shaker(rng, length=0.05):
    n = seconds(length)
    t = np.arange(n) / RATE
    env = (1 - np.exp(-t / 0.003)) * np.exp(-t / 0.015)
    return release(band_noise(rng, n, 5000, 14000) * env, 0.01)


def clap(rng, length=0.09):
    n = seconds(length)
    t = np.arange(n) / RATE
    env = np.exp(-t / 0.012)
    # Two or three quick bursts make it sound like hands, not a noise gate.
    for lag in (0.006, 0.013):
        k = seconds(lag)
        env[k:] += 0.6 * np.exp(-t[: n - k] / 0.01)
    env *= np.minimum(1.0, t / 0.0008)
    return release(band_noise(rng, n, 700, 5000) * env, 0.02)


def add(buf, sound, start, gain=1.0):
    """Mixes sound into buf at sample start, clipped to the buffer."""
    if start >= len(buf):
        return
    end = min(len(buf), start + len(sound))
    buf[start:end] += gain * sound[: end - start]


def normalise(x, peak_dbfs):
    peak = np.max(np.abs(x))
    if peak == 0:
        return x
    return x * (10 ** (peak_dbfs / 20.0) / peak)


def fade_edges(x, fade_in=0.002, fade_out=0.05):
    a = min(len(x), seconds(fade_in))
    b = min(len(x) // 4, seconds(fade_out))
    x[:a] *= np.linspace(0.0, 1.0, a, endpoint=False)
    x[len(x) - b:] *= np.linspace(1.0, 0.0, b)
    return x


# ---------------------------------------------------------------- effects


def sfx_click(rng):
    x = np.zeros(seconds(0.06))
    add(x, mallet(1567.98, 0.06, brightness=0.4, decay=0.012), 0)
    add(x, band_noise(rng, seconds(0.004), 2000, 8000) * np.linspace(1, 0, seconds(0.004)), 0,
        0.3)
    return x


def sfx_select(rng):
    x = np.zeros(seconds(0.32))
    add(x, mallet(midi_hz(79), 0.25), 0)
    add(x, mallet(midi_hz(84), 0.25), seconds(0.07))
    return x


def sfx_right(rng):
    x = np.zeros(seconds(0.95))
    for i, note in enumerate((72, 76, 79, 84)):
        add(x, mallet(midi_hz(note), 0.7, brightness=1.2), seconds(0.075 * i), 0.8)
    add(x, bell(midi_hz(96), 0.6, decay=0.35), seconds(0.3), 0.25)
    return x


def sfx_wrong(rng):
    # Two soft falling "boo" tones: it says "not that one" without scolding.
    x = np.zeros(seconds(0.6))
    for start, note in ((0.0, 64), (0.22, 60)):
        n = seconds(0.38)
        t = np.arange(n) / RATE
        f = midi_hz(note) * (1.0 - 0.04 * t / 0.3) * (1 + 0.01 * np.sin(2 * np.pi * 6 * t))
        phase = 2 * np.pi * np.cumsum(f) / RATE
        tone = np.sin(phase) + 0.3 * np.sin(2 * phase) + 0.1 * np.sin(3 * phase)
        env = np.minimum(1.0, t / 0.02) * np.exp(-t / 0.12)
        add(x, release(tone * env, 0.1), seconds(start))
    return x


def sfx_star(rng):
    x = np.zeros(seconds(0.9))
    add(x, bell(midi_hz(88), 0.9, decay=0.5), 0, 0.8)
    add(x, bell(midi_hz(91), 0.8, decay=0.45), seconds(0.05), 0.6)
    # A run of tiny high plinks rising: the sparkle.
    for i in range(7):
        note = 96 + (0, 2, 4, 7, 9, 12, 14)[i]
        add(x, bell(midi_hz(note), 0.25, decay=0.08), seconds(0.03 + 0.035 * i), 0.25)
    return x


def sfx_applause(rng):
    length = 2.6
    x = np.zeros(seconds(length))
    t = 0.0
    while t < length - 0.1:
        # The crowd swells quickly, then thins out.
        density = 45.0 * min(1.0, t / 0.25) * (1.0 if t < 1.2 else max(0.05, 1 - (t - 1.2) / 1.3))
        t += rng.exponential(1.0 / max(density, 1.0))
        gain = rng.uniform(0.3, 1.0) * (1.0 if t < 1.2 else max(0.0, 1 - (t - 1.2) / 1.4))
        add(x, clap(rng, rng.uniform(0.06, 0.11)), seconds(t), gain)
    return x


def sfx_jingle(rng):
    x = np.zeros(seconds(2.1))
    beat = 0.14
    for i, note in enumerate((72, 76, 79, 76, 79)):
        add(x, mallet(midi_hz(note), 0.5, brightness=1.1), seconds(beat * i), 0.7)
    end = seconds(beat * 5)
    for note in (72, 76, 79, 84):
        add(x, mallet(midi_hz(note), 1.3, decay=0.9), end, 0.45)
    add(x, soft_bass(midi_hz(48), 1.2), end, 0.5)
    add(x, bell(midi_hz(96), 1.2, decay=0.6), end, 0.3)
    n = seconds(1.2)
    cymbal = band_noise(rng, n, 6000, 16000) * np.exp(-np.arange(n) / RATE / 0.35)
    add(x, cymbal, end, 0.12)
    return x


def sfx_whoosh(rng):
    n = seconds(0.45)
    noise = rng.standard_normal(n)
    # A band-pass that sweeps up and back, done frame by frame with overlap-add.
    frame, hop = 1024, 256
    window = np.hanning(frame)
    out = np.zeros(n + frame)
    freqs = np.fft.rfftfreq(frame, 1.0 / RATE)
    padded = np.concatenate([noise, np.zeros(frame)])
    for start in range(0, n, hop):
        pos = start / n
        centre = 400.0 * (3000.0 / 400.0) ** np.sin(np.pi * pos)
        gain = np.exp(-0.5 * ((np.log(freqs + 1) - np.log(centre)) / 0.35) ** 2)
        spectrum = np.fft.rfft(padded[start:start + frame] * window) * gain
        out[start:start + frame] += np.fft.irfft(spectrum, frame) * window
    out = out[:n]
    t = np.arange(n) / n
    return out * np.sin(np.pi * t) ** 1.5


def sfx_pop(rng):
    n = seconds(0.12)
    t = np.arange(n) / RATE
    freq = 300.0 + 1100.0 * (1 - np.exp(-t / 0.02))
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    x = np.sin(phase) * np.exp(-t / 0.03)
    add(x, band_noise(rng, seconds(0.003), 1500, 9000), 0, 0.3)
    return x


EFFECTS = {
    "click": sfx_click,
    "select": sfx_select,
    "right": sfx_right,
    "wrong": sfx_wrong,
    "star": sfx_star,
    "applause": sfx_applause,
    "jingle": sfx_jingle,
    "whoosh": sfx_whoosh,
    "pop": sfx_pop,
}

# ---------------------------------------------------------------- music

# Sixteen bars of 4/4 in C major. Each bar: its chords (root note and kind, one per half bar when
# two are given) and its melody as "NOTE:beats" steps, "r" for a rest. The last bar sits on G so
# that the loop leans back into the first.
SONG = [
    ("C", "C5:.5 E5:.5 G5:1 E5:.5 G5:.5 A5:1"),
    ("Am", "G5:1 E5:1 C5:.5 D5:.5 E5:1"),
    ("F", "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 A5:1"),
    ("G", "G5:1.5 F5:.5 E5:1 D5:1"),
    ("C", "C5:.5 E5:.5 G5:1 E5:.5 G5:.5 C6:1"),
    ("Am", "A5:1 G5:.5 E5:.5 C5:1 E5:1"),
    ("F G", "F5:.5 E5:.5 D5:1 B4:.5 D5:.5 G5:1"),
    ("C", "C5:2 r:1 G4:.5 B4:.5"),
    ("F", "C5:.5 A4:.5 C5:.5 F5:.5 A5:1 G5:1"),
    ("G", "B4:.5 D5:.5 G5:1 F5:.5 E5:.5 D5:1"),
    ("Em", "E5:.5 G5:.5 B5:1 G5:.5 E5:.5 G5:1"),
    ("Am", "A5:1.5 G5:.5 E5:1 C5:1"),
    ("F", "F5:.5 G5:.5 A5:1 C6:.5 A5:.5 F5:1"),
    ("G", "G5:.5 A5:.5 B5:1 D6:1 B5:1"),
    ("C", "C6:1 G5:.5 E5:.5 G5:1 E5:1"),
    ("G", "D5:1 G5:.5 F5:.5 E5:.5 D5:.5 B4:1"),
]

CHORDS = {
    "C": ("C3", (0, 4, 7)),
    "Am": ("A2", (0, 3, 7)),
    "F": ("F2", (0, 4, 7)),
    "G": ("G2", (0, 4, 7)),
    "Em": ("E3", (0, 3, 7)),
}


def parse_melody(bar):
    steps = []
    pos = 0.0
    for token in bar.split():
        name, beats = token.split(":")
        beats = float(beats)
        if name != "r":
            steps.append((pos, beats, note_number(name)))
        pos += beats
    if abs(pos - 4.0) > 1e-9:
        raise ValueError("bar %r lasts %g beats, not 4" % (bar, pos))
    return steps


def music_loop(rng):
    bars = len(SONG)
    loop = bars * 4 * BEAT
    tail = seconds(3.0)
    buf = np.zeros(loop + tail)
    melody = np.zeros_like(buf)
    backing = np.zeros_like(buf)
    drums = np.zeros_like(buf)
    for b, (chords, bar) in enumerate(SONG):
        bar_start = b * 4 * BEAT
        for pos, beats, note in parse_melody(bar):
            start = bar_start + int(round(pos * BEAT))
            length = max(0.5, beats * 60.0 / BPM + 0.4)
            # A little variation in each hit keeps the loop from sounding mechanical.
            velocity = rng.uniform(0.85, 1.0) * (1.0 if pos % 1.0 == 0 else 0.85)
            add(melody, mallet(midi_hz(note), length), start, velocity)
        names = chords.split()
        for half in range(2):
            root_name, intervals = CHORDS[names[min(half, len(names) - 1)]]
            root = note_number(root_name)
            half_start = bar_start + half * 2 * BEAT
            # Bass: root on the beat, fifth on the off-beat before the next chord.
            add(backing, soft_bass(midi_hz(root), 60.0 / BPM * 1.3), half_start, 0.9)
            add(backing, soft_bass(midi_hz(root + 7), 60.0 / BPM * 0.6),
                half_start + int(1.5 * BEAT), 0.45)
            # Off-beat chord plucks ("pah") in the middle register.
            for note in intervals:
                add(backing, mallet(midi_hz(root + 24 + note), 0.5, brightness=0.5, decay=0.25),
                    half_start + BEAT, 0.22)
        for beat in range(4):
            at = bar_start + beat * BEAT
            if beat in (0, 2):
                add(drums, kick(), at, 0.7)
            else:
                add(drums, clap(rng), at, 0.12)
            add(drums, shaker(rng), at, 0.10)
            add(drums, shaker(rng), at + BEAT // 2, 0.18)
    buf = 0.55 * melody + 0.45 * backing + 0.35 * drums
    # What rings past the end is folded into the start, so the seam is continuous.
    buf[:tail] += buf[loop:loop + tail]
    return buf[:loop]


# ---------------------------------------------------------------- output


def write_wav(path, x):
    samples = np.clip(np.round(x * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def encode(x, path, quality, serial):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory(dir=os.path.dirname(path)) as tmp:
        wav = os.path.join(tmp, "in.wav")
        ogg = os.path.join(tmp, "out.ogg")
        write_wav(wav, x)
        # A fixed stream serial keeps the bytes the same from build to build.
        result = subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", ogg,
                                 wav], capture_output=True)
        if result.returncode != 0:
            raise RuntimeError("oggenc failed for %s: %s" % (path, result.stderr.decode()))
        os.replace(ogg, path)


def render_all():
    """Name -> (samples, peak dBFS) for every effect and the music, in a fixed order."""
    sounds = {}
    for i, (name, make) in enumerate(EFFECTS.items()):
        rng = np.random.RandomState(SEED + i)
        x = fade_edges(make(rng))
        sounds["sfx/" + name] = normalise(x, SFX_PEAK[name])
    loop = music_loop(np.random.RandomState(SEED + 100))
    sounds["music/bgm"] = normalise(loop, MUSIC_PEAK)
    return sounds


def main(argv=None):
    parser = tool_common.arguments(__doc__, assets=False, stamp=False, jobs=False)
    args = parser.parse_args(argv)
    for i, (name, x) in enumerate(render_all().items()):
        quality = 3 if name.startswith("music/") else 4
        try:
            encode(x, os.path.join(args.out, name + ".ogg"), quality, 4242 + i)
        except (OSError, RuntimeError) as e:
            print("sounds: error: %s (is vorbis-tools installed?)" % e, file=sys.stderr)
            return 1
    print("sounds: %d effects and 1 music loop written" % len(EFFECTS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
