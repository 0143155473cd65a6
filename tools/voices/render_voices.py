#!/usr/bin/python3
"""Renders every spoken clip named in assets/ to Ogg Vorbis, in English and Portuguese.

A clip is any JSON object with a string "voice" (its id) and "say": {"en": ..., "pt": ...}.
Rendered audio is cached by a hash of everything that shapes it, so editing the JSON around a
text, or adding clips, never re-renders the ones that did not change.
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

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import tool_common  # noqa: E402

# Bump when the render chain changes in a way the settings below do not capture.
TOOL_VERSION = "2"

# Speech needs no more: flite speaks at 16 kHz, and Vorbis at its lowest quality still sounds
# clean for one voice while a clip is half the bytes of quality 2 at 22 kHz (the browser
# downloads every English clip with the page).
SAMPLE_RATE = 16000
OGG_QUALITY = -1
PEAK_DBFS = -3.0

# English is spoken by flite's SLT voice, which pocketsphinx understood best of the packaged
# engines (tools/voices/check_voices.py: flite 388, Festival's HTS SLT 384, espeak-ng 286 of
# 403 clips); Portuguese has no such voice packaged, so it is espeak-ng, a raised female voice
# at a slow rate: easier for small children to follow.
ENGINES = {
    "espeak": {"espeak": "en-us+f3", "rate": 130, "pitch": 60, "gap": 1},
    "flite": {"flite": "slt", "stretch": 1.1},
    "festival": {"festival": "cmu_us_slt_arctic_hts", "stretch": 1.12},
}
LANGUAGES = {
    "en": ENGINES["flite"],
    "pt": {"espeak": "pt-br+f3", "rate": 125, "pitch": 58, "gap": 1},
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


def _walk(node, source, path, found):
    if isinstance(node, dict):
        has_voice = "voice" in node
        has_say = "say" in node
        if has_say and not has_voice:
            raise VoiceDataError('%s: %s has "say" but no "voice" id' % (source, path or "/"))
        if has_voice and has_say:
            found.append(_clip(node, source, path))
        for key, value in node.items():
            if key != "say":
                _walk(value, source, "%s/%s" % (path, key), found)
    elif isinstance(node, list):
        for i, value in enumerate(node):
            _walk(value, source, "%s[%d]" % (path, i), found)


def _clip(node, source, path):
    voice = node["voice"]
    where = "%s: %s" % (source, path or "/")
    if not isinstance(voice, str) or not VOICE_ID.match(voice):
        raise VoiceDataError("%s: voice id %r must be lowercase letters, digits and _" %
                             (where, voice))
    say = node["say"]
    if not isinstance(say, dict):
        raise VoiceDataError('%s: voice "%s": "say" must be an object of languages' %
                             (where, voice))
    texts = {}
    for lang in LANGUAGES:
        text = say.get(lang)
        if not isinstance(text, str) or not text.strip():
            raise VoiceDataError('%s: voice "%s" has no "%s" text' % (where, voice, lang))
        texts[lang] = " ".join(text.split())
    return Clip(voice, texts, source, path)


def collect_clips(assets_dir):
    """Every clip under assets_dir, sorted by id; duplicates and gaps raise VoiceDataError."""
    clips = []
    for root, dirs, files in os.walk(assets_dir):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            full = os.path.join(root, name)
            source = os.path.relpath(full, assets_dir)
            try:
                with open(full, encoding="utf-8") as f:
                    data = json.load(f)
            except (OSError, ValueError) as e:
                raise VoiceDataError("%s: cannot read: %s" % (source, e))
            _walk(data, source, "", clips)
    seen = {}
    for clip in clips:
        first = seen.get(clip.voice)
        if first is not None:
            raise VoiceDataError('voice "%s" is defined twice: %s (%s) and %s (%s)' %
                                 (clip.voice, first.source, first.path or "/", clip.source,
                                  clip.path or "/"))
        seen[clip.voice] = clip
    return sorted(clips, key=lambda c: c.voice)


def _engine_of(settings):
    for name in ("espeak", "flite", "festival"):
        if name in settings:
            return name
    raise VoiceDataError("voice settings name no engine: %r" % (settings,))


def engine_version(settings):
    """What identifies the synthesiser's output, so an upgrade re-renders its clips."""
    engine = _engine_of(settings)
    cmd = {"espeak": ["espeak-ng", "--version"], "flite": ["flite", "--version"],
           "festival": ["festival", "--version"]}[engine]
    # flite prints its version and exits 1; a missing program still raises OSError.
    out = subprocess.run(cmd, capture_output=True, text=True)
    text = (out.stdout + out.stderr).strip()
    return " ".join(text.split()[:12]) if text else engine


def cache_key(text, lang, engine, languages=None):
    settings = dict((languages or LANGUAGES)[lang], rate_hz=SAMPLE_RATE, peak=PEAK_DBFS,
                    ogg_quality=OGG_QUALITY,
                    tool=TOOL_VERSION, engine=engine)
    blob = json.dumps({"text": text, "lang": lang, "settings": settings}, sort_keys=True)
    return hashlib.sha256(blob.encode("utf-8")).hexdigest()


