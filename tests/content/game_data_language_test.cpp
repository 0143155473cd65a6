// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/game_data_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/language.h"
#include "content/game_data_language_loader.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "support/tagged_content.h"

namespace pipoca::game {
namespace {

using Scene = SceneTypes::eSceneType;

using namespace testing;

// Tagged content, so a lookup tells which array and index it came from. The voice arrays are
// longer than the picture arrays, as the shipped ones are.
void author(GameDataLanguageScript& d) {
    // Stays in place for the categories that choose no intro of their own, so seeing this name
    // later means that nothing replaced it.
    d.VO_IntroToGame = clip("authoredIntro");
    d.numbers().intro = clip("introNumEn");
    d.numbers().introPor = clip("introNumPt");
    d.letters().intro = clip("introAbcEn");
    d.letters().introPor = clip("introAbcPt");
    // One picture fewer than there are voices: index 26 has a voice but no picture, which lets the
    // bounds test tell the two limits apart.
    d.letters().sprites = pics("letter", 26);
    d.letters().voices = clips("letterEn", 27);
    d.letters().voicesPor = clips("letterPt", 27);
    // Differs from the 26 letters and the 10 digits, so a test can see whether the count was
    // replaced or left alone.
    d.numOfItems = 7;  // the authored value
    d.numbers().sprites = pics("digit", 10);
    // Numbers are looked up by value, so 0 to 100 takes 101 entries.
    d.numbers().voices = clips("numEn", 101);
    d.numbers().voicesPor = clips("numPt", 101);
    // Kept apart from the digits, whose array ends at 9 and could not serve index 100.
    d.number100Sprite = pic("hundred");
}

// Voices a scene does not speak keep their places in the list but are not decoded.
bool undecoded(const std::vector<Clip>& voices) {
    // The emptiness check matters because all_of is true for an empty range: a list that failed to
    // load would otherwise pass as merely undecoded.
    return !voices.empty() &&
           std::all_of(voices.begin(), voices.end(), [](const Clip& c) { return c == nullptr; });
}

// Builds a one-object scene around the component for each lookup test. The game manager and the
// language are program-wide, so they are reset on both sides of every test.
class GameDataLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameManagerScript::resetForTests();
        LanguageData::resetForTests();
    }
    void TearDown() override {
        // The engine and its components go first, while the manager and language they may use are
        // still as the test left them.
        backend_.reset();
        GameManagerScript::resetForTests();
        LanguageData::resetForTests();
    }
    // The component belongs to the scene inside backend_, so the returned pointer is good only
    // until the next call. Tests finish with one before they make another.
    GameDataLanguageScript* make(
        Scene scene, const std::string& lang,
        const std::function<void(GameDataLanguageScript&)>& fill = author) {
        backend_.reset();  // one engine at a time
        // The reset above cannot be folded into this line: make_unique would build the new engine
        // before the assignment destroyed the old one, and two would exist at once.
        backend_ = std::make_unique<platform::HeadlessBackend>();
        // Set before the scene starts, because the intro is picked then and does not change
        // afterwards.
        LanguageData::SetLanguage(lang);
        GameDataLanguageScript* made = nullptr;
        // The builder refers to locals and parameters of this function, so it may run only during
        // the start() call below.
        backend_->engine().registry().add("catalogue", [&](platform::Scene& s) {
            made = s.createObject("GameData")->addComponent<GameDataLanguageScript>();
            // Category and content are both in place before the component starts, since its count
            // and intro are worked out from them.
            made->openedWith.category = scene;
            fill(*made);
        });
        backend_->start("catalogue");
        return made;
    }
    std::unique_ptr<platform::HeadlessBackend> backend_;
};

