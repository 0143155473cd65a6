// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up scene's controller and the reusable canvas fader.

#include <memory>

#include "app/scene_types.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace pipoca::game {

// Moves a canvas group's opacity at a constant rate and reports, once, when it crosses the
// threshold (above 0.95 fading in, below 0.05 fading out). The value is not snapped.
class CanvasFaderScript : public platform::Component {
  public:
    enum class eFadeType { fade_in = 0, fade_out = 1 };

    float _alpha = 1;
    bool _isFading = false;
    eFadeType fadeType = eFadeType::fade_in;
    float fadingDuration = 1;
    float fadeSpeed = 1;
    bool _startFadeOnAwake = false;
    platform::Callbacks onCompleteEvent;
    platform::CanvasGroup* _canvasGroup = nullptr;

    void awake() override;
    void update() override;

    // Continues from the current _alpha: a second fade does not start over.
    void StartFading();
    void onFadeCompleted();

  private:
    void setCanvasAlpha();
};

// Waits 2.5 s from the scene's start, then loads "menuscreen" in the background. The
// splash's authored animation calls OnAnimationComplete, which starts the fade.
class SplashScreenScript : public platform::Component {
  public:
    CanvasFaderScript* canvasFaderScript = nullptr;

    void start() override;
    void OnAnimationComplete();
    void LoadNextScreen();

  private:
    platform::Routine LoadMenuScene();
    std::shared_ptr<platform::AsyncOperation> loadOperation;
};

// Builds the start-up scene.
void buildSplashScene(platform::Scene& scene, const SceneContext& opened);

}  // namespace pipoca::game
