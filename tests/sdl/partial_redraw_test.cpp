// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window that keeps its pixels is redrawn only where something changed. Frame after frame,
// what it shows must be what a full redraw of the same moment shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/assets.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "sdl_test_util.h"
#include "support/canvas_fixture.h"

using namespace pipoca::platform;
using pipoca::testing::fullCanvas;
using namespace sdltest;

namespace {

constexpr int kW = 480, kH = 270;

GameObject* box(Scene& s, GameObject* parent, const char* name, Vec2 centre, Vec2 size, Color c,
                ImageShape shape = ImageShape::Rect) {
    GameObject* o = s.createUI(name, parent);
    o->rect().anchorMin = o->rect().anchorMax = {0, 0};
    o->rect().pivot = {0.5f, 0.5f};
    o->rect().anchoredPosition = centre;
    o->rect().sizeDelta = size;
    auto* img = o->addComponent<Image>();
    img->shape = shape;
    img->color = c;
    return o;
}

// What the frames change: a card that slides, a ring that pulses by its opacity (drawn as
// its band while faded, whole when not), a badge that pops in by its scale and then holds,
// a star that comes and goes, and a row of beads that all shift at once now and then while
// one of them comes and goes; ink that a finger draws (laid out a settled stretch at a time),
// a card that zooms in by its size, a ray that spins and a line that grows and then holds
// and shrinks back (turned shapes, copied turned from their textures; the line from a layer
// that redraws only its moving end). Still cards lie under and over all of
// them. On its own, a flashcard: a card with a picture that slides in from beyond the edge while it
// grows, as the carousel's do (its stretched copies cross the window's edge and the changed areas).
struct Parts {
    GameObject *slider = nullptr, *badge = nullptr, *star = nullptr, *pen = nullptr,
               *zoom = nullptr, *flashcard = nullptr, *ray = nullptr, *line = nullptr;
    CanvasGroup* ring = nullptr;
    std::vector<GameObject*> beads;
    bool moveBeads = true;
    bool onlyInk = false;   // nothing else moves
    bool onlyCard = false;  // the flashcard alone moves
    // Two cards with a shadow, a disc, a picture and a label over still ones: one that
    // slides by whole pixels, rests, and pulses by its scale; one that zooms by its size.
    bool onlyCards = false;
    GameObject *slideCard = nullptr, *zoomCard = nullptr;
};

GameObject* pictureCard(Scene& s, GameObject* parent, const char* name, Vec2 centre, Vec2 size,
                        bool stretched) {
    GameObject* card =
        box(s, parent, name, centre, size, Color(1, 0.97f, 0.9f), ImageShape::RoundedRect);
    card->getComponent<Image>()->cornerRadius = 40;
    card->getComponent<Image>()->shadow = true;
    card->getComponent<Image>()->outlineWidth = 9;
    card->getComponent<Image>()->outlineColor = Color(1, 0.6f, 0.2f);
    auto part = [&](const char* what, Vec2 min, Vec2 max) {
        GameObject* o = s.createUI(what, card);
        if (stretched) {
            o->rect().anchorMin = min;
            o->rect().anchorMax = max;
            o->rect().sizeDelta = {0, 0};
        } else {
            o->rect().anchoredPosition = {0, size.y * ((min.y + max.y) / 2 - 0.5f)};
            o->rect().sizeDelta = {size.x * (max.x - min.x), size.y * (max.y - min.y)};
        }
        return o;
    };
    auto* disc = part("Disc", {0.1f, 0.3f}, {0.9f, 0.94f})->addComponent<Image>();
    disc->shape = ImageShape::Ellipse;
    disc->color = Color(1, 0.6f, 0.2f, 0.18f);
    auto* apple = part("Picture", {0.14f, 0.33f}, {0.86f, 0.92f})->addComponent<Image>();
    apple->sprite = Assets::sprite(std::string(PIPOCA_ASSET_DIR) + "/pictures/fruits/apple.png");
    apple->preserveAspect = true;
    apple->shadow = true;
    auto* label = part("Name", {0.05f, 0.04f}, {0.95f, 0.28f})->addComponent<Text>();
    label->text = "Apple";
    label->fontSize = 48;
    label->outlineWidth = 5;
    label->color = Color(1, 0.6f, 0.2f);
    return card;
}

void build(Scene& s, Parts& p) {
    GameObject* c = fullCanvas(s, "Canvas");
    box(s, c, "Sky", {640, 360}, {1280, 720}, Color(0.55f, 0.8f, 1));
    if (p.onlyCards) {
        box(s, c, "Hill", {640, 120}, {1280, 240}, Color(0.5f, 0.85f, 0.4f), ImageShape::Ellipse);
        box(s, c, "Still", {640, 560}, {300, 140}, Color(0.9f, 0.3f, 0.4f), ImageShape::RoundedRect)
            ->getComponent<Image>()
            ->shadow = true;
        p.slideCard = pictureCard(s, c, "SlideCard", {240, 380}, {272, 272}, false);
        p.zoomCard = pictureCard(s, c, "ZoomCard", {960, 330}, {330, 375}, true);
        box(s, c, "Bar", {640, 690}, {1280, 60}, Color(0.3f, 0.3f, 0.8f));
        return;
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* card = box(s, c, "Card", {200.f + 290 * i, 300}, {240, 200},
                               Color(1, 0.9f, 0.5f), ImageShape::RoundedRect);
        card->getComponent<Image>()->cornerRadius = 24;
        card->getComponent<Image>()->shadow = true;
    }
    GameObject* ring =
        box(s, c, "Ring", {200, 300}, {270, 230}, Color(1, 1, 0, 0), ImageShape::RoundedRect);
    ring->getComponent<Image>()->cornerRadius = 30;
    ring->getComponent<Image>()->outlineWidth = 10;
    ring->getComponent<Image>()->outlineColor = Color(1, 0.8f, 0);
    p.ring = ring->addComponent<CanvasGroup>();
    p.slider = box(s, c, "Slider", {300, 560}, {160, 90}, Color(0.9f, 0.2f, 0.3f),
                   ImageShape::RoundedRect);
    p.slider->getComponent<Image>()->cornerRadius = 20;
    p.badge =
        box(s, c, "Badge", {780, 330}, {120, 120}, Color(0.2f, 0.7f, 0.3f), ImageShape::Ellipse);
    p.badge->getComponent<Image>()->outlineWidth = 6;
    p.badge->getComponent<Image>()->outlineColor = Color(1, 1, 1);
    p.star = box(s, c, "Star", {1000, 560}, {80, 80}, Color(0.6f, 0.3f, 0.9f), ImageShape::Ellipse);
    for (int i = 0; i < 80; ++i)
        p.beads.push_back(box(s, c, "Bead", {40.f + 15 * i, 470}, {10, 10}, Color(0.9f, 0.5f, 0.1f),
                              ImageShape::Ellipse));
    p.zoom =
        box(s, c, "Zoom", {1100, 200}, {60, 70}, Color(0.3f, 0.6f, 0.9f), ImageShape::RoundedRect);
    p.zoom->getComponent<Image>()->cornerRadius = 16;
    p.zoom->getComponent<Image>()->shadow = true;
    p.ray = box(s, c, "Ray", {640, 120}, {16, 96}, Color(1, 0.85f, 0.2f, 0.75f),
                ImageShape::RoundedRect);
    p.ray->rect().pivot = {0.5f, 0};
    p.ray->getComponent<Image>()->cornerRadius = 8;
    p.line =
        box(s, c, "Line", {420, 200}, {0, 22}, Color(0.2f, 0.7f, 0.3f), ImageShape::RoundedRect);
    p.line->rect().pivot = {0, 0.5f};
    p.line->setLocalRotation(-25);
    p.line->getComponent<Image>()->cornerRadius = 11;
    p.line->getComponent<Image>()->outlineWidth = 4;
    p.line->getComponent<Image>()->outlineColor = Color(1, 1, 1);
    p.line->getComponent<Image>()->shadow = true;
    p.pen = s.createUI("Pen", c);
    p.pen->rect().anchorMin = p.pen->rect().anchorMax = {0, 0};
    p.pen->rect().anchoredPosition = {500, 150};
    auto* ink = p.pen->addComponent<TrailRenderer>();
    ink->time = 1e7f;
    ink->smoothing = 5;
    ink->minVertexDistance = 2;
    ink->startWidth = ink->endWidth = 24;
    ink->startColor = ink->endColor = Color(0.2f, 0.3f, 0.9f);
    p.flashcard = box(s, c, "Flashcard", {kDesignWidth + 250, 330}, {130, 150},
                      Color(1, 0.97f, 0.9f), ImageShape::RoundedRect);
    p.flashcard->getComponent<Image>()->cornerRadius = 30;
    p.flashcard->getComponent<Image>()->shadow = true;
    p.flashcard->getComponent<Image>()->outlineWidth = 8;
    p.flashcard->getComponent<Image>()->outlineColor = Color(1, 0.6f, 0.2f);
    GameObject* picture = s.createUI("Picture", p.flashcard);
    picture->rect().anchorMin = {0.1f, 0.25f};
    picture->rect().anchorMax = {0.9f, 0.9f};
    picture->rect().sizeDelta = {0, 0};
    auto* apple = picture->addComponent<Image>();
    apple->sprite = Assets::sprite(std::string(PIPOCA_ASSET_DIR) + "/pictures/fruits/apple.png");
    apple->preserveAspect = true;
    apple->shadow = true;
    p.flashcard->SetActive(p.onlyCard);
    // Over everything: a bar the slider passes under, and a label over the ring's top.
    box(s, c, "Bar", {640, 640}, {1280, 60}, Color(0.3f, 0.3f, 0.8f));
    GameObject* label = s.createUI("Label", c);
    label->rect().anchorMin = label->rect().anchorMax = {0, 0};
    label->rect().anchoredPosition = {200, 410};
    label->rect().sizeDelta = {300, 60};
    auto* t = label->addComponent<Text>();
    t->text = "Tap here";
    t->fontSize = 40;
    t->color = Color(0.1f, 0.1f, 0.1f);
}

void movePen(Parts& p, int f) {
    // Up and down at 14 units a frame while drifting right; still now and then.
    if (f % 17 < 14) {
        float y = static_cast<float>(f % 28 < 14 ? f % 28 : 28 - f % 28);
        p.pen->rect().anchoredPosition = {500.f + 5 * static_cast<float>(f), 150 + 14 * y};
    }
}

void animateCards(Parts& p, int f) {
    // Slides right by 8 units (3 pixels) a frame for 24 frames, rests 8; every other turn it
    // pulses by its scale instead.
    int turn = f / 32, k = f % 32;
    if (turn % 2 == 0) {
        p.slideCard->setLocalScale({1, 1, 1});
        if (k < 24)
            p.slideCard->rect().anchoredPosition = {240.f + 8 * (turn % 4 == 0 ? k : 24 - k), 380};
    } else {
        float up = k < 24 ? 1 + 0.08f * std::sin(static_cast<float>(k) * 3.14159f / 24) : 1;
        p.slideCard->setLocalScale({up, up, 1});
    }
    // Zooms in from small over 20 frames, rests 6, zooms out over 20, rests 6.
    int z = f % 52;
    float grow = z < 20   ? 0.3f + 0.7f * static_cast<float>(z) / 19
                 : z < 26 ? 1.f
                 : z < 46 ? 1.f - 0.7f * static_cast<float>(z - 26) / 19
                          : 0.3f;
    p.zoomCard->rect().sizeDelta = {330 * grow, 375 * grow};
    p.zoomCard->rect().anchoredPosition = {960 - 200 * (1 - grow), 330};
}

void animate(Parts& p, int f) {
    if (p.onlyCards) {
        animateCards(p, f);
        return;
    }
    if (p.onlyCard) {
        // In from beyond the right edge to the middle while it grows, then a rest, then out
        // to the left while it shrinks, over and over.
        const float mid = kDesignWidth / 2, away = kDesignWidth / 2 + 250;
        float k = static_cast<float>(f % 40) / 24.f;
        float x = f % 40 < 24 ? mid + away * (1 - k) : mid;
        float grow = f % 40 < 24 ? 0.3f + 0.7f * k : 1.f;
        if (f % 80 >= 40) {
            x = f % 40 < 24 ? mid - away * k : mid - away;
            grow = f % 40 < 24 ? 1.f - 0.7f * k : 0.3f;
        }
        p.flashcard->rect().anchoredPosition = {x, 330};
        p.flashcard->rect().sizeDelta = {430 * grow, 500 * grow};
        return;
    }
    if (p.onlyInk) {
        movePen(p, f);
        return;
    }
    p.slider->rect().anchoredPosition = {300.f + 9.f * static_cast<float>(f % 60), 560};
    // Never the same twice running: whole on every eighth frame, faded between.
    p.ring->setAlpha(f % 8 == 0 ? 1.0f : 0.3f + 0.08f * static_cast<float>(f % 8));
    // Its colour changes as it grows, so no texture of its look can be stretched meanwhile.
    float k = f < 20 ? 0.5f + 0.025f * static_cast<float>(f) : 1.0f;
    p.badge->setLocalScale({k, k, 1});
    p.badge->getComponent<Image>()->color = Color(0.2f, 0.7f, f < 20 ? 0.015f * f : 0.3f);
    p.star->SetActive(f % 9 < 5);
    if (!p.moveBeads) return;
    movePen(p, f);
    float z = f < 30 ? 0.3f + 0.7f * static_cast<float>(f) / 30 : 1.f;
    p.zoom->rect().sizeDelta = {200 * z, 240 * z};
    p.ray->setLocalRotation(-7.f * static_cast<float>(f));
    // Grows, holds, shrinks back part of the way and holds again (its layer redraws the end).
    float length = f < 24 ? 15.f * static_cast<float>(f) : 360.f;
    if (f >= 36) length = std::max(120.f, 360.f - 20.f * static_cast<float>(f - 36));
    p.line->rect().sizeDelta = {length, 22};
    float shift = static_cast<float>(f / 10 % 2) * 6;
    for (size_t i = 0; i < p.beads.size(); ++i) {
        p.beads[i]->rect().anchoredPosition = {40.f + 15 * static_cast<float>(i) + shift, 470};
        p.beads[i]->SetActive(static_cast<int>(i) != f % 80);
    }
}

struct Frames {
    std::unique_ptr<SdlBackend> b;
    Parts parts;
    explicit Frames(bool window, bool onlyInk = false, int w = kW, int h = kH,
                    bool onlyCard = false, bool onlyCards = false, bool layers = true) {
        parts.onlyInk = onlyInk;
        parts.onlyCard = onlyCard;
        parts.onlyCards = onlyCards;
        b = makeBackend(!window, w, h);
        std::string err;
        EXPECT_EQ(b->init(err), SdlBackend::InitResult::Ok) << err;
        b->drawer().useLayers = layers;
        b->engine().registry().add("t", [this](Scene& s) { build(s, parts); });
        b->engine().registry().startupScene = "t";
        b->engine().start();
    }
    // The frame's picture, as the window shows it or as a full redraw draws it.
    SDL_Surface* frame(int f, bool whole = false) {
        animate(parts, f);
        b->engine().tick(1.0f / 60);
        return sdltest::shownFrame(*b, whole);
    }
};

// Each frame's pixels (ARGB), and how many of the frames the window drew only in part.
std::vector<std::vector<Uint32>> play(bool window, int frames, int& partial, bool onlyInk = false,
                                      bool onlyCard = false) {
    Frames run(window, onlyInk, kW, kH, onlyCard);
    std::vector<std::vector<Uint32>> out;
    partial = 0;
    for (int f = 0; f < frames; ++f) {
        SDL_Surface* s = run.frame(f);
        if (!s) break;
        if (window && !run.b->drawer().drewAll()) ++partial;
        out.push_back(sdltest::takePixels(s));
    }
    return out;
}

// Frame after frame, the window shows what a full redraw of the same moment shows.
void expectSameFrames(bool onlyInk, int frames, int minPartial, bool onlyCard = false,
                      int tolerance = 3) {
    int partial = 0, unused = 0;
    auto shown = play(true, frames, partial, onlyInk, onlyCard);
    auto want = play(false, frames, unused, onlyInk, onlyCard);
    ASSERT_EQ(shown.size(), size_t(frames));
    ASSERT_EQ(want.size(), size_t(frames));
    auto channel = [](Uint32 p, int shift) { return static_cast<int>((p >> shift) & 255); };
    for (int f = 0; f < frames; ++f) {
        int off = 0, first = -1;
        for (size_t i = 0; i < shown[f].size(); ++i)
            for (int sh : {0, 8, 16})
                if (std::abs(channel(shown[f][i], sh) - channel(want[f][i], sh)) > tolerance) {
                    if (off++ == 0) first = static_cast<int>(i);
                    break;
                }
        ASSERT_EQ(off, 0) << "frame " << f << ": first stale pixel at " << first % kW << ","
                          << first / kW;
    }
    EXPECT_GE(partial, minPartial);  // the window really drew that many frames in part
}

TEST(PartialRedraw, EveryFrameShowsWhatAFullRedrawShows) {
    expectSameFrames(false, 60, 40);
}

// Ink over a still screen: each settled stretch joins the still picture behind the frame by
// being drawn into it alone, and the window goes on redrawing only around the pen.
TEST(PartialRedraw, SettledInkJoinsTheStillPictureAndTheWindowStillDrawsInPart) {
    expectSameFrames(true, 90, 85);
}

// A card that zooms and slides is stretched anew every frame, partly beyond the window's edge
// on the way in and out: what the window shows is exactly what a whole redraw shows.
TEST(PartialRedraw, AFlashcardThatZoomsAcrossTheEdgeShowsWhatAFullRedrawShows) {
    expectSameFrames(false, 120, 70, true, 0);
}

// What the window is told changed holds every pixel that did, also in the frames drawn whole
// because the still picture behind was made anew (the window sends only those areas): a card
// at the back that rests, slides and rests again leaves that picture and joins it.
TEST(PartialRedraw, EveryChangedPixelLiesInTheAreasTheFrameNames) {
    struct Case {
        const char* what;
        bool onlyInk, onlyCard, backCard;
    } cases[] = {{"everything moving", false, false, false},
                 {"ink alone", true, false, false},
                 {"ink and a card at the back that slides a while", true, false, true},
                 {"a flashcard alone", false, true, false}};
    for (const Case& c : cases) {
        Frames run(true, c.onlyInk, kW, kH, c.onlyCard);
        GameObject* back = run.b->engine().activeScene()->find("Card");
        ASSERT_NE(back, nullptr);
        SDL_Surface* last = nullptr;
        int named = 0;
        for (int f = 0; f < 80; ++f) {
            if (c.backCard && f / 10 % 2 == 1)  // by turns ten frames still, ten sliding
                back->rect().anchoredPosition = {200.f + 4 * static_cast<float>(f), 300};
            SDL_Surface* now = run.frame(f);
            ASSERT_NE(now, nullptr);
            const SdlRenderer& d = run.b->drawer();
            if (last && !d.drewAll()) {
                ++named;
                long stale = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) {
                        Uint32 a = static_cast<Uint32*>(last->pixels)[y * last->pitch / 4 + x];
                        Uint32 b = static_cast<Uint32*>(now->pixels)[y * now->pitch / 4 + x];
                        if (a == b) continue;
                        SDL_Point p{x, y};
                        bool inside = false;
                        for (const SDL_Rect& r : d.drawnAreas())
                            inside = inside || SDL_PointInRect(&p, &r);
                        stale += !inside;
                    }
                EXPECT_EQ(stale, 0) << c.what << ", frame " << f;
            }
            SDL_FreeSurface(last);
            last = now;
        }
        SDL_FreeSurface(last);
        // Drawn whole: the first frame, and now and then one the window redraws whole anyway
        // (a flashcard's zoom); never one only because the back card left the still picture.
        EXPECT_GE(named, c.backCard ? 79 : 75) << c.what;
    }
}

