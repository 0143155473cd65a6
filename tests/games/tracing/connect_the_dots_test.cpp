// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/tracing/tracing_fixture.h"
#include "platform/tween.h"
#include "support/tween_ids_check.h"

namespace pipoca::game::testing {
namespace {

using platform::GameObject;

// Drives the connect-the-dots scene with simulated taps and drags and checks what the picture
// script, the manager, the log and the heard sounds show afterwards. A test calls begin() first,
// because the other helpers reach the scene through the manager found there. Taps then go to the
// dots of the current picture, whose script advances its expected dot, extends its line and on
// completion lets the manager offer the next picture. Animation checks depend on simulated
// seconds, so the waits must match the tween lengths.
class ConnectTheDotsTest : public TracingTest {
  protected:
    // Null until begin() has run, and replaced by each further begin(), so pointers taken from an
    // earlier scene must not be kept across it.
    ConnectTheDotsManager* manager = nullptr;

    void SetUp() override { TracingTest::SetUp(); }
    // oneLine: every picture draws with the same line, as a scene may wire it.
    void begin(const std::string& lang = "ENG", bool oneLine = false) {
        openDots(lang);
        manager = find<ConnectTheDotsManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_GE(manager->connectPictures.size(), 10u);
        if (oneLine) {
            auto* shared = manager->connectPictures[0]->getComponent<ConnectPictureScript>();
            for (auto* pic : manager->connectPictures)
                pic->getComponent<ConnectPictureScript>()->ConnectLine = shared->ConnectLine;
            // World space, so it serves every picture where it stands.
            shared->ConnectLine->useWorldSpace = true;
        }
        hb().runSeconds(1.2);  // the first picture slides in
    }
    // Asked afresh on each call, so the helpers follow the manager to the next picture after the
    // button is tapped.
    ConnectPictureScript* picture() { return manager->currentPicture(); }
    // The index counts from zero: dot(2) is the third dot to connect.
    GameObject* dot(int i) { return picture()->dots.at(i); }
    // An object can carry several tweens, so both the id and the running state are compared; a
    // yoyo that has stopped does not count.
    bool pulsing(GameObject* o) {
        for (auto* a : o->getComponents<platform::TweenAnimation>())
            if (a->id == "yoyo" && a->isPlaying()) return true;
        return false;
    }
    // Touches every dot in order and then the first again.
    void finishPicture() {
        // Ten dots take eleven taps. It also works on a picture already begun, since the early
        // taps are ignored until the expected dot comes up.
        int n = static_cast<int>(picture()->dots.size());
        for (int i = 0; i < n; ++i) tapWorld(dot(i));
        tapWorld(dot(0));
    }
};

TEST_F(ConnectTheDotsTest, EveryDotIsAFingerWideAndClearOfTheOthersInEveryPicture) {
    // 60 design units are 9 mm on a 10-inch tablet; 1 world unit is 72 design units.
    begin();
    for (auto* root : manager->connectPictures) {
        auto* pic = root->getComponent<ConnectPictureScript>();
        SCOPED_TRACE(root->name());
        std::vector<platform::Vec3> at;
        const std::vector<GameObject*>& dots = pic->DotsParent->children();
        ASSERT_GE(dots.size(), 10u);
        // Every child of DotsParent is measured, so an extra child without a collider or sprite
        // stops the test here.
        for (GameObject* d : dots) {
            auto* hit = d->getComponent<platform::CircleCollider2D>();
            auto* look = d->getComponent<platform::SpriteRenderer>();
            ASSERT_NE(hit, nullptr);
            ASSERT_NE(look, nullptr);
            // The radius is in world units: 0.42 gives 2 * 0.42 * 72 = 60.48 and passes, 0.41
            // gives 59.04 and fails.
            EXPECT_GE(2 * hit->radius * 72, 60.f);
            // The factor 0.85 is a little below the real fill, which keeps the check on the strict
            // side: a size of 1.0 counts as 61.2 units.
            EXPECT_GE(look->size.x * 0.85f * 72, 60.f);  // the drawn disc fills 0.89 of it
            // Siblings share one parent, so local positions can be compared directly wherever the
            // picture itself stands.
            at.push_back(d->localPosition());
        }
        // The drawn dots, with the numbers on them, never touch.
        float drawn = dots[0]->getComponent<platform::SpriteRenderer>()->size.x * 0.89f;
        // Equal discs touch when their centres are one diameter apart. Starting j at i + 1
        // compares each pair once and never a dot with itself; ten dots make 45 pairs.
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = i + 1; j < at.size(); ++j) {
                float dx = at[i].x - at[j].x, dy = at[i].y - at[j].y;
                EXPECT_GT(std::sqrt(dx * dx + dy * dy), drawn) << i + 1 << " " << j + 1;
            }
    }
}

TEST_F(ConnectTheDotsTest, DotsInOrderGrowTheLineAndTheFirstDotClosesIt) {
    begin();
    ConnectPictureScript* p = picture();
    const int n = static_cast<int>(p->dots.size());
    EXPECT_EQ(log.count("dotcount = " + std::to_string(n)), 1);
    EXPECT_TRUE(pulsing(dot(0)));

    // Out of order: dot 3 before dot 2 does nothing.
    tapWorld(dot(0));
    tapWorld(dot(2));
    // currentDot is the index of the dot expected next, so it stays at 1 when the third dot is
    // tapped too early.
    EXPECT_EQ(p->currentDot, 1);
    EXPECT_EQ(log.count("Dot Collided"), 1);
    EXPECT_EQ(p->ConnectLine->positionCount(), 0) << "no line after the first dot";
    EXPECT_FALSE(pulsing(dot(0)));
    EXPECT_TRUE(pulsing(dot(1)));

    // k counts the dots touched so far. For k = 2 the tap lands on dot(1), the line must have 2
    // points and its point 1 must lie on that dot. The count after the last dot is checked below
    // the loop.
    for (int k = 2; k <= n; ++k) {
        tapWorld(dot(k - 1));
        if (k < n) {
            EXPECT_EQ(p->ConnectLine->positionCount(), k) << "after " << k << " dots";
            platform::Vec3 end =
                p->ConnectLine->gameObject()->transformPoint(p->ConnectLine->positions[k - 1]);
            EXPECT_NEAR(end.x, dot(k - 1)->position().x, 1e-4);
            EXPECT_NEAR(end.y, dot(k - 1)->position().y, 1e-4);
        }
    }
    // The last dot alone does not finish the picture: the first dot pulses again.
    EXPECT_TRUE(p->isFinalDot);
    // The expected index wraps to 0, as at the start; isFinalDot is what tells the closing touch
    // from the opening one. Input has to stay active for that touch to arrive.
    EXPECT_EQ(p->currentDot, 0);
    EXPECT_TRUE(pulsing(dot(0)));
    EXPECT_TRUE(p->IsInputActive());
    EXPECT_TRUE(p->OutlineSprite->gameObject()->activeSelf());
    EXPECT_EQ(p->ConnectLine->positionCount(), n);
    EXPECT_FALSE(manager->NextButton->activeSelf());

    tapWorld(dot(0));
    EXPECT_FALSE(p->IsInputActive());
    EXPECT_FALSE(p->OutlineSprite->gameObject()->activeSelf());
    EXPECT_TRUE(p->OriginalSprite->gameObject()->activeSelf());
    // The closing touch adds a copy of the first point: ten dots give 11 points, with
    // positions[10] equal to positions[0]. This must be fatal because the next line reads index n.
    ASSERT_EQ(p->ConnectLine->positionCount(), n + 1);
    EXPECT_NEAR(p->ConnectLine->positions[n].x, p->ConnectLine->positions[0].x, 1e-5);
    EXPECT_EQ(log.count("Dot Collided"), n + 1);
    EXPECT_TRUE(manager->NextButton->activeSelf());
    EXPECT_NE(firstHeard("jingle"), nullptr);
    // Touching again after the end changes nothing.
    tapWorld(dot(1));
    EXPECT_EQ(log.count("Dot Collided"), n + 1);
    // The line fades out, the finished picture pulses.
    hb().runSeconds(2.7);
    // The fade lasts 2.5 s, so 2.7 s leaves a small margin.
    EXPECT_NEAR(p->ConnectLine->startColor.a, 0, 1e-3);
    EXPECT_TRUE(pulsing(p->OriginalSprite->gameObject()));
}

TEST_F(ConnectTheDotsTest, SlidingAFingerAcrossTheDotsConnectsThem) {
    begin();
    // Screen coordinates for one unbroken stroke, ending on the first dot again because the last
    // dot alone leaves the picture open.
    std::vector<platform::Vec2> path;
    for (auto* d : picture()->dots) path.push_back(screenOf(d));
    path.push_back(screenOf(dot(0)));
    drag(path);
    EXPECT_FALSE(picture()->IsInputActive());
    EXPECT_TRUE(picture()->OriginalSprite->gameObject()->activeSelf());
}

TEST_F(ConnectTheDotsTest, DotsShrinkOneAfterAnotherAndTheHintGoesAtTheThirdDot) {
    begin();
    ASSERT_NE(manager->TutorialObj, nullptr);
    EXPECT_TRUE(manager->TutorialObj->activeInHierarchy());
    tapWorld(dot(0));
    tapWorld(dot(1));
    EXPECT_TRUE(manager->isTutorialActive);
    EXPECT_TRUE(manager->TutorialObj->activeSelf());
    tapWorld(dot(2));
    EXPECT_FALSE(manager->isTutorialActive);
    EXPECT_FALSE(manager->TutorialObj->activeSelf());

    int n = static_cast<int>(picture()->dots.size());
    // Dots 0 to 2 were touched above, so the loop resumes with the fourth.
    for (int i = 3; i < n; ++i) tapWorld(dot(i));
    tapWorld(dot(0));
    // Dot i starts shrinking i * 0.25 s after completion and is gone 0.65 s later.
    hb().runSeconds(0.7);
    EXPECT_LT(dot(0)->localScale().x, 0.5f);
    // Dot 3 waits 3 * 0.25 = 0.75 s, so at 0.7 s it still has full size. The next 0.15 s brings
    // the clock to 0.85 s, 0.1 s into its shrinking.
    EXPECT_NEAR(dot(3)->localScale().x, 1.0f, 1e-3);
    hb().runSeconds(0.15);
    EXPECT_LT(dot(3)->localScale().x, 1.0f);
    // Outlasts the final dot: with ten dots it starts at 2.25 s and is gone at 2.9 s, while the
    // clock reaches 4.05 s.
    hb().runSeconds(0.25 * n + 0.7);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(dot(i)->localScale().x, 0, 1e-3) << i;
}

TEST_F(ConnectTheDotsTest, NextAfterEveryPictureButTheLastAndAQuickNextKeepsTheLine) {
    begin("ENG", true);
    const int pictures = static_cast<int>(manager->connectPictures.size());
    for (int k = 0; k < pictures; ++k) {
        ASSERT_EQ(manager->currentPicID, k);
        if (k == 1) {
            // The previous picture's 2.5 s line fade was still running when next came.
            tapWorld(dot(0));
            tapWorld(dot(1));
            // About 0.9 s of the old fade is left after the 1.6 s wait below, so 2.6 s would let
            // it run out on the shared line if it had not been stopped.
            hb().runSeconds(2.6);
            EXPECT_EQ(picture()->ConnectLine->positionCount(), 2);
            // No transformPoint here, unlike the test with separate lines: begin() put the shared
            // line in world space.
            EXPECT_NEAR(picture()->ConnectLine->positions[1].x, dot(1)->position().x, 1e-4);
            EXPECT_NEAR(picture()->ConnectLine->startColor.a, 1, 1e-3);
            EXPECT_NEAR(picture()->ConnectLine->endColor.a, 1, 1e-3);
        }
        finishPicture();  // dots already passed are ignored as out of order
        EXPECT_FALSE(picture()->IsInputActive()) << "picture " << k;
        EXPECT_EQ(manager->NextButton->activeSelf(), k < pictures - 1) << "picture " << k;
        // The last picture offers no button to tap.
        if (k == pictures - 1) break;
        tap("NextButton");
        EXPECT_FALSE(manager->NextButton->activeSelf());
        hb().runSeconds(1.6);
        EXPECT_FALSE(manager->connectPictures[k]->activeSelf());
    }
    EXPECT_EQ(manager->currentPicID, pictures - 1);
}

TEST_F(ConnectTheDotsTest, TweenIdsReachTheirOwnObjects) {
    begin();
    std::vector<std::string> pictures, yoyo, done;
    for (auto* pic : manager->connectPictures) {
        pictures.push_back(pic->name());
        done.push_back("Done");
        for (auto* d : pic->getComponent<ConnectPictureScript>()->DotsParent->children())
            yoyo.push_back(d->name());
    }
    yoyo.insert(yoyo.end(), done.begin(), done.end());
    // A separate copy, because a vector must not be given its own range to insert. With it each
    // picture contributes two fade-in entries but one fade-out entry.
    std::vector<std::string> fadeIn = done;
    fadeIn.insert(fadeIn.end(), done.begin(), done.end());
    expectTweenIdsReach(engine(), {{ui::ids::kYoyo, yoyo},
                                   {ui::ids::kMoveIn, pictures},
                                   {ui::ids::kMoveOut, pictures},
                                   {ui::ids::kFadeIn, fadeIn},
                                   {ui::ids::kFadeOut, done},
                                   {ui::ids::kScaleIn, {"NextButton"}}});
}

TEST_F(ConnectTheDotsTest, TheBackKeyGoesBack) {
    begin();
    hb().key(platform::Key::Escape);
    hb().runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), scenes::kMenu);
}

