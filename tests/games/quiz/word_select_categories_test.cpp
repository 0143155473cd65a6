// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture category of the selection games in both languages, played to the end with the
// shipped content and left through the dialog (the letter game is played through in both
// languages in word_select_test.cpp).

#include <set>
#include <string>

#include "word_select_fixture.h"

namespace pipoca::game::testing {
namespace {

// Walks a table of categories and plays each one in English and Portuguese, tapping a right answer
// in every round until the dialog opens. Each round checks the pictures or words and the voices
// before the tap, then the spoken answer after it. The row's round count drives the loop and is
// also the expected score. A failed ASSERT ends the whole test, so later rows and languages don't
// run.
TEST_F(SelectTest, EveryPictureCategoryPlaysToTheDialogAndBack) {
    struct Row {
        Scene category;
        const char* scene;
        int rounds;
        const char* intro;
    };
    const Row rows[] = {
        {Scene::scn_Numbers, scenes::kPictureNumber, 10, "intro_select_count"},
        {Scene::scn_Colors, scenes::kPictureNumber, 12, "intro_select_color"},
        {Scene::scn_Vegetables, scenes::kPictureNumber, 7, "intro_select_vegetable_color"},
        {Scene::scn_Fruits, scenes::kPictureNumber, 8, "intro_select_fruit_color"},
        {Scene::scn_Flowers, scenes::kPictureNumber, 7, "intro_select_flower_color"},
        {Scene::scn_Shapes, scenes::kPictureWords, 16, "intro_select_shape_name"},
    };
    for (const auto& r : rows) {
        // Declared as std::string, not auto, so that the comparisons with "POR" below compare text
        // and not pointers.
        for (std::string lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::string(r.intro) + " " + lang);
            openSelect(r.category, lang);
            EXPECT_EQ(engine().activeSceneName(), r.scene);
            auto* m = manager();
            ASSERT_EQ(m->numRounds, r.rounds);
            const bool shapes = r.category == Scene::scn_Shapes;
            std::set<int> asked;
            for (int q = 0; q < r.rounds; ++q) {
                SCOPED_TRACE(q);
                hb().runSeconds(0.95);
                // A set drops repeats, so its final size proves that no round asked the same item
                // twice: 10 rounds with one repeat would leave 9.
                asked.insert(m->currentLetter);
                ASSERT_TRUE(m->titleImage->sprite && !m->titleImage->sprite->missing);
                for (int i = 0; i < 4; ++i) {
                    auto* o = option(i);
                    if (shapes) {
                        EXPECT_FALSE(o->itemNameText->text.empty()) << i;
                    } else {
                        ASSERT_TRUE(o->itemImage->sprite && !o->itemImage->sprite->missing) << i;
                        EXPECT_EQ(o->itemNameText, nullptr);
                    }
                    ASSERT_NE(data()->GetItemVO(o->itemID), nullptr) << i;
                    EXPECT_TRUE(tappable(i)) << i;
                }
                int answer = answerSlots().at(0);
                // Passing the time of the tap to firstHeard keeps the same clip from an earlier
                // round from counting.
                std::string voice = data()->GetItemVO(option(answer)->itemID)->name();
                tapSlot(answer);
                double t = now();
                hb().runSeconds(0.3);
                ASSERT_NE(firstHeard(voice, t), nullptr);
                tap("NextButton");
                hb().runSeconds(0.75);
            }
            EXPECT_EQ(static_cast<int>(asked.size()), r.rounds);
            ASSERT_NE(firstHeard(r.intro), nullptr);
            ASSERT_TRUE(dialogOpen());
            // One point per round, as no answer is wrong: 12 rounds give "You Scored 12 Points!"
            // or "Você fez 12 pontos!".
            std::string n = std::to_string(r.rounds);
            EXPECT_EQ(dialog()->contentText->text, lang == "POR" ? "Você fez " + n + " pontos!"
                                                                 : "You Scored " + n + " Points!");
            EXPECT_EQ(manager()->scoreText->text, (lang == "POR" ? "Pontos: " : "Score - ") + n);
            hb().runSeconds(3.3);
            EXPECT_EQ(starsShown(), 4);
            tap("CloseButton");
            hb().runSeconds(1.2);
            EXPECT_EQ(engine().activeSceneName(), scenes::kActivitySelection);
            // The message is built only on failure, so front() is not called on an empty list.
            EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        }
    }
}

}  // namespace
}  // namespace pipoca::game::testing
