// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's microphone through SDL2's audio capture, opened only while a take is being
// recorded (in the browser that is when the page asks for the microphone) and asked for the
// takes' own format, which SDL converts to. Nothing it hears goes anywhere but the take.

#include <SDL.h>

#include <string>

#include "platform/capture.h"

namespace pipoca::platform {

class SdlCapture : public AudioCapture {
  public:
    SdlCapture() = default;
    ~SdlCapture() override { close(); }
    SdlCapture(const SdlCapture&) = delete;
    SdlCapture& operator=(const SdlCapture&) = delete;

    bool open(std::string& error) override;
    size_t read(float* out, size_t frames) override;
    void discard() override;
    void close() override;

  private:
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace pipoca::platform
