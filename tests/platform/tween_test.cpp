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

}  // namespace
