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
    EXPECT_LT(e.idleFrameRate(), 0);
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

// The window loop's idle rate: the fastest that a moving animation asks for, every frame when
// one asks for no cap or a code tween runs, none when nothing moves.
TEST_F(AuthoredTest, IdleFrameRateIsWhatTheMovingAnimationsNeed) {
    Engine& e = hb.engine();
    EXPECT_LT(e.idleFrameRate(), 0);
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
    EXPECT_DOUBLE_EQ(e.idleFrameRate(), 12);
    e.tweens().restart("glow");
    EXPECT_DOUBLE_EQ(e.idleFrameRate(), 20);
    second->idleFps = 0;
    EXPECT_EQ(e.idleFrameRate(), 0);
    second->pause();
    EXPECT_DOUBLE_EQ(e.idleFrameRate(), 12);
    tween::localMove(obj, {5, 0, 0}, 1);
    EXPECT_EQ(e.idleFrameRate(), 0);
}

}  // namespace
