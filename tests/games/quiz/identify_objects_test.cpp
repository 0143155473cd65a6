// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/quiz/identify_objects.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/common/two_digit_number.h"
#include "identify_fixture.h"
#include "support/tween_ids_check.h"

namespace pipoca::game::testing {
namespace {

// The expected values fit truncated integer quotients of the maximum: four stars from max*3/4,
// three from max/2, two from max/4, otherwise one. For 10 these are 7, 5 and 2, so 6 earns three
// stars and 1 earns one. For 3 the quarter truncates to 0, yet a score of 0 still earns no stars,
// so zero has to be decided before the quotients are compared.
TEST_F(IdentifyTest, StarsFollowTheIntegerThresholds) {
    struct Case {
        int maxScore, score, stars;
    };
    const Case cases[] = {
        {2, 0, 0},  {2, 1, 4},  {2, 2, 4},                          //
        {3, 0, 0},  {3, 1, 3},  {3, 2, 4},  {3, 3, 4},              //
        {4, 0, 0},  {4, 1, 2},  {4, 2, 3},  {4, 3, 4},  {4, 4, 4},  //
        {6, 0, 0},  {6, 1, 2},  {6, 2, 2},  {6, 3, 3},  {6, 4, 4},  {6, 5, 4},  {6, 6, 4},
        {10, 1, 1}, {10, 2, 2}, {10, 4, 2}, {10, 5, 3}, {10, 6, 3}, {10, 7, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdentifyObjectsGameManager::starsFor(c.score, c.maxScore), c.stars)
            << c.score << " of " << c.maxScore;
}

TEST_F(IdentifyTest, StartSetsUpTheRoundPlaysTheIntroAndAsksAfterTwoPointOneFiveSeconds) {
    openIdentify(Scene::scn_Colors);
    auto* m = manager();
    // The logged layout of the cards is the time origin: the intro starts with it and the question
    // 2.15 s after it.
    double start = log.lines[log.find("set Options Sprites")].time;
    EXPECT_GE(log.find("lang=ENGaudintro_identify_colors"), 0);
    EXPECT_GE(log.find("maxNumberOfRounds=3"), 0);
    EXPECT_EQ(m->maxNumberOfRounds, 3);
    EXPECT_EQ(m->maxScore, 6);
    EXPECT_EQ(m->NumberOffsetFor51to100, 0);
    EXPECT_FALSE(m->itemNameText->gameObject()->activeSelf());
    EXPECT_FALSE(m->nextButton->activeSelf());

    // The order is a permutation of the catalogue's items.
    std::vector<int> sorted = m->optionsIndexArray;
    // Sorting a copy leaves the game's own order alone. A permutation of 0 to n-1 sorts to exactly
    // its indices, so a duplicate or a gap shows up as a mismatch.
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(static_cast<int>(sorted.size()), data()->numOfItems);
    for (int i = 0; i < static_cast<int>(sorted.size()); ++i) EXPECT_EQ(sorted[i], i);

    // The slots show the first window in order; the answer is one of them.
    auto w = window();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(option(i)->answerImage->sprite, data()->GetSprite(w[i])) << i;
        EXPECT_EQ(option(i)->gameManager, m);
        EXPECT_FALSE(markShown(i));
    }
    // answerIndex is a slot, not an item, so it must go through the window before it can be used
    // to look up a name.
    int item = w[m->answerIndex];
    std::string name = data()->getName(item).value_or("");
    EXPECT_GE(log.find("Correct answer is " + name + "/" + std::to_string(item)), 0);
    EXPECT_EQ(m->itemNameText->text, name);

    const HeardSound* intro = firstHeard("intro_identify_colors");
    ASSERT_NE(intro, nullptr);
    EXPECT_NEAR(intro->start, start, 1e-3);
    EXPECT_FLOAT_EQ(intro->volume, 1.0f);
    hb().runSeconds(2.3);
    // Which item is asked depends on the shuffle and the chosen slot, so the expected clip name is
    // read from the voice source instead of being written out.
    const HeardSound* question = firstHeard(m->voiceoverAudioSource->clip()->name());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->owner, "GameManager");
    EXPECT_NEAR(question->start, start + 2.15, 1e-3);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(IdentifyTest, ARightTapScoresMarksPulsesAndBurstsOverTheAnswer) {
    openIdentify(Scene::scn_Fruits);
    hb().runSeconds(2.5);
    auto* m = manager();
    int answer = m->answerIndex;
    tapSlot(answer);
    // Taken straight after the tap and passed to the sound lookups, so that sounds that started
    // earlier cannot satisfy them.
    double t = now();
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(m->scoreText->text, "Score - 1");
    EXPECT_TRUE(m->isAnyOptionClicked);
    EXPECT_TRUE(markShown(answer) && markRight(answer) && !markWrong(answer));
    for (int i = 0; i < 4; ++i)
        if (i != answer) {
            EXPECT_FALSE(markShown(i)) << i;
        }
    EXPECT_TRUE(m->itemNameText->gameObject()->activeSelf());
    EXPECT_TRUE(m->nextButton->activeSelf());

    ASSERT_NE(firstHeard("right", t), nullptr);
    EXPECT_NEAR(firstHeard("right", t)->start, t, 1e-3);
    ASSERT_NE(firstHeard("praise_great_job", t), nullptr);
    // This holds without running any more time, because the recorder lists a scheduled sound with
    // its future start time.
    EXPECT_NEAR(firstHeard("praise_great_job", t)->start, t + 0.35, 1e-3);
    EXPECT_FLOAT_EQ(firstHeard("praise_great_job", t)->volume, 1.0f);

    // The burst sits at the centre of the answer card, and the log shows how it got there.
    platform::Vec3 corners[4];
    m->optionsArray[answer]->getWorldCorners(corners);
    platform::Vec3 p = m->winParticles->gameObject()->position();
    // Corners 0 and 2 are diagonally opposite, so their average is the centre of the card.
    EXPECT_NEAR(p.x, (corners[0].x + corners[2].x) / 2, 0.01);
    EXPECT_NEAR(p.y, (corners[0].y + corners[2].y) / 2, 0.01);
    EXPECT_TRUE(m->winParticles->isPlaying());
    EXPECT_EQ(log.countPrefix("corners = ("), 4);
    EXPECT_GE(log.find("centerpoint = " + vectorText(p)), 0);

    // The card pulses, then settles back to its size.
    hb().runFrames(10);
    // The scale is sampled in mid-pulse. A much longer wait here would find the card already back
    // at 1.
    EXPECT_GT(m->optionsArray[answer]->localScale().x, 1.01f);
    hb().runSeconds(1.5);
    EXPECT_NEAR(m->optionsArray[answer]->localScale().x, 1.0f, 1e-4);
}

TEST_F(IdentifyTest, AWrongTapMarksItAndRevealsTheAnswer) {
    openIdentify(Scene::scn_Shapes, Sub::actSub_Animals, "POR");
    hb().runSeconds(2.5);
    auto* m = manager();
    int answer = m->answerIndex, wrong = wrongSlot();
    tapSlot(wrong);
    double t = now();
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(m->scoreText->text, "Pontos: 0");
    EXPECT_TRUE(markShown(wrong) && markWrong(wrong) && !markRight(wrong));
    EXPECT_TRUE(markShown(answer) && markRight(answer));
    EXPECT_FALSE(m->winParticles->isPlaying());
    EXPECT_NEAR(firstHeard("wrong", t)->start, t, 1e-3);
    ASSERT_NE(firstHeard("wrong_try_again", t), nullptr);  // the Portuguese twin
    EXPECT_NEAR(firstHeard("wrong_try_again", t)->start, t + 0.35, 1e-3);
    EXPECT_EQ(m->itemNameText->text, data()->getName(window()[answer]).value_or("?"));
    EXPECT_TRUE(m->itemNameText->gameObject()->activeSelf());
    EXPECT_TRUE(m->nextButton->activeSelf());
}

TEST_F(IdentifyTest, OnlyTheFirstTapOfAQuestionCounts) {
    for (bool firstRight : {true, false}) {
        SCOPED_TRACE(firstRight);
        openIdentify(Scene::scn_Vegetables);
        hb().runSeconds(2.5);
        auto* m = manager();
        int answer = m->answerIndex;
        tapSlot(firstRight ? answer : wrongSlot());
        int score = m->score;
        // The praise is already in this count although it starts 0.35 s later, so a further tap
        // that scheduled any sound would raise it.
        size_t sounds = heard.size();
        std::vector<bool> marks;
        for (int i = 0; i < 4; ++i) marks.push_back(markShown(i));
        int before = log.countPrefix("Option ");
        for (int slot : {answer, wrongSlot(), 3}) tapSlot(slot);
        // The three extra taps are still logged. This proves that they reached the game, so the
        // unchanged score, sounds and marks below come from the game ignoring them and not from
        // taps that missed.
        EXPECT_EQ(log.countPrefix("Option "), before + 3);
        EXPECT_EQ(m->score, score);
        EXPECT_EQ(heard.size(), sounds);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(markShown(i), marks[i]) << i;
        // The burst position is logged once for a right first tap. After a wrong one it stays at
        // zero, even though the right card is among the later taps.
        EXPECT_EQ(
            log.count("centerpoint = " + vectorText(m->winParticles->gameObject()->position())),
            firstRight ? 1 : 0);
    }
}

// Once a question is answered every card says its own name when tapped, after the right or
// wrong voice, in the child's language; the score and the marks stay.
TEST_F(IdentifyTest, AnAnsweredQuestionsCardsSayTheirNames) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        openIdentify(Scene::scn_Fruits, Sub::actSub_Animals, lang);
        hb().runSeconds(4.5);
        auto* m = manager();
        int answer = m->answerIndex;
        std::string asked = m->voiceoverAudioSource->clip()->name();
        tapSlot(wrongSlot());
        int score = m->score;
        double t = now();
        tapSlot(answer);  // while the wrong voice speaks: it keeps the floor
        hb().runSeconds(3.5);
        EXPECT_EQ(countHeard(asked, t - 0.05), 0);
        std::set<std::string> names;
        for (int slot = 0; slot < 4; ++slot) {
            t = now();
            tapSlot(slot);
            auto said = heardSince(t - 0.05);
            ASSERT_EQ(said.size(), 1u) << slot;
            if (slot == answer) {
                EXPECT_EQ(said[0].clip, asked);
            }
            names.insert(said[0].clip);
            hb().runSeconds(2.0);
        }
        EXPECT_EQ(names.size(), 4u);
        EXPECT_EQ(m->score, score);
    }
}

