// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that fades as a whole while nothing on it moves (the splash's fader) is put on the
// screen as one picture at the fade's opacity: it looks as its pieces faded one by one do, a
// window that redraws it in part shows what a whole redraw shows, and anything that moves on
// it or behind it brings the pieces back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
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

GameObject* box(Scene& s, GameObject* parent, Vec2 centre, Vec2 size, Color c,
                ImageShape shape = ImageShape::RoundedRect) {
    GameObject* o = s.createUI("Box", parent);
    o->rect().anchorMin = o->rect().anchorMax = {0, 0};
    o->rect().pivot = {0.5f, 0.5f};
    o->rect().anchoredPosition = centre;
    o->rect().sizeDelta = size;
    auto* img = o->addComponent<Image>();
    img->shape = shape;
    img->color = c;
    img->cornerRadius = 24;
    return o;
}

// A meadow behind, and on a canvas of its own a card with a shadow, a picture and a label,
// apart from each other as the splash's are.
struct Stage {
    CanvasGroup* fade = nullptr;
    GameObject* drifter = nullptr;  // on the fading canvas, still unless told
    GameObject* behind = nullptr;   // on the canvas behind, still unless told
};

void build(Scene& s, Stage& st) {
    GameObject* back = fullCanvas(s, "Back", 0);
    box(s, back, {640, 360}, {1280, 720}, Color(0.55f, 0.8f, 1), ImageShape::Rect);
    box(s, back, {640, 100}, {1280, 200}, Color(0.5f, 0.85f, 0.4f), ImageShape::Ellipse);
    st.behind = box(s, back, {1100, 600}, {120, 120}, Color(1, 0.85f, 0.2f), ImageShape::Ellipse);
    GameObject* front = fullCanvas(s, "Front", 1);
    st.fade = front->addComponent<CanvasGroup>();
    GameObject* card = box(s, front, {300, 400}, {260, 300}, Color(1, 0.97f, 0.9f));
    card->getComponent<Image>()->shadow = true;
    card->getComponent<Image>()->outlineWidth = 8;
    card->getComponent<Image>()->outlineColor = Color(1, 0.6f, 0.2f);
    GameObject* picture = s.createUI("Picture", front);
    picture->rect().anchorMin = picture->rect().anchorMax = {0, 0};
    picture->rect().anchoredPosition = {800, 420};
    picture->rect().sizeDelta = {220, 220};
    auto* apple = picture->addComponent<Image>();
    apple->sprite = Assets::sprite(std::string(PIPOCA_ASSET_DIR) + "/pictures/fruits/apple.png");
    apple->preserveAspect = true;
    apple->shadow = true;
    GameObject* label = s.createUI("Label", front);
    label->rect().anchorMin = label->rect().anchorMax = {0, 0};
    label->rect().anchoredPosition = {640, 130};
    label->rect().sizeDelta = {700, 120};
    auto* t = label->addComponent<Text>();
    t->text = "Pipoca";
    t->fontSize = 96;
    t->outlineWidth = 6;
    t->color = Color(1, 0.8f, 0.1f);
    st.drifter = box(s, front, {1000, 200}, {90, 90}, Color(0.6f, 0.3f, 0.9f), ImageShape::Ellipse);
}

struct Fading {
    std::unique_ptr<SdlBackend> b;
    Stage st;
    explicit Fading(bool window) {
        b = makeBackend(!window, kW, kH);
        std::string err;
        EXPECT_EQ(b->init(err), SdlBackend::InitResult::Ok) << err;
        b->engine().registry().add("t", [this](Scene& s) { build(s, st); });
        b->engine().registry().startupScene = "t";
        b->engine().start();
    }
    std::vector<Uint32> frame(float alpha) {
        st.fade->setAlpha(alpha);
        b->engine().tick(1.0f / 60);
        return sdltest::takePixels(sdltest::shownFrame(*b));
    }
    int flat() const { return b->drawer().flatFades(); }
};

