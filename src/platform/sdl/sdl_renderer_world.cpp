// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renderers that are not UI widgets: pictures, lines, trails and particles, in canvas space
// under a canvas and in world space (through the main camera) otherwise.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/tessellate.h"

namespace pipoca::platform {
namespace {
Color mulAlpha(Color c, float a) {
    return c.withAlpha(c.a * a);
}
// Degrees between the turns a star particle is drawn at.
constexpr float kParticleTurnStep = 4;
}  // namespace

void SdlRenderer::drawSprite(const SpriteRenderer& r, const Space& s, float alpha) {
    if (!r.sprite || r.sprite->missing) return;
    Affine m = r.gameObject()->worldMatrix();
    float k = pxPerUnit(s) * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const Tex* t = textures_->sprite(*r.sprite, r.size.x * k, r.size.y * k);
    if (!t) return;
    Vec2 half = r.size / 2;
    drawTexture(*t, {-half.x, half.y}, {half.x, -half.y}, m, s, toSdl(mulAlpha(r.color, alpha)),
                false);
}

void SdlRenderer::drawLine(const LineRenderer& r, const Space& s, float alpha) {
    if (r.positions.empty()) return;
    Affine m = r.gameObject()->worldMatrix();
    std::vector<Vec2> pts;
    std::vector<float> lengths{0};
    for (size_t i = 0; i < r.positions.size(); ++i) {
        Vec3 w = r.useWorldSpace ? r.positions[i] : m.apply(r.positions[i]);
        pts.push_back(toPx(s, w));
        if (i > 0) lengths.push_back(lengths.back() + (pts[i] - pts[i - 1]).length());
    }
    float total = lengths.back();
    std::vector<float> hw;
    std::vector<SDL_Color> cols;
    for (size_t i = 0; i < pts.size(); ++i) {
        float f = total > 0 ? lengths[i] / total : 0;
        hw.push_back(lerp(r.startWidth, r.endWidth, f) * pxPerUnit(s) / 2);
        Color c = lerp(r.startColor, r.endColor, f);
        c = {c.r * r.tint.r, c.g * r.tint.g, c.b * r.tint.b, c.a * r.tint.a};
        cols.push_back(toSdl(mulAlpha(c, alpha)));
    }
    tess::polyline(list_, pts, hw, cols, r.roundCaps);
}

void SdlRenderer::drawTrail(const TrailRenderer& r, const Space& s, float alpha) {
    const auto& points = r.points();
    if (points.empty() || r.time <= 0) return;
    if (r.smoothing > 1) {
        drawInk(r, s, alpha);
        return;
    }
    double now = Engine::get().time();
    std::vector<Vec2> pts;
    std::vector<float> hw;
    std::vector<SDL_Color> cols;
    // Newest first: the head has the start width and colour.
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        float f = clamp01(static_cast<float>((now - it->time) / r.time));
        pts.push_back(toPx(s, it->position));
        hw.push_back(lerp(r.startWidth, r.endWidth, f) * pxPerUnit(s) / 2);
        cols.push_back(toSdl(mulAlpha(lerp(r.startColor, r.endColor, f), alpha)));
    }
    tess::polyline(list_, pts, hw, cols, true);
}

namespace {
// One run of ink through pixel points: where the finger turned back, the curve is drawn in
// pieces, each with round ends (a mitre there would leave a spike); lesser turns get a round
// join.
void inkRun(DrawList& list, const std::vector<Vec2>& pts, float halfWidth, SDL_Color c) {
    if (pts.size() == 1) {
        tess::polyline(list, pts, {halfWidth}, {c}, true);
        return;
    }
    size_t from = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        bool last = i + 1 == pts.size();
        float turn = 1;
        if (!last) {
            Vec2 a = pts[i] - pts[i - 1], b = pts[i + 1] - pts[i];
            float la = a.length(), lb = b.length();
            if (la > 0 && lb > 0) turn = (a.x * b.x + a.y * b.y) / (la * lb);
        }
        if (turn < 0.87f)
            tess::fillPolygon(list,
                              tess::ellipseOutline({pts[i].x - halfWidth, pts[i].y - halfWidth,
                                                    2 * halfWidth, 2 * halfWidth},
                                                   tess::arcSegments(halfWidth, 360)),
                              c);
        if (last || turn < 0) {
            std::vector<Vec2> run(pts.begin() + static_cast<long>(from),
                                  pts.begin() + static_cast<long>(i) + 1);
            tess::polyline(list, run, std::vector<float>(run.size(), halfWidth),
                           std::vector<SDL_Color>(run.size(), c), true);
            from = i;
        }
    }
}
// Pieces of ink laid out once: a settled stretch of the curve is kept as a recording.
constexpr size_t kInkChunk = 12;
}  // namespace