TEST_F(IdentifyTest, TheFourthSlideOutCompletionBringsTheNextQuestion) {
    openIdentify(Scene::scn_Flowers);
    auto* m = manager();
    // One second is before the question voice is due at 2.15 s, so this also shows that an early
    // tap is accepted.
    hb().runSeconds(1.0);
    tapSlot(m->answerIndex);
    tap("NextButton");
    EXPECT_FALSE(m->nextButton->activeSelf());
    EXPECT_FALSE(m->itemNameText->gameObject()->activeSelf());
    EXPECT_NEAR(firstHeard("click", now())->start, now(), 1e-3);
    // The cards leave one after another; the question changes only when the last is out.
    int layouts = log.count("set Options Sprites");
    // At this point at least one card has finished leaving but not all four, so the round must not
    // have moved yet.
    hb().runSeconds(0.55);
    EXPECT_EQ(m->currentRound, 0);
    EXPECT_GT(m->slideOutCount, 0);
    hb().runSeconds(0.5);
    EXPECT_EQ(m->currentRound, 1);
    EXPECT_EQ(m->slideOutCount, 0);
    EXPECT_EQ(log.count("set Options Sprites"), layouts + 1);
    EXPECT_FALSE(m->isAnyOptionClicked);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(markShown(i));

    // Counted by hand: only every fourth completion moves on.
    for (int i = 0; i < 3; ++i) m->OnSlideOutCompleteCallback();
    EXPECT_EQ(m->currentRound, 1);
    m->OnSlideOutCompleteCallback();
    EXPECT_EQ(m->currentRound, 2);
    m->OnSlideOutCompleteCallback();  // a fifth starts a new count
    EXPECT_EQ(m->slideOutCount, 1);
}

