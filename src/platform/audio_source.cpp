// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio_source.h"

#include "platform/engine.h"
#include "platform/mixer.h"

namespace pipoca::platform {

// Gives an object one mixer voice, taken in the constructor, so an Engine must exist before a
// source is made. Settings and playback go straight to that voice; the clip is also kept here, to
// tell whether there is anything to start. Disabling, destroying or deleting the source stops the
// voice.
AudioSource::AudioSource() : voice_(Engine::get().mixer().createVoice()) {}

AudioSource::~AudioSource() {
    if (voice_) voice_->stop();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
    clip_ = c;
    voice_->setClip(std::move(c));
}
float AudioSource::volume() const {
    return voice_->volume();
}
void AudioSource::setVolume(float v) {
    voice_->setVolume(v);
}
float AudioSource::pitch() const {
    return voice_->pitch();
}
void AudioSource::setPitch(float p) {
    voice_->setPitch(p);
}
bool AudioSource::loop() const {
    return voice_->loop();
}
void AudioSource::setLoop(bool l) {
    voice_->setLoop(l);
}

// A source without a clip plays silence: nothing to start.
void AudioSource::Play() {
    if (clip_) voice_->play();
}
void AudioSource::PlayDelayed(float seconds) {
    if (clip_) voice_->playDelayed(seconds);
}
void AudioSource::Stop() {
    voice_->stop();
}
bool AudioSource::isPlaying() const {
    return voice_->isPlaying();
}

void AudioSource::awake() {
    // Read just once, so set it before the object wakes.
    if (playOnAwake) Play();
}
void AudioSource::onDestroy() {
    voice_->stop();
}
// Nothing here restarts the sound when the source is enabled again.
void AudioSource::onDisable() {
    voice_->stop();
}

}  // namespace pipoca::platform
