#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders every spoken clip named in assets/ to Ogg Opus, in every language of the table.

A clip is any JSON object of the content (assets/catalogue, assets/ui) with a string "voice"
(its id); what it says in each language of the table (assets/ui/languages.json) is that
language's text "voice.<id>" (assets/text/<code>.json), which is also what the screen shows
for it. How a word is said, where a synthesiser gets it wrong, is in the pronunciation table
(assets/voices/pronunciation.json). Rendered audio is cached by a hash of everything that
shapes it, so editing the JSON around a text, or adding clips, never re-renders the ones that
did not change.
"""

import hashlib
import json
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tool_common  # noqa: E402
import loudness  # noqa: E402
import pronunciation  # noqa: E402

# Bump when the render chain changes in a way the settings below do not capture.
TOOL_VERSION = "4"

# Opus's own rate: the chain works at it, and the decoder gives it back.
SAMPLE_RATE = 48000
# The lowest bitrate at which pocketsphinx understands the clips as well as the unencoded
# chain (the table in tools/README.md).
OPUS_BITRATE = 24
# Clean ends: the speech keeps CONTEXT_S of what came before its first loud sound (soft
# consonants start under the threshold), faded in over FADE_IN_S, after LEAD_S of silence; the
# codec's pre-skip is dropped by the decoder, so nothing of the word is lost.
ONSET_DB = -40.0
CONTEXT_S = 0.03
FADE_IN_S = 0.01
LEAD_S = 0.05
RELEASE_S = 0.08
FADE_OUT_S = 0.03
TAIL_S = 0.1
# A clip is never shorter than this; speech shorter than MIN_SPEECH_S (a letter, "cat") is
# said again a little slower, at most SLOWEST times its length.
MIN_CLIP_S = 0.5
MIN_SPEECH_S = 0.3
SLOWEST = 1.5
CHAIN = {"rate": SAMPLE_RATE, "opus_kbps": OPUS_BITRATE, "onset": ONSET_DB, "context": CONTEXT_S,
         "fade_in": FADE_IN_S, "lead": LEAD_S, "release": RELEASE_S, "fade_out": FADE_OUT_S,
         "tail": TAIL_S, "min_clip": MIN_CLIP_S, "min_speech": MIN_SPEECH_S, "slowest": SLOWEST,
         "lufs": loudness.TARGET_LUFS, "dbtp": loudness.TRUE_PEAK_DBTP}

# English is spoken by flite's SLT voice, which pocketsphinx understood best of the packaged
# engines (tools/voices/check_voices.py: flite 388, Festival's HTS SLT 384, espeak-ng 286 of
# 403 clips), at its own pace: stretched by 1.1 it was heard right less often (closed set 390
# against 396 of 408), and short words are slowed on their own (MIN_SPEECH_S). Portuguese has
# no such voice packaged, so it is espeak-ng, a raised female voice at a slow rate: easier for
# small children to follow. The voice render list (LANGUAGES) has a row per language of the
# table; a language no other synthesiser here speaks is espeak-ng's.
ENGINES = {
    "espeak": {"espeak": "en-us+f3", "rate": 130, "pitch": 60, "gap": 1},
    "espeak_f4": {"espeak": "en-us+f4", "rate": 120, "pitch": 55, "gap": 1},
    "espeak_gb": {"espeak": "en-gb+f3", "rate": 130, "pitch": 60, "gap": 1},
    "flite": {"flite": "slt", "stretch": 1.0},
    "flite_kal16": {"flite": "kal16", "stretch": 1.0},
    "flite_rms": {"flite": "rms", "stretch": 1.0},
    "flite_awb": {"flite": "awb", "stretch": 1.0},
    "festival": {"festival": "cmu_us_slt_arctic_hts", "stretch": 1.12},
    "festival_kal": {"festival": "kal_diphone", "stretch": 1.0},
}
LANGUAGES = {
    "en": ENGINES["flite"],
    "pt": {"espeak": "pt-br+f3", "rate": 125, "pitch": 58, "gap": 1},
}
# Where the default voice is heard wrong, a clip may be said by another rendering of the same
# speaker (SLT, recorded once, voiced by flite and by Festival's HTS model), so the game keeps
# one voice: at its own pace, slower, or brighter (consonants lifted 6 dB from 3 kHz up). The voice check chooses (check_voices.py --choose) and the pronunciation table
# holds the choice ("renderings": shown text -> one of these names).
RENDERINGS = {
    "en": {
        "flite": LANGUAGES["en"],
        "flite_slow": {"flite": "slt", "stretch": 1.25},
        "festival": {"festival": "cmu_us_slt_arctic_hts", "stretch": 1.0},
        "festival_slow": {"festival": "cmu_us_slt_arctic_hts", "stretch": 1.25},
        "flite_slower": {"flite": "slt", "stretch": 1.5},
        "festival_slower": {"festival": "cmu_us_slt_arctic_hts", "stretch": 1.5},
        "flite_bright": {"flite": "slt", "stretch": 1.0, "treble_db": 6},
        "festival_bright": {"festival": "cmu_us_slt_arctic_hts", "stretch": 1.0, "treble_db": 6},
        # Below the text, for a word or two: flite given the words' own phones (from its
        # lexicon, so it says what is shown) without a sentence's prosody; the word's main vowel
        # held longer; the first consonant's burst lifted; or, for a vowel alone ("ee", "oh"),
        # only its steady part, held, without the glide in that sounds like a consonant.
        "flite_phones": {"flite": "slt", "stretch": 1.0, "phones": True},
        "flite_phones_held": {"flite": "slt", "stretch": 1.0, "phones": True, "hold": 1.5,
                              "f0": 190},
        "flite_phones_held_long": {"flite": "slt", "stretch": 1.0, "phones": True, "hold": 2.0},
        "flite_phones_crisp": {"flite": "slt", "stretch": 1.0, "phones": True, "burst_db": 6},
        "flite_crisp": {"flite": "slt", "stretch": 1.0, "f0": 190, "burst_db": 6},
        "flite_phones_steady": {"flite": "slt", "stretch": 1.0, "phones": True, "f0": 190,
                                "burst_db": 6, "steady": [0.45, 0.8, 0.4]},
    },
    "pt": {},
}

VOICE_ID = re.compile(r"^[a-z0-9_]+$")


class VoiceDataError(Exception):
    pass


class Clip:
    def __init__(self, voice, texts, source, path):
        self.voice = voice
        self.texts = texts
        self.source = source
        self.path = path
        self.order = 0  # where it stands in the data, files in name order
        # What the synthesiser is given: texts with the pronunciation table applied.
        self.spoken = dict(texts)
        # Who says it: the language's voice, or the rendering the table chose for the text.
        self.settings = dict(LANGUAGES)


CONTENT_DIRS = ("catalogue", "ui")
TABLE = os.path.join("ui", "languages.json")


def _read(path, source):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        raise VoiceDataError("%s: cannot read: %s" % (source, e))


def language_table(assets_dir):
    """[(code, voice folder)] of the language table's rows, in its order."""
    data = _read(os.path.join(assets_dir, TABLE), TABLE)
    rows = []
    for item in data.get("items", []) if isinstance(data, dict) else []:
        if isinstance(item, dict) and isinstance(item.get("id"), str):
            rows.append((item["id"], item.get("voices") or item["id"]))
    if not rows:
        raise VoiceDataError("%s: no languages" % TABLE)
    return rows


