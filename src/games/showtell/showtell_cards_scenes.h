// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flashcard, days-of-the-week and good-manners scenes this folder builds; each is a row of
// the scene table.

#include "app/scene_types.h"
#include "platform/scene.h"

namespace pipoca::game {

// "game9_LearnWords": the 26 basic words on the flashcard carousel.
void buildLearnWordsScene(platform::Scene& scene, const SceneContext& opened);
// "game8_calendarmonths": the 12 months on the same carousel.
void buildCalendarMonthsScene(platform::Scene& scene, const SceneContext& opened);
// "game7_daysofweek": the week in a row, the current day brought forward.
void buildDaysOfWeekScene(platform::Scene& scene, const SceneContext& opened);
// "activity_goodmanners": the looping picture story.
void buildGoodMannersScene(platform::Scene& scene, const SceneContext& opened);

}  // namespace pipoca::game
