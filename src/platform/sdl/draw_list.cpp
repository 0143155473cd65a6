// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pipoca::platform {

// Gathers one frame as pieces over shared vertex and index arrays, hashes them and plays them into
// an SDL renderer. A triangle piece stores only where its vertices start, so its vertices and
// triangles have to follow beginGeometry before another piece is added. A copy carries all it
// needs in the piece itself. finish describes the pieces not yet known and fills the hash and
// bounds lists. submit reads the opaque flag that describing sets, so finish or describeAll comes
// first if opaque pieces are to skip blending.
SDL_Color toSdl(Color c) {
    // Adding 0.5 makes the cast round to nearest instead of cutting off: 0.5 gives 127.5 + 0.5 =
    // 128.
    auto u8 = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.f + 0.5f); };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    pieces_.clear();
    hashes_.clear();
    bounds_.clear();
    fingerprint_ = 0;
}

int DrawList::beginGeometry(const Tex* tex) {
    Piece p{};
    p.isCopy = false;
    p.texture = tex ? tex->texture : nullptr;
    p.texId = tex ? tex->id : 0;
    p.firstVertex = static_cast<int>(vertices_.size());
    p.firstIndex = static_cast<int>(indices_.size());
    pieces_.push_back(p);
    return p.firstVertex;
}

void DrawList::vertex(Vec2 p, SDL_Color c, Vec2 uv) {
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = c;
    v.tex_coord = {uv.x, uv.y};
    vertices_.push_back(v);
}

// The corners are indices into the whole frame's vertices: with 40 returned by beginGeometry, a
// shape's third vertex is 42. The count goes to the last piece in the list, so that has to be the
// triangle piece being built.
void DrawList::triangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    pieces_.back().indexCount += 3;
}

// Rebases what was added since the mark so that it starts at zero: with the mark at vertex 100,
// index 103 becomes 3. Triangles after the mark must therefore use only vertices added after it.
void DrawList::record(const Mark& m, Recording& out) const {
    out.pieces_.assign(pieces_.begin() + static_cast<long>(m.piece), pieces_.end());
    out.vertices_.assign(vertices_.begin() + static_cast<long>(m.vertex), vertices_.end());
    out.indices_.assign(indices_.begin() + static_cast<long>(m.index), indices_.end());
    for (auto& p : out.pieces_) {
        // Copies hold 0 here and can go negative; drawing and hashing read these positions for
        // triangle pieces only.
        p.firstVertex -= static_cast<int>(m.vertex);
        p.firstIndex -= static_cast<int>(m.index);
    }
    for (int& i : out.indices_) i -= static_cast<int>(m.vertex);
    // Describe them now, once, rather than on every frame they are replayed.
    std::vector<int> ends = vertexEnds(out.pieces_, static_cast<int>(out.vertices_.size()));
    for (size_t i = 0; i < out.pieces_.size(); ++i)
        describe(out.pieces_[i], out.vertices_, ends[i]);
}

// Leaves the recording itself undescribed, so its pieces are hashed anew after each replay until
// it is recorded again.
void DrawList::Recording::shift(float dx, float dy) {
    for (SDL_Vertex& v : vertices_) {
        v.position.x += dx;
        v.position.y += dy;
    }
    for (Piece& p : pieces_) {
        p.dst.x += dx;
        p.dst.y += dy;
        p.known = false;  // its hash and bounds are elsewhere now
    }
}

// Works on a copy of each piece, so the recording stays relative and can be replayed again. A
// known hash still holds afterwards, since it covers the vertex data and not its position in the
// arrays.
void DrawList::replay(const Recording& r) {
    int v0 = static_cast<int>(vertices_.size()), i0 = static_cast<int>(indices_.size());
    vertices_.insert(vertices_.end(), r.vertices_.begin(), r.vertices_.end());
    for (int i : r.indices_) indices_.push_back(i + v0);
    for (Piece p : r.pieces_) {
        p.firstVertex += v0;
        p.firstIndex += i0;
        pieces_.push_back(p);
    }
}

