// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/ui.h"

using namespace pipoca::platform;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e :
         {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
          Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack,
          Ease::OutBack, Ease::InOutBack, Ease::OutBounce, Ease::OutElastic}) {
        EXPECT_NEAR(evaluateEase(e, 0), 0, 1e-5) << static_cast<int>(e);
        EXPECT_NEAR(evaluateEase(e, 1), 1, 1e-5) << static_cast<int>(e);
    }
}

TEST(EaseTest, BackEasesOvershootByTheStandardAmount) {
    // Out-back with overshoot 1.70158 peaks about 10% past the end; in-back dips about 10% below 0.
    float peak = 0, dip = 0;
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, evaluateEase(Ease::OutBack, i / 1000.f));
        dip = std::min(dip, evaluateEase(Ease::InBack, i / 1000.f));
    }
    EXPECT_NEAR(peak, 1.1, 0.005);
    EXPECT_NEAR(dip, -0.1, 0.005);
    EXPECT_NEAR(evaluateEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_NEAR(evaluateEase(Ease::InCubic, 0.5f), 0.125f, 1e-6);
    EXPECT_NEAR(evaluateEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
}

struct TweenTest : ::testing::Test {
    HeadlessBackend hb;
    GameObject* obj = nullptr;
    void SetUp() override {
        hb.engine().registry().add("t", [this](Scene& s) { obj = s.createUI("box", nullptr); });
        hb.start("t");
    }
};

TEST_F(TweenTest, CodeTweenRunsWithDelayEaseAndCallback) {
    int done = 0;
    tween::anchorPos(obj, {100, 0}, 1.0f).setDelay(0.5f).setEase(Ease::Linear).onComplete([&] {
        ++done;
    });
    hb.runSeconds(0.5);
    EXPECT_NEAR(obj->anchoredPosition().x, 0, 1e-3);
    hb.runSeconds(0.5);
    EXPECT_NEAR(obj->anchoredPosition().x, 50, 1.0);
    hb.runSeconds(0.6);
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, 100);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, SnappingWritesWholeUnits) {
    tween::sizeDelta(obj, {333, 100}, 1.0f).setSnapping(true).setEase(Ease::OutBack);
    for (int i = 0; i < 60; ++i) {
        hb.runFrames(1);
        EXPECT_EQ(obj->sizeDelta().x, std::round(obj->sizeDelta().x));
    }
}

TEST_F(TweenTest, TweenOfADestroyedTargetDiesQuietly) {
    bool called = false;
    tween::scale(obj, {2, 2, 2}, 1.0f).onFinish([&](bool) { called = true; });
    hb.runFrames(5);
    hb.engine().destroy(obj);
    hb.runSeconds(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(hb.engine().tweens().activeCount(), 0);
}

TEST_F(TweenTest, KillReportsNotFinished) {
    int finished = -1;
    tween::scale(obj, {2, 2, 2}, 1.0f).onFinish([&](bool f) { finished = f; });
    hb.runFrames(5);
    tween::kill(obj);
    EXPECT_EQ(finished, 0);
}

struct AuthoredTest : TweenTest {
    TweenAnimation* anim = nullptr;
    int completes = 0, rewinds = 0;
    void SetUp() override {
        hb.engine().registry().add("a", [this](Scene& s) {
            obj = s.createUI("panel", nullptr);
            anim = obj->addComponent<TweenAnimation>();
            anim->id = "slidein";
            anim->property = TweenProperty::AnchoredPosition;
            anim->from = Vec4Like::of(Vec2{-1000, 0});
            anim->to = Vec4Like::of(Vec2{0, 0});
            anim->duration = 1;
            anim->delay = 0.5f;
            anim->ease = Ease::Linear;
            anim->autoPlay = false;
            anim->onComplete.push_back([this] { ++completes; });
            anim->onRewind.push_back([this] { ++rewinds; });
        });
        hb.start("a");
        hb.runFrames(1);
    }
};

TEST_F(AuthoredTest, RestartPlaysFromTheStartWithItsDelay) {
    hb.engine().tweens().restart("slidein");
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, -1000);
    hb.runSeconds(0.5);
    EXPECT_NEAR(obj->anchoredPosition().x, -1000, 1e-2);
    hb.runSeconds(1.0);
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, 0);
    EXPECT_EQ(completes, 1);
    // A second restart goes back to the start and waits the delay again.
    hb.engine().tweens().restart(obj, "slidein");
    hb.runSeconds(0.25);
    EXPECT_NEAR(obj->anchoredPosition().x, -1000, 1e-2);
}

