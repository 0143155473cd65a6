// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/word_select_data_loader.h"

#include <algorithm>
#include <vector>

#include "content/catalogue_file.h"
#include "content/catalogue_reader.h"

namespace pipoca::game {

using Scene = SceneTypes::eSceneType;
using W = WordSelectData;
using Count = W::Count;

// The options a question shows.
constexpr size_t kOptions = 4;

bool loadWordSelectData(WordSelectData& data, std::optional<Scene> only, const std::string& file) {
    CatalogueFile source;
    if (!source.load(file)) return false;
    CatalogueReader cat(source, "WordSelectData");
    data.shortCategories.clear();

    // Every array keeps its length, decoded or not, so the counts and the checks hold whichever
    // category runs; only the running category's voices are decoded.
    bool whole = true;
    int32_t slots = 0;
    for (const auto& c : W::categories()) {
        W::Items& row = data.items[c.row];
        for (auto [name, pictures] : {std::pair{c.titles, &row.titles},
                                      {c.options, &row.options},
                                      {c.optionsPor, &row.optionsPor}})
            if (name) cat.read(name, *pictures);
        for (auto [name, names] : {std::pair{c.names, &row.names}, {c.namesPor, &row.namesPor}})
            if (name) cat.read(name, *names);
        const bool decode = !only || *only == c.scene;
        for (auto [name, voices] : {std::pair{c.titleVoices, &row.titleVoices},
                                    {c.titleVoicesPor, &row.titleVoicesPor},
                                    {c.voices, &row.voices},
                                    {c.voicesPor, &row.voicesPor}})
            if (name) cat.read(name, *voices, decode);
        for (auto [name, intro] : {std::pair{c.intro, &row.intro}, {c.introPor, &row.introPor}}) {
            if (!name) continue;
            if (decode)
                cat.read(name, *intro);
            else
                cat.skip(name);
        }
        slots = std::max(slots, c.slot + 1);

        // Strict lengths, from the row: every question needs its title (and its spoken name),
        // every option item its look, name and voice; the option count needs four options and
        // the words of every letter. A short array would deal blank cards that still score.
        const size_t rounds = data.countOf(c, c.rounds), items = data.countOf(c, c.items);
        bool playable = true;
        auto need = [&](const char* name, size_t have, std::optional<Count> counts, size_t n) {
            if (!name) return;
            if (counts == c.rounds) n = std::max<size_t>(n, 1);
            if (counts == c.items)
                n = std::max({n, kOptions, static_cast<size_t>(c.itemsPerRound) * rounds});
            playable = cat.require(name, have, n) && playable;
        };
        need(c.titles, row.titles.size(), Count::Titles, rounds);
        need(c.titleVoices, row.titleVoices.size(), std::nullopt, rounds);
        need(c.titleVoicesPor, row.titleVoicesPor.size(), std::nullopt, rounds);
        need(c.options, row.options.size(), Count::Options, items);
        need(c.optionsPor, row.optionsPor.size(), std::nullopt, items);
        need(c.names, row.names.size(), Count::Names, items);
        need(c.namesPor, row.namesPor.size(), std::nullopt, items);
        need(c.voices, row.voices.size(), std::nullopt, items);
        need(c.voicesPor, row.voicesPor.size(), std::nullopt, items);
        if (!playable) data.shortCategories.add(c.scene);
        whole = whole && playable;
    }

    // Introductions keep their slots; only the running category's is decoded (the first for a
    // category the catalogue does not serve, which speaks it).
    const W::Category* running = only ? W::categoryOf(*only) : nullptr;
    const int32_t slot = running ? running->slot : 0;
    auto wanted = [&](size_t i) { return !only || static_cast<int32_t>(i) == slot; };
    const size_t used = static_cast<size_t>(slots);
    for (auto [name, out] : {std::pair{"selectIntroVOs", &data.selectIntroVOs},
                             std::pair{"selectIntroVOs_Por", &data.selectIntroVOs_Por}}) {
        cat.readSome(name, *out, wanted);
        // A missing introduction leaves the game playable, only quieter.
        whole = cat.require(name, out->size(), used) && whole;
    }
    return cat.finish() && whole;
}

}  // namespace pipoca::game
