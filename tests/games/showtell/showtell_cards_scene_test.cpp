// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped flashcard, days and story scenes with their real content: reached from their
// menu tiles, titled, named and spoken in the child's language, paging both ways, the story
// looping with its grandfather walking on every pass, leaving by the back key, and their
// authored tweens reaching only the objects the controllers address.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/catalogue_reader.h"
#include "games/showtell/calendar.h"
#include "games/showtell/days_of_week.h"
#include "games/showtell/good_manners.h"
#include "games/showtell/good_manners_figures.h"
#include "games/showtell/grandpa.h"
#include "games/showtell/learn_words.h"
#include "menus/menu_button.h"
#include "platform/animation.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "showtell_cards_fixture.h"
#include "support/tween_ids_check.h"

namespace pipoca::game::testing {
namespace {

using Scn = SceneTypes::eSceneType;

// Runs the shipped flashcard, days and story scenes with their real content and compares what is
// shown, said and moved with the lists held by each scene's controller. A test opens a scene in
// one language, finds the controller, then alternates taps with simulated time and looks up
// recorded sounds from a noted moment on. That moment matters because the same clip can be heard
// several times in one run. The story tests add a page-turning helper, as their manners are
// reached by going forward one at a time, with the last leading back to the first.
class CardsSceneTest : public CardsTest {
  protected:
    void openScene(const std::string& name, Scn category, const std::string& lang) {
        openAs(name, {category, {}, {}, scenes::kMenu, lang});
    }
    std::string text(const std::string& name) {
        platform::GameObject* o = engine().find(name);
        auto* t = o ? o->getComponent<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    static std::string clipName(const Clip& c) { return c ? c->name() : "<none>"; }
    // Reading front() is fine with an empty list, because the streamed message is evaluated only
    // when the expectation fails.
    void expectNoErrors() { EXPECT_TRUE(log.errors().empty()) << log.errors().front(); }
};

TEST_F(CardsSceneTest, EachScreenOpensFromItsMenuTile) {
    const struct {
        Scn category;
        const char* scene;
    } cases[] = {
        {Scn::scn_LearnWords, "game9_LearnWords"},
        {Scn::scn_MonthsCalendar, "game8_calendarmonths"},
        {Scn::scn_DaysOfWeek, "game7_daysofweek"},
        {Scn::scn_GoodManners, "activity_goodmanners"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        launch();
        auto& app = GameManagerScript::Instance();
        // Unlocked before the menu starts, so that a locked category can't keep the tile from
        // opening its screen.
        app.UnlockCategory(c.category);
        hb().start("menuscreen");
        hb().runFrames(2);
        MenuButtonScript* tile = nullptr;
        // The false argument makes the walk include hidden objects too, so a tile is found even if
        // it isn't currently shown.
        engine().forEachObject(
            [&](platform::GameObject* o) {
                if (auto* b = o->getComponent<MenuButtonScript>())
                    if (b->sceneType == c.category) tile = b;
            },
            false);
        ASSERT_NE(tile, nullptr);
        // Called on the tile itself rather than through a tap, so its position in the menu doesn't
        // matter.
        tile->loadNextScreen();
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), c.scene);
        hb().key(platform::Key::Escape);
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), "menuscreen");
    }
}

