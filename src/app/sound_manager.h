// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's single audio service. Callers use the class-level operations; the object
// ("SoundManager") is made in the active scene on first use and survives every scene load,
// so the music plays on and effect sources are still cleaned up after their scene is gone.
// Volumes are handed to sources unclamped; a source clamps to 0..1 itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/handles.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace pipoca::platform {
class AudioSource;
}

namespace pipoca::game {

class SoundManager : public platform::Component {
  public:
    static constexpr float MaxVolume_BGM = 2.0f;
    static constexpr float MaxVolume_SFX = 5.0f;
    static float CurrentVolumeNormalized_BGM;
    static float CurrentVolumeNormalized_SFX;
    static float MenuBGMVolume;
    static float InGameBGMVolume;

    static SoundManager* GetInstance();
    static bool IsSFXMuted() { return isSFXMuted; }
    static bool IsMusicMuted() { return isMusicMuted; }

    // Only the first call of a run starts the music; later calls change nothing.
    static void PlayBGM(const Clip& bgmClip);
    static void StopBGM();
    static float GetSFXVolume();
    // A voice-over is heard even while effects are muted.
    static void PlaySFX(const Clip& sfxClip, bool isVoiceOver);
    // Belongs to the screen that asks: when that screen is left, a delayed clip not yet over
    // is stopped, so no voice of the last screen talks over the next (the music plays on).
    static void PlayDelayedSFX(const Clip& sfxClip, float delayInSecs, bool isVoiceOver);
    // Pitch drawn from 0.85..1.2; the source is still removed after the clip's nominal length.
    static void PlaySFXRandomized(const Clip& sfxClip);
    static void PlaySFXFixedDuration(const Clip& sfxClip, float duration, float volumeMultiplier);
    static void DisableSoundImmediate();
    static void EnableSoundImmediate();
    static void DisableMusicImmediate();
    static void EnableMusicImmediate();
    static void SetBGMVolume(float newVolume);
    static void SetSFXVolume(float newVolume);
    static void SetGlobalVolume(float newVolume);
    static void AdjustSoundImmediate();

    // Back to the launch defaults, with no manager. Tests only.
    static void resetForTests();

    const std::vector<platform::AudioSource*>& sfxSources() const { return sfxSources_; }
    platform::AudioSource* bgmSource() const { return bgmSource_; }

    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    void init();
    static float GetBGMVolume();
    platform::AudioSource* GetSFXSource();
    platform::Routine RemoveSFXSource(platform::AudioSource* sfxSource);
    platform::Routine RemoveSFXSource(platform::AudioSource* sfxSource, float delay,
                                      uint64_t ticket);
    platform::Routine RemoveSFXSourceFixedLength(platform::AudioSource* sfxSource, float length);
    void removeSource(platform::AudioSource* sfxSource);
    // Stops the delayed clips asked for before the scene load `load` (all of them when the
    // active scene is about to be replaced).
    void stopDelayedOfLeftScenes();
    static bool checkClip(const Clip& clip, const char* operation);

    static SoundManager* instance;
    static std::weak_ptr<int> instanceLife;  // expires with the manager's object
    static bool isSFXMuted;
    static bool isBGMusicPlaying;
    static bool isMusicMuted;

    std::vector<platform::AudioSource*> sfxSources_;
    // A ticket per delayed clip, never reused: a source made later at a freed one's address
    // is not mistaken for it.
    struct Delayed {
        platform::AudioSource* source;
        uint64_t ticket;
        int load;  // the engine's load count when it was asked for
    };
    std::vector<Delayed> delayed_;
    uint64_t nextTicket_ = 0;
    platform::AudioSource* bgmSource_ = nullptr;
};

}  // namespace pipoca::game
