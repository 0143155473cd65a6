// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
    data.shortCategories.clear();
    bool whole = true;
    for (const auto& c : GameDataLanguageScript::categories()) {
        data.*c.sprites.member = cat.pictures(kClass, c.sprites.name);
        for (auto intro : {c.intro, c.introPor}) data.*intro.member = cat.clip(kClass, intro.name);
        // Strict lengths: the whole alphabet or all ten digits, and a voice for every letter or
        // every number shown; a short array would show empty cards or skip a number silently.
        const size_t pictures = (data.*c.sprites.member).size();
        const size_t voices = c.minVoices > 0 ? static_cast<size_t>(c.minVoices) : pictures;
        bool playable =
            cat.requireLength(kClass, c.sprites.name, pictures, static_cast<size_t>(c.minPictures));
        // Counted for every kind, decoded only for the one the scene speaks.
        bool decode = !category || GameDataLanguageScript::spokenBy(*category) == &c;
        for (auto v : {c.voices, c.voicesPor}) {
            size_t have = cat.clipsOrCount(kClass, v.name, decode, data.*v.member);
            playable = cat.requireLength(kClass, v.name, have, voices) && playable;
        }
        if (!playable) data.shortCategories.add(c.scene);
        whole = whole && playable;
    }
    data.number100Sprite = cat.picture(kClass, "number100Sprite");
    data.VO_IntroToGame = cat.clip(kClass, "VO_IntroToGame");
    double count = 0;
    if (cat.number(kClass, "numOfItems", count)) data.numOfItems = static_cast<int32_t>(count);
    return whole;
}

}  // namespace pipoca::game
