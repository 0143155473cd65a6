// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/sdl/frame_cache.h"
#include "platform/sdl/tessellate.h"

namespace pipoca::platform {
namespace {
// Counted in endFrame() calls, as frame_ is.
constexpr uint64_t kUnusedFrames = 300;

// A positive `segments` fixes the number of points, so that two outlines can be paired; otherwise
// it follows from the curve's size in pixels. A rectangle ignores it.
std::vector<Vec2> outlineOf(ImageShape shape, Rect r, float radius, float pxPerUnit, int segments) {
    switch (shape) {
        case ImageShape::RoundedRect: {
            // The floor keeps the corners round even for a radius below zero, which an outline
            // thicker than the radius gives the inner shape: radius 4 with outline 6 asks for -2
            // and gets 0.01, with as many points as the outer corner.
            float rad = std::max(0.01f, std::min(radius, std::min(r.w, r.h) / 2));
            int seg = segments > 0 ? segments : tess::arcSegments(rad * pxPerUnit, 90);
            return tess::roundedRectOutline(r, rad, seg);
        }
        case ImageShape::Ellipse: {
            int seg =
                segments > 0
                    ? segments
                    : std::max(16, tess::arcSegments(std::max(r.w, r.h) / 2 * pxPerUnit, 360));
            return tess::ellipseOutline(r, seg);
        }
        default:
            return tess::rectOutline(r);
    }
}
// Segments per corner (rounded) or around (ellipse) the outer outline uses, so an inner
// outline can match it vertex for vertex.
int segmentsOf(const ShapeStyle& s, float pxPerUnit) {
    Rect r = s.rect;
    if (s.shape == ImageShape::RoundedRect) {
        // Must clamp the radius just as outlineOf() does, or the count would belong to another
        // curve.
        float rad = std::max(0.01f, std::min(s.radius, std::min(r.w, r.h) / 2));
        return tess::arcSegments(rad * pxPerUnit, 90);
    }
    if (s.shape == ImageShape::Ellipse)
        return std::max(16, tess::arcSegments(std::max(r.w, r.h) / 2 * pxPerUnit, 360));
    return 0;
}
// Breaks the outline's edges along x at from + k * every (a point closer than a tenth of a
// unit to an end is left out: its edge's direction would be noise).
void splitAlongX(std::vector<Vec2>& pts, float from, float every) {
    if (every <= 0 || pts.size() < 2) return;
    std::vector<Vec2> out;
    out.reserve(pts.size() * 2);
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
        out.push_back(p);
        // Only exactly horizontal edges are broken, the closing one included; round corners and
        // upright sides pass through unchanged.
        if (p.y != q.y || std::fabs(q.x - p.x) <= every) continue;
        float lo = std::min(p.x, q.x), hi = std::max(p.x, q.x);
        // k0 and k1 are the first and last breaks strictly inside the edge. From 10 to 50 with
        // from = 10 and every = 15 they are 1 and 2, which gives breaks at 25 and 40.
        int k0 = static_cast<int>(std::floor((lo - from) / every)) + 1;
        int k1 = static_cast<int>(std::ceil((hi - from) / every)) - 1;
        auto at = [&](int k) { return from + static_cast<float>(k) * every; };
        // Points must follow the edge's own direction, so a leftward edge takes them from k1 down;
        // otherwise the outline would double back on itself.
        if (q.x > p.x) {
            for (int k = k0; k <= k1; ++k)
                if (at(k) > lo + 0.1f && at(k) < hi - 0.1f) out.push_back({at(k), p.y});
        } else {
            for (int k = k1; k >= k0; --k)
                if (at(k) > lo + 0.1f && at(k) < hi - 0.1f) out.push_back({at(k), p.y});
        }
    }
    pts.swap(out);
}
// Where a split outline's breaks are counted from: the end of its left round corners.
float splitFrom(const ShapeStyle& s) {
    float rad = s.shape == ImageShape::RoundedRect
                    ? std::max(0.01f, std::min(s.radius, std::min(s.rect.w, s.rect.h) / 2))
                    : 0;
    return s.rect.x + rad;
}
}  // namespace

