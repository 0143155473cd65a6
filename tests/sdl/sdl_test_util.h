// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the SDL tests: a backend on SDL's dummy or offscreen drivers (no display
// needed), pixel reads, and a scratch folder.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/sdl_backend.h"

namespace sdltest {

using pipoca::platform::Color;

// A fresh folder under the test temp dir.
std::string scratchDir(const std::string& name);

// A backend that never touches a real display or audio device.
std::unique_ptr<pipoca::platform::SdlBackend> makeBackend(bool headless, int w, int h);

struct Rgb {
    int r, g, b;
};
Rgb pixel(SDL_Surface* s, int x, int y);
bool near(Rgb a, Rgb b, int tolerance = 12);
Rgb rgb(Color c);
::testing::AssertionResult pixelIs(SDL_Surface* s, int x, int y, Rgb want, int tolerance = 12);

// The picture of the frame just ticked: as the window shows it once presented (in full when
// `whole`), or offscreen as a full redraw draws it. ARGB; null when it cannot be read.
SDL_Surface* shownFrame(pipoca::platform::SdlBackend& b, bool whole = false);
// A surface's pixels as ARGB words, row after row; frees the surface. A null one fails the
// test and gives no pixels.
std::vector<Uint32> takePixels(SDL_Surface* s);

// Where shots for people to look at go: $PIPOCA_SHOT_DIR, or the scratch folder.
std::string shotDir();

}  // namespace sdltest
