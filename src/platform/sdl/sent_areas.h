// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a partial frame sends the window server. Each area the renderer redraws costs the X
// server a copy of its pixels and the frame a round trip, even where the new pixels are the
// old ones: a breathing icon whose size changes by less than a pixel redraws its box, pixel for
// pixel the same, many frames in a row. Small areas are therefore compared before and after
// the frame and only what changed in them is sent; large ones (a row of sliding cards) are
// sent as drawn, since comparing them would cost the game as much as it spares the server.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace pipoca::platform {

// The smallest box holding every pixel of `area` that differs between `before` (the area's own
// pixels, `area.w` a row) and `after` (a whole surface's, `afterPitch` bytes a row); w = h = 0
// when none does.
SDL_Rect changedBox(const uint32_t* before, const SDL_Rect& area, const uint32_t* after,
                    int afterPitch);

class SentAreas {
  public:
    // Areas of a frame up to this many pixels in all are compared.
    static constexpr long kMostComparedPixels = 16384;

    // Called just before a partial frame draws over `areas` of `screen` (32-bit pixels, the
    // last frame still on it): keeps their pixels when they are few enough to compare.
    void keep(const SDL_Surface* screen, const std::vector<SDL_Rect>& areas);
    // Called once the frame is drawn, with the same areas: what to send. Kept areas come
    // shrunk to the box of their changed pixels, or not at all when none changed; an empty list
    // means the frame looks exactly like the last one. Without a matching keep() the areas
    // come back as they are.
    const std::vector<SDL_Rect>& toSend(const SDL_Surface* screen,
                                        const std::vector<SDL_Rect>& areas);

  private:
    std::vector<uint32_t> kept_;
    std::vector<SDL_Rect> keptAreas_;
    std::vector<SDL_Rect> send_;
    bool valid_ = false;
};

}  // namespace pipoca::platform