TEST_F(IdentifyTest, ColoursAskTwoPassesOfTwoQuestionsWithAReshuffle) {
    openIdentify(Scene::scn_Colors);
    auto* m = manager();
    std::vector<int> first = m->optionsIndexArray;
    std::vector<std::vector<int>> shown;
    std::vector<std::vector<int>> orders;
    for (int q = 0; q < 4; ++q) {
        hb().runSeconds(0.8);
        shown.push_back(window());
        orders.push_back(m->optionsIndexArray);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(option(i)->answerImage->sprite, data()->GetSprite(shown[q][i])) << q << i;
        tapSlot(m->answerIndex);
        next();
    }
    EXPECT_EQ(shown[0], std::vector<int>(first.begin(), first.begin() + 4));
    EXPECT_EQ(shown[1], std::vector<int>(first.begin() + 4, first.begin() + 8));
    // The second pass reshuffles the same order and starts again at its first window.
    std::vector<int> second = orders[2];
    EXPECT_NE(second, first);
    EXPECT_TRUE(std::is_permutation(second.begin(), second.end(), first.begin()));
    EXPECT_EQ(shown[2], std::vector<int>(second.begin(), second.begin() + 4));
    EXPECT_EQ(shown[3], std::vector<int>(second.begin() + 4, second.begin() + 8));
    EXPECT_EQ(orders[3], second);

    for (const char* line : {"currentSetRound=1", "currentSetRound=2"})
        EXPECT_EQ(log.count(line), 1) << line;
    EXPECT_EQ(log.count("currentRound=1"), 2);
    EXPECT_EQ(log.count("currentRound=2"), 2);
    EXPECT_EQ(log.count("Game End"), 1);
    EXPECT_EQ(m->score, 4);
    EXPECT_EQ(m->numStarsRemaining, 4);  // full marks of four questions on a score of six
    EXPECT_EQ(m->gameOverScript->contentText->text, "You Scored 4 Points!");
}

