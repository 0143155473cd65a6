#include "content/word_select_data.h"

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

// Introduction slots of the picture categories.
constexpr int32_t kSlotFlowers = 0, kSlotFruits = 1, kSlotColors = 2, kSlotVegetables = 3,
                  kSlotShapes = 4, kSlotNumbers = 6;

}  // namespace

Scene WordSelectData::servedCategory() {
    auto& app = GameManagerScript::Instance();
    return app.IsCheatEnabled ? Scene::scn_Numbers : app.currentSceneType;
}

bool WordSelectData::serves(Scene scene) {
    switch (scene) {
        case Scene::scn_Alphabets:
        case Scene::scn_Numbers:
        case Scene::scn_Colors:
        case Scene::scn_Vegetables:
        case Scene::scn_Shapes:
        case Scene::scn_Fruits:
        case Scene::scn_Flowers:
            return true;
        default:
            return false;
    }
}

void WordSelectData::awake() {
    currentSceneType = servedCategory();
    auto counts = [this](size_t rounds, size_t items) {
        numOfRounds = static_cast<int32_t>(rounds);
        numOfItems = static_cast<int32_t>(items);
    };
    switch (currentSceneType) {
        case Scene::scn_Alphabets:
            counts(alphabetsSprites.size(), itemSprites.size());
            break;
        case Scene::scn_Numbers:
            counts(numberSprites.size(), countItemSprites.size());
            break;
        case Scene::scn_Colors:
            counts(colorSprites.size(), colorItemSprites.size());
            break;
        case Scene::scn_Vegetables:
            counts(vegColorSprites.size(), vegItemSprites.size());
            break;
        case Scene::scn_Shapes:
            counts(shapesSprites.size(), shapesNames.size());
            break;
        case Scene::scn_Fruits:
            counts(fruitColorSprites.size(), fruitItemSprites.size());
            break;
        case Scene::scn_Flowers:
            counts(flowerColorSprites.size(), flowerItemSprites.size());
            break;
        default:
            break;  // the authored counts stand
    }
}

Clip WordSelectData::introSlot(int32_t slot) const {
    return at(isPortuguese() ? selectIntroVOs_Por : selectIntroVOs, slot);
}

Clip WordSelectData::GetTitleVO(int32_t id) {
    if (currentSceneType != Scene::scn_Alphabets) return nullptr;
    return at(isPortuguese() ? alphabetsVO_Por : alphabetsVO, id);
}

Clip WordSelectData::GetIntroVO() {
    switch (currentSceneType) {
        case Scene::scn_Alphabets:
            return isPortuguese() ? alphabetStartsWithVO_Por : alphabetStartsWithVO;
        case Scene::scn_Numbers:
            return introSlot(kSlotNumbers);
        case Scene::scn_Colors:
            return introSlot(kSlotColors);
        case Scene::scn_Vegetables:
            return introSlot(kSlotVegetables);
        case Scene::scn_Shapes:
            return introSlot(kSlotShapes);
        case Scene::scn_Fruits:
            return introSlot(kSlotFruits);
        case Scene::scn_Flowers:
            return introSlot(kSlotFlowers);
        default:
            return at(selectIntroVOs, 0);  // in both languages
    }
}

SpriteRef WordSelectData::GetAlphabetSprite(int32_t index) {
    Log::info("get Alphabet");
    switch (currentSceneType) {
        case Scene::scn_Alphabets:
            return at(alphabetsSprites, index);
        case Scene::scn_Numbers:
            return at(countItemSprites, index);
        case Scene::scn_Colors:
            return at(colorItemSprites, index);
        case Scene::scn_Vegetables:
            return at(vegItemSprites, index);
        case Scene::scn_Shapes:
            return at(shapesSprites, index);
        case Scene::scn_Fruits:
            return at(fruitItemSprites, index);
        case Scene::scn_Flowers:
            return at(flowerItemSprites, index);
        default:
            return nullptr;
    }
}

SpriteRef WordSelectData::GetItemSprite(int32_t index) {
    switch (currentSceneType) {
        case Scene::scn_Alphabets:
            return at(isPortuguese() ? itemSprites_por : itemSprites, index);
        case Scene::scn_Numbers:
            return at(numberSprites, index);
        case Scene::scn_Colors:
            return at(colorSprites, index);
        case Scene::scn_Vegetables:
            return at(vegColorSprites, index);
        case Scene::scn_Fruits:
            return at(fruitColorSprites, index);
        case Scene::scn_Flowers:
            return at(flowerColorSprites, index);
        default:
            return nullptr;  // shapes show names only
    }
}

std::string WordSelectData::GetItemName(int32_t index) {
    if (currentSceneType == Scene::scn_Shapes)
        return at(isPortuguese() ? shapesNames_por : shapesNames, index);
    return at(isPortuguese() ? itemNames_por : itemNames, index);
}

Clip WordSelectData::GetItemVO(int32_t index) {
    bool pt = isPortuguese();
    switch (currentSceneType) {
        case Scene::scn_Alphabets:
            return at(pt ? itemsVO_Por : itemsVO, index);
        case Scene::scn_Numbers:
            return at(pt ? countItemsVO_Por : countItemsVO, index);
        case Scene::scn_Colors:
            return at(pt ? colorsVO_Por : colorsVO, index);
        case Scene::scn_Vegetables:
            return at(pt ? vegcolorVO_Por : vegcolorVO, index);
        case Scene::scn_Shapes:
            return at(pt ? shapesVO_Por : shapesVO, index);
        case Scene::scn_Fruits:
            return at(pt ? fruitcolorVO_Por : fruitcolorVO, index);
        case Scene::scn_Flowers:
            return at(pt ? flowercolorVO_Por : flowercolorVO, index);
        default:
            return nullptr;
    }
}

}  // namespace pipoca::game
