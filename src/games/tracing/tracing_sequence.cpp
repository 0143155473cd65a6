// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tracing/tracing_sequence.h"

#include <string>

#include "app/game_bar.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "games/tracing/dot_chain.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::GameObject;
using tracing::restart;

// ---------------------------------------------------------------- picture

void TracedPictureScript::start() {
    if (OutlineSprite) OutlineSprite->gameObject()->SetActive(true);
    if (OriginalSprite) OriginalSprite->gameObject()->SetActive(false);
    initPos = gameObject()->position();
    // Child order is touch order, because currentDot indexes this list.
    dots = tracing::childrenOf(DotsParent);
    platform::Log::info("dotcount = " + std::to_string(dots.size()));
    if (!dots.empty()) restart(dots[0], ui::ids::kYoyo);
}

// At most one dot is passed in a frame, and only the expected one is tested, so touching a later
// dot does nothing.
void TracedPictureScript::update() {
    if (!isInputActive) return;
    // After the last dot the count equals the size: with 5 dots, a count of 5 ends the tracing
    // even while input stays on.
    if (currentDot < 0 || currentDot >= static_cast<int32_t>(dots.size())) return;
    GameObject* dot = dots[static_cast<size_t>(currentDot)];
    platform::CircleCollider2D* hit = tracing::pointerHit(m_DragLayers, dot);
    if (!tracing::isHitAreaOf(hit, dot)) return;
    platform::Log::info("Dot Collided");
    tracing::rewindAll(dot);
    if (passedDotColor)
        if (auto* r = dot->getComponent<platform::SpriteRenderer>()) r->color = *passedDotColor;
    // currentDot still names the touched dot here; UpdateLineBetweenDots runs after the step and
    // sees the next one, or the list's size after the last. Overrides of both rely on this order.
    onDotTouched();
    currentDot += 1;
    UpdateLineBetweenDots();
}

void TracedPictureScript::revealFinished() {
    if (OutlineSprite) OutlineSprite->gameObject()->SetActive(false);
    if (OriginalSprite) {
        GameObject* done = OriginalSprite->gameObject();
        restart(done, ui::ids::kFadeOut);
        done->SetActive(true);
        restart(done, ui::ids::kFadeIn);
    }
}

void TracedPictureScript::OnFadeInComplete() {
    if (OriginalSprite) restart(OriginalSprite->gameObject(), ui::ids::kYoyo);
}

void TracedPictureScript::ResetPos() {
    gameObject()->setPosition(initPos);
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- sequence

void TracingSequenceManager::start() {
    setInGameMusicLevel();
    if (NextButton) NextButton->SetActive(false);
    if (titleText) titleText->text = text(titleKey());
    SoundManager::PlaySFX(introVoice(), true);
    setupPicture();
}

void TracingSequenceManager::PlayTitleVoice() {
    titleVoice_.say(introVoice());
}

void TracingSequenceManager::update() {
    if (backKeyPressed()) GotoPreviousScreen();
}

// Input waits for this, so a dot can't be touched while the picture is still sliding in.
void TracingSequenceManager::OnPictureSlideInComplete() {
    if (auto* p = current<TracedPictureScript>()) p->setIsInputActive(true);
}

void TracingSequenceManager::ShowNextPicture() {
    SoundManager::PlaySFX(clickSFX, false);
    // Hidden first, so a second tap can't restart the slide.
    if (NextButton) NextButton->SetActive(false);
    // The end of this slide calls OnSlideOutComplete, bound in joinSequence, which moves on to the
    // following picture.
    if (hasCurrent())
        restart(connectPictures[static_cast<size_t>(currentPicID)], ui::ids::kMoveOut);
}

void TracingSequenceManager::OnSlideOutComplete() {
    currentPicID += 1;
    setupPicture();
}

// The size is made signed before 1 is taken off, so an empty set gives -1 and no button; unsigned,
// it would wrap to a huge number. With 3 pictures the button comes after 0 and 1, not after 2.
void TracingSequenceManager::offerNextPicture() {
    // The set's own length bounds the next button: a fixed count would read past a shorter set.
    if (currentPicID < static_cast<int32_t>(connectPictures.size()) - 1 && NextButton) {
        NextButton->SetActive(true);
        restart(NextButton, ui::ids::kScaleIn);
    }
}

}  // namespace pipoca::game
