#include "content/match_game_data_loader.h"

#include <vector>

#include "platform/assets.h"
#include "platform/audio_clip.h"

namespace pipoca::game {

using platform::Assets;
using Scene = SceneTypes::eSceneType;
using M = MatchGameData;

static const char* kClass = "MatchGameData";

namespace {

struct PictureField {
    const char* name;
    std::vector<M::SpriteRef> M::*field;
};
struct TextField {
    const char* name;
    std::vector<std::string> M::*field;
};
struct VoiceField {
    Scene category;
    const char* name;
    std::vector<M::Clip> M::*field;
};

const PictureField kPictures[] = {
    {"alphabetsBaseSprites", &M::alphabetsBaseSprites},
    {"alphabetsMatchSprites", &M::alphabetsMatchSprites},
    {"countBaseSprites", &M::countBaseSprites},
    {"countMatchSprites", &M::countMatchSprites},
    {"colorBaseSprites", &M::colorBaseSprites},
    {"colorMatchSprites", &M::colorMatchSprites},
    {"animalBaseSprites", &M::animalBaseSprites},
    {"animalMatchSprites", &M::animalMatchSprites},
    {"shapeBaseSprites", &M::shapeBaseSprites},
    {"shapeSideCountMatchSprites", &M::shapeSideCountMatchSprites},
    {"fruitsBaseSprites", &M::fruitsBaseSprites},
    {"vegBaseSprites", &M::vegBaseSprites},
    {"flowersBaseSprites", &M::flowersBaseSprites},
    {"bodypartsBaseSprites", &M::bodypartsBaseSprites},
};

const TextField kTexts[] = {
    {"fruitsMatchNames", &M::fruitsMatchNames},
    {"fruitsMatchNames_por", &M::fruitsMatchNames_por},
    {"vegMatchNames", &M::vegMatchNames},
    {"vegMatchNames_por", &M::vegMatchNames_por},
    {"flowersMatchNames", &M::flowersMatchNames},
    {"flowersMatchNames_por", &M::flowersMatchNames_por},
    {"bodypartsMatchNames", &M::bodypartsMatchNames},
    {"bodypartsMatchNames_por", &M::bodypartsMatchNames_por},
};

const VoiceField kVoices[] = {
    {Scene::scn_Alphabets, "alphabetsVO", &M::alphabetsVO},
    {Scene::scn_Alphabets, "alphabetsVO_Por", &M::alphabetsVO_Por},
    {Scene::scn_Numbers, "countVO", &M::countVO},
    {Scene::scn_Numbers, "countVO_Por", &M::countVO_Por},
    {Scene::scn_Colors, "colorsVO", &M::colorsVO},
    {Scene::scn_Colors, "colorsVO_Por", &M::colorsVO_Por},
    {Scene::scn_Animals, "animalBaseVO", &M::animalBaseVO},
    {Scene::scn_Animals, "animalMatchVO", &M::animalMatchVO},
    {Scene::scn_Animals, "animalBaseVO_Por", &M::animalBaseVO_Por},
    {Scene::scn_Animals, "animalMatchVO_Por", &M::animalMatchVO_Por},
    {Scene::scn_Shapes, "shapesVO", &M::shapesVO},
    {Scene::scn_Shapes, "shapesVO_Por", &M::shapesVO_Por},
    {Scene::scn_Fruits, "fruitsVO", &M::fruitsVO},
    {Scene::scn_Fruits, "fruitsVO_Por", &M::fruitsVO_Por},
    {Scene::scn_Vegetables, "vegVO", &M::vegVO},
    {Scene::scn_Vegetables, "vegVO_Por", &M::vegVO_Por},
    {Scene::scn_Flowers, "flowersVO", &M::flowersVO},
    {Scene::scn_Flowers, "flowersVO_Por", &M::flowersVO_Por},
    {Scene::scn_BodyParts, "bodypartsVO", &M::bodypartsVO},
    {Scene::scn_BodyParts, "bodypartsVO_Por", &M::bodypartsVO_Por},
};

}  // namespace

bool loadMatchGameData(MatchGameData& data, std::optional<Scene> onlyCategory,
                       const std::string& file) {
    CatalogueFile cat;
    if (!cat.load(file)) return false;

    for (const auto& p : kPictures) data.*p.field = cat.pictures(kClass, p.name);
    for (const auto& t : kTexts) data.*t.field = cat.texts(kClass, t.name);
    for (const auto& v : kVoices)
        if (!onlyCategory || v.category == *onlyCategory) data.*v.field = cat.clips(kClass, v.name);
    data.fruitsAvocadoSprite = cat.picture(kClass, "fruitsAvocadoSprite");

    // Introductions keep their places; only the entry asked for is decoded.
    int32_t slot = onlyCategory ? MatchGameData::introSlot(*onlyCategory) : -1;
    auto intros = [&](const char* name, std::vector<M::Clip>& out) {
        std::vector<std::string> paths = cat.strings(kClass, "clips", name);
        out.assign(paths.size(), nullptr);
        for (size_t i = 0; i < paths.size(); ++i)
            if ((!onlyCategory || static_cast<int32_t>(i) == slot) && !paths[i].empty())
                out[i] = Assets::clip(paths[i]);
    };
    intros("matchIntroVOs", data.matchIntroVOs);
    intros("matchIntroVOs_Por", data.matchIntroVOs_Por);
    return true;
}

}  // namespace pipoca::game
