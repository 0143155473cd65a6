// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/word_select_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/language.h"
#include "content/word_select_data_loader.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "support/game_fixture.h"
#include "support/tagged_content.h"

namespace pipoca::game {
namespace {

using Scene = SceneTypes::eSceneType;

using namespace testing;

// Every array tagged with its field, so a lookup shows which array and index answered. Each
// category gets its own lengths (rounds r, items r + 2) so the counts show their source.
void fillAll(WordSelectData& d) {
    // The pointer from itemsOf is dereferenced unchecked, so row may only be given a category that
    // has arrays of its own.
    auto row = [&d](Scene scene) -> WordSelectData::Items& { return *d.itemsOf(scene); };
    WordSelectData::Items& letters = row(Scene::scn_Alphabets);
    // Five titles against ten options, names and voices: the table below expects 5 rounds and 10
    // items for letters, so swapped counts would show.
    letters.titles = pics("letter", 5);
    letters.titleVoices = clips("letterVo", 5);
    letters.titleVoicesPor = clips("letterVoPt", 5);
    letters.intro = clips("startsWith", 1)[0];
    letters.introPor = clips("startsWithPt", 1)[0];
    letters.options = pics("word", 10);
    letters.optionsPor = pics("wordPt", 10);
    letters.names = names("wordName", 10);
    letters.namesPor = names("wordNamePt", 10);
    letters.voices = clips("wordVo", 10);
    letters.voicesPor = clips("wordVoPt", 10);
    // The picture categories: title pictures, option pictures and option voices.
    const struct {
        // Title and option arrays differ by one in each row. Numbers has 7 titles and 6 options,
        // and the table below expects 7 items and 6 rounds.
        Scene scene;
        const char* title;
        int titles;
        const char* option;
        int options;
        const char* voice;
    } rows[] = {{Scene::scn_Numbers, "count", 7, "number", 6, "countVo"},
                {Scene::scn_Colors, "thing", 8, "splat", 7, "colorVo"},
                {Scene::scn_Fruits, "fruit", 9, "fruitSplat", 8, "fruitVo"},
                {Scene::scn_Vegetables, "veg", 10, "vegSplat", 9, "vegVo"},
                {Scene::scn_Flowers, "flower", 11, "flowerSplat", 10, "flowerVo"}};
    for (const auto& r : rows) {
        WordSelectData::Items& items = row(r.scene);
        items.titles = pics(r.title, r.titles);
        items.options = pics(r.option, r.options);
        // Voices are as many as the titles, not the options. No names are set for these
        // categories, so the name lookup has to find them elsewhere.
        items.voices = clips(r.voice, r.titles);
        items.voicesPor = clips(std::string(r.voice) + "Pt", r.titles);
    }
    // Shapes get no option pictures, so asking for one must give none even at a small index.
    WordSelectData::Items& shapes = row(Scene::scn_Shapes);
    shapes.titles = pics("shape", 11);
    shapes.names = names("shapeName", 12);
    shapes.namesPor = names("shapeNamePt", 12);
    shapes.voices = clips("shapeVo", 12);
    shapes.voicesPor = clips("shapeVoPt", 12);
    // Seven clips, so that index 6, the one expected for Numbers, exists.
    d.selectIntroVOs = clips("intro", 7);
    d.selectIntroVOs_Por = clips("introPt", 7);
}

class WordSelectDataTest : public testing::GameTest {
  protected:
    // Starts a fresh scene holding one component and returns it. The scene owns the component, so
    // the pointer is dead after the next make; fetch a new one for each case.
    WordSelectData* make(Scene scene, const std::string& lang,
                         const std::function<void(WordSelectData&)>& author = fillAll) {
        // Destroys the old backend first. With the assignment alone the new one would be built
        // while the old one still lived.
        backend_.reset();
        backend_ = std::make_unique<platform::HeadlessBackend>();
        // Set before the scene starts, so whatever the component does at start already runs in
        // this language.
        LanguageData::SetLanguage(lang);
        WordSelectData* made = nullptr;
        // The builder captures locals of make by reference, so it may only run while make does;
        // loading this scene again later would touch dead variables.
        engine().registry().add("catalogue", [&](platform::Scene& s) {
            made = s.createObject("WordSelectData")->addComponent<WordSelectData>();
            made->openedWith.category = scene;
            // Runs last in the builder, so an author function can override anything set before it,
            // the category included.
            author(*made);
        });
        backend_->start("catalogue");
        return made;
    }
    testing::TimedLog log;
};

TEST_F(WordSelectDataTest, EachCategoryServesItsOwnArrays) {
    struct Row {
        Scene scene;
        int rounds, items;
        const char* title;       // title picture array's tag
        const char* option;      // option picture tag, "" for none
        const char* voice;       // option voice tag (English; the Portuguese adds "Pt")
        const char* intro;       // English introduction; Portuguese adds "Pt"
        // Only letters and shapes have names of their own. The other categories are expected to
        // answer with the letters' names, hence "wordName" in their rows.
        const char* name;        // name array tag
        bool optionPictureTwin;  // the option pictures have a Portuguese twin
    };
    // The digit in the intro column is the index into the shared intro array, and it follows
    // neither this row order nor the order of fillAll. Letters use their own single clip instead.
    const Row rows[] = {
        {Scene::scn_Alphabets, 5, 10, "letter", "word", "wordVo", "startsWith0", "wordName", true},
        {Scene::scn_Numbers, 6, 7, "count", "number", "countVo", "intro6", "wordName", false},
        {Scene::scn_Colors, 7, 8, "thing", "splat", "colorVo", "intro2", "wordName", false},
        {Scene::scn_Vegetables, 9, 10, "veg", "vegSplat", "vegVo", "intro3", "wordName", false},
        {Scene::scn_Shapes, 11, 12, "shape", "", "shapeVo", "intro4", "shapeName", false},
        {Scene::scn_Fruits, 8, 9, "fruit", "fruitSplat", "fruitVo", "intro1", "wordName", false},
        {Scene::scn_Flowers, 10, 11, "flower", "flowerSplat", "flowerVo", "intro0", "wordName",
         false},
    };
    for (const auto& r : rows) {
        for (std::string lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::string(r.title) + " " + lang);
            const bool pt = lang == "POR";
            auto* d = make(r.scene, lang);
            EXPECT_EQ(d->currentSceneType, r.scene);
            EXPECT_EQ(d->numOfRounds, r.rounds);
            EXPECT_EQ(d->numOfItems, r.items);
            // Each lookup gets its own index (2, 3, 4, 1), small enough for the shortest array it
            // can meet, so an answer from the wrong array or position has the wrong name.
            EXPECT_EQ(nameOf(d->GetAlphabetSprite(2)), std::string(r.title) + "2");
            std::string option = r.option;
            // The suffix belongs to the array's tag, so it goes on before the index: "word"
            // becomes "wordPt", then "wordPt3".
            if (!option.empty() && pt && r.optionPictureTwin) option += "Pt";
            EXPECT_EQ(nameOf(d->GetItemSprite(3)), option.empty() ? "none" : option + "3");
            EXPECT_EQ(nameOf(d->GetItemVO(4)), std::string(r.voice) + (pt ? "Pt" : "") + "4");
            std::string intro = r.intro;
            // Inserts before the last character, so "intro6" becomes "introPt6". This works only
            // while the index is a single digit.
            intro.insert(intro.size() - 1, pt ? "Pt" : "");
            EXPECT_EQ(nameOf(d->GetIntroVO()), intro);
            EXPECT_EQ(d->GetItemName(1), std::string(r.name) + (pt ? "Pt" : "") + "1");
            bool letters = r.scene == Scene::scn_Alphabets;
            EXPECT_EQ(nameOf(d->GetTitleVO(2)),
                      letters ? (pt ? "letterVoPt2" : "letterVo2") : "none");
        }
    }
}

TEST_F(WordSelectDataTest, LookupsFollowTheLanguageOfEachCall) {
    auto* d = make(Scene::scn_Alphabets, "ENG");
    EXPECT_EQ(nameOf(d->GetItemSprite(5)), "word5");
    // The same component is asked again without a new make, so a language remembered at start
    // would fail here.
    LanguageData::SetLanguage("POR");
    EXPECT_EQ(nameOf(d->GetItemSprite(5)), "wordPt5");
    EXPECT_EQ(nameOf(d->GetItemVO(5)), "wordVoPt5");
    EXPECT_EQ(nameOf(d->GetAlphabetSprite(2)), "letter2");  // letters have no twin
    LanguageData::SetLanguage("por");                       // only the exact code is Portuguese
    EXPECT_EQ(d->GetItemName(5), "wordName5");
}

TEST_F(WordSelectDataTest, AnIndexOutsideItsArrayGivesNone) {
    for (Scene scene : {Scene::scn_Alphabets, Scene::scn_Shapes, Scene::scn_Numbers}) {
        SCOPED_TRACE(toInt(scene));
        auto* d = make(scene, "POR");
        // The longest array here has 12 entries, the shape names and voices, so 12 is the first
        // index past its end; -1 checks the lower bound.
        for (int index : {-1, 12, 1000}) {
            EXPECT_EQ(d->GetAlphabetSprite(index), nullptr) << index;
            EXPECT_EQ(d->GetItemSprite(index), nullptr) << index;
            EXPECT_EQ(d->GetItemVO(index), nullptr) << index;
            // A missing name is an empty string, while the picture and voice lookups give null.
            EXPECT_EQ(d->GetItemName(index), "") << index;
            EXPECT_EQ(d->GetTitleVO(index), nullptr) << index;
        }
    }
}

TEST_F(WordSelectDataTest, GetAlphabetLogsOnEveryCallEvenWhenItYieldsNone) {
    auto* d = make(Scene::scn_Animals, "ENG");
    // The message may have been logged already while the scene started, so only the increase is
    // checked.
    int before = log.count("get Alphabet");
    EXPECT_EQ(d->GetAlphabetSprite(0), nullptr);
    EXPECT_EQ(d->GetAlphabetSprite(99), nullptr);
    EXPECT_EQ(log.count("get Alphabet"), before + 2);
}

TEST_F(WordSelectDataTest, ACategoryItDoesNotServeKeepsTheAuthoredCountsAndTheFirstIntro) {
    auto author = [](WordSelectData& d) {
        fillAll(d);
        // Written after fillAll. No array has 3 or 4 entries, so a count taken from an array could
        // not pass for the authored one.
        d.numOfRounds = 3;
        d.numOfItems = 4;
    };
    for (std::string lang : {"ENG", "POR"}) {
        auto* d = make(Scene::scn_Animals, lang, author);
        EXPECT_EQ(d->numOfRounds, 3);
        EXPECT_EQ(d->numOfItems, 4);
        EXPECT_EQ(nameOf(d->GetIntroVO()), "intro0") << lang;  // English in both languages
        EXPECT_EQ(d->GetItemSprite(0), nullptr);
        EXPECT_EQ(d->GetItemVO(0), nullptr);
        EXPECT_EQ(d->GetAlphabetSprite(0), nullptr);
    }
}

TEST_F(WordSelectDataTest, TheDeveloperSwitchServesNumbers) {
    // Must be on before make, because the category is already replaced by the time make returns.
    GameManagerScript::Instance().IsCheatEnabled = true;
    auto* d = make(Scene::scn_Colors, "ENG");
    EXPECT_EQ(d->currentSceneType, Scene::scn_Numbers);
    // Colors would give 7 rounds here, so 6 shows that the counts follow the replaced category
    // too.
    EXPECT_EQ(d->numOfRounds, 6);
    EXPECT_EQ(nameOf(d->GetAlphabetSprite(0)), "count0");
    EXPECT_EQ(nameOf(d->GetItemSprite(0)), "number0");
}

// The shipped file: every category's arrays load with their lengths, but only the running
// category's voices are decoded.
TEST_F(WordSelectDataTest, TheLoaderDecodesOnlyTheRunningCategorysVoices) {
    // A bare component without a scene: the loader alone fills it.
    WordSelectData d;
    ASSERT_TRUE(loadWordSelectData(d, Scene::scn_Colors));
    const WordSelectData::Items& letters = *d.itemsOf(Scene::scn_Alphabets);
    const WordSelectData::Items& colours = *d.itemsOf(Scene::scn_Colors);
    EXPECT_EQ(letters.titles.size(), 26u);
    // Two words for each of the 26 letters.
    EXPECT_EQ(letters.options.size(), 52u);
    EXPECT_EQ(letters.namesPor.size(), 52u);
    EXPECT_EQ(colours.voices.size(), colours.titles.size());
    for (auto& c : colours.voicesPor) EXPECT_NE(c, nullptr);
    // Voices that are not decoded still take their places as null entries, so the array keeps its
    // full length and its indices. ASSERT, because an empty array would let the loop below pass
    // without checking anything.
    ASSERT_EQ(letters.voices.size(), 52u);
    for (auto& c : letters.voices) EXPECT_EQ(c, nullptr);
    // Guards the reads of 2 and 6 below. Index 2 is the intro for Colors and must be decoded; 6
    // belongs to Numbers and must stay null.
    ASSERT_GE(d.selectIntroVOs.size(), 7u);
    EXPECT_NE(d.selectIntroVOs[2], nullptr);
    EXPECT_EQ(d.selectIntroVOs[6], nullptr);
    EXPECT_EQ(letters.intro, nullptr);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(log.errorCount(), 0) << log.errors().front();

    WordSelectData all;
    // Without a category the loader decodes the voices of all of them, so the letter clips that
    // were null above must now be present.
    ASSERT_TRUE(loadWordSelectData(all));
    const WordSelectData::Items& allLetters = *all.itemsOf(Scene::scn_Alphabets);
    const std::vector<Clip>* decoded[] = {&allLetters.voices, &allLetters.voicesPor,
                                          &allLetters.titleVoicesPor, &all.selectIntroVOs};
    for (const std::vector<Clip>* arr : decoded)
        for (auto& c : *arr) EXPECT_NE(c, nullptr);
    EXPECT_NE(allLetters.introPor, nullptr);
}

}  // namespace
}  // namespace pipoca::game
