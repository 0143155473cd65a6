# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the authored content in assets/ and resolves catalogue fields.

Two kinds of JSON file live under assets/catalogue and assets/ui (see
assets/README.md):

- group files ("group", "items", optional "lists"): the things themselves,
  each with an id, its voice id and its picture; what an item says and shows
  is in each language's text file (text/<code>.json: "voice.<voice id>" for
  the spoken text, "name.<group>.<id>" for a shown name nothing speaks);
- catalogue files ("catalogue" + "fields", or "catalogues": {class: fields}):
  the arrays the game's catalogues read, by the field names the game uses,
  each built from items of the groups.

Resolving a catalogue gives plain values: picture paths, clip paths, texts and
numbers, all relative to the generated asset tree. A voice or a name taken
without a language ("voice", "name") is one value per language of the table:
{"en": ..., "pt": ...}, in the table's order.
"""

import copy
import json
import os
import re

# The languages the content has always had; the table (ui/languages.json) may hold more.
LANGS = ("en", "pt")
VOICE_ID = re.compile(r"^[a-z0-9_]+$")
ITEM_ID = re.compile(r"^[a-z0-9_]+$")
# A number shown as digits is read as its words ("21", "Twenty-one").
NUMERAL = re.compile(r"[\d\s.,:%+-]+")
CONTENT_DIRS = ("catalogue", "ui")
# Keys of an item that hold data, never nested items.
_LEAF_KEYS = {"picture", "pictures"}


class CatalogueError(Exception):
    pass


def _is_ref(value):
    return isinstance(value, str) and value.count("/") in (1, 2) and not value.startswith(("pictures/", "voices/"))


class Source:
    def __init__(self, asset_dir):
        self.asset_dir = os.path.abspath(asset_dir)
        self.errors = []
        self.files = {}  # relative path -> parsed JSON
        self.items = {}  # "group/id" -> (data, group, file)
        self.order = {}  # group -> ids of its top-level items, in file order
        self.lists = {}  # group -> {list name: [ids]}
        self.parent = {}  # nested "group/id" -> top-level "group/id"
        self.defs = []  # (file, class name, fields)
        self.texts = {}  # language code -> {key: text}, read on first use
        self._load()

    # ------------------------------------------------------------ loading

    def _error(self, msg):
        self.errors.append(msg)

    def content_files(self):
        found = []
        for sub in CONTENT_DIRS:
            top = os.path.join(self.asset_dir, sub)
            for root, dirs, names in os.walk(top):
                dirs.sort()
                for n in sorted(names):
                    if n.endswith(".json"):
                        found.append(os.path.relpath(os.path.join(root, n), os.path.dirname(self.asset_dir)))
        return sorted(found)

    def _load(self):
        base = os.path.dirname(self.asset_dir)
        for rel in self.content_files():
            try:
                with open(os.path.join(base, rel), encoding="utf-8") as f:
                    data = json.load(f)
            except (OSError, ValueError) as e:
                self._error("%s: cannot read: %s" % (rel, e))
                continue
            if not isinstance(data, dict):
                self._error("%s: top level must be an object" % rel)
                continue
            self.files[rel] = data
            if "group" in data:
                self._load_group(rel, data)
            if "catalogue" in data:
                self.defs.append((rel, data["catalogue"], data.get("fields", {})))
            for cls, fields in data.get("catalogues", {}).items():
                self.defs.append((rel, cls, fields))

    def _load_group(self, rel, data):
        group = data["group"]
        if not isinstance(group, str) or not ITEM_ID.match(group):
            self._error("%s: group name %r must be lowercase letters, digits and _" % (rel, group))
            return
        if group in self.order:
            self._error("%s: group %r is already defined in another file" % (rel, group))
            return
        self.order[group] = []
        for i, item in enumerate(data.get("items", [])):
            if not isinstance(item, dict) or not isinstance(item.get("id"), str):
                self._error("%s: items[%d] needs a string id" % (rel, i))
                continue
            key = self._register(rel, group, item, "items[%d]" % i)
            if key:
                self.order[group].append(item["id"])
                self._register_nested(rel, group, item, key)
        lists = data.get("lists", {})
        for name, ids in lists.items():
            for j, iid in enumerate(ids):
                if iid not in self.order[group]:
                    self._error("%s: lists.%s[%d]: no item %r in group %s" % (rel, name, j, iid, group))
        self.lists[group] = lists

    def _register(self, rel, group, item, where):
        iid = item["id"]
        if not ITEM_ID.match(iid):
            self._error("%s: %s: id %r must be lowercase letters, digits and _" % (rel, where, iid))
            return None
        key = "%s/%s" % (group, iid)
        if key in self.items:
            self._error("%s: %s: item %s is defined twice" % (rel, where, key))
            return None
        self.items[key] = (item, group, rel)
        return key

    def _register_nested(self, rel, group, item, top):
        for k, v in item.items():
            if k in _LEAF_KEYS:
                continue
            if isinstance(v, dict) and isinstance(v.get("id"), str):
                key = self._register(rel, group, v, "%s.%s" % (top, k))
                if key:
                    self.parent[key] = top
                    self._register_nested(rel, group, v, top)

    # ------------------------------------------------------------ lookups

    def lookup(self, key, seen=None):
        """The item data of key, following "same_as" aliases: (data, group, key)."""
        seen = seen or []
        if key not in self.items:
            raise CatalogueError("no item %s" % key)
        if key in seen:
            raise CatalogueError("same_as loop through %s" % " -> ".join(seen + [key]))
        data, group, _ = self.items[key]
        if "same_as" in data:
            return self.lookup(data["same_as"], seen + [key])
        return data, group, key

    def group_keys(self, group, list_name=None):
        if group not in self.order:
            raise CatalogueError("no group %r" % group)
        if list_name is None:
            ids = self.order[group]
        else:
            if list_name not in self.lists.get(group, {}):
                raise CatalogueError("group %s has no list %r" % (group, list_name))
            ids = self.lists[group][list_name]
        return ["%s/%s" % (group, i) for i in ids]

    def _picture_value(self, key, variant):
        data, group, key = self.lookup(key)
        if variant is None:
            if "picture" not in data:
                raise CatalogueError("%s has no picture" % key)
            return data["picture"], group, key
        pics = data.get("pictures", {})
        if variant not in pics:
            raise CatalogueError("%s has no picture %r" % (key, variant))
        return pics[variant], group, key

    def picture_path(self, key, variant=None, seen=None):
        """Path (relative to the asset root) of the picture an item shows."""
        seen = seen or []
        if (key, variant) in seen:
            raise CatalogueError("picture reference loop through %s" % key)
        value, group, key = self._picture_value(key, variant)
        if isinstance(value, str):
            ref_key, ref_variant = split_picture_ref(value)
            return self.picture_path(ref_key, ref_variant, seen + [(key, variant)])
        name = key.split("/", 1)[1] + ("" if variant is None else "_" + variant)
        return "pictures/%s/%s.png" % (group, name)

    def picture_recipe(self, key, variant=None, depth=0):
        """The drawable recipe behind an item's picture, references expanded."""
        if depth > 20:
            raise CatalogueError("picture reference too deep at %s" % key)
        value, _, key = self._picture_value(key, variant)
        if isinstance(value, str):
            ref_key, ref_variant = split_picture_ref(value)
            return self.picture_recipe(ref_key, ref_variant, depth + 1)
        return self.expand(value, depth + 1)

    def expand(self, recipe, depth=0):
        """Replaces picture references inside a recipe (layers, thumbnail items, badges)."""
        if isinstance(recipe, str):
            key, variant = split_picture_ref(recipe)
            return self.picture_recipe(key, variant, depth + 1)
        recipe = copy.deepcopy(recipe)
        if "ref" in recipe:
            key, variant = split_picture_ref(recipe.pop("ref"))
            base = self.picture_recipe(key, variant, depth + 1)
            base.update(recipe)
            recipe = base
        for k in ("compose", "items"):
            if k in recipe:
                recipe[k] = [self.expand(x, depth + 1) for x in recipe[k]]
        if "badge" in recipe:
            recipe["badge"] = self.expand(recipe["badge"], depth + 1)
        return recipe

    def picture_jobs(self):
        """{path: (recipe, (w, h), owner key)} of every picture the groups define."""
        jobs = {}
        for key, (data, group, rel) in self.items.items():
            if "same_as" in data:
                continue
            pics = []
            if "picture" in data:
                pics.append((None, data["picture"]))
            for variant, value in data.get("pictures", {}).items():
                pics.append((variant, value))
            for variant, value in pics:
                if isinstance(value, str):
                    continue
                try:
                    path = self.picture_path(key, variant)
                    recipe = self.expand(value)
                except CatalogueError as e:
                    self._error("%s: %s: %s" % (rel, key, e))
                    continue
                size = tuple(value.get("canvas", (256, 256)))
                jobs[path] = (recipe, size, key)
        return jobs

    # ------------------------------------------------------------ taking values

    def take(self, key, path):
        """One value of an item along a dotted path: (kind, value).

        kind is "picture", "clip", "text" or "number". Path steps that reach a
        reference ("group/id") or a nested item carry on from that item.
        """
        data, group, key = self.lookup(key)
        segs = path.split(".")
        while segs:
            seg, rest = segs[0], segs[1:]
            if seg == "picture" and not rest:
                return "picture", self.picture_path(key)
            if seg == "pictures" and len(rest) == 1:
                return "picture", self.picture_path(key, rest[0])
            if seg == "voice" and len(rest) <= 1:
                voice = data.get("voice")
                if not isinstance(voice, str):
                    raise CatalogueError("%s has no voice" % key)
                return "clip", self._per_language(rest, lambda code: self._clip_path(voice, key, code))
            if seg == "name" and len(rest) <= 1 and not isinstance(data.get("name"), str):
                return "text", self._per_language(rest, lambda code: self.item_text(data, group, key, code))
            if seg not in data:
                raise CatalogueError("%s has no field %r" % (key, seg))
            value = data[seg]
            if not rest:
                if isinstance(value, bool) or not isinstance(value, (int, float, str)):
                    raise CatalogueError("%s.%s is not a plain value" % (key, seg))
                return ("number" if isinstance(value, (int, float)) else "text"), value
            if _is_ref(value) and value.count("/") == 1:
                data, group, key = self.lookup(value)
            elif isinstance(value, dict) and isinstance(value.get("id"), str):
                data, group, key = self.lookup("%s/%s" % (group, value["id"]))
            else:
                raise CatalogueError("%s.%s leads nowhere" % (key, seg))
            segs = rest
        raise CatalogueError("empty path")

    def languages(self):
        """The codes of the language table's rows, in its order."""
        codes = self.order.get("languages")
        if not codes:
            raise CatalogueError("no language table (group languages) to take texts in")
        return codes

    def _per_language(self, rest, one):
        # "voice.en" is that language's alone; "voice" is every language's, as a map.
        if rest:
            if rest[0] not in self.languages():
                raise CatalogueError("unknown language %r" % rest[0])
            return one(rest[0])
        return {code: one(code) for code in self.languages()}

    def voice_folder(self, code):
        data, _, _ = self.lookup("languages/" + code)
        return data.get("voices", code)

    def _clip_path(self, voice, key, code):
        if not str(self.language_texts(code).get("voice." + voice, "")).strip():
            raise CatalogueError("voice %s of %s has no text in text/%s.json (\"voice.%s\")" % (voice, key, code, voice))
        return "voices/%s/%s.ogg" % (self.voice_folder(code), voice)

    def item_text(self, data, group, key, code):
        """What an item shows in a language: its own name, else what its voice says."""
        texts = self.language_texts(code)
        own = "name.%s.%s" % (group, key.split("/", 1)[1])
        voice = data.get("voice")
        if str(texts.get(own, "")).strip():
            said = texts.get("voice.%s" % voice) if isinstance(voice, str) else None
            if said and " ".join(said.split()) != " ".join(texts[own].split()) and not NUMERAL.fullmatch(texts[own]):
                raise CatalogueError("%s shows %r in %s but says %r: say what is shown (a word said "
                                     "wrongly goes in the pronunciation table)" % (key, texts[own], code, said))
            return texts[own]
        if isinstance(voice, str) and str(texts.get("voice." + voice, "")).strip():
            return texts["voice." + voice]
        raise CatalogueError("%s has no name in text/%s.json (\"%s\"%s)" % (key, code, own, ' or "voice.%s"' % voice if isinstance(voice, str) else ""))

    def language_texts(self, code):
        if code not in self.texts:
            path = os.path.join(self.asset_dir, "text", code + ".json")
            try:
                with open(path, encoding="utf-8") as f:
                    self.texts[code] = json.load(f)
            except (OSError, ValueError) as e:
                raise CatalogueError("cannot read text/%s.json: %s" % (code, e))
        return self.texts[code]

    def text_in_every_language(self, key):
        """The text of key in each language of the table (ui/languages.json), in its order."""
        values = []
        for code in self.languages():
            value = self.language_texts(code).get(key)
            if not isinstance(value, str) or not value.strip():
                raise CatalogueError("text/%s.json has no text %r" % (code, key))
            values.append(value)
        return values

    def resolve_field(self, fdef):
        """(kind, value, origin) of one catalogue field."""
        if isinstance(fdef, dict) and set(fdef) == {"text"}:
            return "text", self.text_in_every_language(fdef["text"]), None
        if isinstance(fdef, dict) and ("item" in fdef or "items" in fdef or "group" in fdef):
            path = fdef.get("take")
            if not isinstance(path, str):
                raise CatalogueError('needs "take"')
            if "item" in fdef:
                kind, value = self.take(fdef["item"], path)
                return kind, value, fdef["item"]
            if "items" in fdef:
                keys = list(fdef["items"])
            else:
                keys = self.group_keys(fdef["group"], fdef.get("list"))
            keys += list(fdef.get("append", []))
            kinds, values = set(), []
            for i, k in enumerate(keys):
                try:
                    kind, value = self.take(k, path)
                except CatalogueError as e:
                    raise CatalogueError("[%d] (%s): %s" % (i, k, e))
                kinds.add(kind)
                values.append(value)
            if len(kinds) > 1:
                raise CatalogueError("mixes %s" % ", ".join(sorted(kinds)))
            if values and all(isinstance(v, dict) for v in values):
                # One list per language, not a language map per item.
                values = {code: [v[code] for v in values] for code in values[0]}
            return (kinds.pop() if kinds else "text"), values, keys
        return literal_kind(fdef), fdef, None

    def resolve_all(self):
        """{file: {class: {kind+'s': {field: value}, 'origins': {...}}}}, errors in self.errors."""
        out = {}
        for rel, cls, fields in self.defs:
            entry = {"pictures": {}, "clips": {}, "texts": {}, "numbers": {}, "origins": {}}
            for name, fdef in fields.items():
                try:
                    kind, value, origin = self.resolve_field(fdef)
                except CatalogueError as e:
                    self._error("%s: %s.%s%s" % (rel, cls, name, str(e) if str(e).startswith("[") else ": " + str(e)))
                    continue
                entry[kind + "s"][name] = value
                if origin is not None:
                    entry["origins"][name] = origin
            if cls in out.get(rel, {}):
                self._error("%s: catalogue %s is defined twice" % (rel, cls))
            out.setdefault(rel, {})[cls] = entry
        return out

    def voices(self):
        """Every spoken clip under assets/: {voice id: file}; duplicates are errors."""
        found = {}
        for rel, data in sorted(self.files.items()):
            for voice, where in walk_voices(data, ""):
                if voice in found:
                    self._error("%s: %s: voice id %r is already used in %s" % (rel, where or "/", voice, found[voice]))
                else:
                    found[voice] = rel
        return found


