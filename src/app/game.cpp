#include "app/game.h"

#include "app/scene_catalogue.h"
#include "app/splash.h"
#include "games/quiz/quiz_scenes.h"
#include "menus/menu_scenes.h"
#include "platform/engine.h"

namespace pipoca::game {

// Every scene of the catalogue that has a builder; a scene that lands adds its registration here.
void registerGame(platform::Engine& engine) {
    auto& registry = engine.registry();
    registry.add(scenes::kStartup, buildSplashScene);
    registerMenuScenes(registry);
    registerQuizScenes(registry);
    registry.startupScene = scenes::kStartup;
}

}  // namespace pipoca::game
