// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound_manager.h"

#include <cmath>

#include "app_fixture.h"
#include "platform/audio_source.h"
#include "platform/mixer.h"

namespace pipoca::game::testing {
namespace {

using platform::AudioSource;
using platform::HeadlessOptions;

// Drives the sound manager through its static calls on a headless backend, then checks the live
// audio sources and the samples the backend captured. SetUp launches an empty scene and runs one
// frame; after that, time moves only when a test runs frames, 60 to the second. The manager is
// created by the first call that needs it, and outside a delay or clip its object holds one
// source, the music's. Audio checks note the captured length first, act, run frames, then measure
// from that mark.
class SoundManagerTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        launchScene([](platform::Scene&) {}, audioOptions());
        backend().runFrames(1);
    }
    SoundManager* manager() { return SoundManager::GetInstance(); }
    // Returns -1 when there is no manager object, so a missing manager can't pass for one without
    // sources. An idle manager gives 1, its music source.
    int sourcesAlive() {
        auto* obj = engine().find("SoundManager");
        return obj ? static_cast<int>(obj->getComponents<AudioSource>().size()) : -1;
    }
    // Counts by walking the objects, because a lookup by name returns a single object and would
    // hide a duplicate.
    int countManagers() {
        int n = 0;
        engine().forEachObject([&](platform::GameObject* o) { n += o->name() == "SoundManager"; },
                               false);
        return n;
    }
    // Captured frames from `fromFrame` on: index of the first audible one, -1 if none.
    int64_t firstAudible(size_t fromFrame) {
        // The capture interleaves two channels, so frame f starts at sample 2f. Only the first
        // channel is read here. With fromFrame 100, a first nonzero sample at i = 1000 returns 500
        // - 100 = 400.
        const auto& a = backend().audio();
        for (size_t i = fromFrame * 2; i < a.size(); i += 2)
            if (a[i] != 0.0f) return static_cast<int64_t>(i / 2 - fromFrame);
        return -1;
    }
    // Takes the largest magnitude over both channels. An empty range gives 0, so run frames after
    // taking the mark or a silence check means nothing.
    float peakSince(size_t fromFrame) {
        const auto& a = backend().audio();
        float p = 0;
        for (size_t i = fromFrame * 2; i < a.size(); ++i) p = std::max(p, std::fabs(a[i]));
        return p;
    }
    size_t framesCaptured() { return backend().audio().size() / 2; }
};

// Nothing here may call manager() before the count, since GetInstance would create the object
// whose absence is being checked.
TEST_F(SoundManagerTest, ReadingTheMuteFlagsCreatesNothing) {
    EXPECT_FALSE(SoundManager::IsSFXMuted());
    EXPECT_FALSE(SoundManager::IsMusicMuted());
    EXPECT_EQ(countManagers(), 0);
}

TEST_F(SoundManagerTest, OneManagerSurvivesSceneLoads) {
    SoundManager* m = manager();
    EXPECT_EQ(m->gameObject()->name(), "SoundManager");
    EXPECT_EQ(m->gameObject()->scene(), engine().persistentScene());
    auto* music = m->bgmSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop());
    EXPECT_FALSE(music->playOnAwake);

    for (int i = 0; i < 3; ++i) {
        engine().loadScene(i % 2 ? "test" : "menuscreen");
        backend().runFrames(2);
        // Uses the manager after each load, so that a lost one would be created again and show up
        // as a different pointer or a second object.
        SoundManager::SetBGMVolume(SoundManager::InGameBGMVolume);
    }
    EXPECT_EQ(manager(), m);
    EXPECT_EQ(countManagers(), 1);
}

TEST_F(SoundManagerTest, EveryVolumeFigure) {
    auto tone = toneClip(0.5f, "tone");
    SoundManager::SetBGMVolume(SoundManager::MenuBGMVolume);
    // The stored level is not clamped: 2 x 2 = 4. Only the source limits what it is given to 1.
    EXPECT_FLOAT_EQ(SoundManager::CurrentVolumeNormalized_BGM * SoundManager::MaxVolume_BGM, 4);
    EXPECT_FLOAT_EQ(manager()->bgmSource()->volume(), 1);  // 4, clamped by the source

    SoundManager::SetBGMVolume(SoundManager::InGameBGMVolume);
    // 0.15 x 2 = 0.3, below the clamp, so the product itself is visible here.
    EXPECT_NEAR(manager()->bgmSource()->volume(), 0.3f, 1e-6f);

    EXPECT_FLOAT_EQ(SoundManager::GetSFXVolume(), 25);
    SoundManager::PlaySFX(tone, false);
    SoundManager::PlaySFX(tone, true);
    // No frame has run since the two calls, so both sources are still there to be checked.
    ASSERT_EQ(manager()->sfxSources().size(), 2u);
    for (auto* s : manager()->sfxSources()) EXPECT_FLOAT_EQ(s->volume(), 1);  // 25, clamped

    SoundManager::SetSFXVolume(0.1f);  // 0.1 x 5 = 0.5, below the clamp
    for (auto* s : manager()->sfxSources()) EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    SoundManager::SetGlobalVolume(0.1f);
    // The global level replaces the music's 0.15 instead of scaling it: 0.1 x 2 = 0.2, where
    // multiplying all three would give 0.03.
    EXPECT_NEAR(manager()->bgmSource()->volume(), 0.2f, 1e-6f);
}

