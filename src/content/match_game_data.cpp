// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/match_game_data.h"

#include "app/game_manager.h"
#include "app/texts.h"
#include "content/lookup.h"
#include "platform/log.h"

namespace pipoca::game {

using platform::Log;
using Scene = SceneTypes::eSceneType;

// `awake` takes its category from here. While the switch is on, loading voices by
// `opened.category` instead could decode a different category from the numbers served.
Scene MatchGameData::servedCategory(const SceneContext& opened) {
    return GameManagerScript::Instance().IsCheatEnabled ? Scene::scn_Numbers : opened.category;
}

namespace {

using M = MatchGameData;
// clang-format off
const M::Category kCategories[] = {
    {Scene::scn_Alphabets, 0, "alphabetsBaseSprites", "alphabetsMatchSprites", nullptr, nullptr,
     "alphabetsVO", "alphabetsVO_Por", nullptr, nullptr},
    {Scene::scn_Numbers, 1, "countBaseSprites", "countMatchSprites", nullptr, nullptr,
     "countVO", "countVO_Por", nullptr, nullptr},
    {Scene::scn_Colors, 2, "colorBaseSprites", "colorMatchSprites", nullptr, nullptr,
     "colorsVO", "colorsVO_Por", "colorObjectVO", "colorObjectVO_Por"},
    {Scene::scn_BodyParts, 3, "bodypartsBaseSprites", nullptr, "bodypartsMatchNames", "bodypartsMatchNames_por",
     "bodypartsVO", "bodypartsVO_Por", nullptr, nullptr},
    {Scene::scn_Animals, 4, "animalBaseSprites", "animalMatchSprites", nullptr, nullptr,
     "animalBaseVO", "animalBaseVO_Por", "animalMatchVO", "animalMatchVO_Por"},
    {Scene::scn_Shapes, 5, "shapeBaseSprites", "shapeSideCountMatchSprites", nullptr, nullptr,
     "shapesVO", "shapesVO_Por", "shapeSidesVO", "shapeSidesVO_Por"},
    {Scene::scn_Fruits, 6, "fruitsBaseSprites", nullptr, "fruitsMatchNames", "fruitsMatchNames_por",
     "fruitsVO", "fruitsVO_Por", nullptr, nullptr},
    {Scene::scn_Flowers, 7, "flowersBaseSprites", nullptr, "flowersMatchNames", "flowersMatchNames_por",
     "flowersVO", "flowersVO_Por", nullptr, nullptr},
    {Scene::scn_Vegetables, 8, "vegBaseSprites", nullptr, "vegMatchNames", "vegMatchNames_por",
     "vegVO", "vegVO_Por", nullptr, nullptr},
};
// This checks the number of rows, not their slots. Each slot indexes `items` unchecked, so slots
// must stay distinct and within 0 to 8.
static_assert(std::size(kCategories) == M::kCategoryCount);
// clang-format on

}  // namespace

std::span<const M::Category> MatchGameData::categories() {
    return kCategories;
}

const M::Category* MatchGameData::categoryOf(Scene scene) {
    return rowOf(categories(), scene);
}

// Slot 0 is also the alphabet's, so a scene with no row gets the alphabet's introduction from
// `GetIntroVO`, not silence.
int32_t MatchGameData::introSlot(Scene scene) {
    const Category* c = categoryOf(scene);
    return c ? c->slot : 0;
}

// Every row names either a `match` or a `names` field, so this tells which of `GetMatchSprite` and
// `GetMatchText` can answer: true for fruits, false for colors and for a scene not served.
bool MatchGameData::isTextCategory(Scene scene) {
    const Category* c = categoryOf(scene);
    return c && c->names;
}

// The pointer leads into this object's own `items`, so it must not outlive the catalogue.
M::Items* MatchGameData::itemsOf(Scene scene) {
    const Category* c = categoryOf(scene);
    return c ? &items[static_cast<size_t>(c->slot)] : nullptr;
}

// The loader must have filled `items` and `shortCategories` before this runs. The count is cleared
// first, so a category that is short or not served ends at 0. Otherwise the left-hand pictures set
// it: ten in `base` give `numOfItems` 10, and the loader has checked that the matches, names and
// voices reach at least that far.
void MatchGameData::awake() {
    numOfItems = 0;
    currentSceneType = servedCategory(openedWith);
    if (const Category* c = served(); c && !shortCategories.has(c->scene))
        numOfItems = static_cast<int32_t>(items[static_cast<size_t>(c->slot)].base.size());
}

MatchGameData::Clip MatchGameData::GetIntroVO() {
    return itemOrNone(currentLanguage().column ? matchIntroVOs_Por : matchIntroVOs,
                      introSlot(currentSceneType));
}

MatchGameData::SpriteRef MatchGameData::GetBaseSprite(int32_t index) {
    Log::info("get Sprite");
    const Category* c = served();
    if (!c) return nullptr;
    // Only the picture changes with the language here; the name and voice of fruit 3 still come
    // from index 3 of their own arrays.
    if (currentSceneType == Scene::scn_Fruits && index == 3 && currentLanguage().column)
        return fruitsAvocadoSprite;
    return itemOrNone(items[static_cast<size_t>(c->slot)].base, index);
}

MatchGameData::SpriteRef MatchGameData::GetMatchSprite(int32_t index) {
    Log::info("get Match Sprite");
    const Category* c = served();
    if (!c || !c->match) return nullptr;
    return itemOrNone(items[static_cast<size_t>(c->slot)].match, index);
}

// The language is read on each call, so a switch in mid-game changes the next name returned, with
// nothing to reload.
std::string MatchGameData::GetMatchText(int32_t index) {
    Log::info("get Match String");
    const Category* c = served();
    if (!c || !c->names) return std::string();
    const Items& row = items[static_cast<size_t>(c->slot)];
    return itemOrNone(currentLanguage().column ? row.namesPor : row.names, index);
}

MatchGameData::Clip MatchGameData::GetAudioClip(int32_t index) {
    const Category* c = served();
    if (!c) return nullptr;
    const Items& row = items[static_cast<size_t>(c->slot)];
    return itemOrNone(currentLanguage().column ? row.voicesPor : row.voices, index);
}

// Colors, animals and shapes have second voices; the other six rows leave the field null and give
// no clip, whatever the index.
MatchGameData::Clip MatchGameData::GetMatchAudioClip(int32_t index) {
    const Category* c = served();
    if (!c || !c->matchVoices) return nullptr;
    const Items& row = items[static_cast<size_t>(c->slot)];
    return itemOrNone(currentLanguage().column ? row.matchVoicesPor : row.matchVoices, index);
}

}  // namespace pipoca::game
