// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's composition root: the scene table (app/scene_table.def, with its builders in
// scene_table.cpp), from which the engine's registration, the menus' routing and the tests'
// registration all follow.
// How to add a scene: see scene_table.md beside this file.

#include <string>

#include "app/scene_catalogue.h"

namespace pipoca::platform {
class Engine;
}

namespace pipoca::game {

// Registers the builder of every row that has one and names the start-up scene. Called once
// by main (and by every test fixture) before the engine starts.
void registerGame(platform::Engine& engine);

// Whether a scene needs nothing beyond the files that come with the browser page.
bool comesWithPage(const std::string& scene);
// The category (as sceneTypeName spells it) whose packages the browser page fetches before
// `scene` is built: the child's category, or the scene's own where the child's is not one it
// serves (packages::kEveryVoice for the family's recording screen); null for a scene that comes
// with the page.
const char* categoryFetchedFor(const std::string& scene);

}  // namespace pipoca::game