def _walk(node, source, path, found):
    if isinstance(node, dict):
        if "say" in node:
            raise VoiceDataError('%s: %s has "say": what a clip says lives in each language\'s '
                                 'text file, as "voice.<id>"' % (source, path or "/"))
        if "voice" in node:
            voice = node["voice"]
            if not isinstance(voice, str) or not VOICE_ID.match(voice):
                raise VoiceDataError("%s: %s: voice id %r must be lowercase letters, digits and _"
                                     % (source, path or "/", voice))
            found.append(Clip(voice, {}, source, path))
        for key, value in node.items():
            _walk(value, source, "%s/%s" % (path, key), found)
    elif isinstance(node, list):
        for i, value in enumerate(node):
            _walk(value, source, "%s[%d]" % (path, i), found)


def _texts_of(clip, texts):
    where = "%s: %s" % (clip.source, clip.path or "/")
    for code, table in texts.items():
        text = table.get("voice." + clip.voice)
        if not isinstance(text, str) or not text.strip():
            raise VoiceDataError('%s: voice "%s" has no text in text/%s.json ("voice.%s")' %
                                 (where, clip.voice, code, clip.voice))
        if "[[" in text or "]]" in text:
            raise VoiceDataError('%s: voice "%s": the %s text holds phonemes; they belong in '
                                 'the pronunciation table, the text is what the screen shows' %
                                 (where, clip.voice, code))
        clip.texts[code] = " ".join(text.split())


