// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fuzzed readers, one entry each. Built twice: as libFuzzer targets (clang, scripts/fuzz.sh)
// and, in every build, into a replay test that runs each seed and each kept crash through the
// same entry under the sanitizers, so a crash found once stays fixed.

#include <cstddef>
#include <cstdint>

namespace pipoca::fuzz {

int prefs(const uint8_t* data, size_t size);
int catalogue(const uint8_t* data, size_t size);
int png(const uint8_t* data, size_t size);
int ogg(const uint8_t* data, size_t size);
int script(const uint8_t* data, size_t size);

}  // namespace pipoca::fuzz

// In a libFuzzer build each target file defines the fuzzer's entry for its own reader.
#ifdef PIPOCA_LIBFUZZER
#define PIPOCA_FUZZ_ENTRY(fn)                                                 \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        return pipoca::fuzz::fn(data, size);                                  \
    }
#else
#define PIPOCA_FUZZ_ENTRY(fn)
#endif
