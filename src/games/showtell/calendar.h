// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The months of the year on the flashcard carousel (see learn_words.h for the mechanism).

#include "app/texts.h"
#include "games/showtell/learn_words.h"

namespace pipoca::game {

// Feeds month content to the base carousel: the public methods forward to its paging and
// completion calls, while the protected overrides hand it the position, the count, the pictures,
// and the voices and names for one language or the other. No paging logic lives here.
class CalendarManager : public FlashcardCarousel {
  public:
    static constexpr int32_t kMonths = 12;
    std::vector<SpriteRef> MonthsImages;
    std::vector<Clip> MonthsVOs;
    std::vector<Clip> MonthsVOs_Por;
    int32_t currentMonth = 0;
    std::vector<std::string> calendarNames;
    std::vector<std::string> calendarNames_por;
    platform::Text* calendarText = nullptr;

    void ShowNextMonth() { next(); }
    void ShowPrevMonth() { prev(); }
    void ShowCurrentMonth() { showCurrent(); }
    void HideCurrentMonth() { hideCurrent(); }
    void OnMonthShowComplete() { onShowComplete(); }
    void OnCurrentMonthHideComplete() { onHideComplete(); }

  protected:
    // A reference, not a copy, so writing through it moves currentMonth itself.
    int32_t& index() override { return currentMonth; }
    // Fixed at twelve whatever the lists hold: loading fewer pictures or voices does not shorten
    // the year.
    int32_t itemCount() const override { return kMonths; }
    const std::vector<SpriteRef>& pictures() const override { return MonthsImages; }
    const std::vector<Clip>& voices(bool por) const override {
        return por ? MonthsVOs_Por : MonthsVOs;
    }
    const std::vector<std::string>& names(bool por) const override {
        return por ? calendarNames_por : calendarNames;
    }
    platform::Text* nameLabel() const override { return calendarText; }
    const char* title() const override { return textKey("voice.title_months"); }
};

}  // namespace pipoca::game
