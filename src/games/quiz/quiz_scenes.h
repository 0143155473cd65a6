#pragma once
// The quiz scenes this folder builds; registerGame adds them to the engine's registry.

#include "platform/scene.h"

namespace pipoca::game {

// Registers "game1_voiceidentify".
void registerQuizScenes(platform::SceneRegistry& registry);

// Builds the identify-objects scene for the category in the app state.
void buildIdentifyObjectsScene(platform::Scene& scene);

}  // namespace pipoca::game
