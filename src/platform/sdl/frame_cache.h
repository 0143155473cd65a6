// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Eviction shared by the texture caches that remember the frame each entry was last drawn in.

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace pipoca::platform {

// Drops entries unused for more than `unusedFrames`, then, while the cache holds more than
// `maxBytes`, the least recently used entry not drawn in the last frame. `drop(it)` frees one
// entry (adjusting `bytes`) and returns the iterator after it. Entries need a `lastUsed` frame.
template <class Map, class Drop>
void evictStale(Map& entries, uint64_t frame, uint64_t unusedFrames, const size_t& bytes,
                size_t maxBytes, Drop drop) {
    for (auto it = entries.begin(); it != entries.end();)
        it = it->second.lastUsed + unusedFrames < frame ? drop(it) : std::next(it);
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
