// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

namespace pipoca::platform {
namespace {
// Generates pseudo-random numbers by expanding a 64-bit seed into two state words and stepping
// them with each draw. The static Random calls share one generator with a fixed starting seed, so
// the same calls give the same numbers until initState() reseeds it. A draw by one caller
// therefore shifts what the next one gets.
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Generator::seed_(uint64_t seed) {
    s_[0] = splitmix(seed);
    s_[1] = splitmix(seed);
    // An all-zero state would make next() return zero forever.
    if (s_[0] == 0 && s_[1] == 0) s_[1] = 1;
}

uint32_t Random::Generator::next() {
    // xorshift128+: small, fast and the same on every platform.
    uint64_t s1 = s_[0];
    const uint64_t s0 = s_[1];
    s_[0] = s0;
    s1 ^= s1 << 23;
    s_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((s_[1] + s0) >> 32);
}

int Random::Generator::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span of two ints can exceed an int: from -2147483648 to 2147483647 it is 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(next() % span));
}

float Random::Generator::value() {
    // As floats the largest draw and the divisor both round to 4294967296, so the result can be
    // exactly 1.
    return static_cast<float>(next()) / 4294967295.0f;
}

float Random::Generator::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Random::Generator& Random::global() {
    static Generator g(12345);
    return g;
}

void Random::initState(uint64_t seed) {
    global().seed_(seed);
}
int Random::Range(int a, int b) {
    return global().range(a, b);
}
float Random::Range(float a, float b) {
    return global().range(a, b);
}
float Random::value() {
    return global().value();
}

}  // namespace pipoca::platform
