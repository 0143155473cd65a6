// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/game_data.h"

#include <string>

#include "app/game_manager.h"
#include "app/texts.h"
#include "content/lookup.h"
#include "platform/log.h"

namespace pipoca::game {

using platform::Log;
using Scene = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

namespace {

using G = GameDataScript;
// clang-format off
const G::Category kCategories[] = {
    {Scene::scn_Alphabets, true, Sub::actSub_Animals, 0,
     {"alphabetsCapitalSprites", &G::alphabetsCapitalSprites}, {"alphabetVoiceOvers", &G::alphabetVoiceOvers}, {}, {}, {}},
    {Scene::scn_Numbers, true, Sub::actSub_Animals, 1,
     {"numberSprites", &G::numberSprites}, {"numberVoiceOvers", &G::numberVoiceOvers}, {}, {}, {}},
    {Scene::scn_Colors, true, Sub::actSub_Animals, 2,
     {"colorSprites", &G::colorSprites}, {"colorVoiceOvers", &G::colorVoiceOvers},
     {"colorVoiceOvers_Por", &G::colorVoiceOvers_Por}, {"colorNames", &G::colorNames}, {"colorNames_Por", &G::colorNames_Por}},
    {Scene::scn_CommunityHelpers, true, Sub::actSub_Animals, 3,
     {"comHelpersSprites", &G::comHelpersSprites}, {"comHelpersVoiceOvers", &G::comHelpersVoiceOvers},
     {"comHelpersVoiceOvers_Por", &G::comHelpersVoiceOvers_Por}, {"comHelpersNames", &G::comHelpersNames}, {"comHelpersNames_Por", &G::comHelpersNames_Por}},
    {Scene::scn_BodyParts, true, Sub::actSub_Animals, 4,
     {"bodypartsSprites", &G::bodypartsSprites}, {"bodypartsVoiceOvers", &G::bodypartsVoiceOvers},
     {"bodypartsVoiceOvers_Por", &G::bodypartsVoiceOvers_Por}, {"bodypartsNames", &G::bodypartsNames}, {"bodypartsNames_Por", &G::bodypartsNames_Por}},
    {Scene::scn_Vegetables, true, Sub::actSub_Animals, 5,
     {"vegSprites", &G::vegSprites}, {"vegVoiceOvers", &G::vegVoiceOvers},
     {"vegVoiceOvers_Por", &G::vegVoiceOvers_Por}, {"vegNames", &G::vegNames}, {"vegNames_Por", &G::vegNames_Por}},
    {Scene::scn_Flowers, true, Sub::actSub_Animals, 6,
     {"flowersSprites", &G::flowersSprites}, {"flowersVoiceOvers", &G::flowersVoiceOvers},
     {"flowersVoiceOvers_Por", &G::flowersVoiceOvers_Por}, {"flowersNames", &G::flowersNames}, {"flowersNames_Por", &G::flowersNames_Por}},
    {Scene::scn_Animals, false, Sub::actSub_DomesticAnimal, 7,
     {"domesticAnimalsSprites", &G::domesticAnimalsSprites}, {"domesticAnimalsVoiceOvers", &G::domesticAnimalsVoiceOvers},
     {"domesticAnimalsVoiceOvers_Por", &G::domesticAnimalsVoiceOvers_Por}, {"domesticAnimalsNames", &G::domesticAnimalsNames}, {"domesticAnimalsNames_Por", &G::domesticAnimalsNames_Por}},
    {Scene::scn_Animals, false, Sub::actSub_WildAnimal, 8,
     {"wildAnimalsSprites", &G::wildAnimalsSprites}, {"wildAnimalsVoiceOvers", &G::wildAnimalsVoiceOvers},
     {"wildAnimalsVoiceOvers_por", &G::wildAnimalsVoiceOvers_por}, {"wildAnimalsNames", &G::wildAnimalsNames}, {"wildAnimalsNames_Por", &G::wildAnimalsNames_Por}},
    {Scene::scn_Animals, false, Sub::actSub_Birds, 9,
     {"birdSprites", &G::birdSprites}, {"birdVoiceOvers", &G::birdVoiceOvers},
     {"birdVoiceOvers_Por", &G::birdVoiceOvers_Por}, {"birdNames", &G::birdNames}, {"birdNames_Por", &G::birdNames_Por}},
    {Scene::scn_Fruits, true, Sub::actSub_Animals, 10,
     {"fruitsSprites", &G::fruitsSprites}, {"fruitsVoiceOvers", &G::fruitsVoiceOvers},
     {"fruitsVoiceOvers_Por", &G::fruitsVoiceOvers_Por}, {"fruitsNames", &G::fruitsNames}, {"fruitsNames_Por", &G::fruitsNames_Por}},
    {Scene::scn_Shapes, true, Sub::actSub_Animals, 11,
     {"shapesSprites", &G::shapesSprites}, {"shapesVoiceOvers", &G::shapesVoiceOvers},
     {"shapesVoiceOvers_Por", &G::shapesVoiceOvers_Por}, {"shapesNames", &G::shapesNames}, {"shapesNames_Por", &G::shapesNames_Por}},
};
// clang-format on

}  // namespace

std::span<const G::Category> GameDataScript::categories() {
    return kCategories;
}

const G::Category* GameDataScript::categoryOf(Scene scene, Sub sub) {
    for (const Category& c : kCategories)
        if (c.scene == scene && (c.anySub || c.sub == sub)) return &c;
    return nullptr;
}

int32_t GameDataScript::introSlot(Scene scene, Sub sub) {
    const Category* c = categoryOf(scene, sub);
    return c ? c->slot : -1;
}

void GameDataScript::awake() {
    currentSceneType = openedWith.category;
    currentSubActivityType = openedWith.subActivity;

    const Category* s = served();
    if (!s) return;  // keep the authored count and introduction
    if (servesShort()) {
        numOfItems = 0;
        VO_IntroToGame = nullptr;
        return;
    }
    if (currentSceneType == Scene::scn_Numbers) {
        numOfItems = maxNumberCount;
        if (currentSubActivityType == Sub::actSub_Numbers51to100) numOfItems -= 1;
        if (static_cast<int32_t>(numberVoiceOvers.size()) < maxNumberCount)
            Log::info("Voice Activity : Voiceover Count Less than MaxNumber Count");
    } else {
        numOfItems = static_cast<int32_t>((this->*s->sprites.member).size());
    }
    int32_t slot = introSlot(currentSceneType, currentSubActivityType);
    VO_IntroToGame = currentLanguage().column ? itemOrNone(CategoryIntroVoiceOvers_Por, slot)
                                              : itemOrNone(CategoryIntroVoiceOvers, slot);
}

SpriteRef GameDataScript::GetSprite(int32_t index) {
    Log::info("get Sprite");
    const Category* s = served();
    if (!s) return nullptr;
    if (currentSceneType == Scene::scn_Fruits && index == 3 && currentLanguage().column)
        return fruitAvocadoSprite;
    return itemOrNone(this->*s->sprites.member, index);
}

SpriteRef GameDataScript::GetNumberSprite(int32_t num) {
    if (currentSceneType != Scene::scn_Numbers) return nullptr;
    return numberPicture(numberSprites, number100Sprite, num);
}

Clip GameDataScript::GetAudioClip(int32_t index) {
    Log::info("index is " + std::to_string(index));
    const Category* s = served();
    if (!s) return nullptr;
    bool own = currentLanguage().column && s->voicesPor.member;
    return itemOrNone(this->*(own ? s->voicesPor.member : s->voices.member), index);
}

std::optional<std::string> GameDataScript::getName(int32_t index) {
    const Category* s = served();
    if (!s) return std::nullopt;
    if (!s->names.member) return std::string();
    return itemOrNone(this->*(currentLanguage().column ? s->namesPor.member : s->names.member),
                      index);
}

}  // namespace pipoca::game