TEST_F(CardsSceneTest, FlashcardsShowAndSayTheirContentInBothLanguages) {
    const struct {
        const char* scene;
        Scn category;
        const char* lang;
        const char* title;
        const char* first;
        const char* second;
        int count;
    } cases[] = {
        {"game9_LearnWords", Scn::scn_LearnWords, "ENG", "Basic words", "Apple", "Ball", 26},
        {"game9_LearnWords", Scn::scn_LearnWords, "POR", "Palavras básicas", "Maçã", "Bola", 26},
        {"game8_calendarmonths", Scn::scn_MonthsCalendar, "ENG", "Months of Calendar", "January",
         "February", 12},
        {"game8_calendarmonths", Scn::scn_MonthsCalendar, "POR", "Meses do ano", "Janeiro",
         "Fevereiro", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.lang);
        openScene(c.scene, c.category, c.lang);
        bool por = std::string(c.lang) == "POR";
        std::vector<Clip> voices;
        // The controller present in the scene tells the two kinds of flashcard apart: without
        // LearnWords it has to be the calendar.
        if (auto* w = find<LearnWords>()) {
            voices = por ? w->WordsVOs_Por : w->WordsVOs;
            EXPECT_EQ(static_cast<int>(w->WordImage.size()), c.count);
            EXPECT_EQ(static_cast<int>(w->englishwordsNames_por.size()), c.count);
        } else {
            auto* m = find<CalendarManager>();
            ASSERT_NE(m, nullptr);
            voices = por ? m->MonthsVOs_Por : m->MonthsVOs;
            EXPECT_EQ(static_cast<int>(m->MonthsImages.size()), c.count);
        }
        ASSERT_EQ(static_cast<int>(voices.size()), c.count);
        EXPECT_EQ(text("Title"), c.title);
        EXPECT_EQ(text("Name"), c.first);
        // Opening has already advanced the clock by a frame, so one step is taken off to get the
        // moment the scene started.
        double t0 = now() - hb().stepSeconds();
        hb().runSeconds(2.1);
        ASSERT_NE(firstHeard(clipName(voices[0])), nullptr);
        // The first name is due 1.15 s after the start; a card reached by paging is named 2.15 s
        // after the tap, one second later, as checked below.
        EXPECT_NEAR(firstHeard(clipName(voices[0]))->start, t0 + 1.15, 0.02);

        tap("NextButton");
        double t = now();
        hb().runSeconds(2.3);
        EXPECT_EQ(text("Name"), c.second);
        // Searching from t on leaves out anything said before the tap.
        ASSERT_NE(firstHeard(clipName(voices[1]), t), nullptr);
        EXPECT_NEAR(firstHeard(clipName(voices[1]), t)->start, t + 2.15, 0.03);
        tap("PrevButton");
        hb().runSeconds(2.3);
        EXPECT_EQ(text("Name"), c.first);
        EXPECT_FALSE(engine().find("PrevButton"));  // hidden again on the first card

        // Checked at the end, on the first card, where the id that brings in the paging button
        // must reach NextButton and nothing else.
        expectTweenIdsReach(engine(), {{ui::ids::kScaleIn, {"NextButton"}}});
        expectNoErrors();
    }
}

// A child who cannot read taps a title to hear it, and a flashcard to hear its name again: once
// a tap, one voice at a time, never over the card's own name.
TEST_F(CardsSceneTest, TitlesAndCardsSayThemselvesWhenTapped) {
    const struct {
        const char* scene;
        Scn category;
        // True where the screen has a single flashcard that repeats its name when tapped; the week
        // shows seven days instead and has no such card.
        bool card;
    } screens[] = {
        {"game9_LearnWords", Scn::scn_LearnWords, true},
        {"game8_calendarmonths", Scn::scn_MonthsCalendar, true},
        {"game7_daysofweek", Scn::scn_DaysOfWeek, false},
    };
    for (const auto& c : screens)
        for (const char* lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::string(c.scene) + " " + lang);
            bool por = std::string(lang) == "POR";
            openScene(c.scene, c.category, lang);
            Clip title, first;
            // Each scene has one of three controllers, so the first one found decides where the
            // title voice and the first name come from.
            if (auto* w = find<LearnWords>()) {
                title = w->titleVoice;
                first = (por ? w->WordsVOs_Por : w->WordsVOs).at(0);
            } else if (auto* m = find<CalendarManager>()) {
                title = m->titleVoice;
                first = (por ? m->MonthsVOs_Por : m->MonthsVOs).at(0);
            } else {
                auto* d = find<DaysOfWeekManager>();
                ASSERT_NE(d, nullptr);
                title = d->titleVoice;
                first = (por ? d->DayOfWeekVOs_Por : d->DayOfWeekVOs).at(0);
            }
            ASSERT_NE(title, nullptr);
            ASSERT_NE(first, nullptr);
            // The title's own clip in the child's language.
            const char* cls = find<LearnWords>()        ? "LearnWords"
                              : find<CalendarManager>() ? "CalendarManager"
                                                        : "DaysOfWeekManager";
            // The reader returns one path per language, English at 0 and Portuguese at 1, which is
            // the order the index below relies on.
            auto paths = CatalogueReader(cls).perLanguage("titleVO", CatalogueReader::Kind::Clips);
            ASSERT_EQ(paths.size(), 2u);
            // This compares clip pointers, not names, so it relies on the asset store handing out
            // the same object for the same path.
            EXPECT_EQ(title, platform::Assets::clip(paths[por ? 1 : 0]));
            // Before the first card has been named, a tap waits for it.
            double t = now();
            tap("TitleRibbon");
            hb().runFrames(2);
            EXPECT_EQ(countHeard(clipName(title), t), 0);
            // Lets the opening name start and finish, after which the title is free to speak.
            hb().runSeconds(3.5);
            t = now();
            // Two taps without a frame between them stand for a child's quick double tap and must
            // give one voice.
            tap("TitleRibbon");
            tap("TitleRibbon");
            hb().runFrames(2);
            EXPECT_EQ(countHeard(clipName(title), t), 1);
            if (c.card) {
                // The card stays silent while the title is being said, so the title's full length
                // has to pass first.
                hb().runSeconds(title->length() + 0.1);
                t = now();
                tap("Card");
                hb().runFrames(2);
                // t was taken again just before the tap, so the naming at the start of the scene
                // is not counted.
                EXPECT_EQ(countHeard(clipName(first), t), 1);
            }
            expectNoErrors();
        }
}

