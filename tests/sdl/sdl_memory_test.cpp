// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keeper of SDL's big freed blocks: what it hands back, what it refuses, and that it stays
// inside its budget.

#include "platform/sdl/sdl_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using pipoca::platform::sdlmem::BlockKeeper;

namespace {

constexpr size_t kKiB = 1024;

struct Held {
    void* p;
    size_t size;
};
Held block(size_t size) {
    return {std::malloc(size), size};
}

}  // namespace

TEST(BlockKeeper, HandsBackAKeptBlockThatFitsAndNothingTooSmallOrTooBig) {
    BlockKeeper k;
    Held a = block(400 * kKiB), b = block(1000 * kKiB);
    ASSERT_TRUE(k.keep(a.p, a.size));
    ASSERT_TRUE(k.keep(b.p, b.size));
    EXPECT_EQ(k.bytes(), a.size + b.size);
    struct Case {
        size_t asked;
        void* expected;
    } cases[] = {
        {390 * kKiB, a.p},                             // the smallest that fits
        {1001 * kKiB, nullptr},                        // larger than any
        {300 * kKiB, nullptr},                         // a is taken; b is more than twice the size
        {600 * kKiB, b.p},      {10 * kKiB, nullptr},  // small ones are the heap's
    };
    for (const Case& c : cases) EXPECT_EQ(k.take(c.asked), c.expected) << c.asked;
    EXPECT_EQ(k.bytes(), 0u);
    EXPECT_EQ(k.count(), 0);
    std::free(a.p);
    std::free(b.p);
}

TEST(BlockKeeper, StaysInsideItsBudgetDroppingTheOldestFirst) {
    BlockKeeper k;
    EXPECT_FALSE(k.keep(nullptr, 500 * kKiB));
    Held small = block(8 * kKiB), huge = block(BlockKeeper::kLargest + kKiB);
    EXPECT_FALSE(k.keep(small.p, small.size));
    EXPECT_FALSE(k.keep(huge.p, huge.size));
    std::free(small.p);
    std::free(huge.p);

    std::vector<Held> kept;
    for (int i = 0; i < 3 * BlockKeeper::kMostBlocks; ++i) {
        Held h = block((400 + 10 * i) * kKiB);
        ASSERT_TRUE(k.keep(h.p, h.size));
        kept.push_back(h);
        EXPECT_LE(k.bytes(), BlockKeeper::kBudget);
        EXPECT_LE(k.count(), BlockKeeper::kMostBlocks);
    }
    // The newest is still there; the first ones went back to the system, so what fits the
    // first one's size now is one of the last few.
    EXPECT_EQ(k.take(kept.back().size), kept.back().p);
    std::free(kept.back().p);
    void* any = k.take(kept.front().size);
    ASSERT_NE(any, nullptr);
    bool recent = false;
    for (size_t i = kept.size() - BlockKeeper::kMostBlocks; i < kept.size(); ++i)
        recent = recent || kept[i].p == any;
    EXPECT_TRUE(recent);
    std::free(any);
    k.releaseAll();
    EXPECT_EQ(k.bytes(), 0u);
    EXPECT_EQ(k.count(), 0);
}