def collect_clips(assets_dir, table=None):
    """Every clip under assets_dir, sorted by id, with its text in every language of the
    table; duplicates, gaps and texts no clip says raise VoiceDataError.

    Each clip's spoken texts come from the pronunciation table (read from assets_dir unless
    given)."""
    if table is None:
        try:
            table = pronunciation.load(assets_dir)
        except pronunciation.TableError as e:
            raise VoiceDataError(str(e))
    texts = {}
    for code, _ in language_table(assets_dir):
        rel = os.path.join("text", code + ".json")
        data = _read(os.path.join(assets_dir, rel), rel)
        if not isinstance(data, dict):
            raise VoiceDataError("%s: must be an object of key -> text" % rel)
        texts[code] = data
    clips = []
    for sub in CONTENT_DIRS:
        for root, dirs, files in os.walk(os.path.join(assets_dir, sub)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(".json"):
                    continue
                full = os.path.join(root, name)
                source = os.path.relpath(full, assets_dir)
                _walk(_read(full, source), source, "", clips)
    seen = {}
    for order, clip in enumerate(clips):
        clip.order = order
        first = seen.get(clip.voice)
        if first is not None:
            raise VoiceDataError('voice "%s" is defined twice: %s (%s) and %s (%s)' %
                                 (clip.voice, first.source, first.path or "/", clip.source,
                                  clip.path or "/"))
        seen[clip.voice] = clip
        _texts_of(clip, texts)
        clip.spoken = {lang: pronunciation.spoken(text, lang, table)
                       for lang, text in clip.texts.items()}
        for lang, text in clip.texts.items():
            name = pronunciation.rendering(text, lang, table)
            if name is None:
                continue
            if name not in RENDERINGS.get(lang, {}):
                raise VoiceDataError('%s: the %s text %r is to be said by rendering "%s", which '
                                     'is none of %s' % (pronunciation.TABLE, lang, text, name,
                                                        ", ".join(sorted(RENDERINGS.get(lang, {})))
                                                        or "(none)"))
            clip.settings[lang] = RENDERINGS[lang][name]
    for code, data in texts.items():
        for key in sorted(data):
            if key.startswith("voice.") and key[len("voice."):] not in seen:
                raise VoiceDataError('text/%s.json: "%s" is said by no clip of the content '
                                     '(no object has "voice": "%s")' %
                                     (code, key, key[len("voice."):]))
    return sorted(clips, key=lambda c: c.voice)


def _engine_of(settings):
    for name in ("espeak", "flite", "festival"):
        if name in settings:
            return name
    raise VoiceDataError("voice settings name no engine: %r" % (settings,))


_VERSIONS = {}


def engine_version(settings):
    """What identifies the synthesiser's output, so an upgrade re-renders its clips."""
    engine = _engine_of(settings)
    if engine in _VERSIONS:
        return _VERSIONS[engine]
    cmd = {"espeak": ["espeak-ng", "--version"], "flite": ["flite", "--version"],
           "festival": ["festival", "--version"]}[engine]
    # flite prints its version and exits 1; a missing program still raises OSError.
    out = subprocess.run(cmd, capture_output=True, text=True)
    text = (out.stdout + out.stderr).strip()
    _VERSIONS[engine] = " ".join(text.split()[:12]) if text else engine
    return _VERSIONS[engine]


# Bump when reshape_vowel changes: only the clips it shapes are rendered again.
RESHAPE_VERSION = "2"


def cache_key(text, lang, engine, settings=None, chain=None):
    settings = dict(settings or LANGUAGES[lang], chain=chain or CHAIN, tool=TOOL_VERSION,
                    engine=engine)
    if any(k in settings for k in ("hold", "steady", "burst_db")):
        settings["reshape"] = RESHAPE_VERSION
    blob = json.dumps({"text": text, "lang": lang, "settings": settings}, sort_keys=True)
    return hashlib.sha256(blob.encode("utf-8")).hexdigest()


def _run(cmd, **kw):
    result = subprocess.run(cmd, capture_output=True, **kw)
    if result.returncode != 0:
        raise RuntimeError("%s failed: %s" % (cmd[0], result.stderr.decode(errors="replace")))
    return result


def synthesise(text, s, raw, tmp, slower=1.0):
    """Speaks text with the engine settings s into the WAV file raw, slower times as long."""
    engine = _engine_of(s)
    if engine == "espeak":
        # Text goes in on stdin so nothing in it can be taken for an option.
        _run(["espeak-ng", "-v", s["espeak"], "-s", str(int(round(s["rate"] / slower))), "-p",
              str(s["pitch"]), "-g", str(s["gap"]), "-w", raw], input=text.encode("utf-8"))
        return
    # The other two read the text from a file, never from the command line.
    txt = os.path.join(tmp, "text.txt")
    with open(txt, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    stretch = s["stretch"] * slower
    if engine == "flite":
        pitch = ["--setf", "int_f0_target_mean=%g" % s["f0"]] if "f0" in s else []
        cmd = ["flite", "-voice", s["flite"], "--setf", "duration_stretch=%g" % stretch] + pitch
        if s.get("phones"):
            cmd += ["-p", lexicon_phones(s["flite"], txt)]
        else:
            cmd += ["-f", txt]
        shaped = any(k in s for k in ("hold", "steady", "burst_db"))
        out = _run(cmd[:3] + ["-psdur"] + cmd[3:] + ["-o", raw] if shaped else cmd + ["-o", raw])
        if shaped:
            reshape_vowel(raw, segments(out.stdout.decode()), s, tmp)
    elif s["festival"].endswith("_hts"):
        # An HTS voice times itself: its engine's speed (-r) is what slows it.
        _run(["text2wave", "-eval", "(voice_%s)" % s["festival"], "-eval",
              "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" %g))))" %
              (1.0 / stretch), txt, "-o", raw])
    else:
        _run(["text2wave", "-eval", "(voice_%s)" % s["festival"], "-eval",
              "(Parameter.set 'Duration_Stretch %g)" % stretch, txt, "-o", raw])


