// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The item, matching, selection and letter-and-number catalogues refuse arrays shorter than their
// category needs: one error line naming the file, the class and the field, and the category's
// scene shows its friendly card instead of blank cards that still score.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/scene_catalogue.h"
#include "content/game_data_language_loader.h"
#include "content/match_game_data_loader.h"
#include "content/word_select_data_loader.h"
#include "games/matching/match_round.h"
#include "games/quiz/identify_objects.h"
#include "games/quiz/word_select.h"
#include "games/showtell/show_letters.h"
#include "platform/assets.h"
#include "platform/prefs.h"
#include "support/scene_test.h"

namespace pipoca::game {
namespace {

namespace fs = std::filesystem;
using Scene = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;
using nlohmann::json;

// An asset root that is the shipped one but for one catalogue file changed by `edit` (given
// the file's whole JSON): every other entry links to the shipped file.
class EditedContent {
  public:
    EditedContent(const std::string& file, const std::function<void(json&)>& edit) {
        fs::path shipped = PIPOCA_ASSET_DIR;
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "catalogue")
                fs::create_directory_symlink(e.path(), fs::path(dir_.path) / e.path().filename());
        fs::path cat = fs::path(dir_.path) / "catalogue";
        fs::create_directories(cat);
        for (const auto& e : fs::directory_iterator(shipped / "catalogue"))
            if (e.path().filename() != file)
                fs::create_symlink(e.path(), cat / e.path().filename());

        std::string text;
        EXPECT_TRUE(platform::Assets::readText("catalogue/" + file, text));
        json root = json::parse(text);
        edit(root);
        std::ofstream(cat / file) << root.dump();
    }
    const std::string& root() const { return dir_.path; }
    std::string file(const std::string& name) const { return "catalogue/" + name; }

  private:
    // root() returns a reference into this member, so it is valid only while the ShortContent
    // lives.
    testing::TempDir dir_;
};

// Cuts a class's array down to `keep` entries, whatever kind of field it is.
void cut(json& root, const std::string& cls, const std::string& field, size_t keep) {
    bool done = false;
    for (auto& [kind, fields] : root["catalogues"][cls].items()) {
        if (!fields.is_object() || !fields.contains(field) || kind == "origins") continue;
        // A field said in every language is cut in each of them.
        json& value = fields[field];
        std::vector<json*> arrays;
        if (value.is_object())
            for (auto& [code, list] : value.items()) arrays.push_back(&list);
        else
            arrays.push_back(&value);
        for (json* array : arrays) {
            EXPECT_GT(array->size(), keep) << field;
            array->erase(array->begin() + static_cast<std::ptrdiff_t>(keep), array->end());
        }
        done = true;
    }
    EXPECT_TRUE(done) << cls << "." << field;
}

// The shipped content but for one array cut down to `keep` entries.
class ShortContent : public EditedContent {
  public:
    ShortContent(const std::string& file, const std::string& cls, const std::string& field,
                 size_t keep)
        : EditedContent(file, [&](json& root) { cut(root, cls, field, keep); }) {}
};

// Keeps the errors in the order they were logged and drops other levels, so callers can compare
// the whole list exactly.
std::vector<std::string> errorsOf(const platform::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == platform::LogLevel::Error) out.push_back(l.text);
    return out;
}

// Loads the cut file with the catalogue's own loader, for `only` as a scene would, and says
// which categories it refused.
struct Loaded {
    bool whole = false;
    // Holds a lambda that refers to the catalogue object of the current pass, so it may be called
    // only inside that pass.
    std::function<bool(Scene)> isShort;
};

// One cut and the complaint it must cause. `keep` is below `need`, and both numbers appear in the
// expected line: "has 20 entries, needs at least 52".
struct LoaderCase {
    const char* file;
    const char* cls;
    const char* field;
    size_t keep;
    size_t need;
    // The one category that must be refused. It may differ from the one loaded, because lengths
    // are checked for the whole file.
    Scene shortCategory;
    Scene loadedFor;  // the scene's category: the cut array may not even be decoded
};

class CatalogueStrictTest : public testing::SceneTest {};

