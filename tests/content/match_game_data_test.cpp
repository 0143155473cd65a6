// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/match_game_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/language.h"
#include "content/match_game_data_loader.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "support/game_fixture.h"
#include "support/tagged_content.h"

namespace pipoca::game {
namespace {

using Scene = SceneTypes::eSceneType;
using M = MatchGameData;

using namespace testing;

// Every array tagged "<field><index>"; each category gets its own count so the item count
// shows which array was measured.
void fillAll(M& d) {
    // By slot: the tag of its arrays, its count, and whether the match side shows names.
    const struct {
        const char* tag;
        int n;
        bool names;
    } rows[] = {{"a", 26, false}, {"c", 20, false},  {"col", 12, false},
                {"bp", 16, true}, {"an", 11, false}, {"sh", 8, false},
                {"fr", 13, true}, {"fl", 15, true},  {"vg", 14, true}};
    // The rows above are read by slot, so kCategoryCount must not exceed nine and the row order
    // must match the slot order.
    for (size_t slot = 0; slot < M::kCategoryCount; ++slot) {
        M::Items& row = d.items[slot];
        std::string t = rows[slot].tag;
        int n = rows[slot].n;
        row.base = pics(t + "Base", n);
        // A category gets either names or match pictures, so a lookup of the wrong kind comes back
        // empty or as "none".
        if (rows[slot].names) {
            row.names = names(t + "Name", n);
            row.namesPor = names(t + "NamePt", n);
        } else {
            // Shapes use the tag "shSides" in place of the usual "Match" ending, and the table of
            // expected values relies on it.
            row.match = pics(t == "sh" ? "shSides" : t + "Match", n);
        }
        row.voices = clips(t + "Vo", n);
        row.voicesPor = clips(t + "VoPt", n);
    }
    // Found by category, so this does not depend on the slot order. Animals are the one category
    // given match voices, with 11 entries to equal their pictures.
    M::Items& animals = *d.itemsOf(Scene::scn_Animals);
    animals.matchVoices = clips("anMatchVo", 11);
    animals.matchVoicesPor = clips("anMatchVoPt", 11);
    d.fruitsAvocadoSprite = pic("avocadoPt");
    // Nine introductions, one for each slot.
    d.matchIntroVOs = clips("intro", 9);
    d.matchIntroVOs_Por = clips("introPt", 9);
}

// Null becomes "none", so the tables below can state an absent picture as plain text.
std::string nameOf(const M::SpriteRef& s) {
    return s ? s->name : "none";
}
std::string nameOf(const M::Clip& c) {
    return c ? c->name() : "none";
}

// Works on one engine at a time and resets the shared app state around each test, so neither the
// language nor the developer switch carries over.
class MatchGameDataTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::resetAppState(); }
    void TearDown() override {
        // Destroys the scene and its catalogue before the state they ran with is reset.
        backend_.reset();
        testing::resetAppState();
    }
    // A catalogue created in a scene for the category, after `author` filled its fields.
    M* make(Scene scene, const std::string& lang, const std::function<void(M&)>& author,
            bool cheat = false) {
        // Destroys the previous engine before the next is constructed, which also invalidates the
        // catalogue from an earlier make().
        backend_.reset();
        backend_ = std::make_unique<platform::HeadlessBackend>();
        LanguageData::SetLanguage(lang);
        // Set before start(), as the switch changes which category the catalogue takes up.
        GameManagerScript::Instance().IsCheatEnabled = cheat;
        M* made = nullptr;
        // The lambda refers to locals of this call, so it must run inside start() below.
        backend_->engine().registry().add("catalogue", [&](platform::Scene& s) {
            made = s.createObject("MatchGameData")->addComponent<M>();
            // The category is in place before the catalogue starts, since the item count and the
            // arrays served follow from it.
            made->openedWith.category = scene;
            author(*made);
        });
        backend_->start("catalogue");
        return made;
    }
    std::unique_ptr<platform::HeadlessBackend> backend_;
};

