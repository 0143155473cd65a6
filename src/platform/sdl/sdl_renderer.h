#pragma once
// Draws the engine's objects with an SDL renderer: canvases behind the world (sortingOrder < 0),
// then world-space renderers through the main camera, then the other canvases; inside a canvas
// parents before children and siblings in order. Everything is laid out in design units and
// mapped to the window's pixels through the letterbox, so text is rendered at the real pixel size.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/letterbox.h"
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
    // Clears the target and draws the built frame; the caller presents.
    void draw();

    TextureCache& textures() { return *textures_; }
    TextCache& text() { return *text_; }
    const DrawList& drawList() const { return list_; }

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

    void drawObject(GameObject* o, const Space& s, float alpha, bool canvasPass);
    void drawImage(GameObject* o, const Image& img, float alpha);
    void drawText(GameObject* o, const Text& t, float alpha);
    void drawSprite(const SpriteRenderer& r, const Space& s, float alpha);
    void drawLine(const LineRenderer& r, const Space& s, float alpha);
    void drawTrail(const TrailRenderer& r, const Space& s, float alpha);
    void drawParticles(const ParticleSystem& p, const Space& s, float alpha);
    // A picture texture in a quad given by its local corners and matrix (canvas space).
    void drawTexture(const Tex& tex, const Vec2 localTL, const Vec2 localBR, const Affine& m,
                     const Space& s, SDL_Color c, bool snap);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> text_;
    DrawList list_;
    Letterbox lb_;
    uint64_t fingerprint_ = 0;
    std::unordered_map<const GameObject*, float> alpha_;
};

}  // namespace pipoca::platform
