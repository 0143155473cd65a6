// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A match line that grows, overshoots, holds, then rides down with its cards while it shrinks:
// drawn from its own layer, where each frame redraws only the moving end, every frame looks as
// the line drawn whole into a texture of its own for that frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/render.h"
#include "platform/ui.h"
#include "sdl_test_util.h"
#include "support/canvas_fixture.h"

using namespace pipoca::platform;
using pipoca::testing::fullCanvas;
using namespace sdltest;

namespace {

constexpr int kW = 640, kH = 360;
constexpr int kGrow = 60, kHold = 10, kRide = 30;

float outBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
}
float inBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    return c3 * t * t * t - c1 * t * t;
}

struct Line {
    GameObject* o = nullptr;
    float length = 0, x = 0, y = 0;
};

// Frame f's width and place: growing with an overshoot, holding, then riding down by a
// fraction of a pixel's steps while it shrinks with a wind-up.
void animate(Line& l, int f) {
    float w = l.length, y = l.y;
    if (f < kGrow) {
        w = std::round(l.length * outBack(static_cast<float>(f + 1) / kGrow));
    } else if (f >= kGrow + kHold) {
        float k = static_cast<float>(f - kGrow - kHold + 1) / kRide;
        w = std::round(l.length * (1 - inBack(k)));
        y = l.y - 7.3f * static_cast<float>(f - kGrow - kHold + 1);
    }
    l.o->rect().sizeDelta = {std::max(w, 0.f), 22};
    l.o->rect().anchoredPosition = {l.x, y};
    l.o->getComponent<Image>()->setEnabled(w >= 1);
}

struct Lines {
    std::unique_ptr<SdlBackend> b;
    std::vector<Line> lines;
    // Offscreen, or in a window (on SDL's dummy driver) that redraws only what changed.
    Lines(bool layers, bool window) {
        b = makeBackend(!window, kW * 2, kH * 2);  // drawn at 1280 x 720
        std::string err;
        EXPECT_EQ(b->init(err), SdlBackend::InitResult::Ok) << err;
        b->drawer().setGrowLayers(layers);
        b->engine().registry().add("t", [this](Scene& s) {
            GameObject* c = fullCanvas(s, "Canvas");
            GameObject* sky = s.createUI("Sky", c);
            sky->rect().anchorMin = {0, 0};
            sky->rect().anchorMax = {1, 1};
            sky->rect().sizeDelta = {0, 0};
            sky->addComponent<Image>()->color = Color(0.6f, 0.82f, 0.98f);
            // Down, level, up and steeply up, as from a left card to each right one.
            const float turns[] = {-17, 0, 33, 62};
            const float lengths[] = {470, 430, 380, 300};
            for (int i = 0; i < 4; ++i) {
                GameObject* o = s.createUI("MatchLine", c);
                o->rect().anchorMin = o->rect().anchorMax = {0, 0};
                o->rect().pivot = {0, 0.5f};
                auto* img = o->addComponent<Image>();
                img->shape = ImageShape::RoundedRect;
                img->cornerRadius = 11;
                img->outlineWidth = 4;
                img->outlineColor = Color::white();
                img->shadow = true;
                img->color = i % 2 ? Color(0.9f, 0.3f, 0.3f) : Color(0.3f, 0.8f, 0.4f);
                o->setLocalRotation(turns[i]);
                lines.push_back({o, lengths[i], 415.3f, 560.6f - 150 * static_cast<float>(i)});
            }
        });
        b->engine().registry().startupScene = "t";
        b->engine().start();
    }
    // Frame f as a full redraw draws it (offscreen) or as the window shows it.
    std::vector<Uint32> frame(int f) {
        for (Line& l : lines) animate(l, f);
        b->engine().tick(1.0f / 60);
        return sdltest::takePixels(sdltest::shownFrame(*b));
    }
    // The window's pixels redrawn by the last frame.
    long drawnPixels() const {
        const SdlRenderer& d = b->drawer();
        if (d.drewAll()) return 4L * kW * kH;
        long px = 0;
        for (const SDL_Rect& r : d.drawnAreas()) px += static_cast<long>(r.w) * r.h;
        return px;
    }
};