# flite's vowels (its US phone set).
FLITE_VOWELS = {"aa", "ae", "ah", "ao", "aw", "ax", "axr", "ay", "eh", "er", "ey", "ih", "ix", "iy",
                "ow", "oy", "uh", "uw"}


def lexicon_phones(voice, txt):
    """The phones flite's own lexicon gives the text in txt ("pau p ih g pau")."""
    out = _run(["flite", "-voice", voice, "-ps", "-f", txt, "-o", "none"]).stdout.decode()
    phones = " ".join(out.split())
    if not re.fullmatch(r"[a-z]+( [a-z]+)*", phones):
        raise RuntimeError("flite gave no phones for the text: %r" % phones)
    return phones


def segments(printed):
    """[(phone, start s, end s)] from flite's -psdur line ("pau:0.193 b:0.237 ...")."""
    out, start = [], 0.0
    for token in printed.split():
        name, _, end = token.rpartition(":")
        try:
            out.append((name, start, float(end)))
        except ValueError:
            continue
        start = float(end)
    return out


def _tempo(x, rate, factor, tmp):
    """x said factor times as long, its pitch kept (sox's WSOLA for speech)."""
    a, b = os.path.join(tmp, "slice.wav"), os.path.join(tmp, "slice_tempo.wav")
    while True:
        # sox's tempo goes to 10 times as slow; a short vowel held long takes steps.
        step = min(factor, 4.0)
        write_wav(a, x, rate)
        _run(["sox", "-R", a, b, "tempo", "-s", "%g" % (1.0 / step)])
        x = read_samples(b, rate)
        factor /= step
        if factor <= 1.0001:
            return x


