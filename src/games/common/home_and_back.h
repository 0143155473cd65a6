// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The home and back handlers most game controllers share, for the shared bar's buttons and the
// back key: they lead where the app state says, with no sound of their own. A controller
// takes one of these as a base beside its Component; one whose buttons do more (a click
// first) declares its own handlers, which hide these.

namespace pipoca::game {

// Home to the menu, back to the scene the child came from.
class HomeAndBack {
  public:
    void GotoHomeScreen();
    void GotoPreviousScreen();
};

// For the screens the main menu opens directly: back, too, leads to the menu.
class HomeAndBackToMenu {
  public:
    void GotoHomeScreen();
    void GotoPreviousScreen();
};

}  // namespace pipoca::game
