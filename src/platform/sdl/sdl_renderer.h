// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the engine's objects with an SDL renderer: canvases behind the world (sortingOrder < 0),
// then world-space renderers through the main camera, then the other canvases; inside a canvas
// parents before children and siblings in order. Everything is laid out in design units and
// mapped to the window's pixels through the letterbox, so text is rendered at the real pixel size.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/grow_layer.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/shapes.h"
#include "platform/sdl/text.h"
#include "platform/sdl/textures.h"

namespace pipoca::platform {

class Engine;
class GameObject;
class Image;
class Text;
class SpriteRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class Camera;
class Component;

// Joins rectangles that overlap or lie close, where one costs little more than two (within
// `slack` pixels), and boxes them all into one when there are more than `most`.
void joinAreas(std::vector<SDL_Rect>& rects, long slack, size_t most);

class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* r);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Turns the engine's current state into this frame's draw list.
    void build(Engine& e, const Letterbox& lb);
    // Same picture as the last frame drawn? (then presenting again can be skipped)
    uint64_t fingerprint() const { return fingerprint_; }
    // Draws the built frame; the caller presents. `partial` allows redrawing only the part that
    // changed since the last draw, for targets that keep their pixels between frames.
    void draw(bool partial = false);

    // Where draw() puts the frame: the window (null), or a texture the window shows scaled.
    void setScreen(SDL_Texture* t) { screen_ = t; }

    // Windows keep a picture of the unchanged back part of the last frame and draw only what
    // follows it (a bobbing button over a still backdrop costs the button, not the backdrop).
    void setCaching(bool on) { caching_ = on; }
    // How many leading pieces the last draw took from the cache.
    int cachedPieces() const { return lastFrom_; }
    // What the last draw changed on the target: everything, or only `drawnAreas()` (none
    // when nothing at all), so a window can update just those.
    bool drewAll() const { return drewAll_; }
    const std::vector<SDL_Rect>& drawnAreas() const { return drawnAreas_; }
    // Called by a partial draw with the areas it is about to redraw, while the target still
    // shows the last frame there.
    void setBeforePartial(std::function<void(const std::vector<SDL_Rect>&)> f) {
        beforePartial_ = std::move(f);
    }

    TextureCache& textures() { return *textures_; }
    TextCache& text() { return *text_; }
    ShapeTextures& shapes() { return *shapes_; }
    const DrawList& drawList() const { return list_; }
    // How many fading canvases the last frame put on the screen as one picture each.
    int flatFades() const { return flatFades_; }
    // How many moving subtrees the last frame drew from a layer each, and the bytes their
    // layers hold.
    int layersDrawn() const { return layersDrawn_; }
    size_t layerBytes() const { return layerBytes_; }
    // Moving subtrees piece by piece, as before layers (a test compares the two pictures).
    bool useLayers = true;
    // A turned shape that only grows or shrinks along its length (a match line) keeps a layer
    // of its own in which each frame redraws its moving end (on by default; off, each frame
    // draws it whole into a texture of its own, as a test compares).
    void setGrowLayers(bool on) { growLayers_ = on; }

    Color barColor = Color::hex(0x2e2a4f);
    Color defaultBackground = Color::hex(0xfff6e6);

  private:
    // How a renderer's coordinates reach the screen: canvas space, or world space through a camera.
    struct Space {
        const Camera* camera = nullptr;
        float designPerUnit = 1;
    };
    Vec2 toPx(const Space& s, Vec3 p) const;
    float pxPerUnit(const Space& s) const { return lb_.scale * s.designPerUnit; }

    // What one object draws, found in one pass over its components.
    struct Item {
        GameObject* o = nullptr;
        float alpha = 1;
        int sort = 0;  // world pass: the sorting order of its first renderer
        const Image* image = nullptr;
        const Text* text = nullptr;
        const SpriteRenderer* sprite = nullptr;
        const LineRenderer* line = nullptr;
        const TrailRenderer* trail = nullptr;
        const ParticleSystem* particles = nullptr;
        // Canvas items: where its subtree's items end, and where they end but for the labels
        // that close it (drawn on their own over its layer, at their own size).
        int end = 0, layerEnd = 0;
        // Everything the subtree up to layerEnd draws, in its own frame: the same while it
        // only moves, scales or fades as a whole.
        uint64_t content = 0;
        int drawn = 0;              // pictures and labels up to layerEnd
        bool composable = false;    // only pictures and labels up to layerEnd
        bool proportional = false;  // what lies inside follows its rect's size
    };
    // What a subtree is, for its parent's summary.
    struct Summary {
        uint64_t inputs = 0;   // the object's own place, size and look
        uint64_t content = 0;  // its subtree's, in its own frame
        int drawn = 0;
        bool visited = false, composable = true, proportional = true, leafText = false;
    };
    static uint64_t inputsOf(const GameObject* o, float own);
    static uint64_t lookOf(const Item& it);
    struct CanvasRoot {
        int order;
        std::vector<Item> items;
        // A canvas whose own group fades it: its items carry the opacity without the fade.
        float fade = 1;
        const GameObject* root = nullptr;
    };
    using Kinds = unsigned;
    enum : Kinds {
        kImage = 1,
        kText = 2,
        kSprite = 4,
        kLine = 8,
        kTrail = 16,
        kParticles = 32,
        kGroup = 64,
        kCanvas = 128
    };
    Kinds kindsOf(const Component* c);
    Summary visit(GameObject* o, int canvas, bool underCanvas, float alpha);
    void drawItem(const Item& it, const Space& s, bool canvasPass);
    // A canvas's items [from, to) at `fade` times their opacity; a subtree that moves, scales
    // or fades as a whole is drawn from its layer (unless `look` is false: it holds still).
    void drawRange(const CanvasRoot& c, int from, int to, float fade, const Space& s,
                   bool look = true);
    // A subtree composed once into a picture of its own while it moves as a whole, and
    // drawn as one copy at its place each frame (sdl_renderer_layers.cpp).
    struct Frame {
        float x = 0, y = 0, w = 0, h = 0;  // its rect's top-left and size in pixels
        float alpha = 0, rectW = 0, rectH = 0;
        bool operator==(const Frame& o) const;
    };
    struct Layer {
        uint64_t key = 0, seen = 0, refused = 0;
        Frame last;
        int still = 0;
        // How it was when it last held still: a zoom's layer is composed at that size.
        bool hasRest = false;
        Vec2 restSize;
        Vec3 restScale;
        float restPress = 1, restW = 0;
        Tex tex;
        uint64_t texKey = 0;
        Frame at;                    // its rect where the layer was composed
        SDL_Rect box{};              // the layer's place then
        std::vector<uint64_t> uses;  // the textures drawn into it, kept while it lives
    };
    enum class LayerUse { Pieces, Still, Drawn };
    LayerUse useLayer(const CanvasRoot& c, int i, float fade, const Space& s);
    bool composeLayer(Layer& l, const CanvasRoot& c, int i, const Space& s);
    void dropLayer(Layer& l);
    // After a frame is built: layers of subtrees it did not draw from them go.
    void endLayers();
    std::unordered_map<const GameObject*, Layer> layers_;
    size_t layerBytes_ = 0;
    bool composing_ = false;  // laying out into a layer: off the canvas too
    int layersDrawn_ = 0;
    DrawList layerList_;
    // Draws pieces [from, to) of `list` into the texture t, over `clear` (no clip: all of it).
    bool drawInto(SDL_Texture* t, const DrawList& list, int from, int to, SDL_Color clear,
                  const SDL_Rect* clip);
    // A fading canvas: piece by piece while anything on it or behind it changes, as one
    // picture at the fade's opacity while it holds still.
    struct Fade {
        Tex tex;  // the screen as it is with the canvas at full opacity
        uint64_t key = 0, places = 0;
        int still = 0;
        bool flat = false;
        std::vector<SDL_Rect> areas;  // where the canvas draws
        uint64_t frame = 0;
    };
    void drawFaded(const CanvasRoot& c, const Space& canvas);
    bool makeFade(Fade& f, int from, int to, uint64_t key);
    std::unordered_map<const GameObject*, Fade> fades_;
    int flatFades_ = 0;
    bool growLayers_ = true;
    // Whether the rect through matrix m, grown by marginPx, misses the canvas area.
    bool outOfView(const Rect& r, const Affine& m, float marginPx) const;
    void drawImage(GameObject* o, const Image& img, float alpha);
    struct LaidOut;
    void layOutImage(GameObject* o, const Image& img, float alpha, LaidOut& layout);
    // A shape turned by m drawn from its upright texture by a turned copy; false when it can't
    // be (skewed, mirrored, or its look changing), and nothing was drawn.
    // `map` takes the shape's local units to pixels.
    bool placeTurned(const Image& img, const ShapeStyle& style, const Affine& m,
                     const PixelMap& map, float alpha, float shadowA, float blurPx, float dropPx,
                     LaidOut& layout);
    void drawText(GameObject* o, const Text& t, float alpha);
    void drawSprite(const SpriteRenderer& r, const Space& s, float alpha);
    void drawLine(const LineRenderer& r, const Space& s, float alpha);
    void drawTrail(const TrailRenderer& r, const Space& s, float alpha);
    // Ink (a smoothed trail): its settled stretches are laid out once and kept.
    void drawInk(const TrailRenderer& r, const Space& s, float alpha);
    void drawParticles(const ParticleSystem& p, const Space& s, float alpha);
    // A picture texture in a quad given by its local corners and matrix (canvas space).
    void drawTexture(const Tex& tex, const Vec2 localTL, const Vec2 localBR, const Affine& m,
                     const Space& s, SDL_Color c, bool snap);

    SDL_Renderer* renderer_;
    // SDL's software renderer, whose scaled copies go through `stretch_`.
    bool software_ = false;
    StretchScratch stretch_;
    StretchScratch* stretch() { return software_ ? &stretch_ : nullptr; }
    SDL_Texture* screen_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<ShapeTextures> shapes_;
    DrawList list_;
    Letterbox lb_;
    uint64_t fingerprint_ = 0;
    std::vector<CanvasRoot> canvases_;
    std::vector<Item> world_;
    std::unordered_map<const std::type_info*, Kinds> kinds_;
    struct ImageKey {
        float v[34];
        const void* sprite;
        int shape, flags;
        bool operator==(const ImageKey& o) const;
    };
    struct LaidOut {
        ImageKey key;
        bool hasKey = false;
        DrawList::Recording pieces;
        uint64_t frame = 0;
        // The look of the shape and of its shadow last time, to tell still shapes from tweens.
        ShapeTextures::Key lastShape{}, lastShadow{};
        bool hasShape = false, hasShadow = false;
        // A turned shape's turn last time, in 1/64 degree.
        int32_t lastTurn = 0;
        bool hasTurn = false;
        // The picture's size in pixels last time: the same size twice is drawn from a texture
        // made at that size.
        float spriteW = 0, spriteH = 0;
        bool hasSprite = false;
        // Laid out while its look was changing (triangles or a stretched texture): laid out
        // again once it holds still, so it gets a texture of its own.
        bool changing = false;
        // A turned shape that grows along its length, and its shadow.
        std::unique_ptr<GrowLayer> growShape, growShadow;
    };
    std::unordered_map<const Image*, LaidOut> laidOut_;
    struct Ink {
        float key[5] = {};  // where it lies on the screen and how wide
        SDL_Color color{};
        double first = -1;   // the oldest point's time: a new or cut trail starts again
        size_t settled = 0;  // pieces of the curve in `chunks`
        std::vector<DrawList::Recording> chunks;
        uint64_t frame = 0;
    };
    std::unordered_map<const TrailRenderer*, Ink> ink_;
    uint64_t frame_ = 0;
    int loads_ = -1;

    void clearTo(SDL_Renderer* r);
    void dropCache();
    Uint32 cacheFormat() const;
    bool caching_ = false;
    SDL_Texture* cache_ = nullptr;
    int cacheW_ = 0, cacheH_ = 0;
    std::vector<uint64_t> cachedHashes_, prevHashes_;
    int growFrames_ = 0;
    std::vector<SDL_FRect> prevBounds_;
    int lastFrom_ = 0;
    bool drewAll_ = true;
    std::vector<SDL_Rect> drawnAreas_;
    std::function<void(const std::vector<SDL_Rect>&)> beforePartial_;
    // The pixel rectangles that changed since the last draw, for a partial redraw.
    std::vector<SDL_Rect> changedAreas(int from, const SDL_Rect& clip) const;
};

}  // namespace pipoca::platform
