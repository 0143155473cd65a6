// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "example.h"

#include <string>

#include "app/game_bar.h"
#include "app/sound_manager.h"
#include "app/texts.h"

namespace pipoca::game {

void ExampleManager::start() {
    setInGameMusicLevel();
}

void ExampleManager::update() {
    // The back key shares the back button's handler, so both leave the same way.
    if (backKeyPressed()) GotoPreviousScreen();
}

void ExampleManager::OnStarClick() {
    SoundManager::PlaySFX(clickSFX, false);
    ++score;
    // The count rises even with no label set; the whole text is rebuilt from the new score, so a
    // third tap shows "Score : 3".
    if (scoreText) scoreText->text = textWith("match.score", {{"score", std::to_string(score)}});
}

void ExampleManager::GotoHomeScreen() {
    clickThenGoHome(clickSFX);
}

void ExampleManager::GotoPreviousScreen() {
    // No destination is named here; the scene entered from decides it.
    clickThenGoBack(clickSFX);
}

}  // namespace pipoca::game
