#include "content/game_data_language.h"

#include <string>

#include "app/game_manager.h"
#include "app/language.h"
#include "content/lookup.h"
#include "platform/log.h"

namespace pipoca::game {

using platform::Log;
using Scene = SceneTypes::eSceneType;

void GameDataLanguageScript::awake() {
    currentSceneType = GameManagerScript::Instance().currentSceneType;
    if (currentSceneType == Scene::scn_Numbers) {
        numOfItems = static_cast<int32_t>(numberSprites.size());
        VO_IntroToGame = pick(VO_IntroToNumbers, VO_IntroToNumbers_Por);
    } else if (currentSceneType == Scene::scn_Alphabets) {
        numOfItems = static_cast<int32_t>(englishAlphabetSprites.size());
        VO_IntroToGame = pick(VO_IntroToEnglishAlphabets, VO_IntroToEnglishAlphabets_Por);
    }
}

SpriteRef GameDataLanguageScript::GetAlphabetSprite(int32_t index) {
    Log::info("get Sprite");
    if (currentSceneType != Scene::scn_Alphabets || index >= numOfItems) return nullptr;
    return itemOrNone(englishAlphabetSprites, index);
}

SpriteRef GameDataLanguageScript::GetSprite(int32_t index) {
    Log::info("get Sprite");
    if (currentSceneType == Scene::scn_Alphabets)
        return index < numOfItems ? itemOrNone(englishAlphabetSprites, index) : nullptr;
    if (currentSceneType == Scene::scn_Numbers) return itemOrNone(numberSprites, index);
    return nullptr;
}

SpriteRef GameDataLanguageScript::GetNumberSprite(int32_t num) {
    if (currentSceneType != Scene::scn_Numbers) return nullptr;
    if (num == 100) return number100Sprite;
    return itemOrNone(numberSprites, num);
}

Clip GameDataLanguageScript::GetAudioClip(int32_t index) {
    Log::info("index is " + std::to_string(index));
    switch (currentSceneType) {
        case Scene::scn_Alphabets:
        case Scene::scn_AlphabetWriting:
        case Scene::scn_CursiveWriting:
            return itemOrNone(pickRef(englishVoiceOvers, portugeseVoiceOvers), index);
        case Scene::scn_Numbers:
            return itemOrNone(pickRef(numberVoiceOvers, numberVoiceOvers_Por), index);
        default:
            return nullptr;
    }
}

Clip GameDataLanguageScript::GetLetterAudioClip(int32_t index) {
    if (currentSceneType != Scene::scn_Alphabets) return nullptr;
    return itemOrNone(englishVoiceOvers, index);
}

}  // namespace pipoca::game
