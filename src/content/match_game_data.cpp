#include "content/match_game_data.h"

#include "app/game_manager.h"
#include "app/language.h"
#include "content/lookup.h"
#include "platform/log.h"

namespace pipoca::game {

using platform::Log;
using Scene = SceneTypes::eSceneType;

Scene MatchGameData::servedCategory() {
    auto& app = GameManagerScript::Instance();
    return app.IsCheatEnabled ? Scene::scn_Numbers : app.currentSceneType;
}

int32_t MatchGameData::introSlot(Scene scene) {
    switch (scene) {
        case Scene::scn_Alphabets:
            return 0;
        case Scene::scn_Numbers:
            return 1;
        case Scene::scn_Colors:
            return 2;
        case Scene::scn_BodyParts:
            return 3;
        case Scene::scn_Animals:
            return 4;
        case Scene::scn_Shapes:
            return 5;
        case Scene::scn_Fruits:
            return 6;
        case Scene::scn_Flowers:
            return 7;
        case Scene::scn_Vegetables:
            return 8;
        default:
            return 0;
    }
}

bool MatchGameData::isTextCategory(Scene scene) {
    return scene == Scene::scn_Fruits || scene == Scene::scn_Vegetables ||
           scene == Scene::scn_Flowers || scene == Scene::scn_BodyParts;
}

bool MatchGameData::served(Served& s) const {
    switch (currentSceneType) {
        case Scene::scn_Alphabets:
            s = {&alphabetsBaseSprites, &alphabetsMatchSprites, nullptr, nullptr,
                 &alphabetsVO,          &alphabetsVO_Por,       nullptr, nullptr};
            return true;
        case Scene::scn_Numbers:
            s = {&countBaseSprites, &countMatchSprites, nullptr, nullptr,
                 &countVO,          &countVO_Por,       nullptr, nullptr};
            return true;
        case Scene::scn_Colors:
            s = {&colorBaseSprites, &colorMatchSprites, nullptr, nullptr,
                 &colorsVO,         &colorsVO_Por,      nullptr, nullptr};
            return true;
        case Scene::scn_Animals:
            s = {&animalBaseSprites, &animalMatchSprites, nullptr,        nullptr,
                 &animalBaseVO,      &animalBaseVO_Por,   &animalMatchVO, &animalMatchVO_Por};
            return true;
        case Scene::scn_Shapes:
            s = {&shapeBaseSprites, &shapeSideCountMatchSprites,
                 nullptr,           nullptr,
                 &shapesVO,         &shapesVO_Por,
                 nullptr,           nullptr};
            return true;
        case Scene::scn_Fruits:
            s = {&fruitsBaseSprites, nullptr,       &fruitsMatchNames, &fruitsMatchNames_por,
                 &fruitsVO,          &fruitsVO_Por, nullptr,           nullptr};
            return true;
        case Scene::scn_Vegetables:
            s = {&vegBaseSprites, nullptr,    &vegMatchNames, &vegMatchNames_por,
                 &vegVO,          &vegVO_Por, nullptr,        nullptr};
            return true;
        case Scene::scn_Flowers:
            s = {&flowersBaseSprites,
                 nullptr,
                 &flowersMatchNames,
                 &flowersMatchNames_por,
                 &flowersVO,
                 &flowersVO_Por,
                 nullptr,
                 nullptr};
            return true;
        case Scene::scn_BodyParts:
            s = {&bodypartsBaseSprites,
                 nullptr,
                 &bodypartsMatchNames,
                 &bodypartsMatchNames_por,
                 &bodypartsVO,
                 &bodypartsVO_Por,
                 nullptr,
                 nullptr};
            return true;
        default:
            return false;
    }
}

void MatchGameData::awake() {
    numOfItems = 0;
    currentSceneType = servedCategory();
    Served s;
    if (served(s)) numOfItems = static_cast<int32_t>(s.base->size());
}

MatchGameData::Clip MatchGameData::GetIntroVO() {
    return itemOrNone(isPortuguese() ? matchIntroVOs_Por : matchIntroVOs,
                      introSlot(currentSceneType));
}

MatchGameData::SpriteRef MatchGameData::GetBaseSprite(int32_t index) {
    Log::info("get Sprite");
    Served s;
    if (!served(s)) return nullptr;
    if (currentSceneType == Scene::scn_Fruits && index == 3 && isPortuguese())
        return fruitsAvocadoSprite;
    return itemOrNone(*s.base, index);
}

MatchGameData::SpriteRef MatchGameData::GetMatchSprite(int32_t index) {
    Log::info("get Match Sprite");
    Served s;
    if (!served(s) || !s.match) return nullptr;
    return itemOrNone(*s.match, index);
}

std::string MatchGameData::GetMatchText(int32_t index) {
    Log::info("get Match String");
    Served s;
    if (!served(s) || !s.names) return std::string();
    return itemOrNone(isPortuguese() ? *s.namesPor : *s.names, index);
}

MatchGameData::Clip MatchGameData::GetAudioClip(int32_t index) {
    Served s;
    if (!served(s)) return nullptr;
    return itemOrNone(isPortuguese() ? *s.voicesPor : *s.voices, index);
}

MatchGameData::Clip MatchGameData::GetMatchAudioClip(int32_t index) {
    Served s;
    if (!served(s) || !s.matchVoices) return nullptr;
    return itemOrNone(isPortuguese() ? *s.matchVoicesPor : *s.matchVoices, index);
}

}  // namespace pipoca::game
