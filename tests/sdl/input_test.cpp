// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives SDL's event queue with synthetic events and checks what reaches the engine's input,
// through the letterbox of a 1000 x 1000 window (scale 0.78125, bars of 218.75 px top and bottom).

#include <gtest/gtest.h>

#include "demo_scene.h"
#include "platform/ui.h"
#include "sdl_test_util.h"
#include "support/canvas_fixture.h"

using namespace pipoca::platform;
using pipoca::testing::fullCanvas;
using namespace sdltest;

namespace {

constexpr int kSide = 1000;

struct InputTest : ::testing::Test {
    std::unique_ptr<SdlBackend> b;
    void SetUp() override {
        b = makeBackend(false, kSide, kSide);
        std::string err;
        ASSERT_EQ(b->init(err), SdlBackend::InitResult::Ok) << err;
        std::string png = scratchDir("input") + "/halves.png";
        ASSERT_TRUE(demo::writeTestSprite(png));
        demo::registerDemo(b->engine(), png);
        b->engine().start();
        b->step();
        // A new scene takes no press at first: let the demo scene settle.
        while (!EventSystem::sceneSettled()) b->step();
    }
    InputState& in() { return b->engine().input(); }

    void finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        SDL_PushEvent(&e);
    }
    void mouseButton(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void mouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    void key(SDL_Scancode sc, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    // Window pixels of a design point.
    SDL_Point px(Vec2 d) {
        Vec2 p = b->letterbox().toPixels(d);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
};

void expectNear(Vec2 got, Vec2 want, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

TEST_F(InputTest, FingersArriveInDesignUnitsThroughTheLetterbox) {
    ASSERT_NEAR(b->letterbox().scale, 0.78125f, 1e-6f);
    ASSERT_NEAR(b->letterbox().offY, 218.75f, 1e-4f);
    struct Case {
        float nx, ny;
        Vec2 design;
    } cases[] = {
        {0.5f, 0.5f, {640, 360}},       {0.25f, 0.5f, {320, 360}},
        {0.0f, 0.21875f, {0, 720}},      // the top-left corner of the canvas
        {1.0f, 0.78125f, {1280, 0}},     // its bottom-right corner
        {0.5f, 0.1f, {640, 720 + 152}},  // in the top bar: above the canvas, not clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nx) + "," + std::to_string(c.ny));
        finger(SDL_FINGERDOWN, 42, c.nx, c.ny);
        b->step();
        ASSERT_EQ(in().touchCount(), 1);
        EXPECT_EQ(in().getTouch(0).fingerId, 0);
        EXPECT_EQ(in().getTouch(0).phase, TouchPhase::Began);
        expectNear(in().getTouch(0).position, c.design, 0.05f);
        finger(SDL_FINGERUP, 42, c.nx, c.ny);
        b->step();
        ASSERT_EQ(in().touchCount(), 1);
        EXPECT_EQ(in().getTouch(0).phase, TouchPhase::Ended);
        b->step();
        EXPECT_EQ(in().touchCount(), 0);
    }
}

TEST_F(InputTest, FingerPhasesAndIdsLikeAPhone) {
    finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f);
    b->step();
    finger(SDL_FINGERDOWN, 2002, 0.25f, 0.5f);
    finger(SDL_FINGERMOTION, 1001, 0.75f, 0.5f);
    b->step();
    ASSERT_EQ(in().touchCount(), 2);
    Touch first = in().getTouch(0), second = in().getTouch(1);
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    expectNear(first.position, {960, 360});
    expectNear(first.deltaPosition, {320, 0});
    EXPECT_EQ(second.fingerId, 1);
    EXPECT_EQ(second.phase, TouchPhase::Began);
    // The primary pointer follows the first finger.
    EXPECT_TRUE(in().pointerHeld());
    expectNear(in().pointerPosition(), {960, 360});

    finger(SDL_FINGERUP, 1001, 0.75f, 0.5f);
    b->step();
    b->step();
    // A new finger takes the lowest free id again.
    finger(SDL_FINGERDOWN, 3003, 0.5f, 0.5f);
    b->step();
    ASSERT_EQ(in().touchCount(), 2);
    EXPECT_EQ(in().getTouch(0).fingerId, 1);
    EXPECT_EQ(in().getTouch(1).fingerId, 0);
    // Motion of a finger we never saw go down is ignored.
    finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f);
    b->step();
    EXPECT_EQ(in().touchCount(), 2);
}

TEST_F(InputTest, MouseMapsThroughTheLetterboxAndTouchMiceAreIgnored) {
    SDL_Point p = px({320, 180});
    mouseMove(p.x, p.y);
    mouseButton(true, p.x, p.y);
    b->step();
    EXPECT_TRUE(in().mouseDownThisFrame());
    EXPECT_TRUE(in().pointerDown());
    expectNear(in().mousePosition(), {320, 180}, 1.5f);
    mouseButton(false, p.x, p.y);
    b->step();
    EXPECT_TRUE(in().mouseUpThisFrame());
    EXPECT_FALSE(in().mouseHeld());

    // Mouse events SDL synthesises from touches would double every tap.
    mouseButton(true, p.x, p.y, SDL_TOUCH_MOUSEID);
    mouseMove(10, 10, SDL_TOUCH_MOUSEID);
    b->step();
    EXPECT_FALSE(in().mouseDownThisFrame());
    EXPECT_FALSE(in().mouseHeld());
    expectNear(in().mousePosition(), {320, 180}, 1.5f);
}

TEST_F(InputTest, BackKeysAndSpace) {
    struct Case {
        SDL_Scancode sc;
        SDL_Keycode sym;
        bool repeat;
        bool escape, space;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false, true, false},
        {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, false, true, false},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, false, false, true},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true, false, false},  // auto-repeat is not a new press
        {SDL_SCANCODE_A, SDLK_a, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.sc));
        key(c.sc, c.sym, c.repeat);
        b->step();
        EXPECT_EQ(in().keyPressed(Key::Escape), c.escape);
        EXPECT_EQ(in().keyPressed(Key::Space), c.space);
        b->step();  // a press lasts one frame
        EXPECT_FALSE(in().keyPressed(Key::Escape));
    }
}

