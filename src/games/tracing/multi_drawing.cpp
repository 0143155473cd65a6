// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tracing/multi_drawing.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/render.h"

namespace pipoca::game {

using platform::Input;
using platform::TouchPhase;
using platform::Vec3;

// The plane is fixed once, through this object's position and with its normal turned back towards
// the camera. Without a main camera, +z serves as the viewing direction.
void MultiDrawingScript::start() {
    platform::Camera* cam = platform::Camera::main();
    Vec3 forward = cam ? cam->forward() : Vec3{0, 0, 1};
    objPlane = platform::Plane(forward * -1.0f, gameObject()->position());
}

// Leaves out untouched when there is no camera or the ray misses the plane, so a caller can preset
// a fallback.
bool MultiDrawingScript::pointerOnPlane(Vec3& out) const {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return false;
    platform::Ray ray = cam->screenPointToRay(Input::mousePosition());
    float enter = 0;
    if (!objPlane.raycast(ray, enter)) return false;
    out = ray.getPoint(enter);
    return true;
}

void MultiDrawingScript::update() {
    if (!isWriteEnabled_) return;
    bool touching = Input::touchCount() > 0;
    // Without a touch, the phase is Stationary, which matches none of the branches below, so the
    // mouse button tests decide alone.
    TouchPhase phase = touching ? Input::GetTouch(0).phase : TouchPhase::Stationary;
    auto& engine = platform::Engine::get();

    if ((touching && phase == TouchPhase::Began) || Input::GetMouseButtonDown(0)) {
        // The object's own position is the fallback if the pointer does not meet the plane.
        Vec3 at = gameObject()->position();
        if (pointerOnPlane(at)) startPos = at;
        // The stroke begins under the finger; made at the plane's centre, its trail would
        // first run from there to the finger.
        thisTrail = engine.activeScene()->instantiate(trailTemplate, nullptr);
        thisTrail->setPosition(at);
        thisTrail->setLocalRotation(0);
        if (auto* trail = thisTrail->getComponent<platform::TrailRenderer>()) {
            trail->startWidth = writeWidth;
            trail->endWidth = writeWidth;
        }
        // The stroke is now held twice, as thisTrail and in trailsArray, and whoever destroys it
        // must clear both.
        trailsArray.push_back(thisTrail);
    } else if ((touching && phase == TouchPhase::Moved) || Input::GetMouseButton(0)) {
        Vec3 at;
        if (thisTrail && pointerOnPlane(at)) thisTrail->setPosition(at);
    } else if (((touching && phase == TouchPhase::Ended) || Input::GetMouseButtonUp(0)) &&
               thisTrail) {
        // Compares the stroke's last position with its start, in world units: a press that shifts
        // by 0.05 is dropped, one ending 0.3 away stays.
        if (Vec3::distance(thisTrail->position(), startPos) < 0.1f) {
            // Taken out of the list before it is destroyed, or ClearAllTrails would destroy it a
            // second time.
            trailsArray.erase(std::remove(trailsArray.begin(), trailsArray.end(), thisTrail),
                              trailsArray.end());
            engine.destroy(thisTrail);
            thisTrail = nullptr;
        }
    }
}

void MultiDrawingScript::ClearAllTrails() {
    // With writing off, update returns at once, so a finger still held down cannot go on drawing.
    isWriteEnabled_ = false;
    auto& engine = platform::Engine::get();
    for (auto* t : trailsArray) engine.destroy(t);
    trailsArray.clear();
    thisTrail = nullptr;
}

}  // namespace pipoca::game
