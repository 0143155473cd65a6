// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/hindi_words.h"

#include <algorithm>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"

namespace pipoca::game {

void HindiWordsManager::start() {
    setInGameMusicLevel();
    SetupOptions();
}

void HindiWordsManager::update() {
    if (backKeyPressed()) GotoPreviousScreen();
}

void HindiWordsManager::SetupOptions() {
    int32_t n = itemCount();
    if (currentSet < n && gameData) {
        // An item without a voice stays silent rather than asking the mixer for nothing.
        if (Clip word = gameData->GetAudioClip(currentSet))
            SoundManager::PlayDelayedSFX(word, 1.25f, true);
        if (HindiAlphabetSprite)
            HindiAlphabetSprite->sprite = gameData->GetAlphabetSprite(currentSet);
    }
    // An image with no picture would draw as a blank box.
    if (HindiAlphabetSprite)
        HindiAlphabetSprite->gameObject()->SetActive(HindiAlphabetSprite->sprite != nullptr);
    // Next only while there is an item after this one: with no items there is none to go to.
    if (nextButton) nextButton->SetActive(currentSet + 1 < n);
    if (prevButton) prevButton->SetActive(currentSet != 0);
}

void HindiWordsManager::ShowNextWord() {
    if (clickSFX) SoundManager::PlaySFX(clickSFX, false);
    currentSet += 1;
    if (currentSet < itemCount())
        SetupOptions();
    else
        currentSet = std::max(itemCount() - 1, 0);
}

void HindiWordsManager::ShowPrevWord() {
    if (clickSFX) SoundManager::PlaySFX(clickSFX, false);
    currentSet -= 1;
    if (currentSet >= 0)
        SetupOptions();
    else
        currentSet = 0;
}

void HindiWordsManager::OnLetterClick() {
    if (!gameData) return;
    if (Clip clip = gameData->GetLetterAudioClip(currentSet)) SoundManager::PlaySFX(clip, true);
}

void HindiWordsManager::OnWordClick() {
    if (!gameData) return;
    if (Clip clip = gameData->GetAudioClip(currentSet)) SoundManager::PlaySFX(clip, true);
}

}  // namespace pipoca::game
