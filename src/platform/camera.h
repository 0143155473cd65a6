// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Orthographic camera for world-space scenes, rays and planes, and 2D circle colliders.
// Screen points are in canvas design units (1280 x 720, y up).

#include "platform/object.h"

namespace pipoca::platform {

struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 getPoint(float d) const { return origin + direction * d; }
};

struct Plane {
    Vec3 normal{0, 0, -1};
    float distance = 0;
    Plane() = default;
    Plane(Vec3 inNormal, Vec3 inPoint);
    // Distance along the ray to the plane; false when parallel or behind.
    bool raycast(const Ray& ray, float& enter) const;
};

class Camera : public Component {
  public:
    float orthographicSize = 5;  // half the view height in world units
    Color backgroundColor = Color::hex(0xbfe6ff);

    static Camera* main();
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Ray screenPointToRay(Vec3 screen) const;
    Vec3 forward() const { return {0, 0, 1}; }
    void awake() override;
    void onDestroy() override;
};

class CircleCollider2D : public Component {
  public:
    float radius = 0.5f;
    Vec2 offset;
    bool overlapsPoint(Vec2 worldPoint) const;
};

struct Physics2D {
    // The collider on an active object whose layer is in mask and that contains p, or null.
    // Later objects in hierarchy order win, as they are drawn on top.
    static CircleCollider2D* OverlapPoint(Vec2 p, int layerMask = ~0);
    // The same, except that a collider of `preferred` that contains p wins over every other:
    // where hit areas overlap, the one the caller waits for is never hidden by a later one.
    static CircleCollider2D* OverlapPoint(Vec2 p, int layerMask, const GameObject* preferred);
};

}  // namespace pipoca::platform
