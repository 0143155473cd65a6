// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grandfather of the crossing scene: each time the scene is shown he walks in (his state
// machine's "walking" on, his "walkin" animation from its start) while the child waits at the
// kerb ("kidstand"); when the walk ends he stands.

#include "platform/object.h"

namespace pipoca::platform {
class Animator;
}

namespace pipoca::game {

class GrandpaScript : public platform::Component {
  public:
    platform::Animator* animController = nullptr;     // bool parameter "walking"
    platform::Animator* kidAnimController = nullptr;  // state "kidstand"

    void RestartAnimations();
    // Bound to the completion of the grandfather's "walkin" animation.
    void OnWalkCompleted();
};

}  // namespace pipoca::game
