// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/game_data_loader.h"

#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/log.h"

namespace pipoca::game {

using nlohmann::json;
using platform::Assets;
using platform::Log;

static const char* kClass = "GameDataScript";
// The four cards of a round, and the twelve category slots of the introductions.
constexpr size_t kMinItems = 4;
constexpr size_t kIntroSlots = 12;

bool loadGameData(GameDataScript& data, std::optional<int32_t> onlySlot, const std::string& file) {
    CatalogueFile cat;
    if (!cat.load(file)) return false;

    // Every category's pictures and names (they are cheap); voices only for the slot asked for.
    // Strict lengths: a round shows four cards, and every item needs its voice and name in both
    // languages; a short array would give blank cards that still score.
    data.shortSlots.clear();
    bool whole = true;
    bool playable = true;
    auto need = [&](const char* field, size_t have, size_t n) {
        playable = cat.requireLength(kClass, field, have, n) && playable;
    };
    for (const auto& c : GameDataScript::categories()) {
        playable = true;
        data.*c.sprites.member = cat.pictures(kClass, c.sprites.name);
        size_t items = (data.*c.sprites.member).size();
        // Numbers are drawn from digit pictures; every other category is its pictures.
        need(c.sprites.name, items, c.slot == 1 ? 10 : kMinItems);
        for (auto names : {c.names, c.namesPor})
            if (names.member) {
                data.*names.member = cat.strings(kClass, "texts", names.name);
                need(names.name, (data.*names.member).size(), items);
            }
        size_t voices = c.slot == 1 ? 0 : items;  // numbers: checked against maxNumberCount
        bool decode = !onlySlot || c.slot == *onlySlot;
        for (auto v : {c.voices, c.voicesPor}) {
            if (!v.member) continue;
            // Not decoded for other slots, but counted, so a short array is named whichever
            // scene loads.
            size_t have = cat.clipsOrCount(kClass, v.name, decode, data.*v.member);
            need(v.name, have, voices);
        }
        if (!playable) data.shortSlots.add(c.slot);
        whole = whole && playable;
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
    // A missing introduction leaves the game playable, only quieter.
    playable = true;
    need("CategoryIntroVoiceOvers", data.CategoryIntroVoiceOvers.size(), kIntroSlots);
    need("CategoryIntroVoiceOvers_Por", data.CategoryIntroVoiceOvers_Por.size(), kIntroSlots);
    whole = whole && playable;
    // The authored introduction for a category no slot serves.
    data.VO_IntroToGame = cat.clip(kClass, "VO_IntroToGame");
    return whole;
}

}  // namespace pipoca::game