TEST_F(InputTest, ClicksAndTapsReachButtons) {
    demo::buttonClicks = 0;
    SDL_Point p = px({demo::kButtonX, demo::kButtonY});
    mouseMove(p.x, p.y);
    mouseButton(true, p.x, p.y);
    b->step();
    mouseButton(false, p.x, p.y);
    b->step();
    EXPECT_EQ(demo::buttonClicks, 1);

    float nx = static_cast<float>(p.x) / kSide, ny = static_cast<float>(p.y) / kSide;
    finger(SDL_FINGERDOWN, 5, nx, ny);
    b->step();
    finger(SDL_FINGERUP, 5, nx, ny);
    b->step();
    EXPECT_EQ(demo::buttonClicks, 2);

    // A tap on the same spot of the window without the letterbox would miss: 1080 px is
    // beyond the 1000 px window, so the mapping is what makes the hit.
    SDL_Point miss{p.x, p.y - 100};
    mouseButton(true, miss.x, miss.y);
    b->step();
    mouseButton(false, miss.x, miss.y);
    b->step();
    EXPECT_EQ(demo::buttonClicks, 2);
}

TEST_F(InputTest, QuitEventsAndTheGameQuitStopTheLoop) {
    EXPECT_FALSE(b->quitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(b->pumpEvents());
    EXPECT_TRUE(b->quitRequested());
    b->run();  // returns at once
}

TEST_F(InputTest, GameQuitAndWebPagesGoThroughTheAppServices) {
    b->engine().app().openURL("https://example.org/store");
    auto& rec = dynamic_cast<RecordingAppServices&>(b->engine().app());
    ASSERT_EQ(rec.openedURLs.size(), 1u);  // recorded, never opened in tests
    b->engine().app().quit();
    EXPECT_TRUE(b->quitRequested());
}

TEST(LetterboxMath, FitsAndRoundTrips) {
    struct Case {
        int w, h;
        float scale, offX, offY;
    } cases[] = {{1280, 720, 1, 0, 0},
                 {1920, 1080, 1.5f, 0, 0},
                 {1000, 1000, 0.78125f, 0, 218.75f},
                 {2000, 720, 1, 360, 0},
                 {640, 720, 0.5f, 0, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Letterbox lb = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(lb.scale, c.scale);
        EXPECT_FLOAT_EQ(lb.offX, c.offX);
        EXPECT_FLOAT_EQ(lb.offY, c.offY);
        for (Vec2 d : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{333, 444}}) {
            Vec2 back = lb.toDesign(lb.toPixels(d));
            EXPECT_NEAR(back.x, d.x, 1e-3f);
            EXPECT_NEAR(back.y, d.y, 1e-3f);
        }
        // Design y = 0 is the bottom of the canvas area.
        EXPECT_FLOAT_EQ(lb.toPixels({0, 0}).y, c.h - c.offY);
    }
}

}  // namespace

