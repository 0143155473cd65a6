#include "content/game_data_language_loader.h"

#include "content/catalogue_file.h"

namespace pipoca::game {

using Scene = SceneTypes::eSceneType;

bool loadGameDataLanguage(GameDataLanguageScript& data, std::optional<Scene> category,
                          const std::string& file) {
    static const char* kClass = "GameDataLanguageScript";
    CatalogueFile cat;
    if (!cat.load(file)) return false;

    // A scene speaks one kind of item; decoding the other two hundred clips would only cost
    // start-up time and memory.
    for (const auto& c : GameDataLanguageScript::categories()) {
        data.*c.sprites.member = cat.pictures(kClass, c.sprites.name);
        for (auto intro : {c.intro, c.introPor}) data.*intro.member = cat.clip(kClass, intro.name);
        if (category && GameDataLanguageScript::spokenBy(*category) != &c) continue;
        for (auto voices : {c.voices, c.voicesPor})
            data.*voices.member = cat.clips(kClass, voices.name);
    }
    data.number100Sprite = cat.picture(kClass, "number100Sprite");
    data.VO_IntroToGame = cat.clip(kClass, "VO_IntroToGame");
    double count = 0;
    if (cat.number(kClass, "numOfItems", count)) data.numOfItems = static_cast<int32_t>(count);
    return true;
}

}  // namespace pipoca::game
