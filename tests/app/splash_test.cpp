// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/splash.h"

#include "app_fixture.h"
#include "platform/ui.h"
#include "support/tween_ids_check.h"

namespace pipoca::game::testing {
namespace {

using Fade = CanvasFaderScript::eFadeType;

// Checks the way from the splash scene to the menu, and the canvas fader used on that way. In the
// launched app the bounce's completion logs and starts the fade, while the menu load runs on its
// own 2.5 s wait and does not depend on either. Tests advance the backend frame by frame and use
// captured log lines, with their times and order, as evidence. The fader tests build a small
// canvas from a chained configuration and follow its alpha until the completion event.
class SplashTest : public AppTest {};

TEST_F(SplashTest, MenuLoadsAboutTwoAndAHalfSecondsAfterStartThenChecksTheStore) {
    TimedLog log;
    auto& b = launch();
    b.start();
    ASSERT_EQ(engine().activeSceneName(), "splash");
    // 2.4 s and then 2.7 s in total bracket the 2.5 s wait, with room for a frame either way.
    b.runSeconds(2.4);
    EXPECT_EQ(engine().activeSceneName(), "splash");
    b.runSeconds(0.3);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");

    int loaded = log.find("Loaded scene menuscreen");
    // A negative index means the line was not found, so the test must stop before using it to
    // index the log.
    ASSERT_GE(loaded, 0);
    // The wait starts with the scene's first frame; the load lands at the end of a frame.
    EXPECT_NEAR(log.lines[loaded].time, 2.5, 2.5 / 60);
    // The search begins at the load line, so a store check logged earlier would not count.
    EXPECT_GE(log.find("savekey is pb_category_0", loaded), 0);
    // The bounce ended before the menu came, and started the fade once.
    int complete = log.find("Splash Load Complete");
    ASSERT_GE(complete, 0);
    EXPECT_LT(complete, loaded);
    EXPECT_EQ(log.count("Splash Load Complete"), 1);
    // The menu does what the main menu does when it starts.
    auto& gm = GameManagerScript::Instance();
    EXPECT_EQ(gm.HomeSceneName, "menuscreen");
    EXPECT_EQ(gm.CurrentSceneName, "menuscreen");
    EXPECT_FLOAT_EQ(SoundManager::CurrentVolumeNormalized_BGM, SoundManager::MenuBGMVolume);
}

TEST_F(SplashTest, TheMenuLoadDoesNotWaitForTheAnimation) {
    TimedLog log;
    auto& b = launch();
    b.start();
    // Unbind the splash's authored bounce: the load must still come on time.
    auto bounces = engine().tweens().animations("bouncein");
    ASSERT_EQ(bounces.size(), 1u);
    bounces[0]->onComplete.clear();
    b.runSeconds(2.6);
    // Zero lines shows that the bounce really was cut off, so the load came without it.
    EXPECT_EQ(log.count("Splash Load Complete"), 0);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
}

TEST_F(SplashTest, EachAnimationCompletionLogsAndFades) {
    SplashScreenScript* splash = nullptr;
    CanvasFaderScript* fader = nullptr;
    launchScene([&](platform::Scene& s) {
        auto* canvas = s.createUI("Canvas", nullptr);
        canvas->addComponent<platform::CanvasGroup>();
        fader = canvas->addComponent<CanvasFaderScript>();
        fader->fadeType = Fade::fade_out;
        splash = s.createObject("Splash")->addComponent<SplashScreenScript>();
        splash->canvasFaderScript = fader;
    });
    TimedLog log;
    splash->OnAnimationComplete();
    EXPECT_TRUE(fader->_isFading);
    // There is no guard against a second call: each one logs and asks for the fade again.
    splash->OnAnimationComplete();
    EXPECT_EQ(log.count("Splash Load Complete"), 2);
    splash->LoadNextScreen();
    EXPECT_EQ(log.count("Load Next Screen"), 1);
    EXPECT_EQ(engine().activeSceneName(), "test");
}

// A canvas with an optional group and a fader configured before it wakes.
struct FaderScene {
    Fade type = Fade::fade_in;
    float duration = 1;
    float speed = 1;
    bool onAwake = false;
    bool group = true;
    // The setters return the object itself, so a test can chain just the settings that differ from
    // the defaults.
    FaderScene& fadeOut() {
        type = Fade::fade_out;
        return *this;
    }
    FaderScene& lasting(float d) {
        duration = d;
        return *this;
    }
    FaderScene& speedOf(float s) {
        speed = s;
        return *this;
    }
    FaderScene& onAwakeOn() {
        onAwake = true;
        return *this;
    }
    FaderScene& noGroup() {
        group = false;
        return *this;
    }
};
// Returns a temporary that lives until the end of the full expression. Keep the chain inside the
// build() call: a reference saved from it would dangle.
FaderScene cfg() {
    return {};
}

class FaderTest : public AppTest {
  protected:
    // Launches a scene whose fader has all its fields set inside the builder, before it wakes,
    // because waking derives the speed from the duration and may start the fade. Without a group,
    // group_ is not assigned and must not be read.
    CanvasFaderScript* build(const FaderScene& cfg) {
        CanvasFaderScript* f = nullptr;
        launchScene([&](platform::Scene& s) {
            auto* canvas = s.createUI("Canvas", nullptr);
            if (cfg.group) group_ = canvas->addComponent<platform::CanvasGroup>();
            f = canvas->addComponent<CanvasFaderScript>();
            f->fadeType = cfg.type;
            f->fadingDuration = cfg.duration;
            f->fadeSpeed = cfg.speed;
            f->_startFadeOnAwake = cfg.onAwake;
            // Captures only this, since the event fires long after build() and its locals are
            // gone.
            f->onCompleteEvent.push_back([this] {
                ++completions_;
                completedAt_ = engine().time();
            });
        });
        return f;
    }
    // Runs until the fade completes (or `limit` seconds); returns the frames it took.
    int runUntilDone(CanvasFaderScript* f, double limit = 5) {
        int frames = 0;
        while (f->_isFading && frames < limit * 60) {
            prevAlpha_ = f->_alpha;
            backend().runFrames(1);
            ++frames;
        }
        return frames;
    }
    platform::CanvasGroup* group_ = nullptr;
    int completions_ = 0;
    double completedAt_ = -1;
    float prevAlpha_ = 0;
};

TEST_F(FaderTest, FadeInOnAwakeStopsJustAboveTheThresholdWithoutSnapping) {
    auto* f = build(cfg().onAwakeOn());
    EXPECT_FLOAT_EQ(f->_alpha, 0);
    EXPECT_FLOAT_EQ(group_->alpha(), 0);
    runUntilDone(f);
    EXPECT_EQ(completions_, 1);
    EXPECT_GT(f->_alpha, 0.95f);
    EXPECT_LE(prevAlpha_, 0.95f);
    // At speed 1 a frame adds 1/60, about 0.017, so the first value above 0.95 is at most about
    // 0.967. Snapping to 1 would fail here.
    EXPECT_LT(f->_alpha, 0.97f);
    EXPECT_FLOAT_EQ(group_->alpha(), f->_alpha);
    EXPECT_NEAR(completedAt_, 0.95, 2.0 / 60);
    // Another second must neither fire the event again nor move the alpha.
    backend().runSeconds(1);
    EXPECT_EQ(completions_, 1);
    EXPECT_FLOAT_EQ(group_->alpha(), f->_alpha);
}

TEST_F(FaderTest, FadeOutOverTwoSecondsFallsAtHalfPerSecond) {
    auto* f = build(cfg().fadeOut().lasting(2));
    // The speed is one over the duration: 1 / 2 s = 0.5 per second.
    EXPECT_FLOAT_EQ(f->fadeSpeed, 0.5f);
    EXPECT_FALSE(f->_isFading);
    backend().runSeconds(0.5);  // nothing moves before StartFading
    EXPECT_FLOAT_EQ(group_->alpha(), 1);
    double startedAt = engine().time();
    f->StartFading();
    backend().runSeconds(1);
    EXPECT_NEAR(f->_alpha, 0.5f, 0.01f);
    runUntilDone(f);
    EXPECT_EQ(completions_, 1);
    EXPECT_LT(f->_alpha, 0.05f);
    EXPECT_GE(prevAlpha_, 0.05f);
    // From 1 down to 0.05 at 0.5 per second takes 0.95 / 0.5 = 1.9 s, not the full 2 s.
    EXPECT_NEAR(completedAt_ - startedAt, 1.9, 2.0 / 60);
}

TEST_F(FaderTest, NonPositiveDurationKeepsTheSpeedFromTheScene) {
    for (float d : {0.0f, -1.0f}) {
        SCOPED_TRACE(d);
        resetAppState();
        // A duration of 0 or less can't be turned into a speed, so the 4 set in the scene stays.
        auto* f = build(cfg().lasting(d).speedOf(4));
        EXPECT_FLOAT_EQ(f->fadeSpeed, 4);
    }
}

TEST_F(FaderTest, WithoutAGroupItComplainsOnceAndStillCompletes) {
    // Created before the build, because the complaint is written while the scene launches.
    TimedLog log;
    auto* f = build(cfg().onAwakeOn().noGroup());
    EXPECT_EQ(log.count("[warning] CanvasFadeScript: please add a Canvas Group to the Canvas"), 1);
    EXPECT_EQ(log.errorCount(), 1);
    runUntilDone(f);
    EXPECT_EQ(completions_, 1);
    // Still one after a whole fade: the missing group is not reported again on each frame.
    EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(FaderTest, ASecondFadeContinuesFromWhereTheFirstStopped) {
    auto* f = build(cfg().onAwakeOn());
    runUntilDone(f);
    float stopped = f->_alpha;
    f->StartFading();
    // StartFading does not put the alpha back to 0.
    EXPECT_FLOAT_EQ(group_->alpha(), stopped);
    backend().runFrames(1);
    // Already above the threshold: the very next frame completes again.
    EXPECT_EQ(completions_, 2);
    EXPECT_FALSE(f->_isFading);
    EXPECT_GT(f->_alpha, stopped);
}

TEST_F(FaderTest, OnFadeCompletedStopsAndNotifies) {
    auto* f = build(cfg().onAwakeOn());
    // Three frames bring the alpha to only about 0.05, far from the threshold, so the completion
    // counted below comes from the direct call.
    backend().runFrames(3);
    f->onFadeCompleted();
    EXPECT_FALSE(f->_isFading);
    EXPECT_EQ(completions_, 1);
    float a = f->_alpha;
    backend().runFrames(3);
    EXPECT_FLOAT_EQ(f->_alpha, a);
}

TEST_F(SplashTest, EachTweenIdReachesExactlyItsObjects) {
    launch().start();
    // Each id maps to the names of the objects it must reach. The six glyphs share one name, so it
    // is listed six times.
    expectTweenIdsReach(engine(), {{ui::ids::kBounceIn, {"Mascot"}},
                                   {ui::ids::kTextSlideIn, {"Title"}},
                                   {ui::ids::kScaleIn, std::vector<std::string>(6, "Glyph")}});
}

}  // namespace
}  // namespace pipoca::game::testing