// As one picture, a shadow no longer shows through the faded card over it (nor the picture's
// through the picture): by at most the shadow's strength times a(1 - a). Everywhere else, the
// pieces' look to within rounding.
::testing::AssertionResult looksAsThePieces(const std::vector<Uint32>& pieces,
                                            const std::vector<Uint32>& flat) {
    const float k = kW / kDesignWidth;
    auto under = [&](int x, int y, Vec2 centre, Vec2 size) {
        float cx = centre.x * k, cy = (kDesignHeight - centre.y) * k;
        return std::fabs(x - cx) <= size.x * k / 2 + 4 && std::fabs(y - cy) <= size.y * k / 2 + 4;
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            size_t i = static_cast<size_t>(y) * kW + x;
            bool covered =
                under(x, y, {300, 400}, {260, 300}) || under(x, y, {800, 420}, {220, 220});
            for (int sh : {0, 8, 16}) {
                int d = std::abs(static_cast<int>((pieces[i] >> sh) & 255) -
                                 static_cast<int>((flat[i] >> sh) & 255));
                if (d > (covered ? 24 : 2))
                    return ::testing::AssertionFailure() << d << " off at " << x << "," << y;
            }
        }
    return ::testing::AssertionSuccess();
}

int worstChannel(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int sh : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((a[i] >> sh) & 255) -
                                             static_cast<int>((b[i] >> sh) & 255)));
    return worst;
}

// The first frames of a fade are drawn piece by piece; once they hold still but for the
// opacity, the canvas is one picture, and at any opacity it looks as the pieces do.
TEST(FadingCanvas, HeldStillItIsOnePictureThatLooksAsItsPiecesFadedOneByOne) {
    const float later[] = {0.45f, 0.2f, 0.06f};
    // Each opacity as the first frame of a fade draws it: piece by piece (one backend at a
    // time: SDL holds one).
    std::vector<std::vector<Uint32>> byPieces;
    for (float a : later) {
        Fading first(false);
        first.frame(1);
        byPieces.push_back(first.frame(a));
        EXPECT_EQ(first.flat(), 0);
    }
    Fading run(false);
    run.frame(1);
    std::vector<Uint32> pieces = run.frame(0.6f);
    EXPECT_EQ(run.flat(), 0);
    run.frame(0.6f);
    std::vector<Uint32> flat = run.frame(0.6f);
    EXPECT_EQ(run.flat(), 1);
    EXPECT_TRUE(looksAsThePieces(pieces, flat));
    // Further on in the fade, still one picture and still the pieces' look.
    for (size_t i = 0; i < std::size(later); ++i) {
        std::vector<Uint32> shown = run.frame(later[i]);
        EXPECT_EQ(run.flat(), 1) << later[i];
        EXPECT_TRUE(looksAsThePieces(byPieces[i], shown)) << later[i];
    }
}

// Something that moves on the fading canvas or behind it: piece by piece again for as long as
// it moves, and one picture again once all holds still.
TEST(FadingCanvas, MotionOnItOrBehindItBringsThePiecesBack) {
    Fading run(false);
    float a = 0.9f;
    for (int f = 0; f < 4; ++f) run.frame(a -= 0.02f);
    ASSERT_EQ(run.flat(), 1);
    for (GameObject* mover : {run.st.drifter, run.st.behind}) {
        for (int f = 0; f < 4; ++f) {
            mover->rect().anchoredPosition = mover->rect().anchoredPosition + Vec2{7, 0};
            run.frame(a -= 0.02f);
            EXPECT_EQ(run.flat(), 0) << mover->name() << " frame " << f;
        }
        for (int f = 0; f < 3; ++f) run.frame(a -= 0.02f);
        EXPECT_EQ(run.flat(), 1) << mover->name();
    }
}

// Frame after frame of a fade, with a pause and a drift on the way, the window redrawn in part
// shows what a whole redraw of the same moment shows.
TEST(FadingCanvas, AWindowRedrawnInPartShowsWhatAWholeRedrawShows) {
    auto play = [](bool window, int& flat) {
        Fading r(window);
        std::vector<std::vector<Uint32>> out;
        float a = 1;
        for (int f = 0; f < 40; ++f) {
            if (f < 30) a -= 0.03f;
            if (f >= 12 && f < 16) {
                Vec2& p = r.st.drifter->rect().anchoredPosition;
                p = p + Vec2{9, 0};
            }
            out.push_back(r.frame(a));
            flat += r.flat();
        }
        return out;
    };
    int flat = 0, unused = 0;
    auto shown = play(true, flat);
    auto want = play(false, unused);
    ASSERT_EQ(shown.size(), want.size());
    for (size_t f = 0; f < shown.size(); ++f)
        ASSERT_EQ(worstChannel(shown[f], want[f]), 0) << "frame " << f;
    EXPECT_GE(flat, 25);
}

}  // namespace
