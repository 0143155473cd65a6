// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sent_areas.h"

#include <algorithm>
#include <cstring>

namespace pipoca::platform {
namespace {
// Order counts here: kept_ holds pixels packed area after area, so the same rectangles in another
// order would be compared with the wrong pixels.
bool sameRects(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SDL_RectEquals(&a[i], &b[i])) return false;
    return true;
}

// Comparable: 32-bit pixels that can be read without locking.
bool readable(const SDL_Surface* s) {
    return s && s->pixels && s->format && s->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(s);
}

// The pitch is in bytes and may include padding, so the step is taken on a char pointer before the
// cast.
const uint32_t* rowOf(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const char*>(s->pixels) +
                                             static_cast<ptrdiff_t>(y) * s->pitch);
}
}  // namespace

// Trims equal rows from the top and bottom with memcmp, then narrows the columns pixel by pixel.
// For area {10, 20, 4, 3} where only column 2 of row 1 changed, top and bottom end at 1, left and
// right at 2, and the result is {12, 21, 1, 1}.
SDL_Rect changedBox(const uint32_t* before, const SDL_Rect& area, const uint32_t* after,
                    int afterPitch) {
    const size_t rowBytes = static_cast<size_t>(area.w) * sizeof(uint32_t);
    auto was = [&](int y) { return before + static_cast<ptrdiff_t>(y) * area.w; };
    auto now = [&](int y) {
        return reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(after) +
                                                 static_cast<ptrdiff_t>(area.y + y) * afterPitch) +
               area.x;
    };
    int top = 0, bottom = area.h - 1;
    while (top < area.h && std::memcmp(was(top), now(top), rowBytes) == 0) ++top;
    if (top == area.h) return SDL_Rect{area.x, area.y, 0, 0};
    while (bottom > top && std::memcmp(was(bottom), now(bottom), rowBytes) == 0) --bottom;
    // Each row between only needs looking at outside the columns already known to change.
    int left = area.w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint32_t* a = was(y);
        const uint32_t* b = now(y);
        for (int x = 0; x < left; ++x)
            if (a[x] != b[x]) {
                left = x;
                break;
            }
        // Row `top` is known to differ, so left is set before this scan first runs and the scan
        // stops there at the latest: right never ends up below left.
        for (int x = area.w - 1; x > right && x >= left; --x)
            if (a[x] != b[x]) {
                right = x;
                break;
            }
    }
    return SDL_Rect{area.x + left, area.y + top, right - left + 1, bottom - top + 1};
}

// Clearing valid_ first means that each early return below leaves toSend() to hand the areas back
// as drawn.
void SentAreas::keep(const SDL_Surface* screen, const std::vector<SDL_Rect>& areas) {
    valid_ = false;
    if (!readable(screen) || areas.empty()) return;
    const SDL_Rect bounds{0, 0, screen->w, screen->h};
    long pixels = 0;
    for (const SDL_Rect& a : areas) {
        SDL_Rect inside;
        // Only areas wholly on the surface are compared (the renderer's always are).
        if (!SDL_IntersectRect(&a, &bounds, &inside) || !SDL_RectEquals(&a, &inside)) return;
        pixels += static_cast<long>(a.w) * a.h;
    }
    // The limit is on the sum of the areas: a single 128 x 128 one is exactly 16384 pixels and is
    // still compared.
    if (pixels > kMostComparedPixels) return;
    kept_.resize(static_cast<size_t>(pixels));
    uint32_t* out = kept_.data();
    for (const SDL_Rect& a : areas)
        for (int y = 0; y < a.h; ++y, out += a.w)
            std::memcpy(out, rowOf(screen, a.y + y) + a.x, static_cast<size_t>(a.w) * 4);
    keptAreas_ = areas;
    valid_ = true;
}

const std::vector<SDL_Rect>& SentAreas::toSend(const SDL_Surface* screen,
                                               const std::vector<SDL_Rect>& areas) {
    bool compare = valid_ && readable(screen) && sameRects(areas, keptAreas_);
    // One keep() serves one toSend(): the kept pixels are a frame old after this.
    valid_ = false;
    if (!compare) {
        send_ = areas;
        return send_;
    }
    send_.clear();
    const uint32_t* before = kept_.data();
    for (const SDL_Rect& a : areas) {
        SDL_Rect box = changedBox(before, a, rowOf(screen, 0), screen->pitch);
        if (box.w > 0) send_.push_back(box);
        // Moves on by the whole area even when nothing in it changed: after a 3 x 2 area the next
        // one's pixels start at 6.
        before += static_cast<ptrdiff_t>(a.w) * a.h;
    }
    return send_;
}

}  // namespace pipoca::platform
