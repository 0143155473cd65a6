#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the voices as a child would meet them: heard right, said the Brazilian way, even in
loudness, long enough to catch.

- English, by ear with pocketsphinx: every clip recognised with the open vocabulary (its whole
  language model) and closed (a grammar of the texts of its own file: the words of its
  category, the sentences of its scene: among the things the game could say here, which one?).
- Portuguese, by phonemes: espeak-ng's reading (`-x`) of each clip's spoken text holds every
  entry of the pronunciation table it uses, no vowel after a coda R, and a nasal e (not
  espeak-ng's diphthong) and a nasal o (not its oral o) before m or n and a consonant.
- Both: integrated loudness (EBU R128) and true peak per clip and per language; lengths.

    scripts/check-voices.sh                           (builds, then runs this on the build)
    check_voices.py --assets assets --out build/release/assets [--strict]
    check_voices.py --assets assets --codecs 12,16,24,32 --work /tmp/vc   (codec table)
    check_voices.py --assets assets --compare --work /tmp/vc              (English engines)

Needs Debian's pocketsphinx, pocketsphinx-en-us and opus-tools (scripts/check-voices.sh
installs them); not needed to build the game.
"""

import argparse
import collections
import json
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402
import pronunciation  # noqa: E402
import render_voices as rv  # noqa: E402

MODEL = "/usr/share/pocketsphinx/model/en-us"
DICT = os.path.join(MODEL, "cmudict-en-us.dict")
HMM = os.path.join(MODEL, "en-us")
LM = os.path.join(MODEL, "en-us.lm.bin")
# The recogniser is given each clip with this much silence around it, as a microphone would.
PAD_S = 0.4

# Words of the game that the recogniser's dictionary lacks, in its phone set (no stress).
EXTRA_WORDS = {
    "toucan": "T UW K AE N",
    "hibiscus": "HH AY B IH S K AH S",
    "heptagon": "HH EH P T AH G AA N",
    "parallelogram": "P EH R AH L EH L AH G R AE M",
    "semicircle": "S EH M IY S ER K AH L",
    "trapezoid": "T R AE P AH Z OY D",
    "alphabets": "AE L F AH B EH T S",
    "cursive": "K ER S IH V",
}

# What the check holds the voices to.
GOALS = {"closed": 1.0, "open": 0.58, "spread_lu": 2.0, "languages_lu": 1.0, "shortest_s": 0.45}


class Lexicon(dict):
    """word -> its first pronunciation (phones without stress), from the recogniser's
    dictionary and EXTRA_WORDS."""

    def __init__(self):
        super().__init__()
        with open(DICT, encoding="utf-8", errors="replace") as f:
            for line in f:
                parts = line.split()
                if len(parts) > 1 and not re.search(r"\(\d+\)$", parts[0]):
                    self[parts[0]] = " ".join(re.sub(r"\d", "", p) for p in parts[1:])
        self.update(EXTRA_WORDS)

    def phones(self, words):
        return " ".join(self.get(w.rstrip("."), "?" + w) for w in words.split())

    def same(self, said, heard):
        """Heard as said: the same words, or words that sound the same ("hear", "here"; the
        language model writes a letter as "h.")."""
        return said == heard or (bool(heard) and self.phones(said) == self.phones(heard))


def load_dict():
    return Lexicon()


def write_dict(work):
    """The recogniser's dictionary with the game's extra words, in work."""
    path = os.path.join(work, "words.dict")
    with open(DICT, encoding="utf-8", errors="replace") as f, open(path, "w") as out:
        out.write(f.read())
        for word, phones in sorted(EXTRA_WORDS.items()):
            out.write("%s %s\n" % (word, phones))
    return path


def words_of(text):
    """The words pocketsphinx would write for a text: lowercase, no punctuation."""
    text = text.lower().replace("-", " ")
    return re.sub(r"[^a-z' ]+", " ", text).split()


def grammars(clips, known):
    """{source: [phrase, ...]} of every clip text the dictionary can spell."""
    by_source = collections.defaultdict(set)
    for clip in clips:
        ws = words_of(clip.texts["en"])
        if ws and all(w in known for w in ws):
            by_source[clip.source].add(" ".join(ws))
    return by_source


def _recognise(job):
    """Hears each of a batch of raw clips as one utterance: {name: words}."""
    folder, names, gram, words, hyp = job
    ctl = hyp + ".ctl"
    with open(ctl, "w") as f:
        f.write("".join(n + "\n" for n in names))
    cmd = ["pocketsphinx_batch", "-adcin", "yes", "-cepdir", folder, "-cepext", ".raw", "-ctl",
           ctl, "-dict", words, "-hmm", HMM, "-hyp", hyp, "-logfn", os.devnull]
    cmd += ["-jsgf", gram] if gram else ["-lm", LM]
    out = subprocess.run(cmd, capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError("pocketsphinx failed on %s: %s" % (ctl, out.stderr.strip()))
    heard = {}
    with open(hyp) as f:
        for line in f:
            m = re.match(r"^(.*?)\s*\((\S+)\s+-?\d+\)\s*$", line)
            if m:
                heard[m.group(2)] = " ".join(m.group(1).split())
    return heard


def decode(path, rate):
    """Mono float samples of any clip the game plays (Opus through opusdec, the rest sox)."""
    with open(path, "rb") as f:
        head = f.read(64)
    if b"OpusHead" in head:
        out = subprocess.run(["opusdec", "--quiet", "--rate", "48000", "--force-wav", path,
                              "-"], capture_output=True, check=True).stdout
        with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
            tmp.write(out)
            tmp.flush()
            return rv.read_samples(tmp.name, rate)
    return rv.read_samples(path, rate)


def _measure(job):
    path, raw16 = job
    x = decode(path, rv.SAMPLE_RATE)
    if raw16:
        y = decode(path, 16000)
        pad = np.zeros(int(PAD_S * 16000))
        pcm = np.clip(np.round(np.concatenate([pad, y, pad]) * 32767), -32768, 32767)
        pcm.astype("<i2").tofile(raw16)
    return (loudness.integrated(x, rv.SAMPLE_RATE), loudness.true_peak(x),
            len(x) / rv.SAMPLE_RATE)


def measure(paths, work, jobs, for_ears=()):
    """{path: (lufs, dbtp, seconds)}; the paths in for_ears also get a 16 kHz padded raw
    file in work, for the recogniser: {path: raw file}."""
    os.makedirs(work, exist_ok=True)
    ears = set(for_ears)
    todo = [(p, os.path.join(work, "c%d.raw" % i) if p in ears else None)
            for i, p in enumerate(paths)]
    with multiprocessing.Pool(jobs) as pool:
        got = pool.map(_measure, todo)
    return {p: g for (p, _), g in zip(todo, got)}, {p: w for p, w in todo if w}


def hear(clips, paths, work, jobs, known, among=None):
    """English recognition of the clips at paths (voice -> file): {"open": [...], "closed":
    [...], "unchecked": [...]}, each result (clip, expected, heard). The closed set's choices
    come from among (all the clips; clips when not given)."""
    os.makedirs(work, exist_ok=True)
    phrases = grammars(among or clips, known)
    gram_files = {}
    for i, (source, alts) in enumerate(sorted(phrases.items())):
        path = os.path.join(work, "g%d.gram" % i)
        with open(path, "w") as f:
            f.write("#JSGF V1.0;\ngrammar g;\npublic <s> = %s ;\n" %
                    " | ".join("( %s )" % a for a in sorted(alts)))
        gram_files[source] = path
    checked, unchecked = [], []
    for clip in clips:
        ws = words_of(clip.texts["en"])
        (checked if ws and all(w in known for w in ws) else unchecked).append((clip, ws))
    _, raws = measure([paths[c.voice] for c, _ in checked], work, jobs,
                      [paths[c.voice] for c, _ in checked])
    names = {c.voice: os.path.basename(raws[paths[c.voice]])[:-4] for c, _ in checked}
    words = write_dict(work)
    # Batches of clips that share a grammar (or the open model), small enough to spread.
    groups = collections.defaultdict(list)
    for c, _ in checked:
        groups[None].append(names[c.voice])
        groups[gram_files[c.source]].append(names[c.voice])
    batches = []
    for gram, members in sorted(groups.items(), key=lambda g: g[0] or ""):
        for i in range(0, len(members), 24):
            batches.append((work, members[i:i + 24], gram, words,
                            os.path.join(work, "hyp%d.txt" % len(batches))))
    with multiprocessing.Pool(jobs) as pool:
        got = pool.map(_recognise, batches)
    heard = {"open": {}, "closed": {}}
    for (_, _, gram, _, _), h in zip(batches, got):
        heard["open" if gram is None else "closed"].update(h)
    results = {"unchecked": [c for c, _ in unchecked]}
    for name in ("open", "closed"):
        results[name] = [(c, " ".join(ws), heard[name].get(names[c.voice], ""))
                         for c, ws in checked]
    return results


def _phonemes(job):
    text, voice = job
    out = subprocess.run(["espeak-ng", "-v", voice, "-q", "-x"], input=text, capture_output=True,
                         text=True, check=True).stdout
    return " ".join(out.split())


def espeak_phonemes(texts, voice, jobs=4):
    """espeak-ng's phonemes (-x) of each text, one line each (a text's clauses joined)."""
    with multiprocessing.Pool(jobs) as pool:
        return pool.map(_phonemes, [(t, voice) for t in texts])


# A coda R spoken with a vowel after it: espeak's tap followed by its short schwa.
INSERTED_VOWEL = re.compile(r"\*@-")
# A word-final trilled r (Brazilians say it as a soft h, or not at all).
FINAL_TRILL = re.compile(r"r(?=\s|$)")
# espeak-ng's diphthong for e before m or n and a consonant ("tempo" as t'eImpU): Brazilians
# say a nasal e there (t'e~mpU). A word's end (bem, parabéns) keeps its diphthong.
NASAL_DIPHTHONG = re.compile(r"eI[mnN](?!s?[#;,.]*(?:\s|$))(?=[',]*[bdfgkmnpstvxzSZR*])")
# espeak-ng's oral o before m or n and a consonant ("ponte" as p'oNtSy): Brazilians say a nasal
# o there (p'o~NtSy). The palatal nh (n^) and a word's end (com, bom) are left as they are.
ORAL_NASAL_O = re.compile(r"[oO][mnN](?!\^)(?!s?[#;,.]*(?:\s|$))(?=[',]*[bdfgkmnpstvxzSZR*])")


def review_portuguese(clips, table):
    """[(clip, phonemes, [problem, ...])] for every Portuguese clip."""
    voice = rv.LANGUAGES["pt"]["espeak"]
    phonemes = espeak_phonemes([c.spoken["pt"] for c in clips], voice)
    out = []
    for clip, ph in zip(clips, phonemes):
        problems = []
        if INSERTED_VOWEL.search(ph):
            problems.append("a vowel after a coda R")
        if FINAL_TRILL.search(ph):
            problems.append("a trilled final R")
        if NASAL_DIPHTHONG.search(ph):
            problems.append("a diphthong where a nasal e belongs")
        if ORAL_NASAL_O.search(ph):
            problems.append("an oral o where a nasal o belongs")
        for word, entry in pronunciation.entries_in(clip.texts["pt"], "pt", table):
            if entry.startswith("[["):
                want = entry[2:-2]
                if want not in ph:
                    problems.append("%s should be [[%s]]" % (word, want))
        out.append((clip, ph, problems))
    return out


def summary_loudness(levels):
    """Per language: median, spread (max - min), highest true peak, shortest clip."""
    out = {}
    for lang, values in levels.items():
        lu = np.array([v[0] for v in values])
        out[lang] = {"median": float(np.median(lu)), "min": float(lu.min()),
                     "max": float(lu.max()), "peak": max(v[1] for v in values),
                     "shortest": min(v[2] for v in values),
                     "under": sum(1 for v in values if v[2] < GOALS["shortest_s"])}
    return out


def check_build(assets, out, work, jobs, verbose):
    clips = rv.collect_clips(assets)
    table = pronunciation.load(assets)
    paths = {lang: {c.voice: os.path.join(out, "voices", lang, c.voice + ".ogg") for c in clips}
             for lang in rv.LANGUAGES}
    report = {}
    lexicon = load_dict()
    heard = hear(clips, paths["en"], os.path.join(work, "en"), jobs, lexicon)
    for name in ("open", "closed"):
        results = heard[name]
        right = sum(1 for _, e, h in results if lexicon.same(e, h))
        report[name] = (right, len(results) + len(heard["unchecked"]))
        if verbose:
            for clip, e, h in results:
                if not lexicon.same(e, h):
                    print("  en %-6s %-28s said %-30r heard %r" % (name, clip.voice, e, h))
    for clip in heard["unchecked"]:
        print("  en: %s has words outside the recogniser's dictionary: %r" %
              (clip.voice, clip.texts["en"]))
    review = review_portuguese(clips, table)
    bad = [(c, ph, p) for c, ph, p in review if p]
    for clip, ph, problems in bad:
        print("  pt %-28s %s: %s" % (clip.voice, "; ".join(problems), ph))
    report["pt_review"] = (len(review) - len(bad), len(review))
    levels = {}
    for lang in rv.LANGUAGES:
        got, _ = measure(sorted(paths[lang].values()), os.path.join(work, "lvl-" + lang), jobs)
        levels[lang] = list(got.values())
        if verbose:
            for p, (lu, tp, secs) in sorted(got.items()):
                if secs < GOALS["shortest_s"]:
                    print("  %s %s is %.2f s long" % (lang, os.path.basename(p), secs))
    report["loudness"] = summary_loudness(levels)
    report["bytes"] = {lang: sum(os.path.getsize(p) for p in paths[lang].values())
                       for lang in rv.LANGUAGES}
    return report


def print_report(report):
    o, n = report["open"]
    c, _ = report["closed"]
    print("en recognition: open %d/%d (%.1f%%), closed %d/%d (%.1f%%)" %
          (o, n, 100.0 * o / n, c, n, 100.0 * c / n))
    g, t = report["pt_review"]
    print("pt phonemes: %d/%d clips agree with the pronunciation table" % (g, t))
    lv = report["loudness"]
    everything = [lv[lang][k] for lang in lv for k in ("min", "max")]
    for lang, s in sorted(lv.items()):
        print("%s loudness: median %.1f LUFS, %.1f to %.1f (spread %.1f LU), highest true peak "
              "%.1f dBTP; shortest clip %.2f s, %d under %.2f s; %.0f kB" %
              (lang, s["median"], s["min"], s["max"], s["max"] - s["min"], s["peak"],
               s["shortest"], s["under"], GOALS["shortest_s"], report["bytes"][lang] / 1e3))
    spread = max(everything) - min(everything)
    between = abs(lv["en"]["median"] - lv["pt"]["median"])
    print("all clips: spread %.1f LU; languages %.1f LU apart (medians)" % (spread, between))
    failed = []
    if c < GOALS["closed"] * n:
        failed.append("closed set %d/%d" % (c, n))
    if o < GOALS["open"] * n:
        failed.append("open vocabulary under %.0f%%" % (100 * GOALS["open"]))
    if g < t:
        failed.append("%d Portuguese clips against the table" % (t - g))
    if spread > GOALS["spread_lu"]:
        failed.append("loudness spread %.1f LU" % spread)
    if between > GOALS["languages_lu"]:
        failed.append("languages %.1f LU apart" % between)
    if any(s["under"] for s in lv.values()):
        failed.append("clips under %.2f s" % GOALS["shortest_s"])
    print("voices: %s" % ("every goal met" if not failed else "short of: " + ", ".join(failed)))
    return not failed


def compare_codecs(assets, work, jobs, rates):
    """Renders every English clip unencoded, then at each Opus bitrate, and hears each set."""
    clips = rv.collect_clips(assets)
    cache = os.path.join(work, "wav-cache")
    os.makedirs(cache, exist_ok=True)
    wavs = {lang: {} for lang in rv.LANGUAGES}
    todo = []
    for clip in clips:
        for lang in rv.LANGUAGES:
            settings = clip.settings[lang]
            key = rv.cache_key(clip.spoken[lang], lang, rv.engine_version(settings), settings,
                               chain=dict(rv.CHAIN, opus_kbps=None))
            wavs[lang][clip.voice] = os.path.join(cache, key + ".wav")
            if not os.path.exists(wavs[lang][clip.voice]):
                todo.append((key, clip.spoken[lang], lang, cache, settings, None))
    with multiprocessing.Pool(jobs) as pool:
        for job, error in pool.imap_unordered(rv.render_clip, todo):
            if error:
                raise rv.VoiceDataError("%s: %s" % (job[1], error))
    known = load_dict()
    rows = []
    for kbps in [None] + rates:
        if kbps is None:
            paths = wavs
        else:
            paths = {lang: {} for lang in rv.LANGUAGES}
            enc = []
            for lang in rv.LANGUAGES:
                folder = os.path.join(work, "opus%g" % kbps, lang)
                os.makedirs(folder, exist_ok=True)
                for voice, wav in wavs[lang].items():
                    paths[lang][voice] = os.path.join(folder, voice + ".ogg")
                    enc.append((wav, paths[lang][voice], kbps))
            with multiprocessing.Pool(jobs) as pool:
                pool.map(_encode, enc)
        heard = hear(clips, paths["en"], os.path.join(work, "ears-%s" % kbps), jobs, known)
        n = len(heard["open"]) + len(heard["unchecked"])
        row = {"kbps": kbps, "n": n,
               "open": sum(1 for _, e, h in heard["open"] if known.same(e, h)),
               "closed": sum(1 for _, e, h in heard["closed"] if known.same(e, h)),
               "bytes": {lang: sum(os.path.getsize(p) for p in paths[lang].values())
                         for lang in rv.LANGUAGES}}
        rows.append(row)
        print("%-10s en %7.0f kB, pt %7.0f kB; open %d/%d (%.1f%%), closed %d/%d" % (
            "unencoded" if kbps is None else "%g kbit/s" % kbps, row["bytes"]["en"] / 1e3,
            row["bytes"]["pt"] / 1e3, row["open"], n, 100.0 * row["open"] / n, row["closed"],
            n), flush=True)
    return rows


# Other ways to write a letter's name for the synthesiser: each must give espeak-ng's phonemes
# of the letter itself (a respelling that says something else is never chosen).
LETTER_RESPELLINGS = {
    "A": ["ay", "A.", "eh"], "B": ["bee", "be", "B."], "C": ["see", "sea", "C."],
    "D": ["dee", "D.", "de"], "E": ["ee", "E.", "e"], "F": ["eff", "F."], "G": ["gee", "G.", "jee"],
    "H": ["aitch", "H."], "I": ["eye", "I.", "aye"], "J": ["jay", "J."], "K": ["kay", "K."],
    "L": ["ell", "L."], "M": ["em", "M.", "emm"], "N": ["en", "N.", "enn"],
    "O": ["oh", "O.", "owe"], "P": ["pee", "P.", "pea"], "Q": ["cue", "Q.", "queue"],
    "R": ["are", "R.", "arr"], "S": ["ess", "S."], "T": ["tee", "T.", "tea"],
    "U": ["you", "U."], "V": ["vee", "V.", "vea"], "W": ["double you", "W."],
    "X": ["ex", "X."], "Y": ["why", "Y."], "Z": ["zee", "Z."],
}


def _bare(phonemes):
    return re.sub(r"[',_:;#\s]", "", phonemes)


def says_the_letter(letter, respelling, voice="en-us"):
    """espeak-ng reads the respelling as it reads the letter's name (stress and pauses aside)."""
    said = espeak_phonemes([letter, respelling], voice, 2)
    return _bare(said[0]) == _bare(said[1])


