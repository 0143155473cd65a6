// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show-and-tell screen of the alphabet and of the numbers (and of the Hindi letters, for
// which the catalogue has nothing yet). Items come in sets of numVisibleOptions slots: when a
// set opens its slots pop in one every waitingSeconds, each followed by its spoken name; once
// the whole set is presented the child may tap a slot to hear it again and page with the next
// and previous buttons. No score, no end.
//
// The number ranges are the ones the activity buttons name: "0 to 50" shows 0..50 and
// "51 to 100" shows 51..100, so every number up to 100 is met; the value shown is the index of
// both its picture and its voice. Slots a set does not fill (the last alphabet set, the last
// set of a range) are hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "app/scene_types.h"
#include "content/game_data_language.h"
#include "games/common/home_and_back.h"
#include "games/common/one_voice.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

class ShowLettersGameManager;

// What both kinds of slot share: they pop in with the "slideinfromleft" animations on their
// own object and report taps to the manager.
class ShowSlotScript : public platform::Component {
  public:
    ShowLettersGameManager* gameManager = nullptr;

    void setGameManager(ShowLettersGameManager* manager) { gameManager = manager; }
    void SetScaleToZero();
    // Scale to zero, then restart this slot's "slideinfromleft" animations, delays unchanged.
    void StartTweenScalesIn();
    virtual void setSprite(const SpriteRef& picture) = 0;
    void OnSlideOutComplete();
};

// A slot that draws a number: one picture for 0 to 9 and 100, two digit pictures for 10 to 99.
class NumberDisplayBtnScript : public ShowSlotScript {
  public:
    platform::Image* NumDigitSingle = nullptr;
    platform::Image* NumDigit0 = nullptr;  // tens
    platform::Image* NumDigit1 = nullptr;  // units
    GameDataLanguageScript* gameData = nullptr;

    void setSprite(const SpriteRef& picture) override;
    void SetNumber(int32_t num);
    // Bound to the slot's tap with the slot's index.
    void onOptionClick(int32_t number);
};

// A slot that shows one picture (letters).
class HindiOptionButtonScript : public ShowSlotScript {
  public:
    platform::Image* answerImage = nullptr;
    int32_t optionIndex = 0;  // the slot's place in the manager's optionsArray

    void setSprite(const SpriteRef& picture) override;
    void onOptionClick();
};

class ShowLettersGameManager : public platform::Component, public HomeAndBack {
  public:
    // What the scene was opened with; its builder sets it.
    SceneContext openedWith;
    std::vector<platform::GameObject*> optionsArray;
    platform::Text* titleText = nullptr;
    platform::GameObject* nextButton = nullptr;
    platform::GameObject* prevButton = nullptr;
    int32_t numVisibleOptions = 5;
    bool IsUserInputActive = false;
    int32_t numOptionsToFill = 0;
    GameDataLanguageScript* gameData = nullptr;
    int32_t currentSet = 0;
    int32_t maxNumOfSets = 0;
    int32_t currentOptionIDVisible = 0;
    int32_t numberPrefixToAdd = 0;
    float waitingSeconds = 2.5f;
    // Id of the paging buttons' authored animation, restarted each time one is shown, and of
    // a slot's answer to an accepted tap.
    std::string pagingButtonTweenId = ui::ids::kScaleIn;
    std::string slotTapTweenId = ui::ids::kClick;

    void start() override;
    void update() override;  // the back key goes back

    void ShowNextSet();
    void ShowPrevSet();
    // Called by the slots.
    void OnOptionClick(int32_t optionIndex);
    // A tap on the title says what the screen is about (its introduction), one voice at a
    // time, never over a letter or number being said.
    void PlayTitleVoice();
    void OnSlideOutCompleteCallback() {}

    // How many items the screen pages through (letters, or the numbers of the range).
    int32_t itemCount() const { return itemCount_; }
    // The first item and the number of items a category shows: a number range by its variant,
    // anything else the catalogue's count from 0.
    struct ItemRange {
        int32_t first = 0;
        int32_t count = 0;
    };
    static ItemRange rangeFor(SceneTypes::eSceneType category, SceneTypes::eSubActivityType sub,
                              int32_t catalogueCount);
    // Index of the set that holds the last of `count` items (0 when there are none).
    static int32_t lastSetFor(int32_t count, int32_t perSet);
    // The item index (for numbers, the value) of slot k of the current set.
    int32_t itemIndex(int32_t slot) const {
        return numberPrefixToAdd + numVisibleOptions * currentSet + slot;
    }

  private:
    OneVoiceAtATime voice_;
    void SetupCurrentSet();
    void PresentNextOption();
    platform::Routine ShowAndTellNextOption();
    ShowSlotScript* slot(int32_t k) const;
    void showPagingButton(platform::GameObject* button);

    bool numbers_ = false;
    int32_t itemCount_ = 0;
};

}  // namespace pipoca::game
