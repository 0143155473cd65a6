// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/common/game_over_dialog.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "ui/letters.h"

namespace pipoca::game {

using platform::Engine;
using platform::Log;

// ---- star ----

void StarCollectUIScript::start() {
    Reset();
}

void StarCollectUIScript::Reset() {
    if (CollectingStar) CollectingStar->SetActive(false);
    if (CollectStarRays) CollectStarRays->SetActive(false);
}

void StarCollectUIScript::startCollectAnimation(float delay) {
    Log::info("startCollect Animation");
    platform::startRoutine(this, collect(delay));
}

// The wait comes first, so sound, clip and both objects start together when the delay ends. The
// star stays hidden until then.
platform::Routine StarCollectUIScript::collect(float delay) {
    co_await platform::wait(delay);
    SoundManager::PlaySFXRandomized(collectStarSFX);
    if (auto* anim = gameObject()->getComponent<platform::Animation>()) anim->Play();
    if (CollectingStar) CollectingStar->SetActive(true);
    if (CollectStarRays) CollectStarRays->SetActive(true);
}

// ---- dialog ----

void GameOverDialogScript::ShowGameOverScreen(const std::string& text, int32_t numStars) {
    // The root is built inactive, so it is switched on before its texts, tweens and stars are set
    // going.
    gameObject()->SetActive(true);
    if (contentText) contentText->text = text;
    if (bannerText) {
        bannerText->text = bannerFor(numStars);
        // The ribbon holds about thirteen letters at full size; longer words shrink to fit.
        size_t letters = ui::letterCount(bannerText->text);
        // Up to 13 letters keep size 52; 16 letters give 52 * 13 / 16 = 42.25. From 19 letters on
        // the result would drop under 36, so the floor holds.
        bannerText->fontSize = letters <= 13 ? 52.f : std::max(36.f, 52.f * 13.f / letters);
    }
    if (numStars == 4) SoundManager::PlaySFX(applaudSFX, false);
    auto& tweens = Engine::get().tweens();
    tweens.restart(gameObject(), rootTweenId);
    tweens.restart(ui::ids::kSlideIn);
    // Clears the stars of the previous opening, since the same dialog serves several rounds in a
    // matching scene.
    for (auto* star : collectStars)
        if (star) star->Reset();
    // Caps the count at the stars present. Zero or a negative count starts none; four land at 1.5,
    // 2.05, 2.6 and 3.15 s.
    int32_t n = std::min<int32_t>(numStars, static_cast<int32_t>(collectStars.size()));
    for (int32_t i = 0; i < n; ++i)
        if (collectStars[i]) collectStars[i]->startCollectAnimation(starDelay(i));
}

std::string GameOverDialogScript::bannerFor(int32_t numStars) {
    if (numStars <= 0) return text("dialog.banner.try_again");
    if (numStars <= 2) return text("dialog.banner.good_job");
    return text("dialog.banner.well_done");
}

void GameOverDialogScript::GotoHomeScreen() {
    SoundManager::PlaySFX(clickSFX, false);
    GameManagerScript::Instance().GotoHomeScene();
}

void GameOverDialogScript::HideGameOverScreen(bool isCloseButton) {
    // Only raised here, never lowered: closeAfterSlideOut reads it after its wait and clears it.
    if (isCloseButton) isCloseButtonClicked = true;
    SoundManager::PlaySFX(clickSFX, false);
    auto& tweens = Engine::get().tweens();
    tweens.playBackwards(gameObject(), rootTweenId);
    tweens.playBackwards(ui::ids::kSlideIn);
    platform::startRoutine(this, closeAfterSlideOut());
}

platform::Routine GameOverDialogScript::closeAfterSlideOut() {
    // One second outlasts the panel's 0.7 s slide and the root's 0.35 s fade; switching the root
    // off sooner would cut them short.
    co_await platform::wait(1.0);
    gameObject()->SetActive(false);
    if (isCloseButtonClicked) {
        isCloseButtonClicked = false;
        GameManagerScript::Instance().GotoPreviousScene();
    }
}

void GameOverDialogScript::RestartCurrentLevel() {
    SoundManager::PlaySFX(clickSFX, false);
    Log::info("Restart Level");
    HideGameOverScreen(false);
    if (matchGameManager) {
        // The flag goes up before the slide-out, because the manager picks the same or the next
        // set after it. If both managers are linked, matchGameManager wins.
        matchGameManager->setReplayModeActive(true);
        matchGameManager->SlideOutOptions();
    } else if (matchCountGameManager) {
        matchCountGameManager->setReplayModeActive(true);
        matchCountGameManager->SlideOutOptions();
    } else {
        GameManagerScript::Instance().ReloadCurrentScene();
    }
}

void GameOverDialogScript::GotoNextLevel() {
    SoundManager::PlaySFX(clickSFX, false);
    Log::info("Show Next Level");
    // Passes false so the dialog closes without leaving for the previous scene. Unlike
    // RestartCurrentLevel, this path raises no replay flag.
    HideGameOverScreen(false);
    if (matchGameManager)
        matchGameManager->SlideOutOptions();
    else if (matchCountGameManager)
        matchCountGameManager->SlideOutOptions();
    else
        GameManagerScript::Instance().ReloadCurrentScene();
}

}  // namespace pipoca::game