TEST_F(IdentifyTest, EverySlotIsEquallyLikelyToHoldTheAnswer) {
    // Many seeds, a few questions each: the first question of a game counts as much as a later one.
    std::map<int, int> bySlot;
    int questions = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        openIdentify(Scene::scn_Shapes, Sub::actSub_Animals, "ENG", seed * 7919);
        auto* m = manager();
        for (int q = 0; q < 15; ++q, ++questions) {
            ASSERT_GE(m->answerIndex, 0);
            ASSERT_LT(m->answerIndex, 4);
            ++bySlot[m->answerIndex];
            m->currentOptionSet = 0;
            m->currentRound = 0;
            m->ShowNextQuestionSet();
        }
    }
    // 900 draws: each slot expects 225, a standard deviation of about 13.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_GT(bySlot[slot], questions / 4 - 60) << slot;
        EXPECT_LT(bySlot[slot], questions / 4 + 60) << slot;
    }
}

TEST_F(IdentifyTest, NumbersFiftyOneToHundredAreShownAndSpokenWithTheirOffset) {
    openIdentify(Scene::scn_Numbers, Sub::actSub_Numbers51to100);
    auto* m = manager();
    auto* d = data();
    EXPECT_EQ(m->NumberOffsetFor51to100, 50);
    EXPECT_EQ(d->numOfItems, 50);
    EXPECT_EQ(m->maxNumberOfRounds, 4);
    ASSERT_NE(firstHeard("intro_identify_numbers"), nullptr);
    // Put chosen items in the next window: 0 -> 50, 9 -> 59, 49 -> 99, 3 -> 53.
    const int items[] = {0, 9, 49, 3};
    for (int i = 0; i < 4; ++i) {
        auto it = std::find(m->optionsIndexArray.begin(), m->optionsIndexArray.end(), items[i]);
        std::iter_swap(it, m->optionsIndexArray.begin() + 4 + i);
    }
    m->currentOptionSet = 0;
    m->currentRound = 0;
    m->ShowNextQuestionSet();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        int value = items[i] + 50;
        auto* o = option(i);
        EXPECT_FALSE(o->answerImage->gameObject()->activeSelf());
        EXPECT_TRUE(o->NumDigit0->gameObject()->activeSelf());
        EXPECT_EQ(o->NumDigit0->sprite, d->items[GameDataScript::kNumbersSlot].sprites[value / 10]);
        EXPECT_EQ(o->NumDigit1->sprite, d->items[GameDataScript::kNumbersSlot].sprites[value % 10]);
    }
    int spoken = items[m->answerIndex] + 50;
    EXPECT_EQ(m->voiceoverAudioSource->clip()->name(), "num_" + std::to_string(spoken));
    EXPECT_GE(log.find("index is " + std::to_string(spoken)), 0);

    // One picture for a single digit and for 100; two digits for everything between.
    auto* o = option(0);
    o->SetNumber(7);
    EXPECT_TRUE(o->answerImage->gameObject()->activeSelf());
    EXPECT_EQ(o->answerImage->sprite, d->items[GameDataScript::kNumbersSlot].sprites[7]);
    EXPECT_FALSE(o->NumDigit0->gameObject()->activeSelf());
    EXPECT_FALSE(o->NumDigit1->gameObject()->activeSelf());
    o->SetNumber(100);
    EXPECT_EQ(o->answerImage->sprite, d->number100Sprite);
    EXPECT_FALSE(o->NumDigit1->gameObject()->activeSelf());
    o->SetNumber(10);
    EXPECT_FALSE(o->answerImage->gameObject()->activeSelf());
    EXPECT_EQ(o->NumDigit0->sprite, d->items[GameDataScript::kNumbersSlot].sprites[1]);
    EXPECT_EQ(o->NumDigit1->sprite, d->items[GameDataScript::kNumbersSlot].sprites[0]);
}

