#pragma once
// The one rule of every catalogue lookup: an index outside the authored array gives none (a
// null picture or clip, an empty name), so a short array can never crash a game.

#include <cstdint>
#include <vector>

namespace pipoca::game {

template <class T>
T itemOrNone(const std::vector<T>& v, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(v.size()) ? v[static_cast<size_t>(index)]
                                                                : T{};
}

// One field of a catalogue row: its name in the catalogue file and the member of `Owner` that
// holds it; a null name and member mean the category has no such field.
template <class Owner, class T>
struct CatalogueField {
    const char* name = nullptr;
    T Owner::*member = nullptr;
};

}  // namespace pipoca::game
