// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The days of the week: a sunny backdrop, the shared bar with the title, the seven day cards
// in a row along the bottom (each with its name below it), the current one big in the middle,
// and the paging buttons at the bottom corners.

#include <algorithm>
#include <string>

#include "app/game_bar.h"
#include "content/flashcards.h"
#include "games/showtell/carousel_look.h"
#include "games/showtell/days_of_week.h"
#include "games/showtell/showtell_cards_scenes.h"
#include "ui/letters.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

constexpr int kDays = 7;
constexpr float kRowY = -214;
constexpr float kSpacing = 136;
constexpr float kDaySize = 102;
// The name's font follows the card's size, so the big day's name is big too, as large as fits
// the width of its card and a little more: under the row the names never touch.
constexpr float kNameFont = 0.26f;
constexpr float kNameWidth = 1.24f;         // of the card: 126 of the 136 between two small days
constexpr float kBigDay = 1.5f * kDaySize;  // past this, a day is (becoming) the big one

class DayNameFit : public platform::Component {
  public:
    Text* label = nullptr;
    // The manager, made first, has named the day by now: the first frame shows it fitted.
    void start() override { update(); }
    void update() override {
        if (!label) return;
        // Under the row, "Segunda-feira" goes on two lines at its hyphen rather than shrink out
        // of sight; the big day's name stays on one line, as two would run down over the row.
        std::string& t = label->text;
        float size = gameObject()->sizeDelta().x;
        size_t lineBreak = t.find('\n');
        if (size > kBigDay) {
            if (lineBreak != std::string::npos) t.erase(lineBreak, 1);
        } else if (lineBreak == std::string::npos) {
            size_t dash = t.find('-');
            if (dash != std::string::npos) t.insert(dash + 1, "\n");
        }
        size_t longest = ui::longestLineLetters(t);
        // Quicksand Bold runs about 0.6 em a letter.
        float fits = longest > 0 ? kNameWidth * size / (0.6f * static_cast<float>(longest)) : size;
        label->fontSize = std::min(kNameFont * size, fits);
    }
};

}  // namespace

void buildDaysOfWeekScene(Scene& s, const SceneContext&) {
    // First among the objects, so it starts (and names the days) before their name fitters.
    auto* m = s.createObject("GameManager")->addComponent<DaysOfWeekManager>();
    GameObject* stage = placeStage(s, ui::Backdrop::Meadow);

    loadFlashcards(kDayCards, kDays,
                   {m->DayOfWeekSprites, m->DayOfWeekVOs, m->DayOfWeekVOs_Por, m->dayOfWeekTexts,
                    m->dayOfWeekTexts_por, m->titleVoice});
    m->centerZoomPos = {0, 94, 0};
    m->zoomSize = 250;
    m->zoomSpeed = 0.8f;

    // A soft spotlight where the current day comes to stand.
    GameObject* glow = s.createUI("Spotlight", stage);
    glow->rect().anchoredPosition = {0, 70};
    glow->rect().sizeDelta = {420, 380};
    auto* glowImage = glow->addComponent<Image>();
    glowImage->shape = ImageShape::Ellipse;
    glowImage->color = Color::white().withAlpha(0.45f);
    glowImage->raycastTarget = false;
    ui::breathe(glow, 1.05f, 1.6f);

    for (int i = 0; i < kDays; ++i) {
        GameObject* day = s.createUI("Day" + std::to_string(i), stage);
        day->rect().anchoredPosition = {(static_cast<float>(i) - 3) * kSpacing, kRowY};
        day->rect().sizeDelta = {kDaySize, kDaySize};
        auto* img = day->addComponent<Image>();
        img->preserveAspect = true;
        img->shadow = true;
        m->DayOfWeekImages.push_back(img);
        // A child who cannot read taps a day to hear its name.
        GameBar::onClick(day, [m, i] { m->SayDay(i); });

        GameObject* name = ui::makeLabel(s, day, "Name", "", kNameFont * kDaySize, {0, 0}, {0, 0},
                                         Color::white(), 4);
        auto& r = name->rect();
        r.anchorMin = {0.5f - kNameWidth / 2, -0.62f};
        r.anchorMax = {0.5f + kNameWidth / 2, -0.08f};
        r.sizeDelta = {0, 0};
        auto* text = name->getComponent<Text>();
        text->color = palette::cardColor(i);
        text->outlineColor = palette::ink;
        auto* script = day->addComponent<DayOfWeekButtonScript>();
        script->initScale = kDaySize;
        script->dayText = text;
        day->addComponent<DayNameFit>()->label = text;
    }

    GameBarOptions options;
    options.next = true;
    options.previous = true;
    options.title = " ";
    GameBar bar = placeGameBar(s, stage->parent(), options);
    m->titleText = bar.title;
    // A child who cannot read taps the title to hear it.
    GameBar::onClick(bar.titleRibbon, [m] { m->PlayTitleVoice(); });
    m->nextButton = bar.next;
    m->prevButton = bar.previous;
    bindHomeAndBack(bar, m);
    GameBar::onClick(m->nextButton, [m] { m->ShowNextDay(); });
    GameBar::onClick(m->prevButton, [m] { m->ShowPrevDay(); });
}

}  // namespace pipoca::game
