// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the backend takes from the settings: a render driver SDL does not have is said and
// another picked; idle-fps outside 1..60 (or 0) is said and the default kept.

#include <gtest/gtest.h>

#include "platform/log.h"
#include "sdl_test_util.h"

using namespace pipoca::platform;
using namespace sdltest;

namespace {

TEST(BackendSettings, ARendererSdlDoesNotHaveIsSaidAndAnotherIsPicked) {
    auto b = makeBackend(true, 320, 180);
    b->engine().settings().set("renderer", "bogus");
    LogCapture log;
    std::string err;
    ASSERT_EQ(b->init(err), SdlBackend::InitResult::Ok) << err;
    int said = 0;
    for (const auto& l : log.lines())
        if (l.level == LogLevel::Error &&
            l.text.find("renderer 'bogus' is not a render driver here") != std::string::npos)
            ++said;
    EXPECT_EQ(said, 1);
}

TEST(BackendSettings, IdleFpsIsBoundedAndABadValueIsSaid) {
    struct Case {
        const char* value;
        double taken;
        bool said;
    } cases[] = {
        {"30", 30, false}, {"0", 0, false},      {"1", 1, false},      {"60", 60, false},
        {"61", 30, true},  {"1e-300", 30, true}, {"0.0001", 30, true}, {"fast", 30, true},
    };
    for (const auto& c : cases) {
        auto b = makeBackend(true, 320, 180);
        b->engine().settings().set("idle-fps", c.value);
        LogCapture log;
        std::string err;
        ASSERT_EQ(b->init(err), SdlBackend::InitResult::Ok) << err;
        EXPECT_DOUBLE_EQ(b->idleFps(), c.taken) << c.value;
        int said = 0;
        for (const auto& l : log.lines())
            if (l.text.find("idle-fps = '" + std::string(c.value) + "' ignored") !=
                std::string::npos)
                ++said;
        EXPECT_EQ(said, c.said ? 1 : 0) << c.value;
    }
}

}  // namespace
