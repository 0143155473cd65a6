// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tracing/dot_chain.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/tween.h"

namespace pipoca::game::tracing {

using platform::GameObject;

std::vector<GameObject*> childrenOf(GameObject* parent) {
    return parent ? parent->children() : std::vector<GameObject*>{};
}

platform::CircleCollider2D* pointerHit(int layerMask, const GameObject* expected) {
    using platform::Input;
    if (!Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) return nullptr;
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return nullptr;
    platform::Vec3 world = cam->screenToWorldPoint(Input::mousePosition());
    return platform::Physics2D::OverlapPoint({world.x, world.y}, layerMask, expected);
}

// The collider must sit on the dot object itself; one on a child would not match.
bool isHitAreaOf(const platform::CircleCollider2D* hit, const GameObject* dot) {
    return hit && dot && hit->gameObject() == dot;
}

void rewindAll(GameObject* obj) {
    if (!obj) return;
    for (auto* a : obj->getComponents<platform::TweenAnimation>()) a->rewind();
}

void restart(GameObject* obj, const char* id) {
    if (obj) platform::Engine::get().tweens().restart(obj, id);
}

}  // namespace pipoca::game::tracing

namespace pipoca::game {

using platform::Vec3;

namespace {
constexpr double kHandFps = 30;
}  // namespace

void DemoHandScript::start() {
    if (!strokes.empty() && !strokes[0].empty()) placeAt(strokes[0][0]);
    rest_ = restSeconds;
}

void DemoHandScript::placeAt(Vec3 p) {
    gameObject()->setLocalPosition(p - fingertip);
}

void DemoHandScript::update() {
    if (strokes.empty()) return;
    platform::Engine& e = platform::Engine::get();
    float dt = e.deltaTime();
    if (rest_ > 0) {
        rest_ -= dt;
        e.wakeIn(rest_);  // a loop at rest wakes when the hand sets off again
        return;
    }
    // Gliding along the stroke, over and over until the child takes over: like a cartoon's,
    // 30 frames a second are plenty.
    e.noteMotion(kHandFps, gameObject());
    const auto& s = strokes[stroke_ % strokes.size()];
    along_ += speed * dt;
    // Walk the polyline to the distance travelled.
    float left = along_;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        float d = Vec3::distance(s[i], s[i + 1]);
        if (left <= d && d > 0) {
            placeAt(s[i] + (s[i + 1] - s[i]) * (left / d));
            return;
        }
        left -= d;
    }
    // End of this stroke: lift, and go to the next one (or start over after a rest).
    if (!s.empty()) placeAt(s.back());
    along_ = 0;
    stroke_ = (stroke_ + 1) % strokes.size();
    rest_ = stroke_ == 0 ? restSeconds * 1.6f : restSeconds * 0.5f;
    const auto& next = strokes[stroke_];
    if (!next.empty() && stroke_ == 0) placeAt(next[0]);
}

}  // namespace pipoca::game
