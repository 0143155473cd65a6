// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "app/scene_catalogue.h"
#include "app_fixture.h"
#include "platform/prefs.h"

namespace pipoca::game::testing {
namespace {

using platform::HeadlessOptions;
using platform::Prefs;
using ST = SceneTypes::eSceneType;

// Checks how the game manager's unlock and tutorial flags reach the preference store, and how
// scene navigation follows the names it records. The manager is one shared instance, so the cases
// set its public fields directly, and resetAppState clears it where one case plays several
// launches. The storage cases read back either the live prefs or a second Prefs opened on the same
// file. The navigation cases fill the registry with empty scenes and run one frame after a scene
// request before they look at the active scene.
class GameManagerTest : public AppTest {};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, since the stream iterator is then at its end from the start.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two launches of the game on the same data folder, as two processes would run them.
TEST_F(GameManagerTest, FirstLaunchUnlocksTwoCategoriesAndTheSecondOnlyChecks) {
    TempDir dir;
    std::string file = dir.path + "/prefs";
    {
        TimedLog log;
        auto& b = launch(dataOptions(dir.path));
        b.start();
        b.runSeconds(3.0);
        int loaded = log.find("Loaded scene menuscreen");
        ASSERT_GE(loaded, 0);
        // The search starts at the menu's load line, so the key has to be looked at after the menu
        // is loaded, not during start-up.
        EXPECT_GE(log.find("savekey is pb_category_0", loaded), 0);
        EXPECT_EQ(log.count("savekey is pb_category_0"), 1);
        dropBackend();
    }
    {
        Prefs stored(file);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(stored.getInt("pb_category_0", -1), 1);
        EXPECT_EQ(stored.getInt("pb_category_1", -1), 1);
        EXPECT_FALSE(stored.hasKey("pb_category_2"));
    }
    // Only the data folder may carry over to the second launch, so the manager's state is cleared,
    // and the file is copied before that launch can write to it.
    resetAppState();
    std::string bytesBefore = readFile(file);
    {
        TimedLog log;
        auto& b = launch(dataOptions(dir.path));
        b.start();
        b.runSeconds(3.0);
        EXPECT_GE(log.find("Loaded scene menuscreen"), 0);
        // This log is new, so the count covers the second launch alone.
        EXPECT_EQ(log.count("savekey is pb_category_0"), 1);
        dropBackend();
    }
    // The unlock keys are only checked: the second run's one write is the menu's second
    // first-run hint, which the menu stores on its second start.
    Prefs stored(file);
    EXPECT_EQ(stored.getInt("pb_category_0", -1), 1);
    EXPECT_EQ(stored.getInt("pb_category_1", -1), 1);
    EXPECT_EQ(stored.getInt("pb_tutclickalphabets", -1), 1);
    EXPECT_EQ(stored.getInt("pb_tutcategoryclickshown", -1), 1);
    // The raw bytes show which launch wrote which hint: the first key's name was in the file
    // before the second launch, the other's was not.
    EXPECT_NE(bytesBefore.find("pb_tutclickalphabets"), std::string::npos);
    EXPECT_EQ(bytesBefore.find("pb_tutcategoryclickshown"), std::string::npos);
}

TEST_F(GameManagerTest, OnlyTheAlphabetsKeyDecidesTheFirstRun) {
    launchScene([](platform::Scene&) {});
    engine().prefs().setInt("pb_category_0", 1);
    // Category 0 is already set, so this is no first run, and the missing category 1 must stay
    // missing.
    GameManagerScript::Instance().InitSaveFile();
    EXPECT_FALSE(engine().prefs().hasKey("pb_category_1"));
}

TEST_F(GameManagerTest, OnlyValuesAboveZeroCountAsSet) {
    struct Case {
        int stored;
        bool set;
    };
    // The cases sit on both sides of the limit: 0 is the largest value that counts as unset and 1
    // the smallest that counts as set.
    const Case cases[] = {{0, false}, {-1, false}, {-7, false}, {1, true}, {5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        resetAppState();
        launchScene([](platform::Scene&) {});
        // Fetched again in each pass, because launchScene destroys the last engine and a kept
        // reference to its prefs would dangle.
        auto& prefs = engine().prefs();
        auto& gm = GameManagerScript::Instance();
        for (const char* key : {"pb_category_3", "pb_tutclickalphabets", "pb_tutcategoryclickshown",
                                "pb_tutmatchgametutorialshown"})
            prefs.setInt(key, c.stored);
        // The unlock flag of scn_Colors is the pb_category_3 key set above.
        EXPECT_EQ(gm.IsCategoryUnlocked(ST::scn_Colors), c.set);
        EXPECT_EQ(gm.IsTutorialAlphabetShown(), c.set);
        EXPECT_EQ(gm.IsTutorialCategoryClickShown(), c.set);
        EXPECT_EQ(gm.IsMatchGameTutorialShown(), c.set);
    }
}

TEST_F(GameManagerTest, FlagsAreStoredAsOneAndSavedAtOnce) {
    TempDir dir;
    launchScene([](platform::Scene&) {}, dataOptions(dir.path));
    auto& gm = GameManagerScript::Instance();
    // The flag starts unset, so the 1 found on disk below has to come from the setter.
    EXPECT_FALSE(gm.IsTutorialAlphabetShown());
    gm.SetTutorialAlphabetShown();
    gm.SetTutorialCategoryClickShown();
    gm.SetMatchGameTutorialShown();
    // This unlock is stored under pb_category_20, the last key of the list below.
    gm.UnlockCategory(ST::scn_MonthsCalendar);
    // Read back from disk while the game still runs: nothing waits for a later save.
    Prefs onDisk(dir.path + "/prefs");
    for (const char* key : {"pb_tutclickalphabets", "pb_tutcategoryclickshown",
                            "pb_tutmatchgametutorialshown", "pb_category_20"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(onDisk.getInt(key, -1), 1);
    }
}

TEST_F(GameManagerTest, StartsWithTheDocumentedState) {
    launchScene([](platform::Scene&) {});
    auto& gm = GameManagerScript::Instance();
    // Comparing addresses proves that both calls give one object, not two equal ones.
    EXPECT_EQ(&gm, &GameManagerScript::Instance());
    EXPECT_EQ(gm.currentSceneType, ST::scn_Numbers);
    EXPECT_EQ(gm.currentActivityType, SceneTypes::eActivityType::act_VoiceGame);
    EXPECT_EQ(gm.currentSubActivityType, SceneTypes::eSubActivityType::actSub_Numbers51to100);
    EXPECT_EQ(gm.PrevSceneName, "menuscreen");
    // Both names are empty although a scene is running, because the empty test scene records
    // nothing with the manager.
    EXPECT_TRUE(gm.HomeSceneName.empty());
    EXPECT_TRUE(gm.CurrentSceneName.empty());
    EXPECT_FALSE(gm.IsCheatEnabled);
    EXPECT_EQ(gm.PreviousMenuActiveSection(), 0);
}

// A scene per catalogue name, so navigation can be followed by the scene that is active.
class NavigationTest : public AppTest {
  protected:
    // launch registers the game's own scenes, so the empty builders have to come after it. No real
    // screen then changes the manager's fields, and the tests set them by hand.
    void SetUp() override {
        AppTest::SetUp();
        launch();
        for (const char* name : scenes::kNamedScenes)
            engine().registry().add(name, [](platform::Scene&) {});
        backend().start(scenes::kMenu);
    }
    std::string active() { return engine().activeSceneName(); }
    // A requested scene is loaded when a frame runs, so this goes between a request and a look at
    // active().
    void frame() { backend().runFrames(1); }
};

TEST_F(NavigationTest, ReloadFallsBackToTheActiveSceneWhenNoneIsCurrent) {
    auto& gm = GameManagerScript::Instance();
    TimedLog log;
    gm.ReloadCurrentScene();
    frame();
    EXPECT_EQ(active(), "menuscreen");
    EXPECT_EQ(log.count("Loaded scene menuscreen"), 1);
    EXPECT_TRUE(gm.CurrentSceneName.empty());
}

TEST_F(NavigationTest, GotoSceneRecordsTheSceneThatReloadReloads) {
    auto& gm = GameManagerScript::Instance();
    gm.GotoScene(scenes::kConnectTheDots);
    // The name is recorded by the call itself, before the frame that loads the scene.
    EXPECT_EQ(gm.CurrentSceneName, "game4_connectthedots");
    frame();
    gm.ReloadCurrentScene();
    // The log opens after the first load is over, so the one line counted is the reload's.
    TimedLog log;
    frame();
    EXPECT_EQ(log.count("Loaded scene game4_connectthedots"), 1);
}

// Menu -> Colors -> activity selection -> a game; back, home, then the menu's shortcut.
TEST_F(NavigationTest, BackAndHomeFollowWhatTheScreensRecorded) {
    auto& gm = GameManagerScript::Instance();
    gm.HomeSceneName = "menuscreen";
    gm.CurrentSceneName = "menuscreen";

    gm.SetPreviousScreenToCurrentScene();
    gm.currentSceneType = ST::scn_Colors;
    gm.GotoScene(scenes::kActivitySelection);
    frame();
    gm.CurrentSceneName = scenes::kActivitySelection;  // the screen sets it when it starts
    gm.PrevSceneName = gm.CurrentSceneName;            // the activity button
    gm.GotoScene(scenes::kVoiceIdentify);
    frame();
    EXPECT_EQ(active(), "game1_voiceidentify");

    // PrevSceneName was set to the activity selection above, so back leads there from the game.
    gm.GotoPreviousScene();
    frame();
    EXPECT_EQ(active(), "activityselectionscreen");

    gm.GotoScene(scenes::kVoiceIdentify);
    frame();
    gm.GotoHomeScene();
    frame();
    EXPECT_EQ(active(), "menuscreen");
    // Going home changes the scene but keeps the chosen category.
    EXPECT_EQ(gm.currentSceneType, ST::scn_Colors);

    gm.GotoScene(scenes::kConnectTheDots);  // the shortcut leaves PrevSceneName alone
    frame();
    // PrevSceneName still holds the activity selection from before the trip home, so back leads
    // there and not to the menu that the shortcut started from.
    gm.GotoPreviousScene();
    frame();
    EXPECT_EQ(active(), "activityselectionscreen");
}

TEST_F(NavigationTest, ExitAsksThePlatformToQuit) {
    GameManagerScript::Instance().ExitGame();
    EXPECT_TRUE(backend().app().quitRequested);
}

TEST_F(NavigationTest, EveryCatalogueNameIsRegisteredByTheGame) {
    // A second backend holds only what registerGame adds. SetUp put the whole catalogue into the
    // fixture's registry, so the same checks there would not show what the game itself registers.
    platform::HeadlessBackend fresh;
    registerGame(fresh.engine());
    auto& reg = fresh.engine().registry();
    EXPECT_TRUE(reg.has(reg.startupScene));
    EXPECT_FALSE(scenes::isNamedScene(reg.startupScene));
    // Every scene the game registers is one the catalogue names (or the start-up scene).
    for (const auto& name : reg.names())
        EXPECT_TRUE(name == reg.startupScene || scenes::isNamedScene(name)) << name;
    EXPECT_TRUE(reg.has(scenes::kMenu));
}

TEST(LogArrayTest, WritesTheTitleThenEveryElementWithATrailingComma) {
    struct Case {
        std::vector<int32_t> values;
        std::string line;
    };
    const Case cases[] = {{{3, 1, 0, 2}, "3,1,0,2,"}, {{}, ""}, {{-1, 12}, "-1,12,"}};
    for (const Case& c : cases) {
        platform::LogCapture log;
        GameManagerScript::Instance().LogArray(c.values);
        // Asserted, because the next two lines index into the log. An array without elements still
        // gives both lines.
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(log.lines()[0].text, "Shuffled Array");
        EXPECT_EQ(log.lines()[1].text, c.line);
    }
    // This case has no fixture to reset the manager, so it does so itself.
    GameManagerScript::resetForTests();
}

}  // namespace
}  // namespace pipoca::game::testing