TEST_F(CatalogueStrictTest, AShortArrayGivesOneLineNamingFileClassAndField) {
    const LoaderCase cases[] = {
        // The empty colour swatches once dealt four blank cards that still scored.
        {"word_select_data.json", "WordSelectData", "colorSprites", 0, 12, Scene::scn_Colors,
         Scene::scn_Colors},
        // Two words for each of 26 letters.
        {"word_select_data.json", "WordSelectData", "itemSprites", 20, 52, Scene::scn_Alphabets,
         Scene::scn_Colors},
        // Fewer titles than swatches: the last questions would have no picture.
        {"word_select_data.json", "WordSelectData", "fruitItemSprites", 3, 8, Scene::scn_Fruits,
         Scene::scn_Fruits},
        {"word_select_data.json", "WordSelectData", "shapesNames_por", 10, 16, Scene::scn_Shapes,
         Scene::scn_Alphabets},
        {"word_select_data.json", "WordSelectData", "alphabetsVO", 25, 26, Scene::scn_Alphabets,
         Scene::scn_Alphabets},
        // A set joins four pairs.
        {"match_game_data.json", "MatchGameData", "shapeBaseSprites", 3, 4, Scene::scn_Shapes,
         Scene::scn_Shapes},
        {"match_game_data.json", "MatchGameData", "colorMatchSprites", 5, 12, Scene::scn_Colors,
         Scene::scn_Colors},
        {"match_game_data.json", "MatchGameData", "fruitsMatchNames_por", 11, 12, Scene::scn_Fruits,
         Scene::scn_Colors},
        {"match_game_data.json", "MatchGameData", "animalMatchVO_Por", 0, 12, Scene::scn_Animals,
         Scene::scn_Colors},
        // Numbers are spoken by value, from nought to a hundred, and drawn from ten digits.
        {"game_data_language.json", "GameDataLanguageScript", "numberVoiceOvers_Por", 100, 101,
         Scene::scn_Numbers, Scene::scn_Alphabets},
        {"game_data_language.json", "GameDataLanguageScript", "numberSprites", 9, 10,
         Scene::scn_Numbers, Scene::scn_Numbers},
        {"game_data_language.json", "GameDataLanguageScript", "englishAlphabetSprites", 25, 26,
         Scene::scn_Alphabets, Scene::scn_Numbers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.field);
        ShortContent content(c.file, c.cls, c.field, c.keep);
        // Switched only after the cut copy exists, since building it reads the shipped file
        // through the old root.
        platform::Assets::setRoot(content.root());
        const std::string file = content.file(c.file);
        platform::LogCapture log;
        Loaded got;
        // Fresh objects for each pass, so a category refused in one case cannot still be marked in
        // the next. Only the one matching the case's class is loaded.
        WordSelectData words;
        MatchGameData pairs;
        GameDataLanguageScript letters;
        if (std::string(c.cls) == "WordSelectData") {
            got.whole = loadWordSelectData(words, c.loadedFor, file);
            got.isShort = [&](Scene s) { return words.shortCategories.has(s); };
        } else if (std::string(c.cls) == "MatchGameData") {
            got.whole = loadMatchGameData(pairs, c.loadedFor, file);
            got.isShort = [&](Scene s) { return pairs.shortCategories.has(s); };
        } else {
            got.whole = loadGameDataLanguage(letters, c.loadedFor, file);
            got.isShort = [&](Scene s) { return letters.shortCategories.has(s); };
        }
        // False even when the scene's own category is intact: with itemSprites cut, a load for the
        // colours still reports the file as not whole.
        EXPECT_FALSE(got.whole);
        // Comparing whole lists also rules out a second error, such as one for each question that
        // would have used the missing entries.
        EXPECT_EQ(errorsOf(log),
                  std::vector<std::string>{file + ": " + c.cls + "." + c.field + ": has " +
                                           std::to_string(c.keep) + " entries, needs at least " +
                                           std::to_string(c.need)});
        // Walks all categories, so the test fails both when the right one is not refused and when
        // a neighbour is refused with it.
        for (int i = 0; i < toInt(Scene::scn_CategoryMax); ++i) {
            auto s = static_cast<Scene>(i);
            EXPECT_EQ(got.isShort(s), s == c.shortCategory) << i;
        }
        // Needed before the next pass, whose ShortContent reads the complete file through this
        // root.
        platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    }

    // The shipped files are whole.
    platform::LogCapture log;
    WordSelectData words;
    MatchGameData pairs;
    GameDataLanguageScript letters;
    // Called without a category or a file, so the loaders fall back on their defaults, under the
    // root restored by the loop.
    EXPECT_TRUE(loadWordSelectData(words));
    EXPECT_TRUE(loadMatchGameData(pairs));
    EXPECT_TRUE(loadGameDataLanguage(letters));
    EXPECT_EQ(errorsOf(log), std::vector<std::string>{});
}

// The first four fields describe the cut. The others are the choices a child would have made on
// the way to the scene.
struct SceneCase {
    const char* file;
    const char* cls;
    const char* field;
    // No needed length is given, because this test matches the error line only up to "has".
    size_t keep;
    Scene category;
    SceneTypes::eActivityType activity;
    Sub sub;
    const char* scene;
};

