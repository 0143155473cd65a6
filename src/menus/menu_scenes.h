#pragma once
// The menus' scenes, "menuscreen" and "activityselectionscreen"; rows of the scene table.

namespace pipoca::platform {
class Scene;
}  // namespace pipoca::platform

namespace pipoca::game {

void buildMenuScene(platform::Scene& scene);
void buildActivitySelectionScene(platform::Scene& scene);
void buildGrownUpsScene(platform::Scene& scene);
void buildCreditsScene(platform::Scene& scene);
void buildGoodbyeScene(platform::Scene& scene);

}  // namespace pipoca::game