// The mark must not lie beyond the current sizes, or resize would pad the arrays with empty
// entries. The results of an earlier finish stay as they were until finish or clear runs.
void DrawList::truncate(const Mark& m) {
    pieces_.resize(m.piece);
    vertices_.resize(m.vertex);
    indices_.resize(m.index);
}

void DrawList::copy(const Tex& tex, float x, float y, float w, float h, SDL_Color mod, bool flipX,
                    bool flipY) {
    // Renderers work in whole pixels: less than one would become an empty (invalid) copy.
    if (!tex.texture || mod.a == 0 || w < 1 || h < 1) return;
    Piece p{};
    p.isCopy = true;
    p.texture = tex.texture;
    p.texId = tex.id;
    p.dst = {x, y, w, h};
    p.mod = mod;
    p.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    pieces_.push_back(p);
}

void DrawList::copyTurned(const Tex& tex, float x, float y, float w, float h, double degrees,
                          SDL_Color mod) {
    size_t before = pieces_.size();
    copy(tex, x, y, w, h, mod);
    // copy may have added nothing, and the angle would then land on an earlier piece.
    if (pieces_.size() > before) pieces_.back().angle = degrees;
}

void DrawList::copyPart(const Tex& tex, const SDL_Rect& src, float x, float y, SDL_Color mod) {
    // submit takes a source width of 0 to mean the whole texture, so an empty part has to be
    // turned away here.
    if (!tex.texture || mod.a == 0 || src.w < 1 || src.h < 1) return;
    Piece p{};
    p.isCopy = true;
    p.texture = tex.texture;
    p.texId = tex.id;
    p.dst = {x, y, static_cast<float>(src.w), static_cast<float>(src.h)};
    p.src = src;
    p.mod = mod;
    pieces_.push_back(p);
}

namespace {
// A fast 64-bit hash over words: this runs over every vertex of every frame.
struct Hasher {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    void word(uint64_t w) {
        h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    // Takes eight bytes at a time, then the rest zero-padded with the length mixed into the top
    // byte. 20 bytes make two words and a four-byte tail. memcpy avoids any demand on alignment.
    void bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, b + i, 8);
            word(w);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, b + i, n - i);
        word(tail ^ (static_cast<uint64_t>(n) << 56));
    }
    // Hashes raw bytes, so T should have no padding, and equal values with different bytes, such
    // as 0.0 and -0.0, hash apart.
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};
}  // namespace

// Walks backwards, carrying the start of the following triangle piece. With 10 vertices, a
// triangle piece at 0, a copy and a triangle piece at 4 give 4, 0, 10; a copy's 0 is not used.
std::vector<int> DrawList::vertexEnds(const std::vector<Piece>& pieces, int vertexCount) {
    std::vector<int> ends(pieces.size(), 0);
    int next = vertexCount;
    for (size_t i = pieces.size(); i-- > 0;)
        if (!pieces[i].isCopy) {
            ends[i] = next;
            next = pieces[i].firstVertex;
        }
    return ends;
}