// The child opens the refused category: the scene stands with its bar and a friendly card,
// deals nothing, and taps anywhere below the bar neither score nor break anything.
TEST_F(CatalogueStrictTest, ARefusedCategoryOpensOnAFriendlyCardThatDealsNothing) {
    using Act = SceneTypes::eActivityType;
    const SceneCase cases[] = {
        // The empty colour swatches once dealt four blank cards that still scored.
        {"game_data.json", "GameDataScript", "colorSprites", 0, Scene::scn_Colors,
         Act::act_VoiceGame, Sub::actSub_Animals, scenes::kVoiceIdentify},
        {"game_data.json", "GameDataScript", "birdNames_Por", 3, Scene::scn_Animals,
         Act::act_VoiceGame, Sub::actSub_Birds, scenes::kVoiceIdentify},
        {"word_select_data.json", "WordSelectData", "colorSprites", 0, Scene::scn_Colors,
         Act::act_SelectFromOptions, Sub::actSub_Animals, scenes::kPictureNumber},
        {"word_select_data.json", "WordSelectData", "itemNames_por", 51, Scene::scn_Alphabets,
         Act::act_SelectFromOptions, Sub::actSub_Animals, scenes::kPictureWords},
        {"match_game_data.json", "MatchGameData", "colorMatchSprites", 5, Scene::scn_Colors,
         Act::act_MatchingGame, Sub::actSub_Animals, scenes::kMatchMaking},
        {"match_game_data.json", "MatchGameData", "countMatchSprites", 2, Scene::scn_Numbers,
         Act::act_MatchingGame, Sub::actSub_Animals, scenes::kMatchCounting},
        {"game_data_language.json", "GameDataLanguageScript", "numberSprites", 9,
         Scene::scn_Numbers, Act::act_VoiceGame, Sub::actSub_Numbers1to50,
         scenes::kNumbersIdentify},
        {"game_data_language.json", "GameDataLanguageScript", "portugeseVoiceOvers", 20,
         Scene::scn_Alphabets, Act::act_VoiceGame, Sub::actSub_Animals, scenes::kAlphabetsIdentify},
    };
    for (const auto& c : cases) {
        // A cut array can belong to one language, as birdNames_Por does, yet the category must be
        // refused in both.
        for (std::string lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::string(c.scene) + " " + c.field + " " + lang);
            ShortContent content(c.file, c.cls, c.field, c.keep);
            platform::Assets::setRoot(content.root());
            // The root already points at the cut copy, so whatever the scene loads comes from
            // there.
            auto& hb = launch();
            LanguageData::SetLanguage(lang);
            auto& app = GameManagerScript::Instance();
            // These fields stand in for the walk through the menus. They must be set before
            // start(), because the scene's catalogue reads the category as it starts.
            app.HomeSceneName = scenes::kMenu;
            app.PrevSceneName = scenes::kActivitySelection;
            app.currentSceneType = c.category;
            app.currentActivityType = c.activity;
            app.currentSubActivityType = c.sub;
            app.CurrentSceneName = c.scene;
            // Marks the matching tutorial as already shown, so that a first-run tutorial plays no
            // part in the matching cases.
            engine().prefs().setInt(app.saveprefix_tutMatchGameTutorialShown, 1);
            hb.start(c.scene);
            hb.runSeconds(2.5);

            platform::GameObject* card = engine().find("ComingSoon");
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(card->activeInHierarchy());
            // Nine columns by seven rows, 63 taps from (160, 170) to (1120, 560). The steps are
            // whole numbers, so the last column and row are reached exactly.
            for (float x = 160; x <= 1120; x += 120)
                for (float y = 170; y <= 560; y += 65) hb.tap({x, y});
            // Gives delayed effects of the taps, such as a score or a change of scene, time to
            // show before the checks.
            hb.runSeconds(2);

            EXPECT_EQ(engine().activeSceneName(), c.scene);
            // One error for the whole run means that neither play nor taps add more. It asserts
            // because the next check reads the first entry.
            ASSERT_EQ(log.errorCount(), 1) << ::testing::PrintToString(log.errors());
            EXPECT_NE(log.errors()[0].find(std::string(c.cls) + "." + c.field + ": has"),
                      std::string::npos);
            // find() gives null where the scene has no such manager, so one loop body serves all
            // scenes and each block runs only where it applies.
            if (auto* m = find<IdentifyObjectsGameManager>()) {
                EXPECT_EQ(m->score, 0);
                for (auto* o : m->optionsArray) EXPECT_FALSE(o->activeInHierarchy());
            }
            if (auto* m = find<WordSelectManager>()) {
                EXPECT_EQ(m->numRounds, 0);
                EXPECT_EQ(m->score, 0);
                // Zero rounds must not count as all rounds played, or the refused scene would end
                // as a finished game.
                EXPECT_FALSE(m->isGameOver());
            }
            if (auto* m = find<MatchRoundManager>()) {
                EXPECT_EQ(m->maxNumOfSets, 0);
                EXPECT_EQ(m->roundScore, 0);
            }
            if (auto* m = find<ShowLettersGameManager>()) {
                EXPECT_EQ(m->itemCount(), 0);
            }
            // Also covers the letters and numbers scenes, whose block above checks only the item
            // count and no score.
            EXPECT_EQ(countHeard("right"), 0);
            // The engine goes first, while the cut files it was started on still exist. Only then
            // is the root put back for the next pass.
            backend_.reset();
            platform::Assets::setRoot(PIPOCA_ASSET_DIR);
        }
    }
}

