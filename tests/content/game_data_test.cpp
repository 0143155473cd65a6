// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/game_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/language.h"
#include "content/game_data_loader.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "support/tagged_content.h"

namespace pipoca::game {
namespace {

using Scene = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

using namespace testing;

// Every array filled with tagged entries: "<field><index>", so a lookup tells which array
// and index it came from. Picture arrays hold `n` items, voice and name arrays one more.
void fillAll(GameDataScript& d, int n) {
    // Twelve introductions per language, indexed by slot: colours are slot 2, so the tests expect
    // intro_en2 or intro_pt2 for them.
    d.CategoryIntroVoiceOvers = clips("intro_en", 12);
    d.CategoryIntroVoiceOvers_Por = clips("intro_pt", 12);
    d.maxNumberCount = 51;
    d.number100Sprite = pic("hundred");
    // Expected in place of fruit3 when the language is Portuguese; a tag outside the "fruit"
    // series makes the swap visible.
    d.fruitAvocadoSprite = pic("avocadoPt");
    // By slot; letters and numbers have one voice array for both languages and no names.
    const char* tags[] = {"letter", "digit", "color", "helper", "body",  "veg",
                          "flower", "farm",  "wild",  "bird",   "fruit", "shape"};
    // The tags above are read by slot, so kSlots must not exceed their twelve entries and their
    // order must match the slot order.
    for (size_t slot = 0; slot < GameDataScript::kSlots; ++slot) {
        GameDataScript::Items& row = d.items[slot];
        std::string t = tags[slot];
        row.sprites = pics(t, n);
        // One voice more than pictures, so the item count tells which array was measured: with n =
        // 14 there are 14 pictures but 15 voices.
        row.voices = clips(t + "Vo", n + 1);
        // Slots 0 and 1 keep names, voicesPor and namesPor empty, so a lookup that went to the
        // Portuguese voices for a letter would show up as "none".
        if (slot < 2) continue;
        row.names = names(t + "Name", n + 1);
        row.voicesPor = clips(t + "VoPt", n + 1);
        row.namesPor = names(t + "NamePt", n + 1);
    }
    // Comes after the loop because it replaces what the loop gave this slot. Numbers are looked up
    // by value: pictures exist for digits 0 to 9, and 101 voices cover 0 to 100, so value 57 is
    // numVo57.
    GameDataScript::Items& numbers = d.items[GameDataScript::kNumbersSlot];
    numbers.sprites = pics("digit", 10);
    numbers.voices = clips("numVo", 101);
}

// Builds a new headless engine for each catalogue and resets the shared game and language state
// before and after a test, since a language left at POR would change the lookups of the next one.
class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameManagerScript::resetForTests();
        LanguageData::resetForTests();
    }
    void TearDown() override {
        // The engine goes first, so the scene and its catalogue are destroyed before the shared
        // state is reset.
        backend_.reset();
        GameManagerScript::resetForTests();
        LanguageData::resetForTests();
    }
    // A catalogue created in a scene for the category, after `author` filled its fields.
    GameDataScript* make(Scene scene, Sub sub, const std::string& lang,
                         const std::function<void(GameDataScript&)>& author) {
        // Assigning the new backend alone would construct it while the old one still existed. The
        // reset also ends the life of a catalogue returned by an earlier call, so finish with that
        // one first.
        backend_.reset();  // one engine at a time
        backend_ = std::make_unique<platform::HeadlessBackend>();
        // Must precede start(): the introduction is picked by the language in force then and does
        // not follow later changes.
        LanguageData::SetLanguage(lang);
        GameDataScript* made = nullptr;
        // The lambda holds references to made and author, which end with this call, so it has to
        // run within start() below.
        backend_->engine().registry().add("catalogue", [&](platform::Scene& s) {
            made = s.createObject("GameData")->addComponent<GameDataScript>();
            // The category and sub-activity decide which slot is served, so they are set while the
            // scene is being built. The author callback runs after this and may override them.
            made->openedWith = {scene, SceneTypes::eActivityType::act_VoiceGame, sub};
            author(*made);
        });
        backend_->start("catalogue");
        // The scene keeps ownership; the pointer is good until the next make() or TearDown().
        return made;
    }
    std::unique_ptr<platform::HeadlessBackend> backend_;
};

// A null picture becomes "none", so a failed lookup shows as a readable mismatch and is not
// dereferenced.
std::string nameOf(const SpriteRef& s) {
    return s ? s->name : "none";
}
std::string nameOf(const Clip& c) {
    return c ? c->name() : "none";
}

struct Row {
    Scene scene;
    Sub sub;
    // Doubles as the index of the expected introduction: farm animals are slot 7, hence intro_en7
    // or intro_pt7.
    int slot;
    const char* tag;  // prefix of the category's arrays in fillAll
    bool hasNames;
};

