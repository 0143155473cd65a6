// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/word_select_data.h"

#include "app/game_manager.h"
#include "app/texts.h"
#include "platform/log.h"

namespace pipoca::game {

using platform::Log;
using Scene = SceneTypes::eSceneType;

namespace {

using W = WordSelectData;
using Count = W::Count;
// clang-format off
const W::Category kCategories[] = {
    {Scene::scn_Alphabets, -1, 2, Count::Titles, Count::Options,
     {"alphabetsSprites", &W::alphabetsSprites},
     {"alphabetsVO", &W::alphabetsVO}, {"alphabetsVO_Por", &W::alphabetsVO_Por},
     {"itemSprites", &W::itemSprites}, {"itemSprites_por", &W::itemSprites_por},
     {"itemNames", &W::itemNames}, {"itemNames_por", &W::itemNames_por},
     {"itemsVO", &W::itemsVO}, {"itemsVO_Por", &W::itemsVO_Por},
     {"alphabetStartsWithVO", &W::alphabetStartsWithVO}, {"alphabetStartsWithVO_Por", &W::alphabetStartsWithVO_Por}},
    {Scene::scn_Numbers, 6, 1, Count::Options, Count::Titles,
     {"countItemSprites", &W::countItemSprites}, {}, {},
     {"numberSprites", &W::numberSprites}, {}, {}, {},
     {"countItemsVO", &W::countItemsVO}, {"countItemsVO_Por", &W::countItemsVO_Por}, {}, {}},
    {Scene::scn_Colors, 2, 1, Count::Options, Count::Titles,
     {"colorItemSprites", &W::colorItemSprites}, {}, {},
     {"colorSprites", &W::colorSprites}, {}, {}, {},
     {"colorsVO", &W::colorsVO}, {"colorsVO_Por", &W::colorsVO_Por}, {}, {}},
    {Scene::scn_Vegetables, 3, 1, Count::Options, Count::Titles,
     {"vegItemSprites", &W::vegItemSprites}, {}, {},
     {"vegColorSprites", &W::vegColorSprites}, {}, {}, {},
     {"vegcolorVO", &W::vegcolorVO}, {"vegcolorVO_Por", &W::vegcolorVO_Por}, {}, {}},
    {Scene::scn_Shapes, 4, 1, Count::Titles, Count::Names,
     {"shapesSprites", &W::shapesSprites}, {}, {},
     {}, {}, {"shapesNames", &W::shapesNames}, {"shapesNames_por", &W::shapesNames_por},
     {"shapesVO", &W::shapesVO}, {"shapesVO_Por", &W::shapesVO_Por}, {}, {}},
    {Scene::scn_Fruits, 1, 1, Count::Options, Count::Titles,
     {"fruitItemSprites", &W::fruitItemSprites}, {}, {},
     {"fruitColorSprites", &W::fruitColorSprites}, {}, {}, {},
     {"fruitcolorVO", &W::fruitcolorVO}, {"fruitcolorVO_Por", &W::fruitcolorVO_Por}, {}, {}},
    {Scene::scn_Flowers, 0, 1, Count::Options, Count::Titles,
     {"flowerItemSprites", &W::flowerItemSprites}, {}, {},
     {"flowerColorSprites", &W::flowerColorSprites}, {}, {}, {},
     {"flowercolorVO", &W::flowercolorVO}, {"flowercolorVO_Por", &W::flowercolorVO_Por}, {}, {}},
};
// clang-format on

// The words of the letter game: their names stand for every category without names of its own.
const W::Category& words() {
    return kCategories[0];
}

}  // namespace

std::span<const W::Category> WordSelectData::categories() {
    return kCategories;
}

const W::Category* WordSelectData::categoryOf(Scene scene) {
    return rowOf(categories(), scene);
}

Scene WordSelectData::servedCategory(const SceneContext& opened) {
    return GameManagerScript::Instance().IsCheatEnabled ? Scene::scn_Numbers : opened.category;
}

bool WordSelectData::serves(Scene scene) {
    return categoryOf(scene) != nullptr;
}

size_t WordSelectData::countOf(const Category& c, Count count) const {
    switch (count) {
        case Count::Titles:
            return (this->*c.titles.member).size();
        case Count::Options:
            return (this->*c.options.member).size();
        case Count::Names:
            return (this->*c.names.member).size();
    }
    return 0;
}

void WordSelectData::awake() {
    currentSceneType = servedCategory(openedWith);
    const Category* c = served();
    if (!c) return;  // the authored counts stand
    bool playable = !shortCategories.has(c->scene);
    numOfRounds = playable ? static_cast<int32_t>(countOf(*c, c->rounds)) : 0;
    numOfItems = playable ? static_cast<int32_t>(countOf(*c, c->items)) : 0;
}

Clip WordSelectData::introSlot(int32_t slot) const {
    return itemOrNone((currentLanguage().column ? selectIntroVOs_Por : selectIntroVOs), slot);
}

Clip WordSelectData::GetTitleVO(int32_t id) {
    const Category* c = served();
    if (!c || !c->titleVoices.member) return nullptr;
    return itemOrNone(
        (currentLanguage().column ? this->*c->titleVoicesPor.member : this->*c->titleVoices.member),
        id);
}

Clip WordSelectData::GetIntroVO() {
    const Category* c = served();
    if (!c) return itemOrNone(selectIntroVOs, 0);  // in both languages
    if (c->slot < 0)
        return (currentLanguage().column ? this->*c->introPor.member : this->*c->intro.member);
    return introSlot(c->slot);
}

SpriteRef WordSelectData::GetAlphabetSprite(int32_t index) {
    Log::info("get Alphabet");
    const Category* c = served();
    return c ? itemOrNone(this->*c->titles.member, index) : nullptr;
}

SpriteRef WordSelectData::GetItemSprite(int32_t index) {
    const Category* c = served();
    if (!c || !c->options.member) return nullptr;
    auto own = currentLanguage().column && c->optionsPor.member ? c->optionsPor : c->options;
    return itemOrNone(this->*own.member, index);
}

std::string WordSelectData::GetItemName(int32_t index) {
    const Category* c = served();
    const Category& named = c && c->names.member ? *c : words();
    return itemOrNone(
        (currentLanguage().column ? this->*named.namesPor.member : this->*named.names.member),
        index);
}

Clip WordSelectData::GetItemVO(int32_t index) {
    const Category* c = served();
    if (!c) return nullptr;
    return itemOrNone(
        (currentLanguage().column ? this->*c->voicesPor.member : this->*c->voices.member), index);
}

}  // namespace pipoca::game
