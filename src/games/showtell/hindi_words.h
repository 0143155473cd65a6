// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Hindi words pager: one item of the scene's letter catalogue at a time, its letter picture
// shown and its word spoken 1.25 s after it opens; tapping the letter or the word says it again
// and the next and previous buttons page through the items. The catalogue holds no Hindi
// content yet, so today the screen has no items: it shows its title and navigation, no paging
// button and no voice, and the paging buttons still click.

#include <cstdint>

#include "content/game_data_language.h"
#include "games/common/home_and_back.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::game {

class HindiWordsManager : public platform::Component, public HomeAndBack {
  public:
    Clip clickSFX;
    platform::Image* HindiAlphabetSprite = nullptr;
    platform::GameObject* nextButton = nullptr;
    platform::GameObject* prevButton = nullptr;
    GameDataLanguageScript* gameData = nullptr;
    int32_t currentSet = 0;

    void start() override;
    void update() override;  // the back key goes back

    void ShowNextWord();
    void ShowPrevWord();
    void OnLetterClick();
    void OnWordClick();

    int32_t itemCount() const { return gameData ? gameData->numOfItems : 0; }

  private:
    void SetupOptions();
};

}  // namespace pipoca::game
