// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small scene that uses everything the SDL renderer draws, at known places, so tests can
// look at pixels and people can look at the picture.

#include <string>

#include "platform/scene.h"

namespace pipoca::platform {
class Engine;
}

namespace demo {

// Where things are, in design units (y up).
constexpr float kMarkerX = 100, kMarkerY = 100;   // a small pure red square near the bottom-left
constexpr float kButtonX = 1080, kButtonY = 560;  // centre of a 160 x 120 button card

// Registers "demo" (the full picture) with the engine and makes it the start-up scene.
// `spritePath` is a PNG the scene shows as a picture and as a world-space sprite.
void registerDemo(pipoca::platform::Engine& e, const std::string& spritePath);
// Writes a 64 x 32 PNG: left half red, right half blue. False if it can't.
bool writeTestSprite(const std::string& path);

// Counts clicks on the demo's button.
extern int buttonClicks;

}  // namespace demo
