#include "platform/render.h"

#include <cmath>

#include "platform/engine.h"

namespace pipoca::platform {

void TrailRenderer::lateUpdate() {
    double now = Engine::get().time();
    while (!points_.empty() && now - points_.front().time > time) points_.erase(points_.begin());
    if (!emitting) return;
    Vec3 p = gameObject()->position();
    if (points_.empty() || Vec3::distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
    else
        points_.back().time = now;
}

void ParticleSystem::Play() {
    playing_ = true;
    delayLeft_ = startDelay;
    emitAcc_ = 0;
    if (delayLeft_ <= 0) emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::emit(int n) {
    Vec3 origin = gameObject()->position();
    for (int i = 0; i < n; ++i) {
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
    if (playing_ && !loop && delayLeft_ <= 0 && particles_.empty()) playing_ = false;
}

}  // namespace pipoca::platform