def choose(assets, work, jobs, write):
    """Renders every English clip with each rendering of the voice (and each letter with each
    respelling that says it), hears every one, and keeps per text the one heard best: the
    default unless another is heard right more often (closed set first, then open). Prints a
    row per candidate; with write, puts the choices in the pronunciation table."""
    table = pronunciation.load(assets)
    clips = rv.collect_clips(assets, table)
    lexicon = load_dict()
    letters = [c for c in clips if pronunciation.LETTER.match(c.texts["en"])]
    candidates = []  # (label, rendering, respelling index or None, clips to hear)
    # Much slower or brighter is for a word or two: a sentence said that way drags or hisses.
    short = [c for c in clips if len(words_of(c.texts["en"])) <= 2]
    for name, settings in rv.RENDERINGS["en"].items():
        only_short = settings["stretch"] > 1.3 or any(
            settings.get(k) for k in ("treble_db", "phones", "hold", "steady", "burst_db"))
        candidates.append((name, name, None, short if only_short else clips))
    spellings = {}
    for letter, options in LETTER_RESPELLINGS.items():
        spellings[letter] = [o for o in options if says_the_letter(letter, o)]
        dropped = [o for o in options if o not in spellings[letter]]
        if dropped:
            print("  %s: espeak-ng hears another name in %s" % (letter, dropped))
    for i in range(max(len(v) for v in spellings.values())):
        for name in rv.RENDERINGS["en"]:
            candidates.append(("%s, letters as spelling %d" % (name, i + 1), name, i, letters))
    scores = collections.defaultdict(dict)  # text -> label -> (closed, open, respelling)
    for label, name, index, subset in candidates:
        variant = json.loads(json.dumps(table))
        variant["en"]["renderings"] = {}
        if index is not None:
            for letter, options in spellings.items():
                if index < len(options):
                    variant["en"]["letters"][letter] = options[index]
        slug = re.sub(r"[^a-z0-9]+", "_", label)
        out = os.path.join(work, "cand", slug)
        rv.build(assets, out, os.path.join(work, "cache"), jobs,
                 {"en": rv.RENDERINGS["en"][name]}, variant)
        heard_clips = rv.collect_clips(assets, variant)
        chosen = {c.voice for c in subset}
        heard_clips_subset = [c for c in heard_clips if c.voice in chosen]
        paths = {c.voice: os.path.join(out, "voices", "en", c.voice + ".ogg") for c in clips}
        heard = hear(heard_clips_subset, paths, os.path.join(work, "ears", slug), jobs, lexicon,
                     among=heard_clips)
        right = {"open": set(), "closed": set()}
        for kind in right:
            for c, e, h in heard[kind]:
                if lexicon.same(e, h):
                    right[kind].add(c.voice)
        for c in heard_clips_subset:
            got = scores[c.texts["en"]].setdefault(label, [0, 0, None, name])
            got[0] += c.voice in right["closed"]
            got[1] += c.voice in right["open"]
            letter = pronunciation.LETTER.match(c.texts["en"])
            if index is not None and letter and index < len(spellings[letter.group(1)]):
                got[2] = spellings[letter.group(1)][index]
        n = len(heard_clips_subset)
        print("%-40s open %3d/%d, closed %3d/%d" % (label, len(right["open"]), n,
                                                    len(right["closed"]), n), flush=True)
    default = next(iter(rv.RENDERINGS["en"]))
    order = [label for label, _, _, _ in candidates]
    renderings, respelled = {}, {}
    for text, by in sorted(scores.items()):
        base = by[default]
        best = max(order, key=lambda lb: (by[lb][0], by[lb][1], -order.index(lb))
                   if lb in by else (-1, -1, 0))
        if (by[best][0], by[best][1]) <= (base[0], base[1]):
            continue
        closed, opened, spelling, name = by[best]
        print("  %-28r %s: closed %d, open %d (was %d, %d)" % (text, best, closed, opened,
                                                                base[0], base[1]))
        if name != default:
            renderings[text] = name
        if spelling is not None:
            respelled[pronunciation.LETTER.match(text).group(1)] = spelling
    if write:
        path = os.path.join(assets, pronunciation.TABLE)
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        data["en"]["letters"].update(respelled)
        data["en"]["renderings"] = dict(sorted(renderings.items()))
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")
    return renderings, respelled


