// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/learn_words.h"

#include "games/showtell/calendar.h"
#include "showtell_cards_fixture.h"

namespace pipoca::game::testing {
namespace {

using platform::Vec2;
using platform::Vec3;

// A carousel of either kind on a bare stage: the card, its label, the paging buttons, a title.
class CarouselTest : public CardsTest {
  protected:
    // Opens a scene with the carousel kind M and gives back its manager. The fill overload chosen
    // by M's type supplies that kind's voices, names and paging calls; the rest is shared, so a
    // new kind needs a fill of its own.
    template <class M>
    M* openCarousel(const std::string& lang = "ENG") {
        M* made = nullptr;
        openBuilt(
            [&made, this](platform::Scene& s) {
                auto* c = canvas(s);
                auto* stage = s.createUI("Stage", c);
                stage->rect().sizeDelta = {platform::kDesignWidth, platform::kDesignHeight};
                auto* card = s.createUI("Card", stage);
                auto* m = s.createObject("Manager")->addComponent<M>();
                m->ActiveImageObj = card;
                m->activeImage = card->addComponent<platform::Image>();
                m->prevButton = button(s, c, "PrevButton", {-500, -200});
                m->nextButton = button(s, c, "NextButton", {500, -200});
                m->titleText = label(s, c, "Title");
                // The name is a child of the card, so it travels with it, and nameOf can find it
                // without knowing which kind of carousel it reads.
                fill(*m, label(s, card, "Name"));
                made = m;
            },
            lang);
        return made;
    }
    // Voices and names share one index in both languages, so item 3 shows Word3 and says word3.
    // The lambdas hold m by reference to the component itself, which lives on in the scene after
    // this call.
    void fill(LearnWords& m, platform::Text* name) {
        m.WordsVOs = clips("word", 26);
        m.WordsVOs_Por = clips("palavra", 26);
        m.englishwordsNames = texts("Word", 26);
        m.englishwordsNames_por = texts("Palavra", 26);
        m.englishwordsText = name;
        bind(
            m, [&m] { m.ShowNextWord(); }, [&m] { m.ShowPrevWord(); });
    }
    void fill(CalendarManager& m, platform::Text* name) {
        m.MonthsVOs = clips("month", 12);
        m.MonthsVOs_Por = clips("mes", 12);
        m.calendarNames = texts("Month", 12);
        m.calendarNames_por = texts("Mes", 12);
        m.calendarText = name;
        bind(
            m, [&m] { m.ShowNextMonth(); }, [&m] { m.ShowPrevMonth(); });
    }
    // Assigns the handler lists instead of adding to them, so one press makes one paging call.
    void bind(FlashcardCarousel& m, std::function<void()> next, std::function<void()> prev) {
        m.nextButton->getComponent<platform::Button>()->onClick = {std::move(next)};
        m.prevButton->getComponent<platform::Button>()->onClick = {std::move(prev)};
    }
    static platform::Text* nameOf(FlashcardCarousel* m) {
        return m->ActiveImageObj->find("Name")->getComponent<platform::Text>();
    }
    static float cardX(FlashcardCarousel* m) { return m->ActiveImageObj->localPosition().x; }
    // The card grows through its sizeDelta, not its scale, and is full grown when this reaches
    // fullScale.x.
    static float cardW(FlashcardCarousel* m) { return m->ActiveImageObj->sizeDelta().x; }
};

TEST_F(CarouselTest, TheFirstCardEntersFromTheRightIsNamedAndUnlocksThePagingOnArrival) {
    struct Case {
        bool months;
        std::string lang, title, name, voice;
    };
    const Case cases[] = {
        {false, "ENG", "Basic words", "Word0", "word0"},
        {false, "POR", "Palavras básicas", "Palavra0", "palavra0"},
        {true, "ENG", "Months of Calendar", "Month0", "month0"},
        {true, "POR", "Meses do ano", "Mes0", "mes0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The two managers are different types, so one branch is cast to the shared base to give
        // the conditional a common type.
        FlashcardCarousel* m =
            c.months ? static_cast<FlashcardCarousel*>(openCarousel<CalendarManager>(c.lang))
                     : openCarousel<LearnWords>(c.lang);
        double t0 = now() - hb().stepSeconds();
        EXPECT_EQ(m->titleText->text, c.title);
        EXPECT_EQ(nameOf(m)->text, c.name);
        EXPECT_FALSE(m->prevButton->activeSelf());
        EXPECT_TRUE(m->nextButton->activeSelf());
        EXPECT_FALSE(interactable(m->nextButton));
        EXPECT_GT(cardX(m), 700);  // still on its way from the right
        EXPECT_LT(cardW(m), 200);

        // Checking at about 0.95 s and again at 1.05 s pins the unlocking to the arrival of the
        // card, at about one second. The voice follows at 1.15 s.
        hb().runSeconds(0.95);
        EXPECT_FALSE(interactable(m->nextButton));
        hb().runSeconds(0.1);
        EXPECT_TRUE(interactable(m->nextButton));
        EXPECT_NEAR(cardX(m), m->centrePos.x, 0.5);
        EXPECT_NEAR(cardW(m), m->fullScale.x, 0.5);

        hb().runSeconds(0.3);
        const HeardSound* v = firstHeard(c.voice);
        ASSERT_NE(v, nullptr);
        EXPECT_NEAR(v->start, t0 + 1.15, 0.02);
        EXPECT_EQ(countHeard(c.months ? "month1" : "word1"), 0);
    }
}

TEST_F(CarouselTest, PagingLeavesOppositeTheWayTheChildGoesAndSpeaksOnArrival) {
    auto* m = openCarousel<LearnWords>();
    hb().runSeconds(1.5);

    // Forward: the old card leaves to the left with its old name, the new one comes from the right.
    tap("NextButton");
    double t = now();
    // The index moves at once, but the name waits until the old card has gone: it is still Word0
    // at 0.6 s and Word1 at 1.1 s, when the new card is on its way in.
    EXPECT_EQ(m->currentWord, 1);
    EXPECT_FALSE(interactable(m->nextButton));
    EXPECT_FALSE(interactable(m->prevButton) && m->prevButton->activeSelf());
    hb().runSeconds(0.6);
    EXPECT_LT(cardX(m), m->centrePos.x - 50);
    EXPECT_EQ(nameOf(m)->text, "Word0");
    EXPECT_FALSE(m->prevButton->activeSelf());
    tap("NextButton");  // locked: no effect
    EXPECT_EQ(m->currentWord, 1);
    hb().runSeconds(0.5);
    EXPECT_EQ(nameOf(m)->text, "Word1");
    EXPECT_GT(cardX(m), m->centrePos.x + 50);
    EXPECT_TRUE(m->prevButton->activeSelf());
    hb().runSeconds(0.85);
    EXPECT_TRUE(interactable(m->nextButton));
    ASSERT_NE(firstHeard("word1"), nullptr);
    // The 2.15 s are one second for the old card to leave and then the 1.15 s of a first entry.
    EXPECT_NEAR(firstHeard("word1")->start, t + 2.15, 0.03);

    // Back: it leaves to the right and the previous card comes from the left.
    tap("PrevButton");
    t = now();
    EXPECT_EQ(m->currentWord, 0);
    hb().runSeconds(0.6);
    EXPECT_GT(cardX(m), m->centrePos.x + 50);
    hb().runSeconds(0.5);
    EXPECT_EQ(nameOf(m)->text, "Word0");
    EXPECT_LT(cardX(m), m->centrePos.x - 50);
    hb().runSeconds(1.2);
    // Searching from t skips the word0 spoken when the screen opened.
    ASSERT_NE(firstHeard("word0", t), nullptr);
    EXPECT_NEAR(firstHeard("word0", t)->start, t + 2.15, 0.03);
    EXPECT_NEAR(cardX(m), m->centrePos.x, 0.5);
}

TEST_F(CarouselTest, TheEndsHideTheirButtonAndIgnoreAPressPastThem) {
    auto* m = openCarousel<CalendarManager>();
    hb().runSeconds(1.1);
    for (int i = 1; i <= 11; ++i) {
        tap("NextButton");
        // A page takes about two seconds, one out and one in. The extra 0.05 s lets the paging
        // unlock before the next tap, which would otherwise be ignored and leave currentMonth
        // behind.
        hb().runSeconds(2.05);
        ASSERT_EQ(m->currentMonth, i);
        // On the last month the button is hidden, which is why hidden is accepted as well as
        // unlocked.
        ASSERT_TRUE(interactable(m->nextButton) || !m->nextButton->activeSelf()) << i;
    }
    EXPECT_FALSE(m->nextButton->activeSelf());
    EXPECT_TRUE(m->prevButton->activeSelf());
    EXPECT_EQ(nameOf(m)->text, "Month11");
    // A press past the end (a stale binding) keeps the last month and moves nothing.
    float x = cardX(m);
    // The button is hidden by now, so the call goes straight to the manager. A refused press must
    // not lock the paging either, hence the check on prevButton.
    m->ShowNextMonth();
    hb().runSeconds(0.5);
    EXPECT_EQ(m->currentMonth, 11);
    EXPECT_FLOAT_EQ(cardX(m), x);
    EXPECT_TRUE(interactable(m->prevButton));

    auto* w = openCarousel<LearnWords>();
    hb().runSeconds(1.1);
    w->ShowPrevWord();
    EXPECT_EQ(w->currentWord, 0);
    EXPECT_TRUE(interactable(w->nextButton));
}

TEST_F(CarouselTest, BackKeyAndBackButtonOpenTheMenu) {
    openCarousel<LearnWords>();
    // At 0.2 s the first card is still coming in and paging is locked, so this shows that the back
    // key doesn't wait for it.
    hb().runSeconds(0.2);
    hb().key(platform::Key::Escape);
    hb().runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");

    auto* m = openCarousel<CalendarManager>();
    m->GotoPreviousScreen();
    hb().runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
}

}  // namespace
}  // namespace pipoca::game::testing