void tessellateShape(DrawList& dl, const ShapeStyle& s, const PixelMap& map) {
    Rect r = s.rect;
    // Also keeps the division by r.h in colorsFor away from zero.
    if (r.w <= 0 || r.h <= 0) return;
    int seg = segmentsOf(s, map.pxPerUnit);
    auto toPx = [&](const std::vector<Vec2>& local) {
        std::vector<Vec2> out;
        out.reserve(local.size());
        for (Vec2 v : local) out.push_back(map.apply(v));
        return out;
    };
    // Colours come from the local y, before mapping, and span the whole rect even for the inner
    // outline, so an outline does not squeeze the gradient.
    auto colorsFor = [&](const std::vector<Vec2>& local) {
        std::vector<SDL_Color> out;
        out.reserve(local.size());
        for (Vec2 v : local)
            out.push_back(toSdl(lerp(s.bottom, s.top, clamp01((v.y - r.y) / r.h))));
        return out;
    };
    std::vector<Vec2> outer = outlineOf(s.shape, r, s.radius, map.pxPerUnit, seg);
    const bool split = s.splitEvery > 0 && s.shape != ImageShape::Ellipse;
    if (split) splitAlongX(outer, splitFrom(s), s.splitEvery);
    // At half the shorter side the outline meets itself: a 100 x 20 shape with outline 15 gets 10,
    // and an inside of 80 x 0.
    float ow = std::min(s.outline, std::min(r.w, r.h) / 2);
    if (ow <= 0) {
        if (s.top.a > 0 || s.bottom.a > 0) tess::fillPolygon(dl, toPx(outer), colorsFor(outer));
        return;
    }
    Rect in{r.x + ow, r.y + ow, r.w - 2 * ow, r.h - 2 * ow};
    // Taking ow off the radius keeps the corners concentric, and passing the outer `seg` gives
    // both outlines the same number of points.
    std::vector<Vec2> inner = outlineOf(s.shape, in, s.radius - ow, map.pxPerUnit, seg);
    if (split) {
        // The inner corners share the outer ones' centres: its straight edges break at the
        // same x, vertex for vertex (else neither breaks).
        std::vector<Vec2> cut = inner;
        splitAlongX(cut, splitFrom(s), s.splitEvery);
        // The counts can differ when the inner edges are shorter. A plain rectangle 100 wide,
        // split every 30, breaks at 30, 60 and 90, but with an outline of 12 its inner edge runs
        // from 12 to 88 and breaks only at 30 and 60.
        if (cut.size() == outer.size())
            inner.swap(cut);
        else
            outer = outlineOf(s.shape, r, s.radius, map.pxPerUnit, seg);
    }
    // The ring is built from paired vertices, so if the counts still differ both outlines fall
    // back to plain rectangles.
    if (inner.size() != outer.size()) inner = tess::rectOutline(in), outer = tess::rectOutline(r);
    tess::fillOutlined(dl, toPx(outer), toPx(inner), colorsFor(inner), toSdl(s.outlineColor));
}

namespace {
// Fixed point for keys: with k = 8, widths of 100 and 100.04 both become 800 and share a texture,
// while 100.1 becomes 801.
int32_t q(float v, float k) {
    return static_cast<int32_t>(std::lround(v * k));
}
int32_t pack(Color c) {
    SDL_Color k = toSdl(c);
    return static_cast<int32_t>((uint32_t(k.r) << 24) | (uint32_t(k.g) << 16) |
                                (uint32_t(k.b) << 8) | k.a);
}
}  // namespace

// The slot order is shared with sizeSlots (1, 2, 5 and 6) and with shadowKeyOf(), so they must
// change together. The thirteenth slot has no initialiser here and is therefore zero.
ShapeTextures::Key shapeKeyOf(const ShapeStyle& s, float pxX, float pxY) {
    return {{1 + 16 * static_cast<int>(s.shape), q(s.rect.w, 8), q(s.rect.h, 8), q(s.radius, 8),
             q(s.outline, 8), keyPixels(pxX), keyPixels(pxY), pack(s.top), pack(s.bottom),
             pack(s.outlineColor), 0, 0}};
}

