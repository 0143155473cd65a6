// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Renderer components: what to draw. Drawing itself belongs to the backend. Each renderer
// draws in the space of its object: canvas space under a Canvas, world space otherwise.

#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/object.h"
#include "platform/random.h"

namespace pipoca::platform {

class SpriteRenderer : public Component {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    Vec2 size{1, 1};  // world units
    int sortingOrder = 0;
};

class LineRenderer : public Component {
  public:
    std::vector<Vec3> positions;
    Color startColor = Color::white(), endColor = Color::white();
    float startWidth = 0.1f, endWidth = 0.1f;
    bool useWorldSpace = true;
    bool roundCaps = true;
    // The material's colour: multiplies the start and end colours when drawn.
    Color tint = Color::white();
    int sortingOrder = 0;
    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int n) { positions.resize(n > 0 ? n : 0); }
    void setPosition(int i, Vec3 p) {
        if (i >= 0 && i < positionCount()) positions[i] = p;
    }
};

// Records the path of its moving object; points older than `time` fade away.
class TrailRenderer : public Component {
  public:
    float time = 5;
    float startWidth = 0.2f, endWidth = 0.2f;
    Color startColor = Color::white(), endColor = Color::white();
    float minVertexDistance = 0.02f;
    bool emitting = true;
    int sortingOrder = 0;
    struct Point {
        Vec3 position;
        double time;
    };
    // Ink: the path is drawn as a curve through the recorded points with this many pieces
    // between two of them, so a fast finger draws a round stroke instead of a polygon.
    int smoothing = 0;
    const std::vector<Point>& points() const { return points_; }
    // The recorded positions, newest first, with the curve's in-between points when smoothing.
    std::vector<Vec3> drawnPath() const;
    // The curve oldest first over the pieces between points [from, to] (in-between points
    // included). A piece depends on the points next to it, so one that ends two or more points
    // before the newest stays as it is while the finger goes on: `settledPieces()`.
    std::vector<Vec3> curve(size_t from, size_t to) const;
    size_t settledPieces() const { return points_.size() >= 3 ? points_.size() - 2 : 0; }
    void Clear() { points_.clear(); }
    void lateUpdate() override;

  private:
    std::vector<Point> points_;
};

enum class ParticleShape { Circle, Star, Sprite };

// A burst of sprites with velocity, gravity and fade.
class ParticleSystem : public Component {
  public:
    float startDelay = 0;
    int burstCount = 30;
    float lifetime = 1.2f;
    float minSpeed = 150, maxSpeed = 450;  // units per second
    float spreadDegrees = 360;             // around straight up
    float gravity = -600;
    float startSize = 24, endSize = 6;
    std::vector<Color> colors{Color::hex(0xffd23f), Color::hex(0xff6b6b), Color::hex(0x4ecdc4),
                              Color::hex(0x9b5de5)};
    ParticleShape shape = ParticleShape::Star;
    std::shared_ptr<Sprite> sprite;
    bool loop = false;
    float emissionRate = 0;  // extra particles per second while looping
    int sortingOrder = 100;

    void Play();
    void Stop(bool clear = true);
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    struct Particle {
        Vec3 position, velocity;
        float age, life, rotation, spin;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    void update() override;

  private:
    void emit(int n);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float delayLeft_ = 0;
    float emitAcc_ = 0;
    Random::Generator rng_{0x51ed2701u};
};

}  // namespace pipoca::platform
