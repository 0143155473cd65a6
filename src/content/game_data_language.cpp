// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/game_data_language.h"

#include <string>

#include "app/game_manager.h"
#include "app/texts.h"
#include "content/lookup.h"
#include "platform/log.h"

namespace pipoca::game {

using platform::Log;
using Scene = SceneTypes::eSceneType;

namespace {

using G = GameDataLanguageScript;
// Serves the pictures and voices of letters and numbers from a table of two rows. `awake` fixes
// the item count and introduction from the category the scene was opened with, so openedWith and
// the item lists must be filled before it runs. Pictures are found by the scene a row belongs to,
// voices by the row's list of speakers, which lets the two writing scenes use the letter voices
// without rows of their own.
const Scene kLetterSpeakers[] = {Scene::scn_Alphabets, Scene::scn_AlphabetWriting,
                                 Scene::scn_CursiveWriting};
const Scene kNumberSpeakers[] = {Scene::scn_Numbers};
// clang-format off
const G::Category kCategories[] = {
    {Scene::scn_Alphabets, kLetterSpeakers, true, 26, 0, G::kLetters,
     "englishAlphabetSprites", "englishVoiceOvers", "portugeseVoiceOvers",
     "VO_IntroToEnglishAlphabets", "VO_IntroToEnglishAlphabets_Por"},
    {Scene::scn_Numbers, kNumberSpeakers, false, 10, 101, G::kNumbers,
     "numberSprites", "numberVoiceOvers", "numberVoiceOvers_Por",
     "VO_IntroToNumbers", "VO_IntroToNumbers_Por"},
};
// clang-format on

}  // namespace

std::span<const G::Category> GameDataLanguageScript::categories() {
    return kCategories;
}

const G::Category* GameDataLanguageScript::shownBy(Scene scene) {
    return rowOf(categories(), scene);
}

// The speaker lists share no scene, so the order of the rows does not matter. AlphabetWriting, for
// instance, finds the alphabets row here.
const G::Category* GameDataLanguageScript::spokenBy(Scene scene) {
    for (const Category& c : kCategories)
        for (Scene s : c.speakers)
            if (s == scene) return &c;
    return nullptr;
}

void GameDataLanguageScript::awake() {
    currentSceneType = openedWith.category;
    const Category* c = shownBy(currentSceneType);
    // A scene with no row passes both branches and keeps the count and introduction it already
    // had.
    if (c && shortCategories.has(c->scene)) {
        numOfItems = 0;
        VO_IntroToGame = nullptr;
    } else if (c) {
        const Items& row = items[c->row];
        numOfItems = static_cast<int32_t>(row.sprites.size());
        VO_IntroToGame = currentLanguage().column ? row.introPor : row.intro;
    }
}

SpriteRef GameDataLanguageScript::GetAlphabetSprite(int32_t index) {
    Log::info("get Sprite");
    // The count is checked as well as the list, so a short category, whose count is 0, shows no
    // letter even if some pictures were loaded.
    if (currentSceneType != Scene::scn_Alphabets || index >= numOfItems) return nullptr;
    return itemOrNone(letters().sprites, index);
}

SpriteRef GameDataLanguageScript::GetSprite(int32_t index) {
    Log::info("get Sprite");
    const Category* c = shownBy(currentSceneType);
    // Only rows with countBound stop at numOfItems; for the others the length of the picture list
    // is the only upper limit.
    if (!c || (c->countBound && index >= numOfItems)) return nullptr;
    return itemOrNone(items[c->row].sprites, index);
}

SpriteRef GameDataLanguageScript::GetNumberSprite(int32_t num) {
    if (currentSceneType != Scene::scn_Numbers) return nullptr;
    return numberPicture(numbers().sprites, number100Sprite, num);
}

Clip GameDataLanguageScript::GetAudioClip(int32_t index) {
    Log::info("index is " + std::to_string(index));
    // Voices are not limited by numOfItems, which `awake` does not set for the writing scenes.
    const Category* c = spokenBy(currentSceneType);
    if (!c) return nullptr;
    const Items& row = items[c->row];
    return itemOrNone(currentLanguage().column ? row.voicesPor : row.voices, index);
}

// Takes `voices` whatever the current language, unlike GetAudioClip, and answers in the alphabets
// scene only, not in the writing scenes.
Clip GameDataLanguageScript::GetLetterAudioClip(int32_t index) {
    if (currentSceneType != Scene::scn_Alphabets) return nullptr;
    return itemOrNone(letters().voices, index);
}

}  // namespace pipoca::game
