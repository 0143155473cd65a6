// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text labels through SDL2_ttf: Quicksand (regular, bold), Comic Neue for the handwriting
// face, and colour emoji from Noto Color Emoji mixed into the same line. A label becomes one
// texture with its outline, fill and emoji composed in it (drawn as layers, a fading label
// would show its outline through the fill); its alpha is applied when drawn, so fades never
// re-render it. Rendered labels are cached and dropped when unused for a while.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/textures.h"
#include "platform/ui.h"

namespace pipoca::platform {

struct TextImage {
    Tex tex;
    int w = 0, h = 0;  // pixels, including `pad` on every side
    int pad = 0;
    int lines = 0;
};

class TextCache {
  public:
    explicit TextCache(TextureCache& textures);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False (after one error line) when no text font could be opened.
    bool ready() const { return fontsOk_; }
    // Lays out and renders `text` at `px` pixels, wrapped at `wrapPx` (0: no wrapping),
    // lines aligned with `align`, in `fill` (its alpha is left to the drawing) with an outline
    // of `outlinePx` in `outline`. Null for empty text or when fonts are missing.
    const TextImage* get(const std::string& text, FontFace face, int px, int outlinePx, int wrapPx,
                         TextAlign align, Color fill, Color outline);
    // Called once per drawn frame: forgets labels not used for a while.
    // `sceneChanged`: a new scene was drawn for the first time; what it did not draw goes now
    // rather than after the usual grace, so two scenes' textures are not held at once.
    void endFrame(bool sceneChanged = false);
    // Forgets every rendered label (the fonts stay open).
    void dropLabels();
    int cachedCount() const { return static_cast<int>(entries_.size()); }
    size_t bytes() const { return bytes_; }
    void setMaxBytes(size_t bytes) { maxBytes_ = bytes; }

    // Font files (overridable for tests and odd systems).
    static std::string fontPath(FontFace face);
    static std::string emojiPath();

  private:
    struct Entry {
        TextImage image;
        uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    TTF_Font* font(FontFace face, int px, int outline);
    bool render(const std::string& text, FontFace face, int px, int outlinePx, int wrapPx,
                TextAlign align, Color fill, Color outline, TextImage& out);

    TextureCache& textures_;
    bool fontsOk_ = false;
    TTF_Font* emoji_ = nullptr;
    struct FontKey {
        int face, px, outline;
        bool operator<(const FontKey& o) const {
            return std::tie(face, px, outline) < std::tie(o.face, o.px, o.outline);
        }
    };
    std::map<FontKey, std::pair<TTF_Font*, uint64_t>> fonts_;
    std::map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t nextSweep_ = 0;
    size_t bytes_ = 0;
    size_t maxBytes_ = size_t{64} << 20;
};

}  // namespace pipoca::platform
