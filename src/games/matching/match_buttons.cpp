// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/matching/match_buttons.h"

#include "games/matching/match_count_game.h"
#include "games/matching/match_game.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "ui/letters.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Color;
using platform::Engine;

// ---- shared ----

platform::Button* MatchButtonBase::button() const {
    // Looks the component up on each call. MatchButtonScript overrides this with its ButtonComp
    // pointer, so until that is set isEnabled answers false there and presses are ignored.
    return getComponent<platform::Button>();
}

void MatchButtonBase::setColor(Color color) {
    if (auto* img = getComponent<platform::Image>()) img->color = color;
}

void MatchButtonBase::Highlight() {
    setColor(clickHighlightColor);
    Engine::get().tweens().play(gameObject(), ui::ids::kYoyoUpper);
}

void MatchButtonBase::Reset(bool resetColor) {
    // setColor is virtual, so on a name card this whitens the text background and leaves the
    // card's own image transparent. Passing false keeps the present colour while the pulse still
    // ends.
    if (resetColor) setColor(Color::white());
    Engine::get().tweens().rewind(ui::ids::kYoyoUpper);
}

void MatchButtonBase::StartTweenSlideIn() {
    auto& tweens = Engine::get().tweens();
    tweens.rewind(ui::ids::kSlideInFromDown);
    tweens.play(ui::ids::kSlideInFromDown);
}

void MatchButtonBase::StartTweenSlideOut() {
    auto& tweens = Engine::get().tweens();
    tweens.restart(ui::ids::kSlideOutToDown);
    tweens.play(ui::ids::kSlideOutToDown);
}

void MatchButtonBase::EnableButton() {
    if (auto* b = button()) b->interactable = true;
}

void MatchButtonBase::DisableButton() {
    if (auto* b = button()) b->interactable = false;
}

bool MatchButtonBase::isEnabled() const {
    auto* b = button();
    return b && b->interactable;
}

void MatchButtonBase::SetSprite(const std::shared_ptr<platform::Sprite>& sprite) {
    if (matchImage) matchImage->sprite = sprite;
}

// ---- match game ----

void MatchButtonScript::awake() {
    ButtonComp = getComponent<platform::Button>();
}

void MatchButtonScript::OnPointerDown() {
    if (!isEnabled() || !gameManager) return;
    gameManager->IsTouchDown(true);
    OnMatchButtonClick();
}

// There is no isEnabled test here: the press itself may have put this button out of play, and the
// flag must still fall, or cards merely hovered over later would be chosen.
void MatchButtonScript::OnPointerUp() {
    if (gameManager) gameManager->IsTouchDown(false);
}

void MatchButtonScript::OnPointerEnter() {
    if (!gameManager || !gameManager->IsTouchDown() || !isEnabled()) return;
    gameManager->OnMatchButtonClick(buttonID, isLeftMatchButton);
    // One press joins at most one right card by sliding: going from a left card over two right
    // ones reports the first and ignores the second, until a new press sets the flag again.
    if (!isLeftMatchButton) gameManager->IsTouchDown(false);
}

// Does not test isEnabled itself; OnPointerDown has done so before calling it, and any new caller
// must do the same.
void MatchButtonScript::OnMatchButtonClick() {
    if (gameManager) gameManager->OnMatchButtonClick(buttonID, isLeftMatchButton);
}

void MatchButtonScript::SetAsTextOption() {
    if (TextOptionBGImage) TextOptionBGImage->SetActive(true);
    if (TextOptionTextfield) TextOptionTextfield->gameObject()->SetActive(true);
    if (auto* img = getComponent<platform::Image>()) {
        // The card's own image turns invisible and the text background becomes its face. Since
        // that background is now active, setColor sends highlight and verdict colours to it
        // instead.
        img->color = Color::clear();
        img->shadow = false;
        img->outlineWidth = 0;
    }
    if (matchImage) matchImage->gameObject()->SetActive(false);
}

void MatchButtonScript::SetAsSquare() {
    auto* img = getComponent<platform::Image>();
    if (!img) return;
    if (squareBGSprite) {
        img->sprite = squareBGSprite;
        img->shape = platform::ImageShape::Sprite;
        // The sprite stretches to the card's shape, whatever its own proportions.
        img->preserveAspect = false;
    } else {
        // Drawn cards: a square is a card with tight corners.
        img->cornerRadius = 10;
    }
}

void MatchButtonScript::SetImageScale(float scale) {
    if (matchImage) matchImage->gameObject()->setLocalScale({scale, scale, scale});
}

void MatchButtonScript::SetRectTransformSize(float w, float h) {
    if (matchImage) matchImage->gameObject()->setSizeDelta({w, h});
}

void MatchButtonScript::setColor(Color color) {
    // The choice rests on whether the background is active, not merely present, so a picture card
    // that also carries a text background is still coloured on its own image.
    if (TextOptionBGImage && TextOptionBGImage->activeSelf()) {
        if (auto* img = TextOptionBGImage->getComponent<platform::Image>()) img->color = color;
        return;
    }
    MatchButtonBase::setColor(color);
}

void MatchButtonScript::SetOptionText(const std::string& optionText) {
    if (!TextOptionTextfield) return;
    // The full size is read once, before any shrinking. Reading the current size on every call
    // would take 40 down to 32 and then 25.6 over two long names, and a short name could not
    // return to 40.
    if (optionTextSize <= 0) optionTextSize = TextOptionTextfield->fontSize;
    // Long names ("Flor de cerejeira") step down a size rather than run off the card.
    size_t letters = ui::letterCount(optionText);
    // Eleven letters keep the full size; twelve or more take 0.8 of it, so 40 becomes 32.
    TextOptionTextfield->fontSize = letters > 11 ? optionTextSize * 0.8f : optionTextSize;
    TextOptionTextfield->text = optionText;
}

// Written in each button class because the two managers are of different types and the base holds
// no manager to call.
void MatchButtonScript::OnSlideOutComplete() {
    if (gameManager) gameManager->OnSlideOutCompleteCallback();
}

// ---- counting game ----

void MatchCountButtonScript::OnMatchButtonClick() {
    // The enabled test stands here because the button's click calls this directly; in the
    // press-and-slide game the pointer handlers make it.
    if (!isEnabled() || !gameManager) return;
    gameManager->OnMatchButtonClick(buttonID, isLeftMatchButton);
}

void MatchCountButtonScript::OnSlideOutComplete() {
    if (gameManager) gameManager->OnSlideOutCompleteCallback();
}

}  // namespace pipoca::game