namespace {

// A window presents only what changed, drawing the still back part from a picture of the last
// frame; what it shows must be what drawing everything would show.
TEST(WindowFrames, CachedBackPartGivesTheSamePicture) {
    auto b = makeBackend(false, 640, 360);
    std::string err;
    ASSERT_EQ(b->init(err), SdlBackend::InitResult::Ok) << err;
    GameObject *back = nullptr, *mover = nullptr;
    b->engine().registry().add("t", [&](Scene& s) {
        GameObject* c = fullCanvas(s, "Canvas");
        auto make = [&](Vec2 pos, Color col) {
            GameObject* o = s.createUI("r", c);
            o->rect().anchorMin = o->rect().anchorMax = {0, 0};
            o->rect().anchoredPosition = pos;
            o->rect().sizeDelta = {200, 200};
            auto* img = o->addComponent<Image>();
            img->shape = ImageShape::Rect;
            img->color = col;
            return o;
        };
        back = make({300, 360}, Color(1, 0, 0));
        make({900, 360}, Color(0, 1, 0));
        mover = make({640, 600}, Color(0, 0, 1));
    });
    b->engine().registry().startupScene = "t";
    b->engine().start();
    auto expectAt = [&](Vec2 d, Rgb want) {
        SDL_Surface* s = b->readPixels();
        ASSERT_NE(s, nullptr);
        Vec2 p = b->letterbox().toPixels(d);
        EXPECT_TRUE(pixelIs(s, static_cast<int>(p.x), static_cast<int>(p.y), want));
        SDL_FreeSurface(s);
    };
    b->step();
    int presented = b->presentedFrames();
    b->step();  // nothing changed: nothing presented
    EXPECT_EQ(b->presentedFrames(), presented);

    for (int i = 1; i <= 3; ++i) {
        mover->setAnchoredPosition({640.f + 100 * i, 600});
        b->step();  // presents only what changed
        expectAt({640.f + 100 * i, 600}, {0, 0, 255});
        expectAt({640.f + 100 * (i - 1) - 60, 600}, rgb(b->drawer().defaultBackground));
        expectAt({300, 360}, {255, 0, 0});
    }
    int cached = b->drawer().cachedPieces();
    EXPECT_GE(cached, 3);  // the backdrop and the two still rects

    // A change at the back: the cached picture is stale and must not be used.
    back->setAnchoredPosition({300, 200});
    b->step();
    EXPECT_LT(b->drawer().cachedPieces(), cached - 1);
    expectAt({300, 200}, {255, 0, 0});
    expectAt({300, 420}, rgb(b->drawer().defaultBackground));
}

}  // namespace

namespace {

// Past full HD the frame is drawn at full HD and scaled up: what the game holds for drawing
// stays what a full HD window holds, the picture fills the window, and a click lands where
// the picture shows it. Up to full HD the window is drawn pixel for pixel.
TEST_F(InputTest, ALargeWindowIsDrawnAtFullHdAndScaledUp) {
    SDL_SetWindowSize(b->window(), 1920, 1080);
    for (int i = 0; i < 3; ++i) b->presentFrame(true);  // the old size's textures go
    ASSERT_EQ(b->letterbox().outW, 1920);
    size_t fullHd = b->drawer().shapes().bytes() + b->drawer().textures().bytes();
    ASSERT_GT(fullHd, 0u);

    SDL_SetWindowSize(b->window(), 3840, 2160);
    b->presentFrame(true);
    EXPECT_EQ(b->letterbox().outW, 1920);
    EXPECT_EQ(b->letterbox().outH, 1080);
    EXPECT_LE(b->drawer().shapes().bytes() + b->drawer().textures().bytes(), fullHd * 11 / 10);
    SDL_Surface* s = b->readPixels();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 3840);
    Vec2 m = b->letterbox().toPixels({demo::kMarkerX, demo::kMarkerY});
    EXPECT_TRUE(pixelIs(s, static_cast<int>(2 * m.x), static_cast<int>(2 * m.y), {255, 0, 0}));
    SDL_FreeSurface(s);
    SDL_Point p = px({320, 180});
    mouseMove(2 * p.x, 2 * p.y);
    mouseButton(true, 2 * p.x, 2 * p.y);
    b->step();
    expectNear(in().mousePosition(), {320, 180}, 1.5f);
    mouseButton(false, 2 * p.x, 2 * p.y);
    b->step();

    // A wide window past full HD: the canvas's own size counts, not its bars.
    SDL_SetWindowSize(b->window(), 4096, 1400);
    b->presentFrame(true);
    EXPECT_LT(b->letterbox().outH, 1400);
    double canvas = b->letterbox().scale * 1280.0 * b->letterbox().scale * 720.0;
    EXPECT_LE(canvas, kMaxCanvasPixels);
    EXPECT_GT(canvas, kMaxCanvasPixels / 2);

    SDL_SetWindowSize(b->window(), 1280, 720);
    b->presentFrame(true);
    EXPECT_EQ(b->letterbox().outW, 1280);
    EXPECT_FLOAT_EQ(b->letterbox().scale, 1.0f);
}

TEST_F(InputTest, ResizingTheWindowMovesTheLetterbox) {
    SDL_SetWindowSize(b->window(), 640, 720);
    b->step();
    EXPECT_FLOAT_EQ(b->letterbox().scale, 0.5f);
    EXPECT_FLOAT_EQ(b->letterbox().offY, 180);
    finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f);  // (160, 540) px: design (320, 0)
    b->step();
    ASSERT_EQ(in().touchCount(), 1);
    expectNear(in().getTouch(0).position, {320, 0}, 0.05f);
    // The picture follows: the demo's red marker at its new place, bars above and below.
    SDL_Surface* s = b->readPixels();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 720);
    Vec2 m = b->letterbox().toPixels({demo::kMarkerX, demo::kMarkerY});
    EXPECT_TRUE(pixelIs(s, static_cast<int>(m.x), static_cast<int>(m.y), {255, 0, 0}));
    EXPECT_TRUE(pixelIs(s, 320, 20, rgb(b->drawer().barColor)));
    SDL_FreeSurface(s);
}

}  // namespace
