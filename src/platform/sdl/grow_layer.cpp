// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/grow_layer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pipoca::platform {
namespace {
int floorDiv(int v, int d) {
    return v >= 0 ? v / d : -((-v + d - 1) / d);
}
// Further than any line on any screen: a strip's size across is that of the shape's path
// through it, whatever its length then.
constexpr float kFarPx = 8192;
constexpr int kShift = 1024;
}  // namespace

GrowLayer::~GrowLayer() {
    dropStrips();
}

void GrowLayer::dropStrips() {
    for (auto& [k, s] : strips_)
        if (s.tex.texture) SDL_DestroyTexture(s.tex.texture);
    strips_.clear();
}

bool GrowLayer::sameShape(const Look& a, const Look& b) const {
    // The width slot of the key is the one that may differ.
    for (int i = 0; i < 13; ++i)
        if (i != 1 && a.key.v[i] != b.key.v[i]) return false;
    const Affine& p = a.map.toPx;
    const Affine& q = b.map.toPx;
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d &&
           a.map.pxPerUnit == b.map.pxPerUnit && a.rect.x == b.rect.x && a.rect.y == b.rect.y &&
           a.rect.h == b.rect.h && a.margin == b.margin && a.endPx == b.endPx &&
           std::memcmp(&a.edge, &b.edge, sizeof a.edge) == 0;
}

void GrowLayer::corners(float x, float width, Vec2 out[4]) const {
    const Affine& t = look_.map.toPx;
    float mx = look_.margin / std::max(1e-4f, std::hypot(t.a, t.b));
    float my = look_.margin / std::max(1e-4f, std::hypot(t.c, t.d));
    float x0 = x - mx, x1 = x + width + mx;
    float y0 = look_.rect.y - my, y1 = look_.rect.y + look_.rect.h + my;
    PixelMap m = look_.map;
    m.toPx.tx = tx_ - static_cast<float>(ox_);
    m.toPx.ty = ty_ - static_cast<float>(oy_);
    out[0] = m.apply({x0, y0});
    out[1] = m.apply({x1, y0});
    out[2] = m.apply({x1, y1});
    out[3] = m.apply({x0, y1});
}

bool GrowLayer::extentAcross(const Vec2 c[4], bool columns, float a, float b, float& lo,
                             float& hi) {
    auto u = [&](const Vec2& p) { return columns ? p.x : p.y; };
    auto v = [&](const Vec2& p) { return columns ? p.y : p.x; };
    lo = 1e30f, hi = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vec2& p = c[i];
        const Vec2& q = c[(i + 1) % 4];
        if (u(p) >= a && u(p) <= b) lo = std::min(lo, v(p)), hi = std::max(hi, v(p));
        for (float side : {a, b})
            if ((u(p) - side) * (u(q) - side) < 0) {
                float at = v(p) + (side - u(p)) / (u(q) - u(p)) * (v(q) - v(p));
                lo = std::min(lo, at), hi = std::max(hi, at);
            }
    }
    return hi >= lo;
}

GrowLayer::Strip* GrowLayer::strip(int k) {
    auto it = strips_.find(k);
    if (it != strips_.end()) return &it->second;
    // As wide across as the shape's path through it, however far the shape reaches.
    Vec2 c[4];
    corners(look_.rect.x, kFarPx / std::max(1e-4f, look_.map.pxPerUnit), c);
    float lo = 0, hi = 0;
    float a = static_cast<float>(k * kStrip), b = a + kStrip;
    if (!extentAcross(c, columns_, a, b, lo, hi)) return nullptr;
    Strip s;
    s.across = static_cast<int>(std::floor(lo)) - 1;
    int size = static_cast<int>(std::ceil(hi)) + 2 - s.across;
    int w = columns_ ? kStrip : size, h = columns_ ? size : kStrip;
    if (size <= 0 || size > 4096) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    s.tex = {t, w, h, TextureCache::newId()};
    return &(strips_[k] = s);
}

