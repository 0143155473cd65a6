// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences reader: any bytes are refused or read; what is read writes back the same.
#include <cstdlib>
#include <string>

#include "fuzz_targets.h"
#include "platform/prefs.h"

namespace pipoca::fuzz {

int prefs(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::Prefs p("");
    std::string error;
    if (!p.parseBytes(bytes, error)) return 0;
    std::string again = p.serialize();
    platform::Prefs q("");
    if (!q.parseBytes(again, error) || q.serialize() != again) std::abort();
    return 0;
}

}  // namespace pipoca::fuzz

PIPOCA_FUZZ_ENTRY(prefs)
