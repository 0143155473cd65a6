// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a built frame on the target: from a cached picture of its still back part when
// possible, and on targets that keep their pixels, only where something changed.

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_renderer.h"

namespace pipoca::platform {
namespace {
// Pixels two rectangles may waste to be drawn as one.
constexpr long kJoinSlack = 4096;
constexpr size_t kMostAreas = 24;
// How far ahead a piece is looked for among the last frame's: pieces come and go a few at a
// time, and a frame where many do is redrawn over all of them anyway.
constexpr int kLookAhead = 64;

bool overlaps(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

void joinAreas(std::vector<SDL_Rect>& rects, long slack, size_t most) {
    if (rects.empty()) return;
    auto area = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
    auto box = [&] {
        SDL_Rect u = rects[0];
        for (const SDL_Rect& r : rects) SDL_UnionRect(&u, &r, &u);
        rects.assign(1, u);
    };
    // Very many scattered ones: each costs a pass over the pieces and a message to the window
    // server, so one box does better (and joining them pair by pair would take long).
    if (rects.size() > 2 * most) box();
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < rects.size() && !joined; ++a)
            for (size_t b = a + 1; b < rects.size() && !joined; ++b) {
                SDL_Rect u;
                SDL_UnionRect(&rects[a], &rects[b], &u);
                if (area(u) <= area(rects[a]) + area(rects[b]) + slack) {
                    rects[a] = u;
                    rects.erase(rects.begin() + static_cast<long>(b));
                    joined = true;
                }
            }
    }
    if (rects.size() > most) box();
}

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

std::vector<SDL_Rect> SdlRenderer::changedAreas(int from, const SDL_Rect& clip) const {
    const std::vector<uint64_t>& h = list_.pieceHashes();
    const auto& now = list_.pieceBounds();
    int n = list_.pieceCount();
    int m = static_cast<int>(std::min(prevHashes_.size(), prevBounds_.size()));
    std::vector<SDL_Rect> rects;
    auto add = [&](const SDL_FRect& r) {
        if (r.w <= 0 && r.h <= 0) return;
        // A little beyond the bounds: smoothing and outlines reach a pixel or two past them.
        int x0 = static_cast<int>(std::floor(r.x)) - 2, y0 = static_cast<int>(std::floor(r.y)) - 2;
        int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 3;
        int y1 = static_cast<int>(std::ceil(r.y + r.h)) + 3;
        SDL_Rect px{x0, y0, x1 - x0, y1 - y0}, area;
        if (SDL_IntersectRect(&px, &clip, &area)) rects.push_back(area);
    };
    // What changed: the pieces outside a common run of the two lists, kept in order (a
    // piece that comes or goes, or whose look changed, counts with where it was and is).
    // Everything in the common run draws the same pixels in the same order as before.
    int i = from, j = from;
    while (i < n || j < m) {
        if (i < n && j < m && h[i] == prevHashes_[j]) {
            ++i, ++j;
            continue;
        }
        bool later = false;
        int until = std::min(m, j + 1 + kLookAhead);
        for (int k = j + 1; i < n && k < until && !later; ++k) later = h[i] == prevHashes_[k];
        if (j < m && (later || i >= n)) {
            add(prevBounds_[j++]);  // gone from before the match
        } else {
            add(now[i++]);  // new here
        }
    }
    // A frame that only changes opacity gives the same rectangle twice.
    joinAreas(rects, kJoinSlack, kMostAreas);
    return rects;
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
    bool rebuilt = false, grown = false;
    if (caching_) {
        if (cache_ && (cacheW_ != lb_.outW || cacheH_ != lb_.outH)) dropCache();
        int cached = static_cast<int>(cachedHashes_.size());
        int same = common(prevHashes_);
        bool reuse = cached > 0 && common(cachedHashes_) == cached;
        // The still part grew (an animation near the back ended): take it in once it holds.
        growFrames_ = reuse && same > cached ? growFrames_ + 1 : 0;
        if (reuse && growFrames_ >= 3 && cache_ && SDL_SetRenderTarget(renderer_, cache_) == 0) {
            // Only what joined the still part is drawn into its picture, over what it holds
            // (settled ink, a card that came to rest), and the window still updates in part.
            growFrames_ = 0;
            SDL_RenderSetClipRect(renderer_, &clip);
            list_.submit(renderer_, cached, same, stretch());
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderTarget(renderer_, screen_);
            cachedHashes_.assign(h.begin(), h.begin() + same);
            grown = true;
        } else if (!reuse || growFrames_ >= 3) {
            growFrames_ = 0;
            cachedHashes_.clear();
            if (same > 0 && !cache_) {
                cache_ = SDL_CreateTexture(renderer_, cacheFormat(), SDL_TEXTUREACCESS_TARGET,
                                           lb_.outW, lb_.outH);
                if (cache_) {
                    SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
                    // Always put back at its own size: filtering would only cost time.
                    SDL_SetTextureScaleMode(cache_, SDL_ScaleModeNearest);
                    cacheW_ = lb_.outW;
                    cacheH_ = lb_.outH;
                } else {
                    caching_ = false;  // no render targets here: draw everything every time
                }
            }
            if (same > 0 && cache_ && SDL_SetRenderTarget(renderer_, cache_) == 0) {
                clearTo(renderer_);
                SDL_RenderSetClipRect(renderer_, &clip);
                list_.submit(renderer_, 0, same, stretch());
                SDL_RenderSetClipRect(renderer_, nullptr);
                SDL_SetRenderTarget(renderer_, screen_);
                cachedHashes_.assign(h.begin(), h.begin() + same);
                rebuilt = true;
            }
        }
        from = static_cast<int>(cachedHashes_.size());
    }
    if (from > 0 && partial && !rebuilt && (from == lastFrom_ || grown)) {
        // The target still shows the last frame: restore and redraw only where the pieces
        // after the still part are now or were then.
        const auto& now = list_.pieceBounds();
        drewAll_ = false;
        drawnAreas_ = changedAreas(from, clip);
        if (beforePartial_) beforePartial_(drawnAreas_);
        for (const SDL_Rect& area : drawnAreas_) {
            SDL_RenderSetClipRect(renderer_, &area);
            SDL_RenderCopy(renderer_, cache_, &area, &area);
            // Only what overlaps the changed area can change its pixels.
            SDL_FRect fa{static_cast<float>(area.x), static_cast<float>(area.y),
                         static_cast<float>(area.w), static_cast<float>(area.h)};
            for (int i = from; i < n;) {
                int j = i;
                while (j < n && overlaps(now[j], fa)) ++j;
                if (j > i) list_.submit(renderer_, i, j, stretch());
                i = j + 1;
            }
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        prevHashes_ = h;
        prevBounds_ = list_.pieceBounds();
        lastFrom_ = from;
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
    list_.submit(renderer_, from, n, stretch());
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (partial && !prevHashes_.empty()) {
        // Drawn whole only because the still part's picture was made anew (a card left it or
        // came to rest), over the last frame: the pixels can differ only where pieces did, and
        // a window need send no more than that.
        drawnAreas_ = changedAreas(0, clip);
        drewAll_ = false;
    }
    prevHashes_ = h;
    prevBounds_ = list_.pieceBounds();
    lastFrom_ = from;
}

}  // namespace pipoca::platform
