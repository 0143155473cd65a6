// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A family's take speaks in the game in place of the generated clip, heard in the offline mix.

#include <cmath>

#include "app/grownup_settings.h"
#include "identify_fixture.h"
#include "platform/assets.h"
#include "platform/family_voice.h"
#include "platform/prefs.h"
#include "support/game_fixture.h"

namespace pipoca::game::testing {
namespace {

// How much of a 1 kHz tone the stereo mix holds between two times (Goertzel, left channel).
double toneIn(const std::vector<float>& mix, int rate, double from, double to) {
    size_t a = static_cast<size_t>(from * rate), b = static_cast<size_t>(to * rate);
    double w = 2 * M_PI * 1000.0 / rate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
    for (size_t i = a; i < b && 2 * i < mix.size(); ++i) {
        double s0 = mix[2 * i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    double n = static_cast<double>(b - a);
    return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / n;
}

class FamilyVoiceIdentifyTest : public IdentifyTest {
  protected:
    void TearDown() override {
        platform::Assets::setFamilyVoiceDir("");
        IdentifyTest::TearDown();
    }
    TempDir data;
};

TEST_F(FamilyVoiceIdentifyTest, TheRoundSpeaksTheFamilysTakeAndOffSpeaksTheGeneratedClip) {
    ASSERT_TRUE(platform::Assets::exists("voices/en/intro_identify_colors.ogg"));
    // The take: a 1 kHz tone, which no synthesized voice holds for long, 1.2 s.
    std::vector<float> take(static_cast<size_t>(1.2 * platform::kTakeRate));
    for (size_t i = 0; i < take.size(); ++i)
        take[i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * 1000.0 * i / platform::kTakeRate));
    platform::FamilyVoice fv(data.path + "/family-voice");
    std::string err;
    ASSERT_TRUE(fv.save("en", "intro_identify_colors", take, err)) << err;

    captureAudio = true;
    double tone[2];
    for (bool on : {true, false}) {
        platform::Assets::setFamilyVoiceDir(on ? fv.dir() : "");
        openIdentify(Scene::scn_Colors);
        double start = now();
        hb().runSeconds(1.5);
        const HeardSound* intro = firstHeard("intro_identify_colors");
        ASSERT_NE(intro, nullptr) << on;
        ASSERT_NE(intro->clipObject, nullptr);
        // The take and the voice are both Ogg Opus: told apart by their lengths.
        if (on)
            EXPECT_NEAR(intro->clipObject->length(), 1.2, 1e-3);
        else
            EXPECT_GT(std::fabs(intro->clipObject->length() - 1.2), 0.05);
        tone[on ? 0 : 1] = toneIn(hb().audio(), hb().sampleRate(), intro->start - start + 0.1,
                                  intro->start - start + 1.0);
    }
    EXPECT_GT(tone[0], 0.05);
    EXPECT_GT(tone[0], 10 * tone[1]) << tone[0] << " " << tone[1];
}

// The grown-ups' switch, on by default, points the assets at the data folder's takes; off plays
// the generated clip and leaves the take where it is.
TEST_F(FamilyVoiceIdentifyTest, TheSettingTurnsTheTakesOnAndOff) {
    openIdentify(Scene::scn_Colors);
    engine().setPrefs(std::make_unique<platform::Prefs>(data.path + "/prefs"));
    EXPECT_EQ(grownups::familyVoiceDir(), data.path + "/family-voice");
    std::string err;
    ASSERT_TRUE(platform::FamilyVoice(grownups::familyVoiceDir())
                    .save("en", "intro_identify_colors", std::vector<float>(8000, 0.1f), err));
    const std::string clip = "voices/en/intro_identify_colors.ogg";
    struct Case {
        const char* value;
        bool take;
    } cases[] = {{"", true}, {"off", false}, {"on", true}};
    for (const auto& c : cases) {
        if (*c.value) engine().settings().set("family_voice", c.value);
        grownups::apply();
        EXPECT_EQ(std::fabs(platform::Assets::clip(clip)->length() - 0.5f) < 1e-3f, c.take)
            << c.value;
    }
    EXPECT_TRUE(
        platform::FamilyVoice(grownups::familyVoiceDir()).has("en", "intro_identify_colors"));
}

}  // namespace
}  // namespace pipoca::game::testing
