#include "content/word_select_data_loader.h"

#include <vector>

#include "content/catalogue_file.h"
#include "platform/assets.h"

namespace pipoca::game {

using Scene = SceneTypes::eSceneType;
using W = WordSelectData;

static const char* kClass = "WordSelectData";

namespace {

struct Pictures {
    const char* name;
    std::vector<SpriteRef> W::*field;
};
const Pictures kPictures[] = {
    {"alphabetsSprites", &W::alphabetsSprites},
    {"numberSprites", &W::numberSprites},
    {"countItemSprites", &W::countItemSprites},
    {"colorSprites", &W::colorSprites},
    {"colorItemSprites", &W::colorItemSprites},
    {"fruitColorSprites", &W::fruitColorSprites},
    {"fruitItemSprites", &W::fruitItemSprites},
    {"vegColorSprites", &W::vegColorSprites},
    {"vegItemSprites", &W::vegItemSprites},
    {"flowerColorSprites", &W::flowerColorSprites},
    {"flowerItemSprites", &W::flowerItemSprites},
    {"itemSprites_por", &W::itemSprites_por},
    {"itemSprites", &W::itemSprites},
    {"shapesSprites", &W::shapesSprites},
};

struct Texts {
    const char* name;
    std::vector<std::string> W::*field;
};
const Texts kTexts[] = {
    {"itemNames", &W::itemNames},
    {"itemNames_por", &W::itemNames_por},
    {"shapesNames", &W::shapesNames},
    {"shapesNames_por", &W::shapesNames_por},
};

// Voice arrays by the category that speaks them.
struct Voices {
    Scene scene;
    const char* name;
    std::vector<Clip> W::*field;
};
const Voices kVoices[] = {
    {Scene::scn_Alphabets, "alphabetsVO", &W::alphabetsVO},
    {Scene::scn_Alphabets, "alphabetsVO_Por", &W::alphabetsVO_Por},
    {Scene::scn_Alphabets, "itemsVO", &W::itemsVO},
    {Scene::scn_Alphabets, "itemsVO_Por", &W::itemsVO_Por},
    {Scene::scn_Numbers, "countItemsVO", &W::countItemsVO},
    {Scene::scn_Numbers, "countItemsVO_Por", &W::countItemsVO_Por},
    {Scene::scn_Colors, "colorsVO", &W::colorsVO},
    {Scene::scn_Colors, "colorsVO_Por", &W::colorsVO_Por},
    {Scene::scn_Fruits, "fruitcolorVO", &W::fruitcolorVO},
    {Scene::scn_Fruits, "fruitcolorVO_Por", &W::fruitcolorVO_Por},
    {Scene::scn_Vegetables, "vegcolorVO", &W::vegcolorVO},
    {Scene::scn_Vegetables, "vegcolorVO_Por", &W::vegcolorVO_Por},
    {Scene::scn_Flowers, "flowercolorVO", &W::flowercolorVO},
    {Scene::scn_Flowers, "flowercolorVO_Por", &W::flowercolorVO_Por},
    {Scene::scn_Shapes, "shapesVO", &W::shapesVO},
    {Scene::scn_Shapes, "shapesVO_Por", &W::shapesVO_Por},
};

// The introduction slot each picture category plays; -1: none.
int introSlotOf(Scene scene) {
    switch (scene) {
        case Scene::scn_Flowers:
            return 0;
        case Scene::scn_Fruits:
            return 1;
        case Scene::scn_Colors:
            return 2;
        case Scene::scn_Vegetables:
            return 3;
        case Scene::scn_Shapes:
            return 4;
        case Scene::scn_Numbers:
            return 6;
        case Scene::scn_Alphabets:
            return -1;
        default:
            return 0;  // an unserved category speaks the first English introduction
    }
}

}  // namespace

bool loadWordSelectData(WordSelectData& data, std::optional<Scene> only, const std::string& file) {
    CatalogueFile cat;
    if (!cat.load(file)) return false;

    for (const auto& p : kPictures) data.*p.field = cat.pictures(kClass, p.name);
    for (const auto& t : kTexts) data.*t.field = cat.texts(kClass, t.name);
    for (const auto& v : kVoices) {
        // Every array keeps its length, so the counts and alignments hold whatever is decoded.
        std::vector<std::string> paths = cat.strings(kClass, "clips", v.name);
        auto& out = data.*v.field;
        out.assign(paths.size(), nullptr);
        if (only && *only != v.scene) continue;
        for (size_t i = 0; i < paths.size(); ++i)
            if (!paths[i].empty()) out[i] = platform::Assets::clip(paths[i]);
    }
    if (!only || *only == Scene::scn_Alphabets) {
        data.alphabetStartsWithVO = cat.clip(kClass, "alphabetStartsWithVO");
        data.alphabetStartsWithVO_Por = cat.clip(kClass, "alphabetStartsWithVO_Por");
    }
    int slot = only ? introSlotOf(*only) : -2;
    auto intros = [&](const char* name, std::vector<Clip>& out) {
        std::vector<std::string> paths = cat.strings(kClass, "clips", name);
        out.assign(paths.size(), nullptr);
        for (size_t i = 0; i < paths.size(); ++i)
            if ((slot == -2 || static_cast<int>(i) == slot) && !paths[i].empty())
                out[i] = platform::Assets::clip(paths[i]);
    };
    intros("selectIntroVOs", data.selectIntroVOs);
    intros("selectIntroVOs_Por", data.selectIntroVOs_Por);
    return true;
}

}  // namespace pipoca::game
