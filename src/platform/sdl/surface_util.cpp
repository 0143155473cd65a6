// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/surface_util.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pipoca::platform {

// Reworks pictures in memory as 32-bit ARGB pixels, returning new surfaces that the caller must
// free, except for whitening, which edits in place. Resampling first converts its input, since the
// pixel loops read 32-bit words with alpha in the top byte, then averages down and stretches up as
// needed. The shadow maker builds on that: it resamples to a small size, keeps only alpha, blurs
// it in a float buffer and writes it out as black. Null input gives null, or is ignored when
// whitening.
SDL_Surface* toArgb(SDL_Surface* src) {
    if (!src) return nullptr;
    return SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
}

namespace {
uint32_t* row(SDL_Surface* s, int y) {
    // The pitch is in bytes and may exceed four times the width, so the step is made on a byte
    // pointer before the cast.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

// Box filter with fractional coverage: every source pixel lands in the result with the share
// of its area that falls in each target pixel.
SDL_Surface* shrink(SDL_Surface* src, int w, int h) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    SDL_LockSurface(src);
    // Source pixels per target pixel. Shrinking 5 wide to 2 gives 2.5: target 0 takes pixels 0 and
    // 1 whole and half of pixel 2, target 1 the other half plus 3 and 4.
    double sx = static_cast<double>(src->w) / w, sy = static_cast<double>(src->h) / h;
    for (int y = 0; y < h; ++y) {
        double y0 = y * sy, y1 = (y + 1) * sy;
        uint32_t* out = row(dst, y);
        for (int x = 0; x < w; ++x) {
            double x0 = x * sx, x1 = (x + 1) * sx;
            double a = 0, r = 0, g = 0, b = 0, area = 0;
            for (int yy = static_cast<int>(y0);
                 yy < std::min(src->h, static_cast<int>(std::ceil(y1))); ++yy) {
                double wy = std::min<double>(yy + 1, y1) - std::max<double>(yy, y0);
                const uint32_t* in = row(src, yy);
                for (int xx = static_cast<int>(x0);
                     xx < std::min(src->w, static_cast<int>(std::ceil(x1))); ++xx) {
                    double wx = std::min<double>(xx + 1, x1) - std::max<double>(xx, x0);
                    double wgt = wx * wy;
                    uint32_t p = in[xx];
                    double pa = (p >> 24) & 0xff;
                    a += pa * wgt;
                    // Colour is weighted by alpha and divided by the alpha sum below: opaque red
                    // beside a clear pixel stays full red, at alpha 128.
                    r += ((p >> 16) & 0xff) * pa * wgt;
                    g += ((p >> 8) & 0xff) * pa * wgt;
                    b += (p & 0xff) * pa * wgt;
                    area += wgt;
                }
            }
            uint32_t pix = 0;
            if (a > 0) {
                auto c = [](double v) {
                    // Clamping before adding the half keeps 255 from rounding to 256 and spilling
                    // into the next channel.
                    return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0) + 0.5);
                };
                pix = (c(a / area) << 24) | (c(r / a) << 16) | (c(g / a) << 8) | c(b / a);
            }
            out[x] = pix;
        }
    }
    SDL_UnlockSurface(src);
    return dst;
}
}  // namespace

SDL_Surface* resample(SDL_Surface* srcAny, int w, int h) {
    if (!srcAny || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* src = toArgb(srcAny);
    if (!src) return nullptr;
    // Each axis shrinks first and grows afterwards: 100x20 to 50x40 goes through 50x20.
    int mw = std::min(w, src->w), mh = std::min(h, src->h);
    SDL_Surface* cur = src;
    if (mw != src->w || mh != src->h) {
        cur = shrink(src, mw, mh);
        SDL_FreeSurface(src);
        if (!cur) return nullptr;
    }
    // Even at an unchanged size this is the converted copy, never the caller's own surface.
    if (mw == w && mh == h) return cur;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (dst) SDL_SoftStretchLinear(cur, nullptr, dst, nullptr);
    SDL_FreeSurface(cur);
    return dst;
}

SDL_Surface* shadowSilhouette(SDL_Surface* src, int maxSide, int pad) {
    if (!src || src->w <= 0 || src->h <= 0) return nullptr;
    float k = std::min(1.f, static_cast<float>(maxSide) / std::max(src->w, src->h));
    // At least one pixel per side: 1000x2 with maxSide 100 would otherwise get height 0.
    int w = std::max(1, static_cast<int>(src->w * k)),
        h = std::max(1, static_cast<int>(src->h * k));
    SDL_Surface* small = resample(src, w, h);
    if (!small) return nullptr;
    int W = w + 2 * pad, H = h + 2 * pad;
    std::vector<float> a(static_cast<size_t>(W) * H, 0.f), tmp(a.size());
    SDL_LockSurface(small);
    for (int y = 0; y < h; ++y) {
        const uint32_t* in = row(small, y);
        for (int x = 0; x < w; ++x) a[(y + pad) * W + x + pad] = ((in[x] >> 24) & 0xff) / 255.f;
    }
    SDL_UnlockSurface(small);
    SDL_FreeSurface(small);
    // Three box passes in each direction approximate a gaussian.
    int r = std::max(1, pad / 3);
    // Three passes spread alpha by 3 * r pixels, which stays within the margin once pad is 3 or
    // more: pad 12 gives r 4.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < H; ++y) {
            float acc = 0;
            // A running sum over 2 * r + 1 samples, so the cost per pixel does not grow with r.
            // Samples outside count as zero.
            for (int x = -r; x <= r; ++x) acc += (x >= 0 && x < W) ? a[y * W + x] : 0;
            for (int x = 0; x < W; ++x) {
                tmp[y * W + x] = acc / (2 * r + 1);
                int add = x + r + 1, sub = x - r;
                if (add < W) acc += a[y * W + add];
                if (sub >= 0) acc -= a[y * W + sub];
            }
        }
        // The vertical pass reads tmp and writes a, because the sum still subtracts samples
        // already passed.
        for (int x = 0; x < W; ++x) {
            float acc = 0;
            for (int y = -r; y <= r; ++y) acc += (y >= 0 && y < H) ? tmp[y * W + x] : 0;
            for (int y = 0; y < H; ++y) {
                a[y * W + x] = acc / (2 * r + 1);
                int add = y + r + 1, sub = y - r;
                if (add < H) acc += tmp[add * W + x];
                if (sub >= 0) acc -= tmp[sub * W + x];
            }
        }
    }
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    for (int y = 0; y < H; ++y) {
        uint32_t* out = row(dst, y);
        // The running sums can drift slightly outside 0 to 1, hence the clamp before the unsigned
        // cast.
        for (int x = 0; x < W; ++x)
            out[x] = static_cast<uint32_t>(std::clamp(a[y * W + x], 0.f, 1.f) * 255.f + 0.5f) << 24;
    }
    return dst;
}

void whiten(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        uint32_t* p = row(s, y);
        // Clear pixels turn white too: 0x80102030 becomes 0x80ffffff, 0 becomes 0x00ffffff.
        for (int x = 0; x < s->w; ++x) p[x] = (p[x] & 0xff000000u) | 0x00ffffffu;
    }
    SDL_UnlockSurface(s);
}

}  // namespace pipoca::platform