TEST_F(CardsSceneTest, TheWeekIsWalkedThereAndBackInBothLanguages) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        openScene("game7_daysofweek", Scn::scn_DaysOfWeek, lang);
        auto* m = find<DaysOfWeekManager>();
        ASSERT_NE(m, nullptr);
        bool por = std::string(lang) == "POR";
        EXPECT_EQ(text("Title"), por ? "Dias da semana" : "Days of Week");
        const std::vector<std::string> want =
            por ? std::vector<std::string>{"Domingo",      "Segunda-feira", "Terça-feira",
                                           "Quarta-feira", "Quinta-feira",  "Sexta-feira",
                                           "Sábado"}
                : std::vector<std::string>{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
        for (int i = 0; i < 7; ++i) {
            auto* day = engine().find("Day" + std::to_string(i));
            ASSERT_NE(day, nullptr);
            // A long name may break after its hyphen ("Segunda-" over "feira").
            std::string shown = day->find("Name")->getComponent<platform::Text>()->text;
            // The line break is only layout, so it is removed before comparing: "Segunda-" over
            // "feira" must equal "Segunda-feira".
            shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
            EXPECT_EQ(shown, want[static_cast<size_t>(i)]);
            EXPECT_NE(m->DayOfWeekImages[static_cast<size_t>(i)]->sprite, nullptr);
        }
        // Under the row every small day's name is readable and clear of its neighbours'.
        hb().runFrames(2);
        // Compares neighbours in pairs, so the index stops at 5 and the last pair is days 5 and 6.
        for (int i = 0; i + 1 < 7; ++i) {
            auto* a = engine().find("Day" + std::to_string(i));
            auto* b = engine().find("Day" + std::to_string(i + 1));
            // Small days are about 102 wide and the selected one is above 120. At the start Sunday
            // is the big day, so the pair of days 0 and 1 is skipped.
            if (a->sizeDelta().x > 120 || b->sizeDelta().x > 120) continue;  // the big day
            platform::Vec3 ca[4], cb[4];
            a->find("Name")->getWorldCorners(ca);
            b->find("Name")->getWorldCorners(cb);
            // Corners 0 and 2 are opposite ends of the rectangle, so this asks that the right edge
            // of one name lies left of the next name's left edge.
            EXPECT_LT(ca[2].x, cb[0].x) << i;
            EXPECT_GE(a->find("Name")->getComponent<platform::Text>()->fontSize, 18.f) << i;
        }
        const auto& voices = por ? m->DayOfWeekVOs_Por : m->DayOfWeekVOs;
        ASSERT_EQ(voices.size(), 7u);
        hb().runSeconds(1.3);
        // Day 0 is already selected on opening, so six taps walk through days 1 to 6, each given
        // 1.3 s to zoom in and be named.
        for (int d = 1; d <= 6; ++d) {
            tap("NextButton");
            double t = now();
            hb().runSeconds(1.3);
            ASSERT_NE(firstHeard(clipName(voices[static_cast<size_t>(d)]), t), nullptr) << d;
            // The big day's name is one line: a second would run down over the row.
            EXPECT_EQ(engine()
                          .find("Day" + std::to_string(d))
                          ->find("Name")
                          ->getComponent<platform::Text>()
                          ->text,
                      want[static_cast<size_t>(d)])
                << d;
        }
        // find() does not return hidden objects, so a null result means the button is gone on the
        // last day.
        EXPECT_FALSE(engine().find("NextButton"));
        for (int d = 5; d >= 0; --d) {
            tap("PrevButton");
            hb().runSeconds(1.3);
        }
        EXPECT_EQ(m->currentDay, 0);
        auto* first = engine().find("Day0");
        // After the way back the first day must be at full zoom again and the last one back at its
        // small size, so no zoom is left over from the walk.
        EXPECT_NEAR(first->sizeDelta().x, m->zoomSize, 0.5);
        EXPECT_NEAR(engine().find("Day6")->sizeDelta().x, 102, 0.5);
        expectTweenIdsReach(engine(), {{ui::ids::kScaleIn, {"NextButton"}}});
        expectNoErrors();
    }
}

