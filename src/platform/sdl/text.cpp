// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/sdl/frame_cache.h"
#include "platform/sdl/surface_util.h"

namespace pipoca::platform {
namespace {
// Noto Color Emoji is a bitmap font with one strike: it opens at this size only.
constexpr int kEmojiStrike = 109;
// Counted in calls to endFrame(), not in seconds. Labels get this many frames of grace and open
// fonts twice as many.
constexpr uint64_t kUnusedFrames = 300;
// One label's texture at most (each of its layers is made at this size): a name of fifty
// thousand letters is shortened with an ellipsis rather than drawn into gigabytes.
constexpr int kMaxTextureW = 4096;
constexpr int kMaxTextureH = 2048;
// Longer text is cut to this count before anything is measured, which bounds the layout work.
// render() then ends the last line with an ellipsis to show the cut.
constexpr size_t kMaxCodePoints = 2000;

std::string envOr(const char* name, const char* def) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset, so the default path still applies.
    return v && *v ? v : def;
}

// Decodes UTF-8; malformed bytes become U+FFFD so a bad string never stops drawing.
std::vector<std::pair<char32_t, std::string>> decode(const std::string& s) {
    // Each code point keeps the bytes it came from, so pieces and shortened runs are joined again
    // without encoding anything.
    std::vector<std::pair<char32_t, std::string>> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length. 0xC3 >> 5 is 6, so two bytes; with 0xA9 after it the
        // value is (0x03 << 6) | 0x29 = 0xE9. A stray continuation byte matches no pattern and
        // gets length 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        // A sequence that would run past the end counts as malformed. This is settled before the
        // loop below, which would otherwise index beyond the string.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
            out.push_back({0xfffd, "\xef\xbf\xbd"});
            // Only one byte is skipped, so decoding resumes at the next byte that can start a
            // character. E2 80 at the end of a string therefore gives two replacement characters.
            ++i;
            continue;
        }
        out.push_back({cp, s.substr(i, len)});
        i += len;
    }
    return out;
}

// Joiners, variation selectors, skin tones, keycaps and tags belong to the emoji before them.
bool attaches(char32_t cp) {
    return cp == 0x200d || cp == 0xfe0e || cp == 0xfe0f || cp == 0x20e3 ||
           (cp >= 0x1f3fb && cp <= 0x1f3ff) || (cp >= 0xe0020 && cp <= 0xe007f);
}

// The unit that render() lays out: a stretch of text for one font, a single space or a line break.
// At most one flag is set. Words are not stored as such: a word is the pieces between two spaces,
// so "hi" followed by an emoji is two pieces that wrap together.
struct Piece {
    std::string text;
    bool emoji = false;
    bool space = false;
    bool newline = false;
};

// Lays src (same size as dst) over dst with the "over" operator, keeping dst unpremultiplied.
// A white coverage layer takes `tint`; a coloured one (`ownColours`) keeps its own colours.
void composeOver(SDL_Surface* dst, SDL_Surface* src, Color tint, bool ownColours = false) {
    for (int y = 0; y < dst->h && y < src->h; ++y) {
        auto* in =
            reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(src->pixels) + y * src->pitch);
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
        for (int x = 0; x < dst->w && x < src->w; ++x) {
            float sa = ((in[x] >> 24) & 0xff) / 255.f * tint.a;
            // Besides saving work, this keeps the division in `mix` valid: past this point `a` is
            // at least `sa`, so it is above zero.
            if (sa <= 0) continue;
            float sr = ownColours ? ((in[x] >> 16) & 0xff) / 255.f : tint.r;
            float sg = ownColours ? ((in[x] >> 8) & 0xff) / 255.f : tint.g;
            float sb = ownColours ? (in[x] & 0xff) / 255.f : tint.b;
            float da = ((out[x] >> 24) & 0xff) / 255.f;
            float dr = ((out[x] >> 16) & 0xff) / 255.f, dg = ((out[x] >> 8) & 0xff) / 255.f,
                  db = (out[x] & 0xff) / 255.f;
            float a = sa + da * (1 - sa);
            // Both colours are weighted by their coverage and the sum is divided by the new
            // coverage, which takes the alpha back out. White at half coverage over opaque black
            // gives a = 1 and a channel of 0.5, stored as 128.
            auto mix = [&](float s, float d) { return (s * sa + d * da * (1 - sa)) / a; };
            auto u8 = [](float v) {
                return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
            };
            out[x] =
                (u8(a) << 24) | (u8(mix(sr, dr)) << 16) | (u8(mix(sg, dg)) << 8) | u8(mix(sb, db));
        }
    }
}

