// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame of drawing as plain data: pieces of triangles and texture copies in back-to-front
// order. Building it is cheap; submitting it is what costs. Every piece has a hash, so the
// backend can tell whether a frame changed at all (and skip presenting it), and from which
// piece on (everything before that can come from a cached picture of the previous frame).

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/stretch.h"

namespace pipoca::platform {

// A texture we made, with an id that is never reused (hashes stay honest).
struct Tex {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t id = 0;
};

SDL_Color toSdl(Color c);

class DrawList {
    struct Piece {
        bool isCopy;
        SDL_Texture* texture;
        uint64_t texId;
        int firstVertex, firstIndex, indexCount;  // triangles
        SDL_FRect dst;                            // copy
        SDL_Rect src;                             // copy: part of the texture (w 0: all)
        SDL_Color mod;
        int flip;
        double angle;  // copy: turned clockwise by this many degrees about its top-left corner
        bool known;    // hash and bounds below are already worked out (a replayed recording)
        // Untextured triangles of full opacity: written without blending, which SDL's
        // software renderer does straight into the target (a blended triangle goes through
        // a temporary surface of its size, and adjacent ones can leave a row between them).
        bool opaque;
        uint64_t hash;
        SDL_FRect bounds;
    };
    // Hash and bounds of pieces[i] whose vertices run up to `end`.
    static void describe(Piece& p, const std::vector<SDL_Vertex>& vertices, int end);
    // Where each triangle piece's vertices end: at the next triangle piece's first vertex.
    static std::vector<int> vertexEnds(const std::vector<Piece>& pieces, int vertexCount);

  public:
    // The pieces one element added, kept to be added again while the element stays the same
    // (laying out shapes is most of the cost of building a frame).
    class Recording {
      public:
        bool empty() const { return pieces_.empty(); }
        // The ids of the textures its pieces draw (0 for untextured pieces).
        template <class F>
        void forEachTexture(F&& fn) const {
            for (const Piece& p : pieces_)
                if (p.texId) fn(p.texId);
        }
        // Moves every piece by (dx, dy) pixels (whole pixels keep them exact).
        void shift(float dx, float dy);

      private:
        friend class DrawList;
        std::vector<Piece> pieces_;  // vertex and index positions relative to the recording
        std::vector<SDL_Vertex> vertices_;
        std::vector<int> indices_;
    };
    struct Mark {
        size_t piece, vertex, index;
    };
    Mark mark() const { return {pieces_.size(), vertices_.size(), indices_.size()}; }
    void record(const Mark& from, Recording& out) const;
    void replay(const Recording& r);
    // Drops every piece from the mark on (a layout tried and not kept).
    void truncate(const Mark& m);
    // Works out each piece's hash and bounds now rather than in finish().
    void describeAll();
    // Of described pieces [from, to): their hash, and one of only where they lie and what they
    // draw (textures, triangle counts, bounds), whatever their colours and opacity.
    uint64_t hashOf(int from, int to) const;
    uint64_t placesOf(int from, int to) const;
    const SDL_FRect& boundsOf(int i) const { return pieces_[static_cast<size_t>(i)].bounds; }

    void clear();
    // Starts a piece of triangles in pixel space (untextured when tex is null) and returns
    // the index of its first vertex; add vertices and triangles to it next.
    int beginGeometry(const Tex* tex);
    void vertex(Vec2 p, SDL_Color c, Vec2 uv = {0, 0});
    void triangle(int a, int b, int c);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // An upright copy of a whole texture into a pixel rectangle (exact for text, and filtered
    // by every renderer, the software one included).
    void copy(const Tex& tex, float x, float y, float w, float h, SDL_Color mod, bool flipX = false,
              bool flipY = false);
    // A copy of a whole texture into the pixel rectangle (x, y, w, h) turned clockwise by
    // `degrees` about its top-left corner (a renderer's own turned copy: one piece, not
    // triangles).
    void copyTurned(const Tex& tex, float x, float y, float w, float h, double degrees,
                    SDL_Color mod);
    // An unscaled copy of the part `src` of a texture, its top-left corner at (x, y).
    void copyPart(const Tex& tex, const SDL_Rect& src, float x, float y, SDL_Color mod);

    int pieceCount() const { return static_cast<int>(pieces_.size()); }
    // Hash of each piece (computed by finish()) and of the whole frame.
    const std::vector<uint64_t>& pieceHashes() const { return hashes_; }
    // Pixel bounds of each piece (computed by finish()).
    const std::vector<SDL_FRect>& pieceBounds() const { return bounds_; }
    uint64_t fingerprint() const { return fingerprint_; }
    void finish();
    // Draws pieces [from, to); consecutive triangle pieces of one texture go in one call.
    // Blended pieces use the renderer's draw blend mode as the caller left it. Scaled copies
    // go through `stretch` when given (software renderers).
    void submit(SDL_Renderer* r, int from, int to, StretchScratch* stretch = nullptr) const;
    // All of its triangles whose box meets `area` (pixels), each piece as submit draws it: a
    // long shape redrawn a strip at a time leaves most of its triangles out of each.
    void submitWithin(SDL_Renderer* r, const SDL_Rect& area) const;

  private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Piece> pieces_;
    std::vector<uint64_t> hashes_;
    std::vector<SDL_FRect> bounds_;
    uint64_t fingerprint_ = 0;
};

}  // namespace pipoca::platform
