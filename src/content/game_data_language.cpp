#include "content/game_data_language.h"

#include <string>

#include "app/game_manager.h"
#include "app/language.h"
#include "platform/log.h"

namespace pipoca::game {

using platform::Log;
using Scene = SceneTypes::eSceneType;

namespace {

template <class T>
T at(const std::vector<T>& v, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(v.size())) return T{};
    return v[index];
}

}  // namespace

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
    return at(englishAlphabetSprites, index);
}

SpriteRef GameDataLanguageScript::GetSprite(int32_t index) {
    Log::info("get Sprite");
    if (currentSceneType == Scene::scn_Alphabets)
        return index < numOfItems ? at(englishAlphabetSprites, index) : nullptr;
    if (currentSceneType == Scene::scn_Numbers) return at(numberSprites, index);
    return nullptr;
}

SpriteRef GameDataLanguageScript::GetNumberSprite(int32_t num) {
    if (currentSceneType != Scene::scn_Numbers) return nullptr;
    if (num == 100) return number100Sprite;
    return at(numberSprites, num);
}

Clip GameDataLanguageScript::GetAudioClip(int32_t index) {
    Log::info("index is " + std::to_string(index));
    switch (currentSceneType) {
        case Scene::scn_Alphabets:
        case Scene::scn_AlphabetWriting:
        case Scene::scn_CursiveWriting:
            return at(pickRef(englishVoiceOvers, portugeseVoiceOvers), index);
        case Scene::scn_Numbers:
            return at(pickRef(numberVoiceOvers, numberVoiceOvers_Por), index);
        default:
            return nullptr;
    }
}

Clip GameDataLanguageScript::GetLetterAudioClip(int32_t index) {
    if (currentSceneType != Scene::scn_Alphabets) return nullptr;
    return at(englishVoiceOvers, index);
}

}  // namespace pipoca::game
