// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_audio.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include <string>

#include "platform/log.h"
#include "platform/mixer.h"

namespace pipoca::platform {

namespace {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, ALSA's library prints its configuration errors on stderr, eight lines
// before SDL gives up; the game's own line says it all. The library stays loaded, so SDL's
// own loading of it finds this handler in place.
void silenceAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler")))
        set(&quietAlsa);
}
#else
void silenceAlsa() {}
#endif
}  // namespace

bool SdlAudio::open(Mixer& mixer, bool capture) {
    close();
    silenceAlsa();
    mixer_ = &mixer;
    capture_ = capture;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("No audio device (") + SDL_GetError() + "): the game runs silent");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    // About 20 ms: a tap is still heard at once, and the mixing thread wakes half as often
    // as with 10 ms, which is most of what an idle game costs.
    want.samples = 1024;
#ifdef __EMSCRIPTEN__
    // A browser asks for sound on the page's own thread, between frames: 10 ms would break up.
    want.samples = 2048;
#endif
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::info(std::string("No audio device (") + SDL_GetError() + "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::vector<float> SdlAudio::captured() {
    std::lock_guard<std::mutex> lock(captureMutex_);
    return captured_;
}

void SdlAudio::callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<SdlAudio*>(user);
    auto* out = reinterpret_cast<float*>(stream);
    int frames = len / static_cast<int>(sizeof(float) * Mixer::kChannels);
    self->mixer_->render(out, frames);
    if (self->capture_) {
        std::lock_guard<std::mutex> lock(self->captureMutex_);
        self->captured_.insert(self->captured_.end(), out, out + frames * Mixer::kChannels);
    }
}

}  // namespace pipoca::platform
