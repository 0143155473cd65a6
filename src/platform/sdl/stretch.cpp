// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/stretch.h"

#include <algorithm>

namespace pipoca::platform {
namespace {
constexpr int kLargest = 4096;
}

void StretchScratch::drop() {
    if (tex_) SDL_DestroyTexture(tex_);
    tex_ = nullptr;
    owner_ = nullptr;
    w_ = h_ = 0;
}

bool StretchScratch::copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                          const SDL_FRect& dst) {
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(t, &format, &access, &tw, &th) != 0) return false;
    // The stretch is SDL's fast one only between textures of one 32-bit format.
    if (format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Rect part{0, 0, tw, th};
    if (src && !SDL_IntersectRect(src, &part, &part)) return true;
    SDL_Rect view;
    SDL_RenderGetViewport(r, &view);
    SDL_FRect area{0, 0, static_cast<float>(view.w), static_cast<float>(view.h)};
    if (!SDL_HasIntersectionF(&dst, &area)) return true;  // SDL drops it too
    // The software renderer's own rounding of a copy's rectangle.
    SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
               static_cast<int>(dst.h)};
    if (d.w == part.w && d.h == part.h) return false;  // unscaled: SDL blits it directly
    if (d.w <= 0 || d.h <= 0) return true;
    if (d.w > kLargest || d.h > kLargest) return false;
    // Nothing of it inside the clip: nothing to stretch.
    SDL_Rect visible{0, 0, view.w, view.h}, clip{};
    bool clipped = SDL_RenderIsClipEnabled(r);
    if (clipped) {
        SDL_RenderGetClipRect(r, &clip);
        if (!SDL_IntersectRect(&visible, &clip, &visible)) return true;
    }
    if (!SDL_HasIntersection(&d, &visible)) return true;

    if (owner_ != r || w_ < d.w || h_ < d.h) {
        int w = owner_ == r ? std::max(w_, d.w) : d.w, h = owner_ == r ? std::max(h_, d.h) : d.h;
        drop();
        tex_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!tex_) return false;
        owner_ = r;
        w_ = w;
        h_ = h;
    }
    SDL_Texture* target = SDL_GetRenderTarget(r);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_GetTextureBlendMode(t, &blend);
    SDL_GetTextureColorMod(t, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(t, &ca);
    if (SDL_SetRenderTarget(r, tex_) != 0) return false;
    // The stretch alone, colour and coverage as they are: what SDL stretches into its
    // temporary surface before blending that.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_Rect whole{0, 0, d.w, d.h};
    SDL_RenderCopy(r, t, &part, &whole);
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureColorMod(t, cr, cg, cb);
    SDL_SetTextureAlphaMod(t, ca);
    SDL_SetRenderTarget(r, target);
    if (clipped) SDL_RenderSetClipRect(r, &clip);
    SDL_SetTextureBlendMode(tex_, blend);
    SDL_SetTextureColorMod(tex_, cr, cg, cb);
    SDL_SetTextureAlphaMod(tex_, ca);
    SDL_RenderCopy(r, tex_, &whole, &d);
    return true;
}

}  // namespace pipoca::platform
