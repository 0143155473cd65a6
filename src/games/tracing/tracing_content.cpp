// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tracing/tracing_content.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/log.h"

namespace pipoca::game::tracing {
namespace {

using nlohmann::json;
using platform::Vec2;

bool readJson(const std::string& relative, json& out) {
    std::string text;
    if (!platform::Assets::readText(relative, text)) return false;
    // The false argument turns parse exceptions off. Bad syntax comes back as a discarded value,
    // which the next check catches together with valid JSON that is not an object.
    out = json::parse(text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        platform::Log::error(relative + ": not a JSON object");
        return false;
    }
    return true;
}

// Accepts two spellings of a point, [0.2, 0.7] or {"x": 0.2, "y": 0.7}. Extra array elements or
// object keys are ignored, which lets a dot carry its stroke number beside its coordinates.
bool point(const json& p, Vec2& out) {
    if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number()) {
        out = {p[0].get<float>(), p[1].get<float>()};
        return true;
    }
    if (p.is_object() && p.contains("x") && p.contains("y") && p["x"].is_number() &&
        p["y"].is_number()) {
        out = {p["x"].get<float>(), p["y"].get<float>()};
        return true;
    }
    return false;
}

// One bad point fails the whole list, though out keeps the points read before it. An empty array
// succeeds, so callers that need points must check for that themselves.
bool points(const json& list, std::vector<Vec2>& out) {
    if (!list.is_array()) return false;
    for (const auto& p : list) {
        Vec2 v;
        if (!point(p, v)) return false;
        out.push_back(v);
    }
    return true;
}

// A missing key and a value of the wrong type both give an empty string, with nothing logged. The
// caller decides whether the field is required.
std::string text(const json& j, const char* key) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// Its result is always false. The loaders use it before a comma, which logs the field and then
// returns nullopt in one statement.
bool fail(const std::string& file, const char* field) {
    platform::Log::error(file + ": \"" + field + "\" is missing or malformed");
    return false;
}

platform::Color colourOf(const std::string& hex) {
    // White stands unless the text is exactly '#' plus six characters. "#ff8000" is parsed from
    // its second character on and gives 0xff8000.
    unsigned v = 0xffffff;
    if (hex.size() == 7 && hex[0] == '#')
        v = static_cast<unsigned>(std::strtoul(hex.c_str() + 1, nullptr, 16));
    return platform::Color::hex(v);
}

std::vector<std::string> index(const std::string& relative, const char* key) {
    json j;
    std::vector<std::string> out;
    if (!readJson(relative, j)) return out;
    if (!j.contains(key) || !j[key].is_array()) {
        fail(relative, key);
        return out;
    }
    // Entries that are not strings are skipped without an error, and the rest keep their order.
    for (const auto& e : j[key])
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

}  // namespace

std::optional<TracingLetter> loadLetter(const std::string& relative) {
    json j;
    if (!readJson(relative, j)) return std::nullopt;
    TracingLetter l;
    l.letter = text(j, "letter");
    l.style = text(j, "style");
    l.outline = text(j, "outline");
    l.done = text(j, "done");
    // Only the letter itself is required among the texts. Style, outline and done may stay empty.
    if (l.letter.empty()) return fail(relative, "letter"), std::nullopt;
    if (!j.contains("strokes") || !j["strokes"].is_array())
        return fail(relative, "strokes"), std::nullopt;
    for (const auto& s : j["strokes"]) {
        std::vector<Vec2> stroke;
        // Every stroke kept has at least one point.
        if (!points(s, stroke) || stroke.empty()) return fail(relative, "strokes"), std::nullopt;
        l.strokes.push_back(std::move(stroke));
    }
    if (!j.contains("dots") || !points(j["dots"], l.dots) || l.dots.empty())
        return fail(relative, "dots"), std::nullopt;
    // Adds one entry per dot, so dotStrokes stays parallel to dots; the scene builder indexes both
    // with the same i. A dot without an integer "stroke", including one in array form, counts as
    // stroke 0. Dots on strokes 0, 0, 1 give the start image to the first and third.
    for (const auto& d : j["dots"])
        l.dotStrokes.push_back(
            d.contains("stroke") && d["stroke"].is_number_integer() ? d["stroke"].get<int>() : 0);
    if (!j.contains("dotRadius") || !j["dotRadius"].is_number())
        return fail(relative, "dotRadius"), std::nullopt;
    l.dotRadius = j["dotRadius"].get<float>();
    return l;
}

std::vector<TracingLetter> loadLetters(const std::string& style) {
    std::vector<TracingLetter> out;
    // A letter that fails to load has already logged its reason and is left out, while the others
    // still load.
    for (const auto& rel : index("tracing/index.json", style.c_str()))
        if (auto l = loadLetter(rel)) out.push_back(std::move(*l));
    return out;
}

std::optional<DotPicture> loadDotPicture(const std::string& relative) {
    json j;
    if (!readJson(relative, j)) return std::nullopt;
    DotPicture p;
    p.name = text(j, "name");
    p.outline = text(j, "outline");
    p.done = text(j, "done");
    // A missing background reaches colourOf as an empty string and becomes white.
    p.background = colourOf(text(j, "background"));
    // Fewer than three dots is rejected, so the three-dot demonstration has its full path.
    if (!j.contains("dots") || !points(j["dots"], p.dots) || p.dots.size() < 3)
        return fail(relative, "dots"), std::nullopt;
    if (!j.contains("dotRadius") || !j["dotRadius"].is_number())
        return fail(relative, "dotRadius"), std::nullopt;
    p.dotRadius = j["dotRadius"].get<float>();
    return p;
}

std::vector<DotPicture> loadDotPictures() {
    std::vector<DotPicture> out;
    for (const auto& rel : index("dots/index.json", "pictures"))
        if (auto p = loadDotPicture(rel)) out.push_back(std::move(*p));
    return out;
}

}  // namespace pipoca::game::tracing