def _encode(job):
    wav, out, kbps = job
    rv.encode(wav, out, 1, kbps)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", help="generated assets folder holding voices/")
    parser.add_argument("--codecs", help="compare Opus at these bitrates (kbit/s, a,b,c)")
    parser.add_argument("--compare", action="store_true",
                        help="render with every English engine and hear each")
    parser.add_argument("--choose", action="store_true",
                        help="hear every English clip in each rendering of the voice and pick "
                        "per text the one heard best")
    parser.add_argument("--write", action="store_true",
                        help="with --choose: put the choices in the pronunciation table")
    parser.add_argument("--work", default=None, help="scratch folder (kept, for listening)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--json", help="write the figures here too")
    parser.add_argument("--strict", action="store_true", help="exit 1 when a goal is not met")
    parser.add_argument("--quiet", action="store_true", help="figures only, no clip list")
    args = parser.parse_args(argv)
    work = args.work or tempfile.mkdtemp(prefix="voicecheck")
    try:
        if args.codecs:
            rows = compare_codecs(args.assets, work, args.jobs,
                                  [float(r) for r in args.codecs.split(",")])
            if args.json:
                with open(args.json, "w") as f:
                    json.dump(rows, f, indent=1)
            return 0
        if args.choose:
            choose(args.assets, work, args.jobs, args.write)
            return 0
        if args.compare:
            for name, settings in rv.ENGINES.items():
                out = os.path.join(work, name)
                languages = dict(rv.LANGUAGES, en=settings)
                rv.build(args.assets, out, os.path.join(work, "cache"), args.jobs, languages)
                clips = rv.collect_clips(args.assets)
                paths = {c.voice: os.path.join(out, "voices", "en", c.voice + ".ogg")
                         for c in clips}
                lexicon = load_dict()
                heard = hear(clips, paths, os.path.join(work, name + "-ears"), args.jobs,
                             lexicon)
                n = len(heard["closed"]) + len(heard["unchecked"])
                print("%s %s: open %d/%d, closed %d/%d" % (
                    name, settings, sum(1 for _, e, h in heard["open"] if lexicon.same(e, h)),
                    n, sum(1 for _, e, h in heard["closed"] if lexicon.same(e, h)), n))
            return 0
        if not args.out:
            parser.error("--out, --codecs or --compare is needed")
        report = check_build(args.assets, args.out, work, args.jobs, not args.quiet)
    except (rv.VoiceDataError, pronunciation.TableError) as e:
        print("check_voices: error: %s" % e, file=sys.stderr)
        return 1
    except (OSError, subprocess.CalledProcessError) as e:
        print("check_voices: error: %s (are pocketsphinx, pocketsphinx-en-us, opus-tools, sox "
              "and espeak-ng installed?)" % e, file=sys.stderr)
        return 1
    ok = print_report(report)
    if args.json:
        with open(args.json, "w") as f:
            json.dump(report, f, indent=1)
    return 0 if ok or not args.strict else 1


if __name__ == "__main__":
    sys.exit(main())