TEST_F(AuthoredTest, RewindStopsAtTheStart) {
    hb.engine().tweens().restart("slidein");
    hb.runSeconds(1.0);
    hb.engine().tweens().rewind("slidein");
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, -1000);
    hb.runSeconds(2);
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, -1000);
    EXPECT_EQ(completes, 0);
    hb.engine().tweens().play("slidein");  // play after rewind honours the delay
    hb.runSeconds(1.6);
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, 0);
}

TEST_F(AuthoredTest, PlayBackwardsReturnsToTheStartWithoutDelay) {
    hb.engine().tweens().restart("slidein");
    hb.runSeconds(1.6);
    ASSERT_EQ(completes, 1);
    hb.engine().tweens().playBackwards("slidein");
    hb.runSeconds(0.5);
    EXPECT_NEAR(obj->anchoredPosition().x, -500, 20);
    hb.runSeconds(0.6);
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, -1000);
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(AuthoredTest, OtherTargetsAndIdsAreLeftAlone) {
    hb.engine().tweens().restart("slideout");
    GameObject* other = hb.engine().activeScene()->createUI("other", nullptr);
    hb.engine().tweens().restart(other, "slidein");
    hb.runSeconds(2);
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, 0);  // never moved from where it was built
    EXPECT_EQ(completes, 0);
}

TEST_F(AuthoredTest, PingPongLoopsComeBack) {
    anim->loops = 2;
    anim->loopType = LoopType::Yoyo;
    anim->delay = 0;
    hb.engine().tweens().restart("slidein");
    hb.runSeconds(1.0);
    EXPECT_NEAR(obj->anchoredPosition().x, 0, 20);
    hb.runSeconds(1.1);
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, -1000);
    EXPECT_EQ(completes, 1);
}

// A decoration that loops for ever while nobody touches the screen rests after a while, and
// only in its start pose (a yoyo after its way back); the next touch starts it again.
TEST_F(AuthoredTest, AnUntouchedLoopRestsInItsStartPoseAndATouchWakesIt) {
    anim->loops = -1;
    anim->loopType = LoopType::Yoyo;
    anim->delay = 0;
    anim->restAfter = 2.5f;
    Engine& e = hb.engine();
    e.tweens().restart("slidein");
    // Past the rest time but half-way back from a yoyo's far end: still moving.
    hb.runSeconds(2.6);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(e.secondsToNextWake(), 0);
    // The cycle ends at 4 s, at the start.
    hb.runSeconds(1.5);
    EXPECT_TRUE(anim->isResting());
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, -1000);
    EXPECT_LT(e.secondsToNextWake(), 0);  // nothing to draw until someone touches
    EXPECT_LT(e.motionFrameRate(), 0);
    hb.runSeconds(5);
    EXPECT_FLOAT_EQ(obj->anchoredPosition().x, -1000);

    hb.press({50, 50});
    hb.runFrames(1);
    hb.release();
    EXPECT_TRUE(anim->isPlaying());
    hb.runSeconds(0.5);
    EXPECT_NEAR(obj->anchoredPosition().x, -475, 50);  // half-way out again
    // A touch also starts the time towards resting again: still going 2 s after it.
    hb.runSeconds(1.5);
    EXPECT_TRUE(anim->isPlaying());
    hb.runSeconds(2.5);
    EXPECT_TRUE(anim->isResting());
}