// The selection table: pictures, voices and names by category and language, and the slot.
TEST_F(GameDataTest, EachCategoryServesItsOwnArraysAndIntroduction) {
    // Numbers have their own tests below, so slot 1 is absent. Body parts are paired with the
    // birds sub-activity on purpose of coverage: they must still give slot 4, while the same
    // sub-activity under animals gives slot 9.
    const Row rows[] = {
        {Scene::scn_Alphabets, Sub::actSub_Animals, 0, "letter", false},
        {Scene::scn_Colors, Sub::actSub_Animals, 2, "color", true},
        {Scene::scn_CommunityHelpers, Sub::actSub_Animals, 3, "helper", true},
        {Scene::scn_BodyParts, Sub::actSub_Birds, 4, "body", true},
        {Scene::scn_Vegetables, Sub::actSub_Animals, 5, "veg", true},
        {Scene::scn_Flowers, Sub::actSub_Animals, 6, "flower", true},
        {Scene::scn_Animals, Sub::actSub_DomesticAnimal, 7, "farm", true},
        {Scene::scn_Animals, Sub::actSub_WildAnimal, 8, "wild", true},
        {Scene::scn_Animals, Sub::actSub_Birds, 9, "bird", true},
        {Scene::scn_Fruits, Sub::actSub_Animals, 10, "fruit", true},
        {Scene::scn_Shapes, Sub::actSub_Animals, 11, "shape", true},
    };
    for (const auto& r : rows) {
        for (std::string lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::string(r.tag) + " " + lang);
            bool pt = lang == "POR";
            auto* d = make(r.scene, r.sub, lang, [](GameDataScript& g) { fillAll(g, 14); });
            // The count follows the pictures; the voices and names hold 15.
            EXPECT_EQ(d->numOfItems, 14);
            EXPECT_EQ(nameOf(d->VO_IntroToGame),
                      (pt ? "intro_pt" : "intro_en") + std::to_string(r.slot));
            std::string t = r.tag;
            EXPECT_EQ(nameOf(d->GetSprite(5)), t + "5");
            // Letters have one voice array, so Portuguese still expects letterVo5 where colours
            // expect colorVoPt5.
            bool sharedVoice = r.scene == Scene::scn_Alphabets;
            EXPECT_EQ(nameOf(d->GetAudioClip(5)), t +
                                                      (sharedVoice ? "Vo"
                                                       : pt        ? "VoPt"
                                                                   : "Vo") +
                                                      "5");
            // A served category without names gives an empty string, which differs from the
            // nullopt of an unserved category.
            if (r.hasNames)
                EXPECT_EQ(d->getName(5),
                          std::optional<std::string>(t + (pt ? "NamePt" : "Name") + "5"));
            else
                EXPECT_EQ(d->getName(5), std::optional<std::string>(""));
        }
    }
}

TEST_F(GameDataTest, LookupsFollowTheLanguageOfEachCallButTheIntroIsFixedAtStart) {
    auto* d = make(Scene::scn_Colors, Sub::actSub_Animals, "ENG",
                   [](GameDataScript& g) { fillAll(g, 8); });
    // Changed after start() on the same catalogue, so the checks below separate what was fixed
    // then from what is read at each call.
    LanguageData::SetLanguage("POR");
    EXPECT_EQ(nameOf(d->VO_IntroToGame), "intro_en2");
    EXPECT_EQ(nameOf(d->GetAudioClip(1)), "colorVoPt1");
    EXPECT_EQ(d->getName(1).value_or("?"), "colorNamePt1");
    // Only the exact code counts as Portuguese.
    LanguageData::SetLanguage("por");
    EXPECT_EQ(nameOf(d->GetAudioClip(1)), "colorVo1");
}

TEST_F(GameDataTest, AvocadoIsReplacedOnlyForItemThreeInPortuguese) {
    auto* d = make(Scene::scn_Fruits, Sub::actSub_Animals, "POR",
                   [](GameDataScript& g) { fillAll(g, 12); });
    EXPECT_EQ(nameOf(d->GetSprite(3)), "avocadoPt");
    // A neighbouring item keeps its picture, which pins the swap to index 3.
    EXPECT_EQ(nameOf(d->GetSprite(2)), "fruit2");
    // The swap concerns the picture alone: voice and name still come from the ordinary Portuguese
    // arrays.
    EXPECT_EQ(nameOf(d->GetAudioClip(3)), "fruitVoPt3");
    EXPECT_EQ(d->getName(3).value_or("?"), "fruitNamePt3");
    LanguageData::SetLanguage("ENG");
    EXPECT_EQ(nameOf(d->GetSprite(3)), "fruit3");
}

