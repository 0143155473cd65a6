// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A voice a child may ask for again and again by tapping (a title, a card's name): a new one
// is said only once the last has ended, so quick taps never stack voices.

#include "app/handles.h"

namespace pipoca::game {

class OneVoiceAtATime {
  public:
    // Says clip as a voice unless the last one is still being said; nothing for no clip.
    void say(const Clip& clip);
    // Keeps the floor `seconds` from now for a voice the game plays itself (an introduction
    // after a pause, a right or wrong answer's voice).
    void holdFor(double seconds);
    bool busy() const;

  private:
    double busyUntil_ = -1;
};

}  // namespace pipoca::game
