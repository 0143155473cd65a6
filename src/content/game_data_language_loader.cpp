// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/game_data_language_loader.h"

#include "content/catalogue_file.h"
#include "content/catalogue_reader.h"

namespace pipoca::game {

using Scene = SceneTypes::eSceneType;

bool loadGameDataLanguage(GameDataLanguageScript& data, std::optional<Scene> category,
                          const std::string& file) {
    CatalogueFile source;
    if (!source.load(file)) return false;
    CatalogueReader cat(source, "GameDataLanguageScript");

    // A scene speaks one kind of item; decoding the other two hundred clips would only cost
    // start-up time and memory.
    data.shortCategories.clear();
    bool whole = true;
    for (const auto& c : GameDataLanguageScript::categories()) {
        GameDataLanguageScript::Items& row = data.items[c.row];
        cat.read(c.sprites, row.sprites);
        cat.read(c.intro, row.intro);
        cat.read(c.introPor, row.introPor);
        // Strict lengths: the whole alphabet or all ten digits, and a voice for every letter or
        // every number shown; a short array would show empty cards or skip a number silently.
        const size_t pictures = row.sprites.size();
        const size_t voices = c.minVoices > 0 ? static_cast<size_t>(c.minVoices) : pictures;
        bool playable = cat.require(c.sprites, pictures, static_cast<size_t>(c.minPictures));
        // Counted for every kind, decoded only for the one the scene speaks.
        const bool decode = !category || GameDataLanguageScript::spokenBy(*category) == &c;
        for (auto [name, clips] :
             {std::pair{c.voices, &row.voices}, {c.voicesPor, &row.voicesPor}}) {
            cat.read(name, *clips, decode);
            playable = cat.require(name, clips->size(), voices) && playable;
        }
        if (!playable) data.shortCategories.add(c.scene);
        whole = whole && playable;
    }
    cat.read("number100Sprite", data.number100Sprite);
    cat.read("VO_IntroToGame", data.VO_IntroToGame);
    cat.read("numOfItems", data.numOfItems);
    return cat.finish() && whole;
}

}  // namespace pipoca::game