// What each category serves, looked up at index 4 (and 42 for numbers, 100 for the picture).
TEST_F(GameDataLanguageTest, EachCategoryServesWhatItsScenesUse) {
    struct Row {
        Scene scene;
        const char* lang;
        int items;
        const char* intro;
        const char* alphabetSprite;  // GetAlphabetSprite(4)
        const char* sprite;          // GetSprite(4)
        const char* hundred;         // GetNumberSprite(100)
        const char* voice;           // GetAudioClip(4)
        // Tells numbers from letters: with 27 letter voices index 42 gives none, while the numbers
        // have an entry for it.
        const char* voice42;         // GetAudioClip(42)
        const char* letterVoice;     // GetLetterAudioClip(4)
    };
    // The second row shows that GetAudioClip follows the language while GetLetterAudioClip stays
    // English: with POR they give letterPt4 and letterEn4. The writing categories speak letters
    // through GetAudioClip alone and keep the authored count of 7 and intro.
    const Row rows[] = {
        {Scene::scn_Alphabets, "ENG", 26, "introAbcEn", "letter4", "letter4", "none", "letterEn4",
         "none", "letterEn4"},
        {Scene::scn_Alphabets, "POR", 26, "introAbcPt", "letter4", "letter4", "none", "letterPt4",
         "none", "letterEn4"},
        {Scene::scn_Numbers, "ENG", 10, "introNumEn", "none", "digit4", "hundred", "numEn4",
         "numEn42", "none"},
        {Scene::scn_Numbers, "POR", 10, "introNumPt", "none", "digit4", "hundred", "numPt4",
         "numPt42", "none"},
        {Scene::scn_AlphabetWriting, "POR", 7, "authoredIntro", "none", "none", "none", "letterPt4",
         "none", "none"},
        {Scene::scn_CursiveWriting, "ENG", 7, "authoredIntro", "none", "none", "none", "letterEn4",
         "none", "none"},
        {Scene::scn_AlphabetsSwarHindi, "ENG", 7, "authoredIntro", "none", "none", "none", "none",
         "none", "none"},
        {Scene::scn_AlphabetsConsonentsHindi, "POR", 7, "authoredIntro", "none", "none", "none",
         "none", "none", "none"},
        {Scene::scn_WordsHindi, "ENG", 7, "authoredIntro", "none", "none", "none", "none", "none",
         "none"},
        {Scene::scn_Colors, "ENG", 7, "authoredIntro", "none", "none", "none", "none", "none",
         "none"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(toInt(r.scene)) + " " + r.lang);
        auto* d = make(r.scene, r.lang);
        EXPECT_EQ(d->numOfItems, r.items);
        EXPECT_EQ(nameOf(d->VO_IntroToGame), r.intro);
        EXPECT_EQ(nameOf(d->GetAlphabetSprite(4)), r.alphabetSprite);
        EXPECT_EQ(nameOf(d->GetSprite(4)), r.sprite);
        EXPECT_EQ(nameOf(d->GetNumberSprite(100)), r.hundred);
        EXPECT_EQ(nameOf(d->GetAudioClip(4)), r.voice);
        EXPECT_EQ(nameOf(d->GetAudioClip(42)), r.voice42);
        EXPECT_EQ(nameOf(d->GetLetterAudioClip(4)), r.letterVoice);
    }
}

// Switches the language after the start, once in each direction: the voice changes with the next
// call, the intro keeps the language the scene opened in.
TEST_F(GameDataLanguageTest, VoicesFollowTheLanguageOfEachCallButTheIntroIsFixedAtStart) {
    auto* d = make(Scene::scn_Numbers, "ENG");
    EXPECT_EQ(nameOf(d->GetAudioClip(7)), "numEn7");
    LanguageData::SetLanguage("POR");
    EXPECT_EQ(nameOf(d->GetAudioClip(7)), "numPt7");
    EXPECT_EQ(nameOf(d->VO_IntroToGame), "introNumEn");

    // Replaces the engine, so the numbers component above must not be used from here on.
    auto* a = make(Scene::scn_Alphabets, "POR");
    LanguageData::SetLanguage("ENG");
    EXPECT_EQ(nameOf(a->GetAudioClip(0)), "letterEn0");
    EXPECT_EQ(nameOf(a->VO_IntroToGame), "introAbcPt");
}

TEST_F(GameDataLanguageTest, IndexesOutsideTheArraysOrTheCountYieldNone) {
    auto* a = make(Scene::scn_Alphabets, "ENG");
    EXPECT_EQ(nameOf(a->GetSprite(25)), "letter25");
    EXPECT_EQ(a->GetSprite(26), nullptr);  // equal to numOfItems
    EXPECT_EQ(a->GetAlphabetSprite(26), nullptr);
    EXPECT_EQ(a->GetSprite(-1), nullptr);
    EXPECT_EQ(a->GetAudioClip(-1), nullptr);
    EXPECT_EQ(nameOf(a->GetAudioClip(26)), "letterEn26");  // voices are not bounded by the count
    // Letter voices run from 0 to 26, so this is the first index past the end.
    EXPECT_EQ(a->GetAudioClip(27), nullptr);

    // In numbers the pictures are bounded by their array only.
    auto* n = make(Scene::scn_Numbers, "ENG", [](GameDataLanguageScript& d) {
        // Fills everything first and then swaps the digits; the other way round, the ten usual
        // ones would overwrite the twelve.
        author(d);
        d.numbers().sprites = pics("digit", 12);
    });
    // The count comes from the picture array, not from a fixed ten: twelve pictures give 12, and
    // index 11 is the last that works.
    EXPECT_EQ(n->numOfItems, 12);
    EXPECT_EQ(nameOf(n->GetSprite(11)), "digit11");
    EXPECT_EQ(n->GetSprite(12), nullptr);
    EXPECT_EQ(nameOf(n->GetNumberSprite(0)), "digit0");
    EXPECT_EQ(n->GetNumberSprite(-3), nullptr);
    // The voices end at 100, the highest number spoken.
    EXPECT_EQ(n->GetAudioClip(101), nullptr);
}