void DrawList::describe(Piece& p, const std::vector<SDL_Vertex>& vertices, int end) {
    Hasher f;
    f.value(p.isCopy);
    f.value(p.texId);
    if (p.isCopy) {
        f.value(p.dst);
        f.value(p.src);
        f.value(p.mod);
        f.value(p.flip);
        f.value(p.angle);
        p.bounds = p.dst;
        if (p.angle != 0) {
            // The turned rectangle's box, a pixel wider all round for the renderer's rounding.
            double rad = p.angle * 3.14159265358979323846 / 180.0;
            float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
            // Turning leaves the top-left corner in place, so the box starts there and only the
            // other three corners are worked out. A 10 x 4 copy at (100, 50) turned by 90 degrees
            // spans x 96 to 100 and y 50 to 60, giving bounds of {95, 49, 6, 12}.
            float x0 = p.dst.x, y0 = p.dst.y, x1 = x0, y1 = y0;
            for (SDL_FPoint v :
                 {SDL_FPoint{p.dst.w, 0}, SDL_FPoint{0, p.dst.h}, SDL_FPoint{p.dst.w, p.dst.h}}) {
                float x = p.dst.x + v.x * c - v.y * s, y = p.dst.y + v.x * s + v.y * c;
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
            p.bounds = {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
        }
    } else {
        // The triangles follow from the vertices (every shape is laid out the same way each
        // frame), so their count stands for them.
        f.value(p.indexCount);
        // A piece without vertices may start at the very end of the array, where there is no
        // element to point to.
        if (end > p.firstVertex)
            f.bytes(&vertices[p.firstVertex],
                    sizeof(SDL_Vertex) * static_cast<size_t>(end - p.firstVertex));
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        // One vertex with alpha below 255 makes the whole piece blended, as does any texture. An
        // empty piece is not opaque either, and its untouched limits below give a zero rectangle.
        p.opaque = !p.texture && end > p.firstVertex;
        for (int k = p.firstVertex; k < end; ++k) {
            p.opaque = p.opaque && vertices[k].color.a == 255;
            const SDL_FPoint& v = vertices[k].position;
            x0 = std::min(x0, v.x);
            y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x);
            y1 = std::max(y1, v.y);
        }
        p.bounds = x1 >= x0 ? SDL_FRect{x0, y0, x1 - x0, y1 - y0} : SDL_FRect{0, 0, 0, 0};
    }
    p.hash = f.h;
    p.known = true;
}

// Needed before hashOf, placesOf and boundsOf, which read the stored results unchecked. The last
// piece must be complete by now: known pieces are skipped later, so vertices added afterwards
// would not reach its hash.
void DrawList::describeAll() {
    std::vector<int> ends = vertexEnds(pieces_, static_cast<int>(vertices_.size()));
    for (size_t i = 0; i < pieces_.size(); ++i)
        if (!pieces_[i].known) describe(pieces_[i], vertices_, ends[i]);
}

uint64_t DrawList::hashOf(int from, int to) const {
    Hasher all;
    for (int i = from; i < to; ++i) all.value(pieces_[static_cast<size_t>(i)].hash);
    return all.h;
}

// Comparing this with hashOf tells a recolouring from a move: a vertex alpha going from 255 to 128
// changes hashOf but not this. A copy's flip is left out too.
uint64_t DrawList::placesOf(int from, int to) const {
    Hasher all;
    for (int i = from; i < to; ++i) {
        const Piece& p = pieces_[static_cast<size_t>(i)];
        all.value(p.isCopy);
        all.value(p.texId);
        all.value(p.indexCount);
        all.value(p.bounds);
        all.value(p.src);
    }
    return all.h;
}

// Entry i of both lists belongs to piece i. The fingerprint chains the piece hashes in order, so
// drawing the same pieces in another order counts as a change.
void DrawList::finish() {
    std::vector<int> ends = vertexEnds(pieces_, static_cast<int>(vertices_.size()));
    hashes_.clear();
    bounds_.clear();
    Hasher all;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        if (!p.known) describe(p, vertices_, ends[i]);
        hashes_.push_back(p.hash);
        bounds_.push_back(p.bounds);
        all.value(p.hash);
    }
    fingerprint_ = all.h;
}

