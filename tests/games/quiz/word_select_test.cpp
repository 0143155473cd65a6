// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/quiz/word_select.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "word_select_fixture.h"

namespace pipoca::game::testing {
namespace {

// The expected values fit three limits tried from the lowest up: R / 4, R / 2 and 3 * (R / 4), all
// in integer division. Seven items give 1, 3 and 3, so 2 points earn two stars and 3 points jump
// straight to four. With R = 3 the limits are 0, 1 and 0. A score of 0 must therefore stop at the
// middle limit and get two stars, which would fail if the highest limit were tried first.
TEST_F(SelectTest, StarsFollowTheIntegerThresholds) {
    struct Case {
        int R, score, stars;
    };
    const Case cases[] = {
        // 26 letters, 52 words: the stars change at 13, 26 and 39 points.
        {52, 0, 1},
        {52, 12, 1},
        {52, 13, 2},
        {52, 25, 2},
        {52, 26, 3},
        {52, 38, 3},
        {52, 39, 4},
        // Ten items: the quarter is truncated before the multiplication (2, 5, 6).
        {10, 0, 1},
        {10, 1, 1},
        {10, 2, 2},
        {10, 4, 2},
        {10, 5, 3},
        {10, 6, 4},
        {10, 10, 4},
        // Below four the first threshold is 0.
        {2, 0, 2},
        {3, 0, 2},
        {3, 1, 4},
        {7, 2, 2},
        {7, 3, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordSelectManager::starsFor(c.score, c.R), c.stars) << c.score << " of " << c.R;
}

TEST_F(SelectTest, TheScoreLinesSpeakTheChildsLanguage) {
    struct Case {
        const char* lang;
        int score;
        const char* label;
        const char* line;
    };
    const Case cases[] = {
        {"ENG", 1, "Score - 1", "You Scored 1 Point!"},
        {"ENG", 7, "Score - 7", "You Scored 7 Points!"},
        {"POR", 0, "Pontos: 0", "Você fez 0 pontos!"},
        {"POR", 1, "Pontos: 1", "Você fez 1 ponto!"},
        {"POR", 52, "Pontos: 52", "Você fez 52 pontos!"},
    };
    launch();  // the language is kept in the engine's preferences
    for (const auto& c : cases) {
        LanguageData::SetLanguage(c.lang);
        EXPECT_EQ(WordSelectManager::scoreLabel(c.score), c.label);
        EXPECT_EQ(WordSelectManager::finalScoreText(c.score), c.line);
    }
}

// The rule takes zero-based letter indexes and a flag that is true for Portuguese. A letter does
// not count as sounding like itself (C with C is false), so code that picks wrong words has to
// exclude the letter's own words separately.
TEST_F(SelectTest, SoundAlikeLettersFollowTheLanguage) {
    // Turns a capital into its index, for example 'C' into 2 and 'K' into 10.
    auto L = [](char c) { return c - 'A'; };
    struct Case {
        char a, b;
        bool en, pt;
    };
    const Case cases[] = {
        {'C', 'K', true, true},   {'K', 'Q', true, true},   {'Q', 'C', true, true},
        {'G', 'J', true, true},   {'J', 'G', true, true},   {'H', 'I', false, true},
        {'E', 'H', false, true},  {'W', 'U', false, true},  {'Y', 'I', false, true},
        {'U', 'Y', true, false},  {'X', 'Z', true, false},  {'X', 'E', true, false},
        {'C', 'S', false, false}, {'A', 'B', false, false}, {'C', 'C', false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordSelectManager::soundsAlike(L(c.a), L(c.b), false), c.en) << c.a << c.b;
        EXPECT_EQ(WordSelectManager::soundsAlike(L(c.a), L(c.b), true), c.pt) << c.a << c.b;
    }
}

TEST_F(SelectTest, StartPlaysTheIntroductionAndTheFirstLettersName) {
    openSelect(Scene::scn_Alphabets);
    // openSelect has already run a frame by now, so the expected sound times are measured from the
    // moment the scene load was logged, not from the current time.
    double start = log.lines[log.find("Loaded scene game3_picturewords")].time;
    auto* m = manager();
    EXPECT_FALSE(m->IsImageSelectionGame);
    EXPECT_EQ(m->numRounds, 26);
    // Two words for each of the 26 letters; this total is also the top score of the letter game.
    EXPECT_EQ(m->numItems, 52);
    EXPECT_FALSE(m->nextButton->activeSelf());
    for (int i = 0; i < 26; ++i) EXPECT_EQ(m->orderArray[i], i);
    // Just past the 4.3 seconds at which the letter's name is due, so both sounds have started by
    // the time they are looked up.
    hb().runSeconds(4.5);
    const HeardSound* intro = firstHeard("intro_select_letter_words");
    ASSERT_NE(intro, nullptr);
    EXPECT_NEAR(intro->start, start + 1.0, 0.02);
    const HeardSound* letter = firstHeard("letter_a");
    ASSERT_NE(letter, nullptr);
    EXPECT_NEAR(letter->start, start + 4.3, 0.02);
    EXPECT_EQ(option(0)->gameManager, m);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// Words mode, end to end: letters in order, two words of the letter among four distinct
// options, the option draw logged, both words found each time, and the dialog for 52 points.
TEST_F(SelectTest, TheLetterGameAsksEveryLetterInOrderWithItsTwoWords) {
    for (std::string lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        openSelect(Scene::scn_Alphabets, lang);
        auto* m = manager();
        auto* d = data();
        const bool pt = lang == "POR";
        for (int L = 0; L < 26; ++L) {
            SCOPED_TRACE(L);
            settle();
            EXPECT_EQ(m->currentLetter, L);
            EXPECT_EQ(m->titleImage->sprite, d->itemsOf(Scene::scn_Alphabets)->titles[L]);
            std::set<int> items, answers;
            for (int i = 0; i < 4; ++i) {
                items.insert(option(i)->itemID);
                if (option(i)->isAnswer) answers.insert(option(i)->itemID);
                EXPECT_EQ(option(i)->itemImage->sprite,
                          (pt ? d->itemsOf(Scene::scn_Alphabets)->optionsPor
                              : d->itemsOf(Scene::scn_Alphabets)->options)[option(i)->itemID]);
                EXPECT_EQ(option(i)->itemNameText->text,
                          (pt ? d->itemsOf(Scene::scn_Alphabets)->namesPor
                              : d->itemsOf(Scene::scn_Alphabets)->names)[option(i)->itemID]);
            }
            EXPECT_EQ(items.size(), 4u) << "a word shown twice";
            EXPECT_EQ(answers, (std::set<int>{2 * L, 2 * L + 1}));
            for (int s : wrongSlots())
                EXPECT_FALSE(WordSelectManager::soundsAlike(option(s)->itemID / 2, L, pt))
                    << "wrong word " << option(s)->itemID << " sounds like the letter";
            // The draw is logged before the layout shuffles it: the answers come first.
            int at = -1;
            for (int i = 0; i <= L; ++i) at = log.find("Shuffled Array", at + 1);
            ASSERT_GE(at, 0);
            EXPECT_EQ(log.lines[at + 1].text.rfind(
                          std::to_string(2 * L) + "," + std::to_string(2 * L + 1) + ",", 0),
                      0u)
                << log.lines[at + 1].text;
            answerAll();
            EXPECT_TRUE(m->nextButton->activeSelf());
            next();
        }
        EXPECT_EQ(log.count("Shuffled Array"), 26);
        EXPECT_GE(log.find("GameOver"), 0);
        EXPECT_EQ(m->score, 52);
        EXPECT_TRUE(dialogOpen());
        EXPECT_EQ(dialog()->contentText->text,
                  pt ? "Você fez 52 pontos!" : "You Scored 52 Points!");
        hb().runSeconds(3.5);
        EXPECT_EQ(starsShown(), 4);
        EXPECT_NE(firstHeard("you_win"), nullptr);
    }
}

// The letter stays open after the first right word and is won by the second. The effect sound
// plays at once, the word follows 0.25 seconds later, and the praise comes 1.15 seconds after the
// winning tap.
TEST_F(SelectTest, TwoRightWordsScoreTwoAndWinTheLetter) {
    openSelect(Scene::scn_Alphabets);
    settle();
    auto* m = manager();
    auto a = answerSlots();
    ASSERT_EQ(a.size(), 2u);
    tapSlot(a[0]);
    // Read after the tap, so that the delays below count from the moment the tap was handled.
    double t = now();
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(m->scoreText->text, "Score - 1");
    EXPECT_TRUE(markRight(a[0]));
    EXPECT_FALSE(m->nextButton->activeSelf()) << "one word of two found: still open";
    EXPECT_TRUE(tappable(a[1]));
    EXPECT_NEAR(firstHeard("right", t)->start, t, 1e-3);
    std::string word = data()->GetItemVO(option(a[0])->itemID)->name();
    // No time has run since the tap, so the word must already be recorded here with a start that
    // still lies 0.25 seconds ahead.
    ASSERT_NE(firstHeard(word, t), nullptr);
    EXPECT_NEAR(firstHeard(word, t)->start, t + 0.25, 1e-3);

    tapSlot(a[1]);
    t = now();
    EXPECT_EQ(m->score, 2);
    EXPECT_TRUE(m->nextButton->activeSelf());
    EXPECT_TRUE(m->winParticles->isPlaying());
    // Winning locks all four cards, including the two wrong ones that were never tapped.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(tappable(i)) << i;
    hb().runSeconds(1.3);
    ASSERT_NE(firstHeard("praise_both_words", t), nullptr);
    EXPECT_NEAR(firstHeard("praise_both_words", t)->start, t + 1.15, 1e-3);
    EXPECT_EQ(firstHeard("wrong_not_that_one"), nullptr);
}

// Each mistake marks one answer for the child without giving a point. The second mistake leaves
// nothing to find, so the letter is settled and Next appears, but with no particles and no praise.
TEST_F(SelectTest, AWrongWordRevealsOneAnswerAndASecondMistakeTheOther) {
    openSelect(Scene::scn_Alphabets);
    settle();
    auto* m = manager();
    auto a = answerSlots(), w = wrongSlots();
    int firstAnswer = std::min(a[0], a[1]), secondAnswer = std::max(a[0], a[1]);
    tapSlot(w[0]);
    double t = now();
    EXPECT_EQ(m->score, 0);
    EXPECT_TRUE(markWrong(w[0]));
    EXPECT_TRUE(markRight(firstAnswer)) << "the first unmarked answer in slot order";
    EXPECT_FALSE(markShown(secondAnswer));
    EXPECT_FALSE(m->nextButton->activeSelf());
    EXPECT_NEAR(firstHeard("wrong", t)->start, t, 1e-3);
    EXPECT_EQ(firstHeard("wrong_not_that_one", t), nullptr) << "no wrong voice in the letter game";
    // The voice after a mistake names the word that was revealed, not the wrong word that was
    // tapped.
    std::string revealed = data()->GetItemVO(option(firstAnswer)->itemID)->name();
    hb().runSeconds(0.3);
    ASSERT_NE(firstHeard(revealed, t), nullptr);
    EXPECT_NEAR(firstHeard(revealed, t)->start, t + 0.25, 1e-3);

    tapSlot(w[1]);
    EXPECT_EQ(m->score, 0);
    EXPECT_TRUE(markRight(secondAnswer));
    EXPECT_TRUE(m->nextButton->activeSelf());
    EXPECT_FALSE(m->winParticles->isPlaying());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(tappable(i)) << i;
    // Praise for a won letter would start at 1.15 seconds, so 1.5 seconds is long enough to show
    // that none is coming.
    hb().runSeconds(1.5);
    EXPECT_EQ(firstHeard("praise_both_words"), nullptr);
}

// Here the answer in the later slot is found first. The mistake then has to reveal the earlier
// one, which is the only answer still unmarked, and the point already earned is kept.
TEST_F(SelectTest, AWrongTapAfterOneRightWordSettlesTheLetter) {
    openSelect(Scene::scn_Alphabets);
    settle();
    auto* m = manager();
    auto a = answerSlots();
    tapSlot(a[1]);
    tapSlot(wrongSlots()[0]);
    EXPECT_EQ(m->score, 1);
    EXPECT_TRUE(markRight(a[0]) && markRight(a[1]));
    EXPECT_TRUE(m->nextButton->activeSelf());
}

// With a single answer, any first tap settles the question: the right card is marked either way,
// Next appears and all cards lock. Only a right tap gives a point, particles and the item's voice;
// a wrong one plays its own voice line together with the effect sound.
TEST_F(SelectTest, PictureModeRightAndWrongTaps) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        openSelect(Scene::scn_Colors);
        settle();
        auto* m = manager();
        auto a = answerSlots();
        ASSERT_EQ(a.size(), 1u);
        int tapped = right ? a[0] : wrongSlots()[0];
        tapSlot(tapped);
        double t = now();
        EXPECT_EQ(m->score, right ? 1 : 0);
        EXPECT_EQ(m->scoreText->text, right ? "Score - 1" : "Score - 0");
        EXPECT_TRUE(markRight(a[0]));
        if (!right) {
            EXPECT_TRUE(markWrong(tapped));
        }
        EXPECT_TRUE(m->nextButton->activeSelf());
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(tappable(i)) << i;
        // The tint belongs to the tapped card, so after a mistake the tapped card takes the wrong
        // colour even though the answer has been marked as well.
        EXPECT_EQ(option(tapped)->buttonImage->color,
                  right ? option(tapped)->correctButtonColor : option(tapped)->wrongButtonColor);
        EXPECT_EQ(m->winParticles->isPlaying(), right);
        EXPECT_NEAR(firstHeard(right ? "right" : "wrong", t)->start, t, 1e-3);
        if (right) {
            std::string colour = data()->GetItemVO(m->currentLetter)->name();
            hb().runSeconds(0.3);
            ASSERT_NE(firstHeard(colour, t), nullptr);
            EXPECT_NEAR(firstHeard(colour, t)->start, t + 0.25, 1e-3);
        } else {
            ASSERT_NE(firstHeard("wrong_not_that_one", t), nullptr);
            EXPECT_NEAR(firstHeard("wrong_not_that_one", t)->start, t, 1e-3);
        }
        // Waits past the moment when the letter game would give its praise, which must not be
        // heard in a picture game even after a right tap.
        hb().runSeconds(1.5);
        EXPECT_EQ(firstHeard("praise_both_words"), nullptr);
    }
}

TEST_F(SelectTest, ASecondTapIsIgnored) {
    for (Scene category : {Scene::scn_Alphabets, Scene::scn_Numbers}) {
        SCOPED_TRACE(toInt(category));
        openSelect(category);
        settle();
        auto* m = manager();
        int slot = answerSlots()[0];
        tapSlot(slot);
        hb().runSeconds(6);  // past the introduction and the name, one voice at a time
        int score = m->score;
        double t = now();
        tapSlot(slot);
        if (category == Scene::scn_Numbers) tapSlot(wrongSlots()[0]);  // locked once settled
        EXPECT_EQ(m->score, score);
        // Nothing is judged again: no right or wrong sound, only the card's own name.
        EXPECT_EQ(countHeard("right", t - 0.05), 0);
        EXPECT_EQ(countHeard("wrong", t - 0.05), 0);
        EXPECT_NE(firstHeard(data()->GetItemVO(option(slot)->itemID)->name(), t - 0.05), nullptr);
    }
}

TEST_F(SelectTest, CardsAreTappableOnlyOnceTheyHaveSlidIn) {
    openSelect(Scene::scn_Fruits);
    auto* m = manager();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(tappable(i)) << i;
    int answer = answerSlots()[0];
    m->optionButtons[answer]->button->interactable = false;
    settle();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(tappable(i)) << i;

    tapSlot(answer);
    tap("NextButton");
    EXPECT_FALSE(m->nextButton->activeSelf());
    EXPECT_NE(firstHeard("click", now()), nullptr);
    int question = m->currentItemId;
    // Reads the state at two moments after Next: at 0.45 seconds the old question is still
    // current, and at 1.05 seconds the new one is set while its cards are still on their way in.
    // Changes to the slide timings will need these waits adjusted.
    hb().runSeconds(0.45);
    EXPECT_EQ(m->currentItemId, question) << "the question changes when the last card is out";
    hb().runSeconds(0.6);
    EXPECT_EQ(m->currentItemId, question + 1);
    // The count must be back at zero by the time the new question is up, ready for the next slide
    // out.
    EXPECT_EQ(m->slideoutCount, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(markShown(i)) << i;
        EXPECT_FALSE(tappable(i)) << i;  // sliding in again
    }
    settle();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(tappable(i)) << i;
}

// The cards land 0.08 s apart. A tap on the first card to land settles a picture question
// (right or wrong) while the later ones are still sliding; when they land they must stay
// locked, so no late card can score, sound or mark beside the settled answer.
TEST_F(SelectTest, ACardThatLandsAfterTheQuestionIsSettledTakesNoTap) {
    for (Scene category : {Scene::scn_Numbers, Scene::scn_Colors}) {
        for (bool right : {true, false}) {
            SCOPED_TRACE(std::to_string(toInt(category)) + (right ? " right" : " wrong"));
            openSelect(category);
            auto* m = manager();
            // A question whose first card to land is the answer (or is not), caught as soon
            // as it is asked, while its cards still slide in.
            for (int q = 0; option(0)->isAnswer != right; ++q) {
                ASSERT_LT(q, m->numRounds);
                settle();
                tapSlot(answerSlots()[0]);
                tap("NextButton");
                int asked = m->currentItemId;
                for (int f = 0; f < 120 && m->currentItemId == asked; ++f) hb().runFrames(1);
            }
            for (int f = 0; f < 120 && !tappable(0); ++f) hb().runFrames(1);
            ASSERT_TRUE(tappable(0));
            ASSERT_FALSE(tappable(3)) << "the last card is still sliding";
            int score = m->score;
            tapSlot(0);
            EXPECT_EQ(m->score, score + (right ? 1 : 0));
            settle();
            double t = now();
            std::vector<bool> marks;
            for (int i = 0; i < 4; ++i) marks.push_back(markShown(i));
            for (int i = 1; i < 4; ++i) {
                EXPECT_FALSE(tappable(i)) << "card " << i << " landed after the question settled";
                tapSlot(i);
            }
            EXPECT_EQ(m->score, score + (right ? 1 : 0));
            EXPECT_EQ(countHeard("right", t - 0.05), 0);
            EXPECT_EQ(countHeard("wrong", t - 0.05), 0);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(markShown(i), marks[i]) << i;
            EXPECT_TRUE(m->nextButton->activeSelf());
        }
    }
}

// Picture mode, end to end: every item asked once in a shuffled order, one answer per question,
// three different wrong options from the other items, and the dialog's text and stars.
TEST_F(SelectTest, EveryPictureIsAskedOnceWithOneAnswerAndThreeOthers) {
    openSelect(Scene::scn_Colors);
    auto* m = manager();
    auto* d = data();
    std::vector<int> asked;
    for (int q = 0; q < m->numRounds; ++q) {
        settle();
        asked.push_back(m->currentLetter);
        EXPECT_EQ(m->titleImage->sprite, d->itemsOf(Scene::scn_Colors)->titles[m->currentLetter]);
        std::set<int> items;
        for (int i = 0; i < 4; ++i) {
            items.insert(option(i)->itemID);
            EXPECT_EQ(option(i)->isAnswer, option(i)->itemID == m->currentLetter);
            EXPECT_EQ(option(i)->itemImage->sprite,
                      d->itemsOf(Scene::scn_Colors)->options[option(i)->itemID]);
        }
        EXPECT_EQ(items.size(), 4u);
        EXPECT_EQ(answerSlots().size(), 1u);
        // Right on even questions, wrong on odd ones.
        tapSlot(q % 2 == 0 ? answerSlots()[0] : wrongSlots()[0]);
        next();
    }
    std::vector<int> sorted = asked;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < static_cast<int>(sorted.size()); ++i) EXPECT_EQ(sorted[i], i);
    EXPECT_NE(asked, sorted) << "the order is shuffled";
    EXPECT_EQ(m->score, 6);
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(dialog()->contentText->text, "You Scored 6 Points!");
    hb().runSeconds(3.5);
    EXPECT_EQ(starsShown(), WordSelectManager::starsFor(6, 12));
    EXPECT_EQ(starsShown(), 3);
    EXPECT_EQ(firstHeard("you_win"), nullptr);
    EXPECT_EQ(log.count("Shuffled Array"), 0) << "only the letter game logs its draw";
}

TEST_F(SelectTest, ShapesShowNamesOnAndTheNumberGameShowsNone) {
    openSelect(Scene::scn_Shapes, "POR");
    settle();
    auto* m = manager();
    EXPECT_TRUE(m->IsImageSelectionGame);
    EXPECT_EQ(m->titleImage->gameObject()->sizeDelta(), (platform::Vec2{10, 10}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(option(i)->itemImage->gameObject()->activeSelf());
        ASSERT_NE(option(i)->itemNameText, nullptr);
        EXPECT_EQ(option(i)->itemNameText->text,
                  data()->itemsOf(Scene::scn_Shapes)->namesPor[option(i)->itemID]);
    }
    openSelect(Scene::scn_Numbers);
    settle();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(option(i)->itemNameText, nullptr);
        EXPECT_TRUE(option(i)->itemImage->gameObject()->activeSelf());
        EXPECT_EQ(option(i)->itemImage->sprite,
                  data()->itemsOf(Scene::scn_Numbers)->options[option(i)->itemID]);
    }
}

TEST_F(SelectTest, TheTitleSaysTheLetterAndNothingAfterTheLastQuestion) {
    openSelect(Scene::scn_Alphabets);
    auto* m = manager();
    // The letter's name is due about 4.3 seconds after loading. Tapping earlier would meet a voice
    // that is still speaking, and the tap would be ignored.
    hb().runSeconds(6);  // past the introduction and the first letter
    tap("Title");
    double t = now();
    ASSERT_NE(firstHeard("letter_a", t), nullptr);
    EXPECT_NEAR(firstHeard("letter_a", t)->start, t, 1e-3);
    tap("Title");  // while it still speaks
    EXPECT_EQ(countHeard("letter_a", t), 1);
    // Lets the letter's name finish. The speaker button then says the letter again, not the
    // introduction, which brings the count to two.
    hb().runSeconds(1.5);
    tap("RepeatVoiceButton");
    EXPECT_EQ(countHeard("letter_a", t), 2);

    // Past the last letter the counter has left the letters: nothing plays, nothing breaks.
    for (int L = 0; L < 26; ++L) {
        settle();
        answerAll();
        next();
    }
    ASSERT_TRUE(m->isGameOver());
    // One past the last valid index, 25, so anything that looks up a voice by currentLetter has to
    // check the range first.
    EXPECT_EQ(m->currentLetter, 26);
    size_t sounds = heard.size();
    m->PlayTitleVO();
    m->PlayRepeatVoice();
    hb().runFrames(2);
    EXPECT_EQ(heard.size(), sounds);
}

TEST_F(SelectTest, TheSpeakerRepeatsTheIntroductionInThePictureGames) {
    openSelect(Scene::scn_Flowers, "POR");
    hb().runSeconds(1.2);
    double t = now();
    tap("RepeatVoiceButton");  // the introduction is still playing
    EXPECT_EQ(countHeard("intro_select_flower_color", t), 0);
    hb().runSeconds(4);
    tap("RepeatVoiceButton");
    t = now();
    ASSERT_NE(firstHeard("intro_select_flower_color", t), nullptr);
    tap("Title");  // the picture asks the same question, once at a time
    EXPECT_EQ(heardSince(t).size(), 1u);
    hb().runSeconds(5);
    t = now();
    tap("Title");
    EXPECT_EQ(countHeard("intro_select_flower_color", t - 0.05), 1);
}

// A shape's name, a numeral and a colour splat each have a speaker: a tap on it says the
// option in the child's language and chooses nothing; the card itself still answers.
TEST_F(SelectTest, EachLoneNameNumberOrColourHasASpeakerThatChoosesNothing) {
    for (const char* lang : {"ENG", "POR"}) {
        for (Scene category :
             {Scene::scn_Shapes, Scene::scn_Numbers, Scene::scn_Colors, Scene::scn_Fruits}) {
            SCOPED_TRACE(std::string(lang) + " " + std::to_string(toInt(category)));
            openSelect(category, lang);
            hb().runSeconds(6);  // past the introduction
            auto* m = manager();
            for (int slot = 0; slot < 4; ++slot) {
                Clip said = data()->GetItemVO(option(slot)->itemID);
                ASSERT_NE(said, nullptr);
                double t = now();
                tap("SpeakButton" + std::to_string(slot));
                const HeardSound* h = firstHeard(said->name(), t - 0.05);
                ASSERT_NE(h, nullptr) << slot;
                EXPECT_EQ(h->clipObject, said.get());
                EXPECT_FALSE(option(slot)->isMarkedOnce);
                hb().runSeconds(2);
            }
            EXPECT_EQ(m->score, 0);
            EXPECT_FALSE(m->isQuestionSettled());
            int answer = -1;
            for (int slot = 0; slot < 4; ++slot)
                if (option(slot)->isAnswer) answer = slot;
            ASSERT_GE(answer, 0);
            tapSlot(answer);
            EXPECT_EQ(m->score, 1);
            EXPECT_TRUE(option(answer)->isMarkedOnce);
        }
    }
    // A word under its picture is said by the card once the question is settled.
    openSelect(Scene::scn_Alphabets);
    EXPECT_FALSE(hb().tapObject("SpeakButton0"));
}

// Once a question is settled every card says its own name when tapped, in the child's
// language, and the score, the marks and the question stay as they were.
TEST_F(SelectTest, ASettledCardSaysItsNameAndJudgesNothing) {
    for (const char* lang : {"ENG", "POR"}) {
        for (Scene category : {Scene::scn_Alphabets, Scene::scn_Numbers, Scene::scn_Colors,
                               Scene::scn_Flowers, Scene::scn_Shapes}) {
            SCOPED_TRACE(std::string(lang) + " " + std::to_string(toInt(category)));
            openSelect(category, lang);
            hb().runSeconds(6);  // past the introduction
            auto* m = manager();
            tapSlot(wrongSlots()[0]);
            answerAll();
            hb().runSeconds(3);
            ASSERT_TRUE(m->isQuestionSettled());
            int score = m->score;
            int question = m->currentItemId;
            std::vector<bool> marks;
            for (int i = 0; i < 4; ++i) marks.push_back(markShown(i));
            for (int slot = 0; slot < 4; ++slot) {
                std::string name = data()->GetItemVO(option(slot)->itemID)->name();
                double t = now();
                tapSlot(slot);
                ASSERT_NE(firstHeard(name, t - 0.05), nullptr) << slot;
                EXPECT_EQ(countHeard("right", t - 0.05), 0);
                EXPECT_EQ(countHeard("wrong", t - 0.05), 0);
                hb().runSeconds(2);
            }
            EXPECT_EQ(m->score, score);
            EXPECT_EQ(m->currentItemId, question);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(markShown(i), marks[i]) << i;
        }
    }
}

// The targets come from the state that openSelect sets: Home goes to HomeSceneName, while the back
// button and the Escape key both go to PrevSceneName. The fixture registers an empty scene for
// each, so that the change of scene has somewhere to land.
TEST_F(SelectTest, HomeBackAndTheBackKeyLeaveWithoutAClick) {
    struct Case {
        const char* how;
        const char* expected;
    };
    for (const auto& c :
         {Case{"HomeButton", scenes::kMenu}, Case{"BackButton", scenes::kActivitySelection},
          Case{"escape", scenes::kActivitySelection}}) {
        SCOPED_TRACE(c.how);
        openSelect(Scene::scn_Vegetables);
        hb().runSeconds(0.5);
        double t = now();
        if (std::string(c.how) == "escape")
            hb().key(platform::Key::Escape);
        else
            tap(c.how);
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), c.expected);
        // The search starts slightly before the tap, so a click falling right on the boundary
        // would still be caught.
        EXPECT_EQ(firstHeard("click", t - 0.05), nullptr);
    }
}

