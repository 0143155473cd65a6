// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The category buttons: every route of the menu, the Hindi switch, the locked look, the
// names in both languages, and the size of every touch target.

#include "menus/menu_button.h"

#include <gmock/gmock.h>

#include "menu_fixture.h"
#include "menus/activity_selection.h"
#include "platform/tween.h"

namespace pipoca::game::testing {
namespace {

using platform::LogCapture;
using Scn = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

// The section a category's tile lives in, found in the scene itself.
int sectionOf(MenuScreenScript* m, const std::string& tile) {
    for (int i = 0; i < 3; ++i)
        if (m->sectionPanels[i]->gameObject()->find(tile)) return i;
    // No panel holds the tile. Callers must check for this before they use the result as an index.
    return -1;
}

// One expected route: the category whose tile is tapped, the scene that must open, and the number
// the sub-activity must hold afterwards.
struct Route {
    Scn category;
    const char* scene;
    int sub;  // -1: the button leaves the sub-activity alone
};

// Many rows share a scene, so the recorded category is what tells them apart. The two rows for
// hindi_game1_voiceidentify differ by sub-activity as well, 7 against 8. The table has 20 rows,
// the same number of tiles that EveryShownTileHasItsPictureAndAName counts, so a new category
// needs a row here and a new count there.
const Route kRoutes[] = {
    {Scn::scn_Alphabets, "activityselectionscreen", -1},
    {Scn::scn_Numbers, "activityselectionscreen", -1},
    {Scn::scn_Colors, "activityselectionscreen", -1},
    {Scn::scn_LearnWords, "game9_LearnWords", -1},
    {Scn::scn_Vegetables, "activityselectionscreen", -1},
    {Scn::scn_Animals, "activityselectionscreen", -1},
    {Scn::scn_GoodManners, "activity_goodmanners", -1},
    {Scn::scn_BodyParts, "activityselectionscreen", -1},
    {Scn::scn_Shapes, "activityselectionscreen", -1},
    {Scn::scn_CommunityHelpers, "activityselectionscreen", -1},
    {Scn::scn_Fruits, "activityselectionscreen", -1},
    {Scn::scn_Flowers, "activityselectionscreen", -1},
    {Scn::scn_ConnectTheDots, "game4_connectthedots", -1},
    {Scn::scn_AlphabetWriting, "game5_alphabetwriting", -1},
    {Scn::scn_CursiveWriting, "game6_cursivewriting", -1},
    {Scn::scn_AlphabetsSwarHindi, "hindi_game1_voiceidentify", 7},
    {Scn::scn_AlphabetsConsonentsHindi, "hindi_game1_voiceidentify", 8},
    {Scn::scn_WordsHindi, "hindi_game2_words", -1},
    {Scn::scn_DaysOfWeek, "game7_daysofweek", -1},
    {Scn::scn_MonthsCalendar, "game8_calendarmonths", -1},
};

class MenuRoute : public MenuTest, public ::testing::WithParamInterface<Route> {};

TEST_P(MenuRoute, ATapRecordsTheCategoryAndOpensItsScene) {
    const Route& r = GetParam();
    boot();
    // Set before the menu opens, because the Hindi tiles are hidden without it and their three
    // rows could not be tapped.
    engine().settings().set("hindi_enabled", "1");
    openMenu();
    std::string tile = std::string("Button_") + sceneTypeName(r.category);
    int section = sectionOf(menu(), tile);
    ASSERT_GE(section, 0) << tile << " is on the menu";
    // Section 0 needs no opening step; a tile in section 1 or 2 can be tapped only once its
    // section is showing.
    if (section != 0) openSection(section);
    gm().currentSubActivityType = Sub::actSub_Birds;  // a marker the route may overwrite
    // Both values are read before the tap so that the branch for an unregistered scene can prove
    // the tap left them alone.
    auto typeBefore = gm().currentSceneType;
    std::string prevBefore = gm().PrevSceneName;
    // Starts after the menu is built, so the error count below covers the tap and not the
    // start-up.
    LogCapture log;

    ASSERT_TRUE(hb().tapObject(tile));
    hb().runFrames(2);
    // The registry picks the branch, so a row needs no edit when its scene is registered later: it
    // simply moves to the stricter checks.
    if (engine().registry().has(r.scene)) {
        EXPECT_EQ(gm().currentSceneType, r.category);
        EXPECT_EQ(gm().PrevSceneName, "menuscreen");
        EXPECT_EQ(gm().CurrentSceneName, r.scene);
        // With sub at -1 the marker must survive the tap; with sub at 7 the marker must have been
        // replaced by 7.
        EXPECT_EQ(toInt(gm().currentSubActivityType), r.sub < 0 ? toInt(Sub::actSub_Birds) : r.sub);
        EXPECT_EQ(engine().activeSceneName(), r.scene);
    } else {
        // A scene that is not built yet: the engine says so once, the menu stays and so does
        // the app state.
        EXPECT_EQ(gm().currentSceneType, typeBefore);
        EXPECT_EQ(gm().PrevSceneName, prevBefore);
        EXPECT_EQ(gm().CurrentSceneName, "menuscreen");
        EXPECT_EQ(toInt(gm().currentSubActivityType), toInt(Sub::actSub_Birds));
        EXPECT_EQ(engine().activeSceneName(), "menuscreen");
        int errors = 0;
        for (const auto& l : log.lines()) errors += l.level == platform::LogLevel::Error;
        EXPECT_EQ(errors, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, MenuRoute, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) {
                             // Cuts the four characters "scn_", so scn_Fruits runs as
                             // EveryCategory/Fruits. GoogleTest needs these names to be unique and
                             // made of letters, digits or underscores.
                             return std::string(sceneTypeName(info.param.category)).substr(4);
                         });

TEST_F(MenuTest, RhymesHasNoButtonAndWouldListNothing) {
    openMenu();
    EXPECT_EQ(find("Button_scn_Rhymes"), nullptr);
    // There is no tile to tap, so the route is asked for directly.
    auto route = MenuButtonScript::routeFor(Scn::scn_Rhymes);
    EXPECT_STREQ(route.scene, "activityselectionscreen");
    EXPECT_FALSE(route.setsSubActivity);
}

TEST_F(MenuTest, HindiButtonsAreHiddenUnlessEnabled) {
    const Scn hindi[] = {Scn::scn_AlphabetsSwarHindi, Scn::scn_AlphabetsConsonentsHindi,
                         Scn::scn_WordsHindi};
    // The empty string stands for a setting that is never written, which checks the default:
    // hidden, the same as "0".
    for (const char* setting : {"", "0", "1"}) {
        boot();
        if (*setting) engine().settings().set("hindi_enabled", setting);
        openMenu();
        bool on = std::string(setting) == "1";
        EXPECT_EQ(menu()->isHindiEnabled, on);
        ASSERT_EQ(menu()->hindiThumbs.size(), 3u);
        for (Scn c : hindi) {
            platform::GameObject* tile = find(std::string("Button_") + sceneTypeName(c));
            // A hidden tile still exists in the scene and is only inactive, so it must be found in
            // all three cases.
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->activeSelf(), on) << sceneTypeName(c) << " with '" << setting << "'";
        }
    }
}

TEST_F(MenuTest, ALockedButtonShakesItsPadlockAndOpensNothing) {
    openMenu();
    platform::GameObject* tile = find("Button_scn_Alphabets");
    auto* button = tile->getComponent<MenuButtonScript>();
    button->SetLockActive();
    EXPECT_TRUE(button->LockIcon->activeSelf());
    int shakes = 0;
    // Attached after SetLockActive, so only plays caused by the taps count. The counter is shared
    // by every animation on the padlock, so three taps giving 3 also means one animation plays per
    // tap.
    for (auto* a : button->LockIcon->getComponents<platform::TweenAnimation>())
        a->onPlay.push_back([&] { ++shakes; });
    // A category other than the tile's own, so a locked tap that still recorded Alphabets would be
    // noticed below.
    gm().currentSceneType = Scn::scn_Fruits;

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(hb().tapObject("Button_scn_Alphabets"));
        hb().runSeconds(0.3);
    }
    EXPECT_EQ(shakes, 3);
    EXPECT_EQ(button->image->color, button->LockedColor);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
    EXPECT_EQ(gm().CurrentSceneName, "menuscreen");
    EXPECT_EQ(gm().currentSceneType, Scn::scn_Fruits);
    // The sum takes in both counters, so a locked tap may raise neither of them.
    EXPECT_EQ(ear.audible + ear.silent, 0);
}

// The stored language decides every name on the menu, on its first start.
struct LabelCase {
    const char* stored;
    const char* colors;
    // In the order of the tabs: TabEnglish, TabNumber, TabScience.
    const char* sections[3];
    const char* exit;
    const char* rate;
    const char* langName;
};

TEST_F(MenuTest, NamesFollowTheStoredLanguage) {
    // The last row shows that the stored code must match in case: "por" is not "POR", and the menu
    // falls back to English.
    const LabelCase cases[] = {
        {"POR",
         "Cores",
         {"Letras e palavras", "Números", "Ciências"},
         "Sair",
         "Avalie o app",
         "Português"},
        {"ENG", "Colors", {"Letters and Words", "Numbers", "Science"}, "Exit", "Rate Us", "English"},
        {"por", "Colors", {"Letters and Words", "Numbers", "Science"}, "Exit", "Rate Us", "English"},
    };
    for (const auto& c : cases) {
        resetAppState();
        TempDir dir;
        boot(dir.path);
        // Written before the menu opens, since the names are checked on the menu's first build
        // with no language chosen by hand.
        engine().prefs().setString("lang", c.stored);
        openMenu();
        auto caption = [&](const std::string& tile) {
            return find(tile)->find("Caption")->getComponent<platform::Text>()->text;
        };
        auto label = [&](const std::string& obj) {
            return find(obj)->find("Label")->getComponent<platform::Text>()->text;
        };
        EXPECT_EQ(caption("Button_scn_Colors"), c.colors) << c.stored;
        EXPECT_EQ(label("TabEnglish"), c.sections[0]) << c.stored;
        EXPECT_EQ(label("TabNumber"), c.sections[1]) << c.stored;
        EXPECT_EQ(label("TabScience"), c.sections[2]) << c.stored;
        EXPECT_EQ(label("ExitButton"), c.exit) << c.stored;
        EXPECT_EQ(label("RateButton"), c.rate) << c.stored;
        EXPECT_EQ(label("LanguageButton"), c.langName) << c.stored;
    }
}

TEST_F(MenuTest, EveryShownTileHasItsPictureAndAName) {
    boot();
    engine().settings().set("hindi_enabled", "1");
    openMenu();
    int tiles = 0;
    engine().activeScene()->forEach([&](platform::GameObject* o) {
        auto* b = o->getComponent<MenuButtonScript>();
        if (!b) return;
        ++tiles;
        // The category's number indexes the pictures and both name lists, so all three must keep
        // the order of the enum.
        auto i = static_cast<size_t>(toInt(b->sceneType));
        // A fatal failure here leaves only the lambda, so the walk goes on to the next object.
        ASSERT_NE(b->image->sprite, nullptr);
        EXPECT_FALSE(b->image->sprite->missing) << o->name();
        EXPECT_EQ(b->image->sprite, b->menuButtonSprites[i]) << o->name();
        EXPECT_FALSE(b->buttonNames[i].empty()) << o->name();
        EXPECT_FALSE(b->buttonNames_por[i].empty()) << o->name();
        EXPECT_EQ(o->find("Caption")->getComponent<platform::Text>()->text, b->buttonNames[i]);
    });
    EXPECT_EQ(tiles, 20) << "every category but Rhymes";
}

TEST_F(MenuTest, ChoosingPortugueseRebuildsTheMenuInPortuguese) {
    TempDir dir;
    boot(dir.path);
    openMenu();
    ASSERT_TRUE(hb().tapObject("LanguageButton"));
    ASSERT_TRUE(find("LanguagePanel")->activeSelf());
    // The language in use cannot be chosen again.
    EXPECT_FALSE(find("LanguageEnglish")->getComponent<platform::Button>()->interactable);
    ASSERT_TRUE(hb().tapObject("LanguagePortuguese"));
    EXPECT_EQ(engine().prefs().getString("lang", ""), "POR");
    // Starts after the first build, so the one line counted below can only come from a second
    // build.
    LogCapture log;
    ASSERT_TRUE(hb().tapObject("BackButton"));
    hb().runFrames(2);
    EXPECT_EQ(log.count("savekey is pb_category_0"), 1) << "the menu was built again";
    EXPECT_EQ(find("Button_scn_Animals")->find("Caption")->getComponent<platform::Text>()->text,
              "Animais");
    EXPECT_FALSE(find("LanguagePanel")->activeSelf());
}

// Every button a child can press is at least 96 x 96 units on screen.
void expectBigTargets(platform::Engine& e) {
    e.activeScene()->forEach(
        [&](platform::GameObject* o) {
            if (!o->getComponent<platform::Button>() || !o->hasRect()) return;
            platform::Vec3 c[4];
            o->getWorldCorners(c);
            // Corners 0 and 2 are diagonally opposite, so their difference gives the width and
            // height.
            float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
            // A pop-in animation may still be growing it; compare at full scale.
            float s = o->localScale().x;
            // Dividing undoes the object's own scale: a button caught at scale 0.5 with corners 60
            // apart counts as 120 wide and passes. The x scale serves for the height too, which
            // holds while buttons scale evenly.
            EXPECT_GE(w / s, 96.f) << o->name();
            EXPECT_GE(h / s, 96.f) << o->name();
        },
        false);
}

TEST_F(MenuTest, TouchTargetsAreBigEnoughOnBothScreens) {
    openMenu();
    hb().runSeconds(1);
    expectBigTargets(engine());
    // Sets by hand what a tap on the Animals tile would record, before the selection screen is
    // opened.
    gm().currentSceneType = Scn::scn_Animals;
    gm().GotoScene("activityselectionscreen");
    hb().runSeconds(1);
    // Stops here if the screen did not change, as the check below would otherwise measure the menu
    // a second time and pass.
    ASSERT_EQ(engine().activeSceneName(), "activityselectionscreen");
    expectBigTargets(engine());
}

}  // namespace
}  // namespace pipoca::game::testing
