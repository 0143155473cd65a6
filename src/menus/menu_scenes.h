#pragma once
// The menus' scenes: "menuscreen" and "activityselectionscreen". registerMenuScenes adds
// their builders to the registry (replacing any earlier builder of the same name).

namespace pipoca::platform {
class Scene;
class SceneRegistry;
}  // namespace pipoca::platform

namespace pipoca::game {

void buildMenuScene(platform::Scene& scene);
void buildActivitySelectionScene(platform::Scene& scene);

void registerMenuScenes(platform::SceneRegistry& registry);

}  // namespace pipoca::game
