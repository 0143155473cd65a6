// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders scenes offscreen with SDL's software renderer and looks at the pixels.

#include "platform/render.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "demo_scene.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/script.h"
#include "platform/ui.h"
#include "sdl_test_util.h"
#include "support/canvas_fixture.h"

using namespace pipoca::platform;
using pipoca::testing::fullCanvas;
using namespace sdltest;

namespace {

const Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

struct RenderTest : ::testing::Test {
    std::unique_ptr<SdlBackend> b;
    SDL_Surface* frame = nullptr;

    void open(int w = 1280, int h = 720) {
        b = makeBackend(true, w, h);
        std::string err;
        ASSERT_EQ(b->init(err), SdlBackend::InitResult::Ok) << err;
    }
    // Builds a scene whose first root is a white full-screen canvas, then draws one frame.
    void show(const std::function<void(Scene&, GameObject* canvas)>& build, int w = 1280,
              int h = 720) {
        if (!b) open(w, h);
        b->engine().registry().add("t", [build](Scene& s) {
            GameObject* c = fullCanvas(s, "Canvas");
            GameObject* bg = s.createUI("White", c);
            bg->rect().anchorMin = {0, 0};
            bg->rect().anchorMax = {1, 1};
            bg->rect().sizeDelta = {0, 0};
            bg->addComponent<Image>()->shape = ImageShape::Rect;
            build(s, c);
        });
        b->engine().registry().startupScene = "t";
        b->engine().start();
        b->step();
        redraw();
    }
    // A fresh 640 x 360 backend's frame of `build`'s scene after `steps` frames, its shapes
    // drawn from their pictures or, without them, as triangles; the caller frees it.
    SDL_Surface* drawnAs(bool pictures, int steps,
                         const std::function<void(Scene&, GameObject* canvas)>& build) {
        b.reset();
        open(640, 360);
        if (!pictures) b->drawer().shapes().makeNone();
        show(build, 640, 360);
        for (int i = 1; i < steps; ++i) b->step();
        b->renderFrame();
        return b->readPixels();
    }
    // Two 640 x 360 frames of one scene, drawn from pictures (p) and as triangles (t): how
    // much ink each holds, how many pixels are inked in either, and how many of p's pixels
    // `matches` refuses against t's around them. Frees both frames.
    struct InkComparison {
        long inkPictures = 0, inkTriangles = 0, inked = 0, far = 0;
        double inkRatio() const { return static_cast<double>(inkPictures) / inkTriangles; }
    };
    static InkComparison compareInk(
        SDL_Surface* p, SDL_Surface* t,
        const std::function<bool(SDL_Surface*, SDL_Surface*, int, int)>& matches) {
        InkComparison c;
        auto dark = [](Rgb v) { return 765 - v.r - v.g - v.b; };
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 640; ++x) {
                int dp = dark(pixel(p, x, y)), dt = dark(pixel(t, x, y));
                c.inkPictures += dp;
                c.inkTriangles += dt;
                if (dp > 30 || dt > 30) ++c.inked;
                if (!matches(p, t, x, y)) ++c.far;
            }
        SDL_FreeSurface(p);
        SDL_FreeSurface(t);
        return c;
    }
    void redraw() {
        if (frame) SDL_FreeSurface(frame);
        b->renderFrame();
        frame = b->readPixels();
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        if (frame) SDL_FreeSurface(frame);
    }
    // Pixel at a design point on a 1280 x 720 target.
    Rgb at(float x, float y) const {
        Vec2 p = b->letterbox().toPixels({x, y});
        return pixel(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    ::testing::AssertionResult is(float x, float y, Rgb want, int tol = 12) const {
        Vec2 p = b->letterbox().toPixels({x, y});
        return pixelIs(frame, static_cast<int>(p.x), static_cast<int>(p.y), want, tol);
    }
    // Pixels in a design rect that are far from white.
    int ink(float x0, float y0, float x1, float y1) const {
        int n = 0;
        Vec2 a = b->letterbox().toPixels({x0, y1}), c = b->letterbox().toPixels({x1, y0});
        for (int y = static_cast<int>(a.y); y < static_cast<int>(c.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(c.x); ++x)
                if (!near(pixel(frame, x, y), kWhite, 40)) ++n;
        return n;
    }
};

GameObject* box(Scene& s, GameObject* parent, Vec2 pos, Vec2 size, const char* name = "box") {
    GameObject* o = s.createUI(name, parent);
    o->rect().anchorMin = o->rect().anchorMax = {0, 0};
    o->rect().pivot = {0.5f, 0.5f};
    o->rect().anchoredPosition = pos;  // the centre
    o->rect().sizeDelta = size;
    return o;
}
Image* rect(Scene& s, GameObject* parent, Vec2 pos, Vec2 size, Color c,
            ImageShape sh = ImageShape::Rect) {
    auto* img = box(s, parent, pos, size)->addComponent<Image>();
    img->shape = sh;
    img->color = c;
    return img;
}

TEST_F(RenderTest, DesignSpaceIsYUpAndFillsTheSurface) {
    show([](Scene& s, GameObject* c) {
        rect(s, c, {50, 50}, {100, 100}, Color(1, 0, 0));     // bottom-left
        rect(s, c, {1230, 670}, {100, 100}, Color(0, 0, 1));  // top-right
    });
    EXPECT_TRUE(pixelIs(frame, 50, 670, kRed));  // pixel rows count down from the top
    EXPECT_TRUE(pixelIs(frame, 1230, 50, kBlue));
    EXPECT_TRUE(pixelIs(frame, 640, 360, kWhite));
    EXPECT_TRUE(pixelIs(frame, 105, 670, kWhite));  // the edge is where the rect ends
}

TEST_F(RenderTest, LetterboxKeepsTheAspectAndCentres) {
    struct Case {
        int w, h;
        int barX, barY;  // a pixel in a bar
    } cases[] = {{1000, 1000, 500, 20}, {1600, 600, 20, 300}};
    for (const auto& c : cases) {
        b.reset();
        if (frame) SDL_FreeSurface(frame), frame = nullptr;
        show(
            [](Scene& s, GameObject* cv) {
                rect(s, cv, {50, 50}, {100, 100}, Color(1, 0, 0));
                // Reaching out of the canvas, over where the bars are.
                rect(s, cv, {640, 900}, {400, 400}, Color(0, 0, 1));
                rect(s, cv, {-300, 360}, {400, 400}, Color(0, 0, 1));
            },
            c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Rgb bar = rgb(b->drawer().barColor);
        EXPECT_TRUE(is(50, 50, kRed));
        EXPECT_TRUE(is(640, 360, kWhite));
        EXPECT_TRUE(pixelIs(frame, c.barX, c.barY, bar));  // drawing stays out of the bars
        const Letterbox& lb = b->letterbox();
        EXPECT_NEAR(lb.offX * 2 + 1280 * lb.scale, c.w, 1);
        EXPECT_NEAR(lb.offY * 2 + 720 * lb.scale, c.h, 1);
    }
}

TEST_F(RenderTest, GroupAlphaMultipliesDownTheTree) {
    show([](Scene& s, GameObject* c) {
        GameObject* g = box(s, c, {200, 360}, {100, 100});
        g->addComponent<CanvasGroup>()->setAlpha(0.5f);
        rect(s, g, {50, 50}, {100, 100}, Color::black());  // child rect: local to g's corner
        GameObject* g2 = box(s, c, {600, 360}, {100, 100});
        g2->addComponent<CanvasGroup>()->setAlpha(0.5f);
        GameObject* g3 = box(s, g2, {50, 50}, {100, 100});
        g3->addComponent<CanvasGroup>()->setAlpha(0.5f);
        rect(s, g3, {50, 50}, {100, 100}, Color(0, 0, 0, 0.5f));
        GameObject* off = box(s, c, {1000, 360}, {100, 100});
        off->addComponent<CanvasGroup>()->setAlpha(0);
        rect(s, off, {50, 50}, {100, 100}, Color::black());
    });
    EXPECT_TRUE(is(200, 360, {128, 128, 128}, 3));
    EXPECT_TRUE(is(600, 360, {223, 223, 223}, 3));  // 0.5 * 0.5 * 0.5 of black
    EXPECT_TRUE(is(1000, 360, kWhite, 0));
}

TEST_F(RenderTest, RotationScaleAndParentsApply) {
    show([](Scene& s, GameObject* c) {
        GameObject* bar = rect(s, c, {300, 360}, {300, 20}, Color(1, 0, 0))->gameObject();
        bar->setLocalRotation(90);
        GameObject* parent = box(s, c, {900, 360}, {10, 10});
        parent->setLocalScale({3, 3, 1});
        GameObject* child = rect(s, parent, {5, 5}, {40, 40}, Color(0, 0, 1))->gameObject();
        child->rect().anchorMin = child->rect().anchorMax = {0.5f, 0.5f};
        child->rect().anchoredPosition = {0, 0};
    });
    EXPECT_TRUE(is(300, 360 + 120, kRed));  // now vertical
    EXPECT_TRUE(is(300 + 120, 360, kWhite));
    EXPECT_TRUE(is(900 + 55, 360, kBlue));  // 40 units scaled by 3: 60 either side
    EXPECT_TRUE(is(900 + 65, 360, kWhite));
}

TEST_F(RenderTest, ShapesGradientOutlineAndCorners) {
    show([](Scene& s, GameObject* c) {
        Image* g = rect(s, c, {200, 360}, {200, 400}, Color(0, 0, 1));
        g->useGradient = true;
        g->gradientBottom = Color(1, 0, 0);
        Image* o = rect(s, c, {600, 360}, {200, 200}, Color(1, 0, 0));
        o->outlineWidth = 20;
        o->outlineColor = Color(0, 0, 1);
        rect(s, c, {1000, 360}, {200, 200}, Color(0, 0, 0), ImageShape::RoundedRect)->cornerRadius =
            60;
        rect(s, c, {1000, 100}, {200, 100}, Color(0, 0, 0), ImageShape::Ellipse);
    });
    EXPECT_TRUE(is(200, 555, kBlue, 20));  // colour at the top
    EXPECT_TRUE(is(200, 165, kRed, 20));   // gradientBottom at the bottom
    EXPECT_TRUE(is(200, 360, {128, 0, 128}, 20));
    EXPECT_TRUE(is(600, 360, kRed));
    EXPECT_TRUE(is(600 - 90, 360, kBlue));  // inside the 20-unit band
    EXPECT_TRUE(is(1000, 360, kBlack));
    EXPECT_TRUE(is(1000 - 95, 360 + 95, kWhite));  // a rounded corner leaves the corner out
    EXPECT_TRUE(is(1000 - 95, 360, kBlack));
    EXPECT_TRUE(is(1000, 100, kBlack));
    EXPECT_TRUE(is(1000 - 95, 100 + 45, kWhite));  // outside the ellipse, inside its box
}

TEST_F(RenderTest, DrawOrderFollowsCanvasOrderThenSiblings) {
    show([](Scene& s, GameObject* c) {
        // Created first but sorted in front.
        GameObject* top = fullCanvas(s, "Top", 5);
        rect(s, top, {200, 360}, {100, 100}, Color(0, 0, 1));
        GameObject* mid = fullCanvas(s, "Mid", 2);
        rect(s, mid, {200, 360}, {200, 200}, Color(1, 0, 0));
        // Siblings: the later one covers the earlier one; inactive and disabled draw nothing.
        rect(s, c, {600, 360}, {100, 100}, Color(1, 0, 0));
        rect(s, c, {600, 360}, {100, 100}, Color(0, 0, 1));
        rect(s, c, {900, 360}, {100, 100}, Color(1, 0, 0))->gameObject()->SetActive(false);
        rect(s, c, {1100, 360}, {100, 100}, Color(1, 0, 0))->setEnabled(false);
    });
    EXPECT_TRUE(is(200, 360, kBlue));
    EXPECT_TRUE(is(200 + 80, 360, kRed));
    EXPECT_TRUE(is(600, 360, kBlue));
    EXPECT_TRUE(is(900, 360, kWhite));
    EXPECT_TRUE(is(1100, 360, kWhite));
}

TEST_F(RenderTest, PicturesTintFitAndSkipMissingOnes) {
    std::string png = scratchDir("pictures") + "/halves.png";
    ASSERT_TRUE(demo::writeTestSprite(png));
    show([png](Scene& s, GameObject* c) {
        auto sp = Assets::sprite(png);
        Image* a = rect(s, c, {200, 360}, {256, 128}, Color::white());
        a->shape = ImageShape::Sprite;
        a->sprite = sp;
        Image* fit = rect(s, c, {600, 360}, {200, 200}, Color::white());  // square box, 2:1 picture
        fit->shape = ImageShape::Sprite;
        fit->sprite = sp;
        Image* tint = rect(s, c, {1000, 360}, {256, 128}, Color(0, 1, 1));
        tint->shape = ImageShape::Sprite;
        tint->sprite = sp;
        Image* gone = rect(s, c, {1000, 100}, {100, 100}, Color::white());
        gone->shape = ImageShape::Sprite;
        gone->sprite = Assets::sprite("no/such/picture.png");
        Image* flipped = rect(s, c, {200, 100}, {256, 128}, Color::white());
        flipped->shape = ImageShape::Sprite;
        flipped->sprite = sp;
        flipped->gameObject()->setLocalScale({-1, 1, 1});
    });
    EXPECT_TRUE(is(200 - 60, 360, kRed));
    EXPECT_TRUE(is(200 + 60, 360, kBlue));
    EXPECT_TRUE(is(600 - 50, 360, kRed));
    EXPECT_TRUE(is(600, 360 + 75, kWhite));   // fitted: 200 x 100, centred
    EXPECT_TRUE(is(1000 - 60, 360, kBlack));  // red times cyan
    EXPECT_TRUE(is(1000 + 60, 360, kBlue));
    EXPECT_TRUE(is(1000, 100, kWhite, 0));
    EXPECT_TRUE(is(200 - 60, 100, kBlue));               // mirrored
    EXPECT_EQ(b->drawer().textures().loadedCount(), 1);  // four pictures, one file loaded once
}

TEST_F(RenderTest, WorldRenderersGoBetweenBackAndFrontCanvases) {
    std::string png = scratchDir("world") + "/halves.png";
    ASSERT_TRUE(demo::writeTestSprite(png));
    show([png](Scene& s, GameObject* c) {
        c->getComponent<Canvas>()->sortingOrder = -1;  // the white canvas goes behind
        GameObject* cam = s.createObject("Main Camera");
        cam->addComponent<Camera>()->orthographicSize = 5;  // 72 design units per world unit
        GameObject* sp = s.createObject("Sprite");
        auto* sr = sp->addComponent<SpriteRenderer>();
        sr->sprite = Assets::sprite(png);
        sr->size = {4, 2};
        auto* lr = s.createObject("Line")->addComponent<LineRenderer>();
        lr->positions = {{-8, -3, 0}, {8, -3, 0}};
        lr->startWidth = lr->endWidth = 0.5f;
        lr->startColor = lr->endColor = Color(0, 0, 0);
        GameObject* front = fullCanvas(s, "Front", 0);
        rect(s, front, {640 + 100, 360}, {40, 40}, Color(0, 1, 0));
    });
    EXPECT_TRUE(is(640 - 100, 360, kRed));
    EXPECT_TRUE(is(640 + 60, 360, kBlue));
    EXPECT_TRUE(is(640 + 100, 360, {0, 255, 0}));  // the front canvas covers the world
    EXPECT_TRUE(is(640, 360 - 216, kBlack));       // the line at world y = -3
    EXPECT_TRUE(is(640, 360 - 216 + 25, kWhite));  // 0.5 units wide: 18 design units either side
}

TEST_F(RenderTest, LinesTrailsAndParticlesOnACanvas) {
    ParticleSystem* ps = nullptr;
    TrailRenderer* trail = nullptr;
    show([&](Scene& s, GameObject* c) {
        auto* lr = box(s, c, {0, 0}, {0, 0})->addComponent<LineRenderer>();
        lr->positions = {{100, 600, 0}, {500, 600, 0}};
        lr->startWidth = 4;
        lr->endWidth = 40;
        lr->startColor = Color(1, 0, 0);
        lr->endColor = Color(0, 0, 1);
        GameObject* t = box(s, c, {200, 200}, {0, 0});
        trail = t->addComponent<TrailRenderer>();
        trail->startWidth = trail->endWidth = 20;
        trail->startColor = trail->endColor = Color(0, 0, 0);
        GameObject* p = box(s, c, {900, 300}, {0, 0});
        ps = p->addComponent<ParticleSystem>();
        ps->gravity = 0;
        ps->shape = ParticleShape::Circle;
        ps->colors = {Color(0, 0, 0)};
    });
    EXPECT_TRUE(is(110, 600, {255, 0, 0}, 40));
    EXPECT_TRUE(is(490, 600, {0, 0, 255}, 40));
    EXPECT_TRUE(is(110, 600 + 8, kWhite, 20));        // thin at the start...
    EXPECT_TRUE(is(490, 600 + 15, {0, 0, 255}, 40));  // ...wide at the end

    // The trail follows its object.
    for (int i = 0; i < 10; ++i) {
        trail->gameObject()->setAnchoredPosition({200.f + 30 * i, 200});
        b->step();
    }
    redraw();
    EXPECT_TRUE(is(300, 200, kBlack, 30));
    EXPECT_TRUE(is(300, 240, kWhite));

    EXPECT_EQ(ink(700, 100, 1100, 500), 0);
    ps->Play();
    b->step();
    redraw();
    EXPECT_GT(ink(700, 100, 1100, 500), 100);
    for (int i = 0; i < 120; ++i) b->step();  // every particle has died
    redraw();
    EXPECT_EQ(ink(700, 100, 1100, 500), 0);
}

// Star and round particles are copies of one white picture per size and turn, tinted: a burst
// must look as it does drawn as triangles, each particle in its place, size and colour.
TEST_F(RenderTest, ParticlesFromTheirPicturesLookAsTheirTriangles) {
    auto burst = [this](bool pictures, ParticleShape shape) {
        // Spread out, turned and some fading.
        return drawnAs(pictures, 30, [shape](Scene& s, GameObject* c) {
            GameObject* p = box(s, c, {640, 360}, {0, 0});
            auto* ps = p->addComponent<ParticleSystem>();
            ps->shape = shape;
            ps->burstCount = 40;
            ps->startSize = 60;
            ps->endSize = 20;
            ps->colors = {Color(0.9f, 0.2f, 0.1f), Color(0.1f, 0.5f, 0.9f)};
            ps->Play();
        });
    };
    for (ParticleShape shape : {ParticleShape::Star, ParticleShape::Circle}) {
        SCOPED_TRACE(shape == ParticleShape::Star ? "stars" : "circles");
        SDL_Surface* fromPictures = burst(true, shape);
        SDL_Surface* fromTriangles = burst(false, shape);
        ASSERT_NE(fromPictures, nullptr);
        ASSERT_NE(fromTriangles, nullptr);
        // Turns and places are rounded a little: a pixel must match one beside it.
        InkComparison c = compareInk(
            fromPictures, fromTriangles, [](SDL_Surface* p, SDL_Surface* t, int x, int y) {
                Rgb v = pixel(p, x, y);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = std::clamp(x + dx, 0, 639), yy = std::clamp(y + dy, 0, 359);
                        if (near(v, pixel(t, xx, yy), 40)) return true;
                    }
                return false;
            });
        EXPECT_GT(c.inked, 3000);  // a burst to compare
        EXPECT_NEAR(c.inkRatio(), 1.0, 0.05);
        EXPECT_LT(c.far, c.inked / 20);  // a turn or place a pixel off shows at the tips
    }
}

// Turned shapes (a match line, the bars of a tick, a reward's rays) are drawn from their
// upright texture by one turned copy: at every turn they look as their triangles did, the
// outline, the rounded ends and the soft shadow included; so does an upright card, whose
// shadow is drawn only around its opaque middle. (Faded, they now fade as one
// picture, as upright shapes do, where the triangles of the outline and of the fill were
// blended one over the other along their seam.)
TEST_F(RenderTest, TurnedShapesFromTheirPicturesLookAsTheirTriangles) {
    auto draw = [this](bool pictures, float degrees) {
        // Still: it has its texture.
        return drawnAs(pictures, 3, [degrees](Scene& s, GameObject* c) {
            // A line from its left end, a bar turned about its foot, and a disc turned with
            // them (it looks the same at any turn).
            Image* line =
                rect(s, c, {300, 360}, {600, 22}, Color(0.2f, 0.7f, 0.3f), ImageShape::RoundedRect);
            line->gameObject()->rect().pivot = {0, 0.5f};
            line->cornerRadius = 11;
            line->outlineWidth = 4;
            line->outlineColor = Color::white();
            line->shadow = true;
            line->gameObject()->setLocalRotation(degrees);
            Image* bar = rect(s, c, {900, 300}, {17, 120}, Color(0.9f, 0.3f, 0.2f, 0.75f),
                              ImageShape::RoundedRect);
            bar->gameObject()->rect().pivot = {0.5f, 0};
            bar->cornerRadius = 8;
            bar->gameObject()->setLocalRotation(degrees * 1.7f);
            bar->gameObject()->setLocalScale({1.3f, 1.3f, 1});
            Image* disc = rect(s, bar->gameObject(), {8.5f, 60}, {60, 60},
                               Color(0.2f, 0.3f, 0.9f, 0.6f), ImageShape::Ellipse);
            (void)disc;
            // Upright: a card whose shadow lies mostly under its own opaque middle.
            Image* card =
                rect(s, c, {300, 560}, {300, 200}, Color(1, 0.9f, 0.6f), ImageShape::RoundedRect);
            card->cornerRadius = 30;
            card->outlineWidth = 6;
            card->outlineColor = Color(0.3f, 0.5f, 0.9f);
            card->shadow = true;
        });
    };
    for (float degrees : {17.f, -45.f, 100.f, 200.f}) {
        SCOPED_TRACE(::testing::Message() << degrees << " degrees");
        SDL_Surface* fromPictures = draw(true, degrees);
        SDL_Surface* fromTriangles = draw(false, degrees);
        ASSERT_NE(fromPictures, nullptr);
        ASSERT_NE(fromTriangles, nullptr);
        // Places are rounded to whole pixels and the turn is filtered, so an edge is
        // smoother: a pixel must lie between the colours the triangles have beside it.
        InkComparison c = compareInk(
            fromPictures, fromTriangles, [](SDL_Surface* p, SDL_Surface* t, int x, int y) {
                Rgb v = pixel(p, x, y);
                for (int ch = 0; ch < 3; ++ch) {
                    int lo = 255, hi = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            int xx = std::clamp(x + dx, 0, 639), yy = std::clamp(y + dy, 0, 359);
                            Rgb n = pixel(t, xx, yy);
                            int w = ch == 0 ? n.r : ch == 1 ? n.g : n.b;
                            lo = std::min(lo, w), hi = std::max(hi, w);
                        }
                    int w = ch == 0 ? v.r : ch == 1 ? v.g : v.b;
                    if (w < lo - 24 || w > hi + 24) return false;
                }
                return true;
            });
        EXPECT_GT(c.inked, 4000);  // shapes to compare
        EXPECT_NEAR(c.inkRatio(), 1.0, 0.05);
        EXPECT_LT(c.far, c.inked / 40);  // a place a pixel off shows along the edges
    }
}

// Ink drawn by a fast finger is as solid as by a slow one, whichever way it goes: a vertical
// stroke at 14 units a frame once drew as thin horizontal stripes.
TEST_F(RenderTest, FastInkIsAsSolidAsSlowInkAtEveryAngle) {
    struct Stroke {
        Vec2 from, to;
        float step;
        TrailRenderer* trail = nullptr;
    };
    std::vector<Stroke> strokes;
    for (float step : {2.f, 9.f, 14.f}) {
        float x = 150 + 60 * step;
        strokes.push_back({{x, 150}, {x, 570}, step});             // vertical
        strokes.push_back({{x + 40, 140}, {x + 200, 580}, step});  // steep diagonal
    }
    strokes.push_back({{100, 650}, {1180, 650}, 14});  // horizontal
    show([&](Scene& s, GameObject* c) {
        for (Stroke& k : strokes) {
            k.trail = box(s, c, k.from, {0, 0})->addComponent<TrailRenderer>();
            k.trail->time = 1e7f;
            k.trail->smoothing = 5;  // the letter scenes' ink
            k.trail->minVertexDistance = 2;
            k.trail->startWidth = k.trail->endWidth = 32;
            k.trail->startColor = k.trail->endColor = Color(0, 0, 0.6f);
        }
    });
    for (int f = 0; f * 2 < 480; ++f) {
        for (Stroke& k : strokes) {
            Vec2 d = k.to - k.from;
            float along = std::min(d.length(), k.step * static_cast<float>(f + 1));
            k.trail->gameObject()->setAnchoredPosition(k.from + d * (along / d.length()));
        }
        b->step();
    }
    redraw();
    // Along each stroke's middle, and 10 units to either side of it, every point is ink.
    for (const Stroke& k : strokes) {
        Vec2 d = k.to - k.from;
        Vec2 n = Vec2{-d.y, d.x} / d.length();
        int gaps = 0, points = 0;
        for (float t = 0.05f; t <= 0.95f; t += 0.002f)
            for (float off : {-10.f, 0.f, 10.f}) {
                Vec2 p = k.from + d * t + n * off;
                ++points;
                if (!near(at(p.x, p.y), {0, 0, 153}, 40)) ++gaps;
            }
        EXPECT_EQ(gaps, 0) << "a stroke at " << k.step << " units a frame from " << k.from.x << ","
                           << k.from.y << ": " << gaps << " of " << points << " points without ink";
    }
}

// A label whose rect grows (a card that zooms in) is laid out once while its lines fit;
// one that needs its wrap width still wraps.
TEST_F(RenderTest, AGrowingLabelIsLaidOutOnceWhileItsLinesFit) {
    Text *name = nullptr, *wrapped = nullptr;
    show([&](Scene& s, GameObject* c) {
        name = box(s, c, {400, 400}, {300, 80})->addComponent<Text>();
        name->text = "Apple";
        name->fontSize = 60;
        name->color = Color::black();
        wrapped = box(s, c, {900, 400}, {150, 200})->addComponent<Text>();
        wrapped->text = "Good morning";
        wrapped->fontSize = 40;
        wrapped->color = Color::black();
    });
    int labels = b->drawer().text().cachedCount();
    for (int f = 0; f < 20; ++f) {
        name->gameObject()->rect().sizeDelta = {300.f + 9 * static_cast<float>(f), 80};
        b->step();
        redraw();
    }
    EXPECT_EQ(b->drawer().text().cachedCount(), labels);
    // Two lines: the wrapped label is taller than one line of its size.
    EXPECT_GT(ink(840, 300, 960, 400), 50);
    EXPECT_GT(ink(840, 400, 960, 500), 50);
}

TEST_F(RenderTest, TextDrawsInsideItsRectWithAlignmentAndWrapping) {
    Text *left = nullptr, *right = nullptr, *wrapped = nullptr, *faded = nullptr;
    show([&](Scene& s, GameObject* c) {
        auto make = [&](Vec2 pos, Vec2 size, const char* str, TextAlign a) {
            Text* t = box(s, c, pos, size)->addComponent<Text>();
            t->text = str;
            t->fontSize = 40;
            t->color = Color::black();
            t->align = a;
            return t;
        };
        left = make({320, 600}, {600, 80}, "Hello", TextAlign::Left);
        right = make({320, 450}, {600, 80}, "Hello", TextAlign::Right);
        wrapped = make({960, 450}, {200, 300}, "one two three four five six", TextAlign::Center);
        faded = make({320, 150}, {600, 80}, "Hidden", TextAlign::Center);
        faded->color = Color(0, 0, 0, 0);
    });
    // Left: ink at the left end of the rect, none at the right; right-aligned the other way.
    EXPECT_GT(ink(20, 560, 220, 640), 100);
    EXPECT_EQ(ink(420, 560, 620, 640), 0);
    EXPECT_EQ(ink(20, 410, 220, 490), 0);
    EXPECT_GT(ink(420, 410, 620, 490), 100);
    EXPECT_EQ(ink(20, 100, 620, 200), 0);
    // Wrapped: several lines inside the 200-unit width, nothing beyond it.
    EXPECT_GT(ink(860, 460, 1060, 530), 50);
    EXPECT_GT(ink(860, 370, 1060, 440), 50);
    EXPECT_EQ(ink(1062, 300, 1280, 600), 0);
    EXPECT_EQ(ink(640, 300, 858, 600), 0);

    // A fade reuses the rendered label; a new colour is a new label.
    int cached = b->drawer().text().cachedCount();
    left->color = Color(0, 0, 0, 0.5f);
    redraw();
    EXPECT_EQ(b->drawer().text().cachedCount(), cached);
    EXPECT_GT(ink(20, 560, 220, 640), 100);
    left->color = Color(1, 0, 0);
    redraw();
    EXPECT_EQ(b->drawer().text().cachedCount(), cached + 1);
    EXPECT_GT(ink(20, 560, 220, 640), 100);
}

TEST_F(RenderTest, FadingOutlinedTextFadesAsOnePicture) {
    CanvasGroup* group = nullptr;
    show([&](Scene& s, GameObject* c) {
        GameObject* g = box(s, c, {640, 360}, {600, 300});
        group = g->addComponent<CanvasGroup>();
        Text* t = box(s, g, {300, 150}, {600, 300})->addComponent<Text>();
        t->text = "Olá \xF0\x9F\x8D\x8E";
        t->fontSize = 160;
        t->color = Color(1, 0, 0);
        t->outlineWidth = 10;
        t->outlineColor = Color(0, 0, 1);
    });
    SDL_Surface* full = SDL_DuplicateSurface(frame);
    group->setAlpha(0.5f);
    redraw();
    // Half way to the white background everywhere: drawn as layers, the outline would show
    // through the half-transparent fill along every stroke.
    int off = 0, inked = 0;
    for (int y = 210; y < 510; ++y)
        for (int x = 340; x < 940; ++x) {
            Rgb a = pixel(full, x, y), h = pixel(frame, x, y);
            Rgb want{(a.r + 255) / 2, (a.g + 255) / 2, (a.b + 255) / 2};
            if (!near(a, kWhite, 10)) ++inked;
            if (!near(h, want, 4)) ++off;
        }
    SDL_FreeSurface(full);
    EXPECT_GT(inked, 5000);
    EXPECT_EQ(off, 0);
}

TEST_F(RenderTest, TextOutlineAndColourEmoji) {
    show([&](Scene& s, GameObject* c) {
        Text* t = box(s, c, {320, 360}, {600, 200})->addComponent<Text>();
        t->text = "OOO";
        t->fontSize = 120;
        t->color = Color(1, 1, 0);
        t->outlineWidth = 8;
        t->outlineColor = Color(0, 0, 1);
        Text* e = box(s, c, {960, 360}, {300, 300})->addComponent<Text>();
        e->text = "\xF0\x9F\x8D\x8E";  // a red apple
        e->fontSize = 160;
    });
    int blue = 0, yellow = 0, redish = 0, green = 0;
    for (int y = 260; y < 460; ++y)
        for (int x = 20; x < 620; ++x) {
            Rgb p = pixel(frame, x, y);
            if (near(p, kBlue, 30)) ++blue;
            if (near(p, {255, 255, 0}, 30)) ++yellow;
        }
    for (int y = 210; y < 510; ++y)
        for (int x = 810; x < 1110; ++x) {
            Rgb p = pixel(frame, x, y);
            if (p.r > 180 && p.g < 90 && p.b < 90) ++redish;
            if (p.g > 120 && p.r < 140 && p.b < 120) ++green;
        }
    EXPECT_GT(blue, 2000);    // the outline...
    EXPECT_GT(yellow, 2000);  // ...drawn under the fill
    EXPECT_GT(redish, 3000);  // the apple keeps its own colours, not the text's white
    EXPECT_GT(green, 20);
}

TEST_F(RenderTest, UnchangedFramesHaveTheSameFingerprint) {
    GameObject* moving = nullptr;
    show([&](Scene& s, GameObject* c) {
        moving = rect(s, c, {200, 200}, {50, 50}, Color::black())->gameObject();
        Text* t = box(s, c, {640, 360}, {400, 100})->addComponent<Text>();
        t->text = "Same";
    });
    uint64_t f1 = b->drawer().fingerprint();
    redraw();
    EXPECT_EQ(b->drawer().fingerprint(), f1);
    moving->setAnchoredPosition({201, 200});
    redraw();
    EXPECT_NE(b->drawer().fingerprint(), f1);
}

TEST_F(RenderTest, DemoSceneShotsInAWindowSizeAndLetterboxed) {
    std::string png = scratchDir("demo") + "/halves.png";
    ASSERT_TRUE(demo::writeTestSprite(png));
    for (auto [w, h, name] :
         {std::tuple{1280, 720, "demo.png"}, std::tuple{1000, 1000, "demo-letterbox.png"}}) {
        b.reset();
        open(w, h);
        demo::registerDemo(b->engine(), png);
        b->engine().start();
        for (int i = 0; i < 30; ++i) b->step();
        std::string path = shotDir() + "/" + name;
        std::string err;
        ASSERT_TRUE(b->shot(path, err)) << err;
        SDL_Surface* s = IMG_Load(path.c_str());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        Vec2 m = b->letterbox().toPixels({demo::kMarkerX, demo::kMarkerY});
        EXPECT_TRUE(pixelIs(s, static_cast<int>(m.x), static_cast<int>(m.y), kRed));
        SDL_FreeSurface(s);
    }
}

TEST_F(RenderTest, ScriptedShotsWritePngsIntoTheShotsFolder) {
    open();
    std::string png = scratchDir("script") + "/halves.png";
    ASSERT_TRUE(demo::writeTestSprite(png));
    demo::registerDemo(b->engine(), png);
    b->engine().start();
    std::string dir = scratchDir("script") + "/new/shots";
    std::string script = scratchDir("script") + "/run.txt";
    std::ofstream(script) << "wait 0.5\nshot first.png\ntap 1080 560\nshot second.png\n";
    demo::buttonClicks = 0;
    EXPECT_EQ(runScriptFile(*b, script, dir), 0);
    EXPECT_EQ(demo::buttonClicks, 1);
    for (const char* n : {"first.png", "second.png"}) {
        SDL_Surface* s = IMG_Load((dir + "/" + n).c_str());
        ASSERT_NE(s, nullptr) << n;
        EXPECT_EQ(s->w, 1280);
        SDL_FreeSurface(s);
    }
    // About 0.5 s at the fixed step.
    EXPECT_NEAR(b->engine().time(), 0.5 + 2.0 / 60, 1e-3);
}

TEST(SdlBackendStart, NoDisplayIsAClearError) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    SdlOptions o;
    o.audio = false;
    SdlBackend b(o);
    std::string err;
    EXPECT_EQ(b.init(err), SdlBackend::InitResult::NoDisplay);
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

}  // namespace

namespace {

// A still picture's drop shadow comes from a texture made at its size with its opacity in
// it; while the picture changes size the small silhouette is stretched and tinted instead.
// The two must look alike: the same soft shadow in the same place, as dark.
TEST_F(RenderTest, AStillPicturesShadowLooksAsItsStretchedSilhouette) {
    std::string png = scratchDir("shadows") + "/halves.png";
    ASSERT_TRUE(demo::writeTestSprite(png));
    GameObject* pic = nullptr;
    show([&](Scene& s, GameObject* c) {
        Image* a = rect(s, c, {640, 360}, {400, 200}, Color::white());
        a->shape = ImageShape::Sprite;
        a->sprite = Assets::sprite(png);
        a->shadow = true;
        pic = a->gameObject();
    });
    SDL_Surface* still = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(still, nullptr);
    // A hair larger: its size changed, so this frame stretches the silhouette.
    pic->setLocalScale({1.0005f, 1.0005f, 1});
    b->step();
    redraw();
    int shaded = 0, worst = 0;
    for (int y = 200; y < 540; ++y)
        for (int x = 380; x < 900; ++x) {
            if (x >= 436 && x < 844 && y >= 256 && y < 464) continue;  // the picture itself
            Rgb a = pixel(still, x, y), c = pixel(frame, x, y);
            if (!near(a, kWhite, 6)) ++shaded;
            worst =
                std::max({worst, std::abs(a.r - c.r), std::abs(a.g - c.g), std::abs(a.b - c.b)});
        }
    SDL_FreeSurface(still);
    EXPECT_GT(shaded, 3000);  // there was a shadow to compare
    EXPECT_LE(worst, 8);
}

TEST_F(RenderTest, OutlineOnlyShapesAndScaleTweensKeepTheirLook) {
    GameObject* ring = nullptr;
    show([&](Scene& s, GameObject* c) {
        Image* r = rect(s, c, {640, 360}, {200, 200}, Color(1, 0, 0, 0), ImageShape::RoundedRect);
        r->cornerRadius = 30;
        r->outlineWidth = 10;
        r->outlineColor = Color(0, 0, 1);
        ring = r->gameObject();
    });
    EXPECT_TRUE(is(640, 360, kWhite, 0));   // an empty middle
    EXPECT_TRUE(is(640 + 95, 360, kBlue));  // in the band
    EXPECT_TRUE(is(640 + 110, 360, kWhite));
    // Growing frame by frame (a pulse): the band moves out with the scale.
    for (float k : {1.2f, 1.4f, 1.4f}) {
        ring->setLocalScale({k, k, 1});
        b->step();
        redraw();
        SCOPED_TRACE(k);
        EXPECT_TRUE(is(640 + 95 * k, 360, kBlue, 40));
        EXPECT_TRUE(is(640 + 85 * k - 10, 360, kWhite, 20));
        EXPECT_TRUE(is(640 + 100 * k + 8, 360, kWhite, 20));
    }
}

TEST_F(RenderTest, AShapeLeftUnchangedForSecondsStillDrawsWhileOthersCome) {
    // A card that never changes is drawn from its recorded layout frame after frame, while a
    // growing shape beside it makes new textures; the card's own texture must outlive it.
    GameObject* grower = nullptr;
    show(
        [&](Scene& s, GameObject* c) {
            rect(s, c, {300, 360}, {200, 200}, Color(1, 0, 0), ImageShape::RoundedRect);
            grower =
                rect(s, c, {900, 360}, {40, 40}, Color(0, 0, 1), ImageShape::Ellipse)->gameObject();
        },
        320, 180);
    EXPECT_TRUE(is(300, 360, kRed));
    // Longer than the caches keep a texture nobody asks for.
    for (int i = 0; i < 320; ++i) {
        grower->rect().sizeDelta = {40.f + static_cast<float>(i % 200), 40};
        b->step();
        b->renderFrame();
    }
    redraw();
    EXPECT_TRUE(is(300, 360, kRed));
    EXPECT_TRUE(is(300 + 90, 360, kRed));
}

// A faded ring is drawn from the parts of its texture that hold its band: every pixel must
// come out as the unfaded ring blended at that opacity, the rounded corners included.
TEST_F(RenderTest, AFadedRingIsItsPictureAtThatOpacity) {
    CanvasGroup* group = nullptr;
    show([&](Scene& s, GameObject* c) {
        Image* r = rect(s, c, {640, 360}, {300, 200}, Color(1, 1, 0, 0), ImageShape::RoundedRect);
        r->cornerRadius = 40;
        r->outlineWidth = 10;
        r->outlineColor = Color(0, 0, 1);
        group = r->gameObject()->addComponent<CanvasGroup>();
    });
    SDL_Surface* full = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(full, nullptr);
    group->setAlpha(0.5f);
    b->step();
    redraw();
    int band = 0;
    for (int y = 240; y < 480; ++y)
        for (int x = 470; x < 810; ++x) {
            Rgb was = pixel(full, x, y), now = pixel(frame, x, y);
            Rgb want{(was.r + 255) / 2, (was.g + 255) / 2, (was.b + 255) / 2};
            if (!near(was, kWhite, 8)) ++band;
            ASSERT_TRUE(near(now, want, 4)) << x << "," << y;
        }
    SDL_FreeSurface(full);
    EXPECT_GT(band, 8000);  // the band was there to compare
}

// Pictures belong to the scenes that show them: a new scene's first frame frees the old
// one's, and within a scene a picture nobody draws for a while goes too, while one that sits
// still (drawn from its recorded layout) stays.
TEST_F(RenderTest, PicturesAreFreedWithTheirSceneAndWhenLongUnused) {
    std::string dir = scratchDir("pictures");
    ASSERT_TRUE(demo::writeTestSprite(dir + "/a.png"));
    ASSERT_TRUE(demo::writeTestSprite(dir + "/b.png"));
    Image* gone = nullptr;
    show([&](Scene& s, GameObject* c) {
        for (const char* name : {"a.png", "b.png"}) {
            Image* img =
                rect(s, c, {name[0] == 'a' ? 300.f : 900.f, 360}, {256, 128}, Color::white());
            img->shape = ImageShape::Sprite;
            img->sprite = Assets::sprite(dir + "/" + name);
            if (name[0] == 'b') gone = img;
        }
    });
    EXPECT_EQ(b->drawer().textures().loadedCount(), 2);
    gone->gameObject()->SetActive(false);
    for (int i = 0; i < 320; ++i) {
        b->step();
        b->renderFrame();
    }
    EXPECT_EQ(b->drawer().textures().loadedCount(), 1);
    redraw();
    EXPECT_TRUE(is(300 - 60, 360, kRed));  // the still picture is whole

    b->engine().registry().add("next", [&](Scene& s) {
        GameObject* c = fullCanvas(s, "Canvas", 0);
        Image* img = rect(s, c, {640, 360}, {256, 128}, Color::white());
        img->shape = ImageShape::Sprite;
        img->sprite = Assets::sprite(dir + "/b.png");
    });
    b->engine().loadScene("next");
    b->step();
    redraw();
    EXPECT_EQ(b->drawer().textures().loadedCount(), 1);
    EXPECT_TRUE(is(640 + 60, 360, kBlue));
}

// Shapes a scene stopped showing are kept only up to a few screens' worth of pixels: big
// cards shown one after another do not pile up, while the one on screen always stays.
TEST_F(RenderTest, ShapesNoLongerShownAreKeptToAFewScreensWorth) {
    std::vector<Image*> cards;
    show([&](Scene& s, GameObject* c) {
        for (int i = 0; i < 30; ++i) {
            Image* card = rect(s, c, {640, 360}, {1200, 660}, Color(0.1f + 0.02f * i, 0.5f, 0.9f));
            card->shape = ImageShape::RoundedRect;
            card->cornerRadius = 30;
            card->gameObject()->SetActive(i == 0);
            cards.push_back(card);
        }
    });
    const size_t screen = 1280 * 720 * 4;
    for (int i = 1; i < 30; ++i) {
        cards[i - 1]->gameObject()->SetActive(false);
        cards[i]->gameObject()->SetActive(true);
        for (int k = 0; k < 3; ++k) {  // it holds still, so it gets its texture
            b->step();
            b->renderFrame();
        }
        EXPECT_LE(b->drawer().shapes().bytes(), std::max<size_t>(3 * screen, 8u << 20) + screen)
            << "card " << i;
    }
    redraw();
    EXPECT_TRUE(is(640, 360, rgb(Color(0.1f + 0.02f * 29, 0.5f, 0.9f)), 6));
}

// What lies off the canvas (another section of a menu, a card waiting to slide in) makes no
// texture until it comes into view, and then draws as it would have.
TEST_F(RenderTest, NothingOffTheCanvasIsLoadedUntilItComesIntoView) {
    std::string png = scratchDir("pictures") + "/offside.png";
    ASSERT_TRUE(demo::writeTestSprite(png));
    GameObject* panel = nullptr;
    show([&](Scene& s, GameObject* c) {
        panel = box(s, c, {640 + 1280, 360}, {1280, 720}, "panel");
        Image* img = rect(s, panel, {640, 360}, {256, 128}, Color::white());
        img->shape = ImageShape::Sprite;
        img->sprite = Assets::sprite(png);
        GameObject* label = box(s, panel, {640, 200}, {400, 60}, "label");
        auto* t = label->addComponent<Text>();
        t->text = "Animals";
        t->fontSize = 40;
        t->color = Color(0, 0, 0);
    });
    EXPECT_EQ(b->drawer().textures().loadedCount(), 0);
    EXPECT_EQ(b->drawer().text().cachedCount(), 0);
    EXPECT_TRUE(is(640 - 60, 360, kWhite, 0));
    // Half-way in: the part on the canvas shows.
    panel->rect().anchoredPosition = {640 + 640, 360};
    b->step();
    redraw();
    EXPECT_EQ(b->drawer().textures().loadedCount(), 1);
    EXPECT_TRUE(is(1280 - 60, 360, kRed));
    panel->rect().anchoredPosition = {640, 360};
    b->step();
    redraw();
    EXPECT_TRUE(is(640 - 60, 360, kRed));
    EXPECT_TRUE(is(640 + 60, 360, kBlue));
    EXPECT_EQ(b->drawer().text().cachedCount(), 1);
    EXPECT_GT(ink(540, 180, 740, 220), 200);
}

}  // namespace
