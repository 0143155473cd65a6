// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texts.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/language.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "ui/letters.h"

namespace pipoca::game {

using platform::Assets;
using platform::Log;

namespace {

constexpr const char* kTable = "text/languages.json";

struct Loaded {
    std::string root;
    bool ready = false;
    std::vector<Language> rows;
    std::map<std::string, std::map<std::string, std::string>> texts;  // code -> key -> text
    std::set<std::string> reported;  // keys already logged as missing, per code
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

std::vector<Language> readTable() {
    std::vector<Language> rows;
    std::string raw;
    if (!Assets::readText(kTable, raw)) return rows;
    nlohmann::json j = nlohmann::json::parse(raw, nullptr, false);
    if (!j.is_object() || !j["languages"].is_array()) {
        Log::error(std::string(kTable) + ": not a language table");
        return rows;
    }
    for (const auto& r : j["languages"]) {
        if (!r.is_object()) continue;
        Language l;
        l.code = r.value("code", "");
        l.id = r.value("id", "");
        l.name = r.value("name", "");
        l.flag = r.value("flag", "");
        l.voices = r.value("voices", "");
        l.column = r.value("column", 0);
        if (l.code.empty() || l.id.empty()) {
            Log::error(std::string(kTable) + ": a row without a code or an id is left out");
            continue;
        }
        rows.push_back(std::move(l));
    }
    return rows;
}

std::map<std::string, std::string> readTexts(const Language& l) {
    std::map<std::string, std::string> out;
    std::string file = "text/" + l.code + ".json";
    std::string raw;
    if (!Assets::readText(file, raw)) return out;
    nlohmann::json j = nlohmann::json::parse(raw, nullptr, false);
    if (!j.is_object()) {
        Log::error(file + ": not an object of key -> text");
        return out;
    }
    for (const auto& [k, v] : j.items())
        if (v.is_string()) out[k] = v.get<std::string>();
    return out;
}

Loaded& ensure() {
    Loaded& l = loaded();
    if (l.ready && l.root == Assets::root()) return l;
    l = Loaded{};
    l.root = Assets::root();
    l.ready = true;
    l.rows = readTable();
    // A tree without a table still knows the two built-in codes, so a stored choice keeps
    // its index; their texts are missing like any other.
    if (l.rows.empty()) {
        l.rows.push_back({"en", LanguageData::languages[0], "English", "", "voices/en", 0});
        l.rows.push_back(
            {"pt", LanguageData::languages[1], "Portugu\xC3\xAAs", "", "voices/pt", 1});
    }
    for (const Language& row : l.rows) l.texts[row.code] = readTexts(row);
    return l;
}

}  // namespace

const std::vector<Language>& languages() {
    return ensure().rows;
}

const Language& currentLanguage() {
    const auto& rows = languages();
    for (const Language& l : rows)
        if (l.id == LanguageData::currentLanguage) return l;
    return rows.front();
}

const std::string& textIn(const std::string& key, const Language& language) {
    Loaded& l = ensure();
    auto& table = l.texts[language.code];
    auto it = table.find(key);
    if (it != table.end()) return it->second;
    // The key stands in for the text, so the gap shows on screen and in the log once.
    if (l.reported.insert(language.code + ":" + key).second)
        Log::error("text/" + language.code + ".json: no text \"" + key + "\"");
    return table.emplace(key, key).first->second;
}

const std::string& text(const std::string& key) {
    return textIn(key, currentLanguage());
}

std::string textWith(const std::string& key,
                     const std::vector<std::pair<std::string, std::string>>& values) {
    std::string out = text(key);
    for (const auto& [name, value] : values) {
        const std::string hole = "{" + name + "}";
        for (size_t at = out.find(hole); at != std::string::npos;
             at = out.find(hole, at + value.size()))
            out.replace(at, hole.size(), value);
    }
    return out;
}

std::string textCount(const std::string& key, int64_t n) {
    return textWith(key + (n == 1 ? ".one" : ".other"), {{"n", std::to_string(n)}});
}

size_t longestText(const std::string& key) {
    size_t most = 0;
    for (const Language& l : languages()) most = std::max(most, ui::letterCount(textIn(key, l)));
    return most;
}

void resetTexts() {
    loaded() = Loaded{};
}

}  // namespace pipoca::game