// The opacity pulse changes only the ring's band: the window redraws that, not the box
// around the whole ring, nor the screen when the ring turns from its band to whole.
TEST(PartialRedraw, APulsingRingRedrawsItsBandAndASlideItsPath) {
    Frames window(true);
    window.parts.moveBeads = false;
    int whole = 0;
    for (int f = 0; f < 50; ++f) {
        SDL_FreeSurface(window.frame(f));
        const SdlRenderer& d = window.b->drawer();
        if (f < 21) continue;  // the pop-in settles first
        if (d.drewAll()) {
            ++whole;  // the still picture behind takes in the settled badge once
            continue;
        }
        long px = 0;
        for (const SDL_Rect& r : d.drawnAreas()) px += static_cast<long>(r.w) * r.h;
        // The slider's path, the star and the ring's band: well under a sixth of the window
        // (the ring's box alone would be a tenth of it).
        EXPECT_LT(px, kW * kH / 6) << "frame " << f;
    }
    EXPECT_LE(whole, 2);
}

// A window larger than full HD is drawn smaller and shown scaled up: redrawn in part, it
// shows what a whole redraw shows (within what filtering blends a little differently at the
// edge of a changed area).
TEST(PartialRedraw, ALargeWindowDrawnInPartShowsWhatAWholeRedrawShows) {
    const int w = 2000, h = 1125, frames = 16;
    // One run redrawn in part, then one redrawn whole (SDL keeps one backend at a time).
    auto run = [&](bool whole, int& partial) {
        Frames r(true, false, w, h);
        std::vector<std::vector<Uint32>> out;
        for (int f = 0; f < frames; ++f) {
            SDL_Surface* s = r.frame(f, whole);
            EXPECT_EQ(r.b->letterbox().outW, 1600);  // drawn at 1600 x 900, shown at 5/4
            if (!s || s->w != w) break;
            if (!r.b->drawer().drewAll()) ++partial;
            std::vector<Uint32> px(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y)
                std::memcpy(&px[static_cast<size_t>(y) * w],
                            static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                            sizeof(Uint32) * w);
            SDL_FreeSurface(s);
            out.push_back(std::move(px));
        }
        return out;
    };
    int partial = 0, unused = 0;
    auto shown = run(false, partial);
    auto want = run(true, unused);
    ASSERT_EQ(shown.size(), size_t(frames));
    ASSERT_EQ(want.size(), size_t(frames));
    for (int f = 0; f < frames; ++f) {
        long off = 0;
        for (size_t i = 0; i < shown[f].size(); ++i)
            for (int sh : {0, 8, 16})
                if (std::abs(static_cast<int>((shown[f][i] >> sh) & 255) -
                             static_cast<int>((want[f][i] >> sh) & 255)) > 24) {
                    ++off;
                    break;
                }
        EXPECT_EQ(off, 0) << "frame " << f;
    }
    EXPECT_GE(partial, 10);
}