TEST_F(GameDataLanguageTest, LookupsLogEveryCallAlsoWhenTheyYieldNone) {
    auto* d = make(Scene::scn_WordsHindi, "ENG");
    // Opened after the scene has started, so lines from starting up do not disturb the total.
    platform::LogCapture log;
    d->GetAudioClip(3);
    d->GetAudioClip(-2);
    d->GetSprite(0);
    d->GetAlphabetSprite(0);
    d->GetNumberSprite(1);
    d->GetLetterAudioClip(1);
    EXPECT_EQ(log.count("index is 3"), 1);
    EXPECT_EQ(log.count("index is -2"), 1);
    EXPECT_EQ(log.count("get Sprite"), 2);
    // Six calls but four lines: two from the voice lookups and two from the picture lookups, so
    // two of the calls write nothing.
    EXPECT_EQ(log.lines().size(), 4u);
}

// The shipped catalogue as the scenes load it: every letter and every number up to 100 has its
// picture and its voice in both languages, and a scene decodes only the voices it speaks.
TEST_F(GameDataLanguageTest, ShippedCatalogueHasEveryLetterAndNumberInBothLanguages) {
    // Has to come before make(), whose fill loads the catalogue from this root.
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    for (std::string lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        platform::LogCapture log;
        auto* a = make(Scene::scn_Alphabets, lang, [](GameDataLanguageScript& d) {
            // A failed ASSERT here leaves only the lambda, not the test. The ASSERT on the count
            // that follows is what stops the test before the lookups.
            ASSERT_TRUE(loadGameDataLanguage(d, Scene::scn_Alphabets));
        });
        ASSERT_EQ(a->numOfItems, 26);
        ASSERT_NE(a->VO_IntroToGame, nullptr);
        EXPECT_TRUE(undecoded(a->numbers().voices));
        for (int i = 0; i < 26; ++i) {
            ASSERT_NE(a->GetSprite(i), nullptr) << i;
            ASSERT_NE(a->GetAudioClip(i), nullptr) << i;
            ASSERT_NE(a->GetLetterAudioClip(i), nullptr) << i;
        }
        auto* n = make(Scene::scn_Numbers, lang, [](GameDataLanguageScript& d) {
            ASSERT_TRUE(loadGameDataLanguage(d, Scene::scn_Numbers));
        });
        EXPECT_EQ(n->numOfItems, 10);
        ASSERT_NE(n->VO_IntroToGame, nullptr);
        EXPECT_TRUE(undecoded(n->letters().voices));
        ASSERT_NE(n->GetNumberSprite(100), nullptr);
        for (int v = 0; v <= 100; ++v) {
            ASSERT_NE(n->GetAudioClip(v), nullptr) << v;
            // Only the ten digits and 100 have pictures to check, while every value up to 100
            // needs a voice.
            if (v < 10) {
                ASSERT_NE(n->GetNumberSprite(v), nullptr) << v;
            }
        }
        // English and Portuguese say different things for most numbers.
        EXPECT_NE(n->numbers().voices[2], n->numbers().voicesPor[2]);

        auto* h = make(Scene::scn_WordsHindi, lang, [](GameDataLanguageScript& d) {
            ASSERT_TRUE(loadGameDataLanguage(d, Scene::scn_WordsHindi));
        });
        // Zero and not 7, because the tagged content was not used here and this category sets no
        // count of its own.
        EXPECT_EQ(h->numOfItems, 0);
        EXPECT_TRUE(undecoded(h->letters().voices) && undecoded(h->numbers().voices));
        // The capture was opened before the first of the three loads, so an error from any of them
        // shows up here under its language.
        for (const auto& l : log.lines()) EXPECT_NE(l.level, platform::LogLevel::Error) << l.text;
    }
}

}  // namespace
}  // namespace pipoca::game
