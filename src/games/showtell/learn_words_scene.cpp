// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flashcard scenes: the carousel (carousel_look.h) with each one's backdrop, accent and
// content.

#include "app/game_bar.h"
#include "app/texts.h"
#include "content/catalogue_file.h"
#include "games/showtell/calendar.h"
#include "games/showtell/carousel_look.h"
#include "games/showtell/learn_words.h"
#include "games/showtell/showtell_cards_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

void buildLearnWordsScene(Scene& s, const SceneContext&) {
    auto* m = placeCarousel<LearnWords>(s, ui::Backdrop::Meadow, palette::orange);
    const char* cls = "LearnWords";
    const CatalogueFile& data = CatalogueFile::forClass(cls);
    m->WordImage = data.pictures(cls, "WordImage");
    m->WordsVOs = data.clips(cls, "WordsVOs");
    m->WordsVOs_Por = data.clips(cls, "WordsVOs_Por");
    m->englishwordsNames = data.texts(cls, "englishwordsNames");
    m->englishwordsNames_por = data.texts(cls, "englishwordsNames_por");
    data.requireLengths(cls,
                        {{"WordImage", m->WordImage.size()},
                         {"WordsVOs", m->WordsVOs.size()},
                         {"WordsVOs_Por", m->WordsVOs_Por.size()},
                         {"englishwordsNames", m->englishwordsNames.size()},
                         {"englishwordsNames_por", m->englishwordsNames_por.size()}},
                        LearnWords::kWords);
    m->englishwordsText = m->ActiveImageObj->find("Name")->getComponent<Text>();
    GameBar::onClick(m->nextButton, [m] { m->ShowNextWord(); });
    GameBar::onClick(m->prevButton, [m] { m->ShowPrevWord(); });
}

void buildCalendarMonthsScene(Scene& s, const SceneContext&) {
    auto* m = placeCarousel<CalendarManager>(s, ui::Backdrop::Playroom, palette::blue);
    const char* cls = "CalendarManager";
    const CatalogueFile& data = CatalogueFile::forClass(cls);
    m->MonthsImages = data.pictures(cls, "MonthsImages");
    m->MonthsVOs = data.clips(cls, "MonthsVOs");
    m->MonthsVOs_Por = data.clips(cls, "MonthsVOs_Por");
    m->calendarNames = data.texts(cls, "calendarNames");
    m->calendarNames_por = data.texts(cls, "calendarNames_por");
    data.requireLengths(cls,
                        {{"MonthsImages", m->MonthsImages.size()},
                         {"MonthsVOs", m->MonthsVOs.size()},
                         {"MonthsVOs_Por", m->MonthsVOs_Por.size()},
                         {"calendarNames", m->calendarNames.size()},
                         {"calendarNames_por", m->calendarNames_por.size()}},
                        CalendarManager::kMonths);
    m->calendarText = m->ActiveImageObj->find("Name")->getComponent<Text>();
    GameBar::onClick(m->nextButton, [m] { m->ShowNextMonth(); });
    GameBar::onClick(m->prevButton, [m] { m->ShowPrevMonth(); });
}

}  // namespace pipoca::game
