// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes turned by their matrix (a match line, the bars of a tick or a cross, a reward's rays):
// the texture of the shape's look at its own scale, made upright once, and drawn turned by one
// copy, so a ray that spins or a line that holds still costs a copy a frame instead of a fan of
// blended triangles, each through a temporary surface on the software renderer.

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/tessellate.h"

namespace pipoca::platform {

bool SdlRenderer::placeTurned(const Image& img, const ShapeStyle& style, const Affine& m,
                              const PixelMap& map, float alpha, float shadowA, float blur,
                              float drop, LaidOut& layout) {
    const Rect r = style.rect;
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx <= 1e-4f || sy <= 1e-4f) return false;
    // Turned and scaled along its own axes only: no skew, no mirror.
    if (std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * sx * sy || m.a * m.d - m.b * m.c <= 0)
        return false;
    const float ppx = lb_.scale * sx, ppy = lb_.scale * sy;  // pixels per unit, its own axes
    const float pxScale = map.pxPerUnit;
    // The same keys an upright shape of this look and scale has: the two share its texture.
    const ShapeTextures::Key shapeKey = shapeKeyOf(style, ppx, ppy);
    const ShapeTextures::Key shadowKey = shadowKeyOf(shapeKey, blur, shadowA);
    // SDL turns clockwise on the screen, where y points down.
    const double degrees = -std::atan2(m.b, m.a) * 180.0 / 3.14159265358979323846;
    const float wpx = r.w * ppx, hpx = r.h * ppy;
    SDL_Color mod{255, 255, 255, static_cast<Uint8>(clamp01(alpha) * 255.f + 0.5f)};
    // A round disc of one colour looks the same at any turn: copied upright.
    const bool round = style.shape == ImageShape::Ellipse && std::fabs(wpx - hpx) < 0.01f &&
                       shapeKey.v[7] == shapeKey.v[8];  // one colour top to bottom

    // The texture for `key` while only its turn and place change; another size of the same
    // look stretched while its size changes (a pulse); none while its look changes.
    auto textureFor = [&](const ShapeTextures::Key& key, ShapeTextures::Key& last, bool& hadLast,
                          float margin, SDL_Color edge, float& kx, float& ky,
                          const std::function<void(DrawList&, const PixelMap&)>& draw) {
        kx = ky = 1;
        const Tex* t = shapes_->find(key);
        bool still = !hadLast || last == key;
        last = key;
        hadLast = true;
        if (!still) layout.changing = true;
        if (!t && !still) {
            float bw = 0, bh = 0;
            t = shapes_->findLook(key, bw, bh);
            if (t && bw > 0 && bh > 0) {
                kx = wpx / bw;
                ky = hpx / bh;
                // Only a change of scale (a pulse, a pop-in): a line that grows along its
                // length would stretch its rounded ends.
                if (kx < 0.2f || kx > 5 || ky < 0.2f || ky > 5 ||
                    std::fabs(kx - ky) > 0.02f * std::max(kx, ky))
                    t = nullptr, kx = ky = 1;
            }
        }
        if (!t) {
            int w = static_cast<int>(std::ceil(wpx + 2 * margin)) + 1;
            int h = static_cast<int>(std::ceil(hpx + 2 * margin)) + 1;
            PixelMap tm;
            tm.toPx = {ppx, 0, 0, -ppy, margin - ppx * r.x, margin + ppy * (r.y + r.h)};
            tm.pxPerUnit = pxScale;
            auto rasterise = [&](DrawList& dl) { draw(dl, tm); };
            // While its look changes (a line that grows), a texture for this frame alone.
            t = still ? shapes_->make(key, w, h, wpx, hpx, rasterise, edge)
                      : shapes_->makeOnce(w, h, rasterise, edge);
        }
        return t;
    };
    // Where the texture's top-left pixel goes: the shape's corner pushed out by the margin
    // along its own axes.
    auto put = [&](const Tex& t, float margin, float kx, float ky, float dropPx) {
        Vec2 at = map.apply({r.x - margin * kx / ppx, r.y + r.h + margin * ky / ppy});
        at.y += dropPx;
        if (round) {
            Vec2 c = map.apply({r.x + r.w / 2, r.y + r.h / 2});
            c.y += dropPx;
            float w = t.w * kx, h = t.h * ky;
            float x = c.x - (margin * kx + wpx / 2), y = c.y - (margin * ky + hpx / 2);
            if (kx == 1 && ky == 1) x = std::round(x), y = std::round(y);
            list_.copy(t, x, y, w, h, mod);
            return;
        }
        list_.copyTurned(t, std::round(at.x), std::round(at.y), t.w * kx, t.h * ky, degrees, mod);
    };

