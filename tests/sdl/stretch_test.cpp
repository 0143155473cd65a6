// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scaled copies through the kept scratch texture look as SDL's own scaled copies do, clipped or
// not, and allocate nothing big frame after frame.

#include "platform/sdl/stretch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using pipoca::platform::StretchScratch;

namespace {

constexpr int kW = 320, kH = 200;

// Counts SDL's allocations of at least 64 KiB, passing every call on to SDL's own functions.
struct BigAllocations {
    // SDL takes plain function pointers, and only lambdas without captures convert to them, so
    // whatever the hooks use must be static.
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline int count = 0;
    static constexpr size_t kBig = 64 * 1024;
    BigAllocations() {
        // SDL's own functions must be fetched before the hooks go in, as the hooks call them. Only
        // one object may live at a time: a second would fetch the first one's hooks, which would
        // then call themselves without end.
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        SDL_SetMemoryFunctions(
            [](size_t n) {
                count += n >= kBig;
                return malloc_(n);
            },
            [](size_t k, size_t n) {
                count += k * n >= kBig;
                return calloc_(k, n);
            },
            [](void* p, size_t n) {
                // Counted by the new size, not by how much the block grows.
                count += n >= kBig;
                return realloc_(p, n);
            },
            [](void* p) { free_(p); });
    }
    // The hooks only pass calls on, so blocks made while they were set can still be freed after
    // SDL's own functions are back.
    ~BigAllocations() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
};

struct Target {
    // The order of the members matters: the renderer draws into the surface, so the surface has to
    // be made first.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* picture = nullptr;
    Target() {
        // A picture with colour and soft coverage everywhere, so every step of a copy shows.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 90, 70, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // Alpha and blue wrap at 256; red reaches 178 and green 207, so they need no wrap.
                // At x = 10, y = 5 the pixel has alpha 85, red 20, green 15 and blue 50.
                Uint32 a = static_cast<Uint32>((x * 7 + y * 3) % 256);
                Uint32 px = (a << 24) | (static_cast<Uint32>(x * 2) << 16) |
                            (static_cast<Uint32>(y * 3) << 8) | static_cast<Uint32>((x * y) % 256);
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = px;
            }
        picture = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    }
    ~Target() {
        // The reverse of the order they were made in: the texture belongs to the renderer, and the
        // renderer draws into the surface.
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
    void backdrop() {
        // A clip left by an earlier draw would cut the bands, so it goes first. The bands are 9
        // wide and start every 24 pixels, which puts two different colours under each blended
        // copy.
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 40, 150, 220, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, 250, 230, 90, 255);
        for (int x = 0; x < kW; x += 24) {
            SDL_Rect band{x, 0, 9, kH};
            SDL_RenderFillRect(r, &band);
        }
    }
    std::vector<Uint32> pixels() {
        // SDL may hold drawing commands back in a queue; without the flush the surface could still
        // show the picture before them.
        SDL_RenderFlush(r);
        std::vector<Uint32> out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                out.push_back(static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]);
        return out;
    }
};

// Shifts 0, 8 and 16 pick blue, green and red; the top byte of RGB888 carries no colour and is
// left out. Both lists must be equally long.
int worstChannel(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int sh : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((a[i] >> sh) & 255) -
                                             static_cast<int>((b[i] >> sh) & 255)));
    return worst;
}

struct Case {
    const char* what;
    SDL_FRect dst;
    SDL_Rect part;  // w 0: the whole picture
    SDL_Color mod;
};

const Case kCases[] = {
    {"grown, inside", {37.6f, 20.3f, 150.2f, 110.7f}, {}, {255, 255, 255, 255}},
    {"shrunk, faded and tinted", {200.9f, 60.f, 51.3f, 40.2f}, {}, {255, 120, 60, 140}},
    {"across the left and top edges", {-41.5f, -17.2f, 180.f, 140.f}, {}, {255, 255, 255, 255}},
    {"across the right and bottom edges", {250.f, 150.f, 133.f, 97.f}, {}, {200, 255, 255, 77}},
    {"a part of the picture", {100.f, 40.f, 120.f, 120.f}, {10, 5, 40, 50}, {255, 255, 255, 255}},
};

