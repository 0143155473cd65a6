// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flashcard scenes: the carousel (carousel_look.h) with each one's backdrop, accent and
// content.

#include "app/game_bar.h"
#include "app/texts.h"
#include "content/flashcards.h"
#include "games/showtell/calendar.h"
#include "games/showtell/carousel_look.h"
#include "games/showtell/learn_words.h"
#include "games/showtell/showtell_cards_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

// The builder only wires parts together: placeCarousel returns the controller m, loadFlashcards is
// handed m's picture, voice and name members, and the two paging taps capture m as a raw pointer,
// so m has to live as long as its buttons.
void buildLearnWordsScene(Scene& s, const SceneContext&) {
    auto* m = placeCarousel<LearnWords>(s, ui::Backdrop::Meadow, palette::orange);
    loadFlashcards(kWordCards, LearnWords::kWords,
                   {m->WordImage, m->WordsVOs, m->WordsVOs_Por, m->englishwordsNames,
                    m->englishwordsNames_por, m->titleVoice});
    // The caption is found by the child name "Name" and used at once, so that child must exist
    // under the card before this line runs.
    m->englishwordsText = m->ActiveImageObj->find("Name")->getComponent<Text>();
    GameBar::onClick(m->nextButton, [m] { m->ShowNextWord(); });
    GameBar::onClick(m->prevButton, [m] { m->ShowPrevWord(); });
}

void buildCalendarMonthsScene(Scene& s, const SceneContext&) {
    auto* m = placeCarousel<CalendarManager>(s, ui::Backdrop::Playroom, palette::blue);
    // The destinations are matched by position, in the same order as for the words: pictures, two
    // sets of voices, two sets of names, title voice.
    loadFlashcards(kMonthCards, CalendarManager::kMonths,
                   {m->MonthsImages, m->MonthsVOs, m->MonthsVOs_Por, m->calendarNames,
                    m->calendarNames_por, m->titleVoice});
    m->calendarText = m->ActiveImageObj->find("Name")->getComponent<Text>();
    GameBar::onClick(m->nextButton, [m] { m->ShowNextMonth(); });
    GameBar::onClick(m->prevButton, [m] { m->ShowPrevMonth(); });
}

}  // namespace pipoca::game
