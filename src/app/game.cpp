#include "app/game.h"

#include "app/scene_catalogue.h"
#include "app/splash.h"
#include "app/welcome_menu.h"
#include "platform/engine.h"

namespace pipoca::game {

// One line per scene of the catalogue that has a builder. Scenes that later land add their
// line here; the welcome screen stands in for the main menu until the main menu does.
void registerGame(platform::Engine& engine) {
    auto& registry = engine.registry();
    registry.add(scenes::kStartup, buildSplashScene);
    registry.add(scenes::kMenu, buildWelcomeMenuScene);
    registry.startupScene = scenes::kStartup;
}

}  // namespace pipoca::game