def _join(a, b, rate, seconds=0.005):
    """a then b, crossfaded over a few milliseconds so the seam does not click."""
    n = min(len(a), len(b), int(seconds * rate))
    if n == 0:
        return np.concatenate([a, b])
    r = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, n))
    return np.concatenate([a[:-n], a[-n:] * (1.0 - r) + b[:n] * r, b[n:]])


def reshape_vowel(raw, segs, s, tmp):
    """Reshapes the word's main (longest) vowel in the WAV file raw: held s["hold"] times as
    long; or, with s["steady"] = [from, to, seconds], only that part of it (fractions of its
    length), held to that many seconds and faded at both ends; and s["burst_db"] lifts the
    consonant before it (above 1.5 kHz, into the vowel's first 20 ms)."""
    vowels = [g for g in segs if g[0] in FLITE_VOWELS]
    if not vowels:
        return
    rate = 16000
    x = read_samples(raw, rate)
    main = max(vowels, key=lambda g: g[2] - g[1])
    i = segs.index(main)
    v0, v1 = int(main[1] * rate), min(len(x), int(main[2] * rate))
    if s.get("burst_db") and i > 0 and segs[i - 1][0] not in FLITE_VOWELS | {"pau"}:
        a, b = segs[i - 1][1], main[1] + 0.02
        t = np.arange(len(x)) / rate
        ramp = 0.01
        env = np.clip(np.minimum((t - a + ramp) / ramp, (b + ramp - t) / ramp), 0.0, 1.0)
        spectrum = np.fft.rfft(x)
        f = np.fft.rfftfreq(len(x), 1.0 / rate)
        low = np.fft.irfft(spectrum * np.clip((1750.0 - f) / 500.0, 0.0, 1.0), len(x))
        x = low + (x - low) * (1.0 + (10.0 ** (s["burst_db"] / 20.0) - 1.0) * env)
    if s.get("steady"):
        start, end, seconds = s["steady"]
        n = v1 - v0
        part = x[v0 + int(start * n):v0 + int(end * n)]
        y = _tempo(part, rate, seconds / (len(part) / rate), tmp)
        fade = min(len(y) // 2, int(0.03 * rate))
        y[:fade] *= 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, fade))
        y[len(y) - fade:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, fade))
        # After a vowel that ends the word, flite's decay would come back after the fade.
        rest = x[v1:] if i + 1 < len(segs) and segs[i + 1][0] != "pau" else np.zeros(len(x) - v1)
        x = np.concatenate([x[:v0], y, rest])
    elif s.get("hold"):
        held = _tempo(x[v0:v1], rate, s["hold"], tmp)
        x = _join(_join(x[:v0], held, rate), x[v1:], rate)
    peak = np.abs(x).max()
    write_wav(raw, x / peak * 0.9 if peak > 0.9 else x, rate)


def read_samples(path, rate=SAMPLE_RATE):
    """Any file sox reads, as mono float samples at rate."""
    out = _run(["sox", path, "-t", "f32", "-c", "1", "-r", str(rate), "-"]).stdout
    return np.frombuffer(out, dtype=np.float32).astype(np.float64)


