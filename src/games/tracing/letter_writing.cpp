// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tracing/letter_writing.h"

#include "app/sound_manager.h"
#include "app/texts.h"
#include "content/game_data_language.h"
#include "games/tracing/dot_chain.h"
#include "games/tracing/multi_drawing.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::GameObject;
using tracing::restart;

// ---------------------------------------------------------------- letter

void WriteLetterScript::UpdateLineBetweenDots() {
    // currentDot is already the index of the next dot to touch. With 5 dots, values 0 to 4 animate
    // that dot as the cue, and 5 means the letter is complete and falls through to the ending.
    if (currentDot < static_cast<int32_t>(dots.size())) {
        restart(dots[currentDot], ui::ids::kYoyo);
        return;
    }
    revealFinished();
    isInputActive = false;
    // The manager's call hides the hand and clears the ink, so it comes after the finished letter
    // is shown.
    if (gameManager) gameManager->OnDrawingComplete();
    if (DotsParent) DotsParent->SetActive(false);
}

void WriteLetterScript::HideHandAnimation() {
    if (handAnimation) handAnimation->SetActive(false);
}

// ---------------------------------------------------------------- manager

const Clip& WriteAlphabetManager::introVoice() const {
    // The language's column flag picks the _Por recordings, and isCursiveWriting picks the pair.
    const bool twin = currentLanguage().column;
    return isCursiveWriting ? (twin ? IntroCursiveVoiceoverSFX_Por : IntroCursiveVoiceoverSFX)
                            : (twin ? IntroAlphabetVoiceoverSFX_Por : IntroAlphabetVoiceoverSFX);
}

void WriteAlphabetManager::setupPicture() {
    if (hasCurrent()) connectPictures[static_cast<size_t>(currentPicID)]->SetActive(true);
}

void WriteAlphabetManager::OnDrawingComplete() {
    SoundManager::PlaySFX(correctAnswerSFX, false);
    if (winParticleFX) winParticleFX->Play();
    if (auto* letter = currentLetter()) letter->HideHandAnimation();
    // This also switches drawing off. It stays off until OnPictureSlideInComplete enables it for
    // the next letter.
    if (drawingScript) drawingScript->ClearAllTrails();
    // currentPicID indexes both the letters and the catalogue's clips, so the two must keep the
    // same order.
    if (gameData) SoundManager::PlaySFX(gameData->GetAudioClip(currentPicID), true);
    offerNextPicture();
}

void WriteAlphabetManager::OnPictureSlideInComplete() {
    TracingSequenceManager::OnPictureSlideInComplete();
    if (drawingScript) drawingScript->setIsWriteEnabled(true);
}

}  // namespace pipoca::game
