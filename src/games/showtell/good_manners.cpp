// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/good_manners.h"

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "content/lookup.h"
#include "games/showtell/grandpa.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

namespace {

// Plays the manners as a loop of scenes. SetupCurrentGoodManner shows one with its text, voice and
// background, and update() brings in the next button after a wait. ShowNextManners only starts the
// slide-out; OnCurrentMannerMoveoutCompleted must follow once that ends, as it alone advances
// currentManner and sets up the next scene.
constexpr int32_t kGrandpaManner = 3;
// The one background the story keeps up when the next manner is set up.
constexpr int32_t kKeptBackground = 5;

void setActive(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

platform::TweenManager& tweens() {
    return platform::Engine::get().tweens();
}

}  // namespace

void GoodMannersManager::start() {
    setInGameMusicLevel();
    SoundManager::PlayDelayedSFX(
        currentLanguage().column ? goodMannerIntroVO_Por : goodMannerIntroVO, 0.35f, true);
    SetupCurrentGoodManner();
}

void GoodMannersManager::update() {
    // The timer runs only while the button is hidden, and returns to zero when it appears. After a
    // press it therefore counts from the press, slide-out included, not from the next manner's
    // arrival.
    if (nextButton && !nextButton->activeSelf()) {
        showNextButtonTimer += platform::Time::deltaTime();
        if (showNextButtonTimer > maxNextButtonAppearDelay) {
            nextButton->SetActive(true);
            tweens().restart(nextButton, ui::ids::kScaleIn);
            showNextButtonTimer = 0;
        } else {
            // Nothing on screen changes meanwhile: a window asleep must still wake for it.
            platform::Engine::get().wakeIn(maxNextButtonAppearDelay - showNextButtonTimer);
        }
    }
    if (backKeyPressed()) GotoHomeScreen();
}

void GoodMannersManager::PlayTitleVoice() {
    voice_.say(currentLanguage().column ? goodMannerIntroVO_Por : goodMannerIntroVO);
}

void GoodMannersManager::SaySentence() {
    bool por = currentLanguage().column;
    voice_.say(itemOrNone(por ? goodMannerVOs_Por : goodMannerVOs, currentManner));
}

void GoodMannersManager::SetupCurrentGoodManner() {
    int32_t i = currentManner;
    bool por = currentLanguage().column;
    setActive(nextButton, false);
    if (titleText) titleText->text = itemOrNone(por ? goodMannersTexts_port : goodMannersTexts, i);
    // In Portuguese the first sentence waits 4 seconds instead of 2, which leaves 3.65 seconds
    // from the start of the intro queued at 0.35. The longer wait applies again whenever the loop
    // returns to manner 0.
    if (por)
        SoundManager::PlayDelayedSFX(itemOrNone(goodMannerVOs_Por, i), i == 0 ? 4.0f : 2.0f, true);
    else
        SoundManager::PlayDelayedSFX(itemOrNone(goodMannerVOs, i), 2.0f, true);

    // Going from manner 2 to 3 hides background 2, but leaving 0 or 5 hides nothing here. The -1
    // set when the story wraps also skips this.
    if (prevManner >= 1 && prevManner != kKeptBackground)
        setActive(itemOrNone(backgroundImages, prevManner), false);
    // A zero id marks a manner without a background of its own; background 1 is then hidden
    // instead.
    if (itemOrNone(backgroundIds, i) != 0) {
        setActive(itemOrNone(backgroundImages, i), true);
        tweens().restart(ui::ids::kBgMoveIn);
    } else {
        setActive(itemOrNone(backgroundImages, 1), false);
    }
    setActive(itemOrNone(goodManners, i), true);
    if (i == kGrandpaManner && grandpaScript) grandpaScript->RestartAnimations();
    // Updated only after the old background has been handled, as the test above needs the previous
    // index.
    prevManner = i;
    tweens().restart(ui::ids::kTextSlideIn);
    tweens().restart(itemOrNone(transitionObjects, i), ui::ids::kMoveIn);
}

void GoodMannersManager::ShowNextManners() {
    int32_t i = currentManner;
    SoundManager::PlaySFX(buttonClickSFX, false);
    tweens().restart(ui::ids::kTextSlideOut);
    tweens().restart(itemOrNone(transitionObjects, i), ui::ids::kMoveOut);
    if (itemOrNone(backgroundIds, i) != 0) tweens().restart(ui::ids::kBgMoveOut);
    // Hidden at once, so a second press cannot restart the slide-out while it is running.
    setActive(nextButton, false);
}

void GoodMannersManager::OnCurrentMannerMoveoutCompleted() {
    platform::Log::info("Moveout completed");
    // Uses the old index, so it has to come before the increment.
    setActive(itemOrNone(goodManners, currentManner), false);
    currentManner += 1;
    // With six manners, leaving manner 5 makes the index 6, which wraps to 0.
    if (currentManner >= mannerCount()) {
        currentManner = 0;
        prevManner = -1;
        // Every background goes, not only the last manner's: background 5 is never hidden on
        // the way, so a story longer than six manners would otherwise keep it up for ever.
        for (auto* bg : backgroundImages) setActive(bg, false);
    }
    SetupCurrentGoodManner();
}

}  // namespace pipoca::game
