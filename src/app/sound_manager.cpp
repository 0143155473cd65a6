// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound_manager.h"

#include <algorithm>
#include <string>

#include "app/texts.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "platform/packages.h"
#include "platform/random.h"

namespace pipoca::game {

using platform::AudioSource;
using platform::Engine;
using platform::Log;
using platform::Routine;

SoundManager* SoundManager::instance = nullptr;
std::weak_ptr<int> SoundManager::instanceLife;
// The level handed to a source is this value times the matching maximum: 2.0 * 2.0 = 4.0 for music
// and 5.0 * 5.0 = 25.0 for effects, both clamped to full volume. InGameBGMVolume, once passed to
// SetBGMVolume, gives 0.15 * 2.0 = 0.3.
float SoundManager::CurrentVolumeNormalized_BGM = 2.0f;
float SoundManager::CurrentVolumeNormalized_SFX = 5.0f;
float SoundManager::MenuBGMVolume = 2.0f;
float SoundManager::InGameBGMVolume = 0.15f;
bool SoundManager::isSFXMuted = false;
bool SoundManager::isBGMusicPlaying = false;
bool SoundManager::isMusicMuted = false;

void SoundManager::resetForTests() {
    instance = nullptr;
    instanceLife.reset();
    CurrentVolumeNormalized_BGM = 2.0f;
    CurrentVolumeNormalized_SFX = 5.0f;
    MenuBGMVolume = 2.0f;
    InGameBGMVolume = 0.15f;
    isSFXMuted = false;
    isBGMusicPlaying = false;
    isMusicMuted = false;
}

SoundManager* SoundManager::GetInstance() {
    // The life token is tested before the pointer is followed, because instance may still point at
    // a manager freed with its object.
    if (instance && !instanceLife.expired() && !instance->gameObject()->isDestroyed())
        return instance;
    platform::GameObject* obj = Engine::get().createObject("SoundManager");
    instance = obj->addComponent<SoundManager>();
    instanceLife = obj->lifeToken();
    instance->init();
    return instance;
}

// The manager goes only with its engine; forget it so a new engine gets a new one.
void SoundManager::onDestroy() {
    // A newer manager may already be registered when an old one is destroyed; the test keeps it
    // from being forgotten.
    if (instance == this) instance = nullptr;
}

void SoundManager::init() {
    bgmSource_ = gameObject()->addComponent<AudioSource>();
    bgmSource_->setLoop(true);
    bgmSource_->voice()->setBus(platform::Bus::Music);  // a grown-up's music level
    bgmSource_->playOnAwake = false;
    bgmSource_->setVolume(GetBGMVolume());
    Engine::get().dontDestroyOnLoad(gameObject());
}

float SoundManager::GetBGMVolume() {
    return isMusicMuted ? 0.0f : CurrentVolumeNormalized_BGM * MaxVolume_BGM;
}

float SoundManager::GetSFXVolume() {
    GetInstance();
    return isSFXMuted ? 0.0f : CurrentVolumeNormalized_SFX * MaxVolume_SFX;
}

static float voiceOverVolume() {
    return SoundManager::CurrentVolumeNormalized_SFX * SoundManager::MaxVolume_SFX;
}

AudioSource* SoundManager::GetSFXSource() {
    auto* source = gameObject()->addComponent<AudioSource>();
    source->setLoop(false);
    source->playOnAwake = false;
    source->setVolume(GetSFXVolume());
    // Listed so that volume and mute calls reach the source while it plays; removeSource takes it
    // off again.
    sfxSources_.push_back(source);
    return source;
}

// Callers always pass a clip; a missing file is an authoring slip that must not crash a game.
bool SoundManager::checkClip(const Clip& clip, const char* operation) {
    if (clip) return true;
    // The browser page could not fetch this language's voices and said so once; the game plays
    // on without them.
    if (platform::packages::voicesMissing(currentLanguage().code)) return false;
    Log::error(std::string("SoundManager: ") + operation + " was given no clip; nothing plays");
    return false;
}

void SoundManager::PlaySFX(const Clip& sfxClip, bool isVoiceOver) {
    if (!checkClip(sfxClip, "PlaySFX")) return;
    SoundManager* m = GetInstance();
    AudioSource* source = m->GetSFXSource();
    source->setVolume(isVoiceOver ? voiceOverVolume() : GetSFXVolume());
    source->setClip(sfxClip);
    source->Play();
    platform::startRoutine(m, m->RemoveSFXSource(source));
}

void SoundManager::PlayDelayedSFX(const Clip& sfxClip, float delayInSecs, bool isVoiceOver) {
    if (!checkClip(sfxClip, "PlayDelayedSFX")) return;
    SoundManager* m = GetInstance();
    AudioSource* source = m->GetSFXSource();
    source->setVolume(isVoiceOver ? voiceOverVolume() : GetSFXVolume());
    source->setClip(sfxClip);
    source->PlayDelayed(delayInSecs);
    uint64_t ticket = ++m->nextTicket_;
    // The load count marks the scene that asked; stopDelayedOfLeftScenes compares it with the
    // current one.
    m->delayed_.push_back({source, ticket, Engine::get().loadCount()});
    platform::startRoutine(m, m->RemoveSFXSource(source, delayInSecs, ticket));
}

void SoundManager::PlaySFXRandomized(const Clip& sfxClip) {
    if (!checkClip(sfxClip, "PlaySFXRandomized")) return;
    SoundManager* m = GetInstance();
    AudioSource* source = m->GetSFXSource();
    source->setVolume(GetSFXVolume());
    source->setClip(sfxClip);
    source->setPitch(platform::Random::Range(0.85f, 1.2f));
    source->Play();
    platform::startRoutine(m, m->RemoveSFXSource(source));
}

void SoundManager::PlaySFXFixedDuration(const Clip& sfxClip, float duration,
                                        float volumeMultiplier) {
    if (!checkClip(sfxClip, "PlaySFXFixedDuration")) return;
    SoundManager* m = GetInstance();
    AudioSource* source = m->GetSFXSource();
    source->setVolume(GetSFXVolume() * volumeMultiplier);
    source->setClip(sfxClip);
    // Looping makes the clip fill the duration: a 1 s clip with a duration of 3 is heard three
    // times, and a longer clip is cut off.
    source->setLoop(true);
    source->Play();
    platform::startRoutine(m, m->RemoveSFXSourceFixedLength(source, duration));
}

void SoundManager::removeSource(AudioSource* sfxSource) {
    // Off the list before it is destroyed, so no volume loop touches a dead source.
    sfxSources_.erase(std::remove(sfxSources_.begin(), sfxSources_.end(), sfxSource),
                      sfxSources_.end());
    Engine::get().destroy(sfxSource);
}

// The wait is the clip's nominal length, not divided by the pitch.
Routine SoundManager::RemoveSFXSource(AudioSource* sfxSource) {
    co_await platform::wait(sfxSource->clip()->length());
    removeSource(sfxSource);
}

Routine SoundManager::RemoveSFXSource(AudioSource* sfxSource, float delay, uint64_t ticket) {
    // Read before the wait: if the scene is left meanwhile, the source is already destroyed when
    // this resumes. A 2 s clip delayed by 1.5 s is removed after 3.5 s.
    float length = sfxSource->clip()->length();
    co_await platform::wait(length + delay);
    auto mine = std::find_if(delayed_.begin(), delayed_.end(),
                             [ticket](const Delayed& d) { return d.ticket == ticket; });
    if (mine == delayed_.end()) co_return;  // stopped with its screen
    delayed_.erase(mine);
    removeSource(sfxSource);
}

void SoundManager::stopDelayedOfLeftScenes() {
    Engine& e = Engine::get();
    bool leaving = !e.pendingLoad().empty();
    // A clip asked for at load count 3 is left once the count is 4, and any clip is left while a
    // load is pending.
    auto left = [&](const Delayed& d) { return leaving || d.load != e.loadCount(); };
    for (const Delayed& d : delayed_)
        if (left(d)) {
            d.source->Stop();
            removeSource(d.source);
        }
    // Entries go in a second pass, since erasing inside the loop would invalidate its iterators;
    // the same test picks the same clips.
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), left), delayed_.end());
}

