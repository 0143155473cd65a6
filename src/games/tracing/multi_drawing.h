// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finger ink over the letter-tracing screens: each stroke is its own object made from a
// template with a trail renderer, lying on a plane that faces the camera, kept until the
// owner erases the whole drawing. Only the first finger (or the mouse) draws; input is
// handled only while IsWriteEnabled. A stroke starts where the finger went down, so its ink
// never streaks in from the plane's centre; a tap leaves no stroke.

#include <vector>

#include "platform/camera.h"
#include "platform/object.h"

namespace pipoca::game {

class MultiDrawingScript : public platform::Component {
  public:
    platform::Prefab trailTemplate;
    platform::GameObject* thisTrail = nullptr;
    platform::Vec3 startPos;
    platform::Plane objPlane;
    float writeWidth = 1.0f;
    std::vector<platform::GameObject*> trailsArray;

    bool IsWriteEnabled() const { return isWriteEnabled_; }
    void setIsWriteEnabled(bool on) { isWriteEnabled_ = on; }
    // Erases every stroke and disables drawing.
    void ClearAllTrails();

    void start() override;
    void update() override;

  private:
    // Where the pointer's ray meets the drawing plane, if it does.
    bool pointerOnPlane(platform::Vec3& out) const;
    bool isWriteEnabled_ = false;
};

}  // namespace pipoca::game
