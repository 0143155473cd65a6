// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a child reaches a row of the scene table: the category (and sub-activity) the menus
// would have chosen, and the app state as the menus leave it when the row's scene opens.

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/scene_catalogue.h"

namespace pipoca::game::testing {

// The category (and sub-activity) a child would have chosen to reach this row, picked by the
// seed among all that reach it; false for a row nothing routes to by category.
inline bool categoryFor(const scenes::SceneRow& row, uint64_t seed,
                        SceneTypes::eSceneType& category, SceneTypes::eSubActivityType& sub) {
    using Scn = SceneTypes::eSceneType;
    using Sub = SceneTypes::eSubActivityType;
    std::vector<Scn> reach;
    for (int32_t c = 0; c < toInt(Scn::scn_CategoryMax); ++c) {
        auto cat = static_cast<Scn>(c);
        if (!row.categories.has(cat)) continue;
        const char* to = row.activity == scenes::kByCategory ? scenes::sceneOfCategory(cat)
                                                             : scenes::sceneFor(row.activity, cat);
        if (to && std::string(to) == row.name) reach.push_back(cat);
    }
    if (reach.empty()) return false;
    category = reach[seed % reach.size()];
    sub = Sub::act_SelectFromOptions;
    if (category == Scn::scn_Animals) {
        const Sub animals[] = {Sub::actSub_DomesticAnimal, Sub::actSub_WildAnimal,
                               Sub::actSub_Birds};
        sub = animals[(seed / 7) % 3];
    } else if (category == Scn::scn_Numbers) {
        sub = (seed / 7) % 2 ? Sub::actSub_Numbers51to100 : Sub::actSub_Numbers1to50;
    } else if (category == Scn::scn_AlphabetsSwarHindi) {
        sub = Sub::actSub_HindiVowels;
    } else if (category == Scn::scn_AlphabetsConsonentsHindi) {
        sub = Sub::actSub_HindiConsonents;
    }
    return true;
}

// The app state as the menus leave it when they open the row's scene (a category picked by
// the seed, the way back to where the child came from).
inline void routeAppStateTo(const scenes::SceneRow& row, uint64_t seed) {
    auto& gm = GameManagerScript::Instance();
    auto category = SceneTypes::eSceneType::scn_Colors;
    auto sub = SceneTypes::eSubActivityType::act_SelectFromOptions;
    categoryFor(row, seed, category, sub);
    gm.currentSceneType = category;
    gm.currentSubActivityType = sub;
    if (row.activity != scenes::kByCategory && row.activity != scenes::kNoActivity)
        gm.currentActivityType = row.activity;
    gm.HomeSceneName = scenes::kMenu;
    bool game = row.activity != scenes::kNoActivity;
    gm.PrevSceneName =
        row.activity == scenes::kByCategory || !game ? scenes::kMenu : scenes::kActivitySelection;
    if (std::string(row.name) != scenes::kStartup) gm.CurrentSceneName = row.name;
}

}  // namespace pipoca::game::testing
