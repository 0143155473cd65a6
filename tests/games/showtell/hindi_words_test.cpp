// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/hindi_words.h"

#include <string>

#include "show_letters_fixture.h"

namespace pipoca::game::testing {
namespace {

class HindiWordsTest : public ShowTellTest {
  protected:
    HindiWordsManager* manager() { return find<HindiWordsManager>(); }
    GameDataLanguageScript* data() { return find<GameDataLanguageScript>(); }
};

// The shipped screen has no items: no paging button, no picture, no voice and no error; the
// paging operations still click and never leave item 0.
TEST_F(HindiWordsTest, WithNoItemsTheScreenOffersNoPagingAndStaysOnItemZero) {
    for (std::string lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        open(true, Scene::scn_WordsHindi, Sub::actSub_Animals, lang, "menuscreen");
        auto* m = manager();
        EXPECT_EQ(m->itemCount(), 0);
        EXPECT_FALSE(shown("NextButton"));
        EXPECT_FALSE(shown("PrevButton"));
        EXPECT_FALSE(shown("LetterImage"));
        hb().runSeconds(2);
        EXPECT_TRUE(heard.empty()) << heard.front().clip;

        m->ShowNextWord();
        EXPECT_EQ(m->currentSet, 0);
        m->ShowPrevWord();
        EXPECT_EQ(m->currentSet, 0);
        tap("Word");
        tap("Letter");
        hb().runFrames(2);
        EXPECT_EQ(countHeard("click"), 2);
        EXPECT_EQ(static_cast<int>(heard.size()), 2);
        EXPECT_FALSE(shown("NextButton"));
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();

        hb().key(platform::Key::Escape);
        hb().runFrames(3);
        ASSERT_FALSE(scenes.empty());
        EXPECT_EQ(scenes.back(), "menuscreen");
    }
}

// With a catalogue that serves items (the letters here), each item shows its picture and says
// its word 1.25 s after it opens, taps repeat the letter and the word, and the paging buttons
// stop at both ends.
TEST_F(HindiWordsTest, ItemsArePagedShownAndSpoken) {
    open(true, Scene::scn_Alphabets, Sub::actSub_Animals, "POR");
    auto* m = manager();
    hb().runSeconds(1.4);
    ASSERT_EQ(m->itemCount(), 26);
    EXPECT_EQ(m->HindiAlphabetSprite->sprite, data()->letters().sprites[0]);
    ASSERT_NE(firstHeard("letter_a"), nullptr);
    EXPECT_FALSE(shown("PrevButton"));
    EXPECT_TRUE(shown("NextButton"));

    tap("NextButton");
    double t = now();
    EXPECT_EQ(m->currentSet, 1);
    EXPECT_TRUE(shown("PrevButton"));
    EXPECT_EQ(m->HindiAlphabetSprite->sprite, data()->letters().sprites[1]);
    hb().runSeconds(1.4);
    ASSERT_NE(firstHeard("click", t - 0.02), nullptr);
    ASSERT_NE(firstHeard("letter_b"), nullptr);
    EXPECT_NEAR(firstHeard("letter_b")->start, firstHeard("click", t - 0.02)->start + 1.25, 1e-3);

    tap("Letter");
    EXPECT_EQ(lastAsked(), data()->letters().voices[1]);  // the letter, in English
    tap("Word");
    EXPECT_EQ(lastAsked(), data()->letters().voicesPor[1]);  // the word, in the language

    m->currentSet = 24;
    tap("NextButton");
    EXPECT_EQ(m->currentSet, 25);
    EXPECT_FALSE(shown("NextButton"));
    EXPECT_TRUE(shown("PrevButton"));

    m->currentSet = 1;
    tap("PrevButton");
    EXPECT_EQ(m->currentSet, 0);
    EXPECT_FALSE(shown("PrevButton"));
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
}  // namespace pipoca::game::testing
