// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_catalogue.h"

namespace pipoca::game::scenes {

// Finds scene names by walking the scene table from the top, where the first match wins, so a
// rest() row must stand below the rows whose categories it would otherwise take.
const char* sceneFor(SceneTypes::eActivityType activity, SceneTypes::eSceneType category) {
    // These values mark rows that no activity button opens.
    if (activity == kNoActivity || activity == kByCategory) return nullptr;
    for (const SceneRow& row : sceneTable())
        if (row.activity == activity && row.categories.has(category)) return row.name;
    return nullptr;
}

const char* sceneOfCategory(SceneTypes::eSceneType category) {
    for (const SceneRow& row : sceneTable())
        if (row.activity == kByCategory && row.categories.has(category)) return row.name;
    return nullptr;
}

}  // namespace pipoca::game::scenes
