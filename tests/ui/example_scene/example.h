// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The template scene of src/scene_table.md, compiled and played by the tests: a star on a card
// that counts the child's taps, with the shared bar (home, back, score). Copy these three
// files for a new scene; the guide says what else it touches.

#include <cstdint>

#include "app/handles.h"
#include "app/scene_types.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::platform {
class Scene;
}

namespace pipoca::game {

// The controller: the scene binds its buttons to these handlers.
class ExampleManager : public platform::Component {
  public:
    // What the scene was opened with; its builder sets it.
    SceneContext openedWith;
    Clip clickSFX;
    platform::Text* scoreText = nullptr;
    int32_t score = 0;

    void start() override;
    void update() override;

    void OnStarClick();
    void GotoHomeScreen();
    void GotoPreviousScreen();
};

// The builder, as a row of the scene table names it.
void buildExampleScene(platform::Scene& scene, const SceneContext& opened);

}  // namespace pipoca::game