void draw(Target& t, const Case& c, StretchScratch* scratch) {
    // The tint and fade stay on the texture from one draw to the next, so each draw sets them
    // anew, even when they are plain 255.
    SDL_SetTextureColorMod(t.picture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(t.picture, c.mod.a);
    const SDL_Rect* part = c.part.w > 0 ? &c.part : nullptr;
    // Without a scratch, or when the scratch declines the copy, SDL draws it itself.
    if (!scratch || !scratch->copy(t.r, t.picture, part, c.dst))
        SDL_RenderCopyF(t.r, t.picture, part, &c.dst);
}

TEST(StretchScratch, ScaledCopiesLookAsSdlsOwnAndAllocateNothingBig) {
    Target t;
    ASSERT_NE(t.r, nullptr);
    StretchScratch scratch;
    for (const Case& c : kCases) {
        t.backdrop();
        draw(t, c, nullptr);
        std::vector<Uint32> sdl = t.pixels();
        t.backdrop();
        draw(t, c, &scratch);  // also makes the scratch as large as this copy needs
        std::vector<Uint32> ours = t.pixels();
        // One step per channel is allowed, as the two ways may round differently.
        EXPECT_LE(worstChannel(sdl, ours), 1) << c.what;

        // Set up only after the scratch has grown for this case, so that making it is not counted.
        BigAllocations big;
        draw(t, c, nullptr);
        // The pixels are not needed here; the call flushes the queue so that the copy really runs
        // while allocations are counted.
        t.pixels();
        int bySdl = big.count;
        draw(t, c, &scratch);
        t.pixels();
        EXPECT_GE(bySdl, 1) << c.what << ": SDL's own copy makes a temporary surface";
        // The count runs on from SDL's copy, so an equal total means the copy through the scratch
        // added nothing.
        EXPECT_EQ(big.count, bySdl) << c.what << ": through the scratch, nothing big";
    }
    // 180 is the widest target in the table. Draws that had all fallen back to SDL would have left
    // the scratch narrower.
    EXPECT_GE(scratch.width(), 180);
}

// A partial redraw clips the copy to the changed area: inside it, the pixels are those of the
// whole copy (SDL stretches only the clipped part, which samples a little differently).
TEST(StretchScratch, AClippedCopyShowsThePixelsOfTheWholeCopy) {
    Target t;
    StretchScratch scratch;
    const Case& c = kCases[0];
    t.backdrop();
    draw(t, c, &scratch);
    std::vector<Uint32> whole = t.pixels();
    t.backdrop();
    // Covers x 70 to 130 and y 45 to 77, well inside the copy, so the clip cuts it on all four
    // sides.
    SDL_Rect clip{70, 45, 61, 33};
    SDL_RenderSetClipRect(t.r, &clip);
    draw(t, c, &scratch);
    std::vector<Uint32> clipped = t.pixels();
    SDL_Rect now;
    SDL_RenderGetClipRect(t.r, &now);
    EXPECT_TRUE(SDL_RectEquals(&now, &clip)) << "the caller's clip stays set";
    SDL_RenderSetClipRect(t.r, nullptr);
    t.backdrop();
    // The backdrop alone, which is what must remain outside the clip.
    std::vector<Uint32> plain = t.pixels();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            SDL_Point p{x, y};
            size_t i = static_cast<size_t>(y) * kW + x;
            Uint32 want = SDL_PointInRect(&p, &clip) ? whole[i] : plain[i];
            // Compared exactly, with no step of tolerance: both pictures come from the same scaled
            // copy.
            ASSERT_EQ(clipped[i], want) << x << "," << y;
        }
}

// Unscaled copies, and copies of other pixel formats, are left to SDL.
TEST(StretchScratch, LeavesUnscaledCopiesToSdl) {
    Target t;
    StretchScratch scratch;
    // The picture's own size, 90 x 70; a position between pixels does not make it a scaled copy.
    SDL_FRect same{10.4f, 12.9f, 90.f, 70.f};
    EXPECT_FALSE(scratch.copy(t.r, t.picture, nullptr, same));
    SDL_Texture* rgb =
        SDL_CreateTexture(t.r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    // This one is scaled, 16 to 40, so the pixel format is what turns it down.
    EXPECT_FALSE(scratch.copy(t.r, rgb, nullptr, {0, 0, 40, 40}));
    SDL_DestroyTexture(rgb);
    // Declined copies must not have made a scratch texture either.
    EXPECT_EQ(scratch.width(), 0);
}

}  // namespace
