// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/days_of_week.h"

#include "showtell_cards_fixture.h"

namespace pipoca::game::testing {
namespace {

using platform::Vec3;

// Builds a small week scene in code: seven day cards in a row, Next and Previous buttons and a
// title, all wired to one manager. The tests drive it by taps or direct calls, run the engine
// clock for long enough, then compare card positions, sizes and the sounds heard.
class DaysTest : public CardsTest {
  protected:
    // The manager is made inside the scene builder and handed out through a captured local, so the
    // builder has to run before openBuilt returns; otherwise the result would be null.
    DaysOfWeekManager* openDays(const std::string& lang = "ENG") {
        DaysOfWeekManager* made = nullptr;
        openBuilt(
            [&made, this](platform::Scene& s) {
                auto* c = canvas(s);
                auto* stage = s.createUI("Stage", c);
                stage->rect().sizeDelta = {platform::kDesignWidth, platform::kDesignHeight};
                auto* m = s.createObject("Manager")->addComponent<DaysOfWeekManager>();
                for (int i = 0; i < 7; ++i) {
                    auto* day = s.createUI("Day" + std::to_string(i), stage);
                    // Centres run from -480 to 480 in steps of 160, so day 3 sits at x = 0. Cards
                    // 102 wide leave gaps of 58.
                    day->rect().anchoredPosition = {-480.0f + 160.0f * static_cast<float>(i), -150};
                    day->rect().sizeDelta = {102, 102};
                    // Pushed in day order, because the index in this list is the day number that
                    // day() and the checks rely on.
                    m->DayOfWeekImages.push_back(day->addComponent<platform::Image>());
                    auto* script = day->addComponent<DayOfWeekButtonScript>();
                    script->dayText = label(s, day, "Label");
                }
                m->DayOfWeekVOs = clips("day", 7);
                m->DayOfWeekVOs_Por = clips("dia", 7);
                m->dayOfWeekTexts = texts("Day", 7);
                m->dayOfWeekTexts_por = texts("Dia", 7);
                m->centerZoomPos = {0, 80, 0};
                m->zoomSize = 300;
                // Quicker than the way back, as the screen has it: a late way back would win.
                m->zoomSpeed = 0.6f;
                m->prevButton = button(s, c, "PrevButton", {-500, -280});
                m->nextButton = button(s, c, "NextButton", {500, -280});
                // The handler copies the manager pointer, since it runs on later taps, when the
                // locals of openDays are gone.
                m->prevButton->getComponent<platform::Button>()->onClick.push_back(
                    [m] { m->ShowPrevDay(); });
                m->nextButton->getComponent<platform::Button>()->onClick.push_back(
                    [m] { m->ShowNextDay(); });
                m->titleText = label(s, c, "Title");
                made = m;
            },
            lang);
        return made;
    }
    platform::GameObject* day(DaysOfWeekManager* m, int i) {
        return m->DayOfWeekImages[static_cast<size_t>(i)]->gameObject();
    }
    // Day d must stand at the centre at zoom size, and the other six at the place and size their
    // own scripts recorded. A card left halfway fails the half-unit tolerance, so call this only
    // after the moves have had time to end.
    void expectHighlighted(DaysOfWeekManager* m, int d) {
        for (int i = 0; i < 7; ++i) {
            auto* o = day(m, i);
            auto* script = o->getComponent<DayOfWeekButtonScript>();
            Vec3 want = i == d ? m->centerZoomPos : script->initPos;
            float size = i == d ? m->zoomSize : script->initScale;
            EXPECT_NEAR(o->localPosition().x, want.x, 0.5) << "day " << i;
            EXPECT_NEAR(o->localPosition().y, want.y, 0.5) << "day " << i;
            EXPECT_NEAR(o->sizeDelta().x, size, 0.5) << "day " << i;
        }
    }
};

TEST_F(DaysTest, TheFirstDayComesForwardAndIsNamedInTheChildsLanguage) {
    struct Case {
        std::string lang, title, label3, voice;
    };
    for (const auto& c : {Case{"ENG", "Days of Week", "Day3", "day0"},
                          Case{"POR", "Dias da semana", "Dia3", "dia0"}}) {
        SCOPED_TRACE(c.lang);
        auto* m = openDays(c.lang);
        // One step is taken off because the clock is read after opening; the name is then due 1.15
        // s after t0, inside the 1.3 s run below.
        double t0 = now() - hb().stepSeconds();
        EXPECT_EQ(m->titleText->text, c.title);
        EXPECT_EQ(day(m, 3)->find("Label")->getComponent<platform::Text>()->text, c.label3);
        EXPECT_FALSE(m->prevButton->activeSelf());
        EXPECT_TRUE(m->nextButton->activeSelf());
        hb().runSeconds(1.3);
        expectHighlighted(m, 0);
        ASSERT_NE(firstHeard(c.voice), nullptr);
        EXPECT_NEAR(firstHeard(c.voice)->start, t0 + 1.15, 0.02);
    }
}

// A tapped day says its own name in the child's language, once at a time and never over the
// current day's name; the week stays where it was.
TEST_F(DaysTest, ATappedDaySaysItsName) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        std::string prefix = std::string(lang) == "POR" ? "dia" : "day";
        auto* m = openDays(lang);
        double t = now();
        // Checked with no frame run in between, so this covers a request turned away at once while
        // the first name is pending.
        m->SayDay(4);  // while the first day is still to be named
        EXPECT_EQ(firstHeard(prefix + "4", t - 0.05), nullptr);
        // Leaves time for the first day's name to start and finish, so the next request finds the
        // voice free.
        hb().runSeconds(4.0);
        t = now();
        m->SayDay(4);
        // Asked in the same frame as day 4, which is already speaking, so day 5 must be dropped
        // and not queued.
        m->SayDay(5);
        hb().runSeconds(0.2);
        EXPECT_NE(firstHeard(prefix + "4", t - 0.05), nullptr);
        EXPECT_EQ(firstHeard(prefix + "5", t - 0.05), nullptr);
        EXPECT_EQ(m->currentDay, 0);
        expectHighlighted(m, 0);
    }
}

