// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ids of the authored tweens that a controller restarts, rewinds or plays by id alone (every
// tween of the scene with that id) or by object and id. Builders and controllers both use these
// constants, so the two can never drift apart.
//
// A tween that only decorates (a breathing speaker, spinning rays, a bouncing hint) takes an id
// that starts with kDecoPrefix, outside this list: a scene-wide restart of one of the ids below
// can then never reach it. Make such ids with deco("name").

#include <string>
#include <string_view>

namespace pipoca::ui::ids {

inline constexpr const char* kSlideIn = "slidein";
inline constexpr const char* kSlideInFromLeft = "slideinfromleft";
inline constexpr const char* kSlideOutToRight = "slideouttoright";
inline constexpr const char* kSlideInFromDown = "slideinfromdown";
inline constexpr const char* kSlideOutToDown = "slideouttodown";
inline constexpr const char* kYoyoUpper = "YOYO";
inline constexpr const char* kYoyo = "yoyo";
inline constexpr const char* kMoveIn = "movein";
inline constexpr const char* kMoveOut = "moveout";
inline constexpr const char* kFadeIn = "fadein";
inline constexpr const char* kFadeOut = "fadeout";
inline constexpr const char* kScaleIn = "scalein";
inline constexpr const char* kScaleOut = "scaleout";
inline constexpr const char* kTextSlideIn = "textslidein";
inline constexpr const char* kTextSlideOut = "textslideout";
inline constexpr const char* kBgMoveIn = "bgmovein";
inline constexpr const char* kBgMoveOut = "bgmoveout";
inline constexpr const char* kWalkIn = "walkin";
inline constexpr const char* kClick = "click";
// The splash's popcorn: its completion opens the menu.
inline constexpr const char* kBounceIn = "bouncein";

// Every id above, for tests that check each reaches exactly the objects it should.
inline constexpr const char* kAll[] = {
    kSlideIn,  kSlideInFromLeft, kSlideOutToRight, kSlideInFromDown, kSlideOutToDown, kYoyoUpper,
    kYoyo,     kMoveIn,          kMoveOut,         kFadeIn,          kFadeOut,        kScaleIn,
    kScaleOut, kTextSlideIn,     kTextSlideOut,    kBgMoveIn,        kBgMoveOut,      kWalkIn,
    kClick,    kBounceIn,
};

inline constexpr std::string_view kDecoPrefix = "deco.";

// The id of a decoration-only tween: "deco." followed by name.
inline std::string deco(std::string_view name) {
    return std::string(kDecoPrefix) + std::string(name);
}
inline bool isDeco(std::string_view id) {
    return id.substr(0, kDecoPrefix.size()) == kDecoPrefix;
}

}  // namespace pipoca::ui::ids