TEST_F(MatchGameDataTest, EachCategoryServesItsOwnArraysInBothLanguages) {
    struct Row {
        Scene scene;
        int items;
        // English values; the Portuguese ones are derived from them by twin below.
        std::string base, match, text, voice, matchVoice, intro;  // entry 2, or "none"/""
    };
    // Days of the week have no arrays here: zero items and empty lookups, yet the introduction is
    // still the first one.
    const Row rows[] = {
        {Scene::scn_Alphabets, 26, "aBase2", "aMatch2", "", "aVo2", "none", "intro0"},
        {Scene::scn_Numbers, 20, "cBase2", "cMatch2", "", "cVo2", "none", "intro1"},
        {Scene::scn_Colors, 12, "colBase2", "colMatch2", "", "colVo2", "none", "intro2"},
        {Scene::scn_BodyParts, 16, "bpBase2", "none", "bpName2", "bpVo2", "none", "intro3"},
        {Scene::scn_Animals, 11, "anBase2", "anMatch2", "", "anVo2", "anMatchVo2", "intro4"},
        {Scene::scn_Shapes, 8, "shBase2", "shSides2", "", "shVo2", "none", "intro5"},
        {Scene::scn_Fruits, 13, "frBase2", "none", "frName2", "frVo2", "none", "intro6"},
        {Scene::scn_Flowers, 15, "flBase2", "none", "flName2", "flVo2", "none", "intro7"},
        {Scene::scn_Vegetables, 14, "vgBase2", "none", "vgName2", "vgVo2", "none", "intro8"},
        {Scene::scn_DaysOfWeek, 0, "none", "none", "", "none", "none", "intro0"},
    };
    for (const auto& r : rows) {
        for (const char* lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::to_string(toInt(r.scene)) + " " + lang);
            M* d = make(r.scene, lang, fillAll);
            bool pt = std::string(lang) == "POR";
            // Portuguese twins carry the suffix "Pt" on arrays that have one.
            auto twin = [&](const std::string& s) {
                if (!pt || s == "none" || s.empty()) return s;
                size_t digit = s.find_first_of("0123456789");
                return s.substr(0, digit) + "Pt" + s.substr(digit);
            };
            EXPECT_EQ(d->numOfItems, r.items);
            EXPECT_EQ(d->currentSceneType, r.scene);
            // Pictures are compared without twin because both languages share them; the avocado
            // exception is at index 3, not 2.
            EXPECT_EQ(nameOf(d->GetBaseSprite(2)), r.base);
            EXPECT_EQ(nameOf(d->GetMatchSprite(2)), r.match);
            EXPECT_EQ(d->GetMatchText(2), twin(r.text));
            EXPECT_EQ(nameOf(d->GetAudioClip(2)), twin(r.voice));
            EXPECT_EQ(nameOf(d->GetMatchAudioClip(2)), twin(r.matchVoice));
            EXPECT_EQ(nameOf(d->GetIntroVO()), twin(r.intro));
        }
    }
}

TEST_F(MatchGameDataTest, AvocadoStandsInForFruitThreeInPortugueseOnly) {
    M* d = make(Scene::scn_Fruits, "POR", fillAll);
    // Index 3 is swapped, and 2 and 4 on either side are checked to keep their own pictures.
    EXPECT_EQ(nameOf(d->GetBaseSprite(3)), "avocadoPt");
    EXPECT_EQ(nameOf(d->GetBaseSprite(2)), "frBase2");
    EXPECT_EQ(nameOf(d->GetBaseSprite(4)), "frBase4");
    // Text and voice keep to the ordinary Portuguese arrays, so just the picture is replaced.
    EXPECT_EQ(d->GetMatchText(3), "frNamePt3");
    EXPECT_EQ(nameOf(d->GetAudioClip(3)), "frVoPt3");
    // The language is read at each lookup: no reset needed.
    LanguageData::SetLanguage("ENG");
    EXPECT_EQ(nameOf(d->GetBaseSprite(3)), "frBase3");
    EXPECT_EQ(d->GetMatchText(3), "frName3");
    // Only fruits have the rule.
    M* v = make(Scene::scn_Vegetables, "POR", fillAll);
    EXPECT_EQ(nameOf(v->GetBaseSprite(3)), "vgBase3");
}