void SdlRenderer::drawInk(const TrailRenderer& r, const Space& s, float alpha) {
    const auto& points = r.points();
    double now = Engine::get().time();
    // Ink: one width and colour along the curve (its points are older than a frame only by the
    // pieces between them, so the fade of a short trail is not needed).
    float f = clamp01(static_cast<float>((now - points.back().time) / r.time));
    float halfWidth = lerp(r.startWidth, r.endWidth, f) * pxPerUnit(s) / 2;
    SDL_Color c = toSdl(mulAlpha(lerp(r.startColor, r.endColor, f), alpha));
    Vec2 o = toPx(s, {0, 0, 0}), u = toPx(s, {1, 1, 0});
    const float key[] = {o.x, o.y, u.x, u.y, halfWidth};
    Ink& ink = ink_[&r];
    ink.frame = frame_;
    bool same = std::memcmp(ink.key, key, sizeof key) == 0 &&
                std::memcmp(&ink.color, &c, sizeof c) == 0 && ink.first == points.front().time &&
                ink.settled <= r.settledPieces();
    if (!same) {
        ink.chunks.clear();
        ink.settled = 0;
        std::memcpy(ink.key, key, sizeof key);
        ink.color = c;
        ink.first = points.front().time;
    }
    for (const DrawList::Recording& chunk : ink.chunks) list_.replay(chunk);
    auto lay = [&](size_t from, size_t to) {
        std::vector<Vec2> pts;
        for (const Vec3& p : r.curve(from, to)) pts.push_back(toPx(s, p));
        inkRun(list_, pts, halfWidth, c);
    };
    // Only the newest stretch is laid out anew each frame; once a chunk of it has settled it
    // is laid out one last time and kept.
    size_t settled = r.settledPieces();
    if (settled >= ink.settled + kInkChunk) {
        DrawList::Mark mark = list_.mark();
        lay(ink.settled, settled);
        ink.chunks.emplace_back();
        list_.record(mark, ink.chunks.back());
        ink.settled = settled;
    }
    lay(ink.settled, points.size() - 1);
}

void SdlRenderer::drawParticles(const ParticleSystem& ps, const Space& s, float alpha) {
    for (const auto& p : ps.particles()) {
        float t = p.life > 0 ? clamp01(p.age / p.life) : 1;
        float size = lerp(ps.startSize, ps.endSize, t) * pxPerUnit(s);
        if (size < 0.5f) continue;
        // Full strength for most of the life, then a quick fade.
        float fade = t < 0.6f ? 1.f : 1.f - (t - 0.6f) / 0.4f;
        Color c = mulAlpha(p.color, alpha * fade);
        Vec2 centre = toPx(s, p.position);
        switch (ps.shape) {
            case ParticleShape::Circle:
            case ParticleShape::Star: {
                // A white one per size and turn (a star looks the same every 72 degrees),
                // tinted: a copy each rather than a fan of blended triangles each. A star's
                // turns lie side by side in one texture per size, made at once: a burst of
                // stars that grow, shrink and spin would otherwise make hundreds of textures.
                bool star = ps.shape == ParticleShape::Star;
                int px = std::max(1, static_cast<int>(std::lround(size)));
                float turn = star ? std::fmod(std::fmod(-p.rotation, 72.f) + 72.f, 72.f) : 0;
                constexpr int kTurns = static_cast<int>(72 / kParticleTurnStep);
                int step = static_cast<int>(std::lround(turn / kParticleTurnStep)) % kTurns;
                ShapeTextures::Key key{{star ? -3 : -2, px, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
                int side = px + 4;
                float mid = static_cast<float>(side) / 2;
                const Tex* t = shapes_->find(key);
                if (!t)
                    t = shapes_->make(
                        key, star ? side * kTurns : side, side, static_cast<float>(px),
                        static_cast<float>(px), [&](DrawList& dl) {
                            float r = static_cast<float>(px) / 2;
                            SDL_Color white{255, 255, 255, 255};
                            if (star)
                                for (int k = 0; k < kTurns; ++k)
                                    tess::fillPolygon(
                                        dl,
                                        tess::starOutline({mid + static_cast<float>(k * side), mid},
                                                          r, px * 0.21f, k * kParticleTurnStep),
                                        white);
                            else
                                tess::fillPolygon(
                                    dl,
                                    tess::ellipseOutline({mid - r, mid - r, 2 * r, 2 * r},
                                                         std::max(8, tess::arcSegments(r, 360))),
                                    white);
                        });
                if (t) {
                    float x = std::round(centre.x - mid), y = std::round(centre.y - mid);
                    if (star)
                        list_.copyPart(*t, {step * side, 0, side, side}, x, y, toSdl(c));
                    else
                        list_.copy(*t, x, y, static_cast<float>(t->w), static_cast<float>(t->h),
                                   toSdl(c));
                    break;
                }
                // No render targets here: as triangles.
                if (star)
                    tess::fillPolygon(
                        list_, tess::starOutline(centre, size / 2, size * 0.21f, -p.rotation),
                        toSdl(c));
                else
                    tess::fillPolygon(
                        list_,
                        tess::ellipseOutline({centre.x - size / 2, centre.y - size / 2, size, size},
                                             std::max(8, tess::arcSegments(size / 2, 360))),
                        toSdl(c));
                break;
            }
            case ParticleShape::Sprite: {
                if (!ps.sprite || ps.sprite->missing) break;
                const Tex* tex = textures_->sprite(*ps.sprite, size, size);
                if (!tex) break;
                float rad = -p.rotation * kDegToRad, cs = std::cos(rad), sn = std::sin(rad);
                Vec2 corners[4];
                const Vec2 local[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (int i = 0; i < 4; ++i) {
                    Vec2 v = local[i] * (size / 2);
                    corners[i] = centre + Vec2{v.x * cs - v.y * sn, v.x * sn + v.y * cs};
                }
                tess::quad(list_, *tex, corners, toSdl(c));
                break;
            }
        }
    }
}

}  // namespace pipoca::platform
