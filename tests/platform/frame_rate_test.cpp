// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the window's loop (and the browser's) draws its next frame: only when a child can see
// something change, at the rate what moves needs, and a touch never waits.

#include "platform/frame_rate.h"

#include <gtest/gtest.h>

namespace pipoca::platform {
namespace {

constexpr double kStep = 1.0 / 60;

TEST(FrameRate, TheNextFrameComesWhenWhatMovesNeedsIt) {
    struct Case {
        const char* what;
        bool held;
        double untouched;  // seconds since the last touch
        double motionFps;  // 0 every frame, > 0 slow, < 0 nothing moves
        double nextStart;  // < 0 nothing due
        bool changed;
        double idleFps;
        double period;
        bool rest;
    };
    const Case cases[] = {
        {"a breathing icon alone, the child playing", false, 0.5, 15, -1, true, 30, 1.0 / 15, true},
        {"a slide and a breathing icon", false, 0.5, 0, -1, true, 30, kStep, false},
        {"a finger held over a breathing icon", true, 0, 15, -1, true, 30, kStep, false},
        {"a finger held, nothing moving", true, 0, -1, -1, false, 30, kStep, false},
        {"still, a routine due in 0.4 s", false, 0.5, -1, 0.4, false, 30, 0.4, true},
        {"still, nothing due: the longest sleep", false, 0.5, -1, -1, false, 30, 2.0, true},
        {"still, due later than the longest sleep", false, 0.5, -1, 9, false, 30, 2.0, true},
        {"still, due within a step", false, 0.5, -1, 0.001, false, 30, kStep, false},
        {"a breathe, a routine due sooner than its beat", false, 0.5, 15, 0.03, true, 30, 0.03,
         true},
        {"a breathe, a routine due later than its beat", false, 0.5, 15, 0.5, true, 30, 1.0 / 15,
         true},
        {"something changed that did not say so", false, 0.5, -1, -1, true, 30, kStep, false},
        {"a slide, left alone: the idle rate", false, 5, 0, -1, true, 30, 1.0 / 30, true},
        {"a slide, left alone, no idle cap", false, 5, 0, -1, true, 0, kStep, false},
        {"a 20-fps glow left alone under a 10-fps cap", false, 5, 20, -1, true, 10, 0.1, true},
        {"a 20-fps glow left alone under the 30-fps cap", false, 5, 20, -1, true, 30, 0.05, true},
        {"faster than the step asked for: the step", false, 0.5, 240, -1, true, 30, kStep, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameState s;
        s.step = kStep;
        s.held = c.held;
        s.untouched = c.untouched;
        s.idleFps = c.idleFps;
        s.motionFps = c.motionFps;
        s.nextStart = c.nextStart;
        s.pictureChanged = c.changed;
        FramePlan p = planFrame(s);
        EXPECT_NEAR(p.period, c.period, 1e-9);
        EXPECT_EQ(p.rest, c.rest);
    }
}

}  // namespace
}  // namespace pipoca::platform
