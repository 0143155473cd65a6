// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/matching/match_line.h"

#include <cmath>
#include <string>

#include "match_fixture.h"
#include "platform/tween.h"

namespace pipoca::game::testing {
namespace {

constexpr float kPi = 3.14159265358979f;

// Counts the end messages a line sends.
class EndCounter : public platform::Component, public ICustomMessageTarget {
  public:
    int ends = 0;
    // Stays at -1 until a first message comes, so it can't be mistaken for a real engine time.
    double lastAt = -1;
    void LineAnimationEnd() override {
        ++ends;
        lastAt = platform::Engine::get().time();
    }
};

class MatchLineTest : public MatchTest {
  protected:
    // The far end of a line as drawn: its start, turned and stretched by its width.
    platform::Vec2 drawnEnd(MatchLineScript* line) {
        // Rotation is in degrees and has to become radians for cos and sin. The width is added to
        // a world position without any scale, so the result holds where one unit of width is one
        // world unit.
        platform::GameObject* o = line->gameObject();
        platform::Vec3 p = o->position();
        float a = o->rotation() * kPi / 180.0f;
        float w = o->sizeDelta().x;
        return {p.x + w * std::cos(a), p.y + w * std::sin(a)};
    }
};

TEST_F(MatchLineTest, WithoutButtonsTheLineTurnsAndGrowsByRows) {
    // A bare line in a scene of its own: the row rule is all it has.
    launch();
    EndCounter* target = nullptr;
    MatchLineScript* line = nullptr;
    // The builder fills target and line through references, so both are null until the scene has
    // been started below.
    engine().registry().add("bare", [&](platform::Scene& s) {
        auto* o = s.createObject("Manager");
        target = o->addComponent<EndCounter>();
        auto* l = s.createUI("Line", nullptr);
        l->rect().sizeDelta = {0, 20};
        l->addComponent<platform::Image>();
        line = l->addComponent<MatchLineScript>();
        // The end message goes to this object, which is why the counter was put on it.
        line->gameMangerObj = o;
    });
    hb().start("bare");
    hb().runFrames(1);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    // Shrinking a line never shown leaves it hidden and says nothing.
    line->ScaleDownTween();
    hb().runSeconds(1.0);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_EQ(target->ends, 0);

    struct Case {
        int left, right;
        float rotation, length;
    };
    // Each row of difference turns the line by 20 degrees and adds 30 units to a base of 256. For
    // 0->3 that is (0 - 3) * 20 = -60 degrees and 256 + 3 * 30 = 346 units.
    const Case cases[] = {{2, 2, 0, 256}, {0, 3, -60, 346}, {3, 1, 40, 316}, {1, 0, 20, 286}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "->" + std::to_string(c.right));
        line->leftMatchButtonPos = c.left;
        line->rightMatchButtonPos = c.right;
        // One line serves all the cases, so the count runs on and only its rise is compared.
        int before = target->ends;
        line->StartCorrectAnimation(true);
        EXPECT_EQ(line->gameObject()->sizeDelta().x, 0);
        EXPECT_FLOAT_EQ(line->gameObject()->localRotation(), c.rotation);
        hb().runSeconds(1.05);
        EXPECT_FLOAT_EQ(line->gameObject()->sizeDelta().x, c.length);
        EXPECT_FLOAT_EQ(line->gameObject()->sizeDelta().y, 20);
        EXPECT_EQ(target->ends, before + 1);
    }
}

TEST_F(MatchLineTest, EveryLineEndsOnItsRightCardInEveryLayout) {
    for (Scene scene : {Scene::scn_Numbers, Scene::scn_Fruits, Scene::scn_Colors}) {
        SCOPED_TRACE(toInt(scene));
        openSettled(scene);
        auto* m = round();
        for (int l = 0; l < 4; ++l)
            for (int r = 0; r < 4; ++r) {
                SCOPED_TRACE(std::to_string(l) + "->" + std::to_string(r));
                MatchLineScript* line = m->matchLinesArray[l];
                line->rightMatchButtonPos = r;
                // Only matching indices count as right here. The others grow as wrong lines, which
                // take twice as long, hence the two waiting times below.
                line->StartCorrectAnimation(l == r);
                hb().runSeconds(l == r ? 1.05 : 2.05);
                platform::Vec2 end = drawnEnd(line);
                platform::Vec3 c[4];
                // Corners 0 and 1 lie on a card's left edge, 2 and 3 on its right edge. Averaging
                // the two y values gives the middle of that edge.
                engine().find("RightButton" + std::to_string(r))->getWorldCorners(c);
                // On the middle of the right card's left edge, give or take a unit.
                EXPECT_NEAR(end.x, c[0].x, 1.0);
                EXPECT_NEAR(end.y, (c[0].y + c[1].y) / 2, 1.0);
                engine().find("LeftButton" + std::to_string(l))->getWorldCorners(c);
                platform::Vec3 start = line->gameObject()->position();
                EXPECT_NEAR(start.x, c[2].x, 1.0);
                EXPECT_NEAR(start.y, (c[2].y + c[3].y) / 2, 1.0);
            }
    }
}

TEST_F(MatchLineTest, GrowthTakesOneOrTwoSecondsAndEndsWithOneMessage) {
    openSettled(Scene::scn_Colors);
    auto* m = game();
    auto* counter = engine().find("GameManager")->addComponent<EndCounter>();
    MatchLineScript* line = m->matchLinesArray[1];
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        int before = counter->ends;
        line->rightMatchButtonPos = 3;
        line->StartCorrectAnimation(right);
        double t = now();
        EXPECT_EQ(line->isWrongLine, !right);
        EXPECT_EQ(line->wrongSymbol->activeSelf(), !right);
        EXPECT_FLOAT_EQ(line->gameObject()->getComponent<platform::Image>()->color.r,
                        (right ? line->correctColor : line->wrongColor).r);
        float full = line->geometry().length;
        // Out-back: past the end before it settles.
        float most = 0;
        double duration = right ? 1.0 : 2.0;
        // Stops 0.02 s early, a little more than one frame at 60 frames a second. The last step
        // then ends about 0.003 s before the growth does, so no message may have come yet.
        while (now() - t < duration - 0.02) {
            hb().runFrames(1);
            most = std::max(most, line->gameObject()->sizeDelta().x);
        }
        EXPECT_GT(most, full + 10);
        EXPECT_EQ(counter->ends, before);
        hb().runSeconds(0.1);
        EXPECT_EQ(counter->ends, before + 1);
        EXPECT_NEAR(counter->lastAt - t, duration, 0.03);
        EXPECT_FALSE(line->wrongSymbol->activeSelf());
        EXPECT_NEAR(line->gameObject()->sizeDelta().x, std::round(full), 0.5);
        // Another second of waiting would reveal a message sent twice.
        hb().runSeconds(1.0);
        EXPECT_EQ(counter->ends, before + 1);
    }
    // A line laid out again before it ends sends one message, for the new growth only.
    int before = counter->ends;
    // The first growth would end at 1.0 s, the restarted one ends at 1.5 s, and the run goes on to
    // 1.7 s. If the old tween were still alive, two messages would have been counted.
    line->StartCorrectAnimation(true);
    hb().runSeconds(0.5);
    line->StartCorrectAnimation(true);
    hb().runSeconds(1.2);
    EXPECT_EQ(counter->ends, before + 1);
    // The slide-out shrinks it to nothing, with no message; a line of no length draws nothing.
    line->ScaleDownTween();
    hb().runSeconds(0.8);
    EXPECT_EQ(line->gameObject()->sizeDelta().x, 0);
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_FALSE(line->gameObject()->getComponent<platform::Image>()->enabled());
    EXPECT_EQ(counter->ends, before + 1);
}

TEST_F(MatchLineTest, TheCrossBadgeTurnsWithTheLineButItsCrossStaysUpright) {
    openSettled(Scene::scn_Shapes);
    MatchLineScript* line = game()->matchLinesArray[0];
    line->rightMatchButtonPos = 3;
    line->StartCorrectAnimation(false);
    // Half a second is well inside the two seconds of a wrong line, after which the badge is
    // hidden.
    hb().runSeconds(0.5);
    EXPECT_LT(line->gameObject()->rotation(), -20);
    EXPECT_NEAR(line->wrongSymbol->rotation(), line->gameObject()->rotation(), 1e-3);
    EXPECT_NEAR(line->wrongSymbolFace->rotation(), 0, 1e-3);
}

}  // namespace
}  // namespace pipoca::game::testing
