#include "content/game_data.h"

#include <string>

#include "app/game_manager.h"
#include "app/language.h"
#include "platform/log.h"

namespace pipoca::game {

using platform::Log;
using Scene = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

namespace {

template <class T>
T at(const std::vector<T>& v, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(v.size())) return T{};
    return v[index];
}

}  // namespace

int32_t GameDataScript::introSlot(Scene scene, Sub sub) {
    switch (scene) {
        case Scene::scn_Alphabets:
            return 0;
        case Scene::scn_Numbers:
            return 1;
        case Scene::scn_Colors:
            return 2;
        case Scene::scn_CommunityHelpers:
            return 3;
        case Scene::scn_BodyParts:
            return 4;
        case Scene::scn_Vegetables:
            return 5;
        case Scene::scn_Flowers:
            return 6;
        case Scene::scn_Animals:
            if (sub == Sub::actSub_DomesticAnimal) return 7;
            if (sub == Sub::actSub_WildAnimal) return 8;
            if (sub == Sub::actSub_Birds) return 9;
            return -1;
        case Scene::scn_Fruits:
            return 10;
        case Scene::scn_Shapes:
            return 11;
        default:
            return -1;
    }
}

std::optional<GameDataScript::Served> GameDataScript::served() const {
    switch (currentSceneType) {
        case Scene::scn_Alphabets:
            return Served{&alphabetsCapitalSprites, &alphabetVoiceOvers, &alphabetVoiceOvers,
                          nullptr, nullptr};
        case Scene::scn_Numbers:
            return Served{&numberSprites, &numberVoiceOvers, &numberVoiceOvers, nullptr, nullptr};
        case Scene::scn_Colors:
            return Served{&colorSprites, &colorVoiceOvers, &colorVoiceOvers_Por, &colorNames,
                          &colorNames_Por};
        case Scene::scn_CommunityHelpers:
            return Served{&comHelpersSprites, &comHelpersVoiceOvers, &comHelpersVoiceOvers_Por,
                          &comHelpersNames, &comHelpersNames_Por};
        case Scene::scn_BodyParts:
            return Served{&bodypartsSprites, &bodypartsVoiceOvers, &bodypartsVoiceOvers_Por,
                          &bodypartsNames, &bodypartsNames_Por};
        case Scene::scn_Vegetables:
            return Served{&vegSprites, &vegVoiceOvers, &vegVoiceOvers_Por, &vegNames,
                          &vegNames_Por};
        case Scene::scn_Flowers:
            return Served{&flowersSprites, &flowersVoiceOvers, &flowersVoiceOvers_Por,
                          &flowersNames, &flowersNames_Por};
        case Scene::scn_Animals:
            switch (currentSubActivityType) {
                case Sub::actSub_DomesticAnimal:
                    return Served{&domesticAnimalsSprites, &domesticAnimalsVoiceOvers,
                                  &domesticAnimalsVoiceOvers_Por, &domesticAnimalsNames,
                                  &domesticAnimalsNames_Por};
                case Sub::actSub_WildAnimal:
                    return Served{&wildAnimalsSprites, &wildAnimalsVoiceOvers,
                                  &wildAnimalsVoiceOvers_por, &wildAnimalsNames,
                                  &wildAnimalsNames_Por};
                case Sub::actSub_Birds:
                    return Served{&birdSprites, &birdVoiceOvers, &birdVoiceOvers_Por, &birdNames,
                                  &birdNames_Por};
                default:
                    return std::nullopt;
            }
        case Scene::scn_Fruits:
            return Served{&fruitsSprites, &fruitsVoiceOvers, &fruitsVoiceOvers_Por, &fruitsNames,
                          &fruitsNames_Por};
        case Scene::scn_Shapes:
            return Served{&shapesSprites, &shapesVoiceOvers, &shapesVoiceOvers_Por, &shapesNames,
                          &shapesNames_Por};
        default:
            return std::nullopt;
    }
}

void GameDataScript::awake() {
    auto& app = GameManagerScript::Instance();
    currentSceneType = app.currentSceneType;
    currentSubActivityType = app.currentSubActivityType;

    auto s = served();
    if (!s) return;  // keep the authored count and introduction
    if (currentSceneType == Scene::scn_Numbers) {
        numOfItems = maxNumberCount;
        if (currentSubActivityType == Sub::actSub_Numbers51to100) numOfItems -= 1;
        if (static_cast<int32_t>(numberVoiceOvers.size()) < maxNumberCount)
            Log::info("Voice Activity : Voiceover Count Less than MaxNumber Count");
    } else {
        numOfItems = static_cast<int32_t>(s->sprites->size());
    }
    int32_t slot = introSlot(currentSceneType, currentSubActivityType);
    VO_IntroToGame =
        isPortuguese() ? at(CategoryIntroVoiceOvers_Por, slot) : at(CategoryIntroVoiceOvers, slot);
}

SpriteRef GameDataScript::GetSprite(int32_t index) {
    Log::info("get Sprite");
    auto s = served();
    if (!s) return nullptr;
    if (currentSceneType == Scene::scn_Fruits && index == 3 && isPortuguese())
        return fruitAvocadoSprite;
    return at(*s->sprites, index);
}

SpriteRef GameDataScript::GetNumberSprite(int32_t num) {
    if (currentSceneType != Scene::scn_Numbers) return nullptr;
    if (num == 100) return number100Sprite;
    return at(numberSprites, num);
}

Clip GameDataScript::GetAudioClip(int32_t index) {
    Log::info("index is " + std::to_string(index));
    auto s = served();
    if (!s) return nullptr;
    return at(isPortuguese() ? *s->voicesPor : *s->voices, index);
}

std::optional<std::string> GameDataScript::getName(int32_t index) {
    auto s = served();
    if (!s) return std::nullopt;
    if (!s->names) return std::string();
    return at(isPortuguese() ? *s->namesPor : *s->names, index);
}

}  // namespace pipoca::game
