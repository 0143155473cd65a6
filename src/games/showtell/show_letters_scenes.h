// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builders of the letter and number show-and-tell scenes ("game1_alphabetsidentify",
// "game1_numbersidentify", "hindi_game1_voiceidentify") and of the Hindi words pager
// ("hindi_game2_words"); the scene table names them.

#include "app/scene_types.h"
#include "platform/scene.h"

namespace pipoca::game {

// Five cards on a shelf that pop in one by one, the shared bar with the title, paging buttons
// and a dot per set, for the category in the app state.
void buildShowLettersScene(platform::Scene& scene, const SceneContext& opened);

// A letter card and a word card with paging buttons under the shared bar.
void buildHindiWordsScene(platform::Scene& scene, const SceneContext& opened);

}  // namespace pipoca::game
