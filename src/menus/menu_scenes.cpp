/*
 * Registers the builders of the menu and activity selection scenes under their catalogue names.
 */
#include "menus/menu_scenes.h"

#include "app/scene_catalogue.h"
#include "platform/scene.h"

namespace pipoca::game {

void registerMenuScenes(platform::SceneRegistry& registry) {
    registry.add(scenes::kMenu, buildMenuScene);
    registry.add(scenes::kActivitySelection, buildActivitySelectionScene);
}

}  // namespace pipoca::game
