// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/show_letters.h"

#include <algorithm>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Engine;
using Scene = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

namespace {

// Switches the whole object, not just the component, so anything else on that object goes with it.
void show(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The ranges as the activity buttons name them: "0 to 50" and "51 to 100".
constexpr int32_t kFirstRangeStart = 0, kFirstRangeCount = 51;
// Starts right after the first range, whose last number is 0 + 51 - 1 = 50, and ends at 51 + 50 -
// 1 = 100.
constexpr int32_t kSecondRangeStart = 51, kSecondRangeCount = 50;

}  // namespace

// ---- slots ----

void ShowSlotScript::SetScaleToZero() {
    gameObject()->setLocalScale({0, 0, 0});
}

void ShowSlotScript::StartTweenScalesIn() {
    SetScaleToZero();
    Engine::get().tweens().restart(gameObject(), ui::ids::kSlideInFromLeft);
}

void ShowSlotScript::OnSlideOutComplete() {
    if (gameManager) gameManager->OnSlideOutCompleteCallback();
}

void NumberDisplayBtnScript::setSprite(const SpriteRef& picture) {
    if (NumDigitSingle) NumDigitSingle->sprite = picture;
}

// Slots are reused from set to set, so both branches set the visibility of all three pictures. For
// example 47 gives 47 / 10 = 4 and 47 % 10 = 7, while 100 takes the single picture because 100 /
// 10 = 10 is not a digit.
void NumberDisplayBtnScript::SetNumber(int32_t num) {
    if (!gameData) return;
    if (num < 10 || num == 100) {
        show(NumDigitSingle, true);
        setSprite(gameData->GetNumberSprite(num));
        show(NumDigit0, false);
        show(NumDigit1, false);
    } else {
        show(NumDigitSingle, false);
        show(NumDigit0, true);
        show(NumDigit1, true);
        if (NumDigit0) NumDigit0->sprite = gameData->GetNumberSprite(num / 10);
        if (NumDigit1) NumDigit1->sprite = gameData->GetNumberSprite(num % 10);
    }
}

void NumberDisplayBtnScript::onOptionClick(int32_t number) {
    if (gameManager) gameManager->OnOptionClick(number);
}

void HindiOptionButtonScript::setSprite(const SpriteRef& picture) {
    if (answerImage) answerImage->sprite = picture;
}

void HindiOptionButtonScript::onOptionClick() {
    if (gameManager) gameManager->OnOptionClick(optionIndex);
}

// ---- manager ----

ShowLettersGameManager::ItemRange ShowLettersGameManager::rangeFor(Scene category, Sub sub,
                                                                   int32_t catalogueCount) {
    // The variant matters for numbers alone, and any number variant other than actSub_Numbers1to50
    // gets the second range.
    if (category != Scene::scn_Numbers) return {0, catalogueCount};
    if (sub == Sub::actSub_Numbers1to50) return {kFirstRangeStart, kFirstRangeCount};
    return {kSecondRangeStart, kSecondRangeCount};
}

int32_t ShowLettersGameManager::lastSetFor(int32_t count, int32_t perSet) {
    // The last set is the one that holds the last item: a count that divides exactly gets no
    // empty set after it.
    if (count <= 0 || perSet <= 0) return 0;
    // With five per set, 51 items give 50 / 5 = 10, so sets 0 to 10 with one item in the last; 50
    // items give 49 / 5 = 9, a full last set.
    return (count - 1) / perSet;
}

// Picks the component type from numbers_, which is what makes the static_cast in SetupCurrentSet
// valid. Callers must expect null for an index out of range or an empty entry.
ShowSlotScript* ShowLettersGameManager::slot(int32_t k) const {
    if (k < 0 || k >= static_cast<int32_t>(optionsArray.size()) || !optionsArray[k]) return nullptr;
    if (numbers_) return optionsArray[k]->getComponent<NumberDisplayBtnScript>();
    return optionsArray[k]->getComponent<HindiOptionButtonScript>();
}

void ShowLettersGameManager::start() {
    Scene category = openedWith.category;
    // Must be set before the loop below, because slot() reads it to choose the component.
    numbers_ = category == Scene::scn_Numbers;

    setInGameMusicLevel();
    for (int32_t k = 0; k < static_cast<int32_t>(optionsArray.size()); ++k)
        if (auto* s = slot(k)) s->setGameManager(this);
    if ((category == Scene::scn_Alphabets || numbers_) && gameData && gameData->VO_IntroToGame) {
        SoundManager::PlaySFX(gameData->VO_IntroToGame, false);
        voice_.holdFor(gameData->VO_IntroToGame->length());
    }
    if (prevButton) prevButton->SetActive(false);

    // A category the catalogue refused as incomplete shows nothing but its friendly card.
    ItemRange range =
        gameData && gameData->shortCategories.has(category)
            ? ItemRange{}
            : rangeFor(category, openedWith.subActivity, gameData ? gameData->numOfItems : 0);
    // itemIndex() adds this offset: in the second range, set 1, slot 2 is 51 + 5 * 1 + 2 = 58.
    numberPrefixToAdd = range.first;
    itemCount_ = range.count;
    if (category == Scene::scn_Alphabets) {
        if (titleText) titleText->text = text("letters.title.alphabets");
    } else if (numbers_) {
        if (titleText) titleText->text = text("letters.title.numbers");
    }
    // Has to come before SetupCurrentSet, which may reach the paging buttons at once when the set
    // is empty.
    maxNumOfSets = lastSetFor(itemCount_, numVisibleOptions);
    SetupCurrentSet();
}

void ShowLettersGameManager::update() {
    if (backKeyPressed()) GotoPreviousScreen();
}

void ShowLettersGameManager::ShowNextSet() {
    if (currentSet >= maxNumOfSets) return;
    IsUserInputActive = false;
    currentSet += 1;
    SetupCurrentSet();
}

void ShowLettersGameManager::ShowPrevSet() {
    if (currentSet <= 0) return;
    IsUserInputActive = false;
    currentSet -= 1;
    SetupCurrentSet();
}

void ShowLettersGameManager::OnOptionClick(int32_t optionIndex) {
    // Input stays closed while a set is being presented, so a tap cannot talk over the names still
    // to come.
    if (!IsUserInputActive || !gameData) return;
    Clip clip = gameData->GetAudioClip(itemIndex(optionIndex));
    if (clip) {
        SoundManager::PlaySFX(clip, true);
        voice_.holdFor(clip->length());
    }
    // Outside the clip check, so an item without a voice still answers with its animation.
    if (optionIndex >= 0 && optionIndex < static_cast<int32_t>(optionsArray.size()) &&
        optionsArray[optionIndex])
        Engine::get().tweens().restart(optionsArray[optionIndex], slotTapTweenId);
}

void ShowLettersGameManager::PlayTitleVoice() {
    Scene category = openedWith.category;
    if ((category == Scene::scn_Alphabets || numbers_) && gameData)
        voice_.say(gameData->VO_IntroToGame);
}

// A leftover routine from the previous set would advance currentOptionIDVisible in the new one, so
// pending routines are stopped before the counters are reset.
void ShowLettersGameManager::SetupCurrentSet() {
    // One presentation at a time, whatever called us.
    platform::stopAllRoutines(this);
    currentOptionIDVisible = 0;
    numOptionsToFill = 0;
    for (int32_t k = 0; k < numVisibleOptions; ++k) {
        ShowSlotScript* s = slot(k);
        // Counted from the start of the range, without numberPrefixToAdd, so it compares directly
        // with itemCount_. In the second range, set 9, slot 4 gives 49, which is below 50, and the
        // card shows 51 + 49 = 100.
        int32_t inRange = numVisibleOptions * currentSet + k;
        bool filled = false;
        if (numbers_) {
            filled = inRange < itemCount_;
            if (filled && s) static_cast<NumberDisplayBtnScript*>(s)->SetNumber(itemIndex(k));
        } else if (gameData) {
            SpriteRef picture = gameData->GetSprite(inRange);
            filled = picture != nullptr;
            if (filled && s) s->setSprite(picture);
        }
        // PresentNextOption walks slots 0 to numOptionsToFill - 1, which relies on the filled
        // slots coming first, with no gap.
        if (filled) numOptionsToFill += 1;
        // A slot the set does not fill is hidden rather than left showing the previous set.
        if (s) {
            s->gameObject()->SetActive(filled);
            // The slot is active but invisible until its turn, when StartTweenScalesIn brings it
            // up.
            if (filled) s->SetScaleToZero();
        }
    }
    if (prevButton) prevButton->SetActive(false);
    if (nextButton) nextButton->SetActive(false);
    PresentNextOption();
}

void ShowLettersGameManager::PresentNextOption() {
    if (currentOptionIDVisible < numOptionsToFill) {
        if (auto* s = slot(currentOptionIDVisible)) s->StartTweenScalesIn();
        bool veryFirst = currentSet == 0 && currentOptionIDVisible == 0;
        // The very first name waits for the introduction to finish.
        Clip clip = gameData ? gameData->GetAudioClip(itemIndex(currentOptionIDVisible)) : nullptr;
        // The second card appears after 2.5 seconds and its name comes 1 second later, so the
        // first two names start about 1 second apart; later ones are 2.5 apart.
        float delay = veryFirst ? 2.5f : 1.0f;
        if (clip) {
            SoundManager::PlayDelayedSFX(clip, delay, true);
            // The hold covers the silent delay as well as the clip, so a title tap made before the
            // name starts does not collide with it.
            voice_.holdFor(delay + clip->length());
        }
        platform::startRoutine(this, ShowAndTellNextOption());
        return;
    }
    // Reached after the last slot's wait, or immediately for a set with nothing to fill.
    IsUserInputActive = true;
    // The first set gets no previous button and the last no next one, so a screen with a single
    // set shows neither.
    if (currentSet != 0) showPagingButton(prevButton);
    if (currentSet < maxNumOfSets) showPagingButton(nextButton);
}

// Waits once and ends; PresentNextOption starts a fresh routine for the next slot. The index moves
// after the wait, so stopping the routine during it leaves the index untouched.
platform::Routine ShowLettersGameManager::ShowAndTellNextOption() {
    co_await platform::wait(waitingSeconds);
    currentOptionIDVisible += 1;
    PresentNextOption();
}

void ShowLettersGameManager::showPagingButton(platform::GameObject* button) {
    if (!button) return;
    button->SetActive(true);
    Engine::get().tweens().restart(button, pagingButtonTweenId);
}

}  // namespace pipoca::game
