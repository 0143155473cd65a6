// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/days_of_week.h"

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "content/lookup.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace pipoca::game {

namespace {

// Moves one day at a time between the row and the middle of the screen. On start the pictures and
// labels are filled, then SetupCurrentDay brings forward the day at currentDay, queues its voice
// and sets the paging buttons. Paging sends the old day home through its own script, changes
// currentDay and runs the same setup again.
constexpr int32_t kLastDay = 6;

}  // namespace

void stopDayTweens(platform::GameObject* picture) {
    platform::tween::kill(picture);
}

// ---- one day ----

void DayOfWeekButtonScript::start() {
    // Must be read while the picture still stands in the row: a position taken in the middle of a
    // tween would become the place it returns to.
    initPos = gameObject()->localPosition();
}

void DayOfWeekButtonScript::SetText(const std::string& dayTxt) {
    if (dayText) dayText->text = dayTxt;
}

void DayOfWeekButtonScript::ResetToOriginalPosition() {
    platform::GameObject* o = gameObject();
    stopDayTweens(o);
    platform::tween::localMove(o, initPos, zoomTime).setEase(platform::Ease::OutBack);
    platform::tween::sizeDelta(o, {initScale, initScale}, zoomTime)
        .setEase(platform::Ease::OutBack);
}

// ---- the screen ----

void DaysOfWeekManager::start() {
    setInGameMusicLevel();
    bool por = currentLanguage().column;
    if (titleText) titleText->text = text("voice.title_days");
    // One index ties picture, sprite and name together, so the lists must share the same day
    // order. A null picture is skipped without shifting the rest.
    for (int32_t i = 0; i < static_cast<int32_t>(DayOfWeekImages.size()); ++i) {
        platform::Image* img = DayOfWeekImages[static_cast<size_t>(i)];
        if (!img) continue;
        img->sprite = itemOrNone(DayOfWeekSprites, i);
        if (auto* day = img->gameObject()->getComponent<DayOfWeekButtonScript>())
            day->SetText(itemOrNone(por ? dayOfWeekTexts_por : dayOfWeekTexts, i));
    }
    if (prevButton) prevButton->SetActive(false);
    SetupCurrentDay();
}

void DaysOfWeekManager::update() {
    if (backKeyPressed()) GotoPreviousScreen();
}

platform::GameObject* DaysOfWeekManager::dayObject(int32_t day) const {
    platform::Image* img = itemOrNone(DayOfWeekImages, day);
    return img ? img->gameObject() : nullptr;
}

void DaysOfWeekManager::SetupCurrentDay() {
    int32_t d = currentDay;
    // With no picture for this day only the zoom is skipped; the voice and the buttons are still
    // set.
    if (platform::GameObject* o = dayObject(d)) {
        stopDayTweens(o);
        // Drawn above its neighbours while it is the big one.
        o->setAsLastSibling();
        platform::tween::localMove(o, centerZoomPos, zoomSpeed).setEase(platform::Ease::OutBack);
        platform::tween::sizeDelta(o, {zoomSize, zoomSize}, zoomSpeed)
            .setEase(platform::Ease::OutBack);
    }
    const Clip& clip = itemOrNone(currentLanguage().column ? DayOfWeekVOs_Por : DayOfWeekVOs, d);
    SoundManager::PlayDelayedSFX(clip, 1.15f, true);
    // A tap meanwhile waits for the day's own name.
    if (clip) voice_.holdFor(1.15 + clip->length());
    if (prevButton) prevButton->SetActive(d > 0);
    // Going from day 5 to day 6 makes 6 < 6 false, which hides next; at day 0 the test above hides
    // previous.
    if (nextButton) nextButton->SetActive(d < kLastDay);
}

void DaysOfWeekManager::PlayTitleVoice() {
    voice_.say(titleVoice);
}

void DaysOfWeekManager::SayDay(int32_t day) {
    voice_.say(itemOrNone(currentLanguage().column ? DayOfWeekVOs_Por : DayOfWeekVOs, day));
}

void DaysOfWeekManager::ShowNextDay() {
    // Comes before currentDay changes, since dayObject must still find the day that is leaving.
    if (platform::GameObject* o = dayObject(currentDay))
        if (auto* day = o->getComponent<DayOfWeekButtonScript>()) day->ResetToOriginalPosition();
    currentDay += 1;
    SetupCurrentDay();
}

void DaysOfWeekManager::ShowPrevDay() {
    if (platform::GameObject* o = dayObject(currentDay))
        if (auto* day = o->getComponent<DayOfWeekButtonScript>()) day->ResetToOriginalPosition();
    // No lower bound is checked here: a call at day 0 would give -1, so callers rely on previous
    // being hidden there.
    currentDay -= 1;
    SetupCurrentDay();
}

}  // namespace pipoca::game
