// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/monkey.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/game_manager.h"
#include "app/language.h"
#include "app/sound_manager.h"
#include "menus/adult_gate.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scene_table.h"

namespace pipoca::game::testing {

using platform::Button;
using platform::GameObject;
using platform::Vec2;

namespace {

// A frame that takes this long of real time is a hang: say where, then stop the process.
constexpr unsigned kHangSeconds = 60;
// Filled by step() before each frame, so the signal handler only has to print it and never builds
// a string itself. A longer text is cut to 1023 characters plus the terminator.
char gWhere[1024] = "monkey: not started";

// Runs inside a signal, perhaps while the stuck frame holds the heap or a stdio lock, so it uses
// plain write() on ready text. Each length leaves out the terminating zero.
void onHang(int) {
    const char head[] = "\nmonkey: a frame has not ended for a minute (hang) at ";
    ssize_t ignored = ::write(2, head, sizeof head - 1);
    ignored = ::write(2, gWhere, std::strlen(gWhere));
    ignored = ::write(2, "\n", 1);
    (void)ignored;
    std::abort();
}

void resetApp() {
    GameManagerScript::resetForTests();
    LanguageData::resetForTests();
    SoundManager::resetForTests();
    AdultGateScript::resetForTests();
}

// Drops the fraction, which loses nothing here: the coordinates it is given come from
// randomPoint() and are whole numbers.
std::string fmt(float v) {
    return std::to_string(static_cast<int>(v));
}

}  // namespace

// Looks for the line that begins with "VmRSS:". The number is read from just past those six
// characters; atol skips the blanks before it and stops at the unit after it.
long residentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Keeps a reference to the row, so the row must outlive the monkey. No engine exists yet: play()
// makes it through enter().
Monkey::Monkey(const scenes::SceneRow& row, std::string lang, uint64_t seed, std::string dataDir)
    : row_(row), lang_(std::move(lang)), seed_(seed), dataDir_(std::move(dataDir)), rng_(seed) {
    // The sink only collects; step() turns what it gathered into a fault after the frame. It
    // captures this, so the destructor has to remove it.
    sink_ = platform::Log::addSink([this](const platform::LogLine& l) {
        if (l.level == platform::LogLevel::Error) errors_.push_back(l.text);
    });
    signal(SIGALRM, onHang);
}

// The engine goes before the app singletons are reset. The sink goes last, while errors_ still
// exists, so a line logged during the teardown has somewhere to land.
Monkey::~Monkey() {
    ::alarm(0);
    hb_.reset();
    resetApp();
    platform::Log::removeSink(sink_);
}

std::string Monkey::where() const {
    std::string now = hb_ ? hb_->engine().activeSceneName() : std::string("-");
    return "scene " + now + " (entered at " + row_.name + ", " + lang_ + "), seed " +
           std::to_string(seed_) + ", event #" + std::to_string(stats_.events) + ": " + event_ +
           ", game time " + (hb_ ? std::to_string(hb_->engine().time()) : std::string("0"));
}

// The first fault wins, since later ones are often its consequences. The history is copied into
// the text at once, because a restart clears recent_.
void Monkey::fail(const std::string& why) {
    if (!fault_.empty()) return;
    fault_ = why + "\n  at " + where() + "\n  what led there:";
    for (const auto& r : recent_) fault_ += "\n    " + r;
}

void Monkey::remember(std::string what) {
    recent_.push_back(std::move(what));
    if (recent_.size() > 16) recent_.pop_front();
}

// Every random choice of the monkey is drawn here from one generator. Adding, removing or
// reordering a draw changes all that follows, and an old seed no longer repeats its run.
int Monkey::range(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

// Starts a new engine on the same data folder. The watched button pointers belong to the old
// engine and must go with it; stats_, the pending fault and the state of rng_ carry over.
void Monkey::boot() {
    quit_ = false;
    watched_.clear();
    recent_.clear();
    lastLoad_ = -1;  // a new engine counts its loads afresh
    framesSinceLoad_ = 0;
    hb_.reset();
    resetApp();
    platform::HeadlessOptions o;
    // Each restart plays with another game seed that can still be repeated: seed 1000 after two
    // restarts gives 1002.
    o.seed = seed_ + stats_.restarts;
    o.dataDir = dataDir_;
    hb_ = std::make_unique<platform::HeadlessBackend>(o);
    registerGame(hb_->engine());
}

// The order matters: boot() wipes the app state, so the route and the language are set after it,
// and both before the first scene starts.
void Monkey::enter() {
    boot();
    routeAppStateTo(row_, seed_ + stats_.restarts);
    auto& gm = GameManagerScript::Instance();
    shown_ = {gm.PrevSceneName};  // where the child would have come from
    LanguageData::SetLanguage(lang_);
    if (std::string(row_.name) == scenes::kStartup)
        hb_->start();
    else
        hb_->start(row_.name);
    stats_.scenes.insert(hb_->engine().activeSceneName());
}

// Every frame the monkey plays goes through here, which is why all the checks sit here. After a
// quit it does nothing, so the loops of the current event run out harmlessly. Each call sets the
// alarm anew, giving each frame its own full minute.
void Monkey::step() {
    if (quit_) return;
    std::snprintf(gWhere, sizeof gWhere, "%s", where().c_str());
    ::alarm(kHangSeconds);
    hb_->step();
    ++stats_.frames;
    platform::Engine& e = hb_->engine();
    if (afterFrame) afterFrame(e);
    stats_.scenes.insert(e.activeSceneName());
    // Only the first error line of a frame is told; the others are dropped with it so that they do
    // not count against the next frame.
    if (!errors_.empty()) {
        fail("error line: " + errors_.front());
        errors_.clear();
    }
    // A scene names itself in the app state when it starts, the frame after its load.
    const auto& gm = GameManagerScript::Instance();
    // The frame that notices a load counts as 1 below, so the names are first compared on the
    // third frame, when the count reaches 3.
    if (e.loadCount() != lastLoad_) {
        lastLoad_ = e.loadCount();
        framesSinceLoad_ = 0;
        remember("  loaded " + e.activeSceneName() + " (the app state: current " +
                 gm.CurrentSceneName + ", back to " + gm.PrevSceneName + ")");
    }
    const std::string& named = gm.CurrentSceneName;
    // Must come before the way-back check, or a scene that came up in this very frame would count
    // as never shown.
    shown_.insert(e.activeSceneName());
    if (++framesSinceLoad_ > 2 && !named.empty() && named != e.activeSceneName())
        fail("the app state names scene " + named + " but " + e.activeSceneName() + " is shown");
    // Back leads to where the child came from: a scene that was on screen.
    if (!gm.PrevSceneName.empty() && !shown_.count(gm.PrevSceneName))
        fail("the way back names scene " + gm.PrevSceneName + ", which was never shown");
    // The child closed the game (Exit, the back key on the menu): the rest of the event gets
    // no frames, and the game is opened again after it (the event holds the old engine's input).
    if (hb_->app().quitRequested) quit_ = true;
}

// Every button gets a first click handler that checks the click was one a child could make.
namespace {
constexpr float kMinTapTarget = 60;
}  // namespace

// Called at the start of each event, so a button made during an event is watched from the next one
// on. Expired entries are dropped first: a new button may get the address of a dead one and would
// pass for already watched.
void Monkey::watchButtons() {
    watched_.erase(std::remove_if(watched_.begin(), watched_.end(),
                                  [](const auto& w) { return w.second.expired(); }),
                   watched_.end());
    hb_->engine().forEachObject(
        [this](GameObject* o) {
            auto* b = o->getComponent<Button>();
            if (!b) return;
            for (auto& w : watched_)
                if (w.first == b) return;
            watched_.push_back({b, o->lifeToken()});
            // Goes in front of the button's own handlers, which may disable it or move it before
            // the checks could look.
            b->onClick.insert(b->onClick.begin(), [this, b] {
                ++stats_.clicks;
                GameObject* g = b->gameObject();
                if (!b->isInteractable()) fail("a click on the disabled button " + g->name());
                platform::Vec3 c[4];
                g->getWorldCorners(c);
                // Any overlap with the canvas counts as visible: a button from x = -50 to 10
                // passes, one that ends at x = 0 does not.
                bool visible = c[2].x > 0 && c[0].x < platform::kDesignWidth && c[2].y > 0 &&
                               c[0].y < platform::kDesignHeight;
                if (!visible) fail("a click on the off-screen button " + g->name());
                // 60 design units are 9 mm on a 10-inch tablet, the least a small finger hits.
                Vec2 size = g->size();
                if (size.x < kMinTapTarget || size.y < kMinTapTarget)
                    fail("a click on the button " + g->name() + ", only " +
                         std::to_string(static_cast<int>(size.x)) + " x " +
                         std::to_string(static_cast<int>(size.y)) + " across");
            });
        },
        true);
}

Vec2 Monkey::randomPoint() {
    // Now and then in the side bars or beyond the edges, as on a screen that is not 16:9.
    if (range(0, 9) == 0)
        return {static_cast<float>(range(-200, 1480)), static_cast<float>(range(-100, 820))};
    // Braces fix the order of the two draws, x before y. As arguments of a plain call they could
    // be drawn either way round, and a seed would not repeat everywhere.
    return {static_cast<float>(range(0, 1280)), static_cast<float>(range(0, 720))};
}

// Picks evenly among the buttons a finger could press now. When there is none it returns false,
// draws nothing and leaves both arguments as they were, which the callers rely on to keep their
// random point.
bool Monkey::realButton(Vec2& centre, std::string& name) {
    std::vector<std::pair<Vec2, std::string>> live;
    hb_->engine().forEachObject(
        [&](GameObject* o) {
            auto* b = o->getComponent<Button>();
            if (!b || !b->isInteractable() || !o->hasRect()) return;
            platform::Vec3 c[4];
            o->getWorldCorners(c);
            // The middle of the diagonal: corners at 100, 200 and 300, 260 give 200, 230.
            Vec2 mid{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
            if (!platform::insideCanvas(mid)) return;
            // Only what a finger there would reach (not covered by a dialog, say).
            if (platform::EventSystem::handlerFor(platform::EventSystem::raycast(mid)) != b) return;
            live.push_back({mid, o->name()});
        },
        true);
    if (live.empty()) return false;
    auto& pick = live[static_cast<size_t>(range(0, static_cast<int>(live.size()) - 1))];
    centre = pick.first;
    name = pick.second;
    return true;
}

// Press and lift each get a frame of their own, so the game sees the button held before it is let
// go.
void Monkey::tapAt(Vec2 p) {
    auto& in = hb_->engine().input();
    in.mouseMove(p);
    in.mouseButton(true, p);
    step();
    in.mouseButton(false, p);
    step();
}

// Plays one random action. event_ is set before the first step of each action, so a fault or a
// hang names what was being done. The engine is not replaced until play() has control again, so
// the input reference holds even if the game quits midway.
void Monkey::event() {
    if (stats_.events > 0)
        remember("#" + std::to_string(stats_.events) + " " + event_ + ", ended in " +
                 hb_->engine().activeSceneName());
    ++stats_.events;
    ++stats_.eventsIn[hb_->engine().activeSceneName()];
    watchButtons();
    auto& in = hb_->engine().input();
    // Out of 100: 25 button taps, 22 taps anywhere, 10 double taps, 12 drags, 8 with several
    // fingers, 5 escape, 4 space and 14 waits.
    int kind = range(0, 99);
    if (kind < 25) {
        Vec2 p;
        std::string name;
        if (realButton(p, name)) {
            event_ = "tap on the button " + name;
            tapAt(p);
            return;
        }
        // No button can be reached, so this becomes a tap anywhere.
        kind = 25;
    }
    if (kind < 47) {
        Vec2 p = randomPoint();
        event_ = "tap " + fmt(p.x) + " " + fmt(p.y);
        tapAt(p);
    } else if (kind < 57) {
        // A double tap: on a button (it may change the scene under the second tap) or anywhere.
        Vec2 p = randomPoint();
        std::string name;
        // The coin is tossed first; if it or the search fails, p is still the random point.
        bool onButton = range(0, 1) == 0 && realButton(p, name);
        int gap = range(0, 8);
        event_ = "double tap " + (onButton ? "on the button " + name : fmt(p.x) + " " + fmt(p.y)) +
                 ", " + std::to_string(gap) + " frames apart";
        tapAt(p);
        for (int i = 0; i < gap; ++i) step();
        tapAt(p);
    } else if (kind < 69) {
        Vec2 a = randomPoint(), b = randomPoint();
        int n = range(2, 30);
        event_ = "drag " + fmt(a.x) + " " + fmt(a.y) + " to " + fmt(b.x) + " " + fmt(b.y) + " in " +
                 std::to_string(n) + " frames";
        in.mouseMove(a);
        in.mouseButton(true, a);
        step();
        // With n = 4 the finger moves to 1/4, 1/2, 3/4 and then the whole way, so it is at b
        // before it lifts there.
        for (int i = 1; i <= n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(n);
            in.mouseMove(a + (b - a) * t);
            step();
        }
        in.mouseButton(false, b);
        step();
    } else if (kind < 77) {
        // Several fingers, some of them on buttons: two buttons that leave the screen may be
        // let go in the same frame.
        int fingers = range(2, 4);
        event_ = std::to_string(fingers) + " fingers";
        std::vector<Vec2> at;
        for (int f = 0; f < fingers; ++f) {
            Vec2 p = randomPoint();
            std::string name;
            if (range(0, 1) == 0 && realButton(p, name)) event_ += ", one on " + name;
            at.push_back(p);
            // All fingers go down before the next step, so they land in the same frame.
            in.touchDown(f, at.back());
        }
        step();
        for (int k = range(0, 12); k > 0; --k) {
            int f = range(0, fingers - 1);
            at[static_cast<size_t>(f)] =
                at[static_cast<size_t>(f)] +
                Vec2{static_cast<float>(range(-60, 60)), static_cast<float>(range(-60, 60))};
            in.touchMove(f, at[static_cast<size_t>(f)]);
            step();
        }
        for (int f = fingers - 1; f >= 0; --f) {
            in.touchUp(f, at[static_cast<size_t>(f)], range(0, 5) == 0);
            // Without a step here the next finger lifts in the same frame as this one. The step
            // after the loop makes sure the last lift is seen.
            if (range(0, 1)) step();
        }
        step();
    } else if (kind < 82) {
        event_ = "key escape";
        in.keyDown(platform::Key::Escape);
        step();
    } else if (kind < 86) {
        event_ = "key space";
        in.keyDown(platform::Key::Space);
        step();
    } else {
        int n = range(1, 90);
        event_ = "wait " + std::to_string(n) + " frames";
        for (int i = 0; i < n; ++i) step();
    }
}

// Without a fault list it stops at the first fault; with one it records the fault, restarts and
// goes on. An event is never cut short, so play may run over by part of one.
void Monkey::play(double gameSeconds, std::vector<std::string>* faults) {
    enter();
    double played = 0;
    while (played < gameSeconds) {
        double before = hb_->engine().time();
        event();
        // Read before any restart, because the new engine has its own clock. Every event runs at
        // least one frame, so the loop moves on even if the game quits at once.
        played += hb_->engine().time() - before;
        // A quit is no fault: the game is just opened again. A fault from the same event is still
        // in fault_ and is handled below.
        if (quit_) {
            ++stats_.restarts;
            event_ += " (quit; started again)";
            enter();
        }
        if (fault_.empty()) continue;
        if (!faults) break;
        faults->push_back(fault_);
        fault_.clear();
        ++stats_.restarts;
        event_ = "(started again after a fault)";
        enter();
    }
    ::alarm(0);
}

bool Monkey::run(double gameSeconds, std::string& fault) {
    play(gameSeconds, nullptr);
    fault = fault_;
    return fault_.empty();
}

void Monkey::runThrough(double gameSeconds, std::vector<std::string>& faults) {
    play(gameSeconds, &faults);
}

}  // namespace pipoca::game::testing
