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

Scene MatchGameData::servedCategory(const SceneContext& opened) {
    return GameManagerScript::Instance().IsCheatEnabled ? Scene::scn_Numbers : opened.category;
}

namespace {

using M = MatchGameData;
// clang-format off
const M::Category kCategories[] = {
    {Scene::scn_Alphabets, 0,
     {"alphabetsBaseSprites", &M::alphabetsBaseSprites}, {"alphabetsMatchSprites", &M::alphabetsMatchSprites}, {}, {},
     {"alphabetsVO", &M::alphabetsVO}, {"alphabetsVO_Por", &M::alphabetsVO_Por}, {}, {}},
    {Scene::scn_Numbers, 1,
     {"countBaseSprites", &M::countBaseSprites}, {"countMatchSprites", &M::countMatchSprites}, {}, {},
     {"countVO", &M::countVO}, {"countVO_Por", &M::countVO_Por}, {}, {}},
    {Scene::scn_Colors, 2,
     {"colorBaseSprites", &M::colorBaseSprites}, {"colorMatchSprites", &M::colorMatchSprites}, {}, {},
     {"colorsVO", &M::colorsVO}, {"colorsVO_Por", &M::colorsVO_Por}, {}, {}},
    {Scene::scn_BodyParts, 3,
     {"bodypartsBaseSprites", &M::bodypartsBaseSprites}, {},
     {"bodypartsMatchNames", &M::bodypartsMatchNames}, {"bodypartsMatchNames_por", &M::bodypartsMatchNames_por},
     {"bodypartsVO", &M::bodypartsVO}, {"bodypartsVO_Por", &M::bodypartsVO_Por}, {}, {}},
    {Scene::scn_Animals, 4,
     {"animalBaseSprites", &M::animalBaseSprites}, {"animalMatchSprites", &M::animalMatchSprites}, {}, {},
     {"animalBaseVO", &M::animalBaseVO}, {"animalBaseVO_Por", &M::animalBaseVO_Por},
     {"animalMatchVO", &M::animalMatchVO}, {"animalMatchVO_Por", &M::animalMatchVO_Por}},
    {Scene::scn_Shapes, 5,
     {"shapeBaseSprites", &M::shapeBaseSprites}, {"shapeSideCountMatchSprites", &M::shapeSideCountMatchSprites}, {}, {},
     {"shapesVO", &M::shapesVO}, {"shapesVO_Por", &M::shapesVO_Por},
     {"shapeSidesVO", &M::shapeSidesVO}, {"shapeSidesVO_Por", &M::shapeSidesVO_Por}},
    {Scene::scn_Fruits, 6,
     {"fruitsBaseSprites", &M::fruitsBaseSprites}, {},
     {"fruitsMatchNames", &M::fruitsMatchNames}, {"fruitsMatchNames_por", &M::fruitsMatchNames_por},
     {"fruitsVO", &M::fruitsVO}, {"fruitsVO_Por", &M::fruitsVO_Por}, {}, {}},
    {Scene::scn_Flowers, 7,
     {"flowersBaseSprites", &M::flowersBaseSprites}, {},
     {"flowersMatchNames", &M::flowersMatchNames}, {"flowersMatchNames_por", &M::flowersMatchNames_por},
     {"flowersVO", &M::flowersVO}, {"flowersVO_Por", &M::flowersVO_Por}, {}, {}},
    {Scene::scn_Vegetables, 8,
     {"vegBaseSprites", &M::vegBaseSprites}, {},
     {"vegMatchNames", &M::vegMatchNames}, {"vegMatchNames_por", &M::vegMatchNames_por},
     {"vegVO", &M::vegVO}, {"vegVO_Por", &M::vegVO_Por}, {}, {}},
};
// clang-format on

}  // namespace

std::span<const M::Category> MatchGameData::categories() {
    return kCategories;
}

const M::Category* MatchGameData::categoryOf(Scene scene) {
    return rowOf(categories(), scene);
}

int32_t MatchGameData::introSlot(Scene scene) {
    const Category* c = categoryOf(scene);
    return c ? c->slot : 0;
}

bool MatchGameData::isTextCategory(Scene scene) {
    const Category* c = categoryOf(scene);
    return c && c->names.member;
}

void MatchGameData::awake() {
    numOfItems = 0;
    currentSceneType = servedCategory(openedWith);
    if (const Category* c = served(); c && !shortCategories.has(c->scene))
        numOfItems = static_cast<int32_t>((this->*c->base.member).size());
}

MatchGameData::Clip MatchGameData::GetIntroVO() {
    return itemOrNone(currentLanguage().column ? matchIntroVOs_Por : matchIntroVOs,
                      introSlot(currentSceneType));
}

MatchGameData::SpriteRef MatchGameData::GetBaseSprite(int32_t index) {
    Log::info("get Sprite");
    const Category* c = served();
    if (!c) return nullptr;
    if (currentSceneType == Scene::scn_Fruits && index == 3 && currentLanguage().column)
        return fruitsAvocadoSprite;
    return itemOrNone(this->*c->base.member, index);
}

MatchGameData::SpriteRef MatchGameData::GetMatchSprite(int32_t index) {
    Log::info("get Match Sprite");
    const Category* c = served();
    if (!c || !c->match.member) return nullptr;
    return itemOrNone(this->*c->match.member, index);
}

std::string MatchGameData::GetMatchText(int32_t index) {
    Log::info("get Match String");
    const Category* c = served();
    if (!c || !c->names.member) return std::string();
    return itemOrNone(this->*(currentLanguage().column ? c->namesPor.member : c->names.member),
                      index);
}

MatchGameData::Clip MatchGameData::GetAudioClip(int32_t index) {
    const Category* c = served();
    if (!c) return nullptr;
    return itemOrNone(this->*(currentLanguage().column ? c->voicesPor.member : c->voices.member),
                      index);
}

MatchGameData::Clip MatchGameData::GetMatchAudioClip(int32_t index) {
    const Category* c = served();
    if (!c || !c->matchVoices.member) return nullptr;
    return itemOrNone(
        this->*(currentLanguage().column ? c->matchVoicesPor.member : c->matchVoices.member),
        index);
}

}  // namespace pipoca::game