TEST_F(ConnectTheDotsTest, PortugueseTitleAndIntroduction) {
    for (const char* lang : {"ENG", "POR"}) {
        SCOPED_TRACE(lang);
        begin(lang);
        bool por = std::string(lang) == "POR";
        EXPECT_EQ(manager->titleText->text,
                  por ? "Ligue os pontos" : "Connect the numbers in order");
        const HeardSound* intro = firstHeard("intro_connect_dots");
        ASSERT_NE(intro, nullptr);
        // Both languages are heard under the same sound name, so the clip object is what tells
        // them apart; identical clips would make the next check pass in either language.
        ASSERT_NE(manager->IntroVoiceoverSFX_Por, manager->IntroVoiceoverSFX);
        EXPECT_EQ(intro->clipObject,
                  por ? manager->IntroVoiceoverSFX_Por.get() : manager->IntroVoiceoverSFX.get());
        // A tapped title says the task again, once however often it is tapped.
        hb().runSeconds(6);
        // Taken after six seconds so that the introduction played on opening is not counted with
        // the tapped one.
        double t = now();
        tap("TitleRibbon");
        tap("TitleRibbon");
        EXPECT_EQ(countHeard("intro_connect_dots", t - 0.05), 1);
    }
}

}  // namespace
}  // namespace pipoca::game::testing
