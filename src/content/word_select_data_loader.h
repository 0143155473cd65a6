// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fills the selection games' catalogue from the generated catalogue file.

#include <optional>
#include <string>

#include "app/scene_types.h"
#include "content/word_select_data.h"

namespace pipoca::game {

// Fills `data` from catalogue/word_select_data.json. Pictures and names of every category are
// set; voices only for `only` (its option voices, its introduction and, for the alphabets, the
// letters' names), since a scene serves one category and decoding every clip would cost
// seconds. No category loads every voice. False (with one error line) when the file is missing,
// or when an array is shorter than its category needs (one line each; those categories are
// listed in `shortCategories`).
bool loadWordSelectData(WordSelectData& data,
                        std::optional<SceneTypes::eSceneType> only = std::nullopt,
                        const std::string& file = "catalogue/word_select_data.json");

}  // namespace pipoca::game
