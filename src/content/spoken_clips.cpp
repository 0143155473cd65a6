// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/spoken_clips.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/texts.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace pipoca::game {

using nlohmann::json;

namespace {

// The order a family records in: what a child meets first, then every category, then what the
// games say around them. A group not named here joins "other", at the end.
const char* const kOrder[] = {
    "letters",     "numbers", "colors", "shapes",  "fruits", "vegetables", "flowers",
    "farm",        "wild",    "birds",  "young",   "body",   "community",  "letter_words",
    "learn_words", "days",    "months", "manners", "intros", "feedback",   "other"};

json readJson(const std::string& rel) {
    std::string text;
    if (!platform::Assets::readText(rel, text)) return json();
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        platform::Log::error(rel + ": not a JSON object");
        return json();
    }
    return j;
}

std::string groupOf(const std::string& source) {
    auto slash = source.find_last_of('/');
    std::string base = slash == std::string::npos ? source : source.substr(slash + 1);
    auto dot = base.rfind('.');
    if (dot != std::string::npos) base.erase(dot);
    for (const char* g : kOrder)
        if (base == g) return base;
    return "other";
}

}  // namespace

std::vector<SpokenGroup> spokenClips(const std::string& voices) {
    json manifest = readJson("voices/manifest.json");
    if (!manifest.contains("voices") || !manifest["voices"].is_object()) return {};
    const json& listed = manifest["voices"];
    json texts = readJson("voices/texts.json");
    // The data's order where the texts say it; any clip they miss comes after, by id.
    std::vector<std::pair<std::string, std::string>> order;  // voice, text
    std::map<std::string, bool> seen;
    if (texts.contains("texts") && texts["texts"].is_array())
        for (const auto& t : texts["texts"]) {
            if (!t.is_object() || !t.contains("voice") || !t["voice"].is_string()) continue;
            std::string voice = t["voice"].get<std::string>();
            if (seen[voice] || !t.contains(voices) || !t[voices].is_string()) continue;
            seen[voice] = true;
            order.emplace_back(voice, t[voices].get<std::string>());
        }
    for (const auto& [voice, entry] : listed.items())
        if (!seen[voice]) order.emplace_back(voice, voice);  // the id still tells a grown-up

    std::map<std::string, std::vector<SpokenClip>> byGroup;
    for (auto& [voice, said] : order) {
        if (!listed.contains(voice)) continue;
        const json& entry = listed[voice];
        if (!entry.is_object() || !entry.contains(voices) || !entry[voices].is_string()) continue;
        byGroup[groupOf(entry.value("source", std::string()))].push_back({voice, said});
    }
    std::vector<SpokenGroup> out;
    for (const char* g : kOrder) {
        auto it = byGroup.find(g);
        if (it != byGroup.end())
            out.push_back({g, std::string("family.group.") + g, std::move(it->second)});
    }
    return out;
}

}  // namespace pipoca::game