// Adds story helpers to the scene fixture. Pages only turn forward, so a test reaches a later
// manner by turning pages until the controller's currentManner matches.
class StorySceneTest : public CardsSceneTest {
  protected:
    GoodMannersManager* openStory(const std::string& lang) {
        openScene("activity_goodmanners", Scn::scn_GoodManners, lang);
        return find<GoodMannersManager>();
    }
    // Presses next as soon as it shows and waits for the next manner's set-up.
    double turnPage(GoodMannersManager* m) {
        // The old index is kept and tested for change rather than for from + 1, because after the
        // last manner, 9, the next one is 0.
        int from = m->currentManner;
        while (!m->nextButton->activeSelf()) hb().runFrames(1);
        tap("NextButton");
        while (m->currentManner == from) hb().runFrames(1);
        // The loop stops on the frame in which the manner changed, so this time is the base for
        // the delay of the next sentence's voice.
        return now();
    }
};

TEST_F(StorySceneTest, TheStoryTellsEveryMannerAndStartsAgainInBothLanguages) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        bool por = std::string(lang) == "POR";
        auto* m = openStory(lang);
        ASSERT_NE(m, nullptr);
        const size_t n = m->goodManners.size();
        ASSERT_EQ(n, 10u);
        ASSERT_EQ(m->backgroundImages.size(), n);
        EXPECT_EQ(text("Title"), por ? "Boas maneiras" : "Good Manners");
        const auto& sentences = por ? m->goodMannersTexts_port : m->goodMannersTexts;
        const auto& voices = por ? m->goodMannerVOs_Por : m->goodMannerVOs;
        EXPECT_EQ(text("Sentence"), sentences[0]);
        // As with the flashcards, one step is taken off because opening has already run a frame.
        double setup = now() - hb().stepSeconds();
        // 4.2 s covers the longer of the two delays: the first sentence is due after 2 s in
        // English and after 4 s in Portuguese.
        hb().runSeconds(4.2);
        ASSERT_NE(firstHeard(clipName(voices[0])), nullptr);
        EXPECT_NEAR(firstHeard(clipName(voices[0]))->start, setup + (por ? 4.0 : 2.0), 0.02);
        ASSERT_NE(firstHeard(clipName(por ? m->goodMannerIntroVO_Por : m->goodMannerIntroVO)),
                  nullptr);

        // Runs to n inclusive so that the wrap is covered: with ten manners, i = 10 gives 10 % 10
        // = 0, the first one again.
        for (size_t i = 1; i <= n; ++i) {
            double t = turnPage(m);
            size_t want = i % n;
            ASSERT_EQ(m->currentManner, static_cast<int32_t>(want));
            EXPECT_EQ(text("Sentence"), sentences[want]);
            EXPECT_TRUE(m->goodManners[want]->activeSelf());
            // Exactly one manner may be active, so the page just left must be switched off by the
            // time the new one is set up.
            EXPECT_EQ(std::count_if(m->goodManners.begin(), m->goodManners.end(),
                                    [](platform::GameObject* o) { return o->activeSelf(); }),
                      1);
            double delay =
                por && want == 0 ? 4.0 : 2.0;  // the first sentence waits longer in Portuguese
            hb().runSeconds(delay + 0.1);
            ASSERT_NE(firstHeard(clipName(voices[want]), t), nullptr) << want;
            // t comes from stepping frame by frame until the page changed, so the tolerance is
            // wider than for the opening sentence.
            EXPECT_NEAR(firstHeard(clipName(voices[want]), t)->start, t + delay, 0.05);
        }
        // Back at the first manner, nothing of the last pass is left up.
        for (auto* bg : m->backgroundImages) EXPECT_FALSE(bg->activeSelf()) << bg->name();
        expectNoErrors();
    }
}

