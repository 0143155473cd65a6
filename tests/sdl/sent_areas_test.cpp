// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a partial frame sends the window server: every changed pixel and, of small areas, only
// the box around their changes; areas it cannot compare go as drawn.

#include "platform/sdl/sent_areas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using pipoca::platform::changedBox;
using pipoca::platform::SentAreas;

namespace {

// 160 x 120 is 19200 pixels, which has to stay above SentAreas::kMostComparedPixels for the
// whole-screen case below; an ASSERT there checks it.
constexpr int kW = 160, kH = 120;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// One plain colour everywhere, so the pixels a test writes afterwards are the only differences.
Surface screen() {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(s.get(), nullptr, 0x00fff6e6);
    return s;
}

// The pitch counts bytes, so the step to row y is made on a char pointer before x indexes whole
// pixels. Nothing checks the range: x and y must lie on the surface.
Uint32& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch)[x];
}

// The form the tables below are written in: {120, 70, 10, 10} becomes "120,70 10x10". A change
// here means changing every expected string.
std::string str(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

// Rectangles are joined in the order given, so a comparison also checks their order. An empty list
// reads "nothing".
std::string str(const std::vector<SDL_Rect>& rs) {
    std::string out;
    for (const SDL_Rect& r : rs) out += (out.empty() ? "" : " ") + str(r);
    return out.empty() ? "nothing" : out;
}

struct Pixel {
    int x, y;
};

TEST(SentAreas, ChangedBoxIsTheSmallestBoxAroundTheChanges) {
    // Covers x 20 to 59 and y 10 to 39, so (59, 39) is its last pixel and (60, 39) is already
    // outside.
    const SDL_Rect area{20, 10, 40, 30};
    struct Case {
        const char* what;
        std::vector<Pixel> changed;
        // The box runs from the least to the greatest changed x and y, both included. Changes at
        // (50,11), (22,35) and (40,20) span x 22 to 50 and y 11 to 35, so 29 x 25 from (22,11). A
        // width of 0 stands for no change.
        SDL_Rect want;
    } cases[] = {
        {"nothing changed", {}, {20, 10, 0, 0}},
        {"the area's first pixel", {{20, 10}}, {20, 10, 1, 1}},
        {"its last pixel", {{59, 39}}, {59, 39, 1, 1}},
        {"its top right and bottom left corners", {{59, 10}, {20, 39}}, {20, 10, 40, 30}},
        {"one row", {{30, 25}, {31, 25}, {45, 25}}, {30, 25, 16, 1}},
        {"one column", {{41, 12}, {41, 30}}, {41, 12, 1, 19}},
        {"the leftmost change below the first changed row",
         {{50, 11}, {22, 35}, {40, 20}},
         {22, 11, 29, 25}},
        {"only outside the area", {{19, 10}, {60, 39}, {30, 9}, {30, 40}}, {20, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        Surface s = screen();
        // The earlier pixels are packed, 40 to a row with no gaps, 1200 in all, while the current
        // ones are passed as the whole surface with its pitch. They must be copied before the
        // changes are written.
        std::vector<Uint32> before;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) before.push_back(at(s.get(), x, y));
        for (const Pixel& p : c.changed) at(s.get(), p.x, p.y) = 0x00123456;
        SDL_Rect got =
            changedBox(before.data(), area, static_cast<const uint32_t*>(s->pixels), s->pitch);
        // For an empty result only the size is checked; where the empty box lies is left open.
        if (c.want.w == 0) {
            EXPECT_EQ(got.w, 0) << c.what << ": " << str(got);
            EXPECT_EQ(got.h, 0) << c.what;
        } else {
            EXPECT_EQ(str(got), str(c.want)) << c.what;
        }
    }
}

TEST(SentAreas, SmallAreasGoShrunkOrNotAtAllAndOthersAsDrawn) {
    const long most = SentAreas::kMostComparedPixels;
    // The badge covers x 100 to 129 and y 60 to 79. Changes at (129,79) and (120,70) therefore
    // shrink it to 10 x 10 from (120,70), while the untouched icon drops out of the list.
    const SDL_Rect icon{10, 10, 40, 40}, badge{100, 60, 30, 20};
    struct Case {
        const char* what;
        std::vector<SDL_Rect> kept, drawn;  // kept: what keep() saw (none: no keep)
        std::vector<Pixel> changed;
        std::string want;
        // Only the last case turns this off, to see toSend() with nothing to compare against: the
        // area then goes out as drawn.
        bool keep = true;
    } cases[] = {
        {"an icon drawn over with the same pixels", {icon}, {icon}, {}, "nothing"},
        {"a badge that changed one corner, beside an icon that did not",
         {icon, badge},
         {icon, badge},
         {{129, 79}, {120, 70}},
         "120,70 10x10"},
        {"both changed",
         {icon, badge},
         {icon, badge},
         {{11, 12}, {100, 60}},
         "11,12 1x1 100,60 1x1"},
        {"too many pixels to compare",
         {{0, 0, kW, kH}},
         {{0, 0, kW, kH}},
         {},
         "0,0 " + std::to_string(kW) + "x" + std::to_string(kH)},
        {"areas other than the kept ones", {icon}, {badge}, {}, "100,60 30x20"},
        {"an area off the screen's edge",
         {{150, 110, 20, 20}},
         {{150, 110, 20, 20}},
         {},
         "150,110 20x20"},
        {"no keep before the frame", {}, {icon}, {}, "10,10 40x40", false},
    };
    // If the limit were raised to 19200 or more, the "too many pixels" case would no longer test
    // what it says; this stops the test instead.
    ASSERT_GT(static_cast<long>(kW) * kH, most);
    for (const Case& c : cases) {
        Surface s = screen();
        SentAreas sent;
        // keep() has to see the surface before the changes and toSend() after them, as around a
        // real partial draw.
        if (c.keep) sent.keep(s.get(), c.kept);
        for (const Pixel& p : c.changed) at(s.get(), p.x, p.y) = 0x00336699;
        EXPECT_EQ(str(sent.toSend(s.get(), c.drawn)), c.want) << c.what;
    }
}

TEST(SentAreas, WhatWasKeptServesOneFrameOnly) {
    // A frame whose partial draw was not compared (a whole redraw, a scaled window) must not
    // be judged against the pixels kept for an earlier one.
    Surface s = screen();
    const SDL_Rect icon{10, 10, 40, 40};
    SentAreas sent;
    sent.keep(s.get(), {icon});
    EXPECT_EQ(str(sent.toSend(s.get(), {icon})), "nothing");
    // No keep() comes before the next call. Were the old pixels still in use, the answer would be
    // the single pixel, 20,20 1x1; the whole icon shows they were used up by the first call.
    at(s.get(), 20, 20) = 0x00ff0000;
    EXPECT_EQ(str(sent.toSend(s.get(), {icon})), "10,10 40x40");
}

TEST(SentAreas, EveryChangedPixelIsSent) {
    // The seed is fixed, so a failing frame comes back with the same number on the next run.
    std::mt19937 rng(31);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int frame = 0; frame < 300; ++frame) {
        Surface s = screen();
        // Last frame: noise, so a change can land on any colour.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) at(s.get(), x, y) = static_cast<Uint32>(pick(0, 3));
        std::vector<SDL_Rect> areas;
        for (int n = pick(1, 4); n > 0; --n) {
            // The size is picked first so that the position can be limited to kW - w and kH - h,
            // which keeps each area on the screen. Areas may overlap.
            int w = pick(1, 60), h = pick(1, 60);
            areas.push_back({pick(0, kW - w), pick(0, kH - h), w, h});
        }
        SentAreas sent;
        sent.keep(s.get(), areas);
        // Converting to the same format makes a separate copy, the picture of the last frame that
        // the checks below compare with.
        Surface last(SDL_ConvertSurface(s.get(), s->format, 0));
        // The renderer draws only inside its areas, sometimes the very same pixels again.
        for (int k = pick(0, 12); k > 0; --k) {
            const SDL_Rect& a =
                areas[static_cast<size_t>(pick(0, static_cast<int>(areas.size()) - 1))];
            // Four values are possible, so about one write in four leaves its pixel as it was.
            at(s.get(), a.x + pick(0, a.w - 1), a.y + pick(0, a.h - 1)) =
                static_cast<Uint32>(pick(0, 3));
        }
        std::vector<SDL_Rect> out = sent.toSend(s.get(), areas);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Only the net result counts: a pixel changed and then drawn back to its old value
                // need not be sent.
                if (at(s.get(), x, y) == at(last.get(), x, y)) continue;
                SDL_Point p{x, y};
                bool covered = false;
                for (const SDL_Rect& r : out) covered = covered || SDL_PointInRect(&p, &r);
                ASSERT_TRUE(covered) << "frame " << frame << ": pixel " << x << "," << y
                                     << " changed but was not sent (" << str(out) << ")";
            }
        // Nothing beyond what was drawn, and each box's edges hold a change.
        for (const SDL_Rect& r : out) {
            bool inside = false;
            for (const SDL_Rect& a : areas) {
                SDL_Rect both;
                // The overlap equals r only when r lies wholly inside this one area, so a box
                // stretched over two areas fails unless one of them holds it all.
                inside = inside || (SDL_IntersectRect(&r, &a, &both) && SDL_RectEquals(&both, &r));
            }
            EXPECT_TRUE(inside) << "frame " << frame << ": " << str(r) << " outside the areas";
            // Both ends are included, hence the - 1 in x1 and y1 below.
            auto changedOn = [&](int x0, int y0, int x1, int y1) {
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x)
                        if (at(s.get(), x, y) != at(last.get(), x, y)) return true;
                return false;
            };
            int x1 = r.x + r.w - 1, y1 = r.y + r.h - 1;
            // Top, bottom, left and right edge in turn. An edge without a change means the box
            // could have been smaller.
            EXPECT_TRUE(changedOn(r.x, r.y, x1, r.y) && changedOn(r.x, y1, x1, y1) &&
                        changedOn(r.x, r.y, r.x, y1) && changedOn(x1, r.y, x1, y1))
                << "frame " << frame << ": " << str(r) << " is larger than its changes";
        }
    }
}

}  // namespace
