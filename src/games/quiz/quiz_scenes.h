#pragma once
// The quiz scenes this folder builds; each is a row of the scene table.

namespace pipoca::platform {
class Scene;
}  // namespace pipoca::platform

namespace pipoca::game {

// "game1_voiceidentify" for the category in the app state.
void buildIdentifyObjectsScene(platform::Scene& scene);

}  // namespace pipoca::game
