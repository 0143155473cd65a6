#include "scene_table.h"

#include "app/splash.h"
#include "games/matching/matching_scenes.h"
#include "games/quiz/quiz_scenes.h"
#include "games/showtell/show_letters_scenes.h"
#include "games/showtell/showtell_cards_scenes.h"
#include "games/tracing/tracing_scenes.h"
#include "menus/menu_scenes.h"
#include "platform/engine.h"

namespace pipoca::game {

namespace {

using Act = SceneTypes::eActivityType;
using enum SceneTypes::eSceneType;
using scenes::categories;
using scenes::kByCategory;
using scenes::kNoActivity;
using scenes::rest;

// The rows of app/scene_table.def with their builders.
constexpr scenes::SceneRow kTable[] = {
#define PIPOCA_SCENE(constant, name, builder, activity, categories) \
    {scenes::constant, builder, activity, categories},
#include "app/scene_table.def"
#undef PIPOCA_SCENE
};

}  // namespace

std::span<const scenes::SceneRow> scenes::sceneTable() {
    return kTable;
}

void registerGame(platform::Engine& engine) {
    auto& registry = engine.registry();
    for (const scenes::SceneRow& row : kTable)
        if (row.builder) registry.add(row.name, row.builder);
    registry.startupScene = scenes::kStartup;
}

}  // namespace pipoca::game
