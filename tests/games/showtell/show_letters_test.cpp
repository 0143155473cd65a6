// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/show_letters.h"

#include <string>
#include <vector>

#include "show_letters_fixture.h"

namespace pipoca::game::testing {
namespace {

// Checks the letter and number presentation screen on top of the shared fixture, driving its
// controller with taps and simulated time and reading back the slots, paging buttons and recorded
// sounds. Opening a screen with content starts a timed presentation: slots pop in one after
// another while input is locked, and the paging buttons appear once the last filled slot has had
// its turn. A test therefore has to let a set finish, usually through presentSet, before it pages
// on. The controller's maxNumOfSets is the index of the last set, not a count, and the expected
// values rest on that.
class ShowLettersTest : public ShowTellTest {
  protected:
    ShowLettersGameManager* manager() { return find<ShowLettersGameManager>(); }
    GameDataLanguageScript* data() { return find<GameDataLanguageScript>(); }
    platform::GameObject* slotObject(int k) { return manager()->optionsArray[k]; }
    float scaleOf(int k) { return slotObject(k)->localScale().x; }
    // Waits for the set on screen to be presented (n filled slots) and the buttons to pop.
    void presentSet(int n) { hb().runSeconds(2.5 * n + 0.1); }
    // What a number slot shows: "7", or "4+2" for two digit pictures.
    std::string valueShown(int k) {
        auto* n = slotObject(k)->getComponent<NumberDisplayBtnScript>();
        auto name = [](platform::Image* i) {
            // An image without a sprite reads as "none", so the comparison fails with a readable
            // value instead of dereferencing null.
            if (!i->sprite) return std::string("none");
            std::string path = i->sprite->name;  // pictures/numbers/<value>.png
            // In "pictures/numbers/42.png" the slash is at 16 and the dot at 19, so the two
            // characters from 17 on give "42".
            size_t slash = path.rfind('/'), dot = path.rfind('.');
            return path.substr(slash + 1, dot - slash - 1);
        };
        // The active state of the single picture decides the form, because the sprites alone would
        // not tell which images are on screen.
        if (n->NumDigitSingle->gameObject()->activeSelf()) return name(n->NumDigitSingle);
        return name(n->NumDigit0) + "+" + name(n->NumDigit1);
    }
};

// Slot k enters at k x 2.5 s and is named 1 s later (the very first one after the 2.5 s
// introduction); taps are ignored until the last slot has been presented, then answered.
TEST_F(ShowLettersTest, ASetIsPresentedSlotBySlotAndThenAnswersTaps) {
    for (std::string lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        open(false, Scene::scn_Alphabets, Sub::actSub_Animals, lang);
        auto* m = manager();
        const HeardSound* intro = firstHeard("intro_learn_alphabet");
        ASSERT_NE(intro, nullptr);
        // Expected times are measured from the start of the introduction, so they don't depend on
        // how long opening the scene took.
        double t0 = intro->start;
        EXPECT_EQ(m->titleText->text,
                  lang == "POR" ? "Aprenda o alfabeto" : "Learn English Alphabets");
        EXPECT_EQ(m->maxNumOfSets, 5);
        EXPECT_EQ(m->numOptionsToFill, 5);

        const char* letters[] = {"letter_a", "letter_b", "letter_c", "letter_d", "letter_e"};
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            double enters = t0 + 2.5 * k;
            if (k > 0) {
                // Just before its turn a slot must still have zero scale: slot 3 is checked at t0
                // + 7.45 and again, at full size, at t0 + 8.
                runTo(enters - 0.05);
                EXPECT_EQ(scaleOf(k), 0.0f);
            }
            runTo(enters + 0.5);
            EXPECT_NEAR(scaleOf(k), 1.0f, 1e-4);
            EXPECT_EQ(slotObject(k)->getComponent<HindiOptionButtonScript>()->answerImage->sprite,
                      data()->letters().sprites[k]);
            EXPECT_FALSE(m->IsUserInputActive);
            EXPECT_FALSE(shown("NextButton"));
        }
        // The names are due at t0 + 2.5, 3.5, 6, 8.5 and 11. The first is late because the
        // introduction is still being said when its slot enters.
        for (int k = 0; k < 5; ++k) {
            const HeardSound* name = firstHeard(letters[k]);
            ASSERT_NE(name, nullptr) << k;
            EXPECT_NEAR(name->start, k == 0 ? t0 + 2.5 : t0 + 2.5 * k + 1.0, 1e-3) << k;
        }
        // Still presenting: a tap says nothing.
        tap("Slot1");
        hb().runFrames(2);
        // The one hearing is the presentation's own naming at t0 + 3.5; an answered tap would make
        // it two.
        EXPECT_EQ(countHeard("letter_b"), 1);

        // Five slots of 2.5 s end at t0 + 12.5, and the extra 0.05 s leaves room for the frame
        // that unlocks input and shows the button.
        runTo(t0 + 12.5 + 0.05);
        EXPECT_TRUE(m->IsUserInputActive);
        EXPECT_TRUE(shown("NextButton"));
        EXPECT_FALSE(shown("PrevButton"));
        tap("Slot2");
        const auto& voices = lang == "POR" ? data()->letters().voicesPor : data()->letters().voices;
        EXPECT_EQ(lastAsked(), voices[2]);
        hb().runFrames(2);
        // Once from the presentation and once from the tap.
        EXPECT_EQ(countHeard("letter_c"), 2);
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    }
}

TEST_F(ShowLettersTest, TheIntroIsAnEffectAndTheNamesAreVoiceOvers) {
    // With effects muted the introduction is silent but every name is still heard.
    beforeStart = [] { SoundManager::DisableSoundImmediate(); };
    open(false, Scene::scn_Alphabets);
    // Four seconds cover the introduction and the first two names, which are due 2.5 s and 3.5 s
    // after it starts.
    hb().runSeconds(4);
    ASSERT_NE(firstHeard("intro_learn_alphabet"), nullptr);
    EXPECT_EQ(firstHeard("intro_learn_alphabet")->volume, 0.0f);
    ASSERT_NE(firstHeard("letter_a"), nullptr);
    EXPECT_GT(firstHeard("letter_a")->volume, 0.0f);
    EXPECT_GT(firstHeard("letter_b")->volume, 0.0f);
}

// Twenty-six letters in sets of five: set 5 holds only Z, its four empty slots are hidden and
// come back when the child pages back; no button leads past either end.
TEST_F(ShowLettersTest, PagingReachesTheLastAlphabetSetAndComesBack) {
    open(false, Scene::scn_Alphabets);
    auto* m = manager();
    presentSet(5);
    // Letters 0 to 24 fill sets 0 to 4, so five taps from set 0 reach set 5, which holds index 25
    // alone.
    for (int set = 1; set <= 5; ++set) {
        SCOPED_TRACE(set);
        tap("NextButton");
        EXPECT_EQ(m->currentSet, set);
        EXPECT_FALSE(m->IsUserInputActive);
        EXPECT_FALSE(shown("NextButton"));
        EXPECT_FALSE(shown("PrevButton"));
        // The wait follows the number of filled slots: the set with only Z is ready after 2.5 s,
        // not 12.5 s.
        presentSet(set == 5 ? 1 : 5);
        EXPECT_TRUE(m->IsUserInputActive);
        EXPECT_TRUE(shown("PrevButton"));
        EXPECT_EQ(shown("NextButton"), set < 5);
    }
    EXPECT_EQ(m->numOptionsToFill, 1);
    EXPECT_EQ(slotObject(0)->getComponent<HindiOptionButtonScript>()->answerImage->sprite,
              data()->letters().sprites[25]);
    EXPECT_TRUE(shown("Slot0"));
    for (int k = 1; k < 5; ++k) EXPECT_FALSE(shown("Slot" + std::to_string(k))) << k;
    ASSERT_NE(firstHeard("letter_z"), nullptr);
    tap("Slot0");
    EXPECT_EQ(lastAsked(), data()->letters().voices[25]);

    tap("PrevButton");
    EXPECT_EQ(m->currentSet, 4);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(shown("Slot" + std::to_string(k))) << k;
    // The slot is active again but has not popped in yet; its turn comes 10 s into the set.
    EXPECT_EQ(scaleOf(4), 0.0f);
    presentSet(5);
    EXPECT_NEAR(scaleOf(4), 1.0f, 1e-4);
    // Slot 4 of set 4 shows index 4 x 5 + 4 = 24, so no picture is left over from the set with Z.
    EXPECT_EQ(slotObject(4)->getComponent<HindiOptionButtonScript>()->answerImage->sprite,
              data()->letters().sprites[24]);
    EXPECT_TRUE(shown("NextButton") && shown("PrevButton"));

    // Back to the first set: no previous button there.
    for (int set = 3; set >= 0; --set) {
        // Each tap needs the previous set to be finished, since the paging buttons are hidden
        // while a set is presented.
        tap("PrevButton");
        presentSet(5);
    }
    EXPECT_EQ(m->currentSet, 0);
    EXPECT_FALSE(shown("PrevButton"));
    EXPECT_TRUE(shown("NextButton"));
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// A count that fills its last set exactly has no empty set after it.
TEST_F(ShowLettersTest, ACountThatDividesExactlyEndsOnAFullSet) {
    // Twenty-five pictures use indices 0 to 24, so the last set is 4 and holds five. With 26 it
    // would be 5 and hold one.
    authorData = [](GameDataLanguageScript& d) { d.letters().sprites.resize(25); };
    open(false, Scene::scn_Alphabets);
    auto* m = manager();
    EXPECT_EQ(m->maxNumOfSets, 4);
    // Written directly to skip the paging in between: once the buttons are up, the next tap leads
    // to set 4, the last one.
    m->currentSet = 3;
    presentSet(5);
    tap("NextButton");
    presentSet(5);
    EXPECT_EQ(m->currentSet, 4);
    EXPECT_EQ(m->numOptionsToFill, 5);
    EXPECT_FALSE(shown("NextButton"));
    EXPECT_TRUE(shown("PrevButton"));
}

// The ranges the activity buttons name, 0 to 50 and 51 to 100: the value shown is the index of
// its picture and of its voice, in both languages.
TEST_F(ShowLettersTest, NumberRangesShowAndSayTheValuesTheirButtonsName) {
    // prefix is the value in the first slot of set 0 and maxSets the index of the last set. The
    // expected strings have the form valueShown returns, and the length of lastSet is the number
    // of slots that set fills.
    struct Row {
        Sub sub;
        const char* lang;
        int prefix, maxSets;
        std::vector<std::string> firstSet, lastSet;
    };
    const Row rows[] = {
        {Sub::actSub_Numbers1to50, "ENG", 0, 10, {"0", "1", "2", "3", "4"}, {"5+0"}},
        {Sub::actSub_Numbers1to50, "POR", 0, 10, {"0", "1", "2", "3", "4"}, {"5+0"}},
        {Sub::actSub_Numbers51to100,
         "ENG",
         51,
         9,
         {"5+1", "5+2", "5+3", "5+4", "5+5"},
         {"9+6", "9+7", "9+8", "9+9", "100"}},
        {Sub::actSub_Numbers51to100,
         "POR",
         51,
         9,
         {"5+1", "5+2", "5+3", "5+4", "5+5"},
         {"9+6", "9+7", "9+8", "9+9", "100"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.prefix) + " " + r.lang);
        open(false, Scene::scn_Numbers, r.sub, r.lang);
        auto* m = manager();
        EXPECT_EQ(m->numberPrefixToAdd, r.prefix);
        EXPECT_EQ(m->maxNumOfSets, r.maxSets);
        EXPECT_EQ(m->titleText->text,
                  std::string(r.lang) == "POR" ? "Aprenda os números" : "Learn the Numbers");
        ASSERT_NE(firstHeard("intro_learn_numbers"), nullptr);
        double t0 = firstHeard("intro_learn_numbers")->start;
        presentSet(5);
        const auto& voices =
            std::string(r.lang) == "POR" ? data()->numbers().voicesPor : data()->numbers().voices;
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(valueShown(k), r.firstSet[k]);
            // The clip is named after the value, not the slot: with prefix 51, slot 3 must say
            // num_54.
            const HeardSound* said = firstHeard("num_" + std::to_string(r.prefix + k));
            ASSERT_NE(said, nullptr);
            EXPECT_NEAR(said->start, k == 0 ? t0 + 2.5 : t0 + 2.5 * k + 1.0, 1e-3);
            tap("Slot" + std::to_string(k));
            EXPECT_EQ(lastAsked(), voices[r.prefix + k]);
        }

        // Jumps to the set before the last, so a single tap reaches the end of the range.
        m->currentSet = r.maxSets - 1;
        tap("NextButton");
        int filled = static_cast<int>(r.lastSet.size());
        EXPECT_EQ(m->numOptionsToFill, filled);
        presentSet(filled);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(shown("Slot" + std::to_string(k)), k < filled);
            if (k < filled) {
                EXPECT_EQ(valueShown(k), r.lastSet[k]);
            }
        }
        // The first range ends at 0 + 5 x 10 + 1 - 1 = 50 and the second at 51 + 5 x 9 + 5 - 1 =
        // 100.
        int last = r.prefix + 5 * r.maxSets + filled - 1;
        EXPECT_EQ(last, r.prefix == 0 ? 50 : 100);
        EXPECT_NE(firstHeard("num_" + std::to_string(last)), nullptr);
        EXPECT_FALSE(shown("NextButton"));
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    }
}

