// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/matching/match_game.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "match_fixture.h"
#include "platform/random.h"
#include "support/tween_ids_check.h"

namespace pipoca::game::testing {
namespace {

using platform::Color;

// Checks the card-matching games at two levels: the shuffling and pairing rules are called
// directly with seeded random numbers, and the rest is played on a headless scene. A scene test
// opens a category, taps or slides over cards by row, advances simulated time, then reads the
// round manager's fields, the log and the recorded sounds. Rows and item ids differ, since the
// columns are shuffled; partnerRow and wrongRow translate between them. Waits must respect the
// game's pace: taps are ignored while a line is drawn (1 s for a right pair, 2 s for a wrong one)
// or the countdown runs.
bool sameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4 && std::abs(a.g - b.g) < 1e-4 && std::abs(a.b - b.b) < 1e-4 &&
           std::abs(a.a - b.a) < 1e-4;
}

// ---- the rules, without a scene ----

TEST(MatchRules, PlayOrderShuffleReachesEveryPositionSoEveryItemShows) {
    // Sizes 4, 8 and 12 divide evenly into sets of four; 26 and 27 leave two and three items over,
    // which is where an item could be starved.
    for (int n : {4, 8, 12, 26, 27}) {
        SCOPED_TRACE(n);
        // Reseeding for each size keeps its result independent of how many random numbers the
        // earlier sizes used up.
        platform::Random::initState(7);
        // Integer division drops the incomplete set: 26 items give 4 * 6 = 24 shown, so two items
        // sit out each pass and must change from pass to pass.
        int shownPerPass = 4 * (n / 4);
        std::vector<int> timesShown(n, 0);
        for (int pass = 0; pass < 60; ++pass) {
            std::vector<int> l(n), r(n);
            for (int i = 0; i < n; ++i) l[i] = r[i] = i;
            MatchRoundManager::shufflePlayOrder(l, r);
            ASSERT_EQ(l, r);  // both columns keep the same order
            std::vector<int> sorted = l;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[i], i);
            // The first shownPerPass positions are the ones dealt out in a pass, so counting the
            // items found there counts their appearances.
            for (int i = 0; i < shownPerPass; ++i) timesShown[l[i]]++;
        }
        // The last two items used to stay at the end: with 26 letters Y and Z never showed.
        for (int item = 0; item < n; ++item) EXPECT_GT(timesShown[item], 0) << item;
        // Half the fair share, which tolerates chance but not a bias against the last item. For 26
        // items a fair share is 60 * 24 / 26 = 55, so Z must show more than 27 times.
        EXPECT_GT(timesShown[n - 1], 60 * shownPerPass / n / 2);
    }
}

TEST(MatchRules, SetShuffleKeepsTheItemsAndBreaksUpRepeatedCoincidences) {
    platform::Random::initState(11);
    int runs = 4000, withOne = 0, withMore = 0;
    for (int k = 0; k < runs; ++k) {
        // The four ids are distinct and not consecutive, so a shuffle that confused ids with
        // positions would fail the comparisons below.
        std::vector<int> l{3, 9, 14, 20}, r{3, 9, 14, 20};
        MatchRoundManager::shuffleSet(l, r);
        std::vector<int> ls = l, rs = r;
        std::sort(ls.begin(), ls.end());
        std::sort(rs.begin(), rs.end());
        ASSERT_EQ(ls, (std::vector<int>{3, 9, 14, 20}));
        ASSERT_EQ(rs, (std::vector<int>{3, 9, 14, 20}));
        int same = 0;
        // Counts level pairs, meaning rows where both columns hold the same item and the child
        // could join straight across.
        for (int i = 0; i < 4; ++i) same += l[i] == r[i];
        withOne += same == 1;
        withMore += same > 1;
    }
    // Two independent shuffles give two or more level pairs 29% of the time; the rule keeps
    // the first one and breaks up the rest, so a second is left only by a rare swap.
    EXPECT_GT(withOne, runs / 5);
    // The bound is 4000 / 12 = 333 runs, while unrelated shuffles would give about 1170, so it
    // fails if the breaking up of extra level pairs stops working.
    EXPECT_LT(withMore, runs / 12);
}

