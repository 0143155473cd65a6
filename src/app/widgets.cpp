// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Engine;

void ToggleButton::awake() {
    imageUI = getComponent<platform::Image>();
    button = getComponent<platform::Button>();
    // Shows the sprite for the initial isOn; needs the image fetched above.
    setToggleState();
}

// The button's own flag, not the groups above it: that is how the menu pins the open tab.
void ToggleButton::Toggle() {
    if (!button->interactable) return;
    isOn = !isOn;
    setToggleState();
}

void ToggleButton::SetEnable(bool enable) {
    button->interactable = enable;
}

void ToggleButton::setToggleState() {
    imageUI->sprite = isOn ? onSprite : offSprite;
}

void PopupScript::ShowPopupDialog() {
    isPopupActive = true;
    gameObject()->SetActive(true);
    auto& tweens = Engine::get().tweens();
    tweens.restart(gameObject(), ui::ids::kFadeIn);
    tweens.restart(popupDialog, ui::ids::kScaleIn);
}

void PopupScript::OnScaleupComplete() {
    isPopupScaledUp = true;
}

// The popup still counts as active while it closes; OnHideComplete clears that and switches the
// object off once the animations have ended.
void PopupScript::HidePopupDialog() {
    isPopupScaledUp = false;
    auto& tweens = Engine::get().tweens();
    tweens.restart(gameObject(), ui::ids::kFadeOut);
    tweens.restart(popupDialog, ui::ids::kScaleOut);
}

void PopupScript::OnHideComplete() {
    isPopupActive = false;
    gameObject()->SetActive(false);
}

void ButtonScript::start() {
    platform::invoke(onClickEvent);
}

void ButtonScript::OnClickCallback() {
    platform::Log::info("On Click Calback");
}

}  // namespace pipoca::game
