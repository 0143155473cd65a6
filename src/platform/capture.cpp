// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/capture.h"

#include <algorithm>
#include <cmath>

#include "platform/family_voice.h"
#include "platform/file_read.h"
#include "platform/wav.h"

namespace pipoca::platform {

bool WavFileCapture::open(std::string& error) {
    if (paths_.empty()) {
        error = "no sound file to listen to";
        return false;
    }
    const std::string& path = paths_[next_];
    next_ = std::min(next_ + 1, paths_.size() - 1);
    std::vector<uint8_t> bytes;
    FileRead r = readFile(path, 64u << 20, bytes);
    if (!r.ok()) {
        error = "cannot read " + path + ": " + r.error;
        return false;
    }
    PcmData pcm;
    std::string why;
    if (!decodeWav(bytes.data(), bytes.size(), pcm, why)) {
        error = path + " is not a sound the game can read: " + why;
        return false;
    }
    size_t frames = pcm.samples.size() / static_cast<size_t>(pcm.channels);
    std::vector<float> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        float s = 0;
        for (int c = 0; c < pcm.channels; ++c) s += pcm.samples[i * pcm.channels + c];
        mono[i] = s / static_cast<float>(pcm.channels);
    }
    // Linear resampling is plenty for speech that is only kept, never analysed for pitch.
    double ratio = static_cast<double>(pcm.sampleRate) / kTakeRate;
    size_t n = static_cast<size_t>(std::floor(static_cast<double>(frames) / ratio));
    samples_.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        double at = static_cast<double>(i) * ratio;
        size_t a = static_cast<size_t>(at);
        size_t b = std::min(a + 1, frames - 1);
        float f = static_cast<float>(at - static_cast<double>(a));
        samples_[i] = mono[a] * (1.0f - f) + mono[b] * f;
    }
    pos_ = 0;
    return true;
}

size_t WavFileCapture::read(float* out, size_t frames) {
    size_t n = std::min(frames, samples_.size() - pos_);
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(pos_), n, out);
    pos_ += n;
    return n;
}

std::vector<float> captureAll(AudioCapture& capture, double maxSeconds) {
    std::vector<float> out;
    size_t limit = static_cast<size_t>(maxSeconds * kTakeRate);
    float buf[1024];
    while (out.size() < limit) {
        size_t n = capture.read(buf, std::min<size_t>(1024, limit - out.size()));
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

}  // namespace pipoca::platform
