// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The identify game across categories and ways out: the round table with the shipped
// content in both languages, picture sizes, short or unserved catalogues, home, back and keys.

#include <string>
#include <vector>

#include "identify_fixture.h"
#include "platform/script.h"

namespace pipoca::game::testing {
namespace {

TEST_F(IdentifyTest, PictureSizeFollowsTheCategory) {
    struct Case {
        Scene scene;
        Sub sub;
        platform::Vec2 size;
        float scale;
    };
    // Three categories keep this size: colours, alphabets and body parts. Body parts alone are
    // also scaled down, to 0.85, while the remaining rows get a size of 6 by 6 at full scale.
    const platform::Vec2 authored{-8, -8};
    const Case cases[] = {
        {Scene::scn_Colors, Sub::actSub_Animals, authored, 1},
        {Scene::scn_Alphabets, Sub::actSub_Animals, authored, 1},
        {Scene::scn_BodyParts, Sub::actSub_Animals, authored, 0.85f},
        {Scene::scn_CommunityHelpers, Sub::actSub_Animals, {6, 6}, 1},
        {Scene::scn_Animals, Sub::actSub_Birds, {6, 6}, 1},
        {Scene::scn_Flowers, Sub::actSub_Animals, {6, 6}, 1},
        {Scene::scn_Vegetables, Sub::actSub_Animals, {6, 6}, 1},
        {Scene::scn_Fruits, Sub::actSub_Animals, {6, 6}, 1},
        {Scene::scn_Shapes, Sub::actSub_Animals, {6, 6}, 1},
    };
    // The scene is opened again for each row, so a size set for one category can't carry over into
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.scene));
        openIdentify(c.scene, c.sub);
        for (int i = 0; i < 4; ++i) {
            auto* img = option(i)->answerImage->gameObject();
            EXPECT_EQ(img->sizeDelta(), c.size);
            EXPECT_FLOAT_EQ(img->localScale().x, c.scale);
        }
    }
}

TEST_F(IdentifyTest, HomeBackAndTheBackKeyLeaveThroughTheAppState) {
    struct Case {
        const char* how;
        const char* expected;
    };
    for (const auto& c :
         {Case{"HomeButton", "menuscreen"}, Case{"BackButton", "activityselectionscreen"},
          Case{"escape", "activityselectionscreen"}}) {
        SCOPED_TRACE(c.how);
        openIdentify(Scene::scn_Colors);
        // Both targets get an empty scene before the tap, so whichever way out is taken has
        // something to load.
        engine().registry().add("activityselectionscreen", [](platform::Scene&) {});
        engine().registry().add("menuscreen", [](platform::Scene&) {});
        hb().runSeconds(0.5);
        // The field holds either a button's object name or the word that selects the key.
        if (std::string(c.how) == "escape")
            hb().key(platform::Key::Escape);
        else
            tap(c.how);
        double t = now();
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), c.expected);
        // The tap has already run by the time t is read, so the search for the click starts 0.05 s
        // earlier.
        ASSERT_NE(firstHeard("click", t - 0.05), nullptr);
    }
}

TEST_F(IdentifyTest, TheDeveloperSwitchAloneLetsSpaceOpenTheMatchGame) {
    for (bool cheat : {false, true}) {
        SCOPED_TRACE(cheat);
        openIdentify(Scene::scn_Colors);
        engine().registry().add("game2_matchmaking", [](platform::Scene&) {});
        GameManagerScript::Instance().IsCheatEnabled = cheat;
        hb().key(platform::Key::Space);
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), cheat ? "game2_matchmaking" : "game1_voiceidentify");
        // The shortcut opens the match game without touching the app state. Both names stay as the
        // identify game had them, with the switch on or off.
        EXPECT_EQ(GameManagerScript::Instance().CurrentSceneName, "game1_voiceidentify");
        EXPECT_EQ(GameManagerScript::Instance().PrevSceneName, "activityselectionscreen");
    }
    // With the back button in the same frame, back alone is taken.
    openIdentify(Scene::scn_Colors);
    GameManagerScript::Instance().IsCheatEnabled = true;
    platform::Vec2 back;
    ASSERT_TRUE(platform::objectScreenCentre(engine(), "BackButton", back));
    // The release and the Space key go straight to the input with no frame between them, so a
    // single frame sees both. Two separate helper calls could spread them over different frames
    // and would not test which one wins.
    hb().press(back);
    engine().input().mouseButton(false, back);
    engine().input().keyDown(platform::Key::Space);
    hb().runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "activityselectionscreen");
}

