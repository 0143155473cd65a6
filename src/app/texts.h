// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language table and every text the child sees, by key, from the generated tree:
// text/languages.json (one row per language, in the panel's order) and text/<code>.json.
// Both are read on first use and kept per asset root. A missing file or key gives one error
// line and the key itself in place of the text, so a scene always builds; nothing throws.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pipoca::game {

struct Language {
    std::string code;    // "en": names its text file and voices
    std::string id;      // the stored "lang" value: "ENG", "POR"
    std::string name;    // in its own language
    std::string flag;    // picture path
    std::string voices;  // "voices/en": the folder of its clips
    // Which of the catalogue's two columns the language reads: 0 the plain fields, 1 their
    // twins (`_Por`).
    int32_t column = 0;
};

// Every row of the table; never empty (a tree without one gives the built-in ENG and POR).
const std::vector<Language>& languages();
// The row whose id is exactly the current "lang" value; any other value reads the first row.
const Language& currentLanguage();

// The text of `key` in the current language.
const std::string& text(const std::string& key);
// The text of `key` in a given language.
const std::string& textIn(const std::string& key, const Language& language);
// The text with each {name} replaced by its value, in the current language.
std::string textWith(const std::string& key,
                     const std::vector<std::pair<std::string, std::string>>& values);
// `key.one` when n is 1, otherwise `key.other`, with {n} replaced by n.
std::string textCount(const std::string& key, int64_t n);

// The most letters `key` has in any language of the table: a label sized for it fits in all.
size_t longestText(const std::string& key);

// Marks a literal as a text key where it is kept for later (a constant, a table), so the
// build's text check finds it as it finds the literals handed to text().
constexpr const char* textKey(const char* key) {
    return key;
}

// Forget what was read (tests that switch asset roots or rewrite the files).
void resetTexts();

}  // namespace pipoca::game
