// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_events.h"

#include <set>

namespace pipoca::platform {

// Turns SDL mouse, finger and key events into calls on the engine's input state, with positions in
// design coordinates. Both conversions use the window size and letterbox stored here, so these
// must be set again when either changes. A side of zero or less becomes 1, because the mouse
// conversion divides by it. The finger table lives from press to release, and handle() returns
// true just when it passed an event on.
void SdlInputMapper::setGeometry(int w, int h, const Letterbox& lb) {
    winW_ = w > 0 ? w : 1;
    winH_ = h > 0 ? h : 1;
    lb_ = lb;
}

// With a window 640 points wide and 1280 pixels of output, a mouse x of 100 becomes pixel 200
// before the letterbox maps it.
Vec2 SdlInputMapper::mouseToDesign(float x, float y) const {
    // High-DPI windows report the mouse in points, not pixels.
    return lb_.toDesign({x * lb_.outW / winW_, y * lb_.outH / winH_});
}

// SDL gives finger positions as fractions of the window, so 0.5 on 1280 pixels is 640 and the
// window size in points plays no part.
Vec2 SdlInputMapper::fingerToDesign(float nx, float ny) const {
    return lb_.toDesign({nx * lb_.outW, ny * lb_.outH});
}

// The key includes the touch device, since two devices may use the same finger number. Without
// `create`, an unknown finger gives -1.
int SdlInputMapper::fingerId(SDL_TouchID t, SDL_FingerID f, bool create) {
    auto key = std::make_pair(static_cast<int64_t>(t), static_cast<int64_t>(f));
    auto it = fingers_.find(key);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Like a phone: the lowest id not in use, so the first finger down is 0.
    std::set<int> used;
    for (auto& [k, id] : fingers_) used.insert(id);
    // With ids 0 and 2 held, the next finger gets 1.
    int id = 0;
    while (used.count(id)) ++id;
    fingers_[key] = id;
    return id;
}

bool SdlInputMapper::handle(const SDL_Event& ev, InputState& in) {
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events; taking those too would count each touch
            // twice.
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return false;
            in.mouseMove(
                mouseToDesign(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT)
                return false;
            in.mouseButton(
                ev.type == SDL_MOUSEBUTTONDOWN,
                mouseToDesign(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)));
            return true;
        case SDL_FINGERDOWN: {
            int id = fingerId(ev.tfinger.touchId, ev.tfinger.fingerId, true);
            in.touchDown(id, fingerToDesign(ev.tfinger.x, ev.tfinger.y));
            return true;
        }
        case SDL_FINGERMOTION: {
            int id = fingerId(ev.tfinger.touchId, ev.tfinger.fingerId, false);
            if (id < 0) return false;
            in.touchMove(id, fingerToDesign(ev.tfinger.x, ev.tfinger.y));
            return true;
        }
        case SDL_FINGERUP: {
            int id = fingerId(ev.tfinger.touchId, ev.tfinger.fingerId, false);
            if (id < 0) return false;
            in.touchUp(id, fingerToDesign(ev.tfinger.x, ev.tfinger.y));
            // Frees the id for the next press; left in, it would stay taken.
            fingers_.erase({static_cast<int64_t>(ev.tfinger.touchId),
                            static_cast<int64_t>(ev.tfinger.fingerId)});
            return true;
        }
        case SDL_KEYDOWN: {
            if (ev.key.repeat) return false;
            SDL_Scancode sc = ev.key.keysym.scancode;
            if (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK ||
                ev.key.keysym.sym == SDLK_AC_BACK) {
                in.keyDown(Key::Escape);
                return true;
            }
            if (sc == SDL_SCANCODE_SPACE) {
                in.keyDown(Key::Space);
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

}  // namespace pipoca::platform
