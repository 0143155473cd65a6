// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks a scene's authored tweens against the ids controllers address by id alone: each such
// id must reach exactly the objects the scene means it to, and every other tween must carry a
// decoration id, so a scene-wide restart can never move something it should not.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"
#include "ui/tween_ids.h"

namespace pipoca::game::testing {

// id -> the names of the objects its tweens animate, sorted; ids nobody uses are left out.
inline std::map<std::string, std::vector<std::string>> tweenTargetsById(platform::Engine& e) {
    std::map<std::string, std::vector<std::string>> out;
    e.forEachObject(
        [&](platform::GameObject* o) {
            for (auto* a : o->getComponents<platform::TweenAnimation>())
                out[a->id].push_back(a->target ? a->target->name() : o->name());
        },
        false);
    for (auto& [id, names] : out) std::sort(names.begin(), names.end());
    return out;
}

// `expected` lists, for each by-id-alone id the scene uses, the names of its targets (a name
// once per tween). Every id of ui::ids::kAll not in `expected` must reach nothing.
inline void expectTweenIdsReach(platform::Engine& e,
                                std::map<std::string, std::vector<std::string>> expected) {
    auto actual = tweenTargetsById(e);
    for (auto& [id, names] : expected) std::sort(names.begin(), names.end());
    for (const char* id : ui::ids::kAll) {
        auto want = expected.count(id) ? expected[id] : std::vector<std::string>{};
        auto got = actual.count(id) ? actual[id] : std::vector<std::string>{};
        EXPECT_EQ(got, want) << "tweens with the id \"" << id << "\"";
    }
    for (const auto& [id, names] : actual) {
        bool listed =
            std::find_if(std::begin(ui::ids::kAll), std::end(ui::ids::kAll),
                         [&](const char* k) { return id == k; }) != std::end(ui::ids::kAll);
        EXPECT_TRUE(listed || ui::ids::isDeco(id))
            << "\"" << id << "\" on " << names.front()
            << " is neither an id controllers use nor a decoration's";
    }
}

}  // namespace pipoca::game::testing
