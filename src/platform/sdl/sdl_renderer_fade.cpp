// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that fades as a whole (the splash's fader) while nothing on it moves: drawn once at
// full opacity, over what lies behind it, into a picture of its own, and then put on the
// screen at the fade's opacity, one constant-alpha copy per frame. Faded piece by piece, each
// of its pictures would go through SDL's tinted blend, the slowest copy it has.

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_renderer.h"

namespace pipoca::platform {
namespace {
// Pixels two areas may waste to be copied as one, and the most areas a faded canvas keeps.
constexpr long kJoinSlack = 4096;
constexpr size_t kMostAreas = 8;
}  // namespace

void SdlRenderer::drawFaded(const CanvasRoot& c, const Space& canvas) {
    Fade& f = fades_[c.root];
    f.frame = frame_;
    DrawList::Mark m = list_.mark();
    auto drawAt = [&](float fade) {
        drawRange(c, 0, static_cast<int>(c.items.size()), fade, canvas);
    };
    int from = static_cast<int>(m.piece);
    if (f.flat) {
        drawAt(1);
        int to = list_.pieceCount();
        list_.describeAll();
        uint64_t key = list_.hashOf(0, to) ^ (static_cast<uint64_t>(lb_.outW) << 40) ^
                       static_cast<uint64_t>(lb_.outH);
        bool ready = f.tex.texture && f.key == key;
        if (!ready && !f.tex.texture) ready = makeFade(f, from, to, key);
        list_.truncate(m);
        if (ready) {
            ++flatFades_;
            SDL_Color mod{255, 255, 255, static_cast<Uint8>(clamp01(c.fade) * 255.f + 0.5f)};
            for (const SDL_Rect& r : f.areas)
                list_.copyPart(f.tex, r, static_cast<float>(r.x), static_cast<float>(r.y), mod);
            return;
        }
        // Something on it or behind it changed: piece by piece again, until it holds still.
        f.flat = false;
        f.still = 0;
        textures_->release(f.tex);
    }
    drawAt(c.fade);
    int to = list_.pieceCount();
    list_.describeAll();
    uint64_t places = list_.hashOf(0, from) ^ list_.placesOf(from, to);
    f.still = places == f.places ? f.still + 1 : 0;
    f.places = places;
    // Two frames alike but for the opacity: the next one is drawn flat.
    f.flat = f.still >= 1 && to > from;
}

bool SdlRenderer::makeFade(Fade& f, int from, int to, uint64_t key) {
    SDL_Rect clip;
    lb_.area(clip.x, clip.y, clip.w, clip.h);
    // Where the canvas draws, a little beyond (smoothing reaches past the bounds).
    std::vector<SDL_Rect> areas;
    for (int i = from; i < to; ++i) {
        const SDL_FRect& b = list_.boundsOf(i);
        if (b.w <= 0 && b.h <= 0) continue;
        int x0 = static_cast<int>(std::floor(b.x)) - 2, y0 = static_cast<int>(std::floor(b.y)) - 2;
        SDL_Rect px{x0, y0, static_cast<int>(std::ceil(b.x + b.w)) + 3 - x0,
                    static_cast<int>(std::ceil(b.y + b.h)) + 3 - y0};
        SDL_Rect in;
        if (SDL_IntersectRect(&px, &clip, &in)) areas.push_back(in);
    }
    if (areas.empty()) return false;
    joinAreas(areas, kJoinSlack, kMostAreas);
    // Opaque, in the window's layout of colours: a constant-alpha copy of it is SDL's fast one.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                       lb_.outW, lb_.outH);
    if (!t) return false;
    // Only its areas are ever shown: the box around them is drawn, in one pass.
    SDL_Rect box = areas[0];
    for (const SDL_Rect& a : areas) SDL_UnionRect(&box, &a, &box);
    if (!drawInto(t, list_, 0, to, toSdl(barColor.withAlpha(1)), &box)) {
        SDL_DestroyTexture(t);
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    f.tex = textures_->adopt(t, lb_.outW, lb_.outH);
    f.key = key;
    f.areas = std::move(areas);
    return true;
}

bool SdlRenderer::drawInto(SDL_Texture* t, const DrawList& list, int from, int to, SDL_Color clear,
                           const SDL_Rect* clip) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect was;
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &was);
    if (SDL_SetRenderTarget(renderer_, t) != 0) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, clip);
    list.submit(renderer_, from, to, stretch());
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &was : nullptr);
    return true;
}

}  // namespace pipoca::platform
