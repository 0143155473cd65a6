// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene_table.h"

#include "app/game_manager.h"
#include "menus/activity_selection.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/packages.h"

namespace pipoca::game {

// Every row's builder, declared from the row itself: a new scene needs no include here. Each
// is defined in its scene's folder, beside its controller.
#define PIPOCA_SCENE(constant, name, builder, activity, categories) \
    void builder(platform::Scene&, const SceneContext&);
#include "app/scene_table.def"
#undef PIPOCA_SCENE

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

// The splash, the menu and the grown-ups' pages draw on the page's own files alone: a parent
// who opens the corner or says goodbye on a first visit fetches no category for it.
bool comesWithPage(const std::string& scene) {
    return scene == scenes::kStartup || scene == scenes::kMenu || scene == scenes::kGrownUps ||
           scene == scenes::kCredits || scene == scenes::kGoodbye;
}

const char* categoryFetchedFor(const std::string& scene) {
    if (comesWithPage(scene)) return nullptr;
    // The family's recording screen plays the game's own voice of every clip: every voice
    // group of the language in use, and no pictures.
    if (scene == scenes::kFamilyVoice) return platform::packages::kEveryVoice;
    auto current = GameManagerScript::Instance().currentSceneType;
    for (const scenes::SceneRow& row : kTable) {
        if (scene != row.name || row.categories.empty() || row.categories.has(current)) continue;
        // Opened by a shortcut that leaves the child's category as it was (the menu's
        // connect-the-dots button): the scene's own category has its pictures.
        for (int32_t c = 0; c < toInt(scn_CategoryMax); ++c)
            if (row.categories.has(static_cast<SceneTypes::eSceneType>(c)))
                return sceneTypeName(static_cast<SceneTypes::eSceneType>(c));
    }
    return sceneTypeName(current);
}

void registerGame(platform::Engine& engine) {
    auto& registry = engine.registry();
    for (const scenes::SceneRow& row : kTable)
        if (row.builder)
            // A scene is built for what the child chose on the way to it, as the app state
            // holds it when the load happens; the builder hands it on.
            registry.add(row.name, [build = row.builder](platform::Scene& s) {
                build(s, GameManagerScript::Instance().openedWith());
            });
    registry.startupScene = scenes::kStartup;
    // Every scene past the menu shows the chosen category: where its files come later (the
    // browser page), the scene waits for them under the page's loading bar.
    engine.setLoadGate([](const std::string& scene) {
        using Gate = platform::Engine::LoadGate;
        const char* category = categoryFetchedFor(scene);
        if (!category) return Gate::Go;
        switch (platform::packages::ensure(category)) {
            case platform::packages::State::Ready:
                return Gate::Go;
            case platform::packages::State::Loading:
                return Gate::Wait;
            case platform::packages::State::Failed:
                break;
        }
        platform::Log::error(std::string("The pictures of ") + category +
                             " could not be fetched; the menu stays");
        return Gate::Drop;
    });
}

}  // namespace pipoca::game