// Adds a rendered glyph run to a coverage layer: only its alpha is used and the colour is forced
// to white, since composeOver() tints the layer later. Pixels outside dst are skipped. The caller
// still owns src; only the converted copy is freed here.
void blitMaxAlpha(SDL_Surface* src, SDL_Surface* dst, int x0, int y0) {
    SDL_Surface* s = toArgb(src);
    if (!s) return;
    for (int y = 0; y < s->h; ++y) {
        int dy = y + y0;
        if (dy < 0 || dy >= dst->h) continue;
        auto* in =
            reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            int dx = x + x0;
            if (dx < 0 || dx >= dst->w) continue;
            // The stronger coverage wins rather than the sum, so where neighbouring runs overlap
            // the edge does not thicken or overflow: 100 and 180 give 180.
            uint32_t a = std::max(in[x] >> 24, out[dx] >> 24);
            out[dx] = (a << 24) | 0x00ffffffu;
        }
    }
    SDL_FreeSurface(s);
}
}  // namespace

std::string TextCache::fontPath(FontFace face) {
    switch (face) {
        case FontFace::Rounded:
            return envOr("PIPOCA_FONT_REGULAR",
                         "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf");
        case FontFace::RoundedBold:
            return envOr("PIPOCA_FONT_BOLD",
                         "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        case FontFace::Handwriting:
            return envOr("PIPOCA_FONT_HANDWRITING",
                         "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf");
    }
    return {};
}

std::string TextCache::emojiPath() {
    return envOr("PIPOCA_FONT_EMOJI", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
}

TextCache::TextCache(TextureCache& textures) : textures_(textures) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::error(std::string("Text is off: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    // One face at one size decides whether text is on at all; while this is false get() returns
    // null for every label. The font opened here stays in fonts_ for later use.
    fontsOk_ = font(FontFace::RoundedBold, 32, 0) != nullptr;
    std::vector<uint8_t> none;
    FileRead check = readFileHead(emojiPath(), 0, none);  // never wait on a pipe
    // Without this font labels still work: render() checks the pointer before asking for an emoji
    // glyph and leaves out characters the text font lacks.
    emoji_ = check.ok() ? TTF_OpenFont(emojiPath().c_str(), kEmojiStrike) : nullptr;
    if (!emoji_)
        Log::error("Emoji font " + emojiPath() +
                   " couldn't be opened: " + (check.ok() ? TTF_GetError() : check.error));
}

TextCache::~TextCache() {
    // Labels hold textures that go back through textures_, so the TextureCache must outlive this
    // object.
    dropLabels();
    for (auto& [k, f] : fonts_)
        if (f.first) TTF_CloseFont(f.first);
    if (emoji_) TTF_CloseFont(emoji_);
}

TTF_Font* TextCache::font(FontFace face, int px, int outline) {
    // The outline is a setting of the open font, so the plain and the outlined form of one face
    // and size are two separate fonts here.
    FontKey key{static_cast<int>(face), px, outline};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        // Marks the font as used in this frame, which is what endFrame() measures its age by.
        it->second.second = frame_;
        return it->second.first;
    }
    std::vector<uint8_t> none;
    FileRead check = readFileHead(fontPath(face), 0, none);  // never wait on a pipe
    TTF_Font* f = check.ok() ? TTF_OpenFont(fontPath(face).c_str(), px) : nullptr;
    if (!f) {
        // One line per face, not per size.
        bool seen = false;
        for (auto& [k, v] : fonts_)
            if (k.face == key.face && !v.first) seen = true;
        if (!seen)
            Log::error("Font " + fontPath(face) +
                       " couldn't be opened: " + (check.ok() ? TTF_GetError() : check.error));
    } else {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    // A failure is stored too, as a null font. The next request finds it above and returns null
    // without touching the file or logging again.
    fonts_[key] = {f, frame_};
    return f;
}

const TextImage* TextCache::get(const std::string& text, FontFace face, int px, int outlinePx,
                                int wrapPx, TextAlign align, Color fill, Color outline) {
    // Everything that could not give a picture stops here, before a cache entry is made for it.
    if (text.empty() || px <= 0 || !fontsOk_) return nullptr;
    if (wrapPx > 0) {
        // Text whose lines fit comes out the same at any wrap width that holds them: one
        // layout serves them all (the name on a card that zooms in by its size).
        const TextImage* whole = get(text, face, px, outlinePx, 0, align, fill, outline);
        // (With room to spare: the wrapping measures words one by one, the lines as runs.)
        if (whole && whole->w - 2 * whole->pad + px / 4 <= wrapPx) return whole;
    }
    // Looked up for every label of every frame: raw bytes, no number formatting.
    SDL_Color f = toSdl(fill), o = outlinePx > 0 ? toSdl(outline) : SDL_Color{0, 0, 0, 0};
    // The key is a block of integers of fixed size followed by the text, so the two parts cannot
    // run into each other. The alpha of `fill` is left out because it is applied when drawing; the
    // outline's alpha is baked into the texture and so is included. Without an outline its colour
    // is zeroed, so labels that look the same share one entry.
    std::string key;
    key.reserve(text.size() + 28);
    const int params[] = {static_cast<int>(face),
                          px,
                          outlinePx,
                          wrapPx,
                          static_cast<int>(align),
                          f.r,
                          f.g,
                          f.b,
                          o.r,
                          o.g,
                          o.b,
                          o.a};
    key.append(reinterpret_cast<const char*>(params), sizeof params);
    key += text;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        // The result is not checked here: a failed render leaves the image without a texture, and
        // the entry is stored all the same.
        render(text, face, px, outlinePx, wrapPx, align, fill.withAlpha(1), outline, e.image);
        e.bytes = static_cast<size_t>(e.image.w) * e.image.h * 4;
        bytes_ += e.bytes;
        it = entries_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    // A label that failed stays cached and gives null, so it is not laid out again on each frame
    // that asks for it. The pointer leads into a std::map node: adding labels does not move it,
    // but endFrame() and dropLabels() may end its life.
    return it->second.image.tex.texture ? &it->second.image : nullptr;
}

void TextCache::dropLabels() {
    // Pointers handed out by get() are no longer valid after this.
    for (auto& [k, e] : entries_) textures_.release(e.image.tex);
    entries_.clear();
    bytes_ = 0;
}

void TextCache::endFrame(bool sceneChanged) {
    // Counting first gives a label drawn in the frame just finished an age of 1, which is the
    // grace passed below when the scene changed.
    ++frame_;
    // Does the whole removal of one label: texture, byte count and map node. It returns the
    // iterator after the erased one so that a sweep can go on from there.
    auto drop = [&](std::map<std::string, Entry>::iterator it) {
        textures_.release(it->second.image.tex);
        bytes_ -= it->second.bytes;
        return entries_.erase(it);
    };
    evictStale(entries_, frame_, sceneChanged ? 1 : kUnusedFrames, bytes_, maxBytes_, nextSweep_,
               drop);
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A font last used at frame 100 is kept up to frame 700 and closed at 701. Cached labels
        // don't need it, as they are finished textures. Null entries stay for good, so a missing
        // font is not tried again.
        bool keep = it->second.second + kUnusedFrames * 2 >= frame_ || !it->second.first;
        if (!keep) TTF_CloseFont(it->second.first);
        it = keep ? std::next(it) : fonts_.erase(it);
    }
}

bool TextCache::render(const std::string& text, FontFace face, int px, int outlinePx, int wrapPx,
                       TextAlign align, Color fill, Color outline, TextImage& out) {
    TTF_Font* main = font(face, px, 0);
    if (!main) return false;
    TTF_Font* outl = outlinePx > 0 ? font(face, px, outlinePx) : nullptr;
    // Emoji are measured and drawn at the strike size and scaled by this. At px 32 a run measured
    // 218 wide counts as 218 * 32 / 109 = 64.
    float k = static_cast<float>(px) / kEmojiStrike;

    // Split into pieces: words of one font, spaces, and line breaks.
    std::vector<Piece> pieces;
    auto codePoints = decode(text);
    bool cut = codePoints.size() > kMaxCodePoints;
    if (cut) codePoints.resize(kMaxCodePoints);
    for (auto& [cp, bytes] : codePoints) {
        if (cp == '\n') {
            pieces.push_back({"", false, false, true});
            continue;
        }
        if (cp == '\r') continue;
        if (cp == ' ' || cp == '\t') {
            // A tab becomes one plain space, and each space is a piece of its own so that lines
            // can be trimmed at their ends.
            pieces.push_back({" ", false, true, false});
            continue;
        }
        bool emoji;
        if (attaches(cp)) {
            // Only an emoji uses them; after text they would draw as boxes.
            if (pieces.empty() || !pieces.back().emoji) continue;
            emoji = true;
        } else if (TTF_GlyphIsProvided32(main, cp)) {
            emoji = false;
        } else if (emoji_ && TTF_GlyphIsProvided32(emoji_, cp)) {
            emoji = true;
        } else {
            continue;  // no glyph anywhere: leave it out rather than show a box
        }
        // Neighbours of the same font join into one piece. This keeps an emoji sequence held
        // together by joiners in one string, which the font needs to draw it as a single picture.
        if (!pieces.empty() && !pieces.back().space && !pieces.back().newline &&
            pieces.back().emoji == emoji)
            pieces.back().text += bytes;
        else
            pieces.push_back({bytes, emoji, false, false});
    }

    auto width = [&](const Piece& p) {
        int w = 0, h = 0;
        if (p.emoji) {
            TTF_SizeUTF8(emoji_, p.text.c_str(), &w, &h);
            return static_cast<int>(w * k + 0.5f);
        }
        TTF_SizeUTF8(main, p.text.c_str(), &w, &h);
        return w;
    };

    // Greedy lines; a word is the pieces between spaces.
    std::vector<std::vector<Piece>> lines(1);
    int lineW = 0, spaceW = width({" ", false, true, false});
    for (size_t i = 0; i < pieces.size();) {
        if (pieces[i].newline) {
            lines.emplace_back();
            lineW = 0;
            ++i;
            continue;
        }
        if (pieces[i].space) {
            // Spaces at the start of a line are dropped, which also covers those left over after a
            // wrap.
            if (!lines.back().empty()) {
                lines.back().push_back(pieces[i]);
                lineW += spaceW;
            }
            ++i;
            continue;
        }
        size_t j = i;
        int wordW = 0;
        while (j < pieces.size() && !pieces[j].space && !pieces[j].newline)
            wordW += width(pieces[j++]);
        // A word moves down only if the line already holds something, so a word wider than wrapPx
        // gets a line to itself and is not split. With wrapPx 100, a line at 68 and a word of 40,
        // 108 is too wide and the word starts the next line.
        if (wrapPx > 0 && !lines.back().empty() && lineW + wordW > wrapPx) {
            while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();
            lines.emplace_back();
            lineW = 0;
        }
        for (size_t m = i; m < j; ++m) lines.back().push_back(pieces[m]);
        lineW += wordW;
        i = j;
    }

    // Runs: consecutive text pieces of a line render as one string (keeps kerning).
    struct Run {
        std::string text;
        bool emoji;
        int w;
    };
    std::vector<std::vector<Run>> runs(lines.size());
    std::vector<int> lineWidths(lines.size(), 0);
    int maxW = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        auto& line = lines[l];
        while (!line.empty() && line.back().space) line.pop_back();
        for (auto& p : line) {
            if (!runs[l].empty() && runs[l].back().emoji == p.emoji && !p.emoji)
                runs[l].back().text += p.text;
            else
                runs[l].push_back({p.text, p.emoji, 0});
        }
        for (auto& r : runs[l]) {
            // Measured again as a whole string: kerning can make a run's width differ from the sum
            // of its words, and drawing advances by this value.
            r.w = width({r.text, r.emoji, false, false});
            lineWidths[l] += r.w;
        }
    }

    int fontH = TTF_FontHeight(main);
    int emojiH = emoji_ ? static_cast<int>(TTF_FontHeight(emoji_) * k + 0.5f) : 0;
    int lineH = TTF_FontLineSkip(main);
    bool anyEmoji = false;
    for (auto& l : runs)
        for (auto& r : l) anyEmoji = anyEmoji || r.emoji;
    // One emoji anywhere raises the height of all lines, so the spacing within a label stays even.
    if (anyEmoji) lineH = std::max(lineH, emojiH);
    // Room for the outline plus one clear pixel on each side.
    int pad = outlinePx + 1;

    // What does not fit the largest texture is shortened, ending in an ellipsis.
    size_t maxLines =
        static_cast<size_t>(std::max(1, (kMaxTextureH - 2 * pad) / std::max(1, lineH)));
    if (runs.size() > maxLines) {
        runs.resize(maxLines);
        lineWidths.resize(maxLines);
        cut = true;
    }
    const std::string ellipsis = TTF_GlyphIsProvided32(main, 0x2026) ? "\xe2\x80\xa6" : "...";
    int budget = kMaxTextureW - 2 * pad;
    auto shorten = [&](size_t l) {
        auto& line = runs[l];
        int ellW = width({ellipsis, false, false, false});
        // Drop whole runs from the end, then letters of the last text run, until it fits.
        while (!line.empty() && lineWidths[l] + ellW > budget) {
            Run& r = line.back();
            // An emoji run is not split. A text run also goes whole when the rest of the line and
            // the ellipsis already fill the budget, as no letter of it could stay.
            if (r.emoji || lineWidths[l] - r.w + ellW >= budget) {
                lineWidths[l] -= r.w;
                line.pop_back();
                continue;
            }
            // Splitting by code point keeps the cut from falling inside a UTF-8 sequence.
            auto cps = decode(r.text);
            size_t lo = 0, hi = cps.size();  // the longest prefix that fits, by bisection
            auto prefix = [&](size_t n) {
                std::string t;
                for (size_t i = 0; i < n; ++i) t += cps[i].second;
                return t;
            };
            // With a budget of 4094, an ellipsis of 20 and a line of 5000 whose last run takes
            // 2000, the rest is 3000 and this run may keep 1074.
            int room = budget - ellW - (lineWidths[l] - r.w);
            while (lo < hi) {
                // Rounded up so the search ends: with lo 3 and hi 4, rounding down would test 3
                // again and leave lo where it was.
                size_t mid = (lo + hi + 1) / 2;
                if (width({prefix(mid), false, false, false}) <= room)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            lineWidths[l] -= r.w;
            r.text = prefix(lo);
            r.w = width({r.text, false, false, false});
            lineWidths[l] += r.w;
            break;
        }
        // The ellipsis joins the last text run so that both are drawn as one string. After an
        // emoji, or on an empty line, it needs a run of its own, since it comes from the text
        // font.
        if (!line.empty() && !line.back().emoji) {
            line.back().text += ellipsis;
            line.back().w = width({line.back().text, false, false, false});
        } else {
            line.push_back({ellipsis, false, ellW});
        }
        lineWidths[l] = 0;
        for (auto& r : line) lineWidths[l] += r.w;
    };
    for (size_t l = 0; l < runs.size(); ++l)
        if (lineWidths[l] > budget || (cut && l + 1 == runs.size())) shorten(l);
    for (size_t l = 0; l < runs.size(); ++l) maxW = std::max(maxW, lineWidths[l]);
    // Only spaces, line breaks or characters without a glyph were left. `out` is still untouched,
    // so the label has no size and no texture.
    if (maxW <= 0) return false;
    out.pad = pad;
    out.w = maxW + 2 * pad;
    out.h = lineH * static_cast<int>(runs.size()) + 2 * pad;
    out.lines = static_cast<int>(runs.size());

    auto layer = [&](uint32_t fill) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) SDL_FillRect(s, nullptr, fill);
        return s;
    };
    // White with zero coverage: blitMaxAlpha() raises the alpha and composeOver() supplies the
    // colour.
    SDL_Surface* fillS = layer(0x00ffffff);
    SDL_Surface* outS = outl ? layer(0x00ffffff) : nullptr;
    SDL_Surface* emojiS = anyEmoji ? layer(0) : nullptr;
    if (!fillS) return false;
    const SDL_Color white{255, 255, 255, 255};
    bool anyText = false;
    for (size_t l = 0; l < runs.size(); ++l) {
        // In a label 200 wide, a line of 120 starts 40 further in when centred and 80 when aligned
        // right.
        int x = pad + (align == TextAlign::Left    ? 0
                       : align == TextAlign::Right ? maxW - lineWidths[l]
                                                   : (maxW - lineWidths[l]) / 2);
        int top = pad + static_cast<int>(l) * lineH;
        for (auto& r : runs[l]) {
            if (r.emoji) {
                SDL_Surface* g = TTF_RenderUTF8_Blended(emoji_, r.text.c_str(), white);
                if (g && emojiS) {
                    int ew = std::max(1, static_cast<int>(g->w * k + 0.5f));
                    int eh = std::max(1, static_cast<int>(g->h * k + 0.5f));
                    SDL_Surface* sc = resample(g, ew, eh);
                    if (sc) {
                        // Copies colour and alpha unchanged. Blending onto the empty layer would
                        // darken soft edges, because composeOver() weights them by their alpha
                        // once more.
                        SDL_SetSurfaceBlendMode(sc, SDL_BLENDMODE_NONE);
                        SDL_Rect dst{x, top + (lineH - eh) / 2, ew, eh};
                        SDL_BlitSurface(sc, nullptr, emojiS, &dst);
                        SDL_FreeSurface(sc);
                    }
                }
                if (g) SDL_FreeSurface(g);
            } else {
                // Centres the text when an emoji has made the line taller than the font: 44
                // against 40 moves it down by 2.
                int ty = top + (lineH - fontH) / 2;
                if (SDL_Surface* g = TTF_RenderUTF8_Blended(main, r.text.c_str(), white)) {
                    blitMaxAlpha(g, fillS, x, ty);
                    SDL_FreeSurface(g);
                    anyText = true;
                }
                if (outS)
                    if (SDL_Surface* g = TTF_RenderUTF8_Blended(outl, r.text.c_str(), white)) {
                        // The outlined glyphs reach outlinePx further out on each side, so they
                        // start that much earlier to sit around the fill. `pad` keeps this inside
                        // the surface.
                        blitMaxAlpha(g, outS, x - outlinePx, ty - outlinePx);
                        SDL_FreeSurface(g);
                    }
            }
            x += r.w;
        }
    }
    // One picture: the outline, the fill over it, the emoji over both.
    SDL_Surface* all = layer(0);
    if (all) {
        if (outS && anyText) composeOver(all, outS, outline);
        if (anyText) composeOver(all, fillS, fill);
        if (emojiS) composeOver(all, emojiS, Color::white(), true);
        // The texture belongs to the label from here on: make() does not list it in the
        // TextureCache's entries, so `drop` and dropLabels() must release it.
        out.tex = textures_.make(all);
        SDL_FreeSurface(all);
    }
    SDL_FreeSurface(fillS);
    if (outS) SDL_FreeSurface(outS);
    if (emojiS) SDL_FreeSurface(emojiS);
    return true;
}

}  // namespace pipoca::platform