    // Held at one turn (a line that has grown, or grows, or rides down with its cards): the
    // shape rasterised turned into a texture and copied upright at whole pixels. SDL's turned
    // copy turns the whole texture on every draw, which for a long line costs more than its
    // triangles did; it serves what spins (a ray), which is small.
    const int32_t turn = static_cast<int32_t>(std::lround(degrees * 64));
    const bool heldTurn = layout.hasTurn && layout.lastTurn == turn;
    layout.lastTurn = turn;
    layout.hasTurn = true;
    if (heldTurn && !round) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h},
                       Vec2{r.x + r.w, r.y + r.h}}) {
            Vec2 p = map.apply(c);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // Its straight edges broken at fixed places along it, so that a line that grows keeps
        // the triangles (and pixels) of its left part: what changes lies within the round end
        // and the last stretch before it.
        ShapeStyle cut = style;
        cut.splitEvery = GrowLayer::kSplit;
        const float endPx = (std::min(style.radius, r.h / 2) + GrowLayer::kSplit) * ppx;
        auto turned = [&](ShapeTextures::Key key, ShapeTextures::Key& last, bool& hadLast,
                          float margin, float dropPx, SDL_Color edge,
                          std::unique_ptr<GrowLayer>& grow,
                          const std::function<void(DrawList&, const PixelMap&)>& draw) {
            key.v[12] = turn;
            key.v[0] |= 1 << 10;  // broken edges
            ShapeTextures::Key longer = last;
            longer.v[1] = key.v[1];  // its width
            bool lengthOnly = hadLast && !(last == key) && longer == key;
            bool still = !hadLast || last == key;
            last = key;
            hadLast = true;
            // Growing or shrinking along its length (a match line), or held after it did: its
            // layer redraws only the moving end.
            if ((grow || lengthOnly) && growLayers_ && shapes_->makesTextures()) {
                if (!grow) grow = std::make_unique<GrowLayer>(renderer_);
                if (grow->update({key, map, r, margin, endPx, edge}, draw)) {
                    grow->place(list_, dropPx, mod);
                    return true;
                }
                grow.reset();
            }
            if (!still) layout.changing = true;
            float ox = std::floor(x0 - margin), oy = std::floor(y0 - margin);
            const Tex* t = shapes_->find(key);
            if (!t) {
                int w = static_cast<int>(std::ceil(x1 + margin - ox)) + 1;
                int h = static_cast<int>(std::ceil(y1 + margin - oy)) + 1;
                PixelMap tm = map;
                tm.toPx.tx -= ox;
                tm.toPx.ty -= oy;
                auto rasterise = [&](DrawList& dl) { draw(dl, tm); };
                t = still ? shapes_->make(key, w, h, wpx, hpx, rasterise, edge)
                          : shapes_->makeOnce(w, h, rasterise, edge);
            }
            if (!t) return false;
            list_.copy(*t, ox, oy + std::round(dropPx), static_cast<float>(t->w),
                       static_cast<float>(t->h), mod);
            return true;
        };
        if (img.shadow && shadowA > 0 &&
            !turned(shadowKey, layout.lastShadow, layout.hasShadow, std::ceil(blur) + 2, drop,
                    SDL_Color{0, 0, 0, 0}, layout.growShadow,
                    [&](DrawList& dl, const PixelMap& tm) {
                        tessellateShadow(dl, cut, tm, 0, blur, toSdl(Color(0, 0, 0, shadowA)));
                    }))
            return false;
        return turned(shapeKey, layout.lastShape, layout.hasShape, 2, 0, rimColor(style),
                      layout.growShape,
                      [&](DrawList& dl, const PixelMap& tm) { tessellateShape(dl, cut, tm); });
    }
    // Turning: what a layer holds is drawn at another turn.
    layout.growShape.reset();
    layout.growShadow.reset();

    float kx = 1, ky = 1;
    const Tex* shadowTex = nullptr;
    const float shadowMargin = std::ceil(blur) + 2;
    bool wantShadow = img.shadow && shadowA > 0;
    if (wantShadow) {
        shadowTex =
            textureFor(shadowKey, layout.lastShadow, layout.hasShadow, shadowMargin,
                       SDL_Color{0, 0, 0, 0}, kx, ky, [&](DrawList& dl, const PixelMap& tm) {
                           tessellateShadow(dl, style, tm, 0, blur, toSdl(Color(0, 0, 0, shadowA)));
                       });
        if (!shadowTex) return false;
    }
    float skx = kx, sky = ky;
    const Tex* shapeTex =
        textureFor(shapeKey, layout.lastShape, layout.hasShape, 2, rimColor(style), kx, ky,
                   [&](DrawList& dl, const PixelMap& tm) { tessellateShape(dl, style, tm); });
    if (!shapeTex) return false;
    if (shadowTex) put(*shadowTex, shadowMargin, skx, sky, drop);
    put(*shapeTex, 2, kx, ky, 0);
    return true;
}

}  // namespace pipoca::platform
