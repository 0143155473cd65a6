// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Image shapes (rectangle, rounded rectangle, ellipse) with a vertical gradient, an outline
// and a soft drop shadow, as triangles that never overlap one another, so that one shape can
// also be rasterised once into a texture and then drawn as a single copy while it stays the
// same (on the software renderer every blended triangle costs a temporary surface).

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/textures.h"
#include "platform/ui.h"

namespace pipoca::platform {

struct ShapeStyle {
    ImageShape shape = ImageShape::Rect;
    Rect rect;  // local units
    float radius = 0, outline = 0;
    Color top, bottom, outlineColor;
    // Straight edges along x broken every this many units from the left end (0: never), so
    // the triangles of a shape's left part stay the same however long it grows. SDL snaps
    // vertices to half pixels: a long edge's fading band leans by where its far end snaps.
    float splitEvery = 0;
};

// Local units to pixels, and how many pixels a local unit is (for curve smoothness).
struct PixelMap {
    Affine toPx;
    float pxPerUnit = 1;
    Vec2 apply(Vec2 v) const { return toPx.apply({v.x, v.y, 0}).xy(); }
};

void tessellateShape(DrawList& dl, const ShapeStyle& s, const PixelMap& map);
// The colour at the shape's outer edge: its outline's, or its fill's (the middle of a gradient).
SDL_Color rimColor(const ShapeStyle& s);
// The shadow: the shape's outline pushed down by `dropPx`, fading out over `blurPx`.
void tessellateShadow(DrawList& dl, const ShapeStyle& s, const PixelMap& map, float dropPx,
                      float blurPx, SDL_Color color);

// The parts of a w x h texture of a frame with nothing inside that can hold its pixels: four
// corner squares of `corner` pixels and the edges between them, `edge` pixels thick. Empty
// when the frame is too small for its inside to matter. Blending a faded texture costs by
// the pixel on the software renderer, empty ones too.
std::vector<SDL_Rect> hollowParts(int w, int h, int edge, int corner);

// Textures of upright shapes by their look and pixel size (not their place), kept while used.
class ShapeTextures {
  public:
    struct Key {
        int32_t v[13];  // the last: the turn of a shape rasterised turned
        bool operator<(const Key& o) const;
        bool operator==(const Key& o) const;
    };
    ShapeTextures(SDL_Renderer* r, TextureCache& textures) : renderer_(r), textures_(textures) {}
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    const Tex* find(const Key& k);
    // Marks the texture with this id as drawn this frame: a replayed layout draws it without
    // asking for it again, and must not lose it to eviction.
    void touch(uint64_t texId);
    // Rasterises `draw` (pixel coordinates inside w x h) into a new texture for k, a shape of
    // shapeW x shapeH pixels. Where nothing is drawn the texture holds `edge` at no opacity:
    // the colour of the shape's rim, so that a copy that is filtered (turned, stretched) does
    // not fade the rim towards black.
    const Tex* make(const Key& k, int w, int h, float shapeW, float shapeH,
                    const std::function<void(DrawList&)>& draw, SDL_Color edge = {0, 0, 0, 0});
    // A texture for this frame's drawing alone, for a shape whose look changes from frame to
    // frame (a line that grows, a colour that tweens): rasterised as `make` does, never found
    // again, and freed once the next frame is built. Null where there are no render targets.
    const Tex* makeOnce(int w, int h, const std::function<void(DrawList&)>& draw,
                        SDL_Color edge = {0, 0, 0, 0});
    // The last texture made of the same look at another size (keys equal but for the
    // entries in `sizeSlots`: its width and height, and its scale), and the shape's size in
    // it: a scale or size tween (a card that zooms in) can stretch it.
    const Tex* findLook(const Key& k, float& shapeW, float& shapeH);
    static constexpr int sizeSlots[4] = {1, 2, 5, 6};
    // `sceneChanged`: a new scene was drawn for the first time; what it did not draw goes now
    // rather than after the usual grace, so two scenes' textures are not held at once.
    void endFrame(bool sceneChanged = false);
    void dropAll();
    int count() const { return static_cast<int>(entries_.size()); }
    // Draw everything as triangles from now on, as where there are no render targets (a
    // test compares the two pictures).
    void makeNone() { unsupported_ = true; }
    bool makesTextures() const { return !unsupported_; }
    size_t bytes() const { return bytes_; }
    void setMaxBytes(size_t bytes) { maxBytes_ = bytes; }

  private:
    struct Entry {
        Tex tex;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* raster(int w, int h, const std::function<void(DrawList&)>& draw, SDL_Color edge);
    // This frame's and the last frame's textures of makeOnce (the last frame's were drawn
    // after its build, so they go at the end of this one's).
    std::deque<Tex> once_, onceLast_;
    SDL_Renderer* renderer_;
    TextureCache& textures_;
    std::map<Key, Entry> entries_;
    struct Look {
        Key exact;
        float w, h;
    };
    std::map<Key, Look> looks_;
    std::unordered_map<uint64_t, Key> byTexId_;
    uint64_t frame_ = 0;
    uint64_t nextSweep_ = 0;
    size_t bytes_ = 0;
    size_t maxBytes_ = size_t{96} << 20;
    bool unsupported_ = false;
};

// The keys of a shape's texture and of its shadow's: its look, and `pxX` and `pxY` pixels per
// unit along its own axes (where it lies on the screen, or how it is turned, is not in them).
ShapeTextures::Key shapeKeyOf(const ShapeStyle& s, float pxX, float pxY);
ShapeTextures::Key shadowKeyOf(const ShapeTextures::Key& shape, float blurPx, float alpha);
// A size in pixels as it goes into a key.
inline int32_t keyPixels(float v) {
    return static_cast<int32_t>(std::lround(v * 4096));
}

}  // namespace pipoca::platform
