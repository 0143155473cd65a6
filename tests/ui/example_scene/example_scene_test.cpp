// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The template scene: built for what it was opened with, played by tapping objects by name,
// left through the bar and the back key. A new scene's test starts from this one.

#include <gtest/gtest.h>

#include <string>

#include "example.h"
#include "support/scene_test.h"
#include "support/tween_ids_check.h"

namespace pipoca::game::testing {
namespace {

using Scn = SceneTypes::eSceneType;

class ExampleSceneTest : public SceneTest {
  protected:
    // The example is no row of the shipped table: it joins this engine only, built for what
    // the app state holds at the load, as the table's rows are.
    void openExample(Scn category) {
        auto& hb = launch();
        hb.engine().registry().add("example", [](platform::Scene& s) {
            buildExampleScene(s, GameManagerScript::Instance().openedWith());
        });
        for (const char* name : {scenes::kMenu, scenes::kActivitySelection})
            hb.engine().registry().add(name, [](platform::Scene&) {});
        enterAs("example", {category, {}, {}, scenes::kActivitySelection});
        hb.start("example");
        hb.runSeconds(0.5);  // a new scene takes no press in its first 0.3 s
    }
    ExampleManager* manager() { return find<ExampleManager>(); }
};

TEST_F(ExampleSceneTest, TheBuilderHandsTheCategoryOnAndEachTapOnTheStarScores) {
    openExample(Scn::scn_Fruits);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->openedWith.category, Scn::scn_Fruits);
    for (int taps = 1; taps <= 3; ++taps) {
        double before = now();
        tap("StarCard");
        hb().runFrames(2);
        EXPECT_EQ(manager()->scoreText->text, "Score : " + std::to_string(taps));
        EXPECT_NE(firstHeard(manager()->clickSFX->name(), before), nullptr) << taps;
    }
    expectTweenIdsReach(engine(), {});
}

TEST_F(ExampleSceneTest, HomeBackAndTheBackKeyLeaveThroughTheAppState) {
    struct Case {
        const char* how;
        const char* lands;
    };
    for (const Case& c :
         {Case{"HomeButton", scenes::kMenu}, Case{"BackButton", scenes::kActivitySelection},
          Case{"escape", scenes::kActivitySelection}}) {
        SCOPED_TRACE(c.how);
        openExample(Scn::scn_Colors);
        if (std::string(c.how) == "escape")
            hb().key(platform::Key::Escape);
        else
            tap(c.how);
        hb().runFrames(3);
        EXPECT_EQ(engine().activeSceneName(), c.lands);
    }
}

}  // namespace
}  // namespace pipoca::game::testing
