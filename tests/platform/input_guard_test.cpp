// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a pointer may land: only on the visible canvas, only in the scene where the press
// began, and not in a new scene's first moments.

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/ui.h"
#include "support/canvas_fixture.h"

using namespace pipoca::platform;
using pipoca::testing::fullCanvas;

namespace {

struct InputGuardTest : ::testing::Test {
    HeadlessBackend hb;
    std::vector<std::string> clicks;
    GameObject* keeper = nullptr;  // a button kept across loads

    Button* button(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        GameObject* o = s.createUI(name, parent);
        o->rect().anchoredPosition = pos;
        o->rect().sizeDelta = size;
        o->addComponent<Image>();
        auto* b = o->addComponent<Button>();
        b->onClick.push_back([this, name] { clicks.push_back(name); });
        return b;
    }
    void SetUp() override {
        auto& reg = hb.engine().registry();
        reg.add("a", [this](Scene& s) {
            GameObject* c = fullCanvas(s, "canvas");
            button(s, c, "A", {0, 0}, {300, 300});
            // Parked off screen to the right (1300 to 1700), and one across the left edge.
            button(s, c, "Parked", {860, 0}, {400, 300});
            button(s, c, "Edge", {-640, 250}, {200, 100});
        });
        reg.add("b", [this](Scene& s) {
            button(s, fullCanvas(s, "canvas"), "B", {0, 0}, {300, 300});
        });
        reg.add("keep", [this](Scene& s) {
            GameObject* c = fullCanvas(s, "canvas");
            button(s, c, "Kept", {0, 0}, {300, 300});
            keeper = c;
        });
        hb.start("a");
        hb.settle();
    }
    InputState& in() { return hb.engine().input(); }
    void load(const std::string& name) {
        hb.engine().loadScene(name);
        hb.step();
    }
};

TEST_F(InputGuardTest, PointersOutsideTheVisibleCanvasHitNothing) {
    struct Case {
        Vec2 p;
        const char* hit;  // null: nothing
    } cases[] = {
        {{1500, 360}, nullptr},  // the side bar of a wide screen, over the parked button
        {{1279, 360}, nullptr},  // inside, but nothing there
        {{640, 360}, "A"},
        {{10, 610}, "Edge"},    // the visible half of a button across the edge
        {{-10, 610}, nullptr},  // its hidden half
        {{640, -5}, nullptr},
        {{640, 725}, nullptr},
    };
    for (const auto& c : cases) {
        GameObject* hit = EventSystem::raycast(c.p);
        EXPECT_EQ(hit ? hit->name() : std::string("nothing"), c.hit ? c.hit : "nothing")
            << c.p.x << ", " << c.p.y;
    }
    hb.tap({1500, 360});
    hb.touchDown(3, {1500, 300});
    hb.step();
    hb.touchUp(3, {1500, 300});
    hb.step();
    EXPECT_TRUE(clicks.empty());
    // A press that slides off the canvas and lets go there does not click either.
    hb.press({640, 360});
    hb.moveTo({1500, 360});
    hb.release();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputGuardTest, ANewSceneTakesNoPressInItsFirstMoments) {
    load("b");
    // Every gap short of the settling time is refused, by mouse and by finger alike.
    for (int i = 0; i < 7; ++i) {
        in().mouseMove({640, 360});
        in().mouseButton(true, {640, 360});
        hb.step();
        in().mouseButton(false, {640, 360});
        hb.step();
    }
    in().touchDown(0, {640, 360});
    hb.step();
    in().touchUp(0, {640, 360});
    hb.step();
    ASSERT_FALSE(EventSystem::sceneSettled());
    EXPECT_TRUE(clicks.empty());
    hb.runFrames(2);
    ASSERT_TRUE(EventSystem::sceneSettled());
    hb.tap({640, 360});
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

// What scripts and the browser's tests wait for before they tap: a press sent as soon as the
// scene says it takes presses is taken (it lands in the next frame, a step later still).
TEST_F(InputGuardTest, APressSentWhenTheSceneSaysItTakesPressesIsTaken) {
    int firstSays = -1, firstTaken = -1;
    for (int gap = 0; gap < 30; ++gap) {
        load("b");
        for (int i = 0; i < gap; ++i) hb.step();
        bool says = EventSystem::sceneSettled();
        clicks.clear();
        in().mouseMove({640, 360});
        in().mouseButton(true, {640, 360});
        hb.step();
        in().mouseButton(false, {640, 360});
        hb.step();
        bool taken = !clicks.empty();
        if (says) {
            EXPECT_TRUE(taken) << "a press " << gap << " frames after the load";
        }
        if (says && firstSays < 0) firstSays = gap;
        if (taken && firstTaken < 0) firstTaken = gap;
    }
    ASSERT_GE(firstSays, 0);
    // The press lands a frame after it is sent, so it may be taken one frame before the word.
    EXPECT_GE(firstTaken, firstSays - 1);
    EXPECT_NEAR(firstSays, EventSystem::kSceneSettleSeconds * 60, 1.5);
}

TEST_F(InputGuardTest, APressThatBeganInOneSceneNeverClicksInTheNext) {
    // The mouse and a finger go down on A; the scene changes under them (the back key, a
    // timer); they come up over B once B takes presses.
    hb.press({640, 360});
    in().touchDown(1, {640, 360});
    hb.step();
    load("b");
    hb.runSeconds(0.5);
    hb.release();
    in().touchUp(1, {640, 360});
    hb.step();
    EXPECT_TRUE(clicks.empty());

    // The same for a button that survives the load.
    load("keep");
    hb.settle();
    hb.engine().dontDestroyOnLoad(keeper);
    hb.press({640, 360});
    load("b");
    hb.runSeconds(0.5);
    keeper->SetActive(true);
    hb.release();
    EXPECT_TRUE(clicks.empty());
    hb.tap({640, 360});  // a fresh press in the new scene still works
    ASSERT_FALSE(clicks.empty());
}

}  // namespace
