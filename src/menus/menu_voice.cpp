// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/menu_voice.h"

#include <memory>

#include "app/sound_manager.h"
#include "platform/audio_source.h"

namespace pipoca::game {

namespace {
// Weak, so remembering the name does not keep its clip loaded; once the clip is gone there is
// nothing to stop.
std::weak_ptr<platform::AudioClip> lastSaid;
}  // namespace

void sayMenuVoice(const Clip& clip) {
    if (!clip) return;
    // Only sources still playing that clip are stopped, so other effects play on.
    if (Clip last = lastSaid.lock())
        for (platform::AudioSource* source : SoundManager::GetInstance()->sfxSources())
            if (source->clip() == last && source->isPlaying()) source->Stop();
    SoundManager::PlaySFX(clip, true);
    lastSaid = clip;
}

}  // namespace pipoca::game