def write_wav(path, samples, rate=SAMPLE_RATE):
    pcm = np.clip(np.round(np.asarray(samples) * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def speech_span(x, rate=SAMPLE_RATE):
    """(first, last) sample of the speech: 10 ms frames within ONSET_DB of the loudest."""
    frame = rate // 100
    n = len(x) // frame
    if n == 0:
        return None
    rms = np.sqrt(np.mean(x[:n * frame].reshape(n, frame) ** 2, axis=1))
    loud = np.nonzero(rms > rms.max() * 10.0 ** (ONSET_DB / 20.0))[0]
    if rms.max() <= 1e-5 or len(loud) == 0:
        return None
    return loud[0] * frame, min(len(x), (loud[-1] + 1) * frame)


def shape(x, rate=SAMPLE_RATE):
    """Speech cut clean, faded, padded and brought to the target loudness."""
    first, last = speech_span(x, rate)
    start = max(0, first - int(CONTEXT_S * rate))
    end = min(len(x), last + int(RELEASE_S * rate))
    y = x[start:end].copy()
    fade_in = min(len(y), int(FADE_IN_S * rate))
    y[:fade_in] *= 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, fade_in))
    fade_out = min(len(y), int(FADE_OUT_S * rate))
    y[len(y) - fade_out:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, fade_out))
    lead = int(LEAD_S * rate)
    tail = max(int(TAIL_S * rate), int(MIN_CLIP_S * rate) - lead - len(y))
    y = np.concatenate([np.zeros(lead), y, np.zeros(tail)])
    return loudness.normalise(y, rate)


def render_wav(text, s, wav, tmp):
    """Speaks text into wav, shaped; speech too short for a child to catch is said slower."""
    raw = os.path.join(tmp, "raw.wav")
    slower = 1.0
    while True:
        synthesise(text, s, raw, tmp, slower)
        if s.get("treble_db"):
            # A lift of the consonants' band, for a voice whose bursts come out dull.
            bright = os.path.join(tmp, "bright.wav")
            _run(["sox", "-R", raw, bright, "treble", "%g" % s["treble_db"], "3000", "gain", "-n",
                  "-3"])
            os.replace(bright, raw)
        x = read_samples(raw)
        span = speech_span(x)
        if span is None:
            raise RuntimeError("the speech came out empty")
        length = (span[1] - span[0]) / SAMPLE_RATE
        if length >= MIN_SPEECH_S or slower >= SLOWEST:
            break
        slower = min(SLOWEST, slower * MIN_SPEECH_S / max(length, 0.05) * 1.02)
    write_wav(wav, shape(x))


def encode(wav, out, serial, kbps=OPUS_BITRATE):
    # A serial from the key keeps the bytes of a render reproducible.
    # No room kept for tags: a clip's header is a tenth of it at this length.
    _run(["opusenc", "--quiet", "--bitrate", "%g" % kbps, "--comp", "10", "--padding", "0",
          "--serial", str(serial), wav, out])


def render_clip(job):
    """Renders one text to cache_dir/<key>.ogg (or, with kbps None, the unencoded
    cache_dir/<key>.wav). Returns (job, error or None)."""
    key, text, lang, cache_dir = job[:4]
    s = job[4] if len(job) > 4 else LANGUAGES[lang]
    kbps = job[5] if len(job) > 5 else OPUS_BITRATE
    try:
        with tempfile.TemporaryDirectory(dir=cache_dir) as tmp:
            clean = os.path.join(tmp, "clean.wav")
            render_wav(text, s, clean, tmp)
            if kbps is None:
                os.replace(clean, os.path.join(cache_dir, key + ".wav"))
                return job, None
            ogg = os.path.join(tmp, "out.ogg")
            encode(clean, ogg, int(key[:7], 16), kbps)
            os.replace(ogg, os.path.join(cache_dir, key + ".ogg"))
    except (OSError, RuntimeError, ValueError) as e:
        return job, str(e)
    return job, None


def _same_file(a, b):
    try:
        if os.path.getsize(a) != os.path.getsize(b):
            return False
        with open(a, "rb") as fa, open(b, "rb") as fb:
            return fa.read() == fb.read()
    except OSError:
        return False


def clip_key(clip, lang):
    settings = clip.settings[lang]
    return cache_key(clip.spoken[lang], lang, engine_version(settings), settings)


