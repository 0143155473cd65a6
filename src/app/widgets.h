// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small self-contained components that scenes place on their objects.

#include <memory>

#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::game {

// A two-state picture button. It does not listen to clicks: the scene binds the button's
// click to Toggle and to whatever the click does. A non-interactable button never toggles.
class ToggleButton : public platform::Component {
  public:
    std::shared_ptr<platform::Sprite> onSprite;
    std::shared_ptr<platform::Sprite> offSprite;
    platform::Image* imageUI = nullptr;
    platform::Button* button = nullptr;
    bool isOn = true;

    void awake() override;
    void Toggle();
    void SetEnable(bool enable);

  private:
    void setToggleState();
};

// A dialog that opens with the authored "fadein" (its own object) and "scalein"
// (popupDialog) animations and closes with "fadeout" and "scaleout". The scene calls
// OnScaleupComplete and OnHideComplete when those animations end.
class PopupScript : public platform::Component {
  public:
    platform::GameObject* popupDialog = nullptr;

    bool IsPopupActive() const { return isPopupActive; }
    bool IsPopupScaledUp() const { return isPopupScaledUp; }

    void ShowPopupDialog();
    void OnScaleupComplete();
    void HidePopupDialog();
    void OnHideComplete();

  private:
    bool isPopupActive = false;
    bool isPopupScaledUp = false;
};

// Fires its callbacks once when its scene starts (not on a click).
class ButtonScript : public platform::Component {
  public:
    platform::Callbacks onClickEvent;
    void start() override;
    void OnClickCallback();
};

}  // namespace pipoca::game