TEST(MatchRules, PartnersAreTheSameItemOrTheTwoLettersBeyondZ) {
    struct Case {
        int L, R;
        bool right;
    };
    // Ids 26 and 27 are second cards for 0 and 1, and the pairing holds in both directions. The
    // false rows pin its limits: 0 does not take 27, the rule does not extend to 2 and 28, and
    // neighbouring ids such as 25 and 26 are no pair.
    const Case cases[] = {{5, 5, true},  {0, 26, true},  {26, 0, true},  {1, 27, true},
                          {27, 1, true}, {0, 27, false}, {1, 26, false}, {2, 28, false},
                          {0, 1, false}, {25, 26, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MatchGameManager::isPartner(c.L, c.R), c.right) << c.L << "," << c.R;
}

// ---- the scene ----

class MatchGameTest : public MatchTest {};

TEST_F(MatchGameTest, ScoreTextsSpeakTheChildsLanguage) {
    launch();
    struct Case {
        const char* lang;
        int score;
        const char* label;
        const char* dialog;
    };
    // The singular is for exactly 1, so nought takes the plural "0 pontos". The labels also differ
    // in spacing: English has a space before the colon, Portuguese has none.
    const Case cases[] = {{"ENG", 1, "Score : 1", "You Scored 1 Point!"},
                          {"ENG", 4, "Score : 4", "You Scored 4 Points!"},
                          {"POR", 0, "Pontos: 0", "Você fez 0 pontos!"},
                          {"POR", 1, "Pontos: 1", "Você fez 1 ponto!"},
                          {"POR", 4, "Pontos: 4", "Você fez 4 pontos!"}};
    for (const auto& c : cases) {
        // The text functions take no language argument and read the current one, so it must be set
        // before either is called.
        LanguageData::SetLanguage(c.lang);
        EXPECT_EQ(MatchRoundManager::scoreLabel(c.score), c.label);
        EXPECT_EQ(MatchRoundManager::finalScoreText(c.score), c.dialog);
    }
}

TEST_F(MatchGameTest, StartLaysOutASetTitlesItAndSpeaksTheIntroAfterOneSecond) {
    struct Row {
        Scene scene;
        const char* en;
        const char* pt;
    };
    const Row rows[] = {
        {Scene::scn_Colors, "Match the Colors", "Ligue as cores"},
        {Scene::scn_Animals, "Match the Young Ones", "Ligue os filhotes"},
        {Scene::scn_Shapes, "Match the Number Of Sides", "Ligue o número de lados"},
        {Scene::scn_Alphabets, "Match the Letters", "Ligue as letras"},
        {Scene::scn_Fruits, "Match the Name", "Ligue o nome"},
        {Scene::scn_BodyParts, "Match the Name", "Ligue o nome"},
    };
    for (const auto& r : rows) {
        for (const char* lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::string(r.en) + " " + lang);
            open(r.scene, lang);
            // Opening has already run one frame, so the scene began at t0 - 1/60; the intro's
            // expected start below is reckoned from there, not from t0.
            double t0 = now();
            auto* m = game();
            EXPECT_EQ(m->titleText->text, std::string(lang) == "POR" ? r.pt : r.en);
            EXPECT_EQ(m->scoreText->text, std::string(lang) == "POR" ? "Pontos: 0" : "Score : 0");
            EXPECT_GE(log.find("numItems " + std::to_string(data()->numOfItems)), 0);
            // Whole sets only: 26 items make 6 sets, and the remainder waits for another play
            // order.
            EXPECT_EQ(m->maxNumOfSets, data()->numOfItems / 4);
            // Both columns hold the same four items, all in play.
            std::set<int> l, rt;
            for (int i = 0; i < 4; ++i) {
                l.insert(left(i)->buttonID);
                rt.insert(right(i)->buttonID);
                EXPECT_TRUE(enabled(left(i)) && enabled(right(i)));
                EXPECT_GE(partnerRow(i), 0);
            }
            // Four distinct ids on the left, together with equal sets, prove that neither column
            // repeats an item.
            EXPECT_EQ(l.size(), 4u);
            EXPECT_EQ(l, rt);
            hb().runSeconds(1.3);
            std::string intro = data()->GetIntroVO()->name();
            ASSERT_NE(firstHeard(intro), nullptr);
            EXPECT_NEAR(firstHeard(intro)->start, t0 - 1.0 / 60 + 1.0, 0.02);
            // The streamed front() is evaluated only when the expectation fails, so it is not
            // called on an empty list.
            EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        }
    }
}

TEST_F(MatchGameTest, TextCategoriesShowNamesOnTheRightAndPicturesOnTheLeft) {
    openSettled(Scene::scn_Vegetables, "POR");
    for (int i = 0; i < 4; ++i) {
        // The text fields belong to MatchButtonScript, not to the base type that right() returns.
        // The cast is unchecked, so it holds only for scenes whose cards are of that class.
        auto* r = static_cast<MatchButtonScript*>(right(i));
        EXPECT_TRUE(r->TextOptionBGImage->activeSelf());
        EXPECT_FALSE(r->matchImage->gameObject()->activeSelf());
        // Names and pictures are looked up by the card's item id; the row number would give the
        // wrong entry once the columns are shuffled.
        EXPECT_EQ(r->TextOptionTextfield->text,
                  data()->itemsOf(Scene::scn_Vegetables)->namesPor[r->buttonID]);
        EXPECT_EQ(left(i)->matchImage->sprite,
                  data()->itemsOf(Scene::scn_Vegetables)->base[left(i)->buttonID]);
    }
}