TEST_F(MatchGameDataTest, TheDeveloperSwitchServesNumbersWhateverWasChosen) {
    // Animals are requested because their 11 items and match voices differ clearly from the 20
    // items of numbers.
    M* d = make(Scene::scn_Animals, "ENG", fillAll, /*cheat=*/true);
    EXPECT_EQ(d->currentSceneType, Scene::scn_Numbers);
    EXPECT_EQ(d->numOfItems, 20);
    EXPECT_EQ(nameOf(d->GetBaseSprite(1)), "cBase1");
    // Animals would give anMatchVo1 here, so "none" shows that the match voices follow the
    // replaced category too.
    EXPECT_EQ(nameOf(d->GetMatchAudioClip(1)), "none");
    EXPECT_EQ(nameOf(d->GetIntroVO()), "intro1");
}

TEST_F(MatchGameDataTest, LookupsLogAndIndexesOutsideTheArraysGiveNone) {
    testing::TimedLog log;
    M* d = make(Scene::scn_Colors, "ENG", fillAll);
    // Drops what was logged while the catalogue started, so the counts below cover these lookups
    // alone.
    log.lines.clear();
    // Colours have 12 pictures, so 12 is the first index past the end.
    EXPECT_EQ(d->GetBaseSprite(12), nullptr);
    EXPECT_EQ(d->GetMatchSprite(-1), nullptr);
    EXPECT_EQ(d->GetAudioClip(99), nullptr);
    // Index 0 is in range, but colours are matched by picture and have no names, so the text is
    // empty.
    EXPECT_EQ(d->GetMatchText(0), "");
    EXPECT_EQ(log.count("get Sprite"), 1);
    EXPECT_EQ(log.count("get Match Sprite"), 1);
    EXPECT_EQ(log.count("get Match String"), 1);
}

// The shipped content: every matching category covers its items in both languages, with the
// voices of the category loaded and the others left undecoded.
TEST_F(MatchGameDataTest, ShippedContentCoversEveryCategory) {
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    struct Row {
        Scene scene;
        int items;
    };
    const Row rows[] = {
        {Scene::scn_Alphabets, 26},  {Scene::scn_Numbers, 20}, {Scene::scn_Colors, 12},
        {Scene::scn_Animals, 12},    {Scene::scn_Shapes, 8},   {Scene::scn_Fruits, 12},
        {Scene::scn_Vegetables, 12}, {Scene::scn_Flowers, 12}, {Scene::scn_BodyParts, 12},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(toInt(r.scene));
        testing::TimedLog log;
        // Loaded once, in English, and then read in both languages below, so the loader has to
        // supply the voices of both.
        M* d = make(r.scene, "ENG", [&](M& m) { ASSERT_TRUE(loadMatchGameData(m, r.scene)); });
        EXPECT_EQ(d->numOfItems, r.items);
        // Decides whether the match side is checked as text or as a picture.
        bool text = M::isTextCategory(r.scene);
        for (const char* lang : {"ENG", "POR"}) {
            LanguageData::SetLanguage(lang);
            // Stops the test at once if the introduction is absent in either language.
            ASSERT_NE(d->GetIntroVO(), nullptr) << lang;
            for (int i = 0; i < d->numOfItems; ++i) {
                EXPECT_NE(d->GetBaseSprite(i), nullptr) << lang << " " << i;
                EXPECT_NE(d->GetAudioClip(i), nullptr) << lang << " " << i;
                if (text) {
                    EXPECT_FALSE(d->GetMatchText(i).empty()) << lang << " " << i;
                } else {
                    EXPECT_NE(d->GetMatchSprite(i), nullptr) << lang << " " << i;
                }
                // Animals alone have a second set of voices for the match side.
                if (r.scene == Scene::scn_Animals) {
                    EXPECT_NE(d->GetMatchAudioClip(i), nullptr) << lang << " " << i;
                }
            }
        }
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        // Another category's voices stay undecoded.
        Scene other = r.scene == Scene::scn_Colors ? Scene::scn_Shapes : Scene::scn_Colors;
        const auto& voices = d->itemsOf(other)->voices;
        EXPECT_TRUE(
            std::all_of(voices.begin(), voices.end(), [](const Clip& c) { return c == nullptr; }));
    }
}

}  // namespace
}  // namespace pipoca::game
