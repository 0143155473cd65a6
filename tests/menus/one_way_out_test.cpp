// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen leaves by one way only. Two fingers lifting off two buttons that leave the screen in
// the same frame (or a tap and the back key together) used to record the first choice as the
// way back and load the second: the app state then named a scene that was not showing, and
// back led into a game the child had never seen.

#include "menu_fixture.h"
#include "platform/script.h"

namespace pipoca::game::testing {
namespace {

using platform::Key;
using platform::Vec2;
using Scn = SceneTypes::eSceneType;

class OneWayOutTest : public MenuTest {
  protected:
    Vec2 centreOf(const std::string& name) {
        Vec2 p;
        EXPECT_TRUE(platform::objectScreenCentre(engine(), name, p)) << name;
        return p;
    }
    // One finger on each button, all lifted in the same frame.
    void liftTogether(const std::vector<std::string>& buttons) {
        std::vector<Vec2> at;
        for (const auto& b : buttons) at.push_back(centreOf(b));
        for (size_t i = 0; i < at.size(); ++i) hb().touchDown(static_cast<int>(i), at[i]);
        hb().runFrames(1);
        for (size_t i = 0; i < at.size(); ++i) hb().touchUp(static_cast<int>(i), at[i]);
        hb().runFrames(1);
    }
    void expectStateNamesWhatShows() {
        EXPECT_EQ(gm().CurrentSceneName, engine().activeSceneName());
    }
    std::string shown() { return engine().activeSceneName(); }
};

TEST_F(OneWayOutTest, TwoButtonsLiftedInOneFrameLeaveByTheFirst) {
    struct Case {
        const char* from;
        Scn category;  // for the activity screen and the games
        std::vector<std::string> buttons;
        const char* goes;  // the first button's scene
        const char* back;  // where back from there leads
    } cases[] = {
        // The menu's English section: two category tiles side by side.
        {scenes::kMenu,
         Scn::scn_Colors,
         {"Button_scn_AlphabetWriting", "Button_scn_CursiveWriting"},
         scenes::kAlphabetWriting,
         scenes::kMenu},
        {scenes::kMenu,
         Scn::scn_Colors,
         {"Button_scn_GoodManners", "Button_scn_CursiveWriting", "Button_scn_LearnWords"},
         scenes::kGoodManners,
         scenes::kMenu},
        // The activity screen: two (three) games of one category.
        {scenes::kActivitySelection,
         Scn::scn_Colors,
         {"GameButton0", "GameButton1"},
         scenes::kVoiceIdentify,
         scenes::kActivitySelection},
        {scenes::kActivitySelection,
         Scn::scn_Flowers,
         {"GameButton1", "GameButton2", "GameButton0"},
         scenes::kMatchMaking,
         scenes::kActivitySelection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.buttons.front() + " and " + c.buttons.back());
        boot();
        openMenu();
        gm().currentSceneType = c.category;
        if (std::string(c.from) != scenes::kMenu) open(c.from);
        hb().runSeconds(1);
        liftTogether(c.buttons);
        hb().runSeconds(1);
        EXPECT_EQ(shown(), c.goes);
        expectStateNamesWhatShows();
        EXPECT_EQ(gm().PrevSceneName, c.back);
        hb().key(Key::Escape);
        hb().runSeconds(1);
        EXPECT_EQ(shown(), c.back);
        expectStateNamesWhatShows();
    }
}

// Home and back of a game in one frame, and a game's back key with a tap: one of them wins
// and the state follows it.
TEST_F(OneWayOutTest, HomeAndBackTogetherGoOneWay) {
    boot();
    openMenu();
    gm().currentSceneType = Scn::scn_Colors;
    open(scenes::kActivitySelection);
    hb().runSeconds(1);
    ASSERT_TRUE(hb().tapObject("GameButton0"));
    hb().runSeconds(1);
    ASSERT_EQ(shown(), scenes::kVoiceIdentify);
    liftTogether({"HomeButton", "BackButton"});
    hb().runSeconds(1);
    EXPECT_EQ(shown(), scenes::kMenu);
    expectStateNamesWhatShows();
}

// A double tap on the Back of a screen opened from the menu, with no frame between the taps:
// the menu, and only the menu, named in the state; the second tap opens nothing.
TEST_F(OneWayOutTest, AZeroFrameDoubleBackEndsOnTheMenu) {
    for (const char* from : {scenes::kCalendarMonths, scenes::kDaysOfWeek, scenes::kLearnWords,
                             scenes::kCursiveWriting}) {
        SCOPED_TRACE(from);
        boot();
        openMenu();
        hb().runSeconds(1);
        gm().PrevSceneName = scenes::kMenu;
        gm().CurrentSceneName = from;
        open(from);
        hb().runSeconds(1);
        Vec2 p = centreOf("BackButton");
        auto& in = engine().input();
        for (int tap = 0; tap < 2; ++tap) {
            in.mouseMove(p);
            in.mouseButton(true, p);
            hb().runFrames(1);
            in.mouseButton(false, p);
            hb().runFrames(1);
        }
        hb().runSeconds(1);
        EXPECT_EQ(shown(), scenes::kMenu);
        expectStateNamesWhatShows();
        EXPECT_FALSE(hb().app().quitRequested);
    }
}

// The menu's back key closes the game; on the frame a category was tapped it does not.
TEST_F(OneWayOutTest, TheBackKeyOnTheFrameOfATapDoesNotQuit) {
    boot();
    openMenu();
    hb().runSeconds(1);
    Vec2 p = centreOf("Button_scn_AlphabetWriting");
    hb().touchDown(0, p);
    hb().runFrames(1);
    hb().touchUp(0, p);
    engine().input().keyDown(Key::Escape);
    hb().runFrames(1);
    hb().runSeconds(1);
    EXPECT_FALSE(hb().app().quitRequested);
    EXPECT_EQ(shown(), scenes::kAlphabetWriting);
    expectStateNamesWhatShows();
}

}  // namespace
}  // namespace pipoca::game::testing