TEST_F(MatchGameTest, ARightPairColoursBothDrawsItsLineForOneSecondAndScores) {
    openSettled(Scene::scn_Colors);
    auto* m = game();
    // Looked up rather than assumed to be row 1, since the right column has its own order.
    int p = partnerRow(1);
    tapLeft(1);
    EXPECT_TRUE(sameColor(colorOf(left(1)), m->leftMatchButtons[1]->clickHighlightColor));
    EXPECT_TRUE(pulsing(left(1)));
    // A left choice speaks the item's name (not for letters).
    std::string name = data()->GetAudioClip(left(1)->buttonID)->name();
    // The search starts slightly before now because the tap itself takes up simulated time. ASSERT
    // is needed as the next line dereferences the result.
    ASSERT_NE(firstHeard(name, now() - 0.1), nullptr);
    EXPECT_EQ(firstHeard(name, now() - 0.1)->owner, "GameManager");
    tapRight(p);
    double t = now();
    EXPECT_TRUE(m->isLineAnimationPlaying);
    EXPECT_EQ(m->roundScore, 1);
    EXPECT_EQ(m->scoreText->text, "Score : 1");
    EXPECT_TRUE(sameColor(colorOf(left(1)), m->correctButtonColor));
    EXPECT_TRUE(sameColor(colorOf(right(p)), m->correctButtonColor));
    ASSERT_NE(firstHeard("right", t - 0.05), nullptr);
    // The sound is due half a second after the pair is joined, yet it is found without running any
    // frames: a delayed sound is recorded at once with its future start time.
    EXPECT_NEAR(firstHeard("right", t - 0.05)->start, t - 1.0 / 60 + 0.5, 0.02);

    // Checking at 0.9 s and again at 1.1 s brackets the end of the one-second line: not finished
    // at the first, finished exactly once at the second.
    hb().runSeconds(0.9);
    EXPECT_EQ(log.count("Animation End called"), 0);
    hb().runSeconds(0.2);
    EXPECT_EQ(log.count("Animation End called"), 1);
    EXPECT_FALSE(m->isLineAnimationPlaying);
    // Out of play, keeping the verdict colour; the pulses stop.
    EXPECT_FALSE(enabled(left(1)) || enabled(right(p)));
    EXPECT_TRUE(sameColor(colorOf(left(1)), m->correctButtonColor));
    EXPECT_FALSE(pulsing(left(1)) || pulsing(right(p)));
    // -1 means that no card is chosen. Both ids must return to it, or the next tap would be judged
    // against a card already out of play.
    EXPECT_EQ(m->leftClickedID, -1);
    EXPECT_EQ(m->rightClickedID, -1);
}

TEST_F(MatchGameTest, AWrongPairSoundsAtOnceAndDisablesBothWhenItsTwoSecondLineEnds) {
    openSettled(Scene::scn_Shapes, "POR");
    auto* m = game();
    int w = wrongRow(0);
    tapLeft(0);
    tapRight(w);
    double t = now();
    EXPECT_GE(log.find("Wrong Match"), 0);
    EXPECT_EQ(m->roundScore, 0);
    // numOfMatchesMade counts attempts, right or wrong, which is why it rises here while the score
    // stays at nought.
    EXPECT_EQ(m->numOfMatchesMade, 1);
    EXPECT_TRUE(sameColor(colorOf(left(0)), m->wrongButtonColor));
    EXPECT_TRUE(sameColor(colorOf(right(w)), m->wrongButtonColor));
    ASSERT_NE(firstHeard("wrong", t - 0.05), nullptr);
    // Unlike the right sound, with its half-second delay, this one starts on the frame of the tap;
    // t was read one frame later, hence the 1/60.
    EXPECT_NEAR(firstHeard("wrong", t - 0.05)->start, t - 1.0 / 60, 0.02);
    ASSERT_NE(firstHeard(m->WrongOptionVO->name(), t - 0.05), nullptr);
    EXPECT_TRUE(m->matchLinesArray[0]->wrongSymbol->activeInHierarchy());
    // At 1.5 s the line still runs and the card still counts as enabled; at 2.1 s both have
    // changed. Meanwhile it is the running line, not a disabled card, that keeps taps out.
    hb().runSeconds(1.5);
    EXPECT_TRUE(enabled(left(0)));
    EXPECT_TRUE(m->isLineAnimationPlaying);
    hb().runSeconds(0.6);
    EXPECT_FALSE(enabled(left(0)) || enabled(right(w)));
    EXPECT_FALSE(m->matchLinesArray[0]->wrongSymbol->activeInHierarchy());
    // The cross disappears but the line object stays, so the board keeps showing which cards were
    // joined.
    EXPECT_TRUE(m->matchLinesArray[0]->gameObject()->activeInHierarchy());
}

