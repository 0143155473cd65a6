// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content of the show-and-tell cards (the words, the months, the days): a picture, a voice
// in each column and a name in each column per card, aligned by index. The three catalogues
// differ only in their field names. Each screen also has a title, said when it is tapped.

#include <cstddef>
#include <string>
#include <vector>

#include "app/handles.h"

namespace pipoca::game {

// One card catalogue: its class and the names of its fields in the catalogue file.
struct FlashcardFields {
    const char* cls;
    const char* pictures;
    const char* voices;
    const char* voicesPor;
    const char* names;
    const char* namesPor;
    const char* title;  // a voice in each column
};
inline constexpr FlashcardFields kWordCards{
    "LearnWords",   "WordImage",         "WordsVOs",
    "WordsVOs_Por", "englishwordsNames", "englishwordsNames_por",
    "titleVO"};
inline constexpr FlashcardFields kMonthCards{
    "CalendarManager", "MonthsImages",      "MonthsVOs", "MonthsVOs_Por",
    "calendarNames",   "calendarNames_por", "titleVO"};
inline constexpr FlashcardFields kDayCards{
    "DaysOfWeekManager", "DayOfWeekSprites",   "DayOfWeekVOs", "DayOfWeekVOs_Por",
    "dayOfWeekTexts",    "dayOfWeekTexts_por", "titleVO"};

struct Flashcards {
    std::vector<SpriteRef>& pictures;
    std::vector<Clip>& voices;
    std::vector<Clip>& voicesPor;
    std::vector<std::string>& names;
    std::vector<std::string>& namesPor;
    Clip& title;  // in the language the child plays in
};

// Reads the cards into `out` (a manager's own fields) and checks that every list covers
// `count` cards: a short one is one error line naming the file and the field.
void loadFlashcards(const FlashcardFields& fields, size_t count, const Flashcards& out);

}  // namespace pipoca::game
