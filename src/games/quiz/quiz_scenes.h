// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quiz scenes this folder builds; each is a row of the scene table.

#include "app/scene_types.h"

namespace pipoca::platform {
class Scene;
}  // namespace pipoca::platform

namespace pipoca::game {

// "game1_voiceidentify" for the category in the app state.
void buildIdentifyObjectsScene(platform::Scene& scene, const SceneContext& opened);

// "game3_picturewords" (letters and their words, shape names) and "game3_picturenumber"
// (numbers, colours, fruits, vegetables, flowers) for the category in the app state.
void buildPictureWordsScene(platform::Scene& scene, const SceneContext& opened);
void buildPictureNumberScene(platform::Scene& scene, const SceneContext& opened);

}  // namespace pipoca::game
