// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the next frame is due. The window's loop and the browser's ask after every frame, from
// what moves and what the player does; a plain function, so the rule is the same in both and
// is tested without a window.

namespace pipoca::platform {

struct FrameState {
    double step = 1.0 / 60;  // the full frame step, in seconds
    bool held = false;       // a finger or the mouse button is down
    double untouched = 0;    // seconds since the last touch
    double idleAfter = 2.0;  // untouched this long, the game counts as left alone
    double idleFps = 30;     // the most frames a second while left alone (0: no cap)
    // What moves now (Engine::motionFrameRate()): 0 needs every frame, a positive rate is the
    // fastest of the slow motions, negative when nothing moves.
    double motionFps = -1;
    // Seconds until something not moving yet starts by itself (Engine::secondsToNextStart()):
    // a routine's wake, a tween's delay; negative when nothing is due.
    double nextStart = -1;
    // The frame just built looked different from the one before: something changed that did
    // not say so, and may go on changing.
    bool pictureChanged = false;
    double maxSleep = 2.0;  // the longest rest, for anything that changes without asking
};

struct FramePlan {
    double period = 0;  // seconds from this frame's start to the next one's
    // A rest longer than a step: a touch, a key or the window's own news ends it at once.
    bool rest = false;
};

FramePlan planFrame(const FrameState& s);

}  // namespace pipoca::platform
