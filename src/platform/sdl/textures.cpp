// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/textures.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/png_check.h"
#include "platform/sdl/frame_cache.h"
#include "platform/sdl/surface_util.h"

namespace pipoca::platform {
namespace {
// Every texture gets its number from this one counter, whether it is a sprite level, a sized copy,
// a shadow or a label, so no two share an id. byTexId_ leads from such an id back to the sprite's
// path, and so to the entry that owns it. The counter is a plain integer without a lock, so
// textures must be made on one thread.
uint64_t gNextId = 1;
// Halving stops before either side would fall below this: 200x100 gives 100x50 and 50x25, but not
// 25x12.
constexpr int kSmallestLevel = 24;
constexpr int kShadowSide = 96;
constexpr int kShadowPad = 12;
// About 10 s at the idle rate; a scene change drops what the new scene does not show at once.
constexpr uint64_t kUnusedFrames = 300;
// Failed entries never go stale.
constexpr uint64_t kForever = UINT64_MAX / 4;

size_t texBytes(const Tex& t) {
    // Counts four bytes per pixel, widened before multiplying so that a large picture can't
    // overflow an int.
    return static_cast<size_t>(t.w) * t.h * 4;
}
}  // namespace

TextureCache::~TextureCache() {
    dropAll();
}

// Gives back all that an entry holds, on the renderer and in memory. The caller must erase the
// entry afterwards: its byte count is not reset, and a second call would subtract it from bytes_
// again.
void TextureCache::free(Entry& e) {
    for (auto& t : e.levels) {
        // The id has to be used before release(), which resets the whole Tex.
        byTexId_.erase(t.id);
        release(t);
    }
    for (auto& t : e.exact) {
        byTexId_.erase(t.id);
        release(t);
    }
    byTexId_.erase(e.shadow.id);
    release(e.shadow);
    for (auto& sh : e.shadowExact) {
        byTexId_.erase(sh.tex.id);
        release(sh.tex);
    }
    e.shadowExact.clear();
    if (e.small) SDL_FreeSurface(e.small);
    e.small = nullptr;
    bytes_ -= e.bytes;
}

void TextureCache::dropAll() {
    for (auto& [k, e] : entries_) free(e);
    entries_.clear();
}

void TextureCache::touch(uint64_t texId) {
    auto id = byTexId_.find(texId);
    // Labels and other textures that don't belong to a sprite are not listed here and are ignored.
    if (id == byTexId_.end()) return;
    auto it = entries_.find(id->second);
    // Using any one texture keeps the whole entry alive. The maximum leaves the far-off mark of a
    // failed entry in place.
    if (it != entries_.end()) it->second.lastUsed = std::max(it->second.lastUsed, frame_);
}

void TextureCache::endFrame(bool sceneChanged) {
    ++frame_;
    auto drop = [&](std::map<std::string, Entry>::iterator it) {
        free(it->second);
        return entries_.erase(it);
    };
    evictStale(entries_, frame_, sceneChanged ? 1 : kUnusedFrames, bytes_, maxBytes_, nextSweep_,
               drop);
}

// The caller keeps `s` and must release the returned texture. On failure the Tex comes back
// without a texture.
Tex TextureCache::make(SDL_Surface* s) {
    Tex t;
    if (!s) return t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    if (!t.texture) {
        Log::error(std::string("Cannot make a texture: ") + SDL_GetError());
        return t;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    t.w = s->w;
    t.h = s->h;
    t.id = gNextId++;
    return t;
}

uint64_t TextureCache::newId() {
    return gNextId++;
}

Tex TextureCache::adopt(SDL_Texture* t, int w, int h) {
    Tex out;
    out.texture = t;
    out.w = w;
    out.h = h;
    out.id = gNextId++;
    return out;
}

// Resetting the handle makes a second release of the same Tex harmless.
void TextureCache::release(Tex& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = Tex{};
}

TextureCache::Entry& TextureCache::load(const Sprite& s) {
    auto it = entries_.find(s.path);
    if (it != entries_.end()) {
        it->second.lastUsed = std::max(it->second.lastUsed, frame_);
        return it->second;
    }
    Entry& e = entries_[s.path];
    e.lastUsed = frame_;
    // A sprite already known to be missing is recorded as failed without reading the disk or
    // logging.
    if (s.missing) {
        e.failed = true;
        e.lastUsed = kForever;
        return e;
    }
    // The decoder sees only bytes whose structure is checked: it can loop for ever on a file
    // cut short inside a chunk.
    std::vector<uint8_t> bytes;
    FileRead read = readFile(s.path, kMaxPngBytes, bytes);
    std::string why = read.error;
    // A file with a bad structure is turned into a failed read, so both kinds of error share the
    // path below, with `why` holding the reason.
    if (read.ok() && !checkPngStructure(bytes.data(), bytes.size(), why))
        read.status = ReadStatus::Failed;
    if (!read.ok()) {
        Log::error("Picture " + s.path + " couldn't be read: " + why);
        e.failed = true;
        e.lastUsed = kForever;
        return e;
    }
    // The stream reads straight from `bytes`, which must stay alive until decoding is done. The
    // final 1 lets the loader close the stream itself.
    SDL_Surface* loaded =
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    SDL_Surface* surf = toArgb(loaded);
    if (loaded) SDL_FreeSurface(loaded);
    if (!surf) {
        Log::error("Picture " + s.path + " couldn't be read: " + IMG_GetError());
        e.failed = true;
        e.lastUsed = kForever;
        return e;
    }
    // Each level is made from the one before it, from full size downwards; sprite() relies on that
    // order.
    std::vector<SDL_Surface*> chain{surf};
    while (chain.back()->w / 2 >= kSmallestLevel && chain.back()->h / 2 >= kSmallestLevel) {
        SDL_Surface* half = resample(chain.back(), chain.back()->w / 2, chain.back()->h / 2);
        if (!half) break;
        chain.push_back(half);
    }
    for (SDL_Surface* c : chain) {
        e.levels.push_back(make(c));
        byTexId_[e.levels.back().id] = s.path;
        e.bytes += texBytes(e.levels.back());
        // Keeps the first level with both sides at most 192 as pixels in memory, the source for
        // shadows. From 800x400 that is 100x50, since 200x100 is still too wide.
        if (!e.small && c->w <= kShadowSide * 2 && c->h <= kShadowSide * 2) e.small = c;
    }
    // A long thin picture may have no such level: 1000x40 can't be halved at all, so its full size
    // is kept.
    if (!e.small) e.small = chain.back();
    e.bytes += static_cast<size_t>(e.small->pitch) * e.small->h;
    bytes_ += e.bytes;
    // The kept surface now belongs to the entry and is freed in free(); the others have served
    // their purpose as textures.
    for (SDL_Surface* c : chain)
        if (c != e.small) SDL_FreeSurface(c);
    return e;
}

bool TextureCache::size(const Sprite& s, int& w, int& h) {
    Entry& e = load(s);
    if (e.failed || e.levels.empty()) return false;
    w = e.levels[0].w;
    h = e.levels[0].h;
    return true;
}

const Tex* TextureCache::sprite(const Sprite& s, float w, float h) {
    Entry& e = load(s);
    if (e.failed || e.levels.empty()) return nullptr;
    const Tex* best = &e.levels[0];
    // Levels run from large to small, so the last match is the smallest that covers both sides.
    // With 800x400, 400x200, 200x100 and 100x50, a request for 150x60 gets 200x100. A request
    // larger than the picture gets the full size.
    for (const Tex& t : e.levels)
        if (t.w >= w && t.h >= h) best = &t;
    return best;
}

const Tex* TextureCache::exact(const Sprite& s, int w, int h) {
    Entry& e = load(s);
    if (e.failed || e.levels.empty() || w < 1 || h < 1 || w > 4096 || h > 4096) return nullptr;
    for (const Tex& t : e.exact)
        if (t.w == w && t.h == h) return &t;
    const Tex* from = sprite(s, static_cast<float>(w), static_cast<float>(h));
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    // This can be called in the middle of a frame, so the current target and clip are saved and
    // put back after the copy.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, t);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Written as it is, colour and coverage both: the same pixels a filtered copy would blend.
    SDL_SetTextureBlendMode(from->texture, SDL_BLENDMODE_NONE);
    // Tint and alpha are state of the texture and may be left over from an earlier draw; they
    // would be baked into the copy.
    SDL_SetTextureColorMod(from->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(from->texture, 255);
    SDL_RenderCopy(renderer_, from->texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(from->texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
    // An empty rectangle means no clip was set, and null restores that.
    SDL_RenderSetClipRect(renderer_, clip.w > 0 ? &clip : nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    e.exact.push_back(adopt(t, w, h));
    byTexId_[e.exact.back().id] = s.path;
    // The same amount goes into the entry and the total, so that free() later takes off exactly
    // what was added.
    e.bytes += texBytes(e.exact.back());
    bytes_ += texBytes(e.exact.back());
    return &e.exact.back();
}

const Tex* TextureCache::shadow(const Sprite& s, float& padX, float& padY) {
    Entry& e = load(s);
    if (e.failed || !e.small) return nullptr;
    if (!e.shadow.texture) {
        SDL_Surface* sil = shadowSilhouette(e.small, kShadowSide, kShadowPad);
        if (!sil) return nullptr;
        e.shadow = make(sil);
        byTexId_[e.shadow.id] = s.path;
        e.bytes += texBytes(e.shadow);
        bytes_ += texBytes(e.shadow);
        int inner = std::max(1, sil->w - 2 * kShadowPad),
            innerH = std::max(1, sil->h - 2 * kShadowPad);
        // The margin as a share of the picture inside it: a silhouette 96 wide has 72 inside, so
        // padX is 12 / 72, about 0.17.
        e.padX = static_cast<float>(kShadowPad) / inner;
        e.padY = static_cast<float>(kShadowPad) / innerH;
        SDL_FreeSurface(sil);
    }
    padX = e.padX;
    padY = e.padY;
    return e.shadow.texture ? &e.shadow : nullptr;
}

// Gives a shadow with its size and strength already applied, cached for each combination of the
// two. It starts from the kept surface because its pixels must be changed in memory before the
// upload.
const Tex* TextureCache::shadowExact(const Sprite& s, int w, int h, Uint8 alpha) {
    Entry& e = load(s);
    if (e.failed || !e.small || w < 1 || h < 1 || w > 4096 || h > 4096) return nullptr;
    for (const Entry::Shade& sh : e.shadowExact)
        if (sh.tex.w == w && sh.tex.h == h && sh.alpha == alpha) return &sh.tex;
    SDL_Surface* sil = shadowSilhouette(e.small, kShadowSide, kShadowPad);
    SDL_Surface* sized = sil ? resample(sil, w, h) : nullptr;
    if (sil) SDL_FreeSurface(sil);
    if (!sized) return nullptr;
    SDL_LockSurface(sized);
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sized->pixels) +
                                               static_cast<size_t>(y) * sized->pitch);
        for (int x = 0; x < w; ++x) {
            // Scales the coverage with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            // The colour bits stay zero, so the shadow is black.
            uint32_t a = ((px[x] >> 24) * alpha + 127) / 255;
            px[x] = a << 24;
        }
    }
    SDL_UnlockSurface(sized);
    Tex t = make(sized);
    SDL_FreeSurface(sized);
    if (!t.texture) return nullptr;
    e.shadowExact.push_back({t, alpha});
    byTexId_[t.id] = s.path;
    e.bytes += texBytes(t);
    bytes_ += texBytes(t);
    return &e.shadowExact.back().tex;
}

}  // namespace pipoca::platform
