// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fills the matching catalogue from the generated catalogue files.

#include <optional>
#include <string>

#include "app/scene_types.h"
#include "content/match_game_data.h"

namespace pipoca::game {

// Fills `data` from catalogue/match_game_data.json. Pictures and names of every category are
// set; voices (both languages) only for `onlyCategory` and its introduction entry, since a
// scene serves one category and decoding every voice would cost seconds. No category loads
// every voice. False when the file is missing, or when an array is shorter than its category
// needs (one error line each; those categories are listed in `shortCategories`).
bool loadMatchGameData(MatchGameData& data,
                       std::optional<SceneTypes::eSceneType> onlyCategory = std::nullopt,
                       const std::string& file = "catalogue/match_game_data.json");

}  // namespace pipoca::game