// A shape whose look changes from frame to frame (a pop-in whose colour changes as it grows)
// is drawn from a texture made for that frame, and once it holds still from one kept for
// it: its frames carry no triangles, while it changes or after.
TEST(PartialRedraw, AShapeThatChangesOrHoldsStillIsDrawnFromATexture) {
    Frames window(true);
    window.parts.pen->SetActive(false);  // ink is triangles
    int popping = 0;
    for (int f = 0; f < 30; ++f) {
        SDL_FreeSurface(window.frame(f));
        if (f == 10) popping = window.b->drawer().drawList().vertexCount();
    }
    int settled = window.b->drawer().drawList().vertexCount();
    EXPECT_LT(popping, 16);
    EXPECT_LT(settled, 16);
}

}  // namespace

namespace {

// The two cards, frame after frame, as the window shows them (redrawn in part) or as a whole
// redraw draws them; with layers or piece by piece; and in which frames layers were drawn.
struct CardRun {
    std::vector<std::vector<Uint32>> frames;
    std::vector<int> layers;
    std::vector<size_t> bytes;
    int partial = 0;
};
CardRun playCards(bool window, bool layers, int frames) {
    Frames run(window, false, kW, kH, false, true, layers);
    CardRun out;
    for (int f = 0; f < frames; ++f) {
        SDL_Surface* s = run.frame(f);
        if (!s) break;
        if (window && !run.b->drawer().drewAll()) ++out.partial;
        out.layers.push_back(run.b->drawer().layersDrawn());
        out.bytes.push_back(run.b->drawer().layerBytes());
        out.frames.push_back(sdltest::takePixels(s));
    }
    return out;
}

int worstChannel(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int over,
                 long& count) {
    int worst = 0;
    count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int d = 0;
        for (int sh : {0, 8, 16})
            d = std::max(d, std::abs(static_cast<int>((a[i] >> sh) & 255) -
                                     static_cast<int>((b[i] >> sh) & 255)));
        worst = std::max(worst, d);
        if (d > over) ++count;
    }
    return worst;
}