TEST_F(ShowLettersTest, ANumberSlotUsesOnePictureOrTwoDigits) {
    open(false, Scene::scn_Numbers, Sub::actSub_Numbers1to50);
    auto* n = slotObject(0)->getComponent<NumberDisplayBtnScript>();
    struct Case {
        int num;
        std::string shown;
    };
    // One component takes the values in turn, so the order also covers switching from the single
    // picture to two digits and, with 100 after 99, back again.
    const Case cases[] = {{7, "7"}, {0, "0"}, {10, "1+0"}, {42, "4+2"}, {99, "9+9"}, {100, "100"}};
    for (const auto& c : cases) {
        n->SetNumber(c.num);
        EXPECT_EQ(valueShown(0), c.shown) << c.num;
        // 100 has three digits but only two digit images exist, so it uses the single picture like
        // 0 to 9.
        bool single = c.num < 10 || c.num == 100;
        EXPECT_EQ(n->NumDigit0->gameObject()->activeSelf(), !single) << c.num;
        EXPECT_EQ(n->NumDigit1->gameObject()->activeSelf(), !single) << c.num;
    }
    n->SetNumber(100);
    EXPECT_EQ(n->NumDigitSingle->sprite, data()->number100Sprite);
}

// The Hindi letter screens have no content yet: nothing is filled or said, the authored title
// stays, the screen is ready at once with no paging, and back returns to the menu.
TEST_F(ShowLettersTest, HindiLetterScreensAreEmptyButWhole) {
    const struct {
        Scene scene;
        Sub sub;
        const char* lang;
    } rows[] = {
        {Scene::scn_AlphabetsSwarHindi, Sub::actSub_HindiVowels, "ENG"},
        {Scene::scn_AlphabetsConsonentsHindi, Sub::actSub_HindiConsonents, "POR"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(toInt(r.scene));
        open(false, r.scene, r.sub, r.lang, "menuscreen");
        auto* m = manager();
        // Checked straight after opening: with no slots to present there is no wait before input
        // is unlocked.
        EXPECT_TRUE(m->IsUserInputActive);
        EXPECT_EQ(m->numOptionsToFill, 0);
        EXPECT_EQ(m->maxNumOfSets, 0);
        EXPECT_EQ(m->titleText->text, "authored");
        for (int k = 0; k < 5; ++k) EXPECT_FALSE(shown("Slot" + std::to_string(k))) << k;
        EXPECT_FALSE(shown("NextButton"));
        EXPECT_FALSE(shown("PrevButton"));
        // Long enough for a first name to show up if one were wrongly scheduled, as that would be
        // due 2.5 s after the introduction.
        hb().runSeconds(3);
        EXPECT_TRUE(heard.empty()) << heard.front().clip;
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        hb().key(platform::Key::Escape);
        hb().runFrames(3);
        // back() on an empty vector is undefined, so the test must stop here if no scene was
        // requested.
        ASSERT_FALSE(scenes.empty());
        EXPECT_EQ(scenes.back(), "menuscreen");
    }
}

TEST_F(ShowLettersTest, BackKeyAndHomeLeaveTheScreen) {
    open(false, Scene::scn_Numbers, Sub::actSub_Numbers51to100);
    // One second in, the first set is still being presented, so the back key has to work while
    // slot taps are locked.
    hb().runSeconds(1);
    hb().key(platform::Key::Escape);
    hb().runFrames(3);
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "activityselectionscreen");

    open(false, Scene::scn_Alphabets);
    // Calls the controller directly; home goes to the menu, while back from a number screen goes
    // to the activity selection.
    manager()->GotoHomeScreen();
    hb().runFrames(3);
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "menuscreen");
}

}  // namespace
}  // namespace pipoca::game::testing
