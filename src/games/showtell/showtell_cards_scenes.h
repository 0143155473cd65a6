#pragma once
// The flashcard, days-of-the-week and good-manners scenes this folder builds; each is a row of
// the scene table.

#include "platform/scene.h"

namespace pipoca::game {

// "game9_LearnWords": the 26 basic words on the flashcard carousel.
void buildLearnWordsScene(platform::Scene& scene);
// "game8_calendarmonths": the 12 months on the same carousel.
void buildCalendarMonthsScene(platform::Scene& scene);
// "game7_daysofweek": the week in a row, the current day brought forward.
void buildDaysOfWeekScene(platform::Scene& scene);
// "activity_goodmanners": the looping picture story.
void buildGoodMannersScene(platform::Scene& scene);

}  // namespace pipoca::game
