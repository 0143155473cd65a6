// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_memory.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pipoca::platform::sdlmem {

void* BlockKeeper::take(size_t n) {
    // Nothing outside this range is ever kept, so such requests miss at once; the upper bound also
    // keeps 2 * n below from overflowing.
    if (n < kSmallest || n > kLargest) return nullptr;
    // The smallest that fits, and no more than twice the size asked: a small request must not
    // hold on to a big block.
    int best = -1;
    // For n = 100 KB, kept blocks of 250, 180 and 120 KB give the 120 KB one; the 250 KB one is
    // over twice the request.
    for (int i = 0; i < count_; ++i)
        if (blocks_[i].size >= n && blocks_[i].size <= 2 * n &&
            (best < 0 || blocks_[i].size < blocks_[best].size))
            best = i;
    if (best < 0) return nullptr;
    void* p = blocks_[best].p;
    bytes_ -= blocks_[best].size;
    // Closing the gap in order keeps the oldest block at index 0, where keep() drops first.
    for (int i = best; i + 1 < count_; ++i) blocks_[i] = blocks_[i + 1];
    --count_;
    return p;
}

void BlockKeeper::dropAt(int i) {
    std::free(blocks_[i].p);
    bytes_ -= blocks_[i].size;
    for (int k = i; k + 1 < count_; ++k) blocks_[k] = blocks_[k + 1];
    --count_;
}

// With 1.5 MB held, a 2 MB block would pass the 3 MB budget, so the oldest go until 1 MB or less
// is left. On true the keeper owns p.
bool BlockKeeper::keep(void* p, size_t size) {
    if (!p || size < kSmallest || size > kLargest) return false;
    while (count_ > 0 && (count_ == kMostBlocks || bytes_ + size > kBudget)) dropAt(0);
    blocks_[count_++] = {p, size};
    bytes_ += size;
    return true;
}

void BlockKeeper::releaseAll() {
    while (count_ > 0) dropAt(count_ - 1);
}

#ifdef __GLIBC__
namespace {
// SDL allocates from its audio thread too.
std::mutex lock;
BlockKeeper keeper;
bool installed = false;

void* keptMalloc(size_t n) {
    if (n >= BlockKeeper::kSmallest) {
        std::lock_guard<std::mutex> g(lock);
        if (void* p = keeper.take(n)) return p;
    }
    return std::malloc(n);
}
void* keptCalloc(size_t count, size_t size) {
    // Rejects a product that would wrap around; testing size first avoids dividing by zero.
    if (size != 0 && count > static_cast<size_t>(-1) / size) return nullptr;
    size_t n = count * size;
    if (n >= BlockKeeper::kSmallest) {
        void* p = nullptr;
        {
            std::lock_guard<std::mutex> g(lock);
            p = keeper.take(n);
        }
        // A reused block still holds its old contents, and calloc must return zeros. The lock is
        // already released, so other threads don't wait for the clearing.
        if (p) return std::memset(p, 0, n);
    }
    return std::calloc(count, size);
}
// Kept blocks come from malloc, so realloc accepts them; a block it moves away from bypasses the
// keeper.
void* keptRealloc(void* p, size_t n) {
    return std::realloc(p, n);
}
void keptFree(void* p) {
    if (!p) return;
    // The usable size can exceed the size requested, so the keeper records what the block can
    // really hold.
    size_t size = malloc_usable_size(p);
    if (size >= BlockKeeper::kSmallest && size <= BlockKeeper::kLargest) {
        std::lock_guard<std::mutex> g(lock);
        if (keeper.keep(p, size)) return;
    }
    std::free(p);
}
}  // namespace

void install() {
    if (installed) return;
    // A failed call leaves the flag false, so a later install() tries again.
    installed = SDL_SetMemoryFunctions(keptMalloc, keptCalloc, keptRealloc, keptFree) == 0;
}
void releaseKept() {
    std::lock_guard<std::mutex> g(lock);
    keeper.releaseAll();
}
size_t keptBytes() {
    std::lock_guard<std::mutex> g(lock);
    return keeper.bytes();
}
#else
void install() {}
void releaseKept() {}
size_t keptBytes() {
    return 0;
}
#endif

}  // namespace pipoca::platform::sdlmem