int channel(Uint32 p, int shift) {
    return static_cast<int>((p >> shift) & 255);
}

constexpr int kFrames = kGrow + kHold + kRide;

std::vector<std::vector<Uint32>> play(bool layers, bool window = false) {
    Lines r(layers, window);
    std::vector<std::vector<Uint32>> out;
    for (int f = 0; f < kFrames; ++f) out.push_back(r.frame(f));
    return out;
}

TEST(GrowLayer, AGrowingLineLooksAsTheLineDrawnWholeEveryFrame) {
    auto layered = play(true), whole = play(false);
    ASSERT_EQ(layered.size(), whole.size());
    const int w = 2 * kW, h = 2 * kH;
    for (int f = 0; f < kFrames; ++f) {
        SCOPED_TRACE(::testing::Message() << "frame " << f);
        ASSERT_EQ(layered[f].size(), static_cast<size_t>(w) * h);
        ASSERT_EQ(whole[f].size(), layered[f].size());
        const bool riding = f >= kGrow + kHold;
        long off = 0, far = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Uint32 a = layered[f][static_cast<size_t>(y) * w + x];
                Uint32 b = whole[f][static_cast<size_t>(y) * w + x];
                for (int sh : {0, 8, 16}) {
                    int d = std::abs(channel(a, sh) - channel(b, sh));
                    if (!riding) {
                        // Redrawn in part, the stretch it keeps was drawn when the line was
                        // shorter: the same triangles, so the same pixels (but a few at its
                        // start, where the fill's bands meet the rim).
                        off += d > 2;
                        far += d > 48;
                        continue;
                    }
                    // Riding, it keeps its pixels and moves by whole pixels, as a still
                    // shape's texture does, where drawing it whole places it to a fraction:
                    // each pixel lies within what the whole line has around it.
                    int lo = 255, hi = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            int xx = std::clamp(x + dx, 0, w - 1),
                                yy = std::clamp(y + dy, 0, h - 1);
                            int v = channel(whole[f][static_cast<size_t>(yy) * w + xx], sh);
                            lo = std::min(lo, v), hi = std::max(hi, v);
                        }
                    int v = channel(a, sh);
                    off += v < lo - 24 || v > hi + 24;
                }
            }
        EXPECT_LE(off, 24);
        EXPECT_EQ(far, 0);
    }
}

// In a window, each frame of the growth redraws little more than the moving end: the strips
// the line's stretch behind it covers keep their pixels and are not drawn again. Frame after
// frame, the window shows what a full redraw shows.
TEST(GrowLayer, TheWindowRedrawsOnlyAroundTheMovingEnd) {
    long withLayers = 0, without = 0;
    std::vector<std::vector<Uint32>> shown;
    {
        Lines r(true, true);
        for (int f = 0; f < kFrames; ++f) {
            shown.push_back(r.frame(f));
            if (f >= 5 && f < kGrow) withLayers += r.drawnPixels();
        }
    }
    {
        Lines r(false, true);
        for (int f = 0; f < kGrow; ++f) {
            r.frame(f);
            if (f >= 5) without += r.drawnPixels();
        }
    }
    EXPECT_LT(withLayers * 3, without);
    auto want = play(true);
    ASSERT_EQ(shown.size(), want.size());
    for (int f = 0; f < kFrames; ++f) {
        ASSERT_EQ(shown[f].size(), want[f].size());
        long off = 0;
        for (size_t i = 0; i < shown[f].size(); ++i)
            for (int sh : {0, 8, 16})
                off += std::abs(channel(shown[f][i], sh) - channel(want[f][i], sh)) > 3;
        EXPECT_EQ(off, 0) << "frame " << f;
    }
}

}  // namespace
