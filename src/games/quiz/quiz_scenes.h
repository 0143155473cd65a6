#pragma once
// The quiz scenes this folder builds; each is a row of the scene table.

namespace pipoca::platform {
class Scene;
}  // namespace pipoca::platform

namespace pipoca::game {

// "game1_voiceidentify" for the category in the app state.
void buildIdentifyObjectsScene(platform::Scene& scene);

// "game3_picturewords" (letters and their words, shape names) and "game3_picturenumber"
// (numbers, colours, fruits, vegetables, flowers) for the category in the app state.
void buildPictureWordsScene(platform::Scene& scene);
void buildPictureNumberScene(platform::Scene& scene);

}  // namespace pipoca::game
