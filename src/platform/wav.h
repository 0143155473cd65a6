// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RIFF WAVE reading and writing. Decoding never trusts the header: every size is checked
// against the bytes that are really there, and a failure says why in `error`.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pipoca::platform {

struct PcmData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, -1..1
};

// PCM 8/16/24/32-bit integer or 32/64-bit float, mono or stereo. False with a reason otherwise.
bool decodeWav(const uint8_t* data, size_t size, PcmData& out, std::string& error);

enum class WavFormat { Pcm16, Float32 };

std::vector<uint8_t> encodeWav(const float* samples, size_t frames, int channels, int sampleRate,
                               WavFormat format);

// Writes interleaved samples (stereo by default), as the scripted run's --audio-out does.
// False and one error line naming the file if it can't.
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate,
              int channels = 2, WavFormat format = WavFormat::Pcm16);

}  // namespace pipoca::platform
