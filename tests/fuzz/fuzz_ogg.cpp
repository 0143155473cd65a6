// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound reader (Ogg Vorbis, Ogg Opus and WAV, told apart by content): any bytes give a clip or
// nothing, within the length limit.
#include "fuzz_targets.h"
#include "platform/audio_clip.h"
#include "platform/log.h"

namespace pipoca::fuzz {

int ogg(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        platform::Log::clearSinks();  // the error lines are expected, by the million
        return true;
    }();
    (void)quiet;
    auto clip = platform::AudioClip::decode(data, size, "fuzz", "fuzz");
    if (clip && (clip->channels() < 1 || clip->channels() > 2 ||
                 clip->samples().size() != static_cast<size_t>(clip->frames()) * clip->channels()))
        __builtin_trap();
    return 0;
}

}  // namespace pipoca::fuzz

PIPOCA_FUZZ_ENTRY(ogg)