TEST_F(GameDataTest, NumberRangesCountTheirItemsAndWarnOnceWhenVoicesAreShort) {
    struct Case {
        Sub sub;
        int voices;
        int expectedItems;
        int warnings;
    };
    // The lower range counts 0 to 50, giving 51 items, and the upper one 50. With 30 voices the
    // counts stay the same and one warning is added.
    const Case cases[] = {
        {Sub::actSub_Numbers1to50, 101, 51, 0},
        {Sub::actSub_Numbers51to100, 101, 50, 0},
        {Sub::actSub_Numbers1to50, 30, 51, 1},
        {Sub::actSub_Numbers51to100, 30, 50, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(toInt(c.sub)) + " voices " + std::to_string(c.voices));
        // Capture starts before make() because the warning is logged while the catalogue starts.
        platform::LogCapture log;
        auto* d = make(Scene::scn_Numbers, c.sub, "ENG", [&](GameDataScript& g) {
            fillAll(g, 10);
            // Follows fillAll, which would otherwise put the 101 voices back.
            g.items[GameDataScript::kNumbersSlot].voices = clips("numVo", c.voices);
        });
        EXPECT_EQ(d->numOfItems, c.expectedItems);
        EXPECT_EQ(log.count("Voice Activity : Voiceover Count Less than MaxNumber Count"),
                  c.warnings);
        EXPECT_EQ(nameOf(d->VO_IntroToGame), "intro_en1");
        // Nothing else changes.
        EXPECT_EQ(static_cast<int>(d->items[GameDataScript::kNumbersSlot].voices.size()), c.voices);
    }
}

TEST_F(GameDataTest, NumberPicturesComeOnlyFromTheNumbersCategory) {
    auto* d = make(Scene::scn_Numbers, Sub::actSub_Numbers1to50, "POR",
                   [](GameDataScript& g) { fillAll(g, 10); });
    // 100 has a picture of its own, while single digits index the ten digit pictures.
    EXPECT_EQ(nameOf(d->GetNumberSprite(100)), "hundred");
    EXPECT_EQ(nameOf(d->GetNumberSprite(7)), "digit7");
    EXPECT_EQ(nameOf(d->GetAudioClip(57)), "numVo57");  // one voice array for both languages
    EXPECT_EQ(d->getName(3), std::optional<std::string>(""));

    auto* colours = make(Scene::scn_Colors, Sub::actSub_Animals, "ENG",
                         [](GameDataScript& g) { fillAll(g, 10); });
    // fillAll supplied the hundred and the digits here too, so null shows that the category
    // decides, not the data.
    EXPECT_EQ(colours->GetNumberSprite(100), nullptr);
    EXPECT_EQ(colours->GetNumberSprite(7), nullptr);
}

TEST_F(GameDataTest, UnservedCategoriesKeepTheirAuthoredValuesAndYieldNone) {
    struct Case {
        Scene scene;
        Sub sub;
    };
    // Animals appear here because that category needs the farm, wild or birds sub-activity to
    // select a slot; actSub_Animals selects none.
    const Case cases[] = {{Scene::scn_Animals, Sub::actSub_Animals},
                          {Scene::scn_Rhymes, Sub::actSub_Animals},
                          {Scene::scn_DaysOfWeek, Sub::actSub_Birds}};
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.scene));
        platform::LogCapture log;
        auto* d = make(c.scene, c.sub, "ENG", [](GameDataScript& g) {
            fillAll(g, 8);
            // Values that fillAll does not produce, so an overwrite during start would be noticed:
            // counting the pictures would give 8 instead of 33.
            g.numOfItems = 33;
            g.VO_IntroToGame = clip("authored");
        });
        EXPECT_EQ(d->currentSceneType, c.scene);
        EXPECT_EQ(d->numOfItems, 33);
        EXPECT_EQ(nameOf(d->VO_IntroToGame), "authored");
        EXPECT_EQ(d->GetSprite(0), nullptr);
        EXPECT_EQ(d->GetAudioClip(0), nullptr);
        // nullopt means that the category is not served at all; a served one answers with an empty
        // string when it has no name to give.
        EXPECT_EQ(d->getName(0), std::nullopt);
        // The two lookups log even when they yield nothing.
        EXPECT_EQ(log.count("get Sprite"), 1);
        EXPECT_EQ(log.count("index is 0"), 1);
    }
}