TEST_F(DaysTest, TheHighlightWalksTheWeekAndBackWithTheButtonsAtTheEnds) {
    auto* m = openDays();
    hb().runSeconds(1.2);
    for (int d = 1; d <= 6; ++d) {
        tap("NextButton");
        // Read after the tap, so the name is searched from this moment and timed against it: 1.15
        // s later, as on opening.
        double t = now();
        hb().runSeconds(1.3);
        ASSERT_EQ(m->currentDay, d);
        expectHighlighted(m, d);
        ASSERT_NE(firstHeard("day" + std::to_string(d), t), nullptr);
        EXPECT_NEAR(firstHeard("day" + std::to_string(d), t)->start, t + 1.15, 0.02);
    }
    EXPECT_FALSE(m->nextButton->activeSelf());
    EXPECT_TRUE(m->prevButton->activeSelf());
    // Going back, each step checks only the day number; the layout is compared once, at day 0.
    for (int d = 5; d >= 0; --d) {
        tap("PrevButton");
        hb().runSeconds(1.3);
        ASSERT_EQ(m->currentDay, d);
    }
    expectHighlighted(m, 0);
    EXPECT_FALSE(m->prevButton->activeSelf());
    EXPECT_TRUE(m->nextButton->activeSelf());
}

TEST_F(DaysTest, AQuickNextThenPreviousLeavesNoDayStuckHalfway) {
    auto* m = openDays();
    hb().runSeconds(1.2);
    tap("NextButton");
    // Three frames leave the first move barely begun when Previous reverses it.
    hb().runFrames(3);
    tap("PrevButton");
    hb().runSeconds(1.5);
    EXPECT_EQ(m->currentDay, 0);
    expectHighlighted(m, 0);

    // Twice over, while the earlier moves are still under way.
    tap("NextButton");
    // From day 0 the taps go to 1, to 2 and back to 1, so day 1 must end up in front, with days 0
    // and 2 back in their places.
    hb().runSeconds(0.3);
    tap("NextButton");
    hb().runFrames(2);
    tap("PrevButton");
    hb().runSeconds(1.5);
    EXPECT_EQ(m->currentDay, 1);
    expectHighlighted(m, 1);
}

TEST_F(DaysTest, BackKeyOpensTheMenu) {
    openDays();
    hb().runSeconds(0.5);
    hb().key(platform::Key::Escape);
    hb().runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
}

}  // namespace
}  // namespace pipoca::game::testing