def _run(cmd, **kw):
    result = subprocess.run(cmd, capture_output=True, **kw)
    if result.returncode != 0:
        raise RuntimeError("%s failed: %s" % (cmd[0], result.stderr.decode(errors="replace")))
    return result


def synthesise(text, s, raw, tmp):
    """Speaks text with the engine settings s into the WAV file raw."""
    engine = _engine_of(s)
    if engine == "espeak":
        # Text goes in on stdin so nothing in it can be taken for an option.
        _run(["espeak-ng", "-v", s["espeak"], "-s", str(s["rate"]), "-p", str(s["pitch"]),
              "-g", str(s["gap"]), "-w", raw], input=text.encode("utf-8"))
        return
    # The other two read the text from a file, never from the command line.
    txt = os.path.join(tmp, "text.txt")
    with open(txt, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    if engine == "flite":
        _run(["flite", "-voice", s["flite"], "--setf", "duration_stretch=%g" % s["stretch"],
              "-f", txt, "-o", raw])
    else:
        _run(["text2wave", "-eval", "(voice_%s)" % s["festival"], "-eval",
              "(Parameter.set 'Duration_Stretch %g)" % s["stretch"], txt, "-o", raw])


def render_clip(job):
    """Renders one text to cache_dir/<key>.ogg. Returns (job, error or None)."""
    key, text, lang, cache_dir = job[:4]
    s = job[4] if len(job) > 4 else LANGUAGES[lang]
    try:
        with tempfile.TemporaryDirectory(dir=cache_dir) as tmp:
            raw = os.path.join(tmp, "raw.wav")
            clean = os.path.join(tmp, "clean.wav")
            ogg = os.path.join(tmp, "out.ogg")
            synthesise(text, s, raw, tmp)
            # Trim both ends, then a short fade and pad so the clip starts and ends without a click.
            trimmed = os.path.join(tmp, "trimmed.wav")
            _run(["sox", raw, "-r", str(SAMPLE_RATE), "-c", "1", "-b", "16", trimmed,
                  "silence", "1", "0.005", "-50d", "reverse", "silence", "1", "0.005", "-50d",
                  "reverse"])
            _run(["sox", trimmed, clean, "fade", "t", "0.005", "-0", "0.01", "pad", "0.02",
                  "0.04", "gain", "-n", str(PEAK_DBFS)])
            if os.path.getsize(clean) < 44 + SAMPLE_RATE // 10 * 2:
                raise RuntimeError("the speech came out empty")
            # A serial from the key keeps the bytes of a render reproducible.
            serial = str(int(key[:7], 16))
            _run(["oggenc", "-Q", "-q", str(OGG_QUALITY), "-s", serial, "-o", ogg, clean])
            os.replace(ogg, os.path.join(cache_dir, key + ".ogg"))
    except (OSError, RuntimeError) as e:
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


def build(assets_dir, out_dir, cache_dir, jobs, languages=None):
    """Renders what the cache lacks, then mirrors the cache into out_dir/voices. Returns stats.

    languages overrides the engine settings per language (to compare engines)."""
    languages = languages or LANGUAGES
    clips = collect_clips(assets_dir)
    versions = {lang: engine_version(languages[lang]) for lang in LANGUAGES}
    os.makedirs(cache_dir, exist_ok=True)
    work = {}
    for clip in clips:
        for lang, text in clip.texts.items():
            key = cache_key(text, lang, versions[lang], languages)
            if not os.path.exists(os.path.join(cache_dir, key + ".ogg")):
                work[key] = (key, text, lang, cache_dir, languages[lang])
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
    for lang in LANGUAGES:
        lang_dir = os.path.join(voices_dir, lang)
        os.makedirs(lang_dir, exist_ok=True)
        wanted = set()
        for clip in clips:
            key = cache_key(clip.texts[lang], lang, versions[lang], languages)
            name = clip.voice + ".ogg"
            wanted.add(name)
            src = os.path.join(cache_dir, key + ".ogg")
            dest = os.path.join(lang_dir, name)
            if not _same_file(src, dest):
                shutil.copyfile(src, dest + ".tmp")
                os.replace(dest + ".tmp", dest)
            total_bytes += os.path.getsize(dest)
            entry = manifest.setdefault(clip.voice, {"source": clip.source})
            entry[lang] = "voices/%s/%s" % (lang, name)
        # A clip removed from the data must not linger in the game.
        for name in os.listdir(lang_dir):
            if name not in wanted:
                os.remove(os.path.join(lang_dir, name))
    tool_common.write_if_changed(os.path.join(voices_dir, "manifest.json"),
                      json.dumps({"voices": manifest}, indent=1, sort_keys=True,
                                 ensure_ascii=False) + "\n")
    return {"clips": len(clips), "rendered": len(work), "bytes": total_bytes}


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
        print("voices: error: %s (are espeak-ng, festival, sox and vorbis-tools installed?)" % e,
              file=sys.stderr)
        return 1
    print("voices: %d clips per language (%s), %d rendered, %.1f MB, %.1f s" %
          (stats["clips"], ", ".join(LANGUAGES), stats["rendered"], stats["bytes"] / 1e6,
           time.monotonic() - start))
    tool_common.write_stamp(args.stamp, "%d" % stats["clips"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
