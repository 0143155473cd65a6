// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tracing scenes this folder builds.

#include "app/scene_types.h"
#include "platform/scene.h"

namespace pipoca::game {

// "game4_connectthedots": the dot pictures one after another.
void buildConnectTheDotsScene(platform::Scene& scene, const SceneContext& opened);
// "game5_alphabetwriting": print capitals A to Z.
void buildAlphabetWritingScene(platform::Scene& scene, const SceneContext& opened);
// "game6_cursivewriting": joined lowercase cursive a to z.
void buildCursiveWritingScene(platform::Scene& scene, const SceneContext& opened);

}  // namespace pipoca::game