TEST_F(MatchGameTest, TapsDuringALineOrTheCountdownChangeNothing) {
    openSettled(Scene::scn_Fruits);
    auto* m = game();
    tapLeft(0);
    tapRight(partnerRow(0));
    // 0.3 s falls inside the first line's one second, so the next two taps, though they name a
    // valid pair, must be ignored.
    hb().runSeconds(0.3);
    tapLeft(2);
    tapRight(partnerRow(2));
    EXPECT_EQ(m->numOfMatchesMade, 1);
    EXPECT_EQ(m->leftClickedID, 0);
    EXPECT_FALSE(pulsing(left(2)));
    hb().runSeconds(1.0);
    // The round's last three, then taps while the countdown runs.
    join(1, partnerRow(1));
    join(2, partnerRow(2));
    tapLeft(3);
    tapRight(partnerRow(3));
    // Just past the last line's one second and well before the 1.25 s countdown of a full score
    // runs out, so the tap below lands in the countdown.
    hb().runSeconds(1.05);
    ASSERT_TRUE(m->isWinParticlesPlaying);
    tapLeft(3);
    EXPECT_EQ(m->leftClickedID, -1);
    // Six left taps were made. The one on row 2 during the first line and the last one on row 3
    // must add no such log entry, which leaves rows 0, 1, 2 and 3.
    EXPECT_EQ(log.count("Left Button Check -1"), 4);  // the four accepted choices
}

TEST_F(MatchGameTest, ASecondLeftChoiceMovesTheHighlightAndSpeaksTheNewName) {
    openSettled(Scene::scn_Animals);
    auto* m = game();
    tapLeft(0);
    tapLeft(3);
    EXPECT_EQ(m->leftClickedID, 3);
    // White is the resting colour, so the abandoned card must lose its highlight as well as its
    // pulse.
    EXPECT_TRUE(sameColor(colorOf(left(0)), Color::white()));
    EXPECT_TRUE(pulsing(left(3)));
    EXPECT_FALSE(pulsing(left(0)));
    std::string name = data()->GetAudioClip(left(3)->buttonID)->name();
    EXPECT_GE(log.find("Audio Clip Play " + name), 0);
}

// A tapped card says its name (a letter, a fruit's name, a colour, a young one's name, a
// number of sides) in the child's language: alone, where a card on the right chooses nothing;
// once for a right pair; and after the wrong voice for a wrong one. The pairing is judged and
// scored as it always was.
TEST_F(MatchGameTest, ATappedCardSaysItsName) {
    const struct {
        Scene scene;
        bool left;   // the card tapped alone
        int paired;  // how often the pair's name is heard from its left tap to its end
    } cases[] = {{Scene::scn_Alphabets, true, 2}, {Scene::scn_Alphabets, false, 2},
                 {Scene::scn_Fruits, false, 2},   {Scene::scn_Colors, false, 1},
                 {Scene::scn_Animals, false, 1},  {Scene::scn_Shapes, false, 1}};
    for (const auto& c : cases)
        for (const char* lang : {"ENG", "POR"}) {
            SCOPED_TRACE(std::string(lang) + " " + std::to_string(toInt(c.scene)) +
                         (c.left ? " left" : " right"));
            openSettled(c.scene, lang);
            auto* m = game();
            // A young one, a sides card and a colour's object have a voice of their own (the
            // object says what it is, never its colour, which is the answer); the others say
            // the pair's.
            const bool own = c.scene == Scene::scn_Animals || c.scene == Scene::scn_Shapes ||
                             c.scene == Scene::scn_Colors;
            // The parameter left hides the fixture method of the same name, hence this->left. A
            // missing clip gives an empty string, so the check on said fails cleanly instead of
            // dereferencing null.
            auto nameOf = [&](bool left, int row) {
                int id = (left ? this->left(row) : right(row))->buttonID;
                Clip clip = own && !left ? data()->GetMatchAudioClip(id) : data()->GetAudioClip(id);
                return clip ? clip->name() : std::string();
            };
            std::string said = nameOf(c.left, 1);
            ASSERT_FALSE(said.empty());
            double t = now();
            if (c.left)
                tapLeft(1);
            else
                tapRight(1);
            ASSERT_NE(firstHeard(said, t - 0.05), nullptr);
            EXPECT_LT(firstHeard(said, t - 0.05)->start, t + 0.1);
            if (!c.left) {
                // With no left card chosen, a right card speaks but is not stored as a choice, so
                // a later left tap does not complete a pair with it.
                EXPECT_EQ(m->rightClickedID, -1);
                EXPECT_FALSE(pulsing(right(1)));
            }
            EXPECT_EQ(m->numOfMatchesMade, 0);

            // A right pair scores and says the name it joined (twice where its left card, tapped
            // first, says the same name).
            int p = partnerRow(0);
            // A colour pair says its colour, as its splat did; never the object's name.
            std::string joined = c.scene == Scene::scn_Colors ? nameOf(true, 0) : nameOf(false, p);
            // Taken before the left tap so that the count spans both taps. For a fruit, left and
            // right cards share a clip, giving 2; for an animal the young one's clip comes only
            // with the pair, giving 1.
            t = now();
            tapLeft(0);
            hb().runSeconds(0.2);
            tapRight(p);
            EXPECT_EQ(m->roundScore, 1);
            EXPECT_EQ(m->numOfMatchesMade, 1);
            // Longer than the one-second line, so the left tap on row 2 further down is accepted.
            hb().runSeconds(1.2);
            EXPECT_EQ(countHeard(joined, t - 0.05), c.paired);

            // A wrong pair: the wrong voice first, then the name of the card it ended on.
            int w = wrongRow(2);
            std::string wrong = nameOf(false, w);
            tapLeft(2);
            // The chosen wrong card may be the one tapped alone earlier; searching from here keeps
            // that first hearing from being mistaken for the one after the wrong voice.
            t = now();
            tapRight(w);
            // The two-second line is not enough here, as the card's name follows the whole of the
            // wrong voice.
            hb().runSeconds(3.0);
            const HeardSound* vo = firstHeard(m->WrongOptionVO->name(), t - 0.05);
            ASSERT_NE(vo, nullptr);
            ASSERT_NE(firstHeard(wrong, t - 0.05), nullptr);
            // Start plus length is when the wrong voice ends, so this demands that the two do not
            // overlap.
            EXPECT_GE(firstHeard(wrong, t - 0.05)->start, vo->start + m->WrongOptionVO->length());
            EXPECT_EQ(m->roundScore, 1);
            EXPECT_EQ(m->numOfMatchesMade, 2);
        }
}

