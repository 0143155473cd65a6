// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/common/one_voice.h"

#include <vector>

#include "platform/audio_clip.h"
#include "support/scene_test.h"

namespace pipoca::game::testing {
namespace {

Clip secondLong(const char* name) {
    return platform::AudioClip::fromSamples(name, 8000, 1, std::vector<float>(8000, 0.f));
}

// Quick taps never stack voices: a voice asked for while another is said is dropped, a held
// floor (the game's own voice) counts as one, and nothing to say holds nothing.
TEST_F(SceneTest, OneVoiceAtATimeDropsWhatIsAskedForWhileAVoiceIsSaid) {
    openAs(scenes::kGoodManners, {}, 30);
    Clip a = secondLong("voice_a"), b = secondLong("voice_b"), c = secondLong("voice_c");
    OneVoiceAtATime voice;
    const double t0 = now();

    voice.say(nullptr);
    EXPECT_FALSE(voice.busy());
    voice.say(a);
    hb().runFrames(1);
    voice.say(b);  // a is still being said
    hb().runFrames(30);
    EXPECT_TRUE(voice.busy());
    voice.say(b);
    hb().runFrames(40);  // past a's second
    EXPECT_FALSE(voice.busy());
    voice.say(b);
    hb().runFrames(1);
    EXPECT_EQ(countHeard("voice_a", t0), 1);
    EXPECT_EQ(countHeard("voice_b", t0), 1);
    ASSERT_NE(firstHeard("voice_b", t0), nullptr);
    EXPECT_GE(firstHeard("voice_b", t0)->start, t0 + 1.0);

    hb().runFrames(70);
    voice.holdFor(0.5);
    voice.say(c);
    hb().runFrames(35);
    voice.say(c);
    hb().runFrames(1);
    EXPECT_EQ(countHeard("voice_c", t0), 1);
    EXPECT_TRUE(voice.busy());
}

}  // namespace
}  // namespace pipoca::game::testing
