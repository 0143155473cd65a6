// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A decoded sound: interleaved PCM with a name, as floats or, for compressed files (whose
// decoders give no more than 16 bits that mean anything), as 16-bit integers at half the
// memory. Immutable once made, so the audio thread may read it while the game holds it too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pipoca::platform {

// Interleaved 16-bit samples at half the rate, low-passed first so nothing above the new
// Nyquist folds back: how voices (Opus always decodes at 48 kHz) are kept, at half the memory.
std::vector<int16_t> halveRate(const std::vector<int16_t>& in, int channels);

class AudioClip {
  public:
    // Decodes a WAV, Ogg Vorbis or Ogg Opus file (told apart by content, not extension); the name
    // is the file's stem. Missing, truncated or corrupt: nullptr and one error line naming the
    // file.
    static std::shared_ptr<AudioClip> load(const std::string& path);
    // The same from bytes in memory; `label` stands for the file in the error line.
    static std::shared_ptr<AudioClip> decode(const uint8_t* data, size_t size,
                                             const std::string& name, const std::string& label);
    // The same, quietly: nullptr and the reason in `error`, for a caller that checks a file from
    // outside (an imported take) and says itself what is wrong with it.
    static std::shared_ptr<AudioClip> tryDecode(const uint8_t* data, size_t size,
                                                const std::string& name, std::string& error);
    // For tests and synthesis. Bad shape (channels not 1 or 2, rate <= 0, a partial frame):
    // nullptr and one error line.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples);
    // 16-bit samples (full scale 32768); same checks.
    static std::shared_ptr<AudioClip> fromPcm16(std::string name, int sampleRate, int channels,
                                                std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    int64_t frames() const { return frames_; }
    float length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }
    // The samples as floats in -1..1: a copy when the clip holds 16-bit samples.
    std::vector<float> samples() const;
    // Exactly one of these holds the samples once prepared; the other is null. Both are null
    // while a voice waits for prepare().
    const float* floatData() const { return floats_.empty() ? nullptr : floats_.data(); }
    const int16_t* pcm16Data() const { return pcm16_.empty() ? nullptr : pcm16_.data(); }

    // Voices (Ogg Opus) are checked by a whole decode when loaded, then keep only their file
    // (a few kilobytes) until first played: a scene holding every voice of its category holds
    // kilobytes, not megabytes. prepare() decodes such a clip for good; the mixer calls it on
    // the main thread when a voice is given the clip, before the audio thread can see it.
    void prepare() const;
    bool prepared() const { return encoded_.empty(); }

  private:
    AudioClip(std::string name, int sampleRate, int channels, int64_t frames);

    std::string name_;
    int sampleRate_;
    int channels_;
    int64_t frames_;
    std::vector<float> floats_;
    mutable std::vector<int16_t> pcm16_;
    mutable std::vector<uint8_t> encoded_;  // a voice's file, until prepare()
};

}  // namespace pipoca::platform