def build(assets_dir, out_dir, cache_dir, jobs, languages=None, table=None):
    """Renders what the cache lacks, then mirrors the cache into out_dir/voices. Returns stats.

    languages overrides the engine settings per language for every clip, the table's
    renderings included (to compare engines); table overrides the pronunciation table."""
    clips = collect_clips(assets_dir, table)
    rows = language_table(assets_dir)
    for code, _ in rows:
        if code not in LANGUAGES and code not in (languages or {}):
            raise VoiceDataError("language %s of the table has no voice settings: give it a row "
                                 "in LANGUAGES (tools/voices/render_voices.py)" % code)
    for clip in clips:
        clip.settings.update(languages or {})
    os.makedirs(cache_dir, exist_ok=True)
    work = {}
    for clip in clips:
        for lang, text in clip.spoken.items():
            key = clip_key(clip, lang)
            if not os.path.exists(os.path.join(cache_dir, key + ".ogg")):
                work[key] = (key, text, lang, cache_dir, clip.settings[lang])
    failures = []
    if work:
        with multiprocessing.Pool(max(1, min(jobs, len(work)))) as pool:
            for job, error in pool.imap_unordered(render_clip, sorted(work.values())):
                if error:
                    failures.append("%s text %r: %s" % (job[2], job[1], error))
    if failures:
        raise VoiceDataError("could not render %d clip(s):\n  %s" %
                             (len(failures), "\n  ".join(failures)))

    manifest = {}
    voices_dir = os.path.join(out_dir, "voices")
    total_bytes = 0
    for lang, folder in rows:
        lang_dir = os.path.join(voices_dir, folder)
        os.makedirs(lang_dir, exist_ok=True)
        wanted = set()
        for clip in clips:
            key = clip_key(clip, lang)
            name = clip.voice + ".ogg"
            wanted.add(name)
            src = os.path.join(cache_dir, key + ".ogg")
            dest = os.path.join(lang_dir, name)
            if not _same_file(src, dest):
                shutil.copyfile(src, dest + ".tmp")
                os.replace(dest + ".tmp", dest)
            total_bytes += os.path.getsize(dest)
            entry = manifest.setdefault(clip.voice, {"source": clip.source})
            entry[lang] = "voices/%s/%s" % (folder, name)
        # A clip removed from the data must not linger in the game.
        for name in os.listdir(lang_dir):
            if name not in wanted:
                os.remove(os.path.join(lang_dir, name))
    tool_common.write_if_changed(os.path.join(voices_dir, "manifest.json"),
                      json.dumps({"voices": manifest}, indent=1, sort_keys=True,
                                 ensure_ascii=False) + "\n")
    # What each clip says, as the screen shows it: the grown-ups' recording screen lists it
    # beside the clip, in the language being recorded.
    # In the data's own order (Monday before Friday, 2 before 10), which the ids lose.
    texts = [dict(clip.texts, voice=clip.voice) for clip in sorted(clips, key=lambda c: c.order)]
    tool_common.write_if_changed(os.path.join(voices_dir, "texts.json"),
                      json.dumps({"texts": texts}, indent=1, sort_keys=True,
                                 ensure_ascii=False) + "\n")
    return {"clips": len(clips), "rendered": len(work), "bytes": total_bytes,
            "languages": [code for code, _ in rows]}


def main(argv=None):
    parser = tool_common.arguments(__doc__)
    parser.add_argument("--cache", required=True, help="render cache folder")
    args = parser.parse_args(argv)
    start = time.monotonic()
    try:
        stats = build(args.assets, args.out, args.cache, args.jobs)
    except VoiceDataError as e:
        print("voices: error: %s" % e, file=sys.stderr)
        return 1
    except (OSError, subprocess.CalledProcessError) as e:
        print("voices: error: %s (are espeak-ng, flite, festival, sox and opus-tools installed?)" % e,
              file=sys.stderr)
        return 1
    print("voices: %d clips per language (%s), %d rendered, %.1f MB, %.1f s" %
          (stats["clips"], ", ".join(stats["languages"]), stats["rendered"], stats["bytes"] / 1e6,
           time.monotonic() - start))
    tool_common.write_stamp(args.stamp, "%d" % stats["clips"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
