// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_rate.h"

#include <algorithm>

namespace pipoca::platform {

FramePlan planFrame(const FrameState& s) {
    const double step = s.step;
    // Left alone, even what moves fast is drawn at the idle rate: the CPU draws every frame.
    bool alone = !s.held && s.untouched > s.idleAfter;
    double cap = alone && s.idleFps > 0 ? s.idleFps : 0;
    auto every = [&](double fps) {
        if (cap > 0 && (fps <= 0 || fps > cap)) fps = cap;
        return fps > 0 ? std::max(step, 1 / fps) : step;
    };
    double period;
    if (s.held)
        period = step;  // the finger's ink and a dragged card follow it every step
    else if (s.motionFps == 0 || (s.motionFps < 0 && s.pictureChanged))
        period = every(0);
    else if (s.motionFps > 0)
        period = every(s.motionFps);  // a breathing icon alone: its own gentle rate
    else
        period = s.maxSleep;  // still: asleep until a touch or what is due
    // What is due to start gets its frame on time, not at the slow motion's next beat.
    if (s.nextStart >= 0) period = std::min(period, std::max(step, s.nextStart));
    period = std::min(period, std::max(step, s.maxSleep));
    return {period, period > step * 1.001};
}

}  // namespace pipoca::platform
