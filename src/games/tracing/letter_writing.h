// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter tracing, print and cursive: each letter is an outline with guide dots along its
// strokes. The child draws over it with a finger (the drawing trails) while the dots register
// the stroke order; passing the last dot replaces the outline by the finished letter, wipes
// the ink, speaks the letter's name and brings a next button. The back key goes back.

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

class GameDataLanguageScript;
class MultiDrawingScript;
class WriteAlphabetManager;

class WriteLetterScript : public platform::Component {
  public:
    platform::SpriteRenderer* OutlineSprite = nullptr;
    platform::SpriteRenderer* OriginalSprite = nullptr;
    platform::GameObject* DotsParent = nullptr;
    std::vector<platform::GameObject*> dots;
    int32_t currentDot = 0;
    int m_DragLayers = ~0;
    platform::Vec3 initPos;
    platform::GameObject* handAnimation = nullptr;
    WriteAlphabetManager* gameManager = nullptr;
    // A passed dot takes this tint, so the child sees the way already done.
    std::optional<platform::Color> passedDotColor;

    bool IsInputActive() const { return isInputActive; }
    void setIsInputActive(bool on) { isInputActive = on; }

    void start() override;
    void update() override;

    void HideHandAnimation();
    void OnFadeInComplete();
    void ResetPos();

  private:
    void UpdateLineBetweenDots();
    bool isInputActive = false;
};

class WriteAlphabetManager : public platform::Component, public HomeAndBack {
  public:
    static constexpr const char* titleKey(bool cursive) {
        return cursive ? textKey("writing.title.cursive") : textKey("writing.title.print");
    }
    std::vector<platform::GameObject*> connectPictures;
    platform::GameObject* NextButton = nullptr;
    int32_t currentPicID = 0;
    platform::ParticleSystem* winParticleFX = nullptr;
    MultiDrawingScript* drawingScript = nullptr;
    platform::Text* titleText = nullptr;
    bool isCursiveWriting = false;
    Clip correctAnswerSFX;
    Clip clickSFX;
    Clip IntroAlphabetVoiceoverSFX;
    Clip IntroAlphabetVoiceoverSFX_Por;
    Clip IntroCursiveVoiceoverSFX;
    Clip IntroCursiveVoiceoverSFX_Por;
    GameDataLanguageScript* gameData = nullptr;

    void start() override;
    void update() override;  // the back key

    void OnDrawingComplete();
    void OnPictureSlideInComplete();
    void ShowNextPicture();
    void OnSlideOutComplete();

    WriteLetterScript* currentLetter() const;

  private:
    void SetupLetter();
};

}  // namespace pipoca::game
