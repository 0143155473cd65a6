// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "content/game_data_language.h"
#include "games/tracing/tracing_fixture.h"
#include "support/tween_ids_check.h"

namespace pipoca::game::testing {
namespace {

using platform::GameObject;
using platform::Vec2;

// Traces letters in the print and cursive writing scenes and checks dot order, ink, sounds and the
// move to the next letter. begin() opens one of the two sets and finds the manager and the
// language data, which the other helpers then need. A drag feeds two things at once: the letter
// script, which takes dots in order, and the drawing script, which leaves a trail per stroke.
// Completing a letter wipes the ink and blocks writing until the next letter has slid in.
// traceEveryLetter() holds the walk through the whole set, and a route can bend the finger's path.
class LetterWritingTest : public TracingTest {
  protected:
    WriteAlphabetManager* manager = nullptr;
    // Source of the spoken letter names, indexed like the letters. Like manager, it is replaced by
    // each begin().
    GameDataLanguageScript* data = nullptr;

    // `before` runs once the scene is built and before its first frame.
    void begin(bool cursive, const std::string& lang = "ENG",
               const std::function<void()>& before = {}) {
        openWriting(cursive, lang);
        // Found ahead of the hook, because the hooks passed to begin() change the scene through
        // manager.
        manager = find<WriteAlphabetManager>();
        data = find<GameDataLanguageScript>();
        ASSERT_NE(manager, nullptr);
        if (before) before();
        hb().runSeconds(1.2);  // the first letter slides in
    }
    WriteLetterScript* letter() { return manager->currentLetter(); }
    // Valid for the current letter where it stands now, so take it after the slide and again for
    // each new letter.
    std::vector<Vec2> dotPath() {
        std::vector<Vec2> path;
        for (auto* d : letter()->dots) path.push_back(screenOf(d));
        return path;
    }
    // Counts the trails still kept: finished strokes stay in the array until the ink is wiped.
    int strokes() { return static_cast<int>(manager->drawingScript->trailsArray.size()); }
    // The finger's way through letter k, given the path through its dots.
    using Route = std::function<std::vector<Vec2>(int k, const std::vector<Vec2>& dots)>;
    // An empty route means the finger runs through the dot centres.
    void traceEveryLetter(bool cursive, const Route& route = {});
};

// The dot path moved `by` design units to one side (left of the direction of travel for a
// positive `by`), segment by segment: a child's finger running beside the line, still inside
// the grey path.
std::vector<Vec2> besideThePath(const std::vector<Vec2>& dots, float by) {
    std::vector<Vec2> out;
    // Used as it stands when there is no segment to take a direction from, as with a single dot.
    Vec2 normal{0, by};
    // Written as i + 1 < size because size() - 1 would wrap round for an empty path.
    for (size_t i = 0; i + 1 < dots.size(); ++i) {
        Vec2 d = dots[i + 1] - dots[i];
        float len = d.length();
        // Turns the segment by a quarter and scales it to length by: from (0, 0) to (10, 0) with
        // by = 5 the normal is (0, 5). Two dots on the same spot would divide by zero, so they
        // keep the previous normal.
        if (len > 1e-3f) normal = Vec2{-d.y, d.x} * (by / len);
        // Both ends are moved by the same normal, so an inner dot yields two points, one for each
        // segment that meets there. Three dots give four points.
        out.push_back(dots[i] + normal);
        out.push_back(dots[i + 1] + normal);
    }
    // One dot forms no segment and still needs a point to touch; an empty path stays empty.
    if (out.empty() && !dots.empty()) out.push_back(dots[0] + normal);
    return out;
}

// Traces each letter of a set along its own dots, one continuous stroke through them in
// order, and checks that it completes, is spoken, wipes the ink and offers the next letter.
void LetterWritingTest::traceEveryLetter(bool cursive, const Route& route) {
    begin(cursive);
    ASSERT_EQ(manager->connectPictures.size(), 26u);
    for (int k = 0; k < 26; ++k) {
        ASSERT_EQ(manager->currentPicID, k);
        WriteLetterScript* l = letter();
        ASSERT_TRUE(l->IsInputActive()) << k;
        // The log runs on from letter to letter, so hits are measured as a difference.
        int collided = log.count("Dot Collided");
        double t = now();
        drag(route ? route(k, dotPath()) : dotPath(), true, 14);
        // One hit per dot and no more: a letter is done at its last dot and, unlike a dot picture,
        // needs no return to the first.
        EXPECT_EQ(log.count("Dot Collided") - collided, static_cast<int>(l->dots.size()))
            << "letter " << k;
        EXPECT_FALSE(l->IsInputActive()) << "letter " << k << " did not complete";
        EXPECT_FALSE(l->OutlineSprite->gameObject()->activeSelf());
        EXPECT_TRUE(l->OriginalSprite->gameObject()->activeSelf());
        EXPECT_FALSE(l->DotsParent->activeSelf());
        EXPECT_EQ(strokes(), 0) << "the ink is wiped";
        Clip name = data->GetAudioClip(k);
        ASSERT_NE(name, nullptr);
        // Searching from t leaves out sounds that were heard before this trace.
        const HeardSound* said = firstHeard(name->name(), t);
        ASSERT_NE(said, nullptr) << "letter " << k;
        EXPECT_EQ(said->clipObject, name.get());
        // The button shows for k = 0 to 24; k = 25 is the last letter and has nothing to move on
        // to.
        EXPECT_EQ(manager->NextButton->activeSelf(), k <= 24) << "letter " << k;
        if (k == 25) break;
        tap("NextButton");
        // Long enough for the old letter to be switched off and the new one to accept input, which
        // the top of the loop demands.
        hb().runSeconds(1.6);
        EXPECT_FALSE(manager->connectPictures[k]->activeSelf());
    }
}

TEST_F(LetterWritingTest, EveryPrintLetterTracesAlongItsOwnDots) {
    traceEveryLetter(false);
}

TEST_F(LetterWritingTest, EveryCursiveLetterTracesAlongItsOwnDots) {
    traceEveryLetter(true);
}

// Where a later dot's hit area covers part of the expected one (N, M, A, K, V, W, cursive q),
// a finger inside the expected dot but off its centre must still take it.
TEST_F(LetterWritingTest, EveryLetterTracesBesideItsLineOnEitherSide) {
    for (bool cursive : {false, true})
        for (float side : {1.f, -1.f}) {
            SCOPED_TRACE(std::string(cursive ? "cursive" : "print") +
                         (side > 0 ? ", left of the line" : ", right of the line"));
            traceEveryLetter(cursive, [side](int k, const std::vector<Vec2>& dots) {
                // The offset cycles through 18, 20 and 22 units as k goes 0, 1, 2, and side flips
                // its sign, so neighbouring letters are traced at different distances.
                return besideThePath(dots, side * (18.f + 2.f * static_cast<float>(k % 3)));
            });
            // A fatal check inside traceEveryLetter() leaves that function alone, so without this
            // the remaining sets and sides would still be traced.
            if (HasFailure()) return;
        }
}

TEST_F(LetterWritingTest, TweenIdsReachTheirOwnObjects) {
    for (bool cursive : {false, true}) {
        SCOPED_TRACE(cursive ? "cursive" : "print");
        begin(cursive);
        std::vector<std::string> letters, dots, done;
        for (auto* pic : manager->connectPictures) {
            auto* l = pic->getComponent<WriteLetterScript>();
            letters.push_back(pic->name());
            done.push_back("Done");
            for (auto* d : l->DotsParent->children()) dots.push_back(d->name());
        }
        // Dots and finished letters both pulse, so they share one list. The copies keep dots and
        // done unchanged for the lists that follow.
        std::vector<std::string> yoyo = dots;
        yoyo.insert(yoyo.end(), done.begin(), done.end());
        std::vector<std::string> fadeIn = done;
        fadeIn.insert(fadeIn.end(), done.begin(), done.end());
        expectTweenIdsReach(engine(), {{ui::ids::kYoyo, yoyo},
                                       {ui::ids::kMoveIn, letters},
                                       {ui::ids::kMoveOut, letters},
                                       {ui::ids::kFadeIn, fadeIn},
                                       {ui::ids::kFadeOut, done},
                                       {ui::ids::kScaleIn, {"NextButton"}}});
    }
}

TEST_F(LetterWritingTest, DotsOutOfOrderAreIgnoredWhileTheInkStays) {
    begin(false);
    WriteLetterScript* l = letter();
    ASSERT_GE(l->dots.size(), 5u);
    tapWorld(l->dots[0]);
    EXPECT_EQ(l->currentDot, 1);
    EXPECT_EQ(strokes(), 0) << "a tap leaves no stroke";
    Vec2 far = screenOf(l->dots[4]);
    // Starts on the fifth dot while the second is expected: the stroke is kept as ink, but the
    // order does not advance.
    drag({far, far + Vec2{20, 0}, far + Vec2{20, 20}});
    EXPECT_EQ(l->currentDot, 1);
    EXPECT_EQ(strokes(), 1);
    // The wrong stroke has not spoiled the letter; the expected dot is still accepted.
    tapWorld(l->dots[1]);
    EXPECT_EQ(l->currentDot, 2);
}

TEST_F(LetterWritingTest, ALetterWithOneDotCompletesOnItsFirstHit) {
    begin(false, "ENG", [this] {
        // Only the first dot stays under the letter's dots parent.
        auto* script = manager->connectPictures[0]->getComponent<WriteLetterScript>();
        GameObject* stash = engine().activeScene()->createObject("Stash");
        stash->SetActive(false);
        // A copy, since setParent takes children away from DotsParent while the loop walks the
        // list.
        auto kids = script->DotsParent->children();
        for (size_t i = 1; i < kids.size(); ++i) kids[i]->setParent(stash);
    });
    // Shows that the script counted its dots after the hook had moved the others away.
    EXPECT_EQ(log.count("dotcount = 1"), 1);
    // Dot 0 is first and last at once, so a single hit has to finish the letter.
    tapWorld(letter()->dots[0]);
    EXPECT_FALSE(letter()->IsInputActive());
    EXPECT_TRUE(manager->NextButton->activeSelf());
}

TEST_F(LetterWritingTest, TheNextButtonIsBoundByTheSetNotByTwentyFour) {
    // Shortens the manager's list before the first frame, so index 1 becomes the last letter. A
    // limit fixed at 24 would still show the button there.
    begin(false, "ENG", [this] { manager->connectPictures.resize(2); });
    drag(dotPath());
    EXPECT_TRUE(manager->NextButton->activeSelf());
    tap("NextButton");
    hb().runSeconds(1.6);
    ASSERT_EQ(manager->currentPicID, 1);
    drag(dotPath());
    EXPECT_FALSE(letter()->IsInputActive());
    EXPECT_FALSE(manager->NextButton->activeSelf()) << "there is no third letter";
}

TEST_F(LetterWritingTest, InkStartsUnderTheFingerAndFollowsOnlyTheFirstOne) {
    begin(false);
    MultiDrawingScript* ink = manager->drawingScript;
    Vec2 a{300, 200}, b{420, 260};
    hb().press(a);
    hb().runFrames(1);
    ASSERT_EQ(strokes(), 1);
    auto* trail = ink->thisTrail->getComponent<platform::TrailRenderer>();
    // front() on an empty list is undefined, so this check has to be fatal.
    ASSERT_FALSE(trail->points().empty());
    // The first point is where the finger went down, not the plane's centre.
    EXPECT_NEAR(screenOf(trail->points().front().position).x, a.x, 0.5f);
    EXPECT_NEAR(screenOf(trail->points().front().position).y, a.y, 0.5f);
    EXPECT_NEAR(trail->startWidth, ink->writeWidth, 1e-6);
    hb().moveTo(b);
    hb().release();
    EXPECT_NEAR(screenOf(ink->thisTrail->position()).x, b.x, 0.5f);
    EXPECT_EQ(strokes(), 1);

    // Fingers: the first draws, a second neither starts nor moves a stroke.
    hb().touchDown(1, {600, 300});
    hb().runFrames(1);
    // The earlier stroke is still in the array, so the first finger's new one makes two.
    EXPECT_EQ(strokes(), 2);
    // Remembered so that the checks below can tell whether the second finger replaced the current
    // trail.
    GameObject* first = ink->thisTrail;
    hb().touchDown(2, {900, 500});
    hb().runFrames(1);
    EXPECT_EQ(strokes(), 2);
    hb().touchMove(2, {950, 520});
    hb().runFrames(1);
    EXPECT_EQ(ink->thisTrail, first);
    // The second finger has moved to 950 by now; the trail must still stand at 600, where the
    // first one went down.
    EXPECT_NEAR(screenOf(first->position()).x, 600, 0.5f);
    hb().touchMove(1, {660, 300});
    hb().runFrames(1);
    EXPECT_NEAR(screenOf(first->position()).x, 660, 0.5f);
    hb().touchUp(2, {950, 520});
    hb().touchUp(1, {660, 300});
    hb().runFrames(2);
    EXPECT_EQ(strokes(), 2);
}

TEST_F(LetterWritingTest, NoInkAfterTheLetterIsDoneUntilTheNextHasSlidIn) {
    begin(false);
    drag(dotPath());
    ASSERT_FALSE(letter()->IsInputActive());
    EXPECT_FALSE(manager->drawingScript->IsWriteEnabled());
    drag({{300, 200}, {400, 200}});
    EXPECT_EQ(strokes(), 0);
    tap("NextButton");
    hb().runSeconds(0.9);  // still sliding
    // At 0.9 s the letter is still on its way, so this drag must leave nothing. Another 0.8 s
    // makes 1.7 s in all, after which the same drag draws.
    drag({{300, 200}, {400, 200}});
    EXPECT_EQ(strokes(), 0);
    hb().runSeconds(0.8);
    EXPECT_TRUE(manager->drawingScript->IsWriteEnabled());
    drag({{300, 200}, {400, 200}});
    EXPECT_EQ(strokes(), 1);
}

TEST_F(LetterWritingTest, TheBackKeyOpensThePreviousScreen) {
    begin(true);
    drag({{300, 200}, {400, 200}}, false);
    hb().key(platform::Key::Escape);
    hb().runFrames(2);
    // Writing returns to the activity selection, whereas the dots scene returns to the menu.
    EXPECT_EQ(engine().activeSceneName(), scenes::kActivitySelection);
}

TEST_F(LetterWritingTest, TitlesIntroductionsAndLetterNamesInBothLanguages) {
    struct Case {
        bool cursive;
        const char* lang;
        const char* title;
        const char* intro;
    };
    const Case cases[] = {
        {false, "ENG", "Write Alphabets", "intro_write_letters"},
        {false, "POR", "Escreva as letras", "intro_write_letters"},
        {true, "ENG", "Cursive Writing", "intro_write_cursive"},
        {true, "POR", "Letra cursiva", "intro_write_cursive"},
    };
    // Each row opens its scene anew, so no state of manager or data carries over from the row
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + (c.cursive ? " cursive" : " print"));
        begin(c.cursive, c.lang);
        bool por = std::string(c.lang) == "POR";
        EXPECT_EQ(manager->titleText->text, c.title);
        const HeardSound* intro = firstHeard(c.intro);
        ASSERT_NE(intro, nullptr);
        const Clip& expected = c.cursive ? (por ? manager->IntroCursiveVoiceoverSFX_Por
                                                : manager->IntroCursiveVoiceoverSFX)
                                         : (por ? manager->IntroAlphabetVoiceoverSFX_Por
                                                : manager->IntroAlphabetVoiceoverSFX);
        // The intro name is the same in both languages, so only the clip object shows that the
        // right one was played.
        EXPECT_EQ(intro->clipObject, expected.get());
        hb().runSeconds(6);
        double t = now();
        tap("TitleRibbon");
        tap("TitleRibbon");
        EXPECT_EQ(countHeard(c.intro, t - 0.05), 1) << "a tapped title says the task once";
        // Lets the repeated introduction pass before t is taken again for the letter's name.
        hb().runSeconds(6);
        t = now();
        drag(dotPath());
        // The spoken name must come from the list of the chosen language; index 0 belongs to the
        // first letter, the one just traced.
        const auto& names = por ? data->letters().voicesPor : data->letters().voices;
        ASSERT_FALSE(names.empty());
        const HeardSound* said = firstHeard(names[0]->name(), t);
        ASSERT_NE(said, nullptr);
        EXPECT_EQ(said->clipObject, names[0].get());
    }
}

}  // namespace
}  // namespace pipoca::game::testing
