// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Connect the dots: pictures one at a time, each an outline with numbered dots. The child
// touches the dots in number order (sliding a finger across them works too); a line grows
// through the touched dots; after the last dot, touching the first one again closes the
// shape, and the outline gives way to the finished picture with particles and a sound. A
// next button leads to the following picture; after the last one the activity rests.

#include <vector>

#include "app/handles.h"
#include "app/texts.h"
#include "games/tracing/tracing_sequence.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace pipoca::game {

class ConnectTheDotsManager;

class ConnectPictureScript : public TracedPictureScript {
  public:
    platform::LineRenderer* ConnectLine = nullptr;
    bool isFinalDot = false;
    ConnectTheDotsManager* gameManager = nullptr;

    void start() override;  // and numbers the dots

  protected:
    void onDotTouched() override;  // the third dot ends the demonstration
    void UpdateLineBetweenDots() override;
};

class ConnectTheDotsManager : public TracingSequenceManager {
  public:
    static constexpr const char* kTitle = textKey("dots.title");
    platform::Image* CrayonImage = nullptr;
    platform::LineRenderer* lineRender = nullptr;
    std::vector<platform::Color> BackgroundColors;
    platform::GameObject* TutorialObj = nullptr;
    bool isTutorialActive = true;
    Clip IntroVoiceoverSFX;
    Clip IntroVoiceoverSFX_Por;

    void HideTutorial();
    void OnDrawingComplete();

    ConnectPictureScript* currentPicture() const { return current<ConnectPictureScript>(); }

  protected:
    const char* titleKey() const override { return kTitle; }
    const Clip& introVoice() const override;
    void setupPicture() override;
};

}  // namespace pipoca::game
