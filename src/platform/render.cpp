// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace pipoca::platform {

// Keeps the changing data behind trails and particle bursts, without drawing it. A trail drops its
// expired points, then records the object's position, and curve() turns the stored points into a
// line on request. A particle system is started by Play(), emits once its delay is over and moves
// its particles in update(). Both tell the engine when they need the next frame, so that fading
// and delayed bursts go on while the rest of the game is still.
void TrailRenderer::lateUpdate() {
    Engine& e = Engine::get();
    double now = e.time();
    while (!points_.empty() && now - points_.front().time > time) points_.erase(points_.begin());
    // The oldest point fades on its own: a frame then, whatever else rests.
    if (!points_.empty()) e.wakeIn(points_.front().time + time - now);
    if (!emitting) return;
    Vec3 p = gameObject()->position();
    // While the object rests, its newest point gets a fresh time instead of a twin, so the point
    // under the object doesn't expire.
    if (points_.empty() || Vec3::distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
    else
        points_.back().time = now;
}

std::vector<Vec3> TrailRenderer::drawnPath() const {
    // The empty case is tested here because size() - 1 would wrap around; curve() then returns an
    // empty path.
    std::vector<Vec3> out = curve(0, points_.empty() ? 0 : points_.size() - 1);
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<Vec3> TrailRenderer::curve(size_t from, size_t to) const {
    std::vector<Vec3> out;
    int n = static_cast<int>(points_.size());
    if (n == 0 || from > to || static_cast<int>(to) >= n) return out;
    // Clamped because the first piece asks for a neighbour at -1 and the last one for a neighbour
    // at n.
    auto at = [&](int i) { return points_[std::clamp(i, 0, n - 1)].position; };
    out.push_back(at(static_cast<int>(from)));
    for (int i = static_cast<int>(from); i < static_cast<int>(to); ++i) {
        // Centripetal Catmull-Rom: no loops or overshoot where the finger turned sharply.
        Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // A missing neighbour is mirrored at either end: with p1 at x 10 and p2 at x 14, p0
        // becomes x 6.
        if (i == 0) p0 = p1 + (p1 - p2);
        if (i + 2 >= n) p3 = p2 + (p2 - p1);
        // Knots are spaced by the square root of the distance. The 1e-6 floor keeps coinciding
        // points from giving equal knots, which mix() would divide by.
        float t0 = 0;
        float t1 = t0 + std::sqrt(std::max(Vec3::distance(p0, p1), 1e-6f));
        float t2 = t1 + std::sqrt(std::max(Vec3::distance(p1, p2), 1e-6f));
        float t3 = t2 + std::sqrt(std::max(Vec3::distance(p2, p3), 1e-6f));
        // Adds the in-between points only: smoothing 4 gives k = 1 to 3, at a quarter, half and
        // three quarters of the piece. With 0 or 1 the loop doesn't run and the recorded points
        // remain.
        for (int k = 1; k < std::max(1, smoothing); ++k) {
            float t = t1 + (t2 - t1) * static_cast<float>(k) / static_cast<float>(smoothing);
            auto mix = [](Vec3 a, Vec3 b, float ta, float tb, float t) {
                float w = (t - ta) / (tb - ta);
                return a + (b - a) * w;
            };
            Vec3 a1 = mix(p0, p1, t0, t1, t), a2 = mix(p1, p2, t1, t2, t),
                 a3 = mix(p2, p3, t2, t3, t);
            Vec3 b1 = mix(a1, a2, t0, t2, t), b2 = mix(a2, a3, t1, t3, t);
            out.push_back(mix(b1, b2, t1, t2, t));
        }
        out.push_back(p2);
    }
    return out;
}

void ParticleSystem::Play() {
    playing_ = true;
    delayLeft_ = startDelay;
    emitAcc_ = 0;
    // Without a delay the burst comes at once; otherwise update() counts the delay down and emits
    // when it runs out.
    if (delayLeft_ <= 0) emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::emit(int n) {
    Vec3 origin = gameObject()->position();
    for (int i = 0; i < n; ++i) {
        // 90 degrees is straight up, so a spread of 360 gives angles from -90 to 270, the full
        // circle.
        float angle = (90 + rng_.range(-spreadDegrees / 2, spreadDegrees / 2)) * kDegToRad;
        float speed = rng_.range(minSpeed, maxSpeed);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        p.age = 0;
        p.life = lifetime * rng_.range(0.7f, 1.f);
        p.rotation = rng_.range(0.f, 360.f);
        p.spin = rng_.range(-360.f, 360.f);
        p.color = colors.empty() ? Color::white()
                                 : colors[rng_.range(0, static_cast<int>(colors.size()))];
        particles_.push_back(p);
    }
}

void ParticleSystem::update() {
    float dt = Engine::get().deltaTime();
    if (playing_ && delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ <= 0) emit(burstCount);
    }
    if (playing_ && loop && emissionRate > 0 && delayLeft_ <= 0) {
        // The fraction is carried over to the next frame: 20 per second at 1/60 s adds about 0.33
        // a frame, so roughly every third frame emits one.
        emitAcc_ += emissionRate * dt;
        int n = static_cast<int>(emitAcc_);
        emitAcc_ -= n;
        emit(n);
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // A single burst ends when its last particle has died; a looping system plays until Stop().
    if (playing_ && !loop && delayLeft_ <= 0 && particles_.empty()) playing_ = false;
    // In flight, every frame; a burst still waiting for its delay wakes the loop on time.
    if (!particles_.empty() || (playing_ && loop && emissionRate > 0 && delayLeft_ <= 0))
        Engine::get().noteMotion(0);
    else if (playing_ && delayLeft_ > 0)
        Engine::get().wakeIn(delayLeft_);
}

}  // namespace pipoca::platform