TEST_F(IdentifyTest, EveryCategoryPlaysToTheEndWithTheShippedContent) {
    struct Row {
        Scene scene;
        Sub sub;
        int rounds, maxScore, questions;
        const char* intro;
    };
    const Row rows[] = {
        {Scene::scn_Alphabets, Sub::actSub_Animals, 6, 6, 6, "intro_identify_alphabets"},
        {Scene::scn_Numbers, Sub::actSub_Numbers1to50, 4, 4, 4, "intro_identify_numbers"},
        {Scene::scn_Colors, Sub::actSub_Animals, 3, 6, 4, "intro_identify_colors"},
        {Scene::scn_CommunityHelpers, Sub::actSub_Animals, 2, 2, 2, "intro_identify_helpers"},
        {Scene::scn_BodyParts, Sub::actSub_Animals, 2, 2, 2, "intro_identify_bodyparts"},
        {Scene::scn_Vegetables, Sub::actSub_Animals, 3, 3, 3, "intro_identify_vegetables"},
        {Scene::scn_Flowers, Sub::actSub_Animals, 3, 3, 3, "intro_identify_flowers"},
        {Scene::scn_Animals, Sub::actSub_DomesticAnimal, 2, 2, 2, "intro_identify_farm_animals"},
        {Scene::scn_Animals, Sub::actSub_WildAnimal, 2, 2, 2, "intro_identify_wild_animals"},
        {Scene::scn_Animals, Sub::actSub_Birds, 3, 3, 3, "intro_identify_birds"},
        {Scene::scn_Fruits, Sub::actSub_Animals, 3, 3, 3, "intro_identify_fruits"},
        {Scene::scn_Shapes, Sub::actSub_Animals, 4, 4, 4, "intro_identify_shapes"},
    };
    for (const auto& r : rows) {
        for (std::string lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::string(r.intro) + " " + lang);
            openIdentify(r.scene, r.sub, lang);
            auto* m = manager();
            EXPECT_EQ(m->maxNumberOfRounds, r.rounds);
            EXPECT_EQ(m->maxScore, r.maxScore);
            ASSERT_NE(firstHeard(r.intro), nullptr);
            bool named = r.scene != Scene::scn_Alphabets && r.scene != Scene::scn_Numbers;
            for (int q = 0; q < r.questions; ++q) {
                SCOPED_TRACE(q);
                hb().runSeconds(0.8);
                for (int i = 0; i < 4; ++i) {
                    auto* o = option(i);
                    bool digits = o->NumDigit0->gameObject()->activeSelf();
                    auto sprite = digits ? o->NumDigit0->sprite : o->answerImage->sprite;
                    ASSERT_TRUE(sprite && !sprite->missing) << i;
                }
                ASSERT_NE(m->voiceoverAudioSource->clip(), nullptr);
                EXPECT_EQ(m->itemNameText->text.empty(), !named);
                tapSlot(m->answerIndex);
                next();
            }
            EXPECT_EQ(log.count("Game End"), 1);
            EXPECT_EQ(m->score, r.questions);
            EXPECT_EQ(m->numStarsRemaining, 4);
            // The score reads in the child's language; the English text is the game's own.
            std::string n = std::to_string(r.questions);
            EXPECT_EQ(m->gameOverScript->contentText->text, lang == "POR"
                                                                ? "Você fez " + n + " pontos!"
                                                                : "You Scored " + n + " Points!");
            EXPECT_EQ(m->scoreText->text, (lang == "POR" ? "Pontos: " : "Score - ") + n);
            EXPECT_TRUE(log.errors().empty()) << log.errors().front();
            log.lines.clear();
        }
    }
}

TEST_F(IdentifyTest, AShortCatalogueWrapsAroundAndStillPlaysToTheEnd) {
    launch();
    LanguageData::SetLanguage("POR");
    engine().registry().add("shortfruits", [](platform::Scene& s) {
        buildIdentifyObjectsScene(
            s, {Scene::scn_Fruits, SceneTypes::eActivityType::act_VoiceGame, Sub::actSub_Animals});
        auto* d = s.find("GameData", true)->getComponent<GameDataScript>();
        d->itemsOf(Scene::scn_Fruits, Sub::actSub_Animals)->sprites.resize(5);
        d->itemsOf(Scene::scn_Fruits, Sub::actSub_Animals)
            ->voicesPor.resize(3);  // shorter still: some questions have no voice
    });
    hb().start("shortfruits");
    hb().runFrames(1);
    auto* m = manager();
    EXPECT_EQ(data()->numOfItems, 5);
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        hb().runSeconds(0.8);
        for (int i = 0; i < 4; ++i) EXPECT_NE(option(i)->answerImage->sprite, nullptr) << i;
        tapSlot(m->answerIndex);
        next();
    }
    EXPECT_EQ(log.count("Game End"), 1);
    EXPECT_EQ(m->score, 3);
}

TEST_F(IdentifyTest, ACategoryTheCatalogueDoesNotServeKeepsTheDefaults) {
    openIdentify(Scene::scn_Rhymes);
    auto* m = manager();
    EXPECT_EQ(m->maxNumberOfRounds, 2);
    EXPECT_EQ(m->maxScore, 10);
    EXPECT_GE(log.find("maxNumberOfRounds=2"), 0);
    EXPECT_EQ(countHeard("intro_identify_numbers"), 0);  // no introduction is played
    for (int q = 0; q < 2; ++q) {
        hb().runSeconds(0.8);
        tapSlot(m->answerIndex);
        next();
    }
    EXPECT_EQ(m->score, 2);
    EXPECT_EQ(m->numStarsRemaining, 2);  // 2 of 10
    EXPECT_EQ(m->gameOverScript->contentText->text, "You Scored 2 Points!");
}

TEST_F(IdentifyTest, OnePointIsSingularInPortuguese) {
    openIdentify(Scene::scn_CommunityHelpers, Sub::actSub_Animals, "POR");
    auto* m = manager();
    for (bool right : {true, false}) {
        hb().runSeconds(0.8);
        tapSlot(right ? m->answerIndex : wrongSlot());
        next();
    }
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(m->scoreText->text, "Pontos: 1");
    EXPECT_EQ(m->gameOverScript->contentText->text, "Você fez 1 ponto!");
}

}  // namespace
}  // namespace pipoca::game::testing
