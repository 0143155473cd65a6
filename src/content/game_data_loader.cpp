// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/game_data_loader.h"

#include "content/catalogue_file.h"
#include "content/catalogue_reader.h"

namespace pipoca::game {

// The four cards of a round, and the twelve category slots of the introductions.
constexpr size_t kMinItems = 4;
constexpr size_t kIntroSlots = 12;

bool loadGameData(GameDataScript& data, std::optional<int32_t> onlySlot, const std::string& file) {
    CatalogueFile source;
    if (!source.load(file)) return false;
    CatalogueReader cat(source, "GameDataScript");

    // Every category's pictures and names (they are cheap); voices only for the slot asked for.
    // Strict lengths: a round shows four cards, and every item needs its voice and name in both
    // languages; a short array would give blank cards that still score.
    data.shortSlots.clear();
    bool whole = true;
    bool playable = true;
    auto need = [&](const char* field, size_t have, size_t n) {
        playable = cat.require(field, have, n) && playable;
    };
    for (const auto& c : GameDataScript::categories()) {
        playable = true;
        GameDataScript::Items& row = data.items[static_cast<size_t>(c.slot)];
        const bool numbers = static_cast<size_t>(c.slot) == GameDataScript::kNumbersSlot;
        cat.read(c.sprites, row.sprites);
        const size_t items = row.sprites.size();
        // Numbers are drawn from digit pictures; every other category is its pictures.
        need(c.sprites, items, numbers ? 10 : kMinItems);
        for (auto [name, names] : {std::pair{c.names, &row.names}, {c.namesPor, &row.namesPor}})
            if (name) {
                cat.read(name, *names);
                need(name, names->size(), items);
            }
        const size_t voices = numbers ? 0 : items;  // numbers: checked against maxNumberCount
        // Not decoded for other slots, but counted, so a short array is named whichever scene
        // loads.
        const bool decode = !onlySlot || c.slot == *onlySlot;
        for (auto [name, clips] : {std::pair{c.voices, &row.voices}, {c.voicesPor, &row.voicesPor}})
            if (name) {
                cat.read(name, *clips, decode);
                need(name, clips->size(), voices);
            }
        if (!playable) data.shortSlots.add(c.slot);
        whole = whole && playable;
    }

    cat.read("maxNumberCount", data.maxNumberCount);
    cat.read("number100Sprite", data.number100Sprite);
    cat.read("fruitAvocadoSprite", data.fruitAvocadoSprite);

    // Introductions: every slot keeps its place; only the slots asked for are decoded.
    auto wanted = [&](size_t i) { return !onlySlot || static_cast<int32_t>(i) == *onlySlot; };
    cat.readSome("CategoryIntroVoiceOvers", data.CategoryIntroVoiceOvers, wanted);
    cat.readSome("CategoryIntroVoiceOvers_Por", data.CategoryIntroVoiceOvers_Por, wanted);
    // A missing introduction leaves the game playable, only quieter.
    playable = true;
    need("CategoryIntroVoiceOvers", data.CategoryIntroVoiceOvers.size(), kIntroSlots);
    need("CategoryIntroVoiceOvers_Por", data.CategoryIntroVoiceOvers_Por.size(), kIntroSlots);
    whole = whole && playable;
    // The authored introduction for a category no slot serves.
    cat.read("VO_IntroToGame", data.VO_IntroToGame);
    return cat.finish() && whole;
}

}  // namespace pipoca::game
