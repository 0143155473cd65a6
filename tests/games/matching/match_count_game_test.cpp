// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/matching/match_count_game.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "match_fixture.h"

namespace pipoca::game::testing {
namespace {

class MatchCountTest : public MatchTest {
  protected:
    // The four items on show must be 4k .. 4k + 3 for the current set k.
    void expectConsecutiveSet() {
        int k = count()->currentSet;
        std::vector<int> want{4 * k, 4 * k + 1, 4 * k + 2, 4 * k + 3};
        EXPECT_EQ(sortedItems(), want);
        std::vector<int> r;
        for (int i = 0; i < 4; ++i) r.push_back(right(i)->buttonID);
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, want);
    }
};

TEST_F(MatchCountTest, TheFirstSetIsAnyButTheLastAndShowsGroupsAgainstNumbers) {
    std::set<int> firsts;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        open(Scene::scn_Numbers, "ENG", seed);
        auto* m = count();
        ASSERT_EQ(m->maxNumOfSets, 5);
        firsts.insert(m->currentSet);
        expectConsecutiveSet();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(left(i)->matchImage->sprite,
                      data()->itemsOf(Scene::scn_Numbers)->base[left(i)->buttonID]);
            EXPECT_EQ(right(i)->matchImage->sprite,
                      data()->itemsOf(Scene::scn_Numbers)->match[right(i)->buttonID]);
        }
    }
    EXPECT_EQ(firsts, (std::set<int>{0, 1, 2, 3}));
    // Titles: the scene's English one, the game's Portuguese one.
    EXPECT_EQ(count()->titleText->text, "Match the Count");
    open(Scene::scn_Numbers, "POR");
    EXPECT_EQ(count()->titleText->text, "Conte e ligue");
    EXPECT_EQ(log.countPrefix("numItems 20"), 1);
}

TEST_F(MatchCountTest, ARightPairSpeaksItsNumberAtOnceAndTheEffectHalfASecondLater) {
    openSettled(Scene::scn_Numbers, "POR");
    auto* m = count();
    int L = left(0)->buttonID;
    tapLeft(0);
    ASSERT_NE(firstHeard("select", now() - 0.05), nullptr);
    EXPECT_EQ(log.countPrefix("Left Button Check"), 0);
    EXPECT_EQ(log.countPrefix("Audio Clip Play"), 0);
    tapRight(partnerRow(0));
    double t = now() - 1.0 / 60;
    std::string number = data()->GetAudioClip(L)->name();
    ASSERT_NE(firstHeard(number, t - 0.01), nullptr);
    EXPECT_NEAR(firstHeard(number, t - 0.01)->start, t, 0.02);
    EXPECT_NE(firstHeard(number, t - 0.01)->owner, "GameManager");  // the sound manager's
    ASSERT_NE(firstHeard("right", t - 0.01), nullptr);
    EXPECT_NEAR(firstHeard("right", t - 0.01)->start, t + 0.5, 0.02);
    EXPECT_EQ(m->scoreText->text, "Pontos: 1");
    hb().runSeconds(1.1);
    EXPECT_FALSE(enabled(left(0)));
    // A used card does not react.
    tapLeft(0);
    EXPECT_EQ(m->leftClickedID, -1);
}

// A number card says its number when tapped alone, and after the wrong voice when it made a
// wrong pair; neither tap scores.
TEST_F(MatchCountTest, ANumberCardSaysItsNumber) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        openSettled(Scene::scn_Numbers, lang);
        auto* m = count();
        std::string number = data()->GetAudioClip(right(2)->buttonID)->name();
        double t = now();
        tapRight(2);
        ASSERT_NE(firstHeard(number, t - 0.05), nullptr);
        EXPECT_EQ(m->rightClickedID, -1);
        EXPECT_EQ(m->roundScore, 0);
        hb().runSeconds(2);
        int w = wrongRow(1);
        std::string wrong = data()->GetAudioClip(right(w)->buttonID)->name();
        tapLeft(1);
        t = now();
        tapRight(w);
        hb().runSeconds(3);
        const HeardSound* vo = firstHeard(m->WrongOptionVO->name(), t - 0.05);
        const HeardSound* said = firstHeard(wrong, t - 0.05);
        ASSERT_NE(vo, nullptr);
        ASSERT_NE(said, nullptr);
        EXPECT_GE(said->start, vo->start + m->WrongOptionVO->length());
        EXPECT_EQ(m->roundScore, 0);
    }
}

