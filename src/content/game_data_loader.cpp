#include "content/game_data_loader.h"

#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/log.h"

namespace pipoca::game {

using nlohmann::json;
using platform::Assets;
using platform::Log;

static const char* kClass = "GameDataScript";

namespace {

// One category's arrays, by the field names the catalogue file uses.
struct CategoryFields {
    int32_t slot;
    const char* sprites;
    std::vector<SpriteRef> GameDataScript::*spritesField;
    const char* voices;
    std::vector<Clip> GameDataScript::*voicesField;
    const char* voicesPor;  // null: one voice array for both languages
    std::vector<Clip> GameDataScript::*voicesPorField;
    const char* names;  // null: the category has no names
    std::vector<std::string> GameDataScript::*namesField;
    const char* namesPor;
    std::vector<std::string> GameDataScript::*namesPorField;
};

using G = GameDataScript;
const CategoryFields kCategories[] = {
    {0, "alphabetsCapitalSprites", &G::alphabetsCapitalSprites, "alphabetVoiceOvers",
     &G::alphabetVoiceOvers, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {1, "numberSprites", &G::numberSprites, "numberVoiceOvers", &G::numberVoiceOvers, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr},
    {2, "colorSprites", &G::colorSprites, "colorVoiceOvers", &G::colorVoiceOvers,
     "colorVoiceOvers_Por", &G::colorVoiceOvers_Por, "colorNames", &G::colorNames, "colorNames_Por",
     &G::colorNames_Por},
    {3, "comHelpersSprites", &G::comHelpersSprites, "comHelpersVoiceOvers",
     &G::comHelpersVoiceOvers, "comHelpersVoiceOvers_Por", &G::comHelpersVoiceOvers_Por,
     "comHelpersNames", &G::comHelpersNames, "comHelpersNames_Por", &G::comHelpersNames_Por},
    {4, "bodypartsSprites", &G::bodypartsSprites, "bodypartsVoiceOvers", &G::bodypartsVoiceOvers,
     "bodypartsVoiceOvers_Por", &G::bodypartsVoiceOvers_Por, "bodypartsNames", &G::bodypartsNames,
     "bodypartsNames_Por", &G::bodypartsNames_Por},
    {5, "vegSprites", &G::vegSprites, "vegVoiceOvers", &G::vegVoiceOvers, "vegVoiceOvers_Por",
     &G::vegVoiceOvers_Por, "vegNames", &G::vegNames, "vegNames_Por", &G::vegNames_Por},
    {6, "flowersSprites", &G::flowersSprites, "flowersVoiceOvers", &G::flowersVoiceOvers,
     "flowersVoiceOvers_Por", &G::flowersVoiceOvers_Por, "flowersNames", &G::flowersNames,
     "flowersNames_Por", &G::flowersNames_Por},
    {7, "domesticAnimalsSprites", &G::domesticAnimalsSprites, "domesticAnimalsVoiceOvers",
     &G::domesticAnimalsVoiceOvers, "domesticAnimalsVoiceOvers_Por",
     &G::domesticAnimalsVoiceOvers_Por, "domesticAnimalsNames", &G::domesticAnimalsNames,
     "domesticAnimalsNames_Por", &G::domesticAnimalsNames_Por},
    {8, "wildAnimalsSprites", &G::wildAnimalsSprites, "wildAnimalsVoiceOvers",
     &G::wildAnimalsVoiceOvers, "wildAnimalsVoiceOvers_por", &G::wildAnimalsVoiceOvers_por,
     "wildAnimalsNames", &G::wildAnimalsNames, "wildAnimalsNames_Por", &G::wildAnimalsNames_Por},
    {9, "birdSprites", &G::birdSprites, "birdVoiceOvers", &G::birdVoiceOvers, "birdVoiceOvers_Por",
     &G::birdVoiceOvers_Por, "birdNames", &G::birdNames, "birdNames_Por", &G::birdNames_Por},
    {10, "fruitsSprites", &G::fruitsSprites, "fruitsVoiceOvers", &G::fruitsVoiceOvers,
     "fruitsVoiceOvers_Por", &G::fruitsVoiceOvers_Por, "fruitsNames", &G::fruitsNames,
     "fruitsNames_Por", &G::fruitsNames_Por},
    {11, "shapesSprites", &G::shapesSprites, "shapesVoiceOvers", &G::shapesVoiceOvers,
     "shapesVoiceOvers_Por", &G::shapesVoiceOvers_Por, "shapesNames", &G::shapesNames,
     "shapesNames_Por", &G::shapesNames_Por},
};

}  // namespace

bool loadGameData(GameDataScript& data, std::optional<int32_t> onlySlot, const std::string& file) {
    CatalogueFile cat;
    if (!cat.load(file)) return false;

    for (const auto& c : kCategories) {
        data.*c.spritesField = cat.pictures(kClass, c.sprites);
        if (c.names) {
            data.*c.namesField = cat.strings(kClass, "texts", c.names);
            data.*c.namesPorField = cat.strings(kClass, "texts", c.namesPor);
        }
        if (onlySlot && c.slot != *onlySlot) continue;
        data.*c.voicesField = cat.clips(kClass, c.voices);
        if (c.voicesPor) data.*c.voicesPorField = cat.clips(kClass, c.voicesPor);
    }

    double count = 0;
    if (cat.number(kClass, "maxNumberCount", count))
        data.maxNumberCount = static_cast<int32_t>(count);
    data.number100Sprite = cat.picture(kClass, "number100Sprite");
    data.fruitAvocadoSprite = cat.picture(kClass, "fruitAvocadoSprite");

    // Introductions: every slot keeps its place; only the slots asked for are decoded.
    auto intros = [&](const char* name, std::vector<Clip>& out) {
        std::vector<std::string> paths = cat.strings(kClass, "clips", name);
        out.assign(paths.size(), nullptr);
        for (size_t i = 0; i < paths.size(); ++i)
            if ((!onlySlot || static_cast<int32_t>(i) == *onlySlot) && !paths[i].empty())
                out[i] = Assets::clip(paths[i]);
    };
    intros("CategoryIntroVoiceOvers", data.CategoryIntroVoiceOvers);
    intros("CategoryIntroVoiceOvers_Por", data.CategoryIntroVoiceOvers_Por);
    // The authored introduction for a category no slot serves.
    data.VO_IntroToGame = cat.clip(kClass, "VO_IntroToGame");
    return true;
}

}  // namespace pipoca::game
