// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generated tracing content: letters (strokes in writing order and guide dots) and
// connect-the-dots pictures (numbered dots and a background colour). Coordinates are in the
// unit box (0..1, y up) that the 512 x 512 pictures cover; toWorld places them on a picture
// drawn `size` world units wide around `centre`. Loading is strict: a missing or broken file
// gives one error line naming it and the field, and an empty result, never a crash.

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace pipoca::game::tracing {

struct TracingLetter {
    std::string letter;  // "A" or "a"
    std::string style;   // "print" or "cursive"
    std::vector<std::vector<platform::Vec2>> strokes;
    std::vector<platform::Vec2> dots;
    std::vector<int> dotStrokes;  // the stroke each dot lies on
    float dotRadius = 0;          // suggested hit area, unit box
    std::string outline, done;
};

struct DotPicture {
    std::string name;
    platform::Color background;
    std::vector<platform::Vec2> dots;
    float dotRadius = 0;
    std::string outline, done;
};

// "print" or "cursive": every letter of the set in play order (empty on error).
std::vector<TracingLetter> loadLetters(const std::string& style);
std::optional<TracingLetter> loadLetter(const std::string& relative);
std::vector<DotPicture> loadDotPictures();
std::optional<DotPicture> loadDotPicture(const std::string& relative);

inline platform::Vec3 toWorld(platform::Vec2 unit, platform::Vec3 centre, float size) {
    return {centre.x + (unit.x - 0.5f) * size, centre.y + (unit.y - 0.5f) * size, centre.z};
}

}  // namespace pipoca::game::tracing