TEST_F(MatchCountTest, EveryRoundEndsAfterOneAndAQuarterSecondsWithoutAVoice) {
    for (int rights : {0, 4}) {
        SCOPED_TRACE(rights);
        openSettled(Scene::scn_Numbers);
        auto* m = count();
        playRound(rights);
        // playRound waited 2.1 s after the last attempt: the countdown is running or done.
        EXPECT_EQ(m->roundScore, rights);
        EXPECT_EQ(m->winParticles->isPlaying(), rights > 0);
        EXPECT_EQ(m->winParticles2->isPlaying(), rights > 0);
        double lineEnd = log.lines[log.find("Animation End called", 0)].time;
        for (int i = log.find("Animation End called"); i >= 0;
             i = log.find("Animation End called", i + 1))
            lineEnd = log.lines[i].time;
        while (log.count("Game End") == 0) hb().runFrames(1);
        EXPECT_NEAR(now() - lineEnd, 1.25, 0.03);
        EXPECT_EQ(m->numStarsRemaining, rights);
        EXPECT_EQ(m->gameOverScript->contentText->text,
                  "You Scored " + std::to_string(rights) + " Points!");
        for (const auto& s : heardSince(lineEnd - 0.01)) {
            EXPECT_NE(s.clip, "match_all_right");
            EXPECT_NE(s.clip, "match_try_again");
        }
    }
}

TEST_F(MatchCountTest, SetsFollowInOrderAndTheLabelCarriesTheRunningTotal) {
    // A seed whose first set is 3 of 0..4 shows the wrap: 3, 4, 0.
    uint64_t seed = 1;
    for (; seed < 200; ++seed) {
        open(Scene::scn_Numbers, "ENG", seed);
        if (count()->currentSet == 3) break;
    }
    ASSERT_EQ(count()->currentSet, 3);
    hb().runSeconds(1.2);
    auto* m = count();

    playRound(2);
    afterRound("NextLevelButton");
    EXPECT_EQ(m->currentSet, 4);
    expectConsecutiveSet();
    EXPECT_EQ(m->totalScore, 2);
    EXPECT_EQ(m->scoreText->text, "Score : 2");  // the running total as the set begins

    playRound(4);
    afterRound("NextLevelButton");
    EXPECT_EQ(m->currentSet, 0);
    expectConsecutiveSet();
    EXPECT_EQ(m->totalScore, 6);
    EXPECT_EQ(m->scoreText->text, "Score : 6");

    playRound(1);
    afterRound("ReplayButton");
    EXPECT_EQ(m->currentSet, 0);
    expectConsecutiveSet();
    EXPECT_EQ(m->totalScore, 6);  // a replayed round does not count
    EXPECT_EQ(m->scoreText->text, "Score : 6");
    tapLeft(0);
    tapRight(partnerRow(0));
    EXPECT_EQ(m->scoreText->text, "Score : 1");
}

// A group of up to ten things must be countable by a three-year-old: the group lies in a strip
// over a wide card, not in a disc on a small one, and the board still keeps its two columns
// apart and on screen. The other matching scene keeps its discs.
TEST_F(MatchCountTest, GroupsLieInAWideStripBesideTheNumbers) {
    for (Scene scene : {Scene::scn_Numbers, Scene::scn_Fruits}) {
        SCOPED_TRACE(toInt(scene));
        openSettled(scene);
        bool counting = scene == Scene::scn_Numbers;
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(row);
            platform::GameObject* card = engine().find("LeftButton" + std::to_string(row));
            platform::GameObject* other = engine().find("RightButton" + std::to_string(row));
            ASSERT_TRUE(card && other);
            platform::Vec3 c[4], o[4], p[4];
            card->getWorldCorners(c);
            other->getWorldCorners(o);
            card->find("MatchImage")->getWorldCorners(p);
            EXPECT_EQ(card->find("Disc") == nullptr, counting);
            if (counting) {
                EXPECT_GE(p[2].x - p[0].x, 300.0f);
                EXPECT_GE(std::abs(p[2].y - p[0].y), 100.0f);
            } else {
                EXPECT_LT(p[2].x - p[0].x,
                          160.0f);  // a square frame, a little grown by some categories
            }
            // Inside the card, the columns apart by more than a badge, all on the screen.
            EXPECT_GE(p[0].x, c[0].x);
            EXPECT_LE(p[2].x, c[2].x);
            EXPECT_GT(o[0].x - c[2].x, 200.0f);
            EXPECT_GT(c[0].x, 0.0f);
            EXPECT_LT(o[2].x, 1280.0f);
        }
    }
}

TEST_F(MatchCountTest, ThereIsNoPressAndSlide) {
    openSettled(Scene::scn_Numbers);
    auto* m = count();
    auto centre = [&](const std::string& name) {
        platform::Vec3 c[4];
        engine().find(name)->getWorldCorners(c);
        return platform::Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    hb().press(centre("LeftButton1"));
    hb().moveTo(centre("RightButton" + std::to_string(partnerRow(1))));
    hb().release();
    EXPECT_EQ(m->leftClickedID, -1);
    EXPECT_EQ(m->numOfMatchesMade, 0);
}

}  // namespace
}  // namespace pipoca::game::testing
