#pragma once
// One frame of drawing as plain data: triangle batches and texture copies in back-to-front
// order. Building it is cheap; submitting it is what costs, so the backend compares a frame's
// fingerprint with the last one and skips presenting a picture that did not change.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace pipoca::platform {

// A texture we made, with an id that is never reused (fingerprints stay honest).
struct Tex {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t id = 0;
};

SDL_Color toSdl(Color c);

class DrawList {
  public:
    void clear();
    // Triangles in pixel space; consecutive batches with the same texture merge.
    // Returns the index of the first vertex, for add-and-index helpers.
    int beginGeometry(const Tex* tex);
    void vertex(Vec2 p, SDL_Color c, Vec2 uv = {0, 0});
    void triangle(int a, int b, int c);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // An upright copy of a whole texture into a pixel rectangle (exact for text, and filtered
    // by every renderer, the software one included).
    void copy(const Tex& tex, float x, float y, float w, float h, SDL_Color mod, bool flipX = false,
              bool flipY = false);

    uint64_t fingerprint() const;
    // Draws everything; the caller has cleared and set the clip rectangle.
    void submit(SDL_Renderer* r) const;
    size_t commandCount() const { return cmds_.size(); }

  private:
    struct Cmd {
        bool isCopy;
        SDL_Texture* texture;
        uint64_t texId;
        int firstIndex, indexCount;  // geometry
        SDL_FRect dst;               // copy
        SDL_Color mod;
        int flip;
    };
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Cmd> cmds_;
};

}  // namespace pipoca::platform
