/*
 * Ties the kVoiceIdentify scene name to the builder function that fills that scene.
 */
#include "games/quiz/quiz_scenes.h"

#include "app/scene_catalogue.h"

namespace pipoca::game {

void registerQuizScenes(platform::SceneRegistry& registry) {
    registry.add(scenes::kVoiceIdentify, buildIdentifyObjectsScene);
}

}  // namespace pipoca::game
