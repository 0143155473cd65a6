// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What connect the dots and letter writing share: dots are the children of a parent in the
// order they must be touched, and the pointer (mouse, or the first finger) is hit-tested in
// world space on a layer mask while it is down. Also the demonstrating hand.

#include <vector>

#include "platform/camera.h"
#include "platform/object.h"

namespace pipoca::game::tracing {

std::vector<platform::GameObject*> childrenOf(platform::GameObject* parent);

// The hit area under the pointer this frame on the mask's layers, or null. Only while the
// primary pointer is held or was pressed this frame. Where hit areas overlap, the expected
// dot's wins, so a finger anywhere inside it takes it.
platform::CircleCollider2D* pointerHit(int layerMask, const platform::GameObject* expected);

// Is hit the circular hit area of dot?
bool isHitAreaOf(const platform::CircleCollider2D* hit, const platform::GameObject* dot);

// Back to the resting state: every authored animation of the dot, delays included.
void rewindAll(platform::GameObject* obj);

// Restarts obj's authored animations of `id` (nothing for a null obj).
void restart(platform::GameObject* obj, const char* id);

}  // namespace pipoca::game::tracing

namespace pipoca::game {

// A hand that shows how to trace: it glides along each stroke in turn (lifting between
// strokes), rests, and starts over, until it is hidden.
class DemoHandScript : public platform::Component {
  public:
    std::vector<std::vector<platform::Vec3>> strokes;  // in the parent's space
    float speed = 3.2f;                                // world units per second
    float restSeconds = 0.9f;                          // before each stroke and at the end
    // Where the fingertip is inside the hand's picture (offset from the object's centre).
    platform::Vec3 fingertip{0, 0, 0};

    void start() override;
    void update() override;

  private:
    void placeAt(platform::Vec3 p);
    size_t stroke_ = 0;
    float along_ = 0;
    float rest_ = 0;
};

}  // namespace pipoca::game
