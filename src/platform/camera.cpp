// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/ui.h"

namespace pipoca::platform {
namespace {
// Converts between screen and world points for an unrotated orthographic view, and answers ray,
// plane and circle hit tests. Cameras join one shared list when they wake and leave it when
// destroyed; main() takes the first active one. Point queries walk the engine's objects, so an
// Engine must exist.
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

Plane::Plane(Vec3 n, Vec3 p) {
    float len = n.length();
    normal = len > 0 ? n / len : Vec3{0, 0, -1};
    // Chosen so that dot(normal, x) + distance is 0 for a point x on the plane.
    distance = -Vec3::dot(normal, p);
}

bool Plane::raycast(const Ray& ray, float& enter) const {
    float denom = Vec3::dot(ray.direction, normal);
    float num = -Vec3::dot(ray.origin, normal) - distance;
    if (std::fabs(denom) < 1e-6f) {
        enter = 0;
        return false;
    }
    // With the plane z = 0, normal (0, 0, -1), and a ray from z = -10 along +z: -10 / -1 = 10.
    // Behind the origin the value is negative and the result false.
    enter = num / denom;
    return enter > 0;
}

void Camera::awake() {
    cameras().push_back(this);
}
void Camera::onDestroy() {
    cameras().erase(std::remove(cameras().begin(), cameras().end(), this), cameras().end());
}

Camera* Camera::main() {
    for (auto* c : cameras())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    Vec3 cam = gameObject()->position();
    // At size 5 and height 720 this is 10 / 720, so 72 design units make one world unit on both
    // axes.
    float unitsPerDesign = orthographicSize * 2 / kDesignHeight;
    return {cam.x + (s.x - kDesignWidth / 2) * unitsPerDesign,
            cam.y + (s.y - kDesignHeight / 2) * unitsPerDesign, cam.z + s.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    Vec3 cam = gameObject()->position();
    float designPerUnit = kDesignHeight / (orthographicSize * 2);
    return {(w.x - cam.x) * designPerUnit + kDesignWidth / 2,
            (w.y - cam.y) * designPerUnit + kDesignHeight / 2, w.z - cam.z};
}

Ray Camera::screenPointToRay(Vec3 s) const {
    Vec3 p = screenToWorldPoint({s.x, s.y, 0});
    return {p, forward()};
}

bool CircleCollider2D::overlapsPoint(Vec2 p) const {
    GameObject* o = gameObject();
    Vec3 c = o->transformPoint({offset.x, offset.y, 0});
    Vec3 s = o->lossyScale();
    // The larger scale keeps the shape a circle: radius 0.5 at scale (2, -3) gives 1.5.
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    float dx = p.x - c.x, dy = p.y - c.y;
    return dx * dx + dy * dy <= r * r;
}

CircleCollider2D* Physics2D::OverlapPoint(Vec2 p, int mask) {
    return OverlapPoint(p, mask, nullptr);
}

CircleCollider2D* Physics2D::OverlapPoint(Vec2 p, int mask, const GameObject* preferred) {
    CircleCollider2D* hit = nullptr;
    bool preferredHit = false;
    Engine::get().forEachObject([&](GameObject* o) {
        // The walk can't be cut short, so once the preferred object is hit the remaining ones
        // return here.
        if (preferredHit || !(mask & (1 << (o->layer & 31)))) return;
        for (auto* c : o->getComponents<CircleCollider2D>()) {
            if (!c->isActiveAndEnabled() || !c->overlapsPoint(p)) continue;
            hit = c;
            if (o == preferred) {
                preferredHit = true;
                break;
            }
        }
    });
    return hit;
}

}  // namespace pipoca::platform