// The tweens a controller plays by id alone reach the four cards and nothing else.
TEST_F(SelectTest, SlideTweensByIdReachOnlyTheCards) {
    for (Scene category : {Scene::scn_Alphabets, Scene::scn_Colors}) {
        openSelect(category);
        std::set<platform::GameObject*> cards;
        for (int i = 0; i < 4; ++i) cards.insert(option(i)->gameObject());
        for (const char* id : {"slideinfromleft", "slideouttoright"}) {
            std::set<platform::GameObject*> targets;
            engine().forEachObject(
                [&](platform::GameObject* o) {
                    for (auto* t : o->getComponents<platform::TweenAnimation>())
                        if (t->id == id) targets.insert(t->target ? t->target : o);
                },
                false);
            EXPECT_EQ(targets, cards) << id;
        }
    }
}

}  // namespace
}  // namespace pipoca::game::testing

namespace pipoca::game::testing {
namespace {

// The wrong words step on past whatever is already drawn; the plain tie-break (the next item)
// would have shown an answer twice.
TEST_F(SelectTest, WrongWordsStepPastAnswersRepeatsAndSoundAlikes) {
    struct Case {
        const char* lang;
        int letter;
        std::array<int32_t, 4> drawn;
        int slot, start, expected;
    };
    const Case cases[] = {
        {"ENG", 1, {2, 3, 1, 1}, 3, 1, 4},      // B: the tie at 1 would give 2, an answer
        {"ENG", 1, {2, 3, 4, 4}, 3, 4, 5},      // a plain repeat moves on by one
        {"ENG", 25, {50, 51, 0, 0}, 2, 50, 0},  // Z: past both answers, wrapping to A
        {"ENG", 25, {50, 51, 0, 0}, 3, 51, 1},  // ... and past A's first word
        {"ENG", 2, {4, 5, 0, 0}, 2, 20, 22},    // C: not the K words
        {"ENG", 2, {4, 5, 0, 0}, 2, 32, 34},    // C: not the Q words
        {"ENG", 6, {12, 13, 0, 0}, 2, 18, 20},  // G: not the J words
        {"ENG", 8, {16, 17, 0, 0}, 2, 14, 14},  // I: an English H word is fine
        {"POR", 8, {16, 17, 0, 0}, 2, 14, 18},  // I: not hipopótamo, nor its own words
        {"POR", 4, {8, 9, 0, 0}, 2, 14, 16},    // E: not helicóptero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " letter " + std::to_string(c.letter) + " from " +
                     std::to_string(c.start));
        openSelect(Scene::scn_Alphabets, c.lang);
        auto* m = manager();
        // Overwrites the question that the scene has just drawn, so the step is tested from a
        // known state without any randomness.
        m->currentLetter = c.letter;
        m->optionIndexes = c.drawn;
        EXPECT_EQ(m->stepPastClashes(c.start, c.slot), c.expected);
    }
}

// Every draw of every letter in both languages, many times over: four different words, the two
// of the letter among them, and no wrong word that sounds like the letter.
TEST_F(SelectTest, EveryLetterDrawIsSoundWithTheShippedWords) {
    for (std::string lang : {"ENG", "POR"}) {
        openSelect(Scene::scn_Alphabets, lang);
        auto* m = manager();
        for (int L = 0; L < m->numRounds; ++L) {
            m->currentLetter = L;
            // 150 draws for each of 26 letters in two languages makes 7,800 in all. The asserts
            // stop at the first bad draw, so a failure prints one letter and not thousands of
            // lines.
            for (int draw = 0; draw < 150; ++draw) {
                m->selectOptions();
                const auto& o = m->optionIndexes;
                std::set<int> items(o.begin(), o.end());
                ASSERT_EQ(items.size(), 4u) << lang << " letter " << L;
                // selectOptions leaves the answers in slots 0 and 1 in id order, and the wrong
                // words in slots 2 and 3. Mixing them over the cards is a later step.
                ASSERT_EQ(o[0], 2 * L);
                ASSERT_EQ(o[1], 2 * L + 1);
                for (int i : {2, 3}) {
                    ASSERT_GE(o[i], 0);
                    ASSERT_LT(o[i], m->numItems);
                    ASSERT_FALSE(WordSelectManager::soundsAlike(o[i] / 2, L, lang == "POR"))
                        << lang << " letter " << L << " word " << o[i];
                }
            }
        }
    }
}

// Two items of one colour: the wrong options skip the answer's swatch while enough others
// remain, and fall back to the plain draw when they do not.
TEST_F(SelectTest, AWrongOptionNeverShowsTheAnswersSwatch) {
    openSelect(Scene::scn_Fruits);
    auto* m = manager();
    auto* d = data();
    std::vector<SpriteRef>& swatches = d->itemsOf(Scene::scn_Fruits)->options;
    ASSERT_GE(swatches.size(), 5u);
    swatches[2] = swatches[0];  // two red fruits
    swatches[3] = swatches[1];  // and two of another colour
    m->currentLetter = 0;
    for (int draw = 0; draw < 200; ++draw) {
        m->selectOptions();
        std::set<const platform::Sprite*> looks;
        for (int32_t item : m->optionIndexes) looks.insert(d->GetItemSprite(item).get());
        ASSERT_EQ(looks.size(), 4u) << "draw " << draw;
    }
    for (auto& s : swatches) s = swatches[0];  // all alike
    m->selectOptions();
    std::set<int32_t> items(m->optionIndexes.begin(), m->optionIndexes.end());
    EXPECT_EQ(items.size(), 4u);
    EXPECT_EQ(m->optionIndexes[0], 0);
}

}  // namespace
}  // namespace pipoca::game::testing
