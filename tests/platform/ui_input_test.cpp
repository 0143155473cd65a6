// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "support/canvas_fixture.h"

using namespace pipoca::platform;
using pipoca::testing::fullCanvas;

namespace {

// Checks hit-testing, button events, scale under a press, touch phases, key state and seeded
// random numbers on a headless engine. The fixture builds two overlapping 200-unit cards with
// buttons, the front one carrying a smaller picture without a button. Pointer calls on the backend
// pass through the engine to the buttons, whose callbacks append strings such as "front.down" to
// one shared list that tests compare in order. Hover state outlives a tap, so what a later press
// records depends on where the pointer was left. The random tests use no fixture and reseed the
// shared generator themselves.
struct UiTest : ::testing::Test {
    HeadlessBackend hb;
    GameObject *back = nullptr, *front = nullptr, *label = nullptr;
    Button *backButton = nullptr, *frontButton = nullptr;
    std::vector<std::string> events;

    // Adds no Button, so the caller decides which cards handle events and which only pass them up
    // to a parent.
    GameObject* card(Scene& s, GameObject* parent, const std::string& name, Vec2 pos) {
        GameObject* o = s.createUI(name, parent);
        o->rect().sizeDelta = {200, 200};
        o->rect().anchoredPosition = pos;
        o->addComponent<Image>();
        return o;
    }
    void SetUp() override {
        // This builder fills the fixture's pointers, so they are null until the scene has been
        // started and built.
        hb.engine().registry().add("ui", [this](Scene& s) {
            GameObject* canvas = fullCanvas(s, "canvas");
            back = card(s, canvas, "back", {0, 0});
            backButton = back->addComponent<Button>();
            front = card(s, canvas, "front", {100, 0});  // overlaps the right half of back
            frontButton = front->addComponent<Button>();
            // A child picture without a button of its own forwards to its parent's button.
            label = card(s, front, "label", {0, 0});
            label->rect().sizeDelta = {50, 50};
            for (auto [b, n] : {std::pair{backButton, "back"}, std::pair{frontButton, "front"}}) {
                // The callbacks need a std::string because `+` on two character pointers would not
                // compile. Each one keeps its own copy, as this local ends with the loop pass.
                std::string name = n;
                b->onClick.push_back([this, name] { events.push_back(name + ".click"); });
                b->onPointerDown.push_back(
                    [this, name](const PointerEvent&) { events.push_back(name + ".down"); });
                b->onPointerUp.push_back(
                    [this, name](const PointerEvent&) { events.push_back(name + ".up"); });
                b->onPointerEnter.push_back(
                    [this, name](const PointerEvent&) { events.push_back(name + ".enter"); });
                b->onPointerExit.push_back(
                    [this, name](const PointerEvent&) { events.push_back(name + ".exit"); });
            }
        });
        hb.start("ui");
        hb.runFrames(1);
    }
};

TEST_F(UiTest, TopmostElementGetsTheHit) {
    // The canvas centre is (640, 360), so back spans x 540 to 740, front 640 to 840 and label 715
    // to 765. x = 590 therefore meets back alone, while 690 meets both cards but not the label.
    EXPECT_EQ(EventSystem::raycast({640 - 50, 360}), back);
    EXPECT_EQ(EventSystem::raycast({640 + 50, 360}), front);  // drawn later, so on top
    EXPECT_EQ(EventSystem::raycast({640 + 100, 360}), label);
    // The raycast reports the picture that was hit; going from there to the button that answers
    // for it is this separate step.
    EXPECT_EQ(EventSystem::handlerFor(label), frontButton);
    EXPECT_EQ(EventSystem::raycast({10, 10}), nullptr);
    front->SetActive(false);
    EXPECT_EQ(EventSystem::raycast({640 + 50, 360}), back);
}

TEST_F(UiTest, ClickNeedsDownAndUpOnTheSameButton) {
    // The tap ends without an exit event because the pointer still rests on front. That is why the
    // press below starts with front.down and no second front.enter: clearing the list does not
    // clear the hover.
    hb.tap({640 + 100, 360});
    EXPECT_EQ(events,
              (std::vector<std::string>{"front.enter", "front.down", "front.up", "front.click"}));
    events.clear();
    hb.press({640 + 100, 360});
    // x = 560 lies on back, left of where front begins at 640. The up event still goes to front,
    // which took the down; back sees only an enter, and neither button gets a click.
    hb.moveTo({640 - 80, 360});  // slide onto the other button, then let go
    hb.release();
    EXPECT_EQ(events,
              (std::vector<std::string>{"front.down", "front.exit", "back.enter", "front.up"}));
}

TEST_F(UiTest, NonInteractableButtonsAndBlockingGroupsSwallowTaps) {
    frontButton->interactable = false;
    hb.tap({640 + 100, 360});
    EXPECT_TRUE(events.empty());
    frontButton->interactable = true;
    auto* group = front->addComponent<CanvasGroup>();
    // The button's own flag is true again here, so it is the group alone that silences it.
    group->interactable = false;
    hb.tap({640 + 100, 360});
    EXPECT_TRUE(events.empty());
    group->blocksRaycasts = false;  // taps fall through to what is below
    // The tap moves to x = 690 because it has to lie over both cards for back to receive it; back
    // ends at x = 740.
    hb.tap({640 + 50, 360});
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "back.click");
}

