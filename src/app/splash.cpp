// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/splash.h"

#include "app/scene_catalogue.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace pipoca::game {

using platform::Engine;
using platform::Log;

void CanvasFaderScript::awake() {
    _alpha = fadeType == eFadeType::fade_in ? 0.0f : 1.0f;
    _canvasGroup = getComponent<platform::CanvasGroup>();
    if (!_canvasGroup)
        Log::error("[warning] CanvasFadeScript: please add a Canvas Group to the Canvas");
    // Opacity change per second: a duration of 2 gives 0.5. Zero or less keeps the preset speed
    // and avoids dividing by zero.
    if (fadingDuration > 0) fadeSpeed = 1 / fadingDuration;
    if (_startFadeOnAwake) {
        setCanvasAlpha();
        _isFading = true;
    }
}

void CanvasFaderScript::update() {
    if (!_isFading) return;
    bool complete;
    if (fadeType == eFadeType::fade_out) {
        _alpha -= platform::Time::deltaTime() * fadeSpeed;
        complete = _alpha < 0.05f;
    } else {
        _alpha += platform::Time::deltaTime() * fadeSpeed;
        complete = _alpha > 0.95f;
    }
    if (complete) {
        // Cleared before the callbacks run, so that one of them may call StartFading without
        // having its new fade cancelled here.
        _isFading = false;
        platform::invoke(onCompleteEvent);
    }
    setCanvasAlpha();
}

void CanvasFaderScript::StartFading() {
    setCanvasAlpha();
    _isFading = true;
}

void CanvasFaderScript::onFadeCompleted() {
    _isFading = false;
    platform::invoke(onCompleteEvent);
}

void CanvasFaderScript::setCanvasAlpha() {
    if (_canvasGroup) _canvasGroup->setAlpha(_alpha);
}

void SplashScreenScript::start() {
    platform::startRoutine(this, LoadMenuScene());
}

// Loaded directly, not through GotoScene: the menu sets CurrentSceneName itself.
platform::Routine SplashScreenScript::LoadMenuScene() {
    co_await platform::wait(2.5);
    loadOperation = Engine::get().loadSceneAsync(scenes::kMenu);
    while (!loadOperation->isDone) co_await platform::nextFrame();
}

void SplashScreenScript::OnAnimationComplete() {
    Log::info("Splash Load Complete");
    canvasFaderScript->StartFading();
}

void SplashScreenScript::LoadNextScreen() {
    Log::info("Load Next Screen");
}

}  // namespace pipoca::game
