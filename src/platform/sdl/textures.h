// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture textures, loaded once per file and shared by every renderer that shows them, and
// dropped when no frame has drawn them for a while, so a long session holds only what its
// recent scenes show. Each picture keeps a chain of halved copies so that a big picture drawn
// small stays smooth on renderers that only filter bilinearly, and a blurred silhouette for
// drop shadows.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"
#include "platform/sdl/draw_list.h"

namespace pipoca::platform {

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* r) : renderer_(r) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The copy of the picture best suited to drawing it at w x h pixels; null if it can't load.
    const Tex* sprite(const Sprite& s, float w, float h);
    // The picture at exactly w x h pixels, made once from the copy `sprite` would give: drawn
    // unscaled, it costs a plain blend (a scaled, filtered copy makes SDL's software renderer
    // build two temporary surfaces on every draw). Null if it can't be made.
    const Tex* exact(const Sprite& s, int w, int h);
    // Full-size dimensions of the picture (0 if it can't load).
    bool size(const Sprite& s, int& w, int& h);
    // The blurred silhouette and its padding as a fraction of the picture's width and height.
    const Tex* shadow(const Sprite& s, float& padX, float& padY);
    // That silhouette made at exactly w x h pixels (padding included) with its opacity scaled
    // by alpha / 255, for a still picture: drawn unscaled and untinted, it costs a plain blend
    // where the stretched, tinted silhouette costs a scaled copy through temporary surfaces.
    const Tex* shadowExact(const Sprite& s, int w, int h, Uint8 alpha);

    // A texture from a surface (the surface stays the caller's), linear filtering, blending.
    Tex make(SDL_Surface* s);
    // Takes a texture made elsewhere (a render target) and gives it an id.
    Tex adopt(SDL_Texture* t, int w, int h);
    // An id no texture has had: for a texture whose pixels changed, so that hashes see it.
    static uint64_t newId();
    void release(Tex& t);
    int loadedCount() const { return static_cast<int>(entries_.size()); }
    size_t bytes() const { return bytes_; }
    // What the pictures no frame is drawing may hold before the longest unused go.
    void setMaxBytes(size_t bytes) { maxBytes_ = bytes; }

    // Marks the picture a texture with this id belongs to as drawn this frame (a replayed
    // layout draws it without asking for it again).
    void touch(uint64_t texId);
    // Called once per drawn frame: forgets pictures not drawn for a while (and, when
    // `sceneChanged`, those the new scene's first frame did not draw). Pictures that failed to
    // load are remembered, so their error line is not repeated.
    void endFrame(bool sceneChanged = false);
    // Forgets every loaded picture (their textures are freed).
    void dropAll();

  private:
    struct Entry {
        bool failed = false;
        std::vector<Tex> levels;  // full size first
        std::vector<Tex> exact;   // made for the sizes it was drawn at while still
        SDL_Surface* small = nullptr;
        Tex shadow;
        struct Shade {
            Tex tex;
            Uint8 alpha;
        };
        std::vector<Shade> shadowExact;
        float padX = 0, padY = 0;
        uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    Entry& load(const Sprite& s);
    void free(Entry& e);

    SDL_Renderer* renderer_;
    std::map<std::string, Entry> entries_;
    std::unordered_map<uint64_t, std::string> byTexId_;
    uint64_t frame_ = 0;
    uint64_t nextSweep_ = 0;
    size_t bytes_ = 0;
    size_t maxBytes_ = size_t{32} << 20;
};

}  // namespace pipoca::platform
