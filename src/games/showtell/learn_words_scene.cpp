// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flashcard scenes: a backdrop, the shared bar with the screen's title, one big rounded
// card (picture above, name below) that zooms in from the side the child is heading to, and
// the paging buttons at the bottom corners.

#include "app/game_bar.h"
#include "app/texts.h"
#include "content/catalogue_file.h"
#include "games/showtell/calendar.h"
#include "games/showtell/learn_words.h"
#include "games/showtell/showtell_cards_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

constexpr Vec2 kCardSize{440, 500};
constexpr Vec3 kCentre{0, -30, 0};
constexpr Vec2 kPrevPos{-548, -246};

// Everything but the content: returns the manager with its parts wired.
template <class M>
M* buildCarousel(Scene& s, ui::Backdrop backdrop, Color accent) {
    ui::makeBackdrop(s, ui::makeCanvas(s, "BackgroundCanvas", 0), backdrop);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);
    // The card's positions are measured from the middle of the screen.
    GameObject* stage = s.createUI("Stage", canvas);
    stage->rect().sizeDelta = {platform::kDesignWidth, platform::kDesignHeight};

    auto* m = s.createObject("GameManager")->addComponent<M>();
    m->centrePos = kCentre;
    m->leftPos = {-980, kCentre.y, 0};
    m->rightPos = {980, kCentre.y, 0};
    m->fullScale = kCardSize;
    m->zoomOutScale = kCardSize * 0.3f;

    GameObject* card =
        ui::makeCard(s, stage, "Card", {kCentre.x, kCentre.y}, kCardSize, palette::cream, 48);
    auto* cardImage = card->getComponent<Image>();
    cardImage->raycastTarget = false;
    cardImage->outlineWidth = 10;
    cardImage->outlineColor = accent;
    // A soft disc of the accent behind the picture, and the picture on it.
    GameObject* disc = s.createUI("Disc", card);
    disc->rect().anchorMin = {0.09f, 0.30f};
    disc->rect().anchorMax = {0.91f, 0.94f};
    disc->rect().sizeDelta = {0, 0};
    auto* discImage = disc->addComponent<Image>();
    discImage->shape = ImageShape::Ellipse;
    discImage->color = accent.withAlpha(0.18f);
    discImage->raycastTarget = false;
    GameObject* picture = s.createUI("Picture", card);
    picture->rect().anchorMin = {0.12f, 0.31f};
    picture->rect().anchorMax = {0.88f, 0.93f};
    picture->rect().sizeDelta = {0, 0};
    m->ActiveImageObj = card;
    m->activeImage = picture->addComponent<Image>();
    m->activeImage->raycastTarget = false;

    GameObject* name = ui::makeLabel(s, card, "Name", "", 66, {0, 0}, {0, 0}, Color::white(), 6);
    name->rect().anchorMin = {0.04f, 0.03f};
    name->rect().anchorMax = {0.96f, 0.29f};
    name->rect().sizeDelta = {0, 0};
    name->getComponent<Text>()->color = accent;
    name->getComponent<Text>()->outlineColor = palette::ink;

    GameBarOptions options;
    options.next = true;
    options.title = " ";
    GameBar bar = placeGameBar(s, canvas, options);
    // "Months of Calendar" needs a longer ribbon than the bar's to stay on one line.
    bar.titleRibbon->rect().sizeDelta = {540, 96};
    bar.title->gameObject()->rect().sizeDelta = {508, 84};
    m->titleText = bar.title;
    m->nextButton = bar.next;
    m->prevButton = ui::makeIconButton(s, canvas, "PrevButton", ui::Icon::Previous, kPrevPos, 140,
                                       palette::purple);
    bindHomeAndBack(bar, m);
    return m;
}

}  // namespace

void buildLearnWordsScene(Scene& s, const SceneContext&) {
    auto* m = buildCarousel<LearnWords>(s, ui::Backdrop::Meadow, palette::orange);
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
    auto* m = buildCarousel<CalendarManager>(s, ui::Backdrop::Playroom, palette::blue);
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
