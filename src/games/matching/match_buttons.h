// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The buttons of the two matching games: eight per scene, four in each column, each showing
// one item. A button reports its choice and its slide-out to its manager; the manager tells it
// how to look (chosen, verdict colour, out of play).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/object.h"

namespace pipoca::platform {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace pipoca::platform

namespace pipoca::game {

class MatchGameManager;
class MatchCountGameManager;

// What both games' buttons share: the item shown, the colours, the pulse and the slides.
class MatchButtonBase : public platform::Component {
  public:
    int32_t buttonID = -1;
    bool isLeftMatchButton = true;
    platform::Image* matchImage = nullptr;
    platform::Color clickHighlightColor = platform::Color::white();

    int32_t ButtonID() const { return buttonID; }
    void setButtonID(int32_t id) { buttonID = id; }

    virtual void setColor(platform::Color color);
    // The highlight colour and this button's "YOYO" pulse.
    void Highlight();
    // White again when asked; every "YOYO" pulse of the scene stops.
    void Reset(bool resetColor);
    // Every "slideinfromdown" from its start / every "slideouttodown" from its start.
    void StartTweenSlideIn();
    void StartTweenSlideOut();
    virtual void OnSlideOutComplete() = 0;
    virtual void EnableButton();
    virtual void DisableButton();
    bool isEnabled() const;
    void SetSprite(const std::shared_ptr<platform::Sprite>& sprite);

  protected:
    virtual platform::Button* button() const;
};

class MatchButtonScript : public MatchButtonBase {
  public:
    platform::GameObject* TextOptionBGImage = nullptr;
    platform::Text* TextOptionTextfield = nullptr;
    MatchGameManager* gameManager = nullptr;
    std::shared_ptr<platform::Sprite> squareBGSprite;
    platform::Button* ButtonComp = nullptr;
    float optionTextSize = 0;  // the name's full size; 0: as the scene authored it

    void awake() override;  // finds ButtonComp

    // Press-and-slide: a press on an enabled button chooses it and is remembered; sliding onto
    // another enabled button chooses that one, and a right button ends the press's work.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerEnter();
    void OnPointerExit() {}
    void OnMatchButtonClick();
    void setGameManager(MatchGameManager* manager) { gameManager = manager; }

    void SetAsTextOption();
    void SetAsSquare();
    void SetImageScale(float scale);
    void SetRectTransformSize(float w, float h);
    void setColor(platform::Color color) override;
    void SetOptionText(const std::string& optionText);
    void OnSlideOutComplete() override;

  protected:
    platform::Button* button() const override { return ButtonComp; }
};

// The counting game's button: tap only, pictures only.
class MatchCountButtonScript : public MatchButtonBase {
  public:
    MatchCountGameManager* gameManager = nullptr;

    // The button's click; a disabled button does not react.
    void OnMatchButtonClick();
    void setGameManager(MatchCountGameManager* manager) { gameManager = manager; }
    void OnSlideOutComplete() override;
};

}  // namespace pipoca::game
