// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our own software mixer: every backend feeds its output from render(), so sound behaves the
// same in a window, in the browser and offline in tests. render() may run on the audio
// device's thread; every voice setter takes the same short lock, so they are safe from the
// main thread at any time.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/wav.h"

namespace pipoca::platform {

namespace detail {
struct MixerShared {
    std::mutex mutex;
    int sampleRate = 48000;
    int64_t framesRendered = 0;  // the render position, in output frames
    float busGain[2] = {1.0f, 1.0f};
};
}  // namespace detail

// The two levels a grown-up sets: everything but the music, and the music.
enum class Bus { Effects = 0, Music = 1 };

// One playing sound. Made by Mixer::createVoice; it stays in the mix while its owner holds
// it, and is dropped by the next render() once the owner lets go.
class MixerVoice {
  public:
    explicit MixerVoice(std::shared_ptr<detail::MixerShared> shared);

    // A new clip stops the voice and rewinds it.
    void setClip(std::shared_ptr<AudioClip> clip);
    std::shared_ptr<AudioClip> clip() const;
    // Clamped to 0..1; reads back the clamped value.
    void setVolume(float volume);
    float volume() const;
    // Playback speed: 2 plays twice as fast (half as long). Clamped to 1/64..64.
    void setPitch(float pitch);
    float pitch() const;
    void setLoop(bool loop);
    bool loop() const;
    // Which of the mixer's two levels this voice follows (effects and voices, or music).
    void setBus(Bus bus);

    // From the start of the clip, beginning with the next rendered frame.
    void play();
    // Begins exactly round(seconds * rate) frames after the current render position.
    void playDelayed(double seconds);
    void stop();
    // True while scheduled or sounding; false once a non-looping clip has run out, or stopped.
    bool isPlaying() const;
    // Position in the clip, in seconds of the clip.
    double time() const;
    // Mixer frame at which the current play began or begins; -1 before any play.
    int64_t startFrame() const;

  private:
    friend class Mixer;
    enum class State { Stopped, Scheduled, Playing };

    std::shared_ptr<detail::MixerShared> shared_;
    // Guarded by shared_->mutex.
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    Bus bus_ = Bus::Effects;
    State state_ = State::Stopped;
    int64_t startFrame_ = -1;
    double position_ = 0;  // in clip frames
};

class Mixer {
  public:
    static constexpr int kChannels = 2;

    explicit Mixer(int sampleRate = 48000);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return shared_->sampleRate; }
    std::shared_ptr<MixerVoice> createVoice();
    // A level over every voice of the bus, after each voice's own (0..1, clamped).
    void setBusGain(Bus bus, float gain);
    float busGain(Bus bus) const;

    // Sums every sounding voice into `out` (frames * 2 interleaved floats, overwritten), then
    // clamps to -1..1, and advances the render position. A null `out` advances without mixing,
    // with the same effect on the voices.
    void render(float* out, int frames);
    // Renders the next `seconds` of sound. Fractions of a frame carry over to the next call,
    // so a run of 1/60 s steps stays in step with game time.
    std::vector<float> renderToBuffer(double seconds);

    int64_t framesRendered() const;
    double timeRendered() const { return static_cast<double>(framesRendered()) / sampleRate(); }
    // Voices still held by an owner (as of the last render), and how many of them sound.
    int voiceCount() const;
    int playingCount() const;

  private:
    std::shared_ptr<detail::MixerShared> shared_;
    std::vector<std::shared_ptr<MixerVoice>> voices_;  // guarded by shared_->mutex
    double carry_ = 0;                                 // fraction of a frame owed by renderToBuffer
};

}  // namespace pipoca::platform
