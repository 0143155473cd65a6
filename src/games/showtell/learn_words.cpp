// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/learn_words.h"

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "content/lookup.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace pipoca::game {

namespace {

void setButtonInteractable(platform::GameObject* obj, bool on) {
    if (!obj) return;
    if (auto* b = obj->getComponentInChildren<platform::Button>(true)) b->interactable = on;
}

}  // namespace

// Paging is locked before the first card moves; onShowComplete unlocks it.
void FlashcardCarousel::start() {
    setInGameMusicLevel();
    setPagingInteractable(false);
    if (titleText) titleText->text = text(title());
    showCurrent();
}

void FlashcardCarousel::update() {
    if (backKeyPressed()) GotoPreviousScreen();
}

void FlashcardCarousel::setPagingInteractable(bool on) {
    setButtonInteractable(prevButton, on);
    setButtonInteractable(nextButton, on);
}

void FlashcardCarousel::showCurrent() {
    int32_t i = index();
    bool por = currentLanguage().column;
    // Each button is hidden at its end of the list: of 26 cards, index 0 hides previous and index
    // 25 hides next.
    if (prevButton) prevButton->SetActive(i > 0);
    if (nextButton) nextButton->SetActive(i < last());
    if (activeImage) activeImage->sprite = itemOrNone(pictures(), i);
    if (auto* label = nameLabel()) label->text = itemOrNone(names(por), i);
    if (!ActiveImageObj) return;
    // The card jumps to its starting side and small size first, so both tweens run from there to
    // the centre.
    ActiveImageObj->setLocalPosition(showFromRight ? rightPos : leftPos);
    ActiveImageObj->setSizeDelta(zoomOutScale);
    platform::tween::localMove(ActiveImageObj, centrePos, zoomTime)
        .setEase(platform::Ease::OutBack)
        .onComplete([this] { onShowComplete(); });
    platform::tween::sizeDelta(ActiveImageObj, fullScale, zoomTime)
        .setEase(platform::Ease::OutBack);
    const Clip& clip = itemOrNone(voices(por), i);
    SoundManager::PlayDelayedSFX(clip, 1.15f, true);
    // Reserves the voice for the delay plus the clip, 1.95 s for a clip of 0.8 s, so a tap on the
    // title or card does not talk over the name.
    if (clip) voice_.holdFor(1.15 + clip->length());
}

void FlashcardCarousel::PlayTitleVoice() {
    voice_.say(titleVoice);
}

void FlashcardCarousel::SayCurrent() {
    voice_.say(itemOrNone(voices(currentLanguage().column), index()));
}

void FlashcardCarousel::onShowComplete() {
    setPagingInteractable(true);
}

void FlashcardCarousel::next() {
    showFromRight = true;
    hideToRight = false;
    // index() returns a reference, so this changes the subclass's own counter. On the last card,
    // 25 becomes 26, fails the test and is set back without any movement.
    int32_t& i = index();
    i += 1;
    if (i <= last())
        hideCurrent();
    else
        i = last();
}

// Mirrors next(): the old card leaves to the right and the new one enters from the left.
void FlashcardCarousel::prev() {
    showFromRight = false;
    hideToRight = true;
    int32_t& i = index();
    i -= 1;
    if (i >= 0)
        hideCurrent();
    else
        i = 0;
}

void FlashcardCarousel::hideCurrent() {
    setPagingInteractable(false);
    if (!ActiveImageObj) return;
    // The index has already moved on, but the old picture and name stay until this slide ends and
    // onHideComplete calls showCurrent. Only the slide carries the callback, so the swap happens
    // once.
    platform::tween::localMove(ActiveImageObj, hideToRight ? rightPos : leftPos, zoomOutTime)
        .setEase(platform::Ease::InCubic)
        .onComplete([this] { onHideComplete(); });
    platform::tween::sizeDelta(ActiveImageObj, zoomOutScale, zoomOutTime)
        .setEase(platform::Ease::InCubic);
}

void FlashcardCarousel::onHideComplete() {
    showCurrent();
}

}  // namespace pipoca::game
