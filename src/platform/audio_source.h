// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio source on an object: one voice of the engine's mixer. Volume is clamped to 0..1.
// Destroying the component stops its sound.

#include <memory>

#include "platform/object.h"

namespace pipoca::platform {

class AudioClip;
class MixerVoice;

class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> c);
    float volume() const;
    void setVolume(float v);
    float pitch() const;
    void setPitch(float p);
    bool loop() const;
    void setLoop(bool l);
    bool playOnAwake = false;

    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    bool isPlaying() const;

    void awake() override;
    void onDestroy() override;
    void onDisable() override;

    // Every source that is playing or scheduled (tests look at what is heard).
    MixerVoice* voice() const { return voice_.get(); }

  private:
    std::shared_ptr<MixerVoice> voice_;
    std::shared_ptr<AudioClip> clip_;
};

}  // namespace pipoca::platform
