// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every scene of the app by name, and how the menus route to it. Each scene is one row of the
// scene table (app/scene_table.def), which gives it its name, its builder, its activity and
// its learning categories; the constants and lists here are made from those rows, and
// src/scene_table.cpp beside main.cpp makes the table with the builders.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "app/scene_types.h"

namespace pipoca::platform {
class Scene;
}

namespace pipoca::game::scenes {

// The name constant of every row of the scene table (app/scene_table.def): scenes::kMenu is
// "menuscreen". The splash (kStartup) is never loaded by name: the engine opens it at launch.
#define PIPOCA_SCENE(constant, name, builder, activity, categories) \
    inline constexpr const char* constant = name;
#include "app/scene_table.def"
#undef PIPOCA_SCENE

namespace detail {
inline constexpr const char* kEveryScene[] = {
#define PIPOCA_SCENE(constant, name, builder, activity, categories) name,
#include "app/scene_table.def"
#undef PIPOCA_SCENE
};
}  // namespace detail

// The scenes the app loads by name (every row but the splash), in the order the menus reach
// them.
inline constexpr auto kNamedScenes = [] {
    std::array<const char*, std::size(detail::kEveryScene) - 1> named{};
    size_t n = 0;
    for (const char* name : detail::kEveryScene)
        if (std::string_view(name) != kStartup) named[n++] = name;
    return named;
}();

constexpr bool isNamedScene(std::string_view name) {
    for (const char* named : kNamedScenes)
        if (name == named) return true;
    return false;
}

// A set of categories, small enough to sit in a constant table row.
class CategorySet {
  public:
    using Category = SceneTypes::eSceneType;
    constexpr CategorySet() = default;
    constexpr CategorySet(std::initializer_list<Category> categories) {
        for (Category c : categories) bits_ |= bit(c);
    }
    // Every category that no earlier row of the same activity claims.
    static constexpr CategorySet rest() {
        CategorySet s;
        s.bits_ = ~0u;
        return s;
    }
    constexpr bool has(Category c) const { return (bits_ & bit(c)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }

  private:
    static constexpr uint32_t bit(Category c) { return 1u << static_cast<uint32_t>(toInt(c)); }
    uint32_t bits_ = 0;
};

// A row's categories: categories(scn_Numbers, scn_Colors), or rest().
template <class... Category>
constexpr CategorySet categories(Category... c) {
    return CategorySet{c...};
}
constexpr CategorySet rest() {
    return CategorySet::rest();
}

// What a row of the scene table says about one scene.
struct SceneRow {
    // Builds the scene for what it was opened with.
    using Builder = void (*)(platform::Scene&, const SceneContext&);
    const char* name;
    Builder builder;
    // The activity whose button opens it in the activity selection; kByCategory: the menu's
    // category button opens it directly; kNoActivity: neither (the splash, the menus).
    SceneTypes::eActivityType activity;
    CategorySet categories;
};
inline constexpr auto kNoActivity = SceneTypes::eActivityType::act_CategoryMax;
inline constexpr auto kByCategory = static_cast<SceneTypes::eActivityType>(-1);

// The game's scene table, in the order it is written. Defined by the composition root
// (src/scene_table.cpp); the lookups below read it, so adding a row is all routing needs.
std::span<const SceneRow> sceneTable();

// The game scene of an activity in a category: the first row of that activity whose
// categories hold it; null when none does.
const char* sceneFor(SceneTypes::eActivityType activity, SceneTypes::eSceneType category);
// The scene the menu's category button opens directly, or null (the activity selection).
const char* sceneOfCategory(SceneTypes::eSceneType category);

}  // namespace pipoca::game::scenes
