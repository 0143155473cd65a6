// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fills the identify-objects catalogue from the generated catalogue files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/game_data.h"

namespace pipoca::game {

// Fills `data` from catalogue/game_data.json. Pictures and names of every category are set;
// voices only for the category with introduction slot `onlySlot` (and that slot's two
// introductions), since a scene serves one category and decoding every voice of the game would
// cost seconds and tens of megabytes. No slot loads every voice; slot -1 (a category the
// catalogue does not serve) loads none but the authored introduction.
bool loadGameData(GameDataScript& data, std::optional<int32_t> onlySlot = std::nullopt,
                  const std::string& file = "catalogue/game_data.json");

}  // namespace pipoca::game
