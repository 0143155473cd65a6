// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's software renderer makes a temporary surface for every blended triangle and every
// smoothed, scaled copy, and frees it straight after: big blocks of much the same sizes, frame
// after frame. Big blocks are mapped afresh for each request here (main.cpp keeps them out of
// the heap), so every page of every such surface faulted in again and was unmapped again. SDL's
// allocations go through a keeper that holds a few recently freed big blocks for its next
// requests instead, within a small budget, until the frame has been put on the screen.

#include <cstddef>

namespace pipoca::platform::sdlmem {

// Routes SDL's allocations through the keeper (once; a no-op where the C library can't say how
// big a block is). Safe at any time: blocks SDL took before are freed as usual.
void install();
// Gives every kept block back to the system (a frame was presented, a scene changed).
void releaseKept();
size_t keptBytes();

// The keeper itself, for tests: what it holds and what it hands out, by size.
class BlockKeeper {
  public:
    static constexpr size_t kSmallest = 96 << 10;  // smaller ones come from the heap anyway
    static constexpr size_t kLargest = 2 << 20;
    static constexpr size_t kBudget = 3 << 20;
    static constexpr int kMostBlocks = 8;
    // A kept block of at least n bytes and not much more, or null.
    void* take(size_t n);
    // Keeps p (its usable size `size`) if it fits the budget, dropping the oldest kept blocks to
    // make room; false when it is not worth keeping (the caller frees it).
    bool keep(void* p, size_t size);
    void releaseAll();
    size_t bytes() const { return bytes_; }
    int count() const { return count_; }

  private:
    struct Block {
        void* p;
        size_t size;
    };
    Block blocks_[kMostBlocks] = {};  // oldest first
    int count_ = 0;
    size_t bytes_ = 0;
    void dropAt(int i);
};

}  // namespace pipoca::platform::sdlmem
