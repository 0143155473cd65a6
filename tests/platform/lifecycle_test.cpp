// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"

using namespace pipoca::platform;

namespace {

// Runs small scenes on a headless backend and checks when the engine calls its components, when
// destruction and scene loads take effect, and where UI rectangles end up. Scene builders
// registered by name create Recorder components, which append tagged entries to the shared list
// gCalls; the tests step frames and compare that list. The list outlives each backend, so the
// fixture empties it before each test. The transform test at the end uses no recorder and reads
// rectangle sizes and corners directly.
std::vector<std::string> gCalls;

class Recorder : public Component {
  public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void awake() override { gCalls.push_back(tag_ + ".awake"); }
    void start() override { gCalls.push_back(tag_ + ".start"); }
    void update() override {
        if (logUpdates) gCalls.push_back(tag_ + ".update");
    }
    void onDestroy() override { gCalls.push_back(tag_ + ".destroy"); }
    // Read on each update() call, so a builder can still set it after addComponent has returned:
    // updates only come with frames.
    bool logUpdates = false;

  private:
    std::string tag_;
};

struct LifecycleTest : ::testing::Test {
    // Entries left by an earlier test would break the comparisons of the whole list.
    void SetUp() override { gCalls.clear(); }
};

TEST_F(LifecycleTest, AllAwakesOfASceneRunBeforeAnyStartAndStartBeforeFirstUpdate) {
    HeadlessBackend hb;
    hb.engine().registry().add("demo", [](Scene& s) {
        auto* a = s.createObject("a");
        a->addComponent<Recorder>("a")->logUpdates = true;
        auto* b = s.createObject("b", a);
        b->addComponent<Recorder>("b");
    });
    hb.start("demo");
    // start() builds the scene and wakes its objects, but runs no start(): that needs a frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.awake", "b.awake"}));
    hb.runFrames(2);
    // One a.update for each of the two frames. b is updated unrecorded, since its logUpdates stays
    // false.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start",
                                                "a.update", "a.update"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallsUntilActivated) {
    HeadlessBackend hb;
    GameObject* hidden = nullptr;
    hb.engine().registry().add("demo", [&](Scene& s) {
        auto* parent = s.createObject("parent");
        // Switched off before the child gets its component, so even awake() is held back. The
        // child's own flag is untouched; it is inactive through its parent.
        parent->SetActive(false);
        hidden = s.createObject("child", parent);
        hidden->addComponent<Recorder>("c")->logUpdates = true;
    });
    hb.start("demo");
    hb.runFrames(3);
    EXPECT_TRUE(gCalls.empty());
    hidden->parent()->SetActive(true);
    // awake() runs inside SetActive itself; start() and the first update() follow in the next
    // frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.awake"}));
    hb.runFrames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.awake", "c.start", "c.update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndCallsOnDestroy) {
    HeadlessBackend hb;
    hb.engine().registry().add("demo", [](Scene& s) {
        auto* a = s.createObject("a");
        a->addComponent<Recorder>("a");
        s.createObject("kid", a)->addComponent<Recorder>("kid");
    });
    hb.start("demo");
    hb.runFrames(1);
    GameObject* a = hb.engine().find("a");
    ASSERT_NE(a, nullptr);
    // The token tells whether the object still exists without touching it; the raw pointer must
    // not be used once the frame has ended.
    auto life = a->lifeToken();
    hb.engine().destroy(a);
    EXPECT_FALSE(life.expired());  // still there until the frame ends
    // Lookups by name stop finding the object at once, although it lives until the frame ends.
    EXPECT_EQ(hb.engine().find("a"), nullptr);
    hb.runFrames(1);
    EXPECT_TRUE(life.expired());
    // Only a was passed to destroy(); its child goes with it and is told last.
    EXPECT_EQ(gCalls.back(), "kid.destroy");
}

TEST_F(LifecycleTest, LoadingReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    // Made before the backend starts, so that the line for scene one is captured too.
    LogCapture log;
    HeadlessBackend hb;
    hb.engine().registry().add(
        "one", [](Scene& s) { s.createObject("old")->addComponent<Recorder>("old"); });
    hb.engine().registry().add(
        "two", [](Scene& s) { s.createObject("new")->addComponent<Recorder>("new"); });
    hb.start("one");
    GameObject* keeper = hb.engine().createObject("keeper");
    keeper->addComponent<Recorder>("keeper");
    hb.engine().dontDestroyOnLoad(keeper);
    hb.runFrames(1);

    hb.engine().loadScene("two");
    // loadScene() only queues the change; the old scene stays active until the next frame has run.
    EXPECT_EQ(hb.engine().activeSceneName(), "one");
    hb.runFrames(1);
    EXPECT_EQ(hb.engine().activeSceneName(), "two");
    EXPECT_EQ(hb.engine().find("old"), nullptr);
    EXPECT_NE(hb.engine().find("new"), nullptr);
    EXPECT_EQ(hb.engine().find("keeper"), keeper);
    EXPECT_EQ(log.count("Loaded scene one"), 1);
    EXPECT_EQ(log.count("Loaded scene two"), 1);
    // Searched for rather than compared as a whole list: the test doesn't fix how old.destroy is
    // ordered against the new scene's calls.
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "old.destroy"), gCalls.end());
    EXPECT_EQ(std::find(gCalls.begin(), gCalls.end(), "keeper.destroy"), gCalls.end());
}

