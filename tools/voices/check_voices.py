#!/usr/bin/python3
"""Checks English clips by ear, with pocketsphinx: is each clip heard as its own text?

Each clip is recognised against a grammar of the texts of its own file (the words of its
category, the sentences of its scene), so the question is the one a child meets: among the
things this game could say here, which one was it? `--compare` renders every English text
with each packaged engine first and prints the score of each.

Needs Debian's pocketsphinx and pocketsphinx-en-us (not needed to build the game).

    /usr/bin/python3 tools/voices/check_voices.py --assets assets --out build/debug/assets
    /usr/bin/python3 tools/voices/check_voices.py --assets assets --compare --work /tmp/vc
"""

import argparse
import collections
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import render_voices as rv  # noqa: E402

MODEL = "/usr/share/pocketsphinx/model/en-us"
DICT = os.path.join(MODEL, "cmudict-en-us.dict")
HMM = os.path.join(MODEL, "en-us")


def load_dict():
    words = set()
    with open(DICT, encoding="utf-8", errors="replace") as f:
        for line in f:
            words.add(re.sub(r"\(\d+\)$", "", line.split(" ", 1)[0]))
    return words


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
    wav16, gram = job
    out = subprocess.run(["pocketsphinx_continuous", "-infile", wav16, "-jsgf", gram, "-dict",
                          DICT, "-hmm", HMM, "-logfn", os.devnull],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError("pocketsphinx failed on %s: %s" % (wav16, out.stderr.strip()))
    return " ".join(out.stdout.split())


def check(assets_dir, voices_dir, work, jobs=8):
    """Returns (results, unchecked): results is [(clip, expected, heard)]."""
    clips = rv.collect_clips(assets_dir)
    known = load_dict()
    phrases = grammars(clips, known)
    os.makedirs(work, exist_ok=True)
    gram_files = {}
    for i, (source, alts) in enumerate(sorted(phrases.items())):
        path = os.path.join(work, "g%d.gram" % i)
        with open(path, "w") as f:
            f.write("#JSGF V1.0;\ngrammar g;\npublic <s> = %s ;\n" %
                    " | ".join("( %s )" % a for a in sorted(alts)))
        gram_files[source] = path
    jobs_list, expected, unchecked = [], [], []
    for clip in clips:
        ws = words_of(clip.texts["en"])
        if not ws or not all(w in known for w in ws):
            unchecked.append(clip)
            continue
        ogg = os.path.join(voices_dir, "voices", "en", clip.voice + ".ogg")
        wav16 = os.path.join(work, clip.voice + ".wav")
        subprocess.run(["sox", ogg, "-r", "16000", "-c", "1", "-b", "16", wav16], check=True)
        jobs_list.append((wav16, gram_files[clip.source]))
        expected.append((clip, " ".join(ws)))
    with multiprocessing.Pool(jobs) as pool:
        heard = pool.map(_recognise, jobs_list)
    return [(c, e, h) for (c, e), h in zip(expected, heard)], unchecked


def report(name, results, unchecked, verbose=True):
    right = sum(1 for _, e, h in results if e == h)
    if verbose:
        for clip, e, h in results:
            if e != h:
                print("  %-28s said %-30r heard %r" % (clip.voice, e, h))
    print("%s: %d of %d clips recognised (%.1f%%), %d not checkable (words outside the "
          "dictionary)" % (name, right, len(results), 100.0 * right / max(1, len(results)),
                           len(unchecked)))
    return right


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", help="generated assets folder holding voices/en")
    parser.add_argument("--compare", action="store_true",
                        help="render with every English engine and check each")
    parser.add_argument("--work", default=None, help="scratch folder (kept, for listening)")
    parser.add_argument("--jobs", type=int, default=8)
    args = parser.parse_args(argv)
    work = args.work or tempfile.mkdtemp(prefix="voicecheck")
    if args.compare:
        for name, settings in rv.ENGINES.items():
            out = os.path.join(work, name)
            languages = dict(rv.LANGUAGES, en=settings)
            rv.build(args.assets, out, os.path.join(work, "cache"), args.jobs, languages)
            results, unchecked = check(args.assets, out, os.path.join(work, name + "-16k"),
                                       args.jobs)
            report("%s %s" % (name, settings), results, unchecked)
        return 0
    if not args.out:
        parser.error("--out or --compare is needed")
    results, unchecked = check(args.assets, args.out, work, args.jobs)
    report("en", results, unchecked)
    return 0


if __name__ == "__main__":
    sys.exit(main())
