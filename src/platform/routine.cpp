// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/routine.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"

namespace pipoca::platform {

// Runs coroutines in step with the engine's frames. A co_await stores what it waits for in the
// coroutine's promise and suspends; resume() later walks the entries and step() continues those
// that are ready. The scheduler owns the handles and destroys a routine when it finishes, when its
// owner's routines are stopped or when the scheduler is cleared. Since a running routine may start
// or stop others, running_ and resuming_ mark what is in progress, and the list is tidied after
// the walk.
void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.until = nullptr;
    p.wakeFrame = 0;
    p.pollSince = 0;
    p.wakeTime = Engine::get().time() + seconds;
}

void WaitFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.until = nullptr;
    p.wakeTime = 0;
    // Keeps the first frame of an unbroken run of frame or condition waits; a timed wait resets
    // it. nextWake() uses it to tell a fresh wait from long polling.
    if (p.pollSince == 0) p.pollSince = Engine::get().frameCount() + 1;
    p.wakeFrame = Engine::get().frameCount() + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wakeTime = 0;
    if (p.pollSince == 0) p.pollSince = Engine::get().frameCount() + 1;
    p.wakeFrame = Engine::get().frameCount() + 1;
    p.until = pred;
}

void startRoutine(Component* owner, Routine r) {
    Engine& e = Engine::get();
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::error("Routine not started: its owner is inactive or gone");
        return;
    }
    e.routines().start(owner, std::move(r), e.time(), e.frameCount());
}

void stopAllRoutines(Component* owner) {
    Engine::get().routines().stopAll(owner);
}

RoutineScheduler::~RoutineScheduler() {
    clear();
}

void RoutineScheduler::clear() {
    for (auto& e : entries_)
        if (e.h) e.h.destroy();
    for (auto& e : added_)
        if (e.h) e.h.destroy();
    entries_.clear();
    added_.clear();
}

void RoutineScheduler::start(Component* owner, Routine r, double now, uint64_t frame) {
    // Takes the frame over from r, whose destructor would otherwise destroy it on return.
    Routine::Handle h = r.release();
    if (!h) return;
    // Runs at once up to its first wait, as a routine started from a handler expects.
    Entry e{owner, h};
    // Saved because a routine may start another while it runs, and stopAll() must still recognise
    // the outer one afterwards.
    auto outer = running_;
    running_ = h;
    h.resume();
    running_ = outer;
    // final_suspend() keeps a finished frame alive, so its promise can still be read and the frame
    // must be destroyed by hand.
    if (h.promise().done) {
        h.destroy();
        return;
    }
    (void)now;
    (void)frame;
    // Growing entries_ during resume() could move the entry that step() holds by reference.
    if (resuming_)
        added_.push_back(e);
    else
        entries_.push_back(e);
}

void RoutineScheduler::stopAll(Component* owner) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e.owner == owner && !e.dead) {
                e.dead = true;
                // The routine that asked is still running: it is destroyed once it suspends.
                if (e.h && e.h != running_) e.h.destroy();
                if (e.h != running_) e.h = {};
            }
        }
    }
    // During resume() the dead entries stay, as erasing would shift the others under its index
    // loop.
    if (!resuming_) {
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
            entries_.end());
    }
}

void RoutineScheduler::step(Entry& e, double now, uint64_t frame) {
    auto& p = e.h.promise();
    bool ready = false;
    if (p.until) {
        // The frame test comes first, so the condition isn't polled again in the frame in which
        // the wait began.
        ready = frame >= p.wakeFrame && p.until();
    } else if (p.wakeFrame != 0) {
        ready = frame >= p.wakeFrame;
    } else {
        // A small epsilon so 150 steps of 1/60 s count as 2.5 s.
        ready = now + 1e-9 >= p.wakeTime;
    }
    if (!ready) return;
    running_ = e.h;
    e.h.resume();
    running_ = {};
    // A routine that stopped itself was only marked dead by stopAll(); it has suspended or
    // finished by now, so its frame can go.
    if (e.dead || e.h.promise().done) {
        e.h.destroy();
        e.h = {};
        e.dead = true;
    }
}

double RoutineScheduler::nextWake(double now, uint64_t frame) const {
    constexpr uint64_t kPollerFrames = 10;
    double best = -1;
    for (const auto* list : {&entries_, &added_})
        for (const Entry& e : *list) {
            if (e.dead || !e.h) continue;
            const auto& p = e.h.promise();
            bool perFrame = p.until || p.wakeFrame != 0;
            // With pollSince 100, a routine asks for a wake up to frame 109 and no longer from
            // frame 110.
            if (perFrame && p.pollSince != 0 && frame >= p.pollSince + kPollerFrames) continue;
            double at = perFrame ? now : p.wakeTime;
            if (best < 0 || at < best) best = at;
        }
    return best;
}

void RoutineScheduler::resume(double now, uint64_t frame) {
    resuming_ = true;
    // Index loop: a resumed routine may start others (they go to added_) or stop any.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead || !entries_[i].h) continue;
        step(entries_[i], now, frame);
    }
    resuming_ = false;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
        entries_.end());
    // Routines started during the walk join here, so they are first checked on the next call.
    for (auto& a : added_)
        if (!a.dead) entries_.push_back(a);
    added_.clear();
}

}  // namespace pipoca::platform
