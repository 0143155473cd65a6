// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL events into the engine's input: the mouse (window points), touch fingers (normalised
// window coordinates), the back key (escape, or Android's back) and space, all in design
// units through the letterbox.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

#include "platform/input.h"
#include "platform/sdl/letterbox.h"

namespace pipoca::platform {

class SdlInputMapper {
  public:
    // The window in points (mouse coordinates) and its letterbox in pixels.
    void setGeometry(int windowW, int windowH, const Letterbox& lb);
    // True if the event was input and went to `in`.
    bool handle(const SDL_Event& ev, InputState& in);
    Vec2 mouseToDesign(float x, float y) const;
    Vec2 fingerToDesign(float nx, float ny) const;
    int activeFingers() const { return static_cast<int>(fingers_.size()); }

  private:
    int fingerId(SDL_TouchID t, SDL_FingerID f, bool create);
    int winW_ = 1280, winH_ = 720;
    Letterbox lb_;
    std::map<std::pair<int64_t, int64_t>, int> fingers_;
};

}  // namespace pipoca::platform
