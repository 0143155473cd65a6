// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Eviction shared by the texture caches that remember the frame each entry was last drawn in.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace pipoca::platform {

// Drops entries unused for more than `unusedFrames`, then, while the cache holds more than
// `maxBytes`, the least recently used entry not drawn in the last frame. `drop(it)` frees one
// entry (adjusting `bytes`) and returns the iterator after it. Entries need a `lastUsed` frame.
// `nextSweep` is the cache's own: the first frame at which its oldest entry can have gone
// stale. Nothing can before it (use only makes entries newer), so the entries are walked then,
// or when a new scene asks for a short grace, and not on every frame: a cache of a thousand
// star textures cost a walk a frame.
template <class Map, class Drop>
void evictStale(Map& entries, uint64_t frame, uint64_t unusedFrames, const size_t& bytes,
                size_t maxBytes, uint64_t& nextSweep, Drop drop) {
    if (frame >= nextSweep || unusedFrames <= 1) {
        uint64_t oldest = frame;
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastUsed + unusedFrames < frame) {
                it = drop(it);
                continue;
            }
            oldest = std::min(oldest, it->second.lastUsed);
            ++it;
        }
        nextSweep = oldest + unusedFrames + 1;
    }
    while (bytes > maxBytes) {
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->second.lastUsed + 1 < frame &&
                (oldest == entries.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries.end()) break;
        drop(oldest);
    }
}

}  // namespace pipoca::platform
