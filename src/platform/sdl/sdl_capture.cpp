// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_capture.h"

#include "platform/family_voice.h"

namespace pipoca::platform {

bool SdlCapture::open(std::string& error) {
    close();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound system: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kTakeRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued: read() takes what has come in
    // No changes allowed: SDL converts whatever the device gives to the takes' format.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) {
        const char* why = SDL_GetError();
        error = why && *why ? why : "no microphone";
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

size_t SdlCapture::read(float* out, size_t frames) {
    if (device_ == 0 || frames == 0) return 0;
    Uint32 got = SDL_DequeueAudio(device_, out, static_cast<Uint32>(frames * sizeof(float)));
    return got / sizeof(float);
}

void SdlCapture::discard() {
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

void SdlCapture::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

}  // namespace pipoca::platform
