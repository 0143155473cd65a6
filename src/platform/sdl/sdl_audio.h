// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio device: 48 kHz float stereo, pulled by SDL's audio thread straight from the
// engine's mixer (the mixer takes its own short lock). Without a device the game runs silent.

#include <SDL.h>

#include <mutex>
#include <vector>

namespace pipoca::platform {

class Mixer;

class SdlAudio {
  public:
    SdlAudio() = default;
    ~SdlAudio() { close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False (with one log line) when no device opens. `capture` keeps a copy of the mix.
    bool open(Mixer& mixer, bool capture);
    void close();
    bool isOpen() const { return device_ != 0; }
    // The mix heard so far (stereo interleaved), when capturing.
    std::vector<float> captured();

  private:
    static void callback(void* self, Uint8* stream, int len);
    SDL_AudioDeviceID device_ = 0;
    Mixer* mixer_ = nullptr;
    bool capture_ = false;
    std::mutex captureMutex_;
    std::vector<float> captured_;
};

}  // namespace pipoca::platform