TEST_F(GameDataTest, AnIndexOutsideItsArrayYieldsNone) {
    platform::LogCapture log;
    auto* d = make(Scene::scn_Shapes, Sub::actSub_Animals, "ENG",
                   [](GameDataScript& g) { fillAll(g, 16); });
    // Voices and names hold 17 entries, so 16 would still find one; 17 is the first index outside
    // all three arrays.
    for (int index : {-1, 16 + 1, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(d->GetSprite(index), nullptr);
        EXPECT_EQ(d->GetAudioClip(index), nullptr);
        EXPECT_EQ(d->getName(index), std::optional<std::string>(""));
    }
    EXPECT_EQ(log.count("index is -1"), 1);
    EXPECT_EQ(log.count("get Sprite"), 3);
    auto* n = make(Scene::scn_Numbers, Sub::actSub_Numbers1to50, "ENG",
                   [](GameDataScript& g) { fillAll(g, 10); });
    // The digit pictures end at 9, so 10 is the first value without one.
    EXPECT_EQ(n->GetNumberSprite(10), nullptr);
    EXPECT_EQ(n->GetNumberSprite(-3), nullptr);
    // A short introduction array gives no introduction rather than a crash.
    auto* shortIntro = make(Scene::scn_Shapes, Sub::actSub_Animals, "ENG", [](GameDataScript& g) {
        fillAll(g, 16);
        // Shapes read introduction 11, which an array of three entries cannot supply.
        g.CategoryIntroVoiceOvers = clips("intro_en", 3);
    });
    EXPECT_EQ(shortIntro->VO_IntroToGame, nullptr);
}

// The shipped catalogue, as the scene loads it: for every category the game serves, enough
// items for its rounds, each with a picture, a voice in the current language and a name.
TEST_F(GameDataTest, ShippedCatalogueServesEveryCategoryInBothLanguages) {
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    const struct {
        Scene scene;
        Sub sub;
        // The least number of items accepted, so the catalogue may grow without changing this
        // table.
        int needed;
    } rows[] = {
        {Scene::scn_Alphabets, Sub::actSub_Animals, 24},
        {Scene::scn_Numbers, Sub::actSub_Numbers1to50, 16},
        {Scene::scn_Numbers, Sub::actSub_Numbers51to100, 16},
        {Scene::scn_Colors, Sub::actSub_Animals, 8},
        {Scene::scn_CommunityHelpers, Sub::actSub_Animals, 8},
        {Scene::scn_BodyParts, Sub::actSub_Animals, 8},
        {Scene::scn_Vegetables, Sub::actSub_Animals, 12},
        {Scene::scn_Flowers, Sub::actSub_Animals, 12},
        {Scene::scn_Animals, Sub::actSub_DomesticAnimal, 8},
        {Scene::scn_Animals, Sub::actSub_WildAnimal, 8},
        {Scene::scn_Animals, Sub::actSub_Birds, 12},
        {Scene::scn_Fruits, Sub::actSub_Animals, 12},
        {Scene::scn_Shapes, Sub::actSub_Animals, 16},
    };
    for (const auto& r : rows) {
        for (std::string lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::to_string(toInt(r.scene)) + "/" + std::to_string(toInt(r.sub)) + " " +
                         lang);
            platform::LogCapture log;
            auto* d = make(r.scene, r.sub, lang, [&](GameDataScript& g) {
                // The slot tells the loader which category's voices to decode. A failed ASSERT
                // leaves just this lambda, so make() still carries on and the checks after it run.
                ASSERT_TRUE(loadGameData(g, GameDataScript::introSlot(r.scene, r.sub)));
            });
            ASSERT_GE(d->numOfItems, r.needed);
            ASSERT_NE(d->VO_IntroToGame, nullptr);
            bool numbers = r.scene == Scene::scn_Numbers;
            // Items count from 0 in both ranges; the offset turns item 7 of the upper range into
            // value 57.
            int offset = r.sub == Sub::actSub_Numbers51to100 ? 50 : 0;
            for (int i = 0; i < d->numOfItems; ++i) {
                SCOPED_TRACE(i);
                if (numbers) {
                    int v = i + offset;
                    // A two-digit value is checked through its tens digit: 57 / 10 asks for the
                    // picture of 5.
                    auto p =
                        v < 10 || v == 100 ? d->GetNumberSprite(v) : d->GetNumberSprite(v / 10);
                    ASSERT_TRUE(p && !p->missing);
                } else {
                    auto p = d->GetSprite(i);
                    ASSERT_TRUE(p && !p->missing);
                    bool named = r.scene != Scene::scn_Alphabets;
                    // Letters must have no name and the other categories must have one, so both
                    // directions are checked.
                    EXPECT_EQ(d->getName(i).value_or("").empty(), !named);
                }
                // The offset is 0 outside the upper number range, so this also covers the
                // categories looked up by plain item index.
                ASSERT_NE(d->GetAudioClip(i + offset), nullptr);
            }
            // The capture began before make(), so errors from loading, starting and the lookups
            // above all count.
            for (const auto& l : log.lines())
                EXPECT_NE(l.level, platform::LogLevel::Error) << l.text;
        }
    }
}

}  // namespace
}  // namespace pipoca::game
