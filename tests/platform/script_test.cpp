// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/headless/headless_backend.h"
#include "platform/stop_signal.h"
#include "platform/ui.h"
#include "support/canvas_fixture.h"

using namespace pipoca::platform;
using pipoca::testing::fullCanvas;

namespace {

// Checks scripts in two stages: parseScript turns a text into commands or an error that names the
// file and line, and runScript plays those commands on a HeadlessBackend. Bad syntax has to fail
// in the first stage, while an object's name is looked up only when its line is played. The tests
// that play a script register a scene, start it, then parse and run, with one second of waiting
// equal to 60 frames. Objects are placed relative to the canvas centre, which is 640, 360 in tap
// coordinates.
TEST(ScriptTest, ErrorsNameTheFileAndLine) {
    struct Case {
        // A std::string, not a const char*, because one case has a zero byte inside its text. That
        // case passes its length of 16 by hand; built from the bare literal it would end at "tap
        // 1".
        std::string text;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3\n", "demo.txt:2: unknown command 'jump'"},
        {"tap 10\n", "demo.txt:1: 'tap' needs two numbers: tap X Y"},
        {"# comment\n\nwait -1\n",
         "demo.txt:3: 'wait' needs a number of seconds from 0 to 86400 (a day)"},
        {"wait 86400.5\n", "demo.txt:1: 'wait' needs a number of seconds from 0 to 86400 (a day)"},
        {"wait 1e300\n", "demo.txt:1: 'wait' needs a number of seconds from 0 to 86400 (a day)"},
        // Plain decimals only: strtod would read these as 16 s, forever or not a number.
        {"wait 0x10\n", "demo.txt:1: 'wait' needs a number of seconds from 0 to 86400 (a day)"},
        {"wait inf\n", "demo.txt:1: 'wait' needs a number of seconds from 0 to 86400 (a day)"},
        {"wait 1.5.2\n", "demo.txt:1: 'wait' needs a number of seconds from 0 to 86400 (a day)"},
        {"tap 1e2 30\n", "demo.txt:1: 'tap' needs two numbers: tap X Y"},
        {"tap +10 30\n", "demo.txt:1: 'tap' needs two numbers: tap X Y"},
        {"frames 0x10\n", "demo.txt:1: 'frames' needs a whole number from 0 to 5184000 (a day)"},
        {"frames 2.5\n", "demo.txt:1: 'frames' needs a whole number from 0 to 5184000 (a day)"},
        {"frames 1e300\n", "demo.txt:1: 'frames' needs a whole number from 0 to 5184000 (a day)"},
        {"frames 5184001\n", "demo.txt:1: 'frames' needs a whole number from 0 to 5184000 (a day)"},
        {std::string("wait 1\ntap 1\0 2\n", 16), "demo.txt:2: a NUL byte inside the line"},
        {"key enter\n", "demo.txt:1: 'key' needs escape or space"},
        {"shot ../x.png\n", "demo.txt:1: 'shot' needs a file name ending in .png (no folders)"},
        {"release now\n", "demo.txt:1: 'release' takes no arguments"},
        {"press-object\n", "demo.txt:1: 'press-object' needs an object name"},
        {"move-object Dot3 0\n",
         "demo.txt:1: 'move-object' needs a whole number of frames from 1 to 600"},
        {"move-object Dot3 2.5\n",
         "demo.txt:1: 'move-object' needs a whole number of frames from 1 to 600"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> cmds;
        ScriptResult r = parseScript("demo.txt", c.text, cmds);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(ScriptTest, RunsTapsWaitsAndReportsRuntimeErrors) {
    HeadlessBackend hb;
    int clicks = 0;
    hb.engine().registry().add("s", [&](Scene& s) {
        GameObject* canvas = fullCanvas(s, "canvas");
        GameObject* b = s.createUI("Go Button", canvas);
        // Relative to the centre this gives 640 - 300 = 340 and 360 + 100 = 460, the very point
        // that "tap 340 460" hits below.
        b->rect().anchoredPosition = {-300, 100};
        b->addComponent<Image>();
        b->addComponent<Button>()->onClick.push_back([&] { ++clicks; });
    });
    hb.start("s");
    std::vector<ScriptCommand> cmds;
    ASSERT_TRUE(
        parseScript("s.txt", "wait 1\ntap 340 460\ntap-object Go Button\nframes 3\n", cmds).ok);
    ScriptResult r = runScript(hb, "s.txt", cmds, "");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(hb.engine().frameCount(), 60u + 2 + 2 + 3);

    cmds.clear();
    ASSERT_TRUE(parseScript("s.txt", "wait 0.1\ntap-object Nobody\n", cmds).ok);
    r = runScript(hb, "s.txt", cmds, "");
    EXPECT_EQ(r.error, "s.txt:2: no active object named 'Nobody'");
    // An object parked off the visible canvas is not tapped somewhere else.
    hb.engine().find("Go Button")->rect().anchoredPosition = {900, 100};
    cmds.clear();
    ASSERT_TRUE(parseScript("s.txt", "tap-object Go Button\n", cmds).ok);
    r = runScript(hb, "s.txt", cmds, "");
    // The centre is now at 640 + 900 = 1540 and 360 + 100 = 460.
    EXPECT_EQ(r.error,
              "s.txt:1: object 'Go Button' is outside the visible canvas (its centre is at 1540, "
              "460)");
    EXPECT_EQ(clicks, 2);
    cmds.clear();
    ASSERT_TRUE(parseScript("s.txt", "shot a.png\n", cmds).ok);
    r = runScript(hb, "s.txt", cmds, "/tmp");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("s.txt:1: shot needs a backend that draws"), std::string::npos);
}

// A stop signal that arrives during a long wait ends the run before the next frame, and so
// does one that arrives between two lines: what follows is not played.
TEST(ScriptTest, AStopSignalEndsTheRunBetweenFrames) {
    for (int signalAt : {30, 62}) {
        HeadlessBackend hb;
        int clicks = 0;
        hb.engine().registry().add("s", [&](Scene& s) {
            GameObject* b = s.createUI("Go Button", fullCanvas(s, "canvas"));
            b->addComponent<Image>();
            b->addComponent<Button>()->onClick.push_back([&] { ++clicks; });
        });
        hb.start("s");
        // Must come before the first raise: the default action of SIGTERM would end the whole test
        // program.
        installStopSignals();
        uint64_t start = hb.engine().frameCount();
        struct Raiser : Component {
            uint64_t at = 0;
            void update() override {
                // raise() returns only after the handler has run, so the signal lands in the
                // middle of a known frame and the test needs no timing.
                if (Engine::get().frameCount() == at) std::raise(SIGTERM);
            }
        };
        hb.engine().find("Go Button")->addComponent<Raiser>()->at = start + signalAt;
        std::vector<ScriptCommand> cmds;
        ASSERT_TRUE(parseScript("s.txt", "wait 1\ntap-object Go Button\nwait 3600\n", cmds).ok);
        ScriptResult r = runScript(hb, "s.txt", cmds, "");
        // Read before the reset, and reset before the checks, so that the second pass does not
        // start with the first one's signal.
        int sig = stopSignal();
        resetStopSignals();
        EXPECT_EQ(sig, SIGTERM);
        EXPECT_TRUE(r.stopped);
        EXPECT_EQ(r.error, signalAt < 60 ? "s.txt:1" : "s.txt:2");
        // Unstopped, the last line alone would play 3600 * 60 = 216000 frames.
        EXPECT_LE(hb.engine().frameCount(), start + signalAt + 2);
        EXPECT_EQ(clicks, signalAt < 60 ? 0 : 1);
    }
}

// A drag between named objects: pressed on the first, held along the way, released on the last.
TEST(ScriptTest, DragsBetweenNamedObjects) {
    // Takes one sample for each frame in which the pointer is down, so the length of the list also
    // shows how long the drag lasted.
    struct Trace : Component {
        std::vector<Vec2> held;
        void update() override {
            const InputState& in = Engine::get().input();
            if (in.pointerHeld()) held.push_back(in.pointerPosition());
        }
    };
    HeadlessBackend hb;
    Trace* trace = nullptr;
    hb.engine().registry().add("s", [&](Scene& s) {
        GameObject* canvas = fullCanvas(s, "canvas");
        for (auto [name, x] : {std::pair{"Dot 1", -300.f}, std::pair{"Dot 2", 300.f}}) {
            GameObject* d = s.createUI(name, canvas);
            d->rect().anchoredPosition = {x, 0};
        }
        trace = s.createObject("trace")->addComponent<Trace>();
    });
    hb.start("s");
    std::vector<ScriptCommand> cmds;
    ASSERT_TRUE(
        parseScript("s.txt", "press-object Dot 1\nmove-object Dot 2 4\nrelease\n", cmds).ok);
    ASSERT_EQ(cmds.size(), 3u);
    // The name itself holds a space and a digit: only the final 4 is taken as the frame count, and
    // "Dot 2" stays whole.
    EXPECT_EQ(cmds[1].arg, "Dot 2");
    ScriptResult r = runScript(hb, "s.txt", cmds, "");
    ASSERT_TRUE(r.ok) << r.error;
    // Pressed at the first centre, then four even steps to the second.
    std::vector<float> xs;
    for (Vec2 p : trace->held) xs.push_back(p.x);
    // The first sample is the press at 640 - 300 = 340. Each of the four moves adds (940 - 340) /
    // 4 = 150, and the release adds no sample.
    EXPECT_EQ(xs, (std::vector<float>{340, 490, 640, 790, 940}));
    for (Vec2 p : trace->held) EXPECT_FLOAT_EQ(p.y, 360);
    EXPECT_FALSE(hb.engine().input().pointerHeld());

    cmds.clear();
    // The frame count may be left out: this line parses and fails only when played.
    ASSERT_TRUE(parseScript("s.txt", "press-object Dot 1\nmove-object Nobody\n", cmds).ok);
    r = runScript(hb, "s.txt", cmds, "");
    EXPECT_EQ(r.error, "s.txt:2: no active object named 'Nobody'");
}

}  // namespace