TEST_F(AuthoredTest, LoopsThatCountOrNeverRestKeepGoing) {
    struct Case {
        int loops;
        LoopType type;
        float restAfter;
        bool playingAfter3s;
    };
    const Case cases[] = {
        {-1, LoopType::Yoyo, 0, true},         // no rest asked for
        {-1, LoopType::Restart, 1.5f, false},  // a restart loop rests at any loop's end
        {5, LoopType::Yoyo, 0.5f, true},       // a counted loop ends by itself instead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
        anim->loops = c.loops;
        anim->loopType = c.type;
        anim->delay = 0;
        anim->restAfter = c.restAfter;
        hb.engine().tweens().restart("slidein");
        hb.runSeconds(3.05);
        EXPECT_EQ(anim->isPlaying(), c.playingAfter3s);
        if (!c.playingAfter3s) {
            EXPECT_FLOAT_EQ(obj->anchoredPosition().x, -1000);
        }
    }
}

// The window loop's rate: the fastest that a moving animation asks for, every frame when
// one asks for no cap or a code tween runs, none when nothing moves.
TEST_F(AuthoredTest, MotionFrameRateIsWhatTheMovingAnimationsNeed) {
    Engine& e = hb.engine();
    EXPECT_LT(e.motionFrameRate(), 0);
    anim->delay = 0;
    anim->loops = -1;
    anim->idleFps = 12;
    auto* second = obj->addComponent<TweenAnimation>();
    second->id = "glow";
    second->property = TweenProperty::Scale;
    second->from = Vec4Like::of(Vec3{1, 1, 1});
    second->to = Vec4Like::of(Vec3{2, 2, 1});
    second->loops = -1;
    second->autoPlay = false;
    second->idleFps = 20;
    hb.runFrames(1);
    e.tweens().restart("slidein");
    EXPECT_DOUBLE_EQ(e.motionFrameRate(), 12);
    e.tweens().restart("glow");
    EXPECT_DOUBLE_EQ(e.motionFrameRate(), 20);
    second->idleFps = 0;
    EXPECT_EQ(e.motionFrameRate(), 0);
    second->pause();
    EXPECT_DOUBLE_EQ(e.motionFrameRate(), 12);
    tween::localMove(obj, {5, 0, 0}, 1);
    EXPECT_EQ(e.motionFrameRate(), 0);
}

// What a component moves in its own update() counts as it says: every frame beats any rate,
// the faster rate of two wins, and it is forgotten at the next frame unless said again.
TEST_F(AuthoredTest, MotionSaidByComponentsJoinsTheAnimations) {
    Engine& e = hb.engine();
    anim->delay = 0;
    anim->loops = -1;
    anim->idleFps = 12;
    e.tweens().restart("slidein");
    e.noteMotion(30, obj);
    EXPECT_DOUBLE_EQ(e.motionFrameRate(), 30);
    ASSERT_EQ(e.slowlyMoved().size(), 1u);
    e.noteMotion(0);
    EXPECT_EQ(e.motionFrameRate(), 0);
    hb.runFrames(1);  // nobody said it again
    EXPECT_DOUBLE_EQ(e.motionFrameRate(), 12);
    EXPECT_TRUE(e.slowlyMoved().empty());
    anim->pause();
    e.noteMotion(20);
    EXPECT_DOUBLE_EQ(e.motionFrameRate(), 20);
}

// What waits for its delay is not moving yet: the loop may rest until it starts.
TEST_F(AuthoredTest, ADelayedStartIsDueNotMoving) {
    Engine& e = hb.engine();
    EXPECT_LT(e.secondsToNextStart(), 0);
    e.tweens().restart("slidein");  // a 0.5 s delay
    EXPECT_LT(e.motionFrameRate(), 0);
    EXPECT_NEAR(e.secondsToNextStart(), 0.5, 1e-6);
    e.wakeIn(0.2);
    EXPECT_NEAR(e.secondsToNextStart(), 0.2, 1e-6);
    hb.runSeconds(0.6);
    EXPECT_EQ(e.motionFrameRate(), 0);
    EXPECT_LT(e.secondsToNextStart(), 0);
}

