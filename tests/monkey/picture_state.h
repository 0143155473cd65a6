// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each active object would put on the screen, as one number an object: the headless
// backend draws nothing, so a test that asks "did the picture change?" compares these.

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace pipoca::game::testing {

// Gives each object that forEachObject visits a 64-bit hash of its looks and keeps the hashes by
// object address. The constructor fills the map once through lookOf and no method changes it
// later, so a test builds one snapshot before an action and another after it, then compares them.
// Equal hashes stand for equal looks, up to a chance collision. The pointers serve as keys and are
// not followed after construction, so one returned for an object that is gone may no longer point
// to a live object.
class PictureState {
  public:
    // Reads every active object now.
    explicit PictureState(const platform::Engine& e) {
        e.forEachObject([this](platform::GameObject* o) { looks_[o] = lookOf(o); });
    }
    // The objects that look different in `before` (or are new), except those in `skip`.
    std::set<const platform::GameObject*> changedSince(
        const PictureState& before, const std::set<const platform::GameObject*>& skip) const {
        std::set<const platform::GameObject*> out;
        for (const auto& [o, look] : looks_) {
            if (skip.count(o)) continue;
            auto it = before.looks_.find(o);
            if (it == before.looks_.end() || it->second != look) out.insert(o);
        }
        for (const auto& [o, look] : before.looks_)
            if (!looks_.count(o) && !skip.count(o)) out.insert(o);  // gone
        return out;
    }
    bool sameAs(const PictureState& other) const { return looks_ == other.looks_; }

  private:
    // The multiplication comes after the xor, so order counts: mixing 1 then 2 differs from mixing
    // 2 then 1. Overflow simply wraps, as the type is unsigned.
    static uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }
    // Takes the exact bit pattern, so the smallest change in a float shows, and 0.0 and -0.0 count
    // as different.
    static uint64_t bits(float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return u;
    }
    static uint64_t mixColor(uint64_t h, platform::Color c) {
        for (float v : {c.r, c.g, c.b, c.a}) h = mix(h, bits(v));
        return h;
    }
    static uint64_t lookOf(const platform::GameObject* o) {
        using namespace platform;
        uint64_t h = 1469598103934665603ull;
        Affine m = o->worldMatrix();
        for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty, o->pressFactor()}) h = mix(h, bits(v));
        if (o->hasRect()) {
            Vec2 s = o->size();
            h = mix(mix(h, bits(s.x)), bits(s.y));
        }
        if (auto* g = o->getComponent<Graphic>()) h = mixColor(h, g->color);
        // The sprite counts by its address: a swap to another sprite object shows, a change inside
        // the same object does not.
        if (auto* i = o->getComponent<Image>())
            h = mix(h, reinterpret_cast<uintptr_t>(i->sprite.get()) + 3 * i->shadow);
        if (auto* g = o->getComponent<CanvasGroup>()) h = mix(h, bits(g->alpha()));
        if (auto* t = o->getComponent<Text>()) h = mix(h, std::hash<std::string>()(t->text));
        if (auto* s = o->getComponent<SpriteRenderer>()) {
            h = mixColor(mix(h, reinterpret_cast<uintptr_t>(s->sprite.get())), s->color);
        }
        if (auto* l = o->getComponent<LineRenderer>()) {
            h = mixColor(mixColor(h, l->startColor), l->endColor);
            // Only x and y are mixed in, so a point that moves in z alone leaves the hash as it
            // was.
            for (const Vec3& p : l->positions) h = mix(mix(h, bits(p.x)), bits(p.y));
        }
        if (auto* t = o->getComponent<TrailRenderer>())
            for (const auto& p : t->points())
                h = mix(mix(h, bits(p.position.x)), bits(p.position.y));
        if (auto* p = o->getComponent<ParticleSystem>())
            for (const auto& q : p->particles())
                h = mix(mix(h, bits(q.position.x)), bits(q.position.y));
        return h;
    }
    std::map<const platform::GameObject*, uint64_t> looks_;
};

}  // namespace pipoca::game::testing
