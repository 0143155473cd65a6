// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/common/game_over_dialog.h"

#include <string>
#include <vector>

#include "app/game_bar.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "support/scene_test.h"
#include "ui/kit.h"

namespace pipoca::game::testing {
namespace {

// A matching game as the dialog sees it.
class FakeSetGame : public SetReplayTarget {
  public:
    // Keeps the last value only, so a test that wants to see whether a button changes it must
    // first set it to the opposite.
    void setReplayModeActive(bool active) override { replay = active; }
    // Counts up over the whole test and is not reset between rounds, so later checks expect the
    // running total.
    void SlideOutOptions() override { ++slideOuts; }
    bool replay = false;
    int slideOuts = 0;
};

class DialogTest : public SceneTest {
  protected:
    // A scene that holds only the dialog, entered the way a game would be.
    GameOverDialogParts open(const std::string& sceneName = "dialogscene") {
        auto& hb = launch();
        GameOverDialogParts parts;
        hb.engine().registry().add(
            sceneName, [&parts](platform::Scene& s) { parts = placeGameOverDialog(s); });
        // An empty scene, so that closing the dialog has somewhere to go.
        hb.engine().registry().add("activityselectionscreen", [](platform::Scene&) {});
        auto& app = GameManagerScript::Instance();
        // The dialog finds its way by these names: a quiz reload is expected to land on the
        // current scene and Close on the previous one.
        app.CurrentSceneName = sceneName;
        app.PrevSceneName = "activityselectionscreen";
        hb.start(sceneName);
        hb.runFrames(1);
        return parts;
    }
    // A star counts as shown only when both the star and its rays are active along with all their
    // parents, so a hidden dialog gives all false.
    std::vector<bool> starsShown(const GameOverDialogParts& p) {
        std::vector<bool> out;
        for (auto* s : p.script->collectStars)
            out.push_back(s->CollectingStar->activeInHierarchy() &&
                          s->CollectStarRays->activeInHierarchy());
        return out;
    }
};

TEST_F(DialogTest, StarsLandOneByOneFromOnePointFiveSeconds) {
    for (int n = 0; n <= 4; ++n) {
        SCOPED_TRACE(n);
        auto p = open();
        EXPECT_FALSE(p.root->activeSelf());
        p.script->ShowGameOverScreen("You Scored 2 Points!", n);
        // Taken before any frame runs, so every delay below is measured from the opening itself.
        double t = now();
        EXPECT_TRUE(p.root->activeSelf());
        EXPECT_EQ(p.script->contentText->text, "You Scored 2 Points!");
        EXPECT_EQ(log.count("startCollect Animation"), n);  // all written at opening
        EXPECT_EQ(starsShown(p), std::vector<bool>(4, false));
        hb().runFrames(1);
        // Applause is for a full four stars only and comes with the first frame, long before the
        // first star lands.
        EXPECT_EQ(countHeard("applause", t), n == 4 ? 1 : 0);
        // Long enough for the fourth star, due at 3.15 seconds, so a missing or extra landing
        // shows in the count.
        hb().runSeconds(4.0);
        std::vector<HeardSound> landings;
        for (auto& s : heard)
            if (s.clip == "star") landings.push_back(s);
        ASSERT_EQ(static_cast<int>(landings.size()), n);
        for (int i = 0; i < n; ++i) {
            // A landing can only happen on a frame, so it may be off by one frame at 60 per
            // second, plus rounding.
            EXPECT_NEAR(landings[i].start - t, GameOverDialogScript::starDelay(i), 1.0 / 60 + 1e-6);
            EXPECT_GE(landings[i].pitch, 0.85f);
            EXPECT_LE(landings[i].pitch, 1.2f);
        }
        std::vector<bool> expected(4, false);
        for (int i = 0; i < n; ++i) expected[i] = true;
        EXPECT_EQ(starsShown(p), expected);
    }
}

TEST_F(DialogTest, EachStarAppearsAtItsOwnTime) {
    auto p = open();
    p.script->ShowGameOverScreen("x", 4);
    // Steps of 0.55 seconds from 1.5, written out rather than taken from starDelay, so a change to
    // that formula is noticed here.
    const double delays[] = {1.5, 2.05, 2.6, 3.15};
    double elapsed = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Stops 0.05 seconds before the star is due, then passes it by as much. For the second
        // star: 2.05 - 0.05 - 1.55 = 0.45 to run, from 1.55 to 2.00, then on to 2.10.
        hb().runSeconds(delays[i] - 0.05 - elapsed);
        EXPECT_FALSE(starsShown(p)[i]);
        hb().runSeconds(0.1);
        EXPECT_TRUE(starsShown(p)[i]);
        elapsed = delays[i] + 0.05;
    }
    // The star plays its landing clip: big at first, then settled.
    auto* star = p.script->collectStars[3]->CollectingStar;
    hb().runSeconds(1.0);
    EXPECT_NEAR(star->localScale().x, 1.0f, 1e-4);
}

TEST_F(DialogTest, MoreStarsThanTheDialogHoldsAwardsItsFour) {
    auto p = open();
    p.script->ShowGameOverScreen("x", 6);
    hb().runSeconds(4.0);
    EXPECT_EQ(starsShown(p), std::vector<bool>(4, true));
    // The two surplus stars must not sound either.
    EXPECT_EQ(countHeard("star"), 4);
}

TEST_F(DialogTest, ReplayAndNextReloadAQuizSceneAtOnce) {
    for (bool replay : {true, false}) {
        SCOPED_TRACE(replay);
        auto p = open();
        p.script->ShowGameOverScreen("x", 1);
        hb().runSeconds(2.0);
        // The reloaded scene has the same name as before, so only the load count can prove that a
        // reload took place.
        int loads = engine().loadCount();
        tap(replay ? "ReplayButton" : "NextLevelButton");
        double t = now();
        EXPECT_GE(log.find(replay ? "Restart Level" : "Show Next Level"), 0);
        EXPECT_EQ(countHeard("click", t), 2);
        EXPECT_EQ(engine().loadCount(), loads + 1);  // reloaded at the end of that frame
        EXPECT_EQ(engine().activeSceneName(), "dialogscene");
    }
}

TEST_F(DialogTest, CloseSlidesThePanelOutAndGoesBackASecondLater) {
    auto p = open();
    p.script->ShowGameOverScreen("x", 0);
    hb().runSeconds(1.0);
    // The resting place after sliding in, kept as the reference for the way out.
    platform::Vec2 shown = p.panel->anchoredPosition();
    EXPECT_NEAR(shown.y, -10, 0.5);
    tap("CloseButton");
    double t = now();
    EXPECT_EQ(countHeard("click", t), 1);
    EXPECT_TRUE(p.script->isCloseButtonClicked);
    hb().runSeconds(0.5);
    EXPECT_GT(p.panel->anchoredPosition().y, shown.y + 100);  // on its way up
    EXPECT_EQ(engine().activeSceneName(), "dialogscene");
    // 0.95 seconds after the tap the scene must still be there; the 0.1 seconds below carry it
    // past the full second.
    hb().runSeconds(0.45);
    EXPECT_EQ(engine().activeSceneName(), "dialogscene");
    EXPECT_TRUE(p.root->activeSelf());
    hb().runSeconds(0.1);
    EXPECT_EQ(engine().activeSceneName(), "activityselectionscreen");
}

TEST_F(DialogTest, AMatchingGameGetsReplayAndNextWithoutAReload) {
    auto p = open();
    FakeSetGame game;
    // With this link set, Replay and Next go to the game instead of reloading the scene. The
    // dialog holds a plain pointer, so the game must outlive its use.
    p.script->matchGameManager = &game;
    p.script->ShowGameOverScreen("You Scored 4 Points!", 4);
    hb().runSeconds(0.8);
    int loads = engine().loadCount();
    tap("ReplayButton");
    EXPECT_TRUE(game.replay);
    EXPECT_EQ(game.slideOuts, 1);
    // Just over the second that closing takes.
    hb().runSeconds(1.1);
    EXPECT_FALSE(p.root->activeSelf());  // closed, scene kept
    EXPECT_EQ(engine().loadCount(), loads);

    // Opened again for the next set: new text, stars from scratch.
    p.script->ShowGameOverScreen("You Scored 1 Point!", 1);
    // The first round left four stars showing, so this fails if opening does not clear them.
    EXPECT_EQ(starsShown(p), std::vector<bool>(4, false));
    EXPECT_EQ(p.script->contentText->text, "You Scored 1 Point!");
    hb().runSeconds(2.0);
    EXPECT_EQ(starsShown(p), (std::vector<bool>{true, false, false, false}));
    // Cleared by hand after Replay set it, so the check below shows that Next does not turn it on.
    game.replay = false;
    tap("NextLevelButton");
    EXPECT_FALSE(game.replay);
    EXPECT_EQ(game.slideOuts, 2);
    hb().runSeconds(1.1);
    EXPECT_EQ(engine().loadCount(), loads);

    // The count game's link is used when the match game's is absent.
    FakeSetGame count;
    // The first link has to be null for the second to be consulted.
    p.script->matchGameManager = nullptr;
    p.script->matchCountGameManager = &count;
    p.script->ShowGameOverScreen("x", 2);
    hb().runSeconds(0.8);
    tap("ReplayButton");
    EXPECT_TRUE(count.replay);
    EXPECT_EQ(count.slideOuts, 1);
}

// The game's speaker breathes under the dim: it holds still there and asks for no frames, so
// the dim and the panel over it are not drawn again and again; when a matching game's dialog
// closes, it breathes on.
TEST_F(DialogTest, TheGameUnderTheDialogHoldsStill) {
    // Builds its own scene instead of calling open, because it needs a game bar with a moving
    // speaker beneath the dialog.
    auto& hb = launch();
    GameOverDialogParts parts;
    platform::GameObject* speaker = nullptr;
    hb.engine().registry().add("withbar", [&](platform::Scene& s) {
        GameBarOptions o;
        o.repeatVoice = true;
        speaker = placeGameBar(s, ui::makeCanvas(s), o).repeatVoice->getChild(0);
        parts = placeGameOverDialog(s);
    });
    hb.start("withbar");
    hb.runSeconds(0.5);
    auto scale = [&] { return speaker->localScale().x; };
    float before = scale();
    hb.runSeconds(0.3);
    // Two samples 0.3 seconds apart must differ; otherwise the stillness checked later would prove
    // nothing.
    EXPECT_NE(scale(), before);  // breathing
    EXPECT_GT(engine().motionFrameRate(), 0);

    FakeSetGame game;
    parts.script->matchGameManager = &game;
    parts.script->ShowGameOverScreen("You Scored 4 Points!", 4);
    hb.runSeconds(5);  // the stars have landed; their rays spin on, at their gentle rate
    float held = scale();
    for (int i = 0; i < 60; ++i) {
        hb.runFrames(1);
        // Exact equality on purpose: a held scale is not written at all, so even a tiny drift
        // means that the motion still runs. ASSERT ends the test at the first frame that moves.
        ASSERT_EQ(scale(), held);
        EXPECT_TRUE(engine().tweens().covered(speaker));
    }
    EXPECT_DOUBLE_EQ(engine().motionFrameRate(), 20);  // the rays, not the speaker's 15

    tap("ReplayButton");
    hb.runSeconds(1.2);
    EXPECT_FALSE(parts.root->activeSelf());
    hb.runSeconds(0.3);
    EXPECT_NE(scale(), held);
}

TEST_F(DialogTest, TheBannerFitsTheResultInEitherLanguage) {
    struct Case {
        int stars;
        const char* en;
        const char* pt;
    };
    // The banner has three steps: no stars, one or two, and three or four. Both ends of each step
    // are listed, so a shifted limit shows.
    for (const Case& c :
         {Case{0, "Let's try again!", "Vamos tentar de novo!"},
          Case{1, "Good job!", "Bom trabalho!"}, Case{2, "Good job!", "Bom trabalho!"},
          Case{3, "Well done!", "Muito bem!"}, Case{4, "Well done!", "Muito bem!"}}) {
        for (bool portuguese : {false, true}) {
            SCOPED_TRACE(std::to_string(c.stars) + (portuguese ? " POR" : " ENG"));
            resetAppState();
            auto p = open();
            // Set after the scene is built, so the banner must be chosen when the dialog opens,
            // not when it is placed.
            LanguageData::SetLanguage(portuguese ? "POR" : "ENG");
            p.script->ShowGameOverScreen("x", c.stars);
            EXPECT_EQ(p.script->bannerText->text, portuguese ? c.pt : c.en);
        }
    }
}

TEST_F(DialogTest, ItsHomeButtonGoesHomeWhileTheDialogCoversTheScene) {
    auto p = open();
    // Registered after open, since open launches the engine that has to know the scene.
    hb().engine().registry().add("menuscreen", [](platform::Scene&) {});
    GameManagerScript::Instance().HomeSceneName = "menuscreen";
    p.script->ShowGameOverScreen("x", 2);
    hb().runSeconds(1.0);
    ASSERT_TRUE(hb().tapObject("DialogHomeButton"));
    // Going home takes effect within two frames, without the second that Close waits.
    hb().runFrames(2);
    EXPECT_EQ(hb().engine().activeSceneName(), "menuscreen");
}

TEST_F(DialogTest, WorksWithoutATextLabel) {
    auto p = open();
    p.script->contentText = nullptr;
    p.script->ShowGameOverScreen("ignored", 2);
    // Past the second star at 2.05 seconds: a missing label must not stop the stars.
    hb().runSeconds(2.2);
    EXPECT_EQ(starsShown(p), (std::vector<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace pipoca::game::testing
