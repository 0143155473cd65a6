// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A subtree that moves as a whole (a card that slides, pops, zooms or fades with its shadow,
// disc, picture and marks) is composed once into a picture of its own and then drawn as one
// copy at its place each frame: on SDL's software renderer every piece of it would otherwise
// be blended, and for a zoom stretched, on every frame. The labels that close a subtree are
// drawn on their own over its layer, so text keeps its own size and stays crisp.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/sdl_renderer.h"
#include "platform/ui.h"

namespace pipoca::platform {
namespace {
// A layer is stretched up by at most this much: beyond it, it is composed again.
constexpr float kMostGrowth = 1.15f;
// Screens of pixels all layers together may hold, and one layer.
constexpr double kLayerScreens = 0.75, kOneLayerScreens = 0.4;
// Entries of subtrees not seen for this many frames are forgotten.
constexpr uint64_t kForgetFrames = 3600;

struct Hash {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    void word(uint64_t w) {
        h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    void f(float v) {
        uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        word(u);
    }
    void color(const Color& c) { f(c.r), f(c.g), f(c.b), f(c.a); }
    void bytes(const std::string& s) {
        word(s.size());
        for (size_t i = 0; i < s.size(); i += 8) {
            uint64_t w = 0;
            std::memcpy(&w, s.data() + i, std::min<size_t>(8, s.size() - i));
            word(w);
        }
    }
};

bool nearlyZero(float v) {
    return std::fabs(v) < 1e-4f;
}
}  // namespace

bool SdlRenderer::Frame::operator==(const Frame& o) const {
    return x == o.x && y == o.y && w == o.w && h == o.h && alpha == o.alpha && rectW == o.rectW &&
           rectH == o.rectH;
}

uint64_t SdlRenderer::inputsOf(const GameObject* o, float own) {
    Hash h;
    if (const RectTransformData* r = o->rectOrNull()) {
        for (float v : {r->anchorMin.x, r->anchorMin.y, r->anchorMax.x, r->anchorMax.y, r->pivot.x,
                        r->pivot.y, r->anchoredPosition.x, r->anchoredPosition.y, r->sizeDelta.x,
                        r->sizeDelta.y})
            h.f(v);
    } else {
        Vec3 p = o->localPosition();
        h.f(p.x), h.f(p.y);
    }
    Vec3 s = o->localScale();
    h.f(s.x), h.f(s.y), h.f(o->pressFactor()), h.f(o->localRotation()), h.f(own);
    return h.h;
}

uint64_t SdlRenderer::lookOf(const Item& it) {
    Hash h;
    if (const Image* img = it.image; img && img->isActiveAndEnabled()) {
        h.word(1);
        h.word(reinterpret_cast<uintptr_t>(img->sprite.get()));
        h.word(img->sprite && img->sprite->missing);
        h.word(static_cast<uint64_t>(img->shape));
        h.color(img->color);
        h.color(img->gradientBottom);
        h.color(img->outlineColor);
        h.f(img->cornerRadius), h.f(img->outlineWidth);
        h.word((img->useGradient ? 1 : 0) | (img->shadow ? 2 : 0) | (img->preserveAspect ? 4 : 0));
    }
    if (const Text* t = it.text; t && t->isActiveAndEnabled()) {
        h.word(2);
        h.bytes(t->text);
        h.f(t->fontSize), h.f(t->outlineWidth);
        h.color(t->color);
        h.color(t->outlineColor);
        h.word(static_cast<uint64_t>(t->align) | static_cast<uint64_t>(t->valign) << 4 |
               static_cast<uint64_t>(t->font) << 8 | (t->wrap ? 1ull << 12 : 0));
    }
    return h.h;
}

void SdlRenderer::drawRange(const CanvasRoot& c, int from, int to, float fade, const Space& s,
                            bool look) {
    for (int i = from; i < to;) {
        const Item& it = c.items[static_cast<size_t>(i)];
        // A whole canvas fades as one picture of its own (sdl_renderer_fade.cpp).
        if (look && it.end - i >= 2 && it.o != c.root && software_ && useLayers) {
            LayerUse use = useLayer(c, i, fade, s);
            if (use == LayerUse::Drawn) {
                i = it.layerEnd;  // the labels that close it follow, on their own
                continue;
            }
            if (use == LayerUse::Still) {
                drawRange(c, i, it.end, fade, s, false);
                i = it.end;
                continue;
            }
        }
        Item one = it;
        one.alpha *= fade;
        drawItem(one, s, true);
        ++i;
    }
}

SdlRenderer::LayerUse SdlRenderer::useLayer(const CanvasRoot& c, int i, float fade,
                                            const Space& s) {
    const Item& it = c.items[static_cast<size_t>(i)];
    float alpha = it.alpha * fade;
    if (alpha <= 0) return LayerUse::Pieces;
    GameObject* o = it.o;
    Layer& l = layers_[o];
    bool known = l.seen + 1 == frame_;
    Affine m = o->worldMatrix();
    Rect r = o->localRect();
    Vec2 tl = lb_.toPixels(m.apply({r.x, r.y + r.h, 0}).xy());
    Frame f{tl.x, tl.y, r.w * m.a * lb_.scale, r.h * m.d * lb_.scale, alpha, r.w, r.h};
    Hash k;
    k.word(it.content);
    k.f(lb_.scale), k.f(lb_.offX), k.f(lb_.offY), k.word(static_cast<uint64_t>(lb_.outW));
    k.word(static_cast<uint64_t>(lb_.outH));
    bool same = known && l.key == k.h;
    bool moved = same && !(f == l.last);
    bool resized = same && (f.rectW != l.last.rectW || f.rectH != l.last.rectH);
    bool scaled = same && (f.w != l.last.w || f.h != l.last.h);
    l.key = k.h;
    l.last = f;
    l.seen = frame_;
    if (same && !moved) {
        // Holding still: what it looks like at rest is remembered, and its layer goes.
        if (o->hasRect()) {
            l.hasRest = true;
            l.restSize = o->sizeDelta();
            l.restScale = o->localScale();
            l.restPress = o->pressFactor();
            l.restW = f.w;
        }
        dropLayer(l);
        return ++l.still >= 2 ? LayerUse::Still : LayerUse::Pieces;
    }
    l.still = 0;
    bool upright = nearlyZero(m.b) && nearlyZero(m.c) && m.a > 0 && m.d > 0;
    if (!moved || !upright || !it.composable || it.drawn < 2 || f.w < 1 || f.h < 1 ||
        (resized && !it.proportional)) {
        dropLayer(l);
        return LayerUse::Pieces;
    }
    // Not yet on the canvas (a card waiting to slide in): its pieces would not be drawn.
    float margin = std::max(f.w, f.h) * 0.5f + 40 * lb_.scale;
    int ax = 0, ay = 0, aw = 0, ah = 0;
    lb_.area(ax, ay, aw, ah);
    if (f.x + f.w + margin < ax || f.x - margin > ax + aw || f.y + f.h + margin < ay ||
        f.y - margin > ay + ah) {
        dropLayer(l);
        return LayerUse::Pieces;
    }
    auto fits = [&] {
        if (!l.tex.texture || l.texKey != l.key) return false;
        float kx = f.w / l.at.w, ky = f.h / l.at.h;
        return kx <= kMostGrowth && ky <= kMostGrowth && std::fabs(kx / ky - 1) < 0.01f;
    };
    // A subtree that changes size is composed at the size it rests at, once it has been
    // seen at rest: one that pops in for the first time (a dialog, a menu's buttons) would
    // be composed again and again as it grows, each time making textures at that size.
    if (scaled && !l.hasRest) return LayerUse::Pieces;
    if (!fits()) {
        dropLayer(l);
        // One that could not be composed, or grows past its rest, is not tried again until
        // it changes.
        if (l.refused == l.key) return LayerUse::Pieces;
        if (!composeLayer(l, c, i, s) || !fits()) {
            dropLayer(l);
            l.refused = l.key;
            return LayerUse::Pieces;
        }
    }
    for (uint64_t id : l.uses) {
        shapes_->touch(id);
        textures_->touch(id);
    }
    ++layersDrawn_;
    SDL_Color mod{255, 255, 255, static_cast<Uint8>(clamp01(alpha) * 255.f + 0.5f)};
    float kx = f.w / l.at.w, ky = f.h / l.at.h;
    if (std::fabs(kx - 1) < 1e-4f && std::fabs(ky - 1) < 1e-4f) {
        // Moved only: at whole pixels, as its pieces' own copies go.
        list_.copy(l.tex, static_cast<float>(l.box.x) + std::round(f.x - l.at.x),
                   static_cast<float>(l.box.y) + std::round(f.y - l.at.y),
                   static_cast<float>(l.tex.w), static_cast<float>(l.tex.h), mod);
    } else {
        list_.copy(l.tex, f.x + (static_cast<float>(l.box.x) - l.at.x) * kx,
                   f.y + (static_cast<float>(l.box.y) - l.at.y) * ky,
                   static_cast<float>(l.tex.w) * kx, static_cast<float>(l.tex.h) * ky, mod);
    }
    return LayerUse::Drawn;
}

bool SdlRenderer::composeLayer(Layer& l, const CanvasRoot& c, int i, const Space& s) {
    const Item& root = c.items[static_cast<size_t>(i)];
    GameObject* o = root.o;
    // Composed at the size it rests at (a card that zooms in from small), then stretched to
    // each frame's.
    const Vec2 size = o->sizeDelta();
    const Vec3 scale = o->localScale();
    const float press = o->pressFactor();
    if (l.hasRest) {
        if (root.proportional) o->setSizeDelta(l.restSize);
        o->setLocalScale(l.restScale);
        o->setPressFactor(l.restPress);
    }
    // Too large to be worth a layer (a menu's row of sections): found from the rects alone,
    // before its pieces are laid out off the canvas, which would make their textures.
    float ex0 = 1e30f, ey0 = 1e30f, ex1 = -1e30f, ey1 = -1e30f;
    for (int j = i; j < root.layerEnd; ++j) {
        const Item& it = c.items[static_cast<size_t>(j)];
        if (!it.image && !it.text) continue;
        Rect q = it.o->localRect();
        Affine qm = it.o->worldMatrix();
        for (Vec2 p : {Vec2{q.x, q.y}, Vec2{q.x + q.w, q.y + q.h}, Vec2{q.x, q.y + q.h},
                       Vec2{q.x + q.w, q.y}}) {
            Vec2 px = lb_.toPixels(qm.apply({p.x, p.y, 0}).xy());
            ex0 = std::min(ex0, px.x), ex1 = std::max(ex1, px.x);
            ey0 = std::min(ey0, px.y), ey1 = std::max(ey1, px.y);
        }
    }
    int ax = 0, ay = 0, aw = 0, ah = 0;
    lb_.area(ax, ay, aw, ah);
    if (ex1 < ex0 || static_cast<double>(ex1 - ex0) * (ey1 - ey0) * 4 >
                         kOneLayerScreens * static_cast<double>(aw) * ah * 4) {
        o->setSizeDelta(size);
        o->setLocalScale(scale);
        o->setPressFactor(press);
        return false;
    }
    Affine m = o->worldMatrix();
    Rect r = o->localRect();
    Vec2 tl = lb_.toPixels(m.apply({r.x, r.y + r.h, 0}).xy());
    Frame at{tl.x, tl.y, r.w * m.a * lb_.scale, r.h * m.d * lb_.scale, 1, r.w, r.h};
    DrawList::Mark mark = list_.mark();
    composing_ = true;
    for (int j = i; j < root.layerEnd; ++j) {
        Item it = c.items[static_cast<size_t>(j)];
        it.alpha = it.alpha / root.alpha;  // the whole at full opacity: the copy fades it
        drawItem(it, s, true);
    }
    composing_ = false;
    o->setSizeDelta(size);
    o->setLocalScale(scale);
    o->setPressFactor(press);

    list_.describeAll();
    int from = static_cast<int>(mark.piece), to = list_.pieceCount();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int p = from; p < to; ++p) {
        const SDL_FRect& b = list_.boundsOf(p);
        if (b.w <= 0 && b.h <= 0) continue;
        x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.w), y1 = std::max(y1, b.y + b.h);
    }
    int cx = 0, cy = 0, cw = 0, ch = 0;
    lb_.area(cx, cy, cw, ch);
    const double screen = static_cast<double>(cw) * ch * 4;
    bool ok = x1 > x0 && y1 > y0;
    // A little beyond the bounds: smoothing reaches past them.
    int bx = ok ? static_cast<int>(std::floor(x0)) - 2 : 0;
    int by = ok ? static_cast<int>(std::floor(y0)) - 2 : 0;
    int bw = ok ? static_cast<int>(std::ceil(x1)) + 3 - bx : 0;
    int bh = ok ? static_cast<int>(std::ceil(y1)) + 3 - by : 0;
    size_t bytes = static_cast<size_t>(bw) * static_cast<size_t>(bh) * 4;
    ok = ok && bw <= 4096 && bh <= 4096 &&
         static_cast<double>(bytes) <= kOneLayerScreens * screen &&
         static_cast<double>(layerBytes_ + bytes) <= kLayerScreens * screen;
    DrawList::Recording rec;
    if (ok) list_.record(mark, rec);
    list_.truncate(mark);
    if (!ok || rec.empty()) return false;
    rec.shift(static_cast<float>(-bx), static_cast<float>(-by));
    layerList_.clear();
    layerList_.replay(rec);
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
    if (!t) return false;
    if (!drawInto(t, layerList_, 0, layerList_.pieceCount(), SDL_Color{0, 0, 0, 0}, nullptr)) {
        SDL_DestroyTexture(t);
        return false;
    }
    // Blended over nothing, its colours came out multiplied by their coverage; SDL blends
    // straight colours, so they are divided back once here.
    std::vector<Uint32> px(static_cast<size_t>(bw) * static_cast<size_t>(bh));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool read =
        SDL_SetRenderTarget(renderer_, t) == 0 &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), bw * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    if (!read) {
        SDL_DestroyTexture(t);
        return false;
    }
    for (Uint32& p : px) {
        Uint32 a = p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        auto un = [a](Uint32 v) { return std::min<Uint32>(255, (v * 255 + a / 2) / a); };
        p = a << 24 | un(p >> 16 & 255) << 16 | un(p >> 8 & 255) << 8 | un(p & 255);
    }
    SDL_UpdateTexture(t, nullptr, px.data(), bw * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    l.tex = textures_->adopt(t, bw, bh);
    l.texKey = l.key;
    l.at = at;
    l.box = {bx, by, bw, bh};
    l.uses.clear();
    rec.forEachTexture([&](uint64_t id) { l.uses.push_back(id); });
    layerBytes_ += bytes;
    return true;
}

void SdlRenderer::dropLayer(Layer& l) {
    if (!l.tex.texture) return;
    layerBytes_ -= std::min(layerBytes_, static_cast<size_t>(l.tex.w) * l.tex.h * 4);
    textures_->release(l.tex);
    l.uses.clear();
}

void SdlRenderer::endLayers() {
    for (auto it = layers_.begin(); it != layers_.end();) {
        Layer& l = it->second;
        // A subtree not looked at this frame (gone, hidden, or inside one that holds still)
        // keeps no layer; one not seen for long, nothing at all.
        if (l.seen != frame_) dropLayer(l);
        if (l.seen + kForgetFrames < frame_)
            it = layers_.erase(it);
        else
            ++it;
    }
}

}  // namespace pipoca::platform
