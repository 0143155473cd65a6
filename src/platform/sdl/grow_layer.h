// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shape that grows and shrinks along its own length from a fixed start (a match line
// reaching for its card), kept in textures of its own: strips a fixed number of pixels long
// across its path. Each frame redraws only the stretch around the moving end, where drawing
// the whole line into a new texture cost most of a match round's drawing, and a strip whose
// pixels did not change keeps its id, so the window redraws only around the moving end too.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/shapes.h"
#include "platform/sdl/textures.h"

namespace pipoca::platform {

class GrowLayer {
  public:
    // What the layer shows. Two looks that differ only in the rectangle's width (and where
    // the shape lies) are one shape grown or moved.
    struct Look {
        ShapeTextures::Key key;  // the look (its width slot is not compared)
        PixelMap map;            // local units to screen pixels
        Rect rect;               // local units; grows along x from rect.x
        float margin = 2;        // pixels around the shape its drawing reaches (a shadow's blur)
        float endPx = 0;         // how far in from the far end its drawing changes as it grows
        SDL_Color edge{0, 0, 0, 0};
    };
    using Draw = std::function<void(DrawList&, const PixelMap&)>;

    explicit GrowLayer(SDL_Renderer* r) : renderer_(r) {}
    ~GrowLayer();
    GrowLayer(const GrowLayer&) = delete;
    GrowLayer& operator=(const GrowLayer&) = delete;

    // Brings the layer to `look`, drawn by `draw` (pixel coordinates inside the strip being
    // drawn): only what changed when it grew, shrank or moved by whole pixels, all of it
    // when anything else changed. False where there are no render targets.
    bool update(const Look& look, const Draw& draw);
    // Adds the strips the shape covers to `list`, pushed down by `dropPx` (a shadow).
    void place(DrawList& list, float dropPx, SDL_Color mod) const;

    static constexpr int kStrip = 64;  // pixels along the path per strip
    // Units between the breaks of a layered shape's straight edges (ShapeStyle::splitEvery):
    // what a change of length redraws reaches this much further back from the far end.
    static constexpr float kSplit = 24;

  private:
    struct Strip {
        Tex tex;
        int across = 0;  // where the texture starts across the path, from the layer's origin
    };
    bool sameShape(const Look& a, const Look& b) const;
    // The shape's corners at `width` from `x` (local), its margin included, in pixels from the
    // layer's origin.
    void corners(float x, float width, Vec2 out[4]) const;
    // The shape's extent across the path within [a, b) along it, for corners c.
    static bool extentAcross(const Vec2 c[4], bool columns, float a, float b, float& lo, float& hi);
    Strip* strip(int k);
    void redraw(int k, Strip& s, float lo, float hi, const DrawList& shape);
    void dropStrips();

    SDL_Renderer* renderer_;
    Look look_;
    bool has_ = false;
    int ox_ = 0, oy_ = 0;    // the layer's origin on the screen, in whole pixels
    float tx_ = 0, ty_ = 0;  // the map's offset its pixels were drawn with
    float width_ = 0;        // the width it shows
    bool columns_ = true;    // strips across the screen's x (a path that runs across)
    std::map<int, Strip> strips_;
};

}  // namespace pipoca::platform
