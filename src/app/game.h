#pragma once
// Entry point of the game code: registers every scene with the engine and names the
// start-up scene. Called once by main (and by tests) before the engine starts.

namespace pipoca::platform {
class Engine;
}

namespace pipoca::game {

void registerGame(platform::Engine& engine);

}  // namespace pipoca::game