void GrowLayer::redraw(int k, Strip& s, float lo, float hi, const DrawList& shape) {
    // The strip's own pixels: along the path from lo to hi (layer pixels), all across.
    int along0 = std::max(0, static_cast<int>(std::floor(lo)) - k * kStrip);
    int along1 = std::min(kStrip, static_cast<int>(std::ceil(hi)) + 1 - k * kStrip);
    if (along1 <= along0) return;
    SDL_Rect a = columns_ ? SDL_Rect{along0, 0, along1 - along0, s.tex.h}
                          : SDL_Rect{0, along0, s.tex.w, along1 - along0};
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode mode;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderTarget(renderer_, s.tex.texture);
    // The shape's triangles lie in the layer's pixels, moved far to the positive side: SDL's
    // software renderer cuts a vertex's coordinates towards zero, and those left of or above
    // a strip would land a pixel off from where the line drawn whole puts them. The viewport
    // (added after the cut) brings them back to the strip.
    const int sx = (columns_ ? k * kStrip : s.across) + kShift;
    const int sy = (columns_ ? s.across : k * kStrip) + kShift;
    const SDL_Rect view{-sx, -sy, sx + s.tex.w, sy + s.tex.h};
    SDL_RenderSetViewport(renderer_, &view);
    const SDL_Rect clip{a.x + sx, a.y + sy, a.w, a.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    // As a texture made for the shape is made: cleared to the rim's colour at no opacity, then
    // its triangles (which never overlap) written unblended, here only inside the area.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, look_.edge.r, look_.edge.g, look_.edge.b, 0);
    SDL_RenderFillRect(renderer_, &clip);
    shape.submitWithin(renderer_, clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderTarget(renderer_, previous);
    s.tex.id = TextureCache::newId();  // its pixels changed
}

bool GrowLayer::update(const Look& look, const Draw& draw) {
    const float w = look.rect.w;
    auto along = [&](const Vec2 c[4], float& lo, float& hi) {
        lo = 1e30f, hi = -1e30f;
        for (int i = 0; i < 4; ++i) {
            float u = columns_ ? c[i].x : c[i].y;
            lo = std::min(lo, u), hi = std::max(hi, u);
        }
    };
    auto drawStrips = [&](float lo, float hi, bool whole) {
        // The whole shape once, in the layer's pixels (shifted; see redraw), for every strip.
        PixelMap m = look_.map;
        m.toPx.tx = tx_ - static_cast<float>(ox_) + kShift;
        m.toPx.ty = ty_ - static_cast<float>(oy_) + kShift;
        DrawList shape;
        draw(shape, m);
        for (int k = floorDiv(static_cast<int>(std::floor(lo)), kStrip);
             k <= floorDiv(static_cast<int>(std::ceil(hi)), kStrip); ++k) {
            bool fresh = strips_.find(k) == strips_.end();
            Strip* s = strip(k);
            if (!s) {
                if (!fresh) continue;
                return false;
            }
            if (fresh || whole)
                redraw(k, *s, static_cast<float>(k * kStrip),
                       static_cast<float>(k * kStrip) + kStrip, shape);
            else
                redraw(k, *s, lo, hi, shape);
        }
        return true;
    };
    if (!has_ || !sameShape(look_, look)) {
        dropStrips();
        look_ = look;
        has_ = true;
        tx_ = look.map.toPx.tx;
        ty_ = look.map.toPx.ty;
        ox_ = static_cast<int>(std::floor(tx_));
        oy_ = static_cast<int>(std::floor(ty_));
        columns_ = std::fabs(look.map.toPx.a) >= std::fabs(look.map.toPx.b);
        width_ = w;
        Vec2 c[4];
        corners(look.rect.x, w, c);
        float lo = 0, hi = 0;
        along(c, lo, hi);
        if (!drawStrips(lo, hi, true)) {
            has_ = false;
            dropStrips();
            return false;
        }
        return true;
    }
    // Moved (riding with its cards): by whole pixels, keeping its pixels, as a still shape's
    // texture goes wherever it is copied.
    int sx = static_cast<int>(std::lround(look.map.toPx.tx - tx_));
    int sy = static_cast<int>(std::lround(look.map.toPx.ty - ty_));
    tx_ += static_cast<float>(sx), ty_ += static_cast<float>(sy);
    ox_ += sx, oy_ += sy;
    look_.key = look.key;
    look_.rect = look.rect;
    const float before = width_;
    if (w == before) return true;
    width_ = w;
    // What changes: from the nearer end, less what its drawing there depends on, to the
    // farther end.
    float ppx = std::max(1e-4f, std::hypot(look.map.toPx.a, look.map.toPx.b));
    float reach = (look.endPx + look.margin + 2) / ppx;
    Vec2 c[4];
    corners(look.rect.x + std::min(w, before) - reach, std::fabs(w - before) + 2 * reach, c);
    float lo = 0, hi = 0;
    along(c, lo, hi);
    // Only as far as the shape now reaches; strips beyond it are empty and go.
    Vec2 now[4];
    corners(look.rect.x, w, now);
    float nlo = 0, nhi = 0;
    along(now, nlo, nhi);
    int last = floorDiv(static_cast<int>(std::ceil(nhi)), kStrip);
    int first = floorDiv(static_cast<int>(std::floor(nlo)), kStrip);
    for (auto it = strips_.begin(); it != strips_.end();)
        if (it->first > last || it->first < first) {
            SDL_DestroyTexture(it->second.tex.texture);
            it = strips_.erase(it);
        } else {
            ++it;
        }
    if (!drawStrips(std::max(lo, nlo), std::min(hi, nhi), false)) {
        has_ = false;
        dropStrips();
        return false;
    }
    return true;
}

void GrowLayer::place(DrawList& list, float dropPx, SDL_Color mod) const {
    if (!has_) return;
    Vec2 c[4];
    corners(look_.rect.x, width_, c);
    float u0 = 1e30f, u1 = -1e30f;
    for (const Vec2& p : c) {
        float u = columns_ ? p.x : p.y;
        u0 = std::min(u0, u), u1 = std::max(u1, u);
    }
    const int drop = static_cast<int>(std::lround(dropPx));
    int first = static_cast<int>(std::floor(u0)), last = static_cast<int>(std::ceil(u1));
    for (const auto& [k, s] : strips_) {
        float a = static_cast<float>(std::max(k * kStrip, first));
        float b = static_cast<float>(std::min((k + 1) * kStrip, last + 1));
        float lo = 0, hi = 0;
        if (b <= a || !extentAcross(c, columns_, a, b, lo, hi)) continue;
        int s0 = static_cast<int>(a) - k * kStrip, s1 = static_cast<int>(b) - k * kStrip;
        int t0 = std::max(0, static_cast<int>(std::floor(lo)) - 1 - s.across);
        int t1 =
            std::min(columns_ ? s.tex.h : s.tex.w, static_cast<int>(std::ceil(hi)) + 2 - s.across);
        s0 = std::max(s0, 0), s1 = std::min(s1, kStrip);
        if (s1 <= s0 || t1 <= t0) continue;
        SDL_Rect src =
            columns_ ? SDL_Rect{s0, t0, s1 - s0, t1 - t0} : SDL_Rect{t0, s0, t1 - t0, s1 - s0};
        float x = static_cast<float>(ox_ + (columns_ ? k * kStrip : s.across) + src.x);
        float y = static_cast<float>(oy_ + (columns_ ? s.across : k * kStrip) + src.y + drop);
        list.copyPart(s.tex, src, x, y, mod);
    }
}

}  // namespace pipoca::platform