TEST_F(SoundManagerTest, MusicLevelIsLoggedInShortestForm) {
    struct Case {
        float level;
        const char* shown;
    };
    // The log shows the level after scaling by 2: 0.15 gives 0.3, 2 gives 4 and 0.25 gives 0.5,
    // without trailing zeros.
    const Case cases[] = {
        {SoundManager::InGameBGMVolume, "0.3"}, {SoundManager::MenuBGMVolume, "4"}, {0.25f, "0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // A new log for each case, so its two lines are at index 0 and 1.
        TimedLog log;
        SoundManager::SetBGMVolume(c.level);
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_EQ(log.lines[0].text, std::string("BGM Volume: ") + c.shown);
        EXPECT_EQ(log.lines[1].text, std::string("BGM Volume is now: ") + c.shown);
    }
}

TEST_F(SoundManagerTest, MutedEffectsAreSilentButVoiceOversAreHeard) {
    // Muting comes first because the level is chosen as each clip starts: a muted effect still
    // gets a source, at volume 0, while the true argument lets the voice start at full level.
    SoundManager::DisableSoundImmediate();
    SoundManager::PlaySFX(toneClip(0.5f, "click"), false);
    SoundManager::PlaySFX(toneClip(0.5f, "voice"), true);
    auto& src = manager()->sfxSources();
    ASSERT_EQ(src.size(), 2u);
    EXPECT_FLOAT_EQ(src[0]->volume(), 0);
    EXPECT_FLOAT_EQ(src[1]->volume(), 1);
    size_t from = framesCaptured();
    backend().runFrames(3);
    EXPECT_NEAR(peakSince(from), 0.5f, 1e-4f);  // the voice alone

    // Re-applying the levels silences the voice-over too, while effects stay muted.
    SoundManager::AdjustSoundImmediate();
    EXPECT_FLOAT_EQ(src[1]->volume(), 0);
}

TEST_F(SoundManagerTest, MutingAndUnmutingReachLiveSourcesAtOnce) {
    // 0.1 x 5 = 0.5 stays under the clamp, so the value restored at the end can't be confused with
    // a source simply set to 1. The 2 s clip keeps the source alive throughout.
    SoundManager::SetSFXVolume(0.1f);
    SoundManager::PlaySFX(toneClip(2, "long"), false);
    auto* s = manager()->sfxSources().at(0);
    SoundManager::DisableSoundImmediate();
    EXPECT_TRUE(SoundManager::IsSFXMuted());
    EXPECT_FLOAT_EQ(s->volume(), 0);
    EXPECT_TRUE(s->isPlaying());  // still running, silently
    SoundManager::EnableSoundImmediate();
    EXPECT_FALSE(SoundManager::IsSFXMuted());
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
}

TEST_F(SoundManagerTest, MusicMuteHoldsAcrossLevelChangesAndUnmuteGivesFullLevel) {
    SoundManager::PlayBGM(toneClip(1, "bgm"));
    auto* music = manager()->bgmSource();
    SoundManager::DisableMusicImmediate();
    EXPECT_FLOAT_EQ(music->volume(), 0);
    // A level set while muted is remembered but does not reach the source, which stays at 0 and
    // goes on playing.
    SoundManager::SetBGMVolume(SoundManager::InGameBGMVolume);
    EXPECT_FLOAT_EQ(SoundManager::CurrentVolumeNormalized_BGM, 0.15f);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    EXPECT_TRUE(music->isPlaying());

    SoundManager::EnableMusicImmediate();
    EXPECT_FLOAT_EQ(music->volume(), 1);  // not the scene's 0.3 until the next level change
    SoundManager::SetBGMVolume(SoundManager::InGameBGMVolume);
    EXPECT_NEAR(music->volume(), 0.3f, 1e-6f);
}

TEST_F(SoundManagerTest, DelayedClipStartsAfterItsDelayAndIsRemovedAfterDelayPlusLength) {
    // Marked before the call, so the index found below counts from the moment the clip was asked
    // for.
    size_t from = framesCaptured();
    SoundManager::PlayDelayedSFX(toneClip(2, "praise"), 1.0f, true);
    // The source exists from the call on, silent through its delay.
    EXPECT_EQ(sourcesAlive(), 2);  // the music source and this one
    backend().runSeconds(1.2);
    int rate = backend().sampleRate();
    // The rate is the number of captured frames in a second, so an index equal to it means 1.0 s.
    EXPECT_EQ(firstAudible(from), rate);  // exactly one second after the call

    // 1.2 s was 72 frames. Delay plus length is 1 + 2 = 3 s, or 180 frames, so the source must
    // last through frame 179 and be gone at 180.
    backend().runFrames(179 - 72);  // 179 frames after the call: 2.983 s
    EXPECT_EQ(sourcesAlive(), 2);
    backend().runFrames(1);  // 3.0 s
    EXPECT_EQ(sourcesAlive(), 1);
    EXPECT_TRUE(manager()->sfxSources().empty());
}

// A voice the last screen asked for, waiting or already talking, stops when the child leaves
// it; the music, and the click of the button that left, play on; the new screen's voices play.
TEST_F(SoundManagerTest, LeavingAScreenStopsItsDelayedVoicesOnly) {
    struct Case {
        const char* when;
        double leaveAfter;  // seconds after the voice was asked for, with a 1 s delay
    } cases[] = {{"still waiting", 0.5}, {"already talking", 1.5}, {"on the same frame", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Each case starts from a reset manager and a new launch, so the source counts below
        // depend on this case alone.
        SoundManager::resetForTests();
        launchScene([](platform::Scene&) {}, audioOptions());
        backend().runFrames(1);
        // The three amplitudes differ so that a peak tells who is heard: 0.1 is music alone, 0.3
        // music and click, 0.6 music and voice.
        SoundManager::PlayBGM(toneClip(1, "music", 0.1f));
        SoundManager::PlayDelayedSFX(toneClip(2, "voice", 0.5f), 1.0f, true);
        backend().runSeconds(c.leaveAfter);
        // Played just before the load; at 0.5 s long it is still sounding in the frame measured
        // after it.
        SoundManager::PlaySFX(toneClip(0.5f, "click", 0.2f), false);
        engine().loadScene("test");
        backend().runFrames(1);  // the frame that loads (its sound was mixed before it)
        size_t from = framesCaptured();
        backend().runFrames(1);
        // The click over the music, never the voice (0.5 more).
        EXPECT_NEAR(peakSince(from), 0.3f, 0.02f);
        backend().runSeconds(3);
        // Measures only the last of the three seconds, when the click is long over.
        EXPECT_NEAR(peakSince(framesCaptured() - static_cast<size_t>(backend().sampleRate())), 0.1f,
                    0.02f);  // the music plays on
        EXPECT_EQ(sourcesAlive(), 1);
        EXPECT_TRUE(manager()->sfxSources().empty());

        // The new screen's own delayed voice is heard, and a reload of it stops it again.
        from = framesCaptured();
        // After 1 s the voice has talked for half a second, giving 0.1 + 0.5. It would still have
        // 1.5 s to go, so the silence checked next comes from the reload and not from the clip's
        // end.
        SoundManager::PlayDelayedSFX(toneClip(2, "voice", 0.5f), 0.5f, true);
        backend().runSeconds(1);
        EXPECT_NEAR(peakSince(from), 0.6f, 0.02f);
        // Loading the scene that is already active counts as leaving it.
        engine().loadScene("test");
        backend().runFrames(1);
        from = framesCaptured();
        backend().runSeconds(1);
        EXPECT_NEAR(peakSince(from), 0.1f, 0.02f);
    }
}

TEST_F(SoundManagerTest, EachEffectGetsItsOwnSourceRemovedAfterTheClipLength) {
    SoundManager::PlaySFX(toneClip(0.5f, "a"), false);
    backend().runFrames(6);
    SoundManager::PlaySFX(toneClip(0.5f, "b"), false);
    EXPECT_EQ(manager()->sfxSources().size(), 2u);  // they overlap; nothing is replaced
    // Brings the total to 30 frames, the 0.5 s of the first clip. The second began 6 frames later
    // and goes at frame 36.
    backend().runFrames(30 - 6);
    EXPECT_EQ(manager()->sfxSources().size(), 1u);
    backend().runFrames(6);
    EXPECT_EQ(sourcesAlive(), 1);
}

TEST_F(SoundManagerTest, CleanUpOutlivesTheSceneThatPlayedTheClip) {
    SoundManager::PlaySFX(toneClip(1, "a"), false);
    engine().loadScene("test");
    backend().runFrames(2);
    // The music source and the effect: unlike a delayed voice, a plain effect is not cut by a
    // scene load, and its removal must still happen afterwards.
    EXPECT_EQ(sourcesAlive(), 2);
    backend().runSeconds(1);
    EXPECT_EQ(sourcesAlive(), 1);
}

TEST_F(SoundManagerTest, FixedDurationLoopsForItsDurationAtTheScaledLevel) {
    SoundManager::SetSFXVolume(0.1f);
    SoundManager::PlaySFXFixedDuration(toneClip(0.25f, "loop"), 1.0f, 0.5f);
    auto* s = manager()->sfxSources().at(0);
    EXPECT_TRUE(s->loop());
    // 0.1 x 5 x 0.5 = 0.25, the last argument scaling the effects level.
    EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    backend().runFrames(59);
    EXPECT_TRUE(s->isPlaying());
    // Frame 60 completes the 1.0 s. The source is removed then, so s must not be used past this
    // point.
    backend().runFrames(1);
    EXPECT_EQ(sourcesAlive(), 1);
}

TEST_F(SoundManagerTest, RandomizedPitchStaysWithinItsRangeAndTheWaitIgnoresIt) {
    // Both start outside the range on the wrong side, so the first pitch replaces them.
    float lo = 10, hi = 0;
    // With evenly spread pitches, about 6 in 100 fall below 0.87 and as many above 1.18, so 400
    // draws practically always reach both ends. No frame runs in the loop, so back() is the source
    // just added.
    for (int i = 0; i < 400; ++i) {
        SoundManager::PlaySFXRandomized(toneClip(0.1f, "star"));
        float p = manager()->sfxSources().back()->pitch();
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    EXPECT_GE(lo, 0.85f);
    EXPECT_LE(hi, 1.2f);
    EXPECT_LT(lo, 0.87f);
    EXPECT_GT(hi, 1.18f);
    // At pitch 0.85 the clip would need about 0.118 s to finish, yet its source also goes at 0.1
    // s.
    backend().runFrames(6);  // 0.1 s: every source goes, whatever its pitch
    EXPECT_TRUE(manager()->sfxSources().empty());
}

TEST_F(SoundManagerTest, MusicStartsOnceAndLaterCallsChangeNothing) {
    auto first = toneClip(1, "bgm");
    SoundManager::PlayBGM(first);
    auto* music = manager()->bgmSource();
    EXPECT_TRUE(music->isPlaying());
    backend().runFrames(20);
    double pos = music->voice()->time();
    // Neither the same clip nor another one takes over while music is playing; only StopBGM makes
    // room for a new clip.
    SoundManager::PlayBGM(first);
    SoundManager::PlayBGM(toneClip(1, "other"));
    EXPECT_EQ(music->clip(), first);
    EXPECT_DOUBLE_EQ(music->voice()->time(), pos);  // not restarted

    SoundManager::StopBGM();
    EXPECT_FALSE(music->isPlaying());
    SoundManager::StopBGM();  // already stopped: nothing changes
    SoundManager::PlayBGM(toneClip(1, "other"));
    EXPECT_EQ(music->clip()->name(), "other");
}

TEST_F(SoundManagerTest, AMissingClipWritesOneErrorAndPlaysNothing) {
    TimedLog log;
    SoundManager::PlaySFX(nullptr, false);
    EXPECT_EQ(log.errorCount(), 1);
    SoundManager::PlayDelayedSFX(nullptr, 1, true);
    SoundManager::PlaySFXRandomized(nullptr);
    SoundManager::PlaySFXFixedDuration(nullptr, 1, 1);
    SoundManager::PlayBGM(nullptr);
    EXPECT_EQ(log.errorCount(), 5);
    // Runs past the 1 s delay, so a delayed call that had been queued despite its null clip would
    // show up.
    backend().runSeconds(1.5);
    EXPECT_EQ(engine().mixer().playingCount(), 0);
    // A later real clip still starts the music.
    SoundManager::PlayBGM(toneClip(1, "bgm"));
    EXPECT_TRUE(manager()->bgmSource()->isPlaying());
}

}  // namespace
}  // namespace pipoca::game::testing
