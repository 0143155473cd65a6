// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round tick or cross badge the quiz games pin on a tapped card: a white rim, a coloured
// disc and two white bars. Each game draws it at its own card's scale.

#include "platform/math.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace pipoca::game {

struct MarkBadgeSize {
    float rim, disc;          // diameters
    platform::Vec2 tickFrom;  // where both tick bars start
    float tickShort, tickLong;
    platform::Vec2 crossFrom;  // the left bar's start; the right one mirrors it
    float crossLength;
    float barWidth;
};

// An object named "RightMark" or "WrongMark" filling `parent`, hidden until the game shows it.
platform::GameObject* makeMarkBadge(platform::Scene& s, platform::GameObject* parent, bool right,
                                    const MarkBadgeSize& size);

}  // namespace pipoca::game