// The sides cards of a board say four different numbers.
TEST_F(MatchGameTest, TheSidesCardsOfABoardSayDifferentNumbers) {
    openSettled(Scene::scn_Shapes, "POR");
    std::set<std::string> numbers;
    for (int r = 0; r < 4; ++r) {
        auto clip = data()->GetMatchAudioClip(right(r)->buttonID);
        ASSERT_NE(clip, nullptr);
        // rfind with position 0 is a starts-with test: it returns 0 only if the name begins with
        // the prefix.
        EXPECT_EQ(clip->name().rfind("num_", 0), 0u) << clip->name();
        numbers.insert(clip->name());
    }
    // A smaller set would mean two cards saying the same number, and a child could not tell which
    // of them belongs to a shape.
    EXPECT_EQ(numbers.size(), 4u);
}

TEST_F(MatchGameTest, TheTitleSaysTheTaskOnceAtATime) {
    openSettled(Scene::scn_Flowers, "POR");
    auto* m = game();
    std::string intro = data()->GetIntroVO()->name();
    double t = now();
    // The second tap comes while the intro from the first is still being spoken and must not start
    // it again.
    tap("TitleRibbon");
    tap("TitleRibbon");
    EXPECT_EQ(countHeard(intro, t - 0.05), 1);
    EXPECT_EQ(m->numOfMatchesMade, 0);
    EXPECT_EQ(m->leftClickedID, -1);
}

TEST_F(MatchGameTest, AYoungAnimalPairSpeaksTheYoungOnesName) {
    openSettled(Scene::scn_Animals, "POR");
    int L = left(1)->buttonID;
    tapLeft(1);
    tapRight(partnerRow(1));
    // The left card's id serves for the right card's clip because partners in this category share
    // an id.
    std::string young = data()->GetMatchAudioClip(L)->name();
    // The left tap logs the grown animal's name, so unless the two names differ the log check
    // below could pass without the pair having spoken.
    EXPECT_NE(young, data()->GetAudioClip(L)->name());
    EXPECT_GE(log.find("Audio Clip Play " + young), 0);
}