ShapeTextures::Key shadowKeyOf(const ShapeTextures::Key& shape, float blurPx, float alpha) {
    ShapeTextures::Key k = shape;
    // Shape keys hold 1 + 16 * shape here, so adding 2 keeps a shadow from matching any shape's
    // key.
    k.v[0] += 2;
    // Clearing the three colours lets shapes that differ only in colour share one shadow.
    k.v[7] = k.v[8] = k.v[9] = 0;
    k.v[10] = q(blurPx, 8);
    k.v[11] = q(alpha, 1024);
    return k;
}

SDL_Color rimColor(const ShapeStyle& s) {
    if (s.outline > 0) return toSdl(s.outlineColor);
    return toSdl(lerp(s.bottom, s.top, 0.5f));
}

// The drop is added after mapping, so it goes straight down in pixels however the shape is scaled
// or turned. A single outline has nothing to pair with, so its segment count is left to
// outlineOf().
void tessellateShadow(DrawList& dl, const ShapeStyle& s, const PixelMap& map, float dropPx,
                      float blurPx, SDL_Color color) {
    if (s.rect.w <= 0 || s.rect.h <= 0 || color.a == 0) return;
    std::vector<Vec2> pts = outlineOf(s.shape, s.rect, s.radius, map.pxPerUnit, 0);
    if (s.splitEvery > 0 && s.shape != ImageShape::Ellipse)
        splitAlongX(pts, splitFrom(s), s.splitEvery);
    for (auto& v : pts) {
        v = map.apply(v);
        v.y += dropPx;
    }
    tess::fillPolygon(dl, pts, color, blurPx);
}

// Byte order, not numeric order, which is enough for a map. Each slot must be set, unused ones to
// zero, since all of them are compared.
bool ShapeTextures::Key::operator<(const Key& o) const {
    return std::memcmp(v, o.v, sizeof v) < 0;
}
bool ShapeTextures::Key::operator==(const Key& o) const {
    return std::memcmp(v, o.v, sizeof v) == 0;
}

// Releases through textures_, so the TextureCache must outlive this object.
ShapeTextures::~ShapeTextures() {
    dropAll();
}

void ShapeTextures::dropAll() {
    for (auto* once : {&once_, &onceLast_}) {
        for (Tex& t : *once) textures_.release(t);
        once->clear();
    }
    for (auto& [k, e] : entries_) textures_.release(e.tex);
    entries_.clear();
    looks_.clear();
    byTexId_.clear();
    bytes_ = 0;
}

// Finding counts as use and renews the entry. The pointer holds until the entry is evicted or
// dropped, as map nodes do not move.
const Tex* ShapeTextures::find(const Key& k) {
    auto it = entries_.find(k);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.tex;
}

// Ids of makeOnce() textures are not in byTexId_ and are ignored here.
void ShapeTextures::touch(uint64_t texId) {
    auto id = byTexId_.find(texId);
    if (id == byTexId_.end()) return;
    auto it = entries_.find(id->second);
    if (it != entries_.end()) it->second.lastUsed = frame_;
}

namespace {
ShapeTextures::Key lookOf(ShapeTextures::Key k) {
    for (int slot : ShapeTextures::sizeSlots) k.v[slot] = 0;
    return k;
}
}  // namespace

// Goes through find(), so a texture that is only being stretched stays in use too. shapeW and
// shapeH are left alone when null is returned.
const Tex* ShapeTextures::findLook(const Key& k, float& shapeW, float& shapeH) {
    auto it = looks_.find(lookOf(k));
    if (it == looks_.end()) return nullptr;
    const Tex* t = find(it->second.exact);
    if (!t) return nullptr;
    shapeW = it->second.w;
    shapeH = it->second.h;
    return t;
}

