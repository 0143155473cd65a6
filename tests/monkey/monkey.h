// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monkey: a seeded stream of what a careless child does (taps anywhere, drags, several
// fingers at once, rapid double taps, the back key and space, pauses) with regular taps on real
// buttons so that it wanders through the game, started in turn from every row of the scene
// table in both languages. The faults it looks for: an error line, a click on a disabled or
// off-screen button or on one smaller than a finger (60 design units), a scene other than the one
// the app state names, a way back to a scene that was never shown, or a frame that never ends (that
// one stops the process); each message names the scene, the seed and the event.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/scene_catalogue.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "support/scene_route.h"

namespace pipoca::game::testing {

struct MonkeyStats {
    uint64_t events = 0, frames = 0, clicks = 0, restarts = 0;
    std::set<std::string> scenes;              // every scene it was in
    std::map<std::string, uint64_t> eventsIn;  // events by the scene each began in
};

class Monkey {
  public:
    // `row` is where each (re)start enters; `lang` "ENG" or "POR".
    Monkey(const scenes::SceneRow& row, std::string lang, uint64_t seed, std::string dataDir);
    ~Monkey();
    // Runs for `gameSeconds` of game time or until the first fault; false with the reason.
    bool run(double gameSeconds, std::string& fault);
    // Runs for `gameSeconds` of game time; after each fault (added to `faults`) the game is
    // started again from the same row, so one run reports every fault it meets.
    void runThrough(double gameSeconds, std::vector<std::string>& faults);
    const MonkeyStats& stats() const { return stats_; }
    // Called after every frame the monkey runs (a tool that watches what the scenes show).
    std::function<void(platform::Engine&)> afterFrame;
    // Where the monkey is, for messages: "scene S (from R, POR), seed N, event #K: tap 10 20".
    std::string where() const;

  private:
    void boot();
    void enter();
    void step();
    void event();
    void watchButtons();
    void tapAt(platform::Vec2 p);
    platform::Vec2 randomPoint();
    bool realButton(platform::Vec2& centre, std::string& name);
    int range(int lo, int hi);  // [lo, hi]
    void fail(const std::string& why);
    void remember(std::string what);
    void play(double gameSeconds, std::vector<std::string>* faults);

    const scenes::SceneRow& row_;
    std::string lang_;
    uint64_t seed_;
    std::string dataDir_;
    std::mt19937_64 rng_;
    std::unique_ptr<platform::HeadlessBackend> hb_;
    int sink_ = -1;
    std::vector<std::string> errors_;
    std::string fault_;
    std::string event_ = "start";
    std::vector<std::pair<platform::Button*, std::weak_ptr<int>>> watched_;
    MonkeyStats stats_;
    std::deque<std::string> recent_;  // the last events and loads, told with a fault
    std::set<std::string> shown_;     // every scene on screen since the last (re)start
    int lastLoad_ = -1;
    bool quit_ = false;  // the game was closed during the current event
    int framesSinceLoad_ = 0;
};

// Resident memory of this process in KiB (0 where it can't be read).
long residentKiB();

}  // namespace pipoca::game::testing