TEST_F(MatchGameTest, PressAndSlideChoosesTheLastLeftCardEnteredAndEndsOnTheRight) {
    openSettled(Scene::scn_Flowers);
    auto* m = game();
    // Corners 0 and 2 are opposite, so their midpoint is the centre: corners at (100, 40) and
    // (180, 100) give (140, 70).
    auto centre = [&](const std::string& name) {
        platform::Vec3 c[4];
        engine().find(name)->getWorldCorners(c);
        return platform::Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    int p = partnerRow(2);
    hb().press(centre("LeftButton0"));
    EXPECT_EQ(m->leftClickedID, 0);
    EXPECT_TRUE(m->IsTouchDown());
    hb().moveTo(centre("LeftButton1"));
    hb().moveTo(centre("LeftButton2"));
    EXPECT_EQ(m->leftClickedID, 2);
    hb().moveTo(centre("RightButton" + std::to_string(p)));
    // Entering the right card completes the pair and ends the touch by itself, before the button
    // is released.
    EXPECT_FALSE(m->IsTouchDown());
    EXPECT_EQ(m->roundScore, 1);
    // Lines are stored by left row, so the line from row 2 records the right row it ended on.
    EXPECT_EQ(m->matchLinesArray[2]->rightMatchButtonPos, p);
    hb().release();
    hb().runSeconds(1.2);
    // With the button released, hovering the mouse over a card chooses nothing.
    hb().moveTo(centre("LeftButton3"));
    EXPECT_EQ(m->leftClickedID, -1);

    // A press on a right card that outlives its line: the mouse hovering afterwards does not
    // choose either, though the card never heard the release.
    hb().press(centre("LeftButton3"));
    // Releasing over a left card keeps it chosen, which lets the pair be finished by a separate
    // press on the right.
    hb().release();
    hb().press(centre("RightButton" + std::to_string(partnerRow(3))));
    hb().runSeconds(1.2);
    hb().release();
    // Row 0 has not been played and is still enabled, so nothing but the ended touch prevents a
    // choice here.
    hb().moveTo(centre("LeftButton0"));
    EXPECT_EQ(m->leftClickedID, -1);
    EXPECT_FALSE(m->IsTouchDown());
}

TEST_F(MatchGameTest, ARoundEndsByItsScore) {
    struct Row {
        int rights;
        const char* voice;  // "" for none
        bool particles;
        double countdown;
    };
    // Three right pairs cannot occur, as the last two cards would then be partners. Only a full
    // score has particles and the longer countdown, and a middling score of 2 has no voice.
    const Row rows[] = {
        {4, "CongratsVO", true, 1.25},
        {2, "", false, 0.5},
        {1, "TryAgainVO", false, 0.5},
        {0, "TryAgainVO", false, 0.5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.rights);
        openSettled(Scene::scn_Colors);
        auto* m = game();
        int wrongs = 4 - r.rights;
        std::vector<int> partners;
        for (int i = 0; i < 4; ++i) partners.push_back(partnerRow(i));
        for (int i = 0; i < 4; ++i) {
            // Wrong rows take each other's partners in a ring: with three wrong, rows 0, 1, 2 join
            // the partners of 1, 2, 0. With none wrong the condition is false throughout, so the
            // remainder by zero is not evaluated.
            int target = i < wrongs ? partners[(i + 1) % wrongs] : partners[i];
            tapLeft(i);
            tapRight(target);
            // No wait after the fourth pair, so that the loop below can step to the end of its
            // line frame by frame; a fixed wait would blur the countdown measured from there.
            hb().runSeconds(i < 3 ? 2.1 : 0.0);
        }
        // The last line: wait for its end exactly.
        double lineEnd = 0;
        while (m->isLineAnimationPlaying) hb().runFrames(1);
        lineEnd = now();
        // Despite its name the flag is set for low scores too, where the particles themselves stay
        // still; it marks the countdown.
        EXPECT_TRUE(m->isWinParticlesPlaying);
        EXPECT_EQ(m->numOfMatchesMade, 0);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(enabled(left(i)) || enabled(right(i)));
        EXPECT_EQ(m->winParticles->isPlaying(), r.particles);
        EXPECT_EQ(m->winParticles2->isPlaying(), r.particles);
        Clip congrats = m->CongratsVO, tryAgain = m->TryAgainVO;
        EXPECT_EQ(countHeard(congrats->name(), lineEnd - 0.05),
                  std::string(r.voice) == "CongratsVO" ? 1 : 0);
        EXPECT_EQ(countHeard(tryAgain->name(), lineEnd - 0.05),
                  std::string(r.voice) == "TryAgainVO" ? 1 : 0);
        while (log.count("Game End") == 0) hb().runFrames(1);
        // The tolerance is just under two frames of 1/60 s, the precision that stepping by single
        // frames allows.
        EXPECT_NEAR(now() - lineEnd, r.countdown, 0.03);
        EXPECT_EQ(m->numStarsRemaining, r.rights);
        auto* dialog = m->gameOverScript;
        EXPECT_TRUE(dialog->gameObject()->activeSelf());
        EXPECT_EQ(dialog->contentText->text, "You Scored " + std::to_string(r.rights) +
                                                 (r.rights == 1 ? " Point!" : " Points!"));
        ASSERT_NE(firstHeard("jingle", now() - 0.05), nullptr);
        hb().runSeconds(4.0);
        int stars = 0;
        // Adds 1 for each star showing, after a wait long enough for all of them to arrive.
        for (auto* s : dialog->collectStars) stars += s->CollectingStar->activeInHierarchy();
        EXPECT_EQ(stars, r.rights);
    }
}

TEST_F(MatchGameTest, ReplayShowsTheSameItemsAtNoughtAndNextTheFollowingSet) {
    openSettled(Scene::scn_Vegetables);
    auto* m = game();
    auto first = sortedItems();
    playRound(2);
    EXPECT_EQ(m->scoreText->text, "Score : 2");
    afterRound("ReplayButton");
    EXPECT_EQ(m->currentSet, 0);
    // Compared in sorted form because a replay may deal the same four items in other rows.
    EXPECT_EQ(sortedItems(), first);
    EXPECT_EQ(m->scoreText->text, "Score : 0");
    EXPECT_EQ(m->roundScore, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(enabled(left(i)) && enabled(right(i)));
        EXPECT_TRUE(sameColor(colorOf(left(i)), Color::white()));
        // The line objects are reused from round to round, so their width must go back to nought
        // or the old joins would still be drawn.
        EXPECT_EQ(m->matchLinesArray[i]->gameObject()->sizeDelta().x, 0);
    }

    playRound(4);
    afterRound("NextLevelButton");
    EXPECT_EQ(m->currentSet, 1);
    // A new set starts at nought too, not with the last round's score.
    EXPECT_EQ(m->scoreText->text, "Score : 0");
    // Set k takes positions 4k to 4k + 3 of the play order, so set 1 is entries 4 to 7.
    std::vector<int> expected(m->leftMatchIDArray.begin() + 4, m->leftMatchIDArray.begin() + 8);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedItems(), expected);
    EXPECT_EQ(log.count("Show Next Set"), 2);
}

