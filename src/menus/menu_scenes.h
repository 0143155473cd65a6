// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus' scenes, "menuscreen" and "activityselectionscreen"; rows of the scene table.

#include "app/scene_types.h"

namespace pipoca::platform {
class Scene;
}  // namespace pipoca::platform

namespace pipoca::game {

void buildMenuScene(platform::Scene& scene, const SceneContext& opened);
void buildActivitySelectionScene(platform::Scene& scene, const SceneContext& opened);
void buildGrownUpsScene(platform::Scene& scene, const SceneContext& opened);
void buildFamilyVoiceScene(platform::Scene& scene, const SceneContext& opened);
void buildCreditsScene(platform::Scene& scene, const SceneContext& opened);
void buildGoodbyeScene(platform::Scene& scene, const SceneContext& opened);

}  // namespace pipoca::game