TEST_F(StorySceneTest, TheGrandfatherStepsInOnEveryPassAndTheChildTakesHisHand) {
    auto* m = openStory("ENG");
    auto* g = m->grandpaScript;
    ASSERT_NE(g, nullptr);
    platform::GameObject* grandpa = g->animController->gameObject();
    platform::GameObject* leg = grandpa->find("LegLeft");
    // The second pass shows that the walk starts afresh after the story has wrapped round, not
    // just the first time manner 3 is seen.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        while (m->currentManner != 3) turnPage(m);
        // The animators need a frame after the page change before their states can be read.
        hb().runFrames(1);
        EXPECT_EQ(g->animController->currentState(), "walking");
        EXPECT_EQ(g->kidAnimController->currentState(), "kidstand");
        // Both extremes start at 0, so a leg that never swings keeps them there and fails the two
        // angle checks after the loop.
        float minLeg = 0, maxLeg = 0, lastX = grandpa->anchoredPosition().x;
        bool forward = true;
        while (g->animController->GetBool("walking")) {
            hb().runFrames(1);
            minLeg = std::min(minLeg, leg->localRotation());
            maxLeg = std::max(maxLeg, leg->localRotation());
            // Once false it stays false, so a single frame of moving backwards fails the test;
            // standing still for a frame is allowed.
            forward = forward && grandpa->anchoredPosition().x >= lastX;
            lastX = grandpa->anchoredPosition().x;
            // Ends the loop if he never arrives. The clock keeps running across passes, so the
            // limit is 60 s for the first and 120 s for the second.
            ASSERT_LT(now(), 60.0 * (pass + 1));
        }
        // He steps (each leg swings both ways) while he moves, and stands when he arrives.
        EXPECT_LT(minLeg, -15);
        EXPECT_GT(maxLeg, 15);
        EXPECT_TRUE(forward);
        EXPECT_GT(lastX, -100);
        EXPECT_EQ(g->animController->currentState(), "idle");
        hb().runSeconds(1.0);
        // A second after he arrives the child's left arm must be turned beyond -30, which is how
        // the reach for his hand shows.
        EXPECT_LT(grandpa->parent()->find("Kid")->find("ArmLeft")->localRotation(), -30);
        // Leaves manner 3; otherwise the loop at the top of the next pass would find it still
        // current and never go round the story.
        turnPage(m);
    }
}

// Each act shows its manner at a glance: the peel starts in the thrower's hand, the teddy goes
// from the boy's hand into the girl's, and the children at the slide stand one behind another.
// The sentence and the title say themselves again when tapped, in the child's language.
TEST_F(StorySceneTest, TheSentenceAndTheTitleSpeakWhenTapped) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        bool por = std::string(lang) == "POR";
        auto* m = openStory(lang);
        // Moves to the second manner, which is why voice 1 is expected, and shows that the tap
        // repeats the current sentence rather than the first.
        turnPage(m);
        hb().runSeconds(8);  // past the sentence's own voice
        const auto& voices = por ? m->goodMannerVOs_Por : m->goodMannerVOs;
        double t = now();
        tap("SentenceRibbon");
        tap("SentenceRibbon");
        // The window opens slightly before t so that a sound stamped at the edge of the tap's
        // frame is still counted; the two taps must give one voice.
        EXPECT_EQ(countHeard(clipName(voices[1]), t - 0.05), 1);
        EXPECT_EQ(m->currentManner, 1);
        // The title must not speak over the sentence, so the repeated sentence gets time to end
        // first.
        hb().runSeconds(6);
        t = now();
        tap("TitleRibbon");
        EXPECT_EQ(
            countHeard(clipName(por ? m->goodMannerIntroVO_Por : m->goodMannerIntroVO), t - 0.05),
            1);
    }
}

