// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seedable random source with the ranges the game relies on:
// integer ranges are half-open and give min when min == max; float ranges include both ends.

#include <cstdint>

namespace pipoca::platform {

class Random {
  public:
    static void initState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]

    // The generator itself, for code that wants its own stream (particles).
    class Generator {
      public:
        explicit Generator(uint64_t seed = 0x9e3779b97f4a7c15ull) { seed_(seed); }
        void seed_(uint64_t seed);
        uint32_t next();
        int range(int minInclusive, int maxExclusive);
        float range(float minInclusive, float maxInclusive);
        float value();

      private:
        uint64_t s_[2] = {1, 2};
    };

    static Generator& global();
};

}  // namespace pipoca::platform