SDL_Texture* ShapeTextures::raster(int w, int h, const std::function<void(DrawList&)>& draw,
                                   SDL_Color edge) {
    // A size out of range refuses just this one texture, while a failed creation below turns
    // rasterising off for good.
    if (unsupported_ || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) {
        unsupported_ = true;  // no render targets: shapes stay triangles
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode mode;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderTarget(renderer_, t);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, 0);
    SDL_RenderClear(renderer_);
    // The triangles do not overlap: written as they are, the texture gets exact colours and
    // coverage, with no darkening where edges fade out.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    DrawList dl;
    draw(dl);
    // draw() only fills the list; the pieces must be submitted while t is still the target and
    // blending is off.
    dl.submit(renderer_, 0, dl.pieceCount());
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

const Tex* ShapeTextures::makeOnce(int w, int h, const std::function<void(DrawList&)>& draw,
                                   SDL_Color edge) {
    SDL_Texture* t = raster(w, h, draw, edge);
    if (!t) return nullptr;
    // A deque keeps pointers to earlier elements valid as it grows, so textures handed out before
    // in this frame can still be drawn.
    once_.push_back(textures_.adopt(t, w, h));
    return &once_.back();
}

const Tex* ShapeTextures::make(const Key& k, int w, int h, float shapeW, float shapeH,
                               const std::function<void(DrawList&)>& draw, SDL_Color edge) {
    SDL_Texture* t = raster(w, h, draw, edge);
    if (!t) return nullptr;
    Entry e;
    e.tex = textures_.adopt(t, w, h);
    e.lastUsed = frame_;
    bytes_ += static_cast<size_t>(w) * h * 4;
    // The newest size replaces the look's earlier one, whose own entry stays in entries_.
    looks_[lookOf(k)] = {k, shapeW, shapeH};
    byTexId_[e.tex.id] = k;
    return &(entries_[k] = e).tex;
}

// Frame_ moves on first, so an entry used in the frame just ended is one frame old in the sweep. A
// makeOnce() texture moves to onceLast_ at the first call after it was made and is released at the
// second.
void ShapeTextures::endFrame(bool sceneChanged) {
    ++frame_;
    for (Tex& t : onceLast_) textures_.release(t);
    onceLast_.clear();
    std::swap(once_, onceLast_);
    auto drop = [&](std::map<Key, Entry>::iterator it) {
        auto look = looks_.find(lookOf(it->first));
        // A newer size may have taken over the look; it is erased only if it still names this
        // entry.
        if (look != looks_.end() && look->second.exact == it->first) looks_.erase(look);
        // Must mirror the sum in make(), or bytes_ would drift away from what entries_ holds.
        bytes_ -= static_cast<size_t>(it->second.tex.w) * it->second.tex.h * 4;
        byTexId_.erase(it->second.tex.id);
        textures_.release(it->second.tex);
        return entries_.erase(it);
    };
    evictStale(entries_, frame_, sceneChanged ? 1 : kUnusedFrames, bytes_, maxBytes_, nextSweep_,
               drop);
}

std::vector<SDL_Rect> hollowParts(int w, int h, int edge, int corner) {
    // The edge strips start where the corners end, so corners thinner than the edge would leave
    // some of the frame uncovered.
    corner = std::max(corner, edge);
    // Below a third of the area inside, splitting costs more calls than it saves pixels.
    if (edge < 1 || 2 * corner >= w || 2 * corner >= h ||
        3 * (w - 2 * edge) * (h - 2 * edge) < w * h)
        return {};
    // For 100 x 60 with edge 4 and corner 10 the middles are 80 and 40, and the eight parts cover
    // 1360 of 6000 pixels. A 20 x 20 frame with edge 5 is refused above, as 3 * 10 * 10 is below
    // 400.
    int midW = w - 2 * corner, midH = h - 2 * corner;
    // The parts must not overlap: a faded texture would be blended twice where they did.
    return {{0, 0, corner, corner},          {w - corner, 0, corner, corner},
            {0, h - corner, corner, corner}, {w - corner, h - corner, corner, corner},
            {corner, 0, midW, edge},         {corner, h - edge, midW, edge},
            {0, corner, edge, midH},         {w - edge, corner, edge, midH}};
}

}  // namespace pipoca::platform