// The carousels and the story load their lists without a category table: a list shorter than
// the months, days, words or manners, or a background id that is no id, once gave blank cards
// with no word. Each names the file, the class, the field (and the entry) on loading, and the
// scene still opens.
TEST_F(CatalogueStrictTest, CarouselsAndTheStoryNameShortListsAndBadIds) {
    struct Case {
        const char* file;
        std::function<void(json&)> edit;
        const char* scene;
        Scene category;
        std::vector<std::string> errors;
    };
    auto backgroundId = [](json id) {
        return [id](json& root) {
            root["catalogues"]["GoodMannersManager"]["numbers"]["backgroundIds"][2] = id;
        };
    };
    const std::string manners = "catalogue/good_manners.json: GoodMannersManager.";
    const std::string cards = "catalogue/flashcards.json: ";
    const Case cases[] = {
        {"flashcards.json",
         [](json& root) {
             cut(root, "CalendarManager", "MonthsImages", 1);
             cut(root, "CalendarManager", "calendarNames", 3);
         },
         scenes::kCalendarMonths,
         Scene::scn_MonthsCalendar,
         {cards + "CalendarManager.MonthsImages: has 1 entries, needs at least 12",
          cards + "CalendarManager.calendarNames: has 3 entries, needs at least 12"}},
        {"flashcards.json",
         [](json& root) { cut(root, "DaysOfWeekManager", "DayOfWeekVOs_Por", 5); },
         scenes::kDaysOfWeek,
         Scene::scn_DaysOfWeek,
         {cards + "DaysOfWeekManager.DayOfWeekVOs_Por: has 5 entries, needs at least 7"}},
        {"flashcards.json",
         [](json& root) { cut(root, "LearnWords", "englishwordsNames_por", 25); },
         scenes::kLearnWords,
         Scene::scn_LearnWords,
         {cards + "LearnWords.englishwordsNames_por: has 25 entries, needs at least 26"}},
        {"good_manners.json",
         [](json& root) { cut(root, "GoodMannersManager", "goodMannerVOs", 9); },
         scenes::kGoodManners,
         Scene::scn_GoodManners,
         {manners + "goodMannerVOs: has 9 entries, needs at least 10"}},
        {"good_manners.json",
         backgroundId(99),
         scenes::kGoodManners,
         Scene::scn_GoodManners,
         {manners + "backgroundIds[2]: 99 is not an id from 0 to 1"}},
        {"good_manners.json",
         backgroundId(-1),
         scenes::kGoodManners,
         Scene::scn_GoodManners,
         {manners + "backgroundIds[2]: -1 is not an id from 0 to 1"}},
        {"good_manners.json",
         backgroundId(2147483647),
         scenes::kGoodManners,
         Scene::scn_GoodManners,
         {manners + "backgroundIds[2]: 2147483647 is not an id from 0 to 1"}},
        {"good_manners.json",
         backgroundId(0.5),
         scenes::kGoodManners,
         Scene::scn_GoodManners,
         {manners + "backgroundIds[2]: 0.5 is not an id from 0 to 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errors[0]);
        EditedContent content(c.file, c.edit);
        platform::Assets::setRoot(content.root());
        auto& hb = launch();
        auto& app = GameManagerScript::Instance();
        app.HomeSceneName = app.PrevSceneName = scenes::kMenu;
        app.currentSceneType = c.category;
        app.CurrentSceneName = c.scene;
        hb.start(c.scene);
        hb.runSeconds(3);
        EXPECT_EQ(engine().activeSceneName(), c.scene);
        EXPECT_EQ(log.errors(), c.errors);
        backend_.reset();
        platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    }
    // The shipped files load without a word.
    for (const char* scene : {scenes::kCalendarMonths, scenes::kDaysOfWeek, scenes::kLearnWords,
                              scenes::kGoodManners}) {
        SCOPED_TRACE(scene);
        auto& hb = launch();
        GameManagerScript::Instance().HomeSceneName = scenes::kMenu;
        hb.start(scene);
        hb.runSeconds(1);
        EXPECT_EQ(log.errors(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace pipoca::game
