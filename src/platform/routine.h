// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed only by the engine's
// scheduler, between frames, in the order they were started. A routine never outlives its
// owner: destroying the component (or stopAllRoutines) destroys its frames.
//
//   Routine LoadMenu() { co_await wait(2.5); ... co_await nextFrame(); }
//   startRoutine(this, LoadMenu());

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "platform/coroutine_compat.h"

namespace pipoca::platform {

class Component;

class Routine {
  public:
    struct promise_type {
        double wakeTime = 0;          // game time at which to resume
        uint64_t wakeFrame = 0;       // or the frame number at which to resume
        std::function<bool()> until;  // or a condition polled once per frame
        uint64_t pollSince = 0;       // frame since which it has waited frame after frame
        bool done = false;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

  private:
    Handle h_{};
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits on game time: resumes on the first frame at which the time has advanced by seconds.
inline WaitSeconds wait(double seconds) {
    return {seconds};
}
inline WaitFrame nextFrame() {
    return {};
}
inline WaitUntil waitUntil(std::function<bool()> pred) {
    return {std::move(pred)};
}

// Starts r on owner: it runs at once up to its first wait, then from the scheduler.
void startRoutine(Component* owner, Routine r);
void stopAllRoutines(Component* owner);

class RoutineScheduler {
  public:
    ~RoutineScheduler();
    void start(Component* owner, Routine r, double now, uint64_t frame);
    void stopAll(Component* owner);
    // Resumes every routine whose wait is over.
    void resume(double now, uint64_t frame);
    int count() const { return static_cast<int>(entries_.size()); }
    // Game time of the earliest timed wake, `now` for a routine that has just begun waiting
    // on frames or on a condition, negative when none waits. One that has polled for a while
    // only watches input or state: what it changes shows in the picture, so it sets no wake.
    double nextWake(double now, uint64_t frame) const;
    void clear();

  private:
    struct Entry {
        Component* owner;
        Routine::Handle h;
        bool dead = false;
    };
    void step(Entry& e, double now, uint64_t frame);
    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    bool resuming_ = false;
    Routine::Handle running_{};
};

}  // namespace pipoca::platform