// Before the load that ends the frame, so not one mixed frame of the old screen's voice is
// heard on the new one; the update catches a load asked for after this manager's lateUpdate.
void SoundManager::lateUpdate() {
    if (!delayed_.empty()) stopDelayedOfLeftScenes();
}

void SoundManager::update() {
    if (!delayed_.empty()) stopDelayedOfLeftScenes();
}

Routine SoundManager::RemoveSFXSourceFixedLength(AudioSource* sfxSource, float length) {
    co_await platform::wait(length);
    removeSource(sfxSource);
}

void SoundManager::DisableSoundImmediate() {
    SoundManager* m = GetInstance();
    for (auto* s : m->sfxSources_) s->setVolume(0);
    isSFXMuted = true;
}

void SoundManager::EnableSoundImmediate() {
    SoundManager* m = GetInstance();
    // Cleared before the loop, since GetSFXVolume returns 0 while the flag is set.
    isSFXMuted = false;
    for (auto* s : m->sfxSources_) s->setVolume(GetSFXVolume());
}

// The music is silenced, not stopped, so it runs on and is heard again from wherever it has got
// to.
void SoundManager::DisableMusicImmediate() {
    SoundManager* m = GetInstance();
    m->bgmSource_->setVolume(0);
    isMusicMuted = true;
}

// Full level, not the scene's level, until the next SetBGMVolume.
void SoundManager::EnableMusicImmediate() {
    SoundManager* m = GetInstance();
    m->bgmSource_->setVolume(1);
    isMusicMuted = false;
}

void SoundManager::SetBGMVolume(float newVolume) {
    CurrentVolumeNormalized_BGM = newVolume;
    AdjustSoundImmediate();
}

void SoundManager::SetSFXVolume(float newVolume) {
    CurrentVolumeNormalized_SFX = newVolume;
    AdjustSoundImmediate();
}

void SoundManager::SetGlobalVolume(float newVolume) {
    CurrentVolumeNormalized_BGM = newVolume;
    CurrentVolumeNormalized_SFX = newVolume;
    AdjustSoundImmediate();
}

// Reapplies the levels to live sources through the getters, so a level set while muted is stored
// without becoming audible.
void SoundManager::AdjustSoundImmediate() {
    SoundManager* m = GetInstance();
    for (auto* s : m->sfxSources_) s->setVolume(GetSFXVolume());
    Log::info("BGM Volume: " + platform::formatNumber(GetBGMVolume()));
    m->bgmSource_->setVolume(GetBGMVolume());
    Log::info("BGM Volume is now: " + platform::formatNumber(GetBGMVolume()));
}

void SoundManager::PlayBGM(const Clip& bgmClip) {
    if (isBGMusicPlaying) return;
    if (!checkClip(bgmClip, "PlayBGM")) return;
    // Set only once the clip has passed the check, so a call without a clip does not block a later
    // valid one.
    isBGMusicPlaying = true;
    SoundManager* m = GetInstance();
    m->bgmSource_->setClip(bgmClip);
    m->bgmSource_->Play();
}

void SoundManager::StopBGM() {
    SoundManager* m = GetInstance();
    if (m->bgmSource_->isPlaying()) {
        m->bgmSource_->Stop();
        isBGMusicPlaying = false;
    }
}

}  // namespace pipoca::game
