#pragma once
// The tracing scenes this folder builds.

#include "platform/scene.h"

namespace pipoca::game {

// "game4_connectthedots": the dot pictures one after another.
void buildConnectTheDotsScene(platform::Scene& scene);
// "game5_alphabetwriting": print capitals A to Z.
void buildAlphabetWritingScene(platform::Scene& scene);
// "game6_cursivewriting": joined lowercase cursive a to z.
void buildCursiveWritingScene(platform::Scene& scene);

}  // namespace pipoca::game
