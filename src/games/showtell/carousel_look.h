// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What this folder's paging screens are built on: a backdrop behind a full-screen stage, and
// the flashcard carousel's card, bar and paging buttons for any FlashcardCarousel.

#include "platform/scene.h"
#include "ui/kit.h"

namespace pipoca::game {

class FlashcardCarousel;

// The backdrop's canvas, the game canvas and a full-screen "Stage" on it, so that what stands
// on the stage is placed from the middle of the screen; returns the stage.
platform::GameObject* placeStage(platform::Scene& s, ui::Backdrop backdrop);

// The carousel on `stage`: the big card (the picture on a soft disc of the accent, the name
// below), the bar with the title, home, back and next, and the previous button, all handed to
// `m`. The scene binds next and previous and gives the content.
void furnishCarousel(platform::Scene& s, platform::GameObject* stage, FlashcardCarousel& m,
                     platform::Color accent);

// A carousel scene but for its content: the manager (on "GameManager", made after the stage)
// with its parts wired.
template <class M>
M* placeCarousel(platform::Scene& s, ui::Backdrop backdrop, platform::Color accent) {
    platform::GameObject* stage = placeStage(s, backdrop);
    auto* m = s.createObject("GameManager")->template addComponent<M>();
    furnishCarousel(s, stage, *m, accent);
    return m;
}

}  // namespace pipoca::game
