// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The script parser: any text parses or names the line it stops at; what parses is in range.
#include <string>
#include <vector>

#include "fuzz_targets.h"
#include "platform/script.h"

namespace pipoca::fuzz {

int script(const uint8_t* data, size_t size) {
    std::vector<platform::ScriptCommand> cmds;
    auto r = platform::parseScript("fuzz.txt",
                                   std::string(reinterpret_cast<const char*>(data), size), cmds);
    if (!r.ok && r.error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
    for (const auto& c : cmds)
        if (c.frames < 0 || c.seconds < 0 || c.seconds > 86400) __builtin_trap();
    return 0;
}

}  // namespace pipoca::fuzz

PIPOCA_FUZZ_ENTRY(script)