// A card that slides, pulses or zooms with its shadow, disc, picture and label is drawn from
// one layer while it moves as a whole; the window, redrawn in part, shows exactly what a
// whole redraw of the same moment shows, and the layers go once the cards rest.
TEST(PartialRedraw, MovingCardsDrawnFromTheirLayersShowWhatAFullRedrawShows) {
    const int frames = 110;
    CardRun shown = playCards(true, true, frames);
    CardRun want = playCards(false, true, frames);
    ASSERT_EQ(shown.frames.size(), size_t(frames));
    ASSERT_EQ(want.frames.size(), size_t(frames));
    int layered = 0;
    for (int f = 0; f < frames; ++f) {
        long off = 0;
        ASSERT_EQ(worstChannel(shown.frames[f], want.frames[f], 0, off), 0) << "frame " << f;
        EXPECT_EQ(shown.layers[f], want.layers[f]) << "frame " << f;
        if (shown.layers[f] > 0) ++layered;
    }
    EXPECT_GE(shown.partial, 80);
    // Both cards move in most frames: each from its layer but on its first frame of motion.
    EXPECT_GE(layered, 70);
    // Frames 20 to 25: the zoom rests, and so does the slide (from frame 24): no layer held.
    EXPECT_EQ(shown.layers[25], 0);
    EXPECT_EQ(shown.bytes[25], size_t{0});
}

