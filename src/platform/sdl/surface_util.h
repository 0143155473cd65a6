// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CPU-side picture helpers: good downscaling (area average, with alpha weighting so edges
// do not darken) and a soft blurred silhouette for drop shadows.

#include <SDL.h>

namespace pipoca::platform {

// A new ARGB8888 copy of any surface.
SDL_Surface* toArgb(SDL_Surface* src);
// A new ARGB8888 surface of w x h: area average when shrinking, bilinear when growing.
SDL_Surface* resample(SDL_Surface* src, int w, int h);
// A black silhouette of src's alpha, shrunk to fit `maxSide`, padded by `pad` pixels on each
// side and blurred by about `pad`.
SDL_Surface* shadowSilhouette(SDL_Surface* src, int maxSide, int pad);
// Sets every pixel's colour to white, keeping alpha (tinting layers are white).
void whiten(SDL_Surface* s);

}  // namespace pipoca::platform
