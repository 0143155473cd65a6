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
    {Scene::scn_Alphabets, 0, -1, 2, Count::Titles, Count::Options,
     "alphabetsSprites", "alphabetsVO", "alphabetsVO_Por", "itemSprites", "itemSprites_por",
     "itemNames", "itemNames_por", "itemsVO", "itemsVO_Por", "alphabetStartsWithVO", "alphabetStartsWithVO_Por"},
    {Scene::scn_Numbers, 1, 6, 1, Count::Options, Count::Titles,
     "countItemSprites", nullptr, nullptr, "numberSprites", nullptr,
     nullptr, nullptr, "countItemsVO", "countItemsVO_Por", nullptr, nullptr},
    {Scene::scn_Colors, 2, 2, 1, Count::Options, Count::Titles,
     "colorItemSprites", nullptr, nullptr, "colorSprites", nullptr,
     nullptr, nullptr, "colorsVO", "colorsVO_Por", nullptr, nullptr},
    {Scene::scn_Vegetables, 3, 3, 1, Count::Options, Count::Titles,
     "vegItemSprites", nullptr, nullptr, "vegColorSprites", nullptr,
     nullptr, nullptr, "vegcolorVO", "vegcolorVO_Por", nullptr, nullptr},
    {Scene::scn_Shapes, 4, 4, 1, Count::Titles, Count::Names,
     "shapesSprites", nullptr, nullptr, nullptr, nullptr,
     "shapesNames", "shapesNames_por", "shapesVO", "shapesVO_Por", nullptr, nullptr},
    {Scene::scn_Fruits, 5, 1, 1, Count::Options, Count::Titles,
     "fruitItemSprites", nullptr, nullptr, "fruitColorSprites", nullptr,
     nullptr, nullptr, "fruitcolorVO", "fruitcolorVO_Por", nullptr, nullptr},
    {Scene::scn_Flowers, 6, 0, 1, Count::Options, Count::Titles,
     "flowerItemSprites", nullptr, nullptr, "flowerColorSprites", nullptr,
     nullptr, nullptr, "flowercolorVO", "flowercolorVO_Por", nullptr, nullptr},
};
// This checks the number of rows only. Row numbers index `items`, so they must stay distinct, or
// two categories would share the same arrays.
static_assert(std::size(kCategories) == W::kCategoryCount);
// clang-format on

// The words of the letter game: their names stand for every category without names of its own.
const W::Category& words() {
    // The letters must stay first in the table, since `GetItemName` falls back to this row by
    // position.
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

// Items go by `row`, not by introduction slot, and the two differ: flowers sit in row 6 but use
// introduction 0.
W::Items* WordSelectData::itemsOf(Scene scene) {
    const Category* c = categoryOf(scene);
    return c ? &items[c->row] : nullptr;
}

// Each category names the arrays its rounds and items are counted from. Shapes count names, having
// no option pictures. Only the arrays shared by both languages or the non-Portuguese ones are
// measured.
size_t WordSelectData::countOf(const Category& c, Count count) const {
    const Items& row = items[c.row];
    switch (count) {
        case Count::Titles:
            return row.titles.size();
        case Count::Options:
            return row.options.size();
        case Count::Names:
            return row.names.size();
    }
    // Reached only by a value outside the three cases above.
    return 0;
}

// The loader must have filled `items` and `shortCategories` first. A category with no row returns
// early and keeps the counts it had, while a short one gets 0 for both.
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

// Only the letters row names title voices; every other category gives none.
Clip WordSelectData::GetTitleVO(int32_t id) {
    const Category* c = served();
    if (!c || !c->titleVoices) return nullptr;
    const Items& row = items[c->row];
    return itemOrNone(currentLanguage().column ? row.titleVoicesPor : row.titleVoices, id);
}

// Letters have slot -1 and keep their introduction in their own row. That test must come before
// `introSlot`, where -1 would be out of range and give no clip. A category not served uses entry
// 0, which is also the flowers' entry.
Clip WordSelectData::GetIntroVO() {
    const Category* c = served();
    if (!c) return itemOrNone(selectIntroVOs, 0);  // in both languages
    if (c->slot < 0) return currentLanguage().column ? items[c->row].introPor : items[c->row].intro;
    return introSlot(c->slot);
}

SpriteRef WordSelectData::GetAlphabetSprite(int32_t index) {
    Log::info("get Alphabet");
    const Category* c = served();
    return c ? itemOrNone(items[c->row].titles, index) : nullptr;
}

// Only letters have a second set of option pictures. The other categories show the same ones in
// both languages, so the `optionsPor` test keeps Portuguese from looking in an array with no field
// behind it. Shapes have no option pictures and give null.
SpriteRef WordSelectData::GetItemSprite(int32_t index) {
    const Category* c = served();
    if (!c || !c->options) return nullptr;
    const Items& row = items[c->row];
    return itemOrNone(currentLanguage().column && c->optionsPor ? row.optionsPor : row.options,
                      index);
}

// Only letters and shapes have names of their own. For colors, index 2 returns the third word of
// the letter game, and a category not served does the same. `c` is tested before it is
// dereferenced, so null falls through to `words()`.
std::string WordSelectData::GetItemName(int32_t index) {
    const Category* c = served();
    const Items& named = items[(c && c->names ? *c : words()).row];
    return itemOrNone(currentLanguage().column ? named.namesPor : named.names, index);
}

// Unlike `GetItemName`, this has no fallback to the letter row: a category not served gives no
// clip.
Clip WordSelectData::GetItemVO(int32_t index) {
    const Category* c = served();
    if (!c) return nullptr;
    const Items& row = items[c->row];
    return itemOrNone(currentLanguage().column ? row.voicesPor : row.voices, index);
}

}  // namespace pipoca::game