TEST_F(IdentifyTest, TheSpeakerRepeatsTheQuestionOnlyWhenItIsNotPlaying) {
    openIdentify(Scene::scn_Colors);
    auto* m = manager();
    std::string question = m->voiceoverAudioSource->clip()->name();
    // A scheduled clip already counts as playing, so a tap during the 2.15 s wait must not queue a
    // second one.
    tap("RepeatVoiceButton");  // still scheduled: nothing new
    EXPECT_EQ(countHeard(question), 1);
    hb().runSeconds(2.2);
    tap("RepeatVoiceButton");  // speaking: nothing new
    EXPECT_EQ(countHeard(question), 1);
    hb().runSeconds(3.0);
    tap("RepeatVoiceButton");
    EXPECT_EQ(countHeard(question), 2);
    // The repeat starts at once, without the delay used for a new question.
    EXPECT_NEAR(heard.back().start, now(), 1e-3);
}

// Every category of the round table, in both languages, played to the end with the shipped
// content: the round setup, a picture on every card, a spoken question and a name for each.

TEST_F(IdentifyTest, TwoDigitNumberDrawsOneOrTwoDigits) {
    launch();
    TwoDigitNumber* number = nullptr;
    std::vector<SpriteRef> digits;
    for (int d = 0; d < 10; ++d) {
        auto s = std::make_shared<platform::Sprite>();
        s->name = std::to_string(d);
        digits.push_back(s);
    }
    // The builder runs inside start() below and captures locals by reference, so it must be
    // registered and run within this function. It hands the component back through number.
    engine().registry().add("dots", [&](platform::Scene& s) {
        auto* root = s.createObject("Number");
        number = root->addComponent<TwoDigitNumber>();
        number->numberSprites = digits;
        number->leftDigit = s.createObject("Left", root)->addComponent<platform::SpriteRenderer>();
        number->rightDigit =
            s.createObject("Right", root)->addComponent<platform::SpriteRenderer>();
    });
    hb().start("dots");
    struct Case {
        int num;
        const char* left;
        const char* right;  // null: hidden
    };
    // The order alternates between hiding and showing the right digit: 42 must bring back what 7
    // hid, and 99 what 3 hid.
    for (const auto& c : {Case{7, "7", nullptr}, Case{42, "4", "2"}, Case{10, "1", "0"},
                          Case{3, "3", nullptr}, Case{99, "9", "9"}}) {
        SCOPED_TRACE(c.num);
        number->SetNumber(c.num);
        EXPECT_EQ(number->Value(), c.num);
        // A single digit uses the left renderer, so 7 appears there and only the right one is
        // hidden.
        EXPECT_EQ(number->leftDigit->sprite->name, c.left);
        EXPECT_EQ(number->rightDigit->gameObject()->activeSelf(), c.right != nullptr);
        if (c.right) {
            EXPECT_EQ(number->rightDigit->sprite->name, c.right);
        }
    }
}

// The controller rewinds and plays the options' slides and pulses by id alone, and the dialog
// its panel's: each must reach its own objects and nothing else (not the breathing speaker).
TEST_F(IdentifyTest, EachTweenIdReachesExactlyItsObjects) {
    openIdentify(Scene::scn_Fruits);
    const std::vector<std::string> options = {"Option0", "Option1", "Option2", "Option3"};
    // Each list must be complete as well as correct, so an object that gains a tween under one of
    // these ids has to be added here. The cards and the dialog panel slide in under different ids,
    // which lets each be played without moving the other.
    expectTweenIdsReach(engine(), {{ui::ids::kSlideInFromLeft, options},
                                   {ui::ids::kSlideOutToRight, options},
                                   {ui::ids::kYoyoUpper, options},
                                   {ui::ids::kScaleIn, {"NextButton"}},
                                   {ui::ids::kFadeIn, {"GameOverDialog"}},
                                   {ui::ids::kSlideIn, {"GameOverPanel"}}});
}

}  // namespace
}  // namespace pipoca::game::testing