def walk_voices(node, where):
    """(voice id, place) of every object with a "voice" under node."""
    if isinstance(node, dict):
        if isinstance(node.get("voice"), str):
            yield node["voice"], where
        for k, v in node.items():
            yield from walk_voices(v, "%s/%s" % (where, k))
    elif isinstance(node, list):
        for i, v in enumerate(node):
            yield from walk_voices(v, "%s[%d]" % (where, i))


def per_language_paths(value, codes):
    """(language code, clip path) of a clips value: a path, a list, or a map of either by
    language; a plain path's language is its voice folder (voices/<code>/...)."""
    if isinstance(value, dict):
        for code in codes:
            for v in value.get(code, []) if isinstance(value.get(code), list) else [value.get(code)]:
                if isinstance(v, str):
                    yield code, v
        return
    for v in value if isinstance(value, list) else [value]:
        if isinstance(v, str) and v.count("/") == 2:
            yield v.split("/")[1], v


def split_picture_ref(ref):
    if not _is_ref(ref):
        raise CatalogueError("%r is not a picture reference (group/id or group/id/variant)" % ref)
    parts = ref.split("/")
    return "%s/%s" % (parts[0], parts[1]), (parts[2] if len(parts) == 3 else None)


def literal_kind(value):
    flat = value if isinstance(value, list) else [value]
    flat = [x for sub in flat for x in (sub if isinstance(sub, list) else [sub])]
    if flat and all(isinstance(x, (int, float)) and not isinstance(x, bool) for x in flat):
        return "number"
    if all(isinstance(x, str) for x in flat):
        return "text"
    raise CatalogueError("literal %r is neither numbers nor texts" % (value,))


def output_name(rel):
    """catalogue/<file name> in the generated tree, for a source file."""
    return "catalogue/" + os.path.basename(rel)
