# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pronunciation table: how the synthesisers must say the words they get wrong.

assets/voices/pronunciation.json holds, per language, "letters" (a clip that is one capital
letter alone: its name) and "words" (any word of any text, matched whole and without regard
to case). An entry is a respelling the synthesiser reads right, or espeak-ng phonemes in
[[ ]] (Portuguese only: flite reads no phonemes). "renderings" (a clip's whole shown text ->
the name of another rendering of the voice, render_voices.RENDERINGS) says who speaks a clip
the default voice gets wrong. The texts in the data stay what the screen shows; only what the
synthesiser is given changes.
"""

import json
import os
import re

TABLE = os.path.join("voices", "pronunciation.json")
LANGS = ("en", "pt")
WORD = re.compile(r"[^\W\d_]+")
LETTER = re.compile(r"^\s*([A-Z])\s*([.!?]?)\s*$")


class TableError(Exception):
    pass


def load(assets_dir):
    """The table under assets_dir ({} when there is none); a bad one raises TableError."""
    path = os.path.join(assets_dir, TABLE)
    if not os.path.exists(path):
        return {}
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        raise TableError("%s: cannot read: %s" % (TABLE, e))
    return check(data)


def check(data):
    if not isinstance(data, dict):
        raise TableError("%s: must be an object of languages" % TABLE)
    table = {}
    # English and Portuguese always; any other language of the table may have entries too.
    for lang in list(LANGS) + sorted(k for k in data if k not in LANGS and re.fullmatch(r"[a-z]{2,3}", k)):
        part = data.get(lang, {})
        if not isinstance(part, dict):
            raise TableError("%s: %s must be an object" % (TABLE, lang))
        table[lang] = {}
        for kind in ("letters", "words"):
            entries = part.get(kind, {})
            if not isinstance(entries, dict):
                raise TableError("%s: %s.%s must be an object" % (TABLE, lang, kind))
            for key, value in entries.items():
                where = "%s: %s.%s %r" % (TABLE, lang, kind, key)
                if not isinstance(value, str) or not value.strip():
                    raise TableError("%s has no pronunciation" % where)
                if kind == "letters" and not re.fullmatch(r"[A-Z]", key):
                    raise TableError("%s: a letter is one capital A-Z" % where)
                if kind == "words" and (key != key.casefold() or not WORD.fullmatch(key)):
                    raise TableError("%s: a word is lowercase letters only" % where)
                if "[" in value or "]" in value:
                    if lang == "en" or not re.fullmatch(r"\[\[[^\[\]]+\]\]", value):
                        raise TableError("%s: phonemes are espeak-ng's, one [[...]] and nothing "
                                         "else (Portuguese only)" % where)
            table[lang][kind] = dict(entries)
        chosen = part.get("renderings", {})
        if not isinstance(chosen, dict) or not all(
                isinstance(k, str) and k.strip() and isinstance(v, str) and v.strip()
                for k, v in chosen.items()):
            raise TableError("%s: %s.renderings must map texts to rendering names" % (TABLE, lang))
        table[lang]["renderings"] = dict(chosen)
    return table


def rendering(text, lang, table):
    """The rendering chosen for the clip whose shown text is text, or None."""
    return table.get(lang, {}).get("renderings", {}).get(" ".join(text.split()))


def spoken(text, lang, table):
    """What the synthesiser is given for text in lang."""
    part = table.get(lang, {})
    letters = part.get("letters", {})
    m = LETTER.match(text)
    if m and m.group(1) in letters:
        return letters[m.group(1)] + m.group(2)
    words = part.get("words", {})
    if not words:
        return text
    return WORD.sub(lambda w: words.get(w.group(0).casefold(), w.group(0)), text)


def entries_in(text, lang, table):
    """[(word or letter, entry)] of the table that text uses, in order."""
    part = table.get(lang, {})
    m = LETTER.match(text)
    if m and m.group(1) in part.get("letters", {}):
        return [(m.group(1), part["letters"][m.group(1)])]
    words = part.get("words", {})
    return [(w, words[w.casefold()]) for w in WORD.findall(text) if w.casefold() in words]
