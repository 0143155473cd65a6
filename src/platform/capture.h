// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound input the grown-ups' recording reads from. The headless backend's is a WAV file, so a
// take can be recorded, processed and stored with no microphone.

#include <memory>
#include <string>
#include <vector>

namespace pipoca::platform {

struct PcmData;

class AudioCapture {
  public:
    virtual ~AudioCapture() = default;
    // Starts listening; false and the reason when the device can't be had.
    virtual bool open(std::string& error) = 0;
    // Up to `frames` mono samples at kTakeRate that came in since the last read; fewer (none
    // at the end of a file) when no more have come.
    virtual size_t read(float* out, size_t frames) = 0;
    // Drops what came in and was not read: what the microphone heard during the count.
    virtual void discard() {}
    // A device that asks the user first (a browser) is not ready until allowed; failed() then
    // tells whether it was refused, and why.
    virtual bool ready() const { return true; }
    virtual bool failed(std::string& /*why*/) const { return false; }
    virtual void close() = 0;
};

// Plays WAV files in as if they were spoken into a microphone: mixed down to mono and brought
// to the takes' rate. Each open() takes the next file of the list (the last one again once
// they are all used), so a scripted run can record different takes; a missing or damaged file
// is refused by open(). read() gives no more than asked for, so the reader's clock paces it.
class WavFileCapture : public AudioCapture {
  public:
    explicit WavFileCapture(std::string path) : paths_{std::move(path)} {}
    explicit WavFileCapture(std::vector<std::string> paths) : paths_(std::move(paths)) {}
    bool open(std::string& error) override;
    size_t read(float* out, size_t frames) override;
    void close() override { samples_.clear(), pos_ = 0; }

  private:
    std::vector<std::string> paths_;
    size_t next_ = 0;
    std::vector<float> samples_;
    size_t pos_ = 0;
};

// Mono samples at another rate. Going down, everything above the new rate's Nyquist frequency
// is filtered out first (a windowed-sinc low-pass), so a microphone's high hiss does not fold
// back into the speech band.
std::vector<float> resampleMono(const std::vector<float>& in, int fromRate, int toRate);

// Decoded sound as a take's samples: mixed down to mono and brought to kTakeRate.
std::vector<float> takeSamples(const PcmData& pcm);

// Reads a capture to its end (or `maxSeconds`), as a recording does: what came in, mono.
std::vector<float> captureAll(AudioCapture& capture, double maxSeconds);

}  // namespace pipoca::platform
