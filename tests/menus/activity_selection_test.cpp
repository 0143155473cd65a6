// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The activity selection screen: the whole catalogue of games as a table, in both
// languages, the way back, and what a tap on an activity records.

#include "menus/activity_selection.h"

#include <gmock/gmock.h>

#include "content/catalogue_file.h"
#include "content/catalogue_reader.h"
#include "menu_fixture.h"
#include "support/tween_ids_check.h"

namespace pipoca::game::testing {
namespace {

using platform::Key;
using platform::LogCapture;
using Scn = SceneTypes::eSceneType;
using Act = SceneTypes::eActivityType;

// One expected button of the screen. category and index say where it stands, en and por what its
// label reads, and activity, variant and scene what a tap must record and load.
struct Row {
    Scn category;
    int index;
    const char* en;
    const char* por;
    Act activity;
    // The tests turn -1 into 0 before comparing, so -1 and 0 expect the same value; only a
    // positive variant, such as 5 for "Numbers 0 to 50", asks for something else.
    int variant;  // -1: the button keeps the value the scene gave it (0)
    const char* scene;
};

// The index values of a category must run from 0 without gaps, and there can be at most four,
// because the tests take the row count as the number of visible buttons and index as the button's
// number. A new activity needs its row here as well as in the code's own table.
const Row kTable[] = {
    {Scn::scn_Alphabets, 0, "Alphabets", "Alfabeto", Act::act_VoiceGame, -1,
     "game1_alphabetsidentify"},
    {Scn::scn_Alphabets, 1, "Match Small Letters", "Ligue maiúsculas e minúsculas",
     Act::act_MatchingGame, -1, "game2_matchmaking"},
    {Scn::scn_Alphabets, 2, "Select the Word", "Escolha a palavra", Act::act_SelectFromOptions, -1,
     "game3_picturewords"},
    {Scn::scn_Numbers, 0, "Numbers 0 to 50", "Números de 0 a 50", Act::act_VoiceGame, 5,
     "game1_numbersidentify"},
    {Scn::scn_Numbers, 1, "Numbers 51 to 100", "Números de 51 a 100", Act::act_VoiceGame, 6,
     "game1_numbersidentify"},
    {Scn::scn_Numbers, 2, "Match Numbers", "Conte e ligue", Act::act_MatchingGame, 0,
     "game2_matchcounting"},
    {Scn::scn_Numbers, 3, "Counting Activity", "Vamos contar", Act::act_SelectFromOptions, 0,
     "game3_picturenumber"},
    {Scn::scn_Colors, 0, "Identify Colors", "Identificar cores", Act::act_VoiceGame, -1,
     "game1_voiceidentify"},
    {Scn::scn_Colors, 1, "Match the Color", "Ligue as cores", Act::act_MatchingGame, -1,
     "game2_matchmaking"},
    {Scn::scn_Colors, 2, "Select Object Color", "Cor do objeto", Act::act_SelectFromOptions, -1,
     "game3_picturenumber"},
    {Scn::scn_Vegetables, 0, "Identify Vegetables", "Identificar legumes", Act::act_VoiceGame, -1,
     "game1_voiceidentify"},
    {Scn::scn_Vegetables, 1, "Match Vegetable Names", "Ligue os nomes dos legumes",
     Act::act_MatchingGame, -1, "game2_matchmaking"},
    {Scn::scn_Vegetables, 2, "Color of Vegetable", "Cor do legume", Act::act_SelectFromOptions, -1,
     "game3_picturenumber"},
    {Scn::scn_Animals, 0, "Farm Animals", "Animais da fazenda", Act::act_VoiceGame, 1,
     "game1_voiceidentify"},
    {Scn::scn_Animals, 1, "Wild Animals", "Animais selvagens", Act::act_VoiceGame, 2,
     "game1_voiceidentify"},
    {Scn::scn_Animals, 2, "Match Young Ones", "Ligue os filhotes", Act::act_MatchingGame, 0,
     "game2_matchmaking"},
    {Scn::scn_Animals, 3, "Identify Birds", "Identificar aves", Act::act_VoiceGame, 3,
     "game1_voiceidentify"},
    {Scn::scn_BodyParts, 0, "Identify Bodyparts", "Identificar partes do corpo", Act::act_VoiceGame,
     -1, "game1_voiceidentify"},
    {Scn::scn_BodyParts, 1, "Match the Bodyparts", "Ligue as partes do corpo",
     Act::act_MatchingGame, -1, "game2_matchmaking"},
    {Scn::scn_Shapes, 0, "Identify Shapes", "Identificar formas", Act::act_VoiceGame, -1,
     "game1_voiceidentify"},
    {Scn::scn_Shapes, 1, "Match Number of Sides", "Ligue o número de lados", Act::act_MatchingGame,
     -1, "game2_matchmaking"},
    {Scn::scn_Shapes, 2, "Name of Shapes", "Nomes das formas", Act::act_SelectFromOptions, -1,
     "game3_picturewords"},
    {Scn::scn_CommunityHelpers, 0, "Community Helpers", "Profissões", Act::act_VoiceGame, -1,
     "game1_voiceidentify"},
    {Scn::scn_Fruits, 0, "Identify Fruits", "Identificar frutas", Act::act_VoiceGame, -1,
     "game1_voiceidentify"},
    {Scn::scn_Fruits, 1, "Match Fruit Names", "Ligue os nomes das frutas", Act::act_MatchingGame,
     -1, "game2_matchmaking"},
    {Scn::scn_Fruits, 2, "Color of Fruit", "Cor da fruta", Act::act_SelectFromOptions, -1,
     "game3_picturenumber"},
    {Scn::scn_Flowers, 0, "Identify Flowers", "Identificar flores", Act::act_VoiceGame, -1,
     "game1_voiceidentify"},
    {Scn::scn_Flowers, 1, "Match Name of Flower", "Ligue os nomes das flores",
     Act::act_MatchingGame, -1, "game2_matchmaking"},
    {Scn::scn_Flowers, 2, "Flower Colors", "Cor da flor", Act::act_SelectFromOptions, -1,
     "game3_picturenumber"},
};

// Adds up the comparisons, each worth 0 or 1: scn_Numbers gives 4, scn_CommunityHelpers 1, and a
// category without rows, such as scn_Rhymes, 0.
int activityCount(Scn c) {
    int n = 0;
    for (const auto& r : kTable) n += r.category == c;
    return n;
}

class ActivityScreenTest : public MenuTest {
  protected:
    // The screen as the menu leaves it: the category picked, the menu as home and previous.
    void openFor(Scn category, const std::string& language) {
        // The order matters: boot first, then the state a menu tap would have left, and open last,
        // so that the screen finds its category and language already set when it starts.
        boot();
        gm().HomeSceneName = "menuscreen";
        gm().CurrentSceneName = "activityselectionscreen";
        gm().PrevSceneName = "menuscreen";
        gm().currentSceneType = category;
        LanguageData::currentLanguage = language;
        // The language is held twice, as text and as a number, and both must agree. Any text other
        // than "POR" gets the id 0.
        LanguageData::currentLanguageId = language == "POR" ? 1 : 0;
        open("activityselectionscreen");
    }
    // Also used for buttons that are switched off, since the tests ask them for activeSelf().
    platform::GameObject* button(int i) { return find("GameButton" + std::to_string(i)); }
    // Goes through the button's "Label" child without null checks, so a missing button or label
    // crashes the test instead of failing an expectation.
    std::string label(int i) {
        return button(i)->find("Label")->getComponent<platform::Text>()->text;
    }
};

// Holds its own copy of the row, so one table row can serve two cases that differ only in
// language.
struct TableCase {
    Row row;
    bool portuguese;
};

// The screen fixture does not derive from TestWithParam, so the parameter interface is mixed in
// here; TEST_P and GetParam() need it.
class ActivityRow : public ActivityScreenTest, public ::testing::WithParamInterface<TableCase> {};

// Opens the row's category, compares the button with the row, then taps it. What must follow
// depends on whether the engine knows the row's scene: either everything is recorded and the scene
// changes, or one error is logged and the state stays as it was.
TEST_P(ActivityRow, ShowsItsButtonAndATapRecordsTheActivity) {
    const Row& r = GetParam().row;
    openFor(r.category, GetParam().portuguese ? "POR" : "ENG");
    // All four buttons exist in every category, and those past the row count must be off. Colors
    // has three rows, so buttons 0 to 2 are on and button 3 is off.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(button(i)->activeSelf(), i < activityCount(r.category)) << "button " << i;

    platform::GameObject* b = button(r.index);
    auto* script = b->getComponent<GameButtonScript>();
    EXPECT_EQ(label(r.index), GetParam().portuguese ? r.por : r.en);
    EXPECT_EQ(script->activityType, r.activity);
    EXPECT_EQ(toInt(script->subActivityType), r.variant < 0 ? 0 : r.variant);
    // Stops the test here on a null sprite, because the next line reads through it.
    ASSERT_NE(script->thumbnail->sprite, nullptr);
    EXPECT_FALSE(script->thumbnail->sprite->missing);
    auto* screen =
        find("ActivitySelectionController")->getComponent<ActivitySelectionSceneScript>();
    // The thumbnail must be the very entry at the row's index in the category's list, which
    // catches pictures that are present but in the wrong order.
    EXPECT_EQ(script->thumbnail->sprite, (*screen->thumbsFor(r.category))[r.index]);

    // A non-zero value is planted so that a row expecting 0 passes only if the tap really writes
    // it, and so that a refused tap can be seen to leave it alone. The previous scene is set to
    // the menu for the same reason.
    gm().currentSubActivityType = SceneTypes::eSubActivityType::actSub_Numbers51to100;
    gm().PrevSceneName = "menuscreen";
    // Starts after the screen has opened, so the lines written while opening do not count towards
    // the single error expected below.
    LogCapture log;
    auto activityBefore = gm().currentActivityType;
    ASSERT_TRUE(hb().tapObject(b->name()));
    EXPECT_EQ(ear.audible, 0) << "the screen plays no sound for an activity";
    hb().runFrames(2);
    // Asks the registry instead of listing the finished games here, so a row moves to the stricter
    // branch by itself once its scene is registered.
    if (engine().registry().has(r.scene)) {
        EXPECT_EQ(gm().currentActivityType, r.activity);
        EXPECT_EQ(toInt(gm().currentSubActivityType), r.variant < 0 ? 0 : r.variant);
        EXPECT_EQ(gm().PrevSceneName, "activityselectionscreen");
        EXPECT_EQ(gm().CurrentSceneName, r.scene);
        EXPECT_EQ(engine().activeSceneName(), r.scene);
    } else {
        // A game not built yet: refused once, and the way back stays as it was.
        EXPECT_EQ(gm().currentActivityType, activityBefore);
        EXPECT_EQ(gm().currentSubActivityType, SceneTypes::eSubActivityType::actSub_Numbers51to100);
        EXPECT_EQ(gm().PrevSceneName, "menuscreen");
        EXPECT_EQ(gm().CurrentSceneName, "activityselectionscreen");
        EXPECT_EQ(engine().activeSceneName(), "activityselectionscreen");
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
    }
}

// Pairs each row with English and then Portuguese, so 29 rows make 58 cases.
std::vector<TableCase> allCases() {
    std::vector<TableCase> out;
    for (const auto& r : kTable)
        for (bool por : {false, true}) out.push_back({r, por});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ActivityRow, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             // GoogleTest wants unique names made of plain characters. Cutting the
                             // first four characters takes off "scn_", and the index and language
                             // keep the names apart: Colors row 0 in English becomes "Colors0Eng".
                             return std::string(sceneTypeName(info.param.row.category)).substr(4) +
                                    std::to_string(info.param.row.index) +
                                    (info.param.portuguese ? "Por" : "Eng");
                         });

// Compares only the number of activities, per category and in total; the contents of each row are
// checked by the ActivityRow cases.
TEST(ActivityCatalogue, TheCodeTableMatchesTheTestTableRowForRow) {
    int rows = 0;
    // Walks the whole enum and not just the table, so a category without rows must have an empty
    // list in the code too.
    for (int c = 0; c < toInt(Scn::scn_CategoryMax); ++c) {
        auto category = static_cast<Scn>(c);
        const auto& acts = activitiesOf(category);
        ASSERT_EQ(static_cast<int>(acts.size()), activityCount(category))
            << sceneTypeName(category);
        rows += static_cast<int>(acts.size());
    }
    // With every category already equal, this can differ only if a test row has a category outside
    // the range walked above.
    EXPECT_EQ(rows, static_cast<int>(std::size(kTable)));
}

// A null scene name is the answer for a pair that has no game. The last check shows that this is
// decided by the pair and not by the table: scn_Rhymes has no rows, yet a voice game for it still
// gets a scene.
TEST(ActivityCatalogue, AnActivityThatDoesNotFitItsCategoryLoadsNothing) {
    EXPECT_EQ(GameButtonScript::sceneFor(Act::act_MatchingGame, Scn::scn_CommunityHelpers),
              nullptr);
    EXPECT_EQ(GameButtonScript::sceneFor(Act::act_SelectFromOptions, Scn::scn_Animals), nullptr);
    EXPECT_EQ(GameButtonScript::sceneFor(Act::act_CategoryMax, Scn::scn_Colors), nullptr);
    EXPECT_STREQ(GameButtonScript::sceneFor(Act::act_VoiceGame, Scn::scn_Rhymes),
                 "game1_voiceidentify");
}

// The labels are content: every activity of every row has one in each language, and the
// content lists no activity the game does not offer.
TEST(ActivityCatalogue, TheContentLabelsEveryActivityInBothLanguages) {
    // No fixture runs here, so the test has to point the assets at their folder before loading.
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    CatalogueFile f;
    ASSERT_TRUE(f.load("catalogue/activities.json"));
    CatalogueReader r(f, "ActivitySelectionSceneScript");
    for (const auto& row : activityCategories()) {
        // Each category's prefix builds the names of three parallel lists, whose entries belong
        // together by position.
        std::string prefix = row.contentPrefix;
        std::vector<std::string> en, por;
        std::vector<SpriteRef> thumbs;
        r.read(prefix + "Labels", en);
        r.read(prefix + "Labels_Por", por);
        r.read(prefix + "ThumbSprites", thumbs);
        EXPECT_EQ(en.size(), row.activities.size()) << prefix;
        EXPECT_EQ(por.size(), row.activities.size()) << prefix;
        EXPECT_EQ(thumbs.size(), row.activities.size()) << prefix;
        // Stops at the shorter list, so a difference in length, already reported above, does not
        // lead to a read past the end.
        for (size_t i = 0; i < en.size() && i < por.size(); ++i) {
            EXPECT_FALSE(en[i].empty()) << prefix << i;
            EXPECT_FALSE(por[i].empty()) << prefix << i;
        }
    }
    EXPECT_TRUE(r.finish());
}

TEST_F(ActivityScreenTest, CategoriesWithoutActivitiesShowAnEmptyScreen) {
    for (Scn c : {Scn::scn_Rhymes, Scn::scn_LearnWords, Scn::scn_ConnectTheDots}) {
        resetAppState();
        // Must exist before openFor, because the expected line is logged while the screen opens.
        LogCapture log;
        openFor(c, "ENG");
        EXPECT_TRUE(log.contains(std::string("Activity Selection of type ") + sceneTypeName(c)));
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(button(i)->activeSelf());
        EXPECT_EQ(gm().CurrentSceneName, "activityselectionscreen");
    }
}

TEST_F(ActivityScreenTest, TheTitleNamesTheCategoryInTheCurrentLanguage) {
    struct Case {
        Scn category;
        const char* lang;
        const char* title;
    } cases[] = {{Scn::scn_Colors, "ENG", "Colors"},
                 {Scn::scn_Colors, "POR", "Cores"},
                 {Scn::scn_Animals, "POR", "Animais"}};
    for (const auto& c : cases) {
        // Each case boots again within one test, so the state and language of the case before are
        // cleared first.
        resetAppState();
        openFor(c.category, c.lang);
        EXPECT_EQ(find("Title")->getComponent<platform::Text>()->text, c.title);
        EXPECT_FALSE(find("CategoryPicture")->getComponent<platform::Image>()->sprite->missing);
    }
}

// Runs the same checks for the key and for the button: one sound at once, then the menu two frames
// later.
TEST_F(ActivityScreenTest, BackKeyAndBackButtonClickAndReturnToTheMenu) {
    for (bool key : {true, false}) {
        resetAppState();
        openFor(Scn::scn_Fruits, "ENG");
        gm().PrevSceneName = "game1_voiceidentify";  // back ignores where a game would return
        if (key)
            hb().key(Key::Escape);
        else
            ASSERT_TRUE(hb().tapObject("BackButton"));
        EXPECT_EQ(ear.audible, 1);
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), "menuscreen");
        EXPECT_FALSE(hb().app().quitRequested) << "one back key press leaves only this screen";
    }
}

