// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/common/one_voice.h"

#include "app/sound_manager.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"

namespace pipoca::game {

// Gates voices with a single deadline in engine time: say drops a clip while busy, otherwise plays
// it and holds the floor for its length, so a 2-second clip started at 10 blocks others until 12.
void OneVoiceAtATime::say(const Clip& clip) {
    if (!clip || busy()) return;
    SoundManager::PlaySFX(clip, true);
    holdFor(clip->length());
}

void OneVoiceAtATime::holdFor(double seconds) {
    busyUntil_ = platform::Engine::get().time() + seconds;
}

bool OneVoiceAtATime::busy() const {
    return platform::Engine::get().time() < busyUntil_;
}

}  // namespace pipoca::game
