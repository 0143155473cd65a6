// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/word_select_data_loader.h"

#include <algorithm>
#include <vector>

#include "content/catalogue_file.h"
#include "platform/assets.h"

namespace pipoca::game {

using Scene = SceneTypes::eSceneType;
using W = WordSelectData;
using Count = W::Count;

static const char* kClass = "WordSelectData";
// The options a question shows.
constexpr size_t kOptions = 4;

bool loadWordSelectData(WordSelectData& data, std::optional<Scene> only, const std::string& file) {
    CatalogueFile cat;
    if (!cat.load(file)) return false;
    data.shortCategories.clear();

    // Every array keeps its length, decoded or not, so the counts and the checks hold whichever
    // category runs; only the running category's voices are decoded.
    auto clips = [&](const char* name, std::vector<Clip>& out, auto&& decode) {
        std::vector<std::string> paths = cat.strings(kClass, "clips", name);
        out.assign(paths.size(), nullptr);
        for (size_t i = 0; i < paths.size(); ++i)
            if (decode(i) && !paths[i].empty()) out[i] = platform::Assets::clip(paths[i]);
    };

    bool whole = true;
    int32_t slots = 0;
    for (const auto& c : W::categories()) {
        for (auto pictures : {c.titles, c.options, c.optionsPor})
            if (pictures.member) data.*pictures.member = cat.pictures(kClass, pictures.name);
        for (auto names : {c.names, c.namesPor})
            if (names.member) data.*names.member = cat.texts(kClass, names.name);
        bool decode = !only || *only == c.scene;
        for (auto voices : {c.titleVoices, c.titleVoicesPor, c.voices, c.voicesPor})
            if (voices.member)
                clips(voices.name, data.*voices.member, [decode](size_t) { return decode; });
        if (decode)
            for (auto intro : {c.intro, c.introPor})
                if (intro.member) data.*intro.member = cat.clip(kClass, intro.name);
        slots = std::max(slots, c.slot + 1);

        // Strict lengths, from the row: every question needs its title (and its spoken name),
        // every option item its look, name and voice; the option count needs four options and
        // the words of every letter. A short array would deal blank cards that still score.
        const size_t rounds = data.countOf(c, c.rounds), items = data.countOf(c, c.items);
        bool playable = true;
        auto need = [&](auto field, std::optional<Count> counts, size_t n) {
            if (!field.member) return;
            if (counts == c.rounds) n = std::max<size_t>(n, 1);
            if (counts == c.items)
                n = std::max({n, kOptions, static_cast<size_t>(c.itemsPerRound) * rounds});
            playable =
                cat.requireLength(kClass, field.name, (data.*field.member).size(), n) && playable;
        };
        need(c.titles, Count::Titles, rounds);
        need(c.titleVoices, std::nullopt, rounds);
        need(c.titleVoicesPor, std::nullopt, rounds);
        need(c.options, Count::Options, items);
        need(c.optionsPor, std::nullopt, items);
        need(c.names, Count::Names, items);
        need(c.namesPor, std::nullopt, items);
        need(c.voices, std::nullopt, items);
        need(c.voicesPor, std::nullopt, items);
        if (!playable) data.shortCategories.add(c.scene);
        whole = whole && playable;
    }

    // Introductions keep their slots; only the running category's is decoded (the first for a
    // category the catalogue does not serve, which speaks it).
    const W::Category* running = only ? W::categoryOf(*only) : nullptr;
    int32_t slot = running ? running->slot : 0;
    auto wanted = [&](size_t i) { return !only || static_cast<int32_t>(i) == slot; };
    const size_t used = static_cast<size_t>(slots);
    for (auto [name, out] : {std::pair{"selectIntroVOs", &data.selectIntroVOs},
                             std::pair{"selectIntroVOs_Por", &data.selectIntroVOs_Por}}) {
        clips(name, *out, wanted);
        // A missing introduction leaves the game playable, only quieter.
        whole = cat.requireLength(kClass, name, out->size(), used) && whole;
    }
    return whole;
}

}  // namespace pipoca::game