TEST_F(StorySceneTest, TheActsShowWhatTheyName) {
    auto* m = openStory("ENG");
    // The middle of two opposite world corners is the centre even when the object or its parents
    // are rotated, as arms are, so objects under different parents can be compared.
    auto centre = [](platform::GameObject* o) {
        platform::Vec3 c[4];
        o->getWorldCorners(c);
        return platform::Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    auto apart = [&](platform::GameObject* a, platform::GameObject* b) {
        platform::Vec2 p = centre(a), q = centre(b);
        return std::hypot(p.x - q.x, p.y - q.y);
    };
    // Each manner has its own child called Stage, so the lookup starts from the manner and not
    // from the whole scene.
    auto stage = [&](int i) { return m->goodManners[i]->find("Stage"); };
    while (m->currentManner != 4) turnPage(m);
    hb().runSeconds(1.2);  // the page has moved in; the act is still at its start
    auto* share = stage(4);
    auto* teddy = share->find("Teddy");
    auto* boyHand = share->find("Boy")->find("ArmRight")->find("Hand");
    auto* girlHand = share->find("Girl")->find("ArmLeft")->find("Hand");
    EXPECT_LT(apart(teddy, boyHand), 50);
    // Being near one hand isn't enough: the teddy must also be clearly away from the girl's, or
    // the later check would pass without any handover.
    EXPECT_GT(apart(teddy, girlHand), 80);
    // Time enough for the handover, after which the teddy must be within 50 of the girl's hand.
    hb().runSeconds(2.4);
    EXPECT_LT(apart(teddy, girlHand), 50);

    while (m->currentManner != 7) turnPage(m);
    // A single frame sets the stage, so the peel is measured at the very start of the act, before
    // it is thrown.
    hb().runFrames(1);
    auto* trash = stage(7);
    EXPECT_LT(apart(trash->find("Peel"), trash->find("Kid")->find("ArmRight")->find("Hand")), 45);

    while (m->currentManner != 9) turnPage(m);
    hb().runFrames(1);
    auto* line = stage(9);
    platform::GameObject* kids[] = {line->find("First"), line->find("Second"), line->find("Third")};
    for (int i = 1; i < 3; ++i) {
        // Positive when the child ahead stands further right. Together with the limit of 110 and
        // the rising y, this makes a queue seen at a slant.
        float step = kids[i - 1]->anchoredPosition().x - kids[i]->anchoredPosition().x;
        EXPECT_GT(step, 0) << i;
        EXPECT_LT(step, 110) << "close enough to be a line, not a row: " << i;
        EXPECT_GT(kids[i]->anchoredPosition().y, kids[i - 1]->anchoredPosition().y) << i;
    }
    expectNoErrors();
}

TEST_F(StorySceneTest, ScenesActFromTheirStartOnEachPassAndTweensReachTheirObjects) {
    auto* m = openStory("ENG");
    auto* act = m->transitionObjects[1]->getComponent<story::ActLoop>();
    ASSERT_NE(act, nullptr);
    turnPage(m);
    // The first page has been on screen for a while by now, so a time near zero shows that the act
    // restarts with its page instead of running since the scene opened.
    EXPECT_LT(act->time(), 0.1f);
    hb().runSeconds(3);
    // Half a second of slack is left between the 3 s that passed and the time the act must have
    // reached.
    EXPECT_GT(act->time(), 2.5f);

    // Backgrounds have numbered names, but the stages share one, so "Stage" is listed ten times,
    // once for each manner.
    std::vector<std::string> backgrounds, stages;
    for (int i = 0; i < 10; ++i) {
        backgrounds.push_back("Background" + std::to_string(i));
        stages.push_back("Stage");
    }
    // Ties each id the controller plays to the objects it may move; the same id on another object
    // would set that one moving too.
    expectTweenIdsReach(engine(), {{ui::ids::kBgMoveIn, backgrounds},
                                   {ui::ids::kBgMoveOut, backgrounds},
                                   {ui::ids::kMoveIn, stages},
                                   {ui::ids::kMoveOut, stages},
                                   {ui::ids::kTextSlideIn, {"SentenceRibbon"}},
                                   {ui::ids::kTextSlideOut, {"SentenceRibbon"}},
                                   {ui::ids::kScaleIn, {"NextButton"}},
                                   {ui::ids::kWalkIn, {"Grandpa"}}});
    hb().key(platform::Key::Escape);
    hb().runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
}

}  // namespace
}  // namespace pipoca::game::testing
