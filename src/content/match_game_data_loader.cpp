// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/match_game_data_loader.h"

#include <algorithm>
#include <vector>

#include "content/catalogue_file.h"
#include "content/catalogue_reader.h"

namespace pipoca::game {

using Scene = SceneTypes::eSceneType;
using M = MatchGameData;

// The pairs a set of the game joins.
constexpr size_t kSet = 4;

bool loadMatchGameData(MatchGameData& data, std::optional<Scene> onlyCategory,
                       const std::string& file) {
    CatalogueFile source;
    if (!source.load(file)) return false;
    CatalogueReader cat(source, "MatchGameData");

    // Every category's pictures and names (they are cheap); voices only for the category asked.
    data.shortCategories.clear();
    bool whole = true;
    int32_t slots = 0;
    for (const auto& c : MatchGameData::categories()) {
        M::Items& row = data.items[static_cast<size_t>(c.slot)];
        cat.read(c.base, row.base);
        if (c.match) cat.read(c.match, row.match);
        if (c.names) cat.read(c.names, row.names);
        if (c.namesPor) cat.read(c.namesPor, row.namesPor);
        slots = std::max(slots, c.slot + 1);

        // Strict lengths: a set joins four pairs, and every left-hand item needs its match,
        // its names and its voices; a short array would deal blank cards that still pair.
        const size_t items = row.base.size();
        bool playable = cat.require(c.base, items, kSet);
        if (c.match) playable = cat.require(c.match, row.match.size(), items) && playable;
        if (c.names) playable = cat.require(c.names, row.names.size(), items) && playable;
        if (c.namesPor) playable = cat.require(c.namesPor, row.namesPor.size(), items) && playable;
        // Voices are decoded only for the category asked, but counted for every one, so a
        // short array is named whichever scene loads.
        const bool decode = !onlyCategory || c.scene == *onlyCategory;
        for (auto [name, clips] : {std::pair{c.voices, &row.voices},
                                   {c.voicesPor, &row.voicesPor},
                                   {c.matchVoices, &row.matchVoices},
                                   {c.matchVoicesPor, &row.matchVoicesPor}}) {
            if (!name) continue;
            cat.read(name, *clips, decode);
            playable = cat.require(name, clips->size(), items) && playable;
        }
        if (!playable) data.shortCategories.add(c.scene);
        whole = whole && playable;
    }
    cat.read("fruitsAvocadoSprite", data.fruitsAvocadoSprite);

    // Introductions keep their places; only the entry asked for is decoded.
    const int32_t slot = onlyCategory ? MatchGameData::introSlot(*onlyCategory) : -1;
    auto wanted = [&](size_t i) { return !onlyCategory || static_cast<int32_t>(i) == slot; };
    const size_t used = static_cast<size_t>(slots);
    for (auto [name, out] : {std::pair{"matchIntroVOs", &data.matchIntroVOs},
                             std::pair{"matchIntroVOs_Por", &data.matchIntroVOs_Por}}) {
        cat.readSome(name, *out, wanted);
        // A missing introduction leaves the game playable, only quieter.
        whole = cat.require(name, out->size(), used) && whole;
    }
    return cat.finish() && whole;
}

}  // namespace pipoca::game