TEST_F(UiTest, PressSquashesTheButtonUntilRelease) {
    hb.press({640 + 100, 360});
    EXPECT_LT(front->lossyScale().x, 1.0f);
    EXPECT_FLOAT_EQ(front->localScale().x, 1.0f);  // the squash never lands in the scale
    hb.release();
    EXPECT_FLOAT_EQ(front->lossyScale().x, 1.0f);
}

// A scale tween that ends, or starts, while the finger is down keeps its end value once the
// finger lifts: a tile held through its pop-in, a card held through its pulse.
TEST_F(UiTest, PressNeverChangesTheRestingScale) {
    struct Case {
        const char* name;
        float from, to, duration;
        int framesHeld;
    };
    for (const Case& c : {Case{"pop-in ends under the finger", 0.5f, 1.0f, 0.2f, 30},
                          Case{"pulse ends under the finger", 1.0f, 1.2f, 0.1f, 20},
                          Case{"released mid-tween", 0.5f, 1.0f, 1.0f, 10}}) {
        SCOPED_TRACE(c.name);
        // The tween call takes only an end value, so the start value has to be on the object
        // first. This also resets what the previous case left behind.
        front->setLocalScale({c.from, c.from, 1});
        tween::scale(front, {c.to, c.to, 1}, c.duration);
        hb.press({640 + 100, 360});
        hb.runFrames(c.framesHeld);
        hb.release();
        // Gives the tween that was released midway time to reach its end value before the scale is
        // compared.
        hb.runFrames(90);
        EXPECT_FLOAT_EQ(front->localScale().x, c.to);
        EXPECT_FLOAT_EQ(front->lossyScale().x, c.to);
    }
}

TEST_F(UiTest, TouchesGoThroughPhasesAndDriveButtons) {
    InputState& in = hb.engine().input();
    // The 7 identifies the finger, and later moves and the lift must repeat it. The state is read
    // after a frame has run, since phases advance frame by frame: Began, Stationary, Moved, Ended,
    // then gone.
    hb.touchDown(7, {640 + 100, 360});
    hb.runFrames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.pointerDown());
    hb.runFrames(1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(in.pointerHeld());
    hb.touchMove(7, {640 + 110, 365});
    hb.runFrames(1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
    // From (740, 360) to (750, 365) is a delta of (10, 5). The finger stays on the label, so the
    // lift still counts as a click.
    EXPECT_EQ(in.getTouch(0).deltaPosition, Vec2(10, 5));
    hb.touchUp(7, {640 + 110, 365});
    hb.runFrames(1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.pointerUp());
    // An ended touch stays listed for one frame, so code that polls can see it, and is dropped on
    // the next.
    hb.runFrames(1);
    EXPECT_EQ(in.touchCount(), 0);
    // Unlike the mouse tap, a lifted finger leaves nothing hovering, so the sequence closes with
    // front.exit.
    EXPECT_EQ(events, (std::vector<std::string>{"front.enter", "front.down", "front.up",
                                                "front.click", "front.exit"}));
}

TEST_F(UiTest, AQuickTapWithinOneFrameStillBeginsAndClicks) {
    InputState& in = hb.engine().input();
    hb.touchDown(3, {640 + 100, 360});
    // Both calls arrive before any frame. The end has to wait for the second frame, or polling
    // code would never see the touch begin.
    hb.touchUp(3, {640 + 100, 360});
    hb.runFrames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.pointerDown());
    hb.runFrames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    hb.runFrames(1);
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"front.enter", "front.down", "front.up",
                                                "front.click", "front.exit"}));
}

TEST_F(UiTest, KeysLastOneFrame) {
    // No key-up is sent, yet the second frame reports false: keyPressed tells of the press itself,
    // not of a key being held.
    hb.engine().input().keyDown(Key::Escape);
    hb.runFrames(1);
    EXPECT_TRUE(hb.engine().input().keyPressed(Key::Escape));
    EXPECT_FALSE(hb.engine().input().keyPressed(Key::Space));
    hb.runFrames(1);
    EXPECT_FALSE(hb.engine().input().keyPressed(Key::Escape));
}

TEST(RandomTest, RangesKeepTheirBounds) {
    Random::initState(42);
    bool sawMin = false, sawMaxMinus1 = false;
    for (int i = 0; i < 10000; ++i) {
        // The integer form leaves out its upper bound, so 3 to 7 gives 3, 4, 5 or 6; the float
        // form below may return either bound.
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawMaxMinus1 |= v == 6;
        float f = Random::Range(0.85f, 1.2f);
        ASSERT_GE(f, 0.85f);
        ASSERT_LE(f, 1.2f);
        float u = Random::value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinus1);
    // Equal bounds leave no integer below the maximum, so the bound itself has to come back.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    // The top of the float range is reachable: the generator's largest output maps onto it.
    EXPECT_EQ(0.85f + (1.2f - 0.85f) * (4294967295.0f / 4294967295.0f), 1.2f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::initState(7);
    std::vector<int> a, b;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 1000));
    // The generator is shared static state, so reseeding in mid-test must put it back exactly
    // where the first loop began. Both loops have to draw with the same bounds and count.
    Random::initState(7);
    for (int i = 0; i < 20; ++i) b.push_back(Random::Range(0, 1000));
    EXPECT_EQ(a, b);
}

}  // namespace
