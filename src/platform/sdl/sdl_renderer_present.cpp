// Putting a built frame on the target: from a cached picture of its still back part when
// possible, and on targets that keep their pixels, only where something changed.

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_renderer.h"

namespace pipoca::platform {
namespace {
bool overlaps(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

Uint32 SdlRenderer::cacheFormat() const {
    // In the window's own format, putting the still part back is a plain copy of rows rather
    // than a conversion of every pixel.
    if (SDL_Window* w = SDL_RenderGetWindow(renderer_)) {
        Uint32 f = SDL_GetWindowPixelFormat(w);
        if (SDL_BYTESPERPIXEL(f) == 4 && !SDL_ISPIXELFORMAT_INDEXED(f)) return f;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

void SdlRenderer::dropCache() {
    if (cache_) SDL_DestroyTexture(cache_);
    cache_ = nullptr;
    cacheW_ = cacheH_ = 0;
    cachedHashes_.clear();
}

void SdlRenderer::clearTo(SDL_Renderer* r) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_Color bar = toSdl(barColor);
    SDL_SetRenderDrawColor(r, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(r);
}

void SdlRenderer::draw(bool partial) {
    const std::vector<uint64_t>& h = list_.pieceHashes();
    int n = list_.pieceCount();
    auto common = [&](const std::vector<uint64_t>& other) {
        int k = 0;
        while (k < n && k < static_cast<int>(other.size()) && h[k] == other[k]) ++k;
        return k;
    };
    SDL_Rect clip;
    lb_.area(clip.x, clip.y, clip.w, clip.h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    int from = 0;
    bool rebuilt = false;
    if (caching_) {
        if (cache_ && (cacheW_ != lb_.outW || cacheH_ != lb_.outH)) dropCache();
        int cached = static_cast<int>(cachedHashes_.size());
        int same = common(prevHashes_);
        bool reuse = cached > 0 && common(cachedHashes_) == cached;
        // The still part grew (an animation near the back ended): take it in once it holds.
        growFrames_ = reuse && same > cached ? growFrames_ + 1 : 0;
        if (!reuse || growFrames_ >= 3) {
            growFrames_ = 0;
            cachedHashes_.clear();
            if (same > 0 && !cache_) {
                cache_ = SDL_CreateTexture(renderer_, cacheFormat(), SDL_TEXTUREACCESS_TARGET,
                                           lb_.outW, lb_.outH);
                if (cache_) {
                    SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
                    cacheW_ = lb_.outW;
                    cacheH_ = lb_.outH;
                } else {
                    caching_ = false;  // no render targets here: draw everything every time
                }
            }
            if (same > 0 && cache_ && SDL_SetRenderTarget(renderer_, cache_) == 0) {
                clearTo(renderer_);
                SDL_RenderSetClipRect(renderer_, &clip);
                list_.submit(renderer_, 0, same);
                SDL_RenderSetClipRect(renderer_, nullptr);
                SDL_SetRenderTarget(renderer_, nullptr);
                cachedHashes_.assign(h.begin(), h.begin() + same);
                rebuilt = true;
            }
        }
        from = static_cast<int>(cachedHashes_.size());
    }
    if (from > 0 && partial && !rebuilt && from == lastFrom_) {
        // The target still shows the last frame: restore and redraw only where the pieces
        // after the still part are now or were then.
        const auto& now = list_.pieceBounds();
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        auto add = [&](const SDL_FRect& r) {
            if (r.w <= 0 && r.h <= 0) return;
            x0 = std::min(x0, r.x);
            y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.w);
            y1 = std::max(y1, r.y + r.h);
        };
        bool aligned = static_cast<int>(prevHashes_.size()) == n &&
                       prevBounds_.size() == static_cast<size_t>(n);
        for (int i = from; i < n; ++i)
            if (!aligned || h[i] != prevHashes_[i]) {
                add(now[i]);
                if (aligned) add(prevBounds_[i]);
            }
        if (!aligned)
            for (size_t i = from; i < prevBounds_.size(); ++i) add(prevBounds_[i]);
        SDL_Rect dirty{static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2,
                       static_cast<int>(std::ceil(x1 - x0)) + 5,
                       static_cast<int>(std::ceil(y1 - y0)) + 5};
        SDL_Rect area;
        drewAll_ = false;
        drawnArea_ = {0, 0, 0, 0};
        if (x1 >= x0 && SDL_IntersectRect(&dirty, &clip, &area)) {
            drawnArea_ = area;
            SDL_RenderSetClipRect(renderer_, &area);
            SDL_RenderCopy(renderer_, cache_, &area, &area);
            // Only what overlaps the changed area can change its pixels.
            SDL_FRect fa{static_cast<float>(area.x), static_cast<float>(area.y),
                         static_cast<float>(area.w), static_cast<float>(area.h)};
            for (int i = from; i < n;) {
                int j = i;
                while (j < n && overlaps(now[j], fa)) ++j;
                if (j > i) list_.submit(renderer_, i, j);
                i = j + 1;
            }
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        prevHashes_ = h;
        prevBounds_ = list_.pieceBounds();
        return;
    }
    drewAll_ = true;
    if (from > 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, cache_, nullptr, nullptr);
    } else {
        clearTo(renderer_);
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    list_.submit(renderer_, from, n);
    SDL_RenderSetClipRect(renderer_, nullptr);
    prevHashes_ = h;
    prevBounds_ = list_.pieceBounds();
    lastFrom_ = from;
}

}  // namespace pipoca::platform
