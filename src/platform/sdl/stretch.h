// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scaled copies for SDL's software renderer. A scaled copy that blends or is tinted, or that
// crosses the target's edge, is stretched by SDL into a temporary surface of its size on every
// draw: allocated, cleared, and (over glibc's mmap threshold) mapped, faulted in and unmapped
// again, frame after frame while a card zooms. Here it is stretched into one kept texture and
// that is blended unscaled: the pixels SDL's own two steps give, without the temporaries, and
// the same whether the copy is clipped or not, so a partial redraw matches a whole one.

#include <SDL.h>

namespace pipoca::platform {

class StretchScratch {
  public:
    StretchScratch() = default;
    ~StretchScratch() { drop(); }
    StretchScratch(const StretchScratch&) = delete;
    StretchScratch& operator=(const StretchScratch&) = delete;

    // Draws the part `src` (null: all) of `t` into `dst` with the texture's own tint, opacity,
    // blend and scale modes, as SDL_RenderCopyF would on a software renderer. False when this
    // copy is not one it takes (unscaled, another pixel format, too large): the caller draws
    // it as usual.
    bool copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst);
    // Frees the kept texture (a new scene makes it again at the size it needs).
    void drop();
    int width() const { return w_; }
    int height() const { return h_; }

  private:
    SDL_Texture* tex_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int w_ = 0, h_ = 0;
    Uint32 format_ = 0;
};

}  // namespace pipoca::platform
