// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes filled from their triangles, as shape textures are made: every pixel inside is
// covered once with the fill's colour (no holes, no seams between triangles), nothing outside
// is touched, and a gradient runs straight from top to bottom.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/shapes.h"

using namespace pipoca::platform;

namespace {

constexpr int kW = 320, kH = 240;

struct Filled {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    explicit Filled(const ShapeStyle& style) {
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        // Local units are pixels, y down as in a texture.
        PixelMap map;
        map.toPx = {1, 0, 0, -1, 0, static_cast<float>(kH)};
        DrawList dl;
        tessellateShape(dl, style, map);
        dl.finish();
        dl.submit(r, 0, dl.pieceCount());
        SDL_RenderFlush(r);
        SDL_DestroyRenderer(r);
    }
    ~Filled() { SDL_FreeSurface(surface); }
    Uint32 at(int x, int y) const {
        return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

// How far inside the shape (negative: outside) a pixel centre lies, in pixels.
float depth(const ShapeStyle& s, float x, float y) {
    // The shape in texture pixels: y down from the top of the surface.
    float cx = s.rect.x + s.rect.w / 2, cy = kH - (s.rect.y + s.rect.h / 2);
    float hx = s.rect.w / 2, hy = s.rect.h / 2;
    float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
    if (s.shape == ImageShape::Ellipse) {
        float k = std::sqrt((dx * dx) / (hx * hx) + (dy * dy) / (hy * hy));
        return (1 - k) * std::min(hx, hy);
    }
    float r = s.radius, qx = dx - (hx - r), qy = dy - (hy - r);
    return r - std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) - std::min(std::max(qx, qy), 0.f);
}

TEST(FilledShapes, CoverTheirInsideOnceAndNothingOutside) {
    struct Case {
        const char* what;
        ImageShape shape;
        Rect rect;
        float radius;
    } cases[] = {
        {"a rounded card", ImageShape::RoundedRect, {30, 20, 250, 190}, 40},
        {"a tall rounded bar", ImageShape::RoundedRect, {140, 10, 37, 220}, 16},
        {"a disc", ImageShape::Ellipse, {60, 30, 200, 170}, 0},
        {"a small dot", ImageShape::Ellipse, {150, 110, 13, 13}, 0},
        {"a rectangle", ImageShape::Rect, {25.5f, 33.25f, 201, 97}, 0},
    };
    for (const Case& c : cases) {
        ShapeStyle s;
        s.shape = c.shape;
        s.rect = c.rect;
        s.radius = c.radius;
        s.top = s.bottom = Color(0.9f, 0.4f, 0.2f);
        Filled f(s);
        int holes = 0, spills = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                float d = depth(s, x + 0.5f, y + 0.5f);
                Uint32 p = f.at(x, y);
                if (d > 2 && p != 0xffe66633u) ++holes;
                if (d < -2 && p != 0) ++spills;
            }
        EXPECT_EQ(holes, 0) << c.what;
        EXPECT_EQ(spills, 0) << c.what;
    }
}

TEST(FilledShapes, AGradientRunsStraightFromTopToBottom) {
    ShapeStyle s;
    s.shape = ImageShape::RoundedRect;
    s.rect = {40, 20, 240, 200};
    s.radius = 48;
    s.top = Color(1, 0.8f, 0.2f);
    s.bottom = Color(0.2f, 0.4f, 1);
    Filled f(s);
    float top = kH - (s.rect.y + s.rect.h), height = s.rect.h;
    int worst = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (depth(s, x + 0.5f, y + 0.5f) <= 3) continue;
            float k = (y + 0.5f - top) / height;
            int want = static_cast<int>(std::lround((0.8f + (0.4f - 0.8f) * k) * 255));
            int green = static_cast<int>((f.at(x, y) >> 8) & 255);
            worst = std::max(worst, std::abs(green - want));
        }
    EXPECT_LE(worst, 3);
}

}  // namespace
