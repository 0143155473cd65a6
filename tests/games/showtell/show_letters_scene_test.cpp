// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped letter, number and Hindi scenes: reached from their buttons, named for scripts,
// titled in the child's language, leaving by the bar and the back key, and their authored
// tweens reaching only the objects the controllers address.

#include <set>
#include <string>
#include <vector>

#include "games/showtell/hindi_words.h"
#include "games/showtell/show_letters.h"
#include "show_letters_fixture.h"
#include "support/tween_ids_check.h"
#include "ui/tween_ids.h"

namespace pipoca::game::testing {
namespace {

class ShowLettersSceneTest : public ShowTellTest {
  protected:
    // Opens the activity selection for a category, as the menu leaves it.
    void openActivities(Scene category, const std::string& lang) {
        openAs(scenes::kActivitySelection, {category, {}, {}, scenes::kMenu, lang}, 2);
    }
    // Opens a scene by name as its menu tile does.
    void openScene(const std::string& name, Scene category, Sub sub, const std::string& lang) {
        openAs(name, {category, {}, sub, scenes::kMenu, lang}, 2);
    }
    std::string text(const std::string& name) {
        platform::GameObject* o = engine().find(name);
        auto* t = o ? o->getComponent<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Names of every object of the scene, shown or not.
    std::set<std::string> allNames() {
        std::set<std::string> out;
        engine().forEachObject([&](platform::GameObject* o) { out.insert(o->name()); }, false);
        return out;
    }
};

TEST_F(ShowLettersSceneTest, LetterAndNumberScreensOpenFromTheirActivityButtons) {
    const struct {
        Scene category;
        int button;
        const char* lang;
        const char* scene;
        const char* title;
    } rows[] = {
        {Scene::scn_Alphabets, 0, "ENG", "game1_alphabetsidentify", "Learn English Alphabets"},
        {Scene::scn_Alphabets, 0, "POR", "game1_alphabetsidentify", "Aprenda o alfabeto"},
        {Scene::scn_Numbers, 0, "ENG", "game1_numbersidentify", "Learn the Numbers"},
        {Scene::scn_Numbers, 1, "POR", "game1_numbersidentify", "Aprenda os números"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.scene) + " " + r.lang + " " + std::to_string(r.button));
        openActivities(r.category, r.lang);
        tap("GameButton" + std::to_string(r.button));
        hb().runFrames(3);
        ASSERT_EQ(engine().activeSceneName(), r.scene);
        EXPECT_EQ(text("Title"), r.title);
        auto names = allNames();
        for (const char* name : {"HomeButton", "BackButton", "Slot0", "Slot1", "Slot2", "Slot3",
                                 "Slot4", "NextButton", "PrevButton"})
            EXPECT_TRUE(names.count(name)) << name;
        EXPECT_FALSE(shown("ComingSoon"));

        // Mid-presentation the third card is popping in; by 12.6 s the set is ready.
        hb().runSeconds(5.2);
        EXPECT_GT(engine().find("Slot2")->localScale().x, 0.2f);
        EXPECT_EQ(engine().find("Slot3")->localScale().x, 0.0f);
        hb().runSeconds(7.5);
        EXPECT_TRUE(shown("NextButton"));
        EXPECT_FALSE(shown("PrevButton"));
        tap("NextButton");
        EXPECT_EQ(find<ShowLettersGameManager>()->currentSet, 1);
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();

        hb().key(platform::Key::Escape);
        hb().runFrames(3);
        EXPECT_EQ(engine().activeSceneName(), "activityselectionscreen");
    }
}

// A tap on the title says what the screen is about, in the child's language: not over the
// introduction or a card being named, and once for quick taps.
TEST_F(ShowLettersSceneTest, TheTitleSaysTheIntroductionWhenTapped) {
    const struct {
        Scene category;
        const char* scene;
    } rows[] = {{Scene::scn_Alphabets, "game1_alphabetsidentify"},
                {Scene::scn_Numbers, "game1_numbersidentify"}};
    for (const auto& r : rows)
        for (const char* lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::string(r.scene) + " " + lang);
            openScene(r.scene, r.category, Sub::actSub_Numbers1to50, lang);
            auto* m = find<ShowLettersGameManager>();
            ASSERT_NE(m, nullptr);
            ASSERT_NE(m->gameData, nullptr);
            Clip intro = m->gameData->VO_IntroToGame;
            ASSERT_NE(intro, nullptr);
            auto heardIntro = [&](double from) {
                int n = 0;
                for (const auto& h : heardSince(from)) n += h.clipObject == intro.get();
                return n;
            };
            double t = now();
            tap("TitleRibbon");  // the introduction is being said
            hb().runFrames(2);
            EXPECT_EQ(heardIntro(t), 0);
            hb().runSeconds(13);  // the set is presented and named
            t = now();
            tap("TitleRibbon");
            tap("TitleRibbon");
            hb().runFrames(2);
            EXPECT_EQ(heardIntro(t), 1);
            EXPECT_EQ(m->currentSet, 0);
        }
}

TEST_F(ShowLettersSceneTest, TheBarLeavesHomeOrBack) {
    openActivities(Scene::scn_Numbers, "ENG");
    tap("GameButton1");
    hb().runFrames(3);
    ASSERT_EQ(engine().activeSceneName(), "game1_numbersidentify");
    tap("BackButton");
    hb().runFrames(3);
    EXPECT_EQ(engine().activeSceneName(), "activityselectionscreen");

    openScene("game1_alphabetsidentify", Scene::scn_Alphabets, Sub::actSub_Animals, "POR");
    tap("HomeButton");
    hb().runFrames(3);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
}

// A finger held on a card while it pops in must not leave it the wrong size once let go.
TEST_F(ShowLettersSceneTest, ACardHeldWhileItPopsInEndsAtItsSize) {
    openScene("game1_alphabetsidentify", Scene::scn_Alphabets, Sub::actSub_Animals, "ENG");
    hb().runSeconds(0.1);
    platform::GameObject* slot = engine().find("Slot0");
    ASSERT_NE(slot, nullptr);
    EXPECT_LT(slot->localScale().x, 0.9f);
    platform::Vec3 c[4];
    slot->getWorldCorners(c);
    hb().press({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    hb().runSeconds(1.0);
    EXPECT_LT(slot->find("Face")->localScale().x, 1.0f);  // the press shows
    hb().release();
    hb().runFrames(2);
    EXPECT_FLOAT_EQ(slot->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(slot->find("Face")->localScale().x, 1.0f);
}

// The Hindi screens have no content yet: title, bar and a coming-soon card, no paging, no
// sound, no error, and back returns to the menu.
TEST_F(ShowLettersSceneTest, HindiScreensShowTheirTitleNavigationAndAComingSoonCard) {
    const struct {
        const char* scene;
        Scene category;
        Sub sub;
        const char* lang;
        const char* title;
    } rows[] = {
        {"hindi_game1_voiceidentify", Scene::scn_AlphabetsSwarHindi, Sub::actSub_HindiVowels, "ENG",
         "Hindi Vowels"},
        {"hindi_game1_voiceidentify", Scene::scn_AlphabetsConsonentsHindi,
         Sub::actSub_HindiConsonents, "POR", "Consoantes do híndi"},
        {"hindi_game2_words", Scene::scn_WordsHindi, Sub::actSub_Animals, "ENG", "Hindi Words"},
        {"hindi_game2_words", Scene::scn_WordsHindi, Sub::actSub_Animals, "POR",
         "Palavras em híndi"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.scene) + " " + r.lang);
        openScene(r.scene, r.category, r.sub, r.lang);
        ASSERT_EQ(engine().activeSceneName(), r.scene);
        EXPECT_EQ(text("Title"), r.title);
        EXPECT_TRUE(shown("HomeButton") && shown("BackButton"));
        EXPECT_TRUE(shown("ComingSoon"));
        EXPECT_EQ(text("ComingSoonText"),
                  std::string(r.lang) == "POR" ? "Em breve!" : "Coming soon!");
        for (const char* name :
             {"Slot0", "Slot4", "Letter", "Word", "NextButton", "PrevButton", "SetDots"})
            EXPECT_FALSE(shown(name)) << name;
        hb().runSeconds(3);
        EXPECT_TRUE(heard.empty()) << heard.front().clip;
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        hb().key(platform::Key::Escape);
        hb().runFrames(3);
        EXPECT_EQ(engine().activeSceneName(), "menuscreen");
    }
}

// The controllers address "slideinfromleft" and "click" on a slot and "scalein" on a paging
// button (the words pager only has the bar's next button's); each of those ids is on exactly
// those objects, and everything else decorates.
TEST_F(ShowLettersSceneTest, EachAddressedTweenIdIsOnlyOnTheObjectsItIsMeantFor) {
    for (Scene category : {Scene::scn_Alphabets, Scene::scn_Numbers}) {
        SCOPED_TRACE(toInt(category));
        openScene(
            category == Scene::scn_Numbers ? "game1_numbersidentify" : "game1_alphabetsidentify",
            category, Sub::actSub_Numbers1to50, "ENG");
        std::vector<std::string> slots, slotsTwice;
        for (int k = 0; k < 5; ++k) {
            std::string n = "Slot" + std::to_string(k);
            slots.push_back(n);
            slotsTwice.insert(slotsTwice.end(), {n, n});
        }
        expectTweenIdsReach(engine(), {{ui::ids::kSlideInFromLeft, slotsTwice},
                                       {ui::ids::kClick, slots},
                                       {ui::ids::kScaleIn, {"NextButton", "PrevButton"}}});
    }
    openScene("hindi_game2_words", Scene::scn_WordsHindi, Sub::actSub_Animals, "ENG");
    expectTweenIdsReach(engine(), {{ui::ids::kScaleIn, {"NextButton"}}});
}

}  // namespace
}  // namespace pipoca::game::testing
