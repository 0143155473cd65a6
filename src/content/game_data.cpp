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
     "alphabetsCapitalSprites", "alphabetVoiceOvers", nullptr, nullptr, nullptr},
    {Scene::scn_Numbers, true, Sub::actSub_Animals, 1,
     "numberSprites", "numberVoiceOvers", nullptr, nullptr, nullptr},
    {Scene::scn_Colors, true, Sub::actSub_Animals, 2,
     "colorSprites", "colorVoiceOvers", "colorVoiceOvers_Por", "colorNames", "colorNames_Por"},
    {Scene::scn_CommunityHelpers, true, Sub::actSub_Animals, 3,
     "comHelpersSprites", "comHelpersVoiceOvers", "comHelpersVoiceOvers_Por", "comHelpersNames", "comHelpersNames_Por"},
    {Scene::scn_BodyParts, true, Sub::actSub_Animals, 4,
     "bodypartsSprites", "bodypartsVoiceOvers", "bodypartsVoiceOvers_Por", "bodypartsNames", "bodypartsNames_Por"},
    {Scene::scn_Vegetables, true, Sub::actSub_Animals, 5,
     "vegSprites", "vegVoiceOvers", "vegVoiceOvers_Por", "vegNames", "vegNames_Por"},
    {Scene::scn_Flowers, true, Sub::actSub_Animals, 6,
     "flowersSprites", "flowersVoiceOvers", "flowersVoiceOvers_Por", "flowersNames", "flowersNames_Por"},
    {Scene::scn_Animals, false, Sub::actSub_DomesticAnimal, 7,
     "domesticAnimalsSprites", "domesticAnimalsVoiceOvers", "domesticAnimalsVoiceOvers_Por", "domesticAnimalsNames", "domesticAnimalsNames_Por"},
    {Scene::scn_Animals, false, Sub::actSub_WildAnimal, 8,
     "wildAnimalsSprites", "wildAnimalsVoiceOvers", "wildAnimalsVoiceOvers_por", "wildAnimalsNames", "wildAnimalsNames_Por"},
    {Scene::scn_Animals, false, Sub::actSub_Birds, 9,
     "birdSprites", "birdVoiceOvers", "birdVoiceOvers_Por", "birdNames", "birdNames_Por"},
    {Scene::scn_Fruits, true, Sub::actSub_Animals, 10,
     "fruitsSprites", "fruitsVoiceOvers", "fruitsVoiceOvers_Por", "fruitsNames", "fruitsNames_Por"},
    {Scene::scn_Shapes, true, Sub::actSub_Animals, 11,
     "shapesSprites", "shapesVoiceOvers", "shapesVoiceOvers_Por", "shapesNames", "shapesNames_Por"},
};
// clang-format on

}  // namespace

std::span<const G::Category> GameDataScript::categories() {
    return kCategories;
}

// The first matching row wins, and `sub` is ignored where anySub is set. Animals has three rows
// told apart by sub-activity, so Animals with a sub-activity outside those three gives null.
const G::Category* GameDataScript::categoryOf(Scene scene, Sub sub) {
    for (const Category& c : kCategories)
        if (c.scene == scene && (c.anySub || c.sub == sub)) return &c;
    return nullptr;
}

// The pointer leads into this object's own array, so filling the row through it changes what the
// lookups return. The table's slots run from 0 to 11, within the 12 of kSlots.
G::Items* GameDataScript::itemsOf(Scene scene, Sub sub) {
    const Category* c = categoryOf(scene, sub);
    return c ? &items[static_cast<size_t>(c->slot)] : nullptr;
}

int32_t GameDataScript::introSlot(Scene scene, Sub sub) {
    const Category* c = categoryOf(scene, sub);
    return c ? c->slot : -1;
}

// Needs openedWith set and the item lists filled beforehand: the count is taken from the list
// sizes here, and items added later do not change it.
void GameDataScript::awake() {
    currentSceneType = openedWith.category;
    currentSubActivityType = openedWith.subActivity;

    const Category* s = served();
    if (!s) return;  // keep the authored count and introduction
    // Tested before any counting, so a short category ends with zero items and no introduction
    // even if part of its lists was loaded.
    if (servesShort()) {
        numOfItems = 0;
        VO_IntroToGame = nullptr;
        return;
    }
    if (currentSceneType == Scene::scn_Numbers) {
        // The number pictures are single digits, so their list size says nothing about how many
        // numbers there are; the count comes from maxNumberCount instead. If that is 101, the 51
        // to 100 sub-activity gets 100 items and the others 101.
        numOfItems = maxNumberCount;
        if (currentSubActivityType == Sub::actSub_Numbers51to100) numOfItems -= 1;
        // Only logged, the count stays as it is: a number beyond the voices gets no clip from
        // GetAudioClip.
        if (static_cast<int32_t>(items[kNumbersSlot].voices.size()) < maxNumberCount)
            Log::info("Voice Activity : Voiceover Count Less than MaxNumber Count");
    } else {
        numOfItems = static_cast<int32_t>(items[static_cast<size_t>(s->slot)].sprites.size());
    }
    // The slot cannot be -1 here, since a category without a row has already returned. An
    // introduction list too short for the slot gives no voice.
    int32_t slot = introSlot(currentSceneType, currentSubActivityType);
    VO_IntroToGame = currentLanguage().column ? itemOrNone(CategoryIntroVoiceOvers_Por, slot)
                                              : itemOrNone(CategoryIntroVoiceOvers, slot);
}

SpriteRef GameDataScript::GetSprite(int32_t index) {
    Log::info("get Sprite");
    const Category* s = served();
    if (!s) return nullptr;
    // Only the picture at index 3 is swapped, and only in a language with a nonzero column. The
    // test comes before the list lookup, so the list's own entry 3 is never used there.
    if (currentSceneType == Scene::scn_Fruits && index == 3 && currentLanguage().column)
        return fruitAvocadoSprite;
    return itemOrNone(items[static_cast<size_t>(s->slot)].sprites, index);
}

// The scene test alone settles the category, so the numbers row is read directly without going
// through `served`.
SpriteRef GameDataScript::GetNumberSprite(int32_t num) {
    if (currentSceneType != Scene::scn_Numbers) return nullptr;
    return numberPicture(items[kNumbersSlot].sprites, number100Sprite, num);
}

Clip GameDataScript::GetAudioClip(int32_t index) {
    Log::info("index is " + std::to_string(index));
    const Category* s = served();
    if (!s) return nullptr;
    const Items& row = items[static_cast<size_t>(s->slot)];
    // A row without a voicesPor field name has nothing in its second list, so its `voices` are
    // used in each language. With a nonzero column, colours read voicesPor while numbers stay with
    // `voices`.
    bool own = currentLanguage().column && s->voicesPor;
    return itemOrNone(own ? row.voicesPor : row.voices, index);
}

std::optional<std::string> GameDataScript::getName(int32_t index) {
    const Category* s = served();
    if (!s) return std::nullopt;
    // Decided by the table and not by the lists: letters and numbers have no names field and
    // answer with an empty text, which a caller can tell from the nullopt of a category that is
    // not served.
    if (!s->names) return std::string();
    const Items& row = items[static_cast<size_t>(s->slot)];
    return itemOrNone(currentLanguage().column ? row.namesPor : row.names, index);
}

}  // namespace pipoca::game