// Uses the plain menu fixture, so the category and scene names come from real taps and not from
// openFor. It ends with the tap on the activity, checking what was recorded.
TEST_F(MenuTest, FromTheMenuToAnActivityAndBack) {
    openMenu();
    openSection(1);
    ASSERT_TRUE(hb().tapObject("Button_scn_Colors"));
    hb().runFrames(2);
    ASSERT_EQ(engine().activeSceneName(), "activityselectionscreen");
    EXPECT_EQ(gm().CurrentSceneName, "activityselectionscreen");
    EXPECT_EQ(gm().currentSceneType, Scn::scn_Colors);
    // Only two frames have run since the scene changed; this gives the new screen time before its
    // button is tapped.
    hb().runSeconds(0.6);
    ASSERT_TRUE(hb().tapObject("GameButton0"));
    EXPECT_EQ(gm().currentActivityType, Act::act_VoiceGame);
    EXPECT_EQ(gm().PrevSceneName, "activityselectionscreen");
    EXPECT_EQ(gm().CurrentSceneName, "game1_voiceidentify");
}

// GameButton3 is expected as well, although Colors leaves it switched off: the id belongs to all
// four buttons, whatever the category shows.
TEST_F(ActivityScreenTest, EachTweenIdReachesExactlyItsObjects) {
    openFor(Scn::scn_Colors, "ENG");
    expectTweenIdsReach(engine(), {{ui::ids::kScaleIn,
                                    {"GameButton0", "GameButton1", "GameButton2", "GameButton3"}}});
}

}  // namespace
}  // namespace pipoca::game::testing