void DrawList::submit(SDL_Renderer* r, int from, int to, StretchScratch* stretch) const {
    to = std::min<int>(to, static_cast<int>(pieces_.size()));
    SDL_BlendMode blended = SDL_BLENDMODE_BLEND, now;
    SDL_GetRenderDrawBlendMode(r, &blended);
    now = blended;
    // Remembers the mode last set, so runs of the same kind don't set it again.
    auto mode = [&](SDL_BlendMode m) {
        if (m != now) SDL_SetRenderDrawBlendMode(r, now = m);
    };
    for (int i = from; i < to;) {
        const Piece& p = pieces_[i];
        if (p.isCopy) {
            // Colour and alpha mods stay on the texture between calls, so each copy sets its own
            // and textured triangles set them back to 255.
            SDL_SetTextureColorMod(p.texture, p.mod.r, p.mod.g, p.mod.b);
            SDL_SetTextureAlphaMod(p.texture, p.mod.a);
            const SDL_Rect* part = p.src.w > 0 ? &p.src : nullptr;
            // The turning centre is relative to the destination; a null one would turn the copy
            // about its middle.
            const SDL_FPoint corner{0, 0};
            if (p.angle != 0)
                SDL_RenderCopyExF(r, p.texture, nullptr, &p.dst, p.angle, &corner, SDL_FLIP_NONE);
            else if (p.flip && !part)
                SDL_RenderCopyExF(r, p.texture, nullptr, &p.dst, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(p.flip));
            else if (!stretch || !stretch->copy(r, p.texture, part, p.dst))
                SDL_RenderCopyF(r, p.texture, part, &p.dst);
            ++i;
            continue;
        }
        // Triangle pieces are stored back to back: one call draws a run of them.
        int count = 0, j = i;
        // The first test holds for piece i itself, so j moves on by at least one. Pieces with 6
        // and 12 indices become one call of 18; a copy ends the run, which keeps the back-to-front
        // order.
        while (j < to && !pieces_[j].isCopy && pieces_[j].texture == p.texture &&
               pieces_[j].opaque == p.opaque) {
            count += pieces_[j].indexCount;
            ++j;
        }
        if (count > 0) {
            if (p.texture) {
                SDL_SetTextureColorMod(p.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(p.texture, 255);
            }
            mode(p.opaque ? SDL_BLENDMODE_NONE : blended);
            SDL_RenderGeometry(r, p.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data() + p.firstIndex, count);
        }
        i = j;
    }
    mode(blended);
}

// Needs no describing beforehand. Kept triangles are drawn whole, even where they reach beyond the
// area, so any clipping is up to the caller.
void DrawList::submitWithin(SDL_Renderer* r, const SDL_Rect& area) const {
    SDL_BlendMode blended = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(r, &blended);
    // One pixel of margin keeps triangles that just touch the edge: an area from x 100, 20 wide,
    // tests against 99 and 121.
    const float x0 = static_cast<float>(area.x) - 1, y0 = static_cast<float>(area.y) - 1;
    const float x1 = static_cast<float>(area.x + area.w) + 1;
    const float y1 = static_cast<float>(area.y + area.h) + 1;
    std::vector<int> kept;
    for (const Piece& p : pieces_) {
        if (p.isCopy || p.indexCount == 0) continue;
        kept.clear();
        for (int i = p.firstIndex; i + 2 < p.firstIndex + p.indexCount; i += 3) {
            const SDL_FPoint& a = vertices_[static_cast<size_t>(indices_[i])].position;
            const SDL_FPoint& b = vertices_[static_cast<size_t>(indices_[i + 1])].position;
            const SDL_FPoint& c = vertices_[static_cast<size_t>(indices_[i + 2])].position;
            if (std::max({a.x, b.x, c.x}) < x0 || std::min({a.x, b.x, c.x}) > x1 ||
                std::max({a.y, b.y, c.y}) < y0 || std::min({a.y, b.y, c.y}) > y1)
                continue;
            // The indices still refer to the whole frame's vertices, which is why the full vertex
            // array is passed below.
            kept.insert(kept.end(), {indices_[i], indices_[i + 1], indices_[i + 2]});
        }
        if (kept.empty()) continue;
        bool opaque = !p.texture;
        // Whether a piece is opaque is worked out when it is described; here, from its colours.
        for (size_t k = 0; k < kept.size() && opaque; ++k)
            opaque = vertices_[static_cast<size_t>(kept[k])].color.a == 255;
        if (p.texture) {
            SDL_SetTextureColorMod(p.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(p.texture, 255);
        }
        SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : blended);
        SDL_RenderGeometry(r, p.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           kept.data(), static_cast<int>(kept.size()));
    }
    SDL_SetRenderDrawBlendMode(r, blended);
}

}  // namespace pipoca::platform
