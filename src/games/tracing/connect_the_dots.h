// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Connect the dots: pictures one at a time, each an outline with numbered dots. The child
// touches the dots in number order (sliding a finger across them works too); a line grows
// through the touched dots; after the last dot, touching the first one again closes the
// shape, and the outline gives way to the finished picture with particles and a sound. A
// next button leads to the following picture; after the last one the activity rests.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/handles.h"
#include "app/texts.h"
#include "games/common/home_and_back.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace pipoca::platform {
class AudioClip;
}

namespace pipoca::game {

class ConnectTheDotsManager;

class ConnectPictureScript : public platform::Component {
  public:
    platform::SpriteRenderer* OutlineSprite = nullptr;
    platform::SpriteRenderer* OriginalSprite = nullptr;
    platform::LineRenderer* ConnectLine = nullptr;
    platform::GameObject* DotsParent = nullptr;
    std::vector<platform::GameObject*> dots;
    int32_t currentDot = 0;
    int m_DragLayers = ~0;
    platform::Vec3 initPos;
    bool isFinalDot = false;
    ConnectTheDotsManager* gameManager = nullptr;
    // A touched dot takes this tint, so the child sees how far the line has come.
    std::optional<platform::Color> passedDotColor;

    bool IsInputActive() const { return isInputActive; }
    void setIsInputActive(bool on) { isInputActive = on; }

    void start() override;
    void update() override;

    // Bound to the finished picture's "fadein" completion: it pulses.
    void OnFadeInComplete();
    // Bound to the slide-out completion: back home, inactive.
    void ResetPos();

  private:
    void UpdateLineBetweenDots();
    bool isInputActive = false;
};

class ConnectTheDotsManager : public platform::Component, public HomeAndBack {
  public:
    static constexpr const char* kTitle = textKey("dots.title");
    platform::Image* CrayonImage = nullptr;
    platform::LineRenderer* lineRender = nullptr;
    std::vector<platform::GameObject*> connectPictures;
    std::vector<platform::Color> BackgroundColors;
    platform::GameObject* NextButton = nullptr;
    platform::GameObject* TutorialObj = nullptr;
    int32_t currentPicID = 0;
    bool isTutorialActive = true;
    platform::ParticleSystem* winParticleFX = nullptr;
    platform::Text* titleText = nullptr;
    Clip clickSFX;
    Clip correctAnswerSFX;
    Clip IntroVoiceoverSFX;
    Clip IntroVoiceoverSFX_Por;

    void start() override;
    // The back key goes back here too, as in every other game.
    void update() override;

    void HideTutorial();
    void OnDrawingComplete();
    void OnPictureSlideInComplete();
    void ShowNextPicture();
    void OnSlideOutComplete();

    ConnectPictureScript* currentPicture() const;

  private:
    void SetupPicture();
};

}  // namespace pipoca::game
