// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fills the letter and number catalogue from the generated catalogue files.

#include <optional>
#include <string>

#include "app/scene_types.h"
#include "content/game_data_language.h"

namespace pipoca::game {

// Fills `data` from catalogue/game_data_language.json: every picture, the four introductions,
// the authored count and introduction, and the voices the category speaks (letters for the
// alphabet and writing scenes, numbers for the numbers scene, none for the others); no
// category given, every voice. False (with one error line) when the file is missing, or when an
// array is shorter than its kind needs (one line each; those kinds are listed in
// `shortCategories`).
bool loadGameDataLanguage(GameDataLanguageScript& data,
                          std::optional<SceneTypes::eSceneType> category = std::nullopt,
                          const std::string& file = "catalogue/game_data_language.json");

}  // namespace pipoca::game
