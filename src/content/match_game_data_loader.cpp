// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/match_game_data_loader.h"

#include <algorithm>
#include <vector>

#include "platform/assets.h"
#include "platform/audio_clip.h"

namespace pipoca::game {

using platform::Assets;
using Scene = SceneTypes::eSceneType;
using M = MatchGameData;

static const char* kClass = "MatchGameData";
// The pairs a set of the game joins.
constexpr size_t kSet = 4;

bool loadMatchGameData(MatchGameData& data, std::optional<Scene> onlyCategory,
                       const std::string& file) {
    CatalogueFile cat;
    if (!cat.load(file)) return false;

    // Every category's pictures and names (they are cheap); voices only for the category asked.
    data.shortCategories.clear();
    bool whole = true;
    int32_t slots = 0;
    for (const auto& c : MatchGameData::categories()) {
        for (auto pictures : {c.base, c.match})
            if (pictures.member) data.*pictures.member = cat.pictures(kClass, pictures.name);
        for (auto names : {c.names, c.namesPor})
            if (names.member) data.*names.member = cat.texts(kClass, names.name);
        slots = std::max(slots, c.slot + 1);

        // Strict lengths: a set joins four pairs, and every left-hand item needs its match,
        // its names and its voices; a short array would deal blank cards that still pair.
        const size_t items = (data.*c.base.member).size();
        bool playable = true;
        auto need = [&](auto field, size_t n) {
            if (field.member)
                playable = cat.requireLength(kClass, field.name, (data.*field.member).size(), n) &&
                           playable;
        };
        need(c.base, kSet);
        need(c.match, items);
        need(c.names, items);
        need(c.namesPor, items);
        // Voices are decoded only for the category asked, but counted for every one, so a
        // short array is named whichever scene loads.
        bool decode = !onlyCategory || c.scene == *onlyCategory;
        for (auto v : {c.voices, c.voicesPor, c.matchVoices, c.matchVoicesPor}) {
            if (!v.member) continue;
            size_t have = cat.clipsOrCount(kClass, v.name, decode, data.*v.member);
            playable = cat.requireLength(kClass, v.name, have, items) && playable;
        }
        if (!playable) data.shortCategories.add(c.scene);
        whole = whole && playable;
    }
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
    const size_t used = static_cast<size_t>(slots);
    for (auto [name, out] : {std::pair{"matchIntroVOs", &data.matchIntroVOs},
                             std::pair{"matchIntroVOs_Por", &data.matchIntroVOs_Por}}) {
        intros(name, *out);
        // A missing introduction leaves the game playable, only quieter.
        whole = cat.requireLength(kClass, name, out->size(), used) && whole;
    }
    return whole;
}

}  // namespace pipoca::game