TEST_F(MatchGameTest, ADoubleTapOnTheDialogMovesOnOneSetOnly) {
    openSettled(Scene::scn_Shapes);
    auto* m = game();
    playRound(4);
    // playRound already waits 2.1 s after the last tap. The line (1 s) and countdown (1.25 s) need
    // 2.25 s, so the dialog opens early in this wait and the rest goes to the stars.
    hb().runSeconds(3.0);
    tap("NextLevelButton");
    tap("NextLevelButton");
    tap("ReplayButton");
    hb().runSeconds(2.0);
    // A second accepted Next would have moved past set 1, and an accepted Replay would have raised
    // the replay flag.
    EXPECT_EQ(m->currentSet, 1);
    EXPECT_FALSE(m->isReplayModeActive);
    EXPECT_EQ(log.count("Show Next Set"), 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(enabled(left(i)));
}

TEST_F(MatchGameTest, AfterTheLastSetNextStartsANewPlayOrder) {
    openSettled(Scene::scn_Shapes);  // 8 shapes: two sets a pass
    auto* m = game();
    ASSERT_EQ(m->maxNumOfSets, 2);
    std::vector<std::vector<int>> orders{m->leftMatchIDArray};
    std::set<int> seen;
    // Six rounds of two sets are three passes. The set number returns to 0 after rounds 2, 4 and
    // 6, which adds three play orders to the initial one.
    for (int set = 0; set < 6; ++set) {
        for (int v : leftItems()) seen.insert(v);
        playRound(4);
        afterRound("NextLevelButton");
        if (m->currentSet == 0) orders.push_back(m->leftMatchIDArray);
    }
    EXPECT_EQ(m->currentSet, 0);
    EXPECT_EQ(orders.size(), 4u);
    EXPECT_EQ(seen.size(), 8u);
    for (auto& o : orders) {
        std::vector<int> s = o;
        std::sort(s.begin(), s.end());
        EXPECT_EQ(s, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
    // A shuffle may repeat an order by chance, so it is enough that the three later orders are not
    // all identical.
    EXPECT_TRUE(orders[1] != orders[2] || orders[2] != orders[3]);
}

TEST_F(MatchGameTest, TheHandShowsOnlyAfterTheVeryFirstStart) {
    const std::string key = GameManagerScript::Instance().saveprefix_tutMatchGameTutorialShown;
    open(Scene::scn_Colors, "ENG", 5, /*firstEver=*/true);
    auto* m = game();
    // Saved before it shows.
    EXPECT_EQ(engine().prefs().getInt(key, -1), 1);
    EXPECT_FALSE(m->MatchGameTutorial->activeSelf());
    hb().runSeconds(1.2);
    EXPECT_FALSE(m->MatchGameTutorial->activeSelf());
    // Absent at about 1.2 s and present at about 1.3 s: the two checks bracket the hand's delay
    // after the start.
    hb().runSeconds(0.1);
    EXPECT_TRUE(m->MatchGameTutorial->activeSelf());
    auto* tut = m->MatchGameTutorial->getComponent<MatchGameTutorial>();
    hb().runFrames(2);
    EXPECT_TRUE(tut->HandIcon->activeSelf());
    // The hand does not get in the way: the cards still take taps under it.
    tapLeft(0);
    EXPECT_EQ(m->leftClickedID, 0);
    hb().runSeconds(5.0);
    EXPECT_FALSE(tut->HandIcon->activeSelf());
    // The next start of the game does not show it.
    engine().loadScene(scenes::kMatchMaking);
    hb().runSeconds(2.0);
    EXPECT_FALSE(game()->MatchGameTutorial->activeSelf());

    // Nor does a start after a first one that was left before the hand came up.
    open(Scene::scn_Colors, "ENG", 5, /*firstEver=*/true);
    engine().registry().add("elsewhere", [](platform::Scene&) {});
    // Half a second is well short of the hand's delay, so the scene is left while the hand is
    // still pending.
    hb().runSeconds(0.5);
    engine().loadScene("elsewhere");
    hb().runFrames(2);
    EXPECT_EQ(engine().prefs().getInt(key, -1), 1);
    engine().loadScene(scenes::kMatchMaking);
    hb().runSeconds(2.0);
    EXPECT_FALSE(game()->MatchGameTutorial->activeSelf());
}

TEST_F(MatchGameTest, BackKeyAndBarButtonsLeaveThroughTheAppState) {
    openSettled(Scene::scn_Colors);
    hb().key(platform::Key::Escape);
    hb().runFrames(2);
    // The back key returns to the selection screen, the scene name that open() hands over on
    // entry, whereas the Home button goes to the menu.
    EXPECT_EQ(engine().activeSceneName(), scenes::kActivitySelection);
    openSettled(Scene::scn_Colors);
    tap("HomeButton");
    hb().runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), scenes::kMenu);
}

TEST_F(MatchGameTest, EveryCategoryPlaysFromTheActivityButtonToTheDialogAndBack) {
    struct Row {
        Scene scene;
        int button;  // the matching activity's place on the selection screen
    };
    const Row rows[] = {
        {Scene::scn_Alphabets, 1},  {Scene::scn_Numbers, 2}, {Scene::scn_Colors, 1},
        {Scene::scn_Animals, 2},    {Scene::scn_Shapes, 1},  {Scene::scn_Fruits, 1},
        {Scene::scn_Vegetables, 1}, {Scene::scn_Flowers, 1}, {Scene::scn_BodyParts, 1}};
    // Each category once, the languages taking turns.
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        {
            const char* lang = i % 2 ? "POR" : "ENG";
            SCOPED_TRACE(std::to_string(toInt(r.scene)) + " " + lang);
            // Goes in through the selection screen instead of open(), so the button's own choice
            // of scene and setup is tested as well.
            launch();
            LanguageData::SetLanguage(lang);
            auto& app = GameManagerScript::Instance();
            engine().prefs().setInt(app.saveprefix_tutMatchGameTutorialShown, 1);
            app.currentSceneType = r.scene;
            app.PrevSceneName = scenes::kMenu;
            hb().start(scenes::kActivitySelection);
            hb().runSeconds(1.0);
            tap("GameButton" + std::to_string(r.button));
            hb().runSeconds(2.0);
            ASSERT_EQ(engine().activeSceneName(), r.scene == Scene::scn_Numbers
                                                      ? scenes::kMatchCounting
                                                      : scenes::kMatchMaking);
            ASSERT_NE(round(), nullptr);
            playRound(4);
            hb().runSeconds(3.0);
            // round() works for both kinds of scene, while game() would be null in the counting
            // one.
            EXPECT_TRUE(round()->gameOverScript->gameObject()->activeSelf());
            EXPECT_EQ(round()->numStarsRemaining, 4);
            tap("CloseButton");
            hb().runSeconds(1.5);
            EXPECT_EQ(engine().activeSceneName(), scenes::kActivitySelection);
            EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        }
    }
}

TEST_F(MatchGameTest, EachTweenIdReachesExactlyItsObjects) {
    const std::vector<std::string> cards = {"LeftButton0",  "LeftButton1",  "LeftButton2",
                                            "LeftButton3",  "RightButton0", "RightButton1",
                                            "RightButton2", "RightButton3"};
    for (Scene scene : {Scene::scn_Fruits, Scene::scn_Numbers}) {
        SCOPED_TRACE(toInt(scene));
        open(scene);
        std::map<std::string, std::vector<std::string>> expected{
            {ui::ids::kSlideInFromDown, cards},
            {ui::ids::kSlideOutToDown, cards},
            {ui::ids::kYoyoUpper, cards},
            {ui::ids::kFadeIn, {"GameOverDialog"}},
            {ui::ids::kSlideIn, {"GameOverPanel"}}};
        // The click id is expected only outside the counting scene. ClickCircle is listed twice
        // because the lists hold one entry per target, repeats included.
        if (scene != Scene::scn_Numbers)
            expected[ui::ids::kClick] = {"ClickCircle", "ClickCircle", "HandIcon"};
        expectTweenIdsReach(engine(), expected);
    }
}

}  // namespace
}  // namespace pipoca::game::testing
