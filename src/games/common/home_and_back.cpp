// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/common/home_and_back.h"

#include "app/game_manager.h"

namespace pipoca::game {

// Forwards home and back presses to the game manager and keeps no state; the two classes differ
// only in back, which HomeAndBackToMenu sends to the home scene.
void HomeAndBack::GotoHomeScreen() {
    GameManagerScript::Instance().GotoHomeScene();
}

void HomeAndBack::GotoPreviousScreen() {
    GameManagerScript::Instance().GotoPreviousScene();
}

void HomeAndBackToMenu::GotoHomeScreen() {
    GameManagerScript::Instance().GotoHomeScene();
}

void HomeAndBackToMenu::GotoPreviousScreen() {
    GameManagerScript::Instance().GotoHomeScene();
}

}  // namespace pipoca::game
