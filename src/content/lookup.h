// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every catalogue shares: the row of a category and the one rule of every lookup (an
// index outside the authored array gives none: a null picture or clip, an empty name, so a
// short array can never crash a game).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/handles.h"
#include "app/scene_types.h"

namespace pipoca::game {

template <class T>
T itemOrNone(const std::vector<T>& v, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(v.size()) ? v[static_cast<size_t>(index)]
                                                                : T{};
}

// Numbers draw on the ten digit pictures; a hundred has a picture of its own.
inline SpriteRef numberPicture(const std::vector<SpriteRef>& digits, const SpriteRef& hundred,
                               int32_t num) {
    return num == 100 ? hundred : itemOrNone(digits, num);
}

// The row of `scene` in a catalogue's table of categories, or null when it serves none.
template <class Row>
const Row* rowOf(std::span<const Row> rows, SceneTypes::eSceneType scene) {
    for (const Row& r : rows)
        if (r.scene == scene) return &r;
    return nullptr;
}

// The categories whose arrays a loader found too short to play (by category, or by the key
// its rows go by). A catalogue wakes such a category with nothing to play, and its scene says
// so rather than deal blank cards.
template <class Key = SceneTypes::eSceneType>
class ShortCategories {
  public:
    void clear() { list_.clear(); }
    void add(Key key) { list_.push_back(key); }
    bool has(Key key) const { return std::find(list_.begin(), list_.end(), key) != list_.end(); }

  private:
    std::vector<Key> list_;
};

}  // namespace pipoca::game
