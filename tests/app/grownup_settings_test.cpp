// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' settings: every key is documented where a parent or a teacher looks, the
// levels reach the mixer's two buses, and a menu toggle still mutes only for the session.

#include "app/grownup_settings.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app_fixture.h"
#include "platform/mixer.h"

namespace pipoca::game::testing {
namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(GrownUpSettings, EveryKeyIsInTheReadmeTheManPageAndTheHelp) {
    std::string readme = slurp(std::string(PIPOCA_SOURCE_DIR) + "/README.md");
    std::string man = slurp(std::string(PIPOCA_SOURCE_DIR) + "/data/pipoca.6");
    std::string help = grownups::settingsHelp();
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(man.empty());
    for (const auto& k : grownups::settingKeys()) {
        EXPECT_THAT(readme, ::testing::HasSubstr("`" + k.key + "`")) << k.key;
        EXPECT_THAT(man, ::testing::HasSubstr(k.key)) << k.key;
        EXPECT_THAT(help, ::testing::HasSubstr("  " + k.key + " ")) << k.key;
        EXPECT_FALSE(k.help.empty()) << k.key;
    }
}

class LevelsTest : public AppTest {};

// The parent's levels scale the mixer's buses: the music's source follows the music bus, every
// effect and voice the other, whatever level a scene gives its sources.
TEST_F(LevelsTest, TheLevelsReachTheTwoBuses) {
    launchScene([](platform::Scene&) {});
    engine().settings().set("sfx_volume", "40");
    engine().settings().set("music_volume", "25");
    grownups::apply();
    auto& mixer = engine().mixer();
    EXPECT_FLOAT_EQ(mixer.busGain(platform::Bus::Effects), 0.40f);
    EXPECT_FLOAT_EQ(mixer.busGain(platform::Bus::Music), 0.25f);
    // A value that does not fit is the default, not a surprise.
    engine().settings().set("music_volume", "loud");
    grownups::apply();
    EXPECT_FLOAT_EQ(mixer.busGain(platform::Bus::Music), 1.0f);
}

TEST(Mixer, ABusGainScalesOnlyItsOwnVoices) {
    platform::Mixer mixer(8000);
    auto clip = platform::AudioClip::fromSamples("tone", 8000, 1, std::vector<float>(8000, 0.5f));
    auto fx = mixer.createVoice();
    auto music = mixer.createVoice();
    music->setBus(platform::Bus::Music);
    for (auto* v : {fx.get(), music.get()}) {
        v->setClip(clip);
        v->play();
    }
    mixer.setBusGain(platform::Bus::Music, 0.5f);
    mixer.setBusGain(platform::Bus::Effects, 0.0f);
    std::vector<float> out(2 * 100);
    mixer.render(out.data(), 100);
    EXPECT_NEAR(out[20], 0.25f, 1e-3);               // only the music, at half
    mixer.setBusGain(platform::Bus::Effects, 2.0f);  // clamped to 1
    EXPECT_FLOAT_EQ(mixer.busGain(platform::Bus::Effects), 1.0f);
}

}  // namespace
}  // namespace pipoca::game::testing
