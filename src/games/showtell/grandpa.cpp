// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/grandpa.h"

#include "platform/animation.h"
#include "platform/engine.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

void GrandpaScript::RestartAnimations() {
    if (kidAnimController) kidAnimController->Play("kidstand");
    if (!animController) return;
    animController->SetBool("walking", true);
    // When this tween ends, OnWalkCompleted turns "walking" off again, so the two must start
    // together. The child's pose is set before the null check and does not depend on the
    // grandfather.
    platform::Engine::get().tweens().restart(animController->gameObject(), ui::ids::kWalkIn);
}

void GrandpaScript::OnWalkCompleted() {
    if (animController) animController->SetBool("walking", false);
}

}  // namespace pipoca::game