// A loop nobody can see asks for no frames: its object switched off, shrunk to nothing or
// faded out by itself or a parent. Only what the loop does not drive itself counts: a pulse
// through scale 0 or a glow through alpha 0 goes on.
TEST_F(AuthoredTest, ALoopNobodySeesAsksForNoFrames) {
    Engine& e = hb.engine();
    GameObject* parent = obj;
    GameObject* child = hb.engine().activeScene()->createUI("child", parent);
    auto* group = parent->addComponent<CanvasGroup>();
    auto* loop = child->addComponent<TweenAnimation>();
    loop->id = "glow";
    loop->property = TweenProperty::Rotation;
    loop->from = Vec4Like::of(0.f);
    loop->to = Vec4Like::of(360.f);
    loop->loops = -1;
    loop->idleFps = 20;
    loop->autoPlay = false;
    hb.runFrames(1);
    e.tweens().restart("glow");
    struct Case {
        const char* what;
        std::function<void()> hide, show;
        TweenProperty drives;
        bool seen;
    };
    const Case cases[] = {
        {"shown", [] {}, [] {}, TweenProperty::Rotation, true},
        {"switched off", [&] { child->SetActive(false); }, [&] { child->SetActive(true); },
         TweenProperty::Rotation, false},
        {"a parent shrunk to nothing",
         [&] {
             parent->setLocalScale({0, 0, 1});
         },
         [&] {
             parent->setLocalScale({1, 1, 1});
         },
         TweenProperty::Rotation, false},
        {"shrunk to nothing itself",
         [&] {
             child->setLocalScale({1, 0, 1});
         },
         [&] {
             child->setLocalScale({1, 1, 1});
         },
         TweenProperty::Rotation, false},
        {"a pulse passing through 0",
         [&] {
             child->setLocalScale({0, 0, 1});
         },
         [&] {
             child->setLocalScale({1, 1, 1});
         },
         TweenProperty::Scale, true},
        {"under a group faded out", [&] { group->setAlpha(0); }, [&] { group->setAlpha(1); },
         TweenProperty::Rotation, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loop->property = c.drives;
        c.hide();
        EXPECT_EQ(loop->secondsToNextChange() == 0, c.seen);
        EXPECT_EQ(e.motionFrameRate() > 0, c.seen);
        c.show();
        EXPECT_DOUBLE_EQ(e.motionFrameRate(), 20);
    }
}

// Under a dialog, what loops for ever outside it holds still where it is and asks for no
// frames; the dialog's own loops and what ends by itself go on, and when the dialog closes
// the held loop carries on from its pose.
TEST_F(AuthoredTest, ACoverHoldsTheLoopsOutsideIt) {
    Engine& e = hb.engine();
    Scene& s = *e.activeScene();
    GameObject* dialog = s.createUI("dialog", nullptr);
    GameObject* rays = s.createUI("rays", dialog);
    auto spin = [](GameObject* o, const char* id) {
        auto* a = o->addComponent<TweenAnimation>();
        a->id = id;
        a->property = TweenProperty::Rotation;
        a->from = Vec4Like::of(0.f);
        a->to = Vec4Like::of(360.f);
        a->duration = 4;
        a->ease = Ease::Linear;
        a->loops = -1;
        a->idleFps = 15;
        return a;
    };
    spin(obj, "breathe");
    spin(rays, "rays");
    e.tweens().addCover(dialog);
    dialog->SetActive(false);
    hb.runSeconds(1);
    EXPECT_NEAR(obj->localRotation(), 90, 1);

    dialog->SetActive(true);
    hb.runSeconds(1);
    EXPECT_NEAR(obj->localRotation(), 90, 1);  // held
    EXPECT_NEAR(rays->localRotation(), 90, 1);
    EXPECT_DOUBLE_EQ(e.motionFrameRate(), 15);  // the rays alone
    e.tweens().restart("slidein");              // ends by itself: goes on under the dialog
    hb.runSeconds(1);
    EXPECT_GT(obj->anchoredPosition().x, -1000);

    dialog->SetActive(false);
    hb.runSeconds(1);
    EXPECT_NEAR(obj->localRotation(), 180, 1);
    e.destroy(dialog);
    hb.runFrames(1);
    EXPECT_FALSE(e.tweens().covered(obj));
}

}  // namespace
