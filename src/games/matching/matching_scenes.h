// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The matching scenes this folder builds.

#include "app/scene_types.h"
#include "platform/scene.h"

namespace pipoca::game {

// "game2_matchmaking": the match game for the category in the app state.
void buildMatchGameScene(platform::Scene& scene, const SceneContext& opened);
// "game2_matchcounting": the counting match game.
void buildMatchCountGameScene(platform::Scene& scene, const SceneContext& opened);

}  // namespace pipoca::game
