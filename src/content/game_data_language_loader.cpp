#include "content/game_data_language_loader.h"

#include "content/catalogue_file.h"

namespace pipoca::game {

using Scene = SceneTypes::eSceneType;

bool loadGameDataLanguage(GameDataLanguageScript& data, std::optional<Scene> category,
                          const std::string& file) {
    static const char* kClass = "GameDataLanguageScript";
    CatalogueFile cat;
    if (!cat.load(file)) return false;

    data.englishAlphabetSprites = cat.pictures(kClass, "englishAlphabetSprites");
    data.numberSprites = cat.pictures(kClass, "numberSprites");
    data.number100Sprite = cat.picture(kClass, "number100Sprite");
    data.VO_IntroToNumbers = cat.clip(kClass, "VO_IntroToNumbers");
    data.VO_IntroToNumbers_Por = cat.clip(kClass, "VO_IntroToNumbers_Por");
    data.VO_IntroToEnglishAlphabets = cat.clip(kClass, "VO_IntroToEnglishAlphabets");
    data.VO_IntroToEnglishAlphabets_Por = cat.clip(kClass, "VO_IntroToEnglishAlphabets_Por");
    data.VO_IntroToGame = cat.clip(kClass, "VO_IntroToGame");
    double count = 0;
    if (cat.number(kClass, "numOfItems", count)) data.numOfItems = static_cast<int32_t>(count);

    // A scene speaks one kind of item; decoding the other two hundred clips would only cost
    // start-up time and memory.
    bool letters = !category || *category == Scene::scn_Alphabets ||
                   *category == Scene::scn_AlphabetWriting ||
                   *category == Scene::scn_CursiveWriting;
    bool numbers = !category || *category == Scene::scn_Numbers;
    if (letters) {
        data.englishVoiceOvers = cat.clips(kClass, "englishVoiceOvers");
        data.portugeseVoiceOvers = cat.clips(kClass, "portugeseVoiceOvers");
    }
    if (numbers) {
        data.numberVoiceOvers = cat.clips(kClass, "numberVoiceOvers");
        data.numberVoiceOvers_Por = cat.clips(kClass, "numberVoiceOvers_Por");
    }
    return true;
}

}  // namespace pipoca::game
