// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tracing/letter_writing.h"

#include <string>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "content/game_data_language.h"
#include "games/tracing/dot_chain.h"
#include "games/tracing/multi_drawing.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Engine;
using platform::GameObject;

namespace {
// "Escreva Alfabetos" read as broken Portuguese; this is what a Brazilian teacher says.

void restart(GameObject* obj, const char* id) {
    if (obj) Engine::get().tweens().restart(obj, id);
}
}  // namespace

// ---------------------------------------------------------------- letter

void WriteLetterScript::start() {
    if (OutlineSprite) OutlineSprite->gameObject()->SetActive(true);
    if (OriginalSprite) OriginalSprite->gameObject()->SetActive(false);
    initPos = gameObject()->position();
    dots = tracing::childrenOf(DotsParent);
    platform::Log::info("dotcount = " + std::to_string(dots.size()));
    if (!dots.empty()) restart(dots[0], ui::ids::kYoyo);
}

void WriteLetterScript::update() {
    if (!isInputActive) return;
    if (currentDot < 0 || currentDot >= static_cast<int32_t>(dots.size())) return;
    GameObject* dot = dots[currentDot];
    platform::CircleCollider2D* hit = tracing::pointerHit(m_DragLayers, dot);
    if (!tracing::isHitAreaOf(hit, dot)) return;
    platform::Log::info("Dot Collided");
    tracing::rewindAll(dot);
    if (passedDotColor)
        if (auto* r = dot->getComponent<platform::SpriteRenderer>()) r->color = *passedDotColor;
    currentDot += 1;
    UpdateLineBetweenDots();
}

void WriteLetterScript::UpdateLineBetweenDots() {
    if (currentDot < static_cast<int32_t>(dots.size())) {
        restart(dots[currentDot], ui::ids::kYoyo);
        return;
    }
    if (OutlineSprite) OutlineSprite->gameObject()->SetActive(false);
    if (OriginalSprite) {
        GameObject* done = OriginalSprite->gameObject();
        restart(done, ui::ids::kFadeOut);
        done->SetActive(true);
        restart(done, ui::ids::kFadeIn);
    }
    isInputActive = false;
    if (gameManager) gameManager->OnDrawingComplete();
    if (DotsParent) DotsParent->SetActive(false);
}

void WriteLetterScript::HideHandAnimation() {
    if (handAnimation) handAnimation->SetActive(false);
}

void WriteLetterScript::OnFadeInComplete() {
    if (OriginalSprite) restart(OriginalSprite->gameObject(), ui::ids::kYoyo);
}

void WriteLetterScript::ResetPos() {
    gameObject()->setPosition(initPos);
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- manager

void WriteAlphabetManager::start() {
    setInGameMusicLevel();
    if (titleText) titleText->text = text(titleKey(isCursiveWriting));
    const bool twin = currentLanguage().column;
    const Clip& intro = isCursiveWriting
                            ? (twin ? IntroCursiveVoiceoverSFX_Por : IntroCursiveVoiceoverSFX)
                            : (twin ? IntroAlphabetVoiceoverSFX_Por : IntroAlphabetVoiceoverSFX);
    SoundManager::PlaySFX(intro, true);
    if (NextButton) NextButton->SetActive(false);
    SetupLetter();
}

void WriteAlphabetManager::update() {
    if (backKeyPressed()) GotoPreviousScreen();
}

WriteLetterScript* WriteAlphabetManager::currentLetter() const {
    if (currentPicID < 0 || currentPicID >= static_cast<int32_t>(connectPictures.size()))
        return nullptr;
    return connectPictures[currentPicID]->getComponent<WriteLetterScript>();
}

void WriteAlphabetManager::SetupLetter() {
    if (currentPicID >= 0 && currentPicID < static_cast<int32_t>(connectPictures.size()))
        connectPictures[currentPicID]->SetActive(true);
}

void WriteAlphabetManager::OnDrawingComplete() {
    SoundManager::PlaySFX(correctAnswerSFX, false);
    if (winParticleFX) winParticleFX->Play();
    if (auto* letter = currentLetter()) letter->HideHandAnimation();
    if (drawingScript) drawingScript->ClearAllTrails();
    if (gameData) SoundManager::PlaySFX(gameData->GetAudioClip(currentPicID), true);
    // The set's own length bounds the next button: a fixed 24 would read past a shorter set.
    if (currentPicID < static_cast<int32_t>(connectPictures.size()) - 1 && NextButton) {
        NextButton->SetActive(true);
        restart(NextButton, ui::ids::kScaleIn);
    }
}

void WriteAlphabetManager::OnPictureSlideInComplete() {
    if (auto* letter = currentLetter()) letter->setIsInputActive(true);
    if (drawingScript) drawingScript->setIsWriteEnabled(true);
}

void WriteAlphabetManager::ShowNextPicture() {
    SoundManager::PlaySFX(clickSFX, false);
    if (NextButton) NextButton->SetActive(false);
    if (currentPicID >= 0 && currentPicID < static_cast<int32_t>(connectPictures.size()))
        restart(connectPictures[currentPicID], ui::ids::kMoveOut);
}

void WriteAlphabetManager::OnSlideOutComplete() {
    currentPicID += 1;
    SetupLetter();
}

}  // namespace pipoca::game