TEST_F(LifecycleTest, UnknownSceneIsAnErrorAndTheCurrentSceneRunsOn) {
    LogCapture log;
    HeadlessBackend hb;
    hb.engine().registry().add("one", [](Scene& s) { s.createObject("x"); });
    hb.start("one");
    hb.engine().loadScene("nowhere");
    auto op = hb.engine().loadSceneAsync("nowhere");
    hb.runFrames(3);
    EXPECT_EQ(hb.engine().activeSceneName(), "one");
    // A handle for an unknown scene never turned done in these frames, so code that waits on
    // isDone alone would keep waiting.
    EXPECT_FALSE(op->isDone);
    int errors = 0;
    for (auto& l : log.lines())
        if (l.level == LogLevel::Error) ++errors;
    // One error from loadScene() and one from loadSceneAsync(), not one per frame.
    EXPECT_EQ(errors, 2);
}

TEST_F(LifecycleTest, BackgroundLoadReportsDoneOnceTheSceneIsReplaced) {
    HeadlessBackend hb;
    hb.engine().registry().add("one", [](Scene&) {});
    hb.engine().registry().add("two", [](Scene&) {});
    hb.start("one");
    auto op = hb.engine().loadSceneAsync("two");
    EXPECT_FALSE(op->isDone);
    hb.runFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(hb.engine().activeSceneName(), "two");
}

TEST(TransformTest, UiRectLayoutAndWorldCorners) {
    HeadlessBackend hb;
    hb.engine().registry().add("ui", [](Scene&) {});
    hb.start("ui");
    Scene& s = *hb.engine().activeScene();
    GameObject* root = s.createUI("canvas", nullptr);
    root->rect().anchorMin = {0, 0};
    root->rect().anchorMax = {0, 0};
    // With anchors and pivot at zero the canvas has its bottom-left corner at the world origin, so
    // the corners below can be read as plain 1280 x 720 canvas coordinates.
    root->rect().pivot = {0, 0};
    root->rect().sizeDelta = {1280, 720};
    GameObject* panel = s.createUI("panel", root);
    // Stretched with a size delta of (6, 6): 6 units larger than the parent.
    panel->rect().anchorMin = {0, 0};
    panel->rect().anchorMax = {1, 1};
    panel->rect().sizeDelta = {6, 6};
    EXPECT_FLOAT_EQ(panel->size().x, 1286);
    EXPECT_FLOAT_EQ(panel->size().y, 726);
    GameObject* box = s.createUI("box", root);
    box->rect().sizeDelta = {100, 50};
    // Measured from the centre of the canvas: (640, 360) + (10, 20) puts the middle of the box at
    // (650, 380), with half sizes 50 and 25.
    box->rect().anchoredPosition = {10, 20};
    Vec3 c[4];
    box->getWorldCorners(c);
    EXPECT_EQ(c[0], Vec3(640 + 10 - 50, 360 + 20 - 25, 0));  // bottom-left
    EXPECT_EQ(c[1], Vec3(640 + 10 - 50, 360 + 20 + 25, 0));  // top-left
    EXPECT_EQ(c[2], Vec3(640 + 10 + 50, 360 + 20 + 25, 0));  // top-right
    EXPECT_EQ(c[3], Vec3(640 + 10 + 50, 360 + 20 - 25, 0));  // bottom-right
    box->setLocalRotation(90);
    box->getWorldCorners(c);
    // A quarter turn counterclockwise takes the corner offset (-50, -25) to (25, -50). Index 0
    // stays with the box's own bottom-left corner, which now lies at the lower right.
    EXPECT_NEAR(c[0].x, 650 + 25, 1e-3);
    EXPECT_NEAR(c[0].y, 380 - 50, 1e-3);
    // Local position writes go through the anchored position.
    box->setLocalRotation(0);
    box->setLocalPosition({0, 0, 0});
    // The local position counts from the parent's pivot at (0, 0), the anchored one from the
    // anchor at (640, 360), hence 0 - 640 and 0 - 360.
    EXPECT_EQ(box->anchoredPosition(), Vec2(-640, -360));
}

}  // namespace
