// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene kit: one-line tweens and their presets, the shared game bar and its helpers.

#include <gtest/gtest.h>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "platform/headless/headless_backend.h"
#include "support/game_fixture.h"
#include "ui/letters.h"
#include "ui/prelude.h"

namespace pipoca::game::testing {
namespace {

// Runs the scene kit on real scenes in a headless engine and reads back what it left on the
// objects. Tests that need a scene hand open a builder, which stores tweens, objects or bars in
// the test's locals; the assertions then read those, some after running more frames. The pointers
// belong to the scene, so they hold only while that scene and backend_ live. Letter counting and
// the id rules are checked as plain functions, with no scene.
class KitTest : public GameTest {
  protected:
    // A scene built by `build`, started and run for one frame.
    platform::HeadlessBackend& open(std::function<void(Scene&)> build) {
        // The order matters: the backend must exist before engine() is asked for its registry, and
        // "kit" must be registered before start names it. A second open in one test would destroy
        // the first backend, and the objects taken from it with it.
        backend_ = std::make_unique<platform::HeadlessBackend>();
        // The lambda keeps its own copy of build, but whatever build captures by reference must
        // still outlive the scene.
        engine().registry().add("kit", [build](Scene& s) { build(s); });
        backend_->start("kit");
        backend_->runFrames(1);
        return *backend_;
    }
};

// Labels are fitted by code points, not bytes: an accented letter or an emoji counts once.
TEST(Letters, CountCodePointsAndTheLongestLine) {
    struct Case {
        const char* text;
        size_t letters, longestLine;
    };
    // A line break counts in the total but in no line: "Terça-\nfeira" is 6 + 1 + 5 = 12 letters,
    // with a longest line of 6. Hyphens and spaces count too. The last text is eleven bytes long
    // but only six code points.
    for (const Case& c : {Case{"", 0, 0}, Case{"Sábado", 6, 6}, Case{"Terça-\nfeira", 12, 6},
                          Case{"Segunda-\nfeira", 14, 8}, Case{"a\n\nbcd\n", 7, 3},
                          Case{"\xF0\x9F\x8D\x8E ma\xC3\xA7\xC3\xA3", 6, 6}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui::letterCount(c.text), c.letters);
        EXPECT_EQ(ui::longestLineLetters(c.text), c.longestLine);
    }
}

TEST_F(KitTest, TheBuilderWritesEveryFieldItIsGivenAndLeavesTheComponentsDefaults) {
    TweenAnimation* plain = nullptr;
    TweenAnimation* full = nullptr;
    int completions = 0;
    open([&](Scene& s) {
        GameObject* o = s.createUI("Box", nullptr);
        // Nothing is chained here, so whatever this tween holds beyond its arguments must be the
        // component's own default.
        plain = ui::tween(o, "a", TweenProperty::Rotation, 0.f, 90.f, 2);
        // Each option gets a value that can be told from the others, and autoPlay(false) keeps the
        // tween still through open's frame, so that only complete() below can end it.
        full = ui::tween(o, ids::kMoveIn, TweenProperty::AnchoredPosition, Vec2{1, 2}, Vec2{3, 4},
                         0.5f)
                   .delay(0.25f)
                   .ease(Ease::InCubic)
                   .loops(3, LoopType::Yoyo)
                   .autoPlay(false)
                   .snapping(true)
                   .onComplete([&] { ++completions; });
    });
    // A fresh component serves as the reference, so a changed default needs no change here; the
    // test fails only if the builder overwrites one.
    TweenAnimation defaults;
    EXPECT_EQ(plain->ease, defaults.ease);
    EXPECT_EQ(plain->delay, defaults.delay);
    EXPECT_EQ(plain->loops, defaults.loops);
    EXPECT_EQ(plain->autoPlay, defaults.autoPlay);
    // A single number is kept in the first slot of the value, where a Vec2 is read back with
    // vec2().
    EXPECT_EQ(plain->to.v[0], 90.f);

    EXPECT_EQ(full->id, "movein");
    EXPECT_EQ(full->property, TweenProperty::AnchoredPosition);
    EXPECT_EQ(full->from.vec2(), (Vec2{1, 2}));
    EXPECT_EQ(full->to.vec2(), (Vec2{3, 4}));
    EXPECT_EQ(full->duration, 0.5f);
    EXPECT_EQ(full->delay, 0.25f);
    EXPECT_EQ(full->ease, Ease::InCubic);
    EXPECT_EQ(full->loops, 3);
    EXPECT_EQ(full->loopType, LoopType::Yoyo);
    EXPECT_FALSE(full->autoPlay);
    EXPECT_TRUE(full->snapping);
    EXPECT_FALSE(full->isPlaying());
    // Completing a tween that never played still calls back, and once for the whole tween, not
    // once for each of its three loops.
    full->complete();
    EXPECT_EQ(completions, 1);
}

TEST_F(KitTest, APopInWithApplyFromStaysHiddenThroughItsDelay) {
    GameObject* o = nullptr;
    open([&](Scene& s) {
        o = s.createUI("Star", nullptr);
        ui::popIn(o, 0.4f).delay(0.5f).applyFrom();
    });
    // The delay has barely begun, so the zero scale comes from applyFrom, not from the tween
    // playing.
    EXPECT_EQ(o->localScale().x, 0.f);
    backend_->runSeconds(0.3);
    EXPECT_EQ(o->localScale().x, 0.f);
    // 0.3 + 0.8 = 1.1 seconds, past the end of the pop at 0.5 + 0.4 = 0.9. The earlier check at
    // 0.3 falls inside the delay.
    backend_->runSeconds(0.8);
    EXPECT_FLOAT_EQ(o->localScale().x, 1.f);
}

TEST_F(KitTest, PresetsHaveTheirIdsPropertiesAndEases) {
    struct Case {
        const char* name;
        // The presets take different arguments; wrapping each call lets one loop check them all
        // through the plain component pointer that get() returns.
        std::function<TweenAnimation*(GameObject*)> make;
        std::string id;
        TweenProperty property;
        Ease ease;
        int loops;
    };
    const Case cases[] = {
        {"popIn", [](GameObject* o) { return ui::popIn(o).get(); }, "scalein", TweenProperty::Scale,
         Ease::OutBack, 1},
        {"slideIn",
         [](GameObject* o) {
             return ui::slideIn(o, "slidein", {0, 0}, {1, 1}, 1).get();
         },
         "slidein", TweenProperty::AnchoredPosition, Ease::OutBack, 1},
        {"slideOut",
         [](GameObject* o) {
             return ui::slideOut(o, "moveout", {0, 0}, {1, 1}, 1).get();
         },
         "moveout", TweenProperty::AnchoredPosition, Ease::InBack, 1},
        {"pulse", [](GameObject* o) { return ui::pulse(o, "YOYO", 1.1f, 0.2f, 4).get(); }, "YOYO",
         TweenProperty::Scale, Ease::InOutSine, 4},
        {"breathe", [](GameObject* o) { return ui::breathe(o).get(); }, "deco.breathe",
         TweenProperty::Scale, Ease::InOutSine, -1},
        {"fade on an image", [](GameObject* o) { return ui::fade(o, "fadein", 0, 1, 1).get(); },
         "fadein", TweenProperty::ImageAlpha, Ease::OutQuad, 1},
        {"fade on a group",
         [](GameObject* o) {
             // The group has to be there before fade is called, since fade picks the property from
             // what the object carries: GroupAlpha here, ImageAlpha for the object in the row
             // before.
             o->addComponent<CanvasGroup>();
             return ui::fade(o, "fadeout", 1, 0, 1).get();
         },
         "fadeout", TweenProperty::GroupAlpha, Ease::OutQuad, 1},
    };
    // The checks run inside the builder, so they see each tween as its preset left it, before any
    // frame has played it.
    open([&](Scene& s) {
        for (const auto& c : cases) {
            GameObject* o = s.createUI(c.name, nullptr);
            TweenAnimation* a = c.make(o);
            EXPECT_EQ(a->id, c.id) << c.name;
            EXPECT_EQ(a->property, c.property) << c.name;
            EXPECT_EQ(a->ease, c.ease) << c.name;
            EXPECT_EQ(a->loops, c.loops) << c.name;
            EXPECT_EQ(a->gameObject(), o) << c.name;
        }
    });
}

TEST_F(KitTest, DecorationIdsAreNeverOnesControllersAddress) {
    EXPECT_EQ(ids::deco("spin"), "deco.spin");
    EXPECT_TRUE(ids::isDeco(ids::deco("spin")));
    // Controllers find tweens by id, so a listed id that also passed as a decoration would blur
    // the two groups. The prefix keeps them apart, as in "deco.breathe".
    for (const char* id : ids::kAll) EXPECT_FALSE(ids::isDeco(id)) << id;
}

// Every scene's bar puts each part in the same place and size, whatever else it asks for.
TEST_F(KitTest, TheGameBarPlacesEachPartAlikeInEveryScene) {
    GameBar full, minimal, titled, backOnly;
    open([&](Scene& s) {
        GameObject* c1 = ui::makeCanvas(s, "A");
        GameObject* c2 = ui::makeCanvas(s, "B");
        GameObject* c3 = ui::makeCanvas(s, "C");
        GameBarOptions noHome;
        noHome.home = false;
        backOnly = placeGameBar(s, ui::makeCanvas(s, "D"), noHome);
        GameBarOptions all;
        all.repeatVoice = all.score = all.next = true;
        full = placeGameBar(s, c1, all);
        minimal = placeGameBar(s, c2);
        // The same options are reused, so full has to be placed before the title and the previous
        // button are added, or it would get them as well.
        all.title = "Match";
        all.previous = true;
        titled = placeGameBar(s, c3, all);
    });
    // backOnly stays out of this loop because its home is null. The asserts come first since the
    // lines after them dereference both buttons.
    for (const GameBar* bar : {&full, &minimal, &titled}) {
        ASSERT_NE(bar->home, nullptr);
        ASSERT_NE(bar->back, nullptr);
        EXPECT_EQ(bar->home->name(), "HomeButton");
        EXPECT_EQ(bar->back->name(), "BackButton");
        EXPECT_EQ(bar->home->anchoredPosition(), full.home->anchoredPosition());
        EXPECT_EQ(bar->back->anchoredPosition(), full.back->anchoredPosition());
        EXPECT_EQ(bar->back->sizeDelta(), full.back->sizeDelta());
        EXPECT_GE(bar->home->sizeDelta().x, 96.f) << "touch targets are at least 96 across";
    }
    // Without home, back takes the corner.
    EXPECT_EQ(backOnly.home, nullptr);
    // Only the place is taken over from home; back keeps its usual size.
    EXPECT_EQ(backOnly.back->anchoredPosition(), full.home->anchoredPosition());
    EXPECT_EQ(backOnly.back->sizeDelta(), full.back->sizeDelta());
    EXPECT_EQ(minimal.repeatVoice, nullptr);
    EXPECT_EQ(minimal.scorePill, nullptr);
    EXPECT_EQ(minimal.next, nullptr);
    EXPECT_EQ(minimal.previous, nullptr);
    EXPECT_EQ(minimal.titleRibbon, nullptr);
    ASSERT_NE(full.scoreText, nullptr);
    EXPECT_EQ(full.scoreText->text, "Score - 0");
    EXPECT_EQ(titled.next->anchoredPosition(), full.next->anchoredPosition());
    EXPECT_EQ(titled.scorePill->anchoredPosition(), full.scorePill->anchoredPosition());
    // The paging screens' previous button faces next across the bottom, as large.
    ASSERT_NE(titled.previous, nullptr);
    EXPECT_EQ(titled.previous->name(), "PrevButton");
    // Next and previous mirror each other about the middle: with next at x = 300, previous must be
    // at -300.
    EXPECT_EQ(titled.previous->anchoredPosition().x, -titled.next->anchoredPosition().x);
    EXPECT_EQ(titled.previous->anchoredPosition().y, titled.next->anchoredPosition().y);
    EXPECT_EQ(titled.previous->sizeDelta(), titled.next->sizeDelta());
    // With a title the ribbon takes the middle and the speaker moves aside, clear of it.
    ASSERT_NE(titled.title, nullptr);
    EXPECT_EQ(titled.title->text, "Match");
    // An edge is the position less or plus half the width: a part at 100 and 80 wide spans 60 to
    // 140. Comparing edges this way holds only while the parts share an anchor and have centred
    // pivots.
    float ribbonLeft =
        titled.titleRibbon->anchoredPosition().x - titled.titleRibbon->sizeDelta().x / 2;
    float speakerRight =
        titled.repeatVoice->anchoredPosition().x + titled.repeatVoice->sizeDelta().x / 2;
    float backRight = titled.back->anchoredPosition().x + titled.back->sizeDelta().x / 2;
    float speakerLeft =
        titled.repeatVoice->anchoredPosition().x - titled.repeatVoice->sizeDelta().x / 2;
    EXPECT_LT(speakerRight, ribbonLeft);
    EXPECT_GT(speakerLeft, backRight);
    // The next button waits hidden-small for its controller's pop.
    ASSERT_NE(full.nextPop, nullptr);
    EXPECT_EQ(full.nextPop->id, "scalein");
    // If it played by itself, the button would appear before the controller asked for it.
    EXPECT_FALSE(full.nextPop->autoPlay);
}

TEST_F(KitTest, ClickThenNavigateGoesHomeOrBackThroughTheAppState) {
    open([](Scene&) {});
    // Both targets are registered after open, which makes a new backend, and before any navigation
    // asks for them by name.
    engine().registry().add("menuscreen", [](Scene&) {});
    engine().registry().add("activityselectionscreen", [](Scene&) {});
    auto& app = GameManagerScript::Instance();
    app.HomeSceneName = "menuscreen";
    app.PrevSceneName = "activityselectionscreen";
    clickThenGoBack(nullptr);
    // The load happens while frames run, not inside the call, so the active scene is read only
    // afterwards.
    backend_->runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "activityselectionscreen");
    clickThenGoHome(nullptr);
    backend_->runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
}

}  // namespace
}  // namespace pipoca::game::testing
