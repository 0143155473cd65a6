// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

using namespace pipoca::platform;

namespace {

struct Owner : Component {
    std::vector<std::pair<std::string, uint64_t>> marks;
    void mark(const std::string& m) { marks.push_back({m, Engine::get().frameCount()}); }
};

Routine waits(Owner* o) {
    o->mark("begin");
    co_await wait(0.5);
    o->mark("half");
    co_await nextFrame();
    o->mark("frame");
}

struct RoutineTest : ::testing::Test {
    HeadlessBackend hb;
    Owner* owner = nullptr;
    void SetUp() override {
        hb.engine().registry().add(
            "r", [this](Scene& s) { owner = s.createObject("o")->addComponent<Owner>(); });
        hb.start("r");
        hb.runFrames(1);  // frame 1, time 1/60
    }
};

TEST_F(RoutineTest, WaitsOnGameTimeAndOneFrame) {
    startRoutine(owner, waits(owner));
    ASSERT_EQ(owner->marks.size(), 1u);  // runs at once to its first wait
    EXPECT_EQ(owner->marks[0].second, 1u);
    hb.runFrames(29);
    EXPECT_EQ(owner->marks.size(), 1u);
    hb.runFrames(1);  // frame 31: 0.5 s after frame 1
    ASSERT_EQ(owner->marks.size(), 2u);
    EXPECT_EQ(owner->marks[1].second, 31u);
    hb.runFrames(1);
    ASSERT_EQ(owner->marks.size(), 3u);
    EXPECT_EQ(owner->marks[2].second, 32u);
    EXPECT_EQ(hb.engine().routines().count(), 0);
}

TEST_F(RoutineTest, StopAllAndOwnerDestructionEndTheRoutine) {
    startRoutine(owner, waits(owner));
    stopAllRoutines(owner);
    hb.runSeconds(1);
    EXPECT_EQ(owner->marks.size(), 1u);

    startRoutine(owner, waits(owner));
    hb.engine().destroy(owner->gameObject());
    hb.runSeconds(1);  // would resume into a freed owner if it outlived it (ASan catches that)
    EXPECT_EQ(hb.engine().routines().count(), 0);
}

Routine selfStop(Owner* o) {
    co_await nextFrame();
    o->mark("before stop");
    stopAllRoutines(o);
    co_await nextFrame();
    o->mark("never");
}

TEST_F(RoutineTest, ARoutineCanStopItsOwnRoutines) {
    startRoutine(owner, selfStop(owner));
    hb.runFrames(3);
    ASSERT_EQ(owner->marks.size(), 1u);
    EXPECT_EQ(owner->marks[0].first, "before stop");
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutines) {
    startRoutine(owner, waits(owner));
    owner->gameObject()->SetActive(false);
    owner->gameObject()->SetActive(true);
    hb.runSeconds(1);
    EXPECT_EQ(owner->marks.size(), 1u);
}

}  // namespace

namespace {
Routine pollsForever() {
    for (;;) co_await nextFrame();
}
}  // namespace

// What a sleeping window loop wakes for: timed waits and tweens, not routines that only poll.
TEST_F(RoutineTest, NextWakeFollowsTimedWaitsTweensAndNotPollers) {
    Engine& e = hb.engine();
    EXPECT_LT(e.secondsToNextWake(), 0);  // nothing scheduled: only input can change anything

    startRoutine(owner, waits(owner));
    EXPECT_NEAR(e.secondsToNextWake(), 0.5, 1e-6);
    hb.runFrames(6);
    EXPECT_NEAR(e.secondsToNextWake(), 0.4, 1e-6);
    stopAllRoutines(owner);

    // A routine that waits frame after frame is due at first, then counts as a poller.
    startRoutine(owner, pollsForever());
    EXPECT_EQ(e.secondsToNextWake(), 0);
    hb.runFrames(20);
    EXPECT_LT(e.secondsToNextWake(), 0);

    // A delayed tween is due when its delay ends; running, it needs every frame.
    GameObject* o = owner->gameObject();
    tween::localMove(o, {10, 0, 0}, 1).setDelay(0.25f);
    EXPECT_NEAR(e.secondsToNextWake(), 0.25, 1e-4);
    hb.runFrames(20);
    EXPECT_EQ(e.secondsToNextWake(), 0);
    hb.runFrames(60);
    EXPECT_LT(e.secondsToNextWake(), 0);
}

// A component that will change on its own (a timer in its update) asks for its frame: the
// earliest ask wins, and once that time has come the wait is over.
TEST_F(RoutineTest, AskedForWakesCountUntilTheyAreDue) {
    Engine& e = hb.engine();
    e.wakeIn(1.0);
    e.wakeIn(2.0);  // later than the one already asked for: changes nothing
    EXPECT_NEAR(e.secondsToNextWake(), 1.0, 1e-6);
    hb.runFrames(30);  // half a second at 60 frames a second
    EXPECT_NEAR(e.secondsToNextWake(), 0.5, 1e-3);
    e.wakeIn(std::nan(""));  // ignored
    hb.runFrames(31);
    EXPECT_LT(e.secondsToNextWake(), 0);
}
