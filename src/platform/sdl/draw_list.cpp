#include "platform/sdl/draw_list.h"

#include <cstring>

namespace pipoca::platform {

SDL_Color toSdl(Color c) {
    auto u8 = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.f + 0.5f); };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    cmds_.clear();
}

int DrawList::beginGeometry(const Tex* tex) {
    SDL_Texture* t = tex ? tex->texture : nullptr;
    uint64_t id = tex ? tex->id : 0;
    if (cmds_.empty() || cmds_.back().isCopy || cmds_.back().texture != t) {
        Cmd c{};
        c.isCopy = false;
        c.texture = t;
        c.texId = id;
        c.firstIndex = static_cast<int>(indices_.size());
        cmds_.push_back(c);
    }
    return static_cast<int>(vertices_.size());
}

void DrawList::vertex(Vec2 p, SDL_Color c, Vec2 uv) {
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = c;
    v.tex_coord = {uv.x, uv.y};
    vertices_.push_back(v);
}

void DrawList::triangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    cmds_.back().indexCount += 3;
}

void DrawList::copy(const Tex& tex, float x, float y, float w, float h, SDL_Color mod, bool flipX,
                    bool flipY) {
    if (!tex.texture || mod.a == 0 || w <= 0 || h <= 0) return;
    Cmd c{};
    c.isCopy = true;
    c.texture = tex.texture;
    c.texId = tex.id;
    c.dst = {x, y, w, h};
    c.mod = mod;
    c.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    cmds_.push_back(c);
}

namespace {
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};
}  // namespace

uint64_t DrawList::fingerprint() const {
    Fnv f;
    for (const auto& v : vertices_) {
        f.value(v.position.x);
        f.value(v.position.y);
        f.value(v.color);
        f.value(v.tex_coord.x);
        f.value(v.tex_coord.y);
    }
    if (!indices_.empty()) f.bytes(indices_.data(), indices_.size() * sizeof(int));
    for (const auto& c : cmds_) {
        f.value(c.isCopy);
        f.value(c.texId);
        f.value(c.firstIndex);
        f.value(c.indexCount);
        f.value(c.dst.x);
        f.value(c.dst.y);
        f.value(c.dst.w);
        f.value(c.dst.h);
        f.value(c.mod);
        f.value(c.flip);
    }
    return f.h;
}

void DrawList::submit(SDL_Renderer* r) const {
    for (const auto& c : cmds_) {
        if (c.isCopy) {
            SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
            SDL_SetTextureAlphaMod(c.texture, c.mod.a);
            if (c.flip)
                SDL_RenderCopyExF(r, c.texture, nullptr, &c.dst, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(c.flip));
            else
                SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
        } else if (c.indexCount > 0) {
            if (c.texture) {
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
            }
            SDL_RenderGeometry(r, c.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data() + c.firstIndex, c.indexCount);
        }
    }
}

}  // namespace pipoca::platform