// Moved by whole pixels, a card from its layer looks as its pieces drawn one by one do, but
// for rounding where its pieces overlap half-transparent; and it is the same card whether it
// slides in a window redrawn in part or not.
TEST(PartialRedraw, ACardSlidByWholePixelsLooksAsItsPiecesDrawnOneByOne) {
    const int frames = 24;
    CardRun layered = playCards(false, true, frames);
    CardRun pieces = playCards(false, false, frames);
    ASSERT_EQ(layered.frames.size(), size_t(frames));
    ASSERT_EQ(pieces.frames.size(), size_t(frames));
    for (int f = 2; f < frames; ++f) {
        ASSERT_GE(layered.layers[f], 1) << "frame " << f;
        EXPECT_EQ(pieces.layers[f], 0);
    }
    // Only the sliding card is compared: the zooming one is stretched from its layer.
    for (int f = 2; f < frames; ++f) {
        long off = 0;
        const float k = kW / kDesignWidth;
        int x0 = static_cast<int>((240.f + 8 * f - 200) * k),
            x1 = static_cast<int>((240.f + 8 * f + 200) * k);
        std::vector<Uint32> a = layered.frames[f], b = pieces.frames[f];
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (x < x0 || x > x1)
                    a[static_cast<size_t>(y) * kW + x] = b[static_cast<size_t>(y) * kW + x];
        int worst = worstChannel(a, b, 3, off);
        // 158 of the card's 10,000 pixels differ by 4 levels: the picture's soft edge over the
        // pale disc, whose blend each path rounds its own way.
        EXPECT_LE(worst, 4) << "frame " << f;
        EXPECT_LE(off, 250) << "frame " << f;
    }
}

}  // namespace
