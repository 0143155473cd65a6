// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/family_voice.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/capture.h"
#include "platform/opus_writer.h"
#include "platform/wav.h"

namespace pipoca::platform {
namespace {

namespace fs = std::filesystem;

// A spoken-like sound: a 300 Hz tone at `amp`, `seconds` long, between stretches of quiet.
std::vector<float> word(float amp, double seconds, double quietBefore = 0.5,
                        double quietAfter = 0.5) {
    std::vector<float> s(static_cast<size_t>(quietBefore * kTakeRate), 0.0f);
    for (size_t i = 0; i < static_cast<size_t>(seconds * kTakeRate); ++i)
        s.push_back(amp * static_cast<float>(std::sin(2 * M_PI * 300.0 * i / kTakeRate)));
    s.resize(s.size() + static_cast<size_t>(quietAfter * kTakeRate), 0.0f);
    return s;
}

std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FamilyTake, ProcessingRefusesOrTrimsAndLevels) {
    std::vector<float> clipped = word(0.5f, 1.0);
    for (size_t i = 10000; i < 10010; ++i) clipped[i] = 1.0f;
    struct Case {
        const char* name;
        std::vector<float> in;
        TakeRefusal want;
    } cases[] = {
        {"silence", std::vector<float>(kTakeRate * 2, 0.0f), TakeRefusal::Silent},
        {"room hum", word(0.003f, 1.0), TakeRefusal::Silent},
        {"empty", {}, TakeRefusal::Silent},
        {"clipped", clipped, TakeRefusal::Clipped},
        {"a click", word(0.5f, 0.05), TakeRefusal::TooShort},
        {"quiet word", word(0.02f, 1.0), TakeRefusal::None},
        {"loud word", word(0.9f, 1.0), TakeRefusal::None},
    };
    for (const auto& c : cases) {
        ProcessedTake t = processTake(c.in, kTakeRate);
        EXPECT_EQ(t.refusal, c.want) << c.name;
        if (c.want != TakeRefusal::None) {
            EXPECT_TRUE(t.samples.empty()) << c.name;
            continue;
        }
        // The quiet around the word is gone but for a short margin each side.
        EXPECT_NEAR(static_cast<double>(t.samples.size()) / kTakeRate, 1.1, 0.02) << c.name;
        float peak = 0;
        for (float v : t.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(20 * std::log10(peak), kVoicePeakDbfs + 0.01) << c.name;
        // A sine this pure is peak-limited before it reaches -16 LUFS; it must sit at whichever
        // of the two comes first.
        double level = integratedLoudness(t.samples, kTakeRate);
        bool atTarget = std::fabs(level - kVoiceTargetLufs) < 0.2;
        bool atCeiling = std::fabs(20 * std::log10(peak) - kVoicePeakDbfs) < 0.05;
        EXPECT_TRUE(atTarget || atCeiling) << c.name << " " << level;
    }
}

TEST(FamilyTake, LoudnessMatchesTheMeter) {
    // BS.1770's reference: a full-scale 1 kHz sine reads -3.01 LUFS; at half scale, 6 dB less.
    std::vector<float> s(48000 * 2);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * 1000.0 * i / 48000));
    EXPECT_NEAR(integratedLoudness(s, 48000), -9.03, 0.1);
    EXPECT_TRUE(std::isinf(integratedLoudness(std::vector<float>(48000, 0.0f), 48000)));
}

class FamilyStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/pipoca-family-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        Assets::setFamilyVoiceDir("");
        fs::remove_all(dir);
    }
    std::string dir;
};

TEST_F(FamilyStoreTest, SavesListsReplacesAndDeletes) {
    FamilyVoice fv(dir + "/family-voice");
    std::string err;
    EXPECT_TRUE(fv.list().empty());
    ASSERT_TRUE(fv.save("en", "apple", word(0.3f, 0.5, 0, 0), err)) << err;
    ASSERT_TRUE(fv.save("pt", "apple", word(0.3f, 0.7, 0, 0), err)) << err;
    ASSERT_TRUE(fv.save("en", "apple", word(0.3f, 0.9, 0, 0), err)) << err;
    EXPECT_EQ(fv.list(), (std::vector<std::string>{"en/apple", "pt/apple"}));
    // An Ogg Opus file that plays back exactly as long as the take that went in.
    EXPECT_EQ(fv.takePath("en", "apple"), dir + "/family-voice/en/apple.ogg");
    std::string bytes = slurp(fv.takePath("en", "apple"));
    EXPECT_TRUE(looksLikeOggOpus(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    auto c = AudioClip::load(fv.takePath("en", "apple"));
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->length(), 0.9, 1e-3);
    EXPECT_FALSE(fs::exists(fv.takePath("en", "apple") + ".tmp"));
    ASSERT_TRUE(fv.remove("en", "apple", err)) << err;
    EXPECT_EQ(fv.list(), (std::vector<std::string>{"pt/apple"}));
    EXPECT_FALSE(fs::exists(fv.takePath("en", "apple")));
    // Names that could leave the folder are refused, never written.
    for (const char* bad : {"../x", "a/b", "", "Apple", "a b"})
        EXPECT_FALSE(fv.save("en", bad, word(0.3f, 0.5), err)) << bad;
}

// A process killed at any moment of a save leaves each take as it was or as it was to become.
TEST_F(FamilyStoreTest, AKillDuringASaveLeavesAWholeTake) {
    std::string fam = dir + "/family-voice";
    std::vector<float> oldTake = word(0.3f, 0.5, 0, 0), newTake = word(0.3f, 1.5, 0, 0);
    std::string err;
    ASSERT_TRUE(FamilyVoice(fam).save("en", "apple", oldTake, err));
    for (int round = 0; round < 20; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::string e;
            for (int i = 0;; ++i)
                FamilyVoice(fam).save("en", "apple", i % 2 ? oldTake : newTake, e);
        }
        usleep(200 + 700 * round);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        FamilyVoice fv(fam);
        EXPECT_EQ(fv.list(), (std::vector<std::string>{"en/apple"})) << round;
        auto c = AudioClip::load(fv.takePath("en", "apple"));
        ASSERT_TRUE(c) << round;
        EXPECT_TRUE(std::fabs(c->length() - 0.5f) < 1e-3 || std::fabs(c->length() - 1.5f) < 1e-3)
            << round << " " << c->length();
    }
}

// What the encoder makes is the take: the same length, the same sound at about the same level,
// a few kilobytes, and the same bytes every time.
TEST(FamilyTake, OggOpusKeepsTheTakeSmallAndWhole) {
    std::vector<float> take = word(0.3f, 1.1, 0, 0);
    std::string err;
    std::vector<uint8_t> ogg = encodeOggOpus(take.data(), take.size(), kTakeRate, 7, err);
    ASSERT_FALSE(ogg.empty()) << err;
    EXPECT_LT(ogg.size(), 6000u);  // as WAV: 35 KB
    EXPECT_EQ(ogg, encodeOggOpus(take.data(), take.size(), kTakeRate, 7, err));
    auto c = AudioClip::decode(ogg.data(), ogg.size(), "t", "t");
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->length(), 1.1, 1e-3);
    std::vector<float> back = c->samples();
    // The 300 Hz note's level through the middle of the take, where the codec has settled.
    auto level = [](const std::vector<float>& s, int rate) {
        double sq = 0;
        size_t a = s.size() / 4, b = 3 * s.size() / 4;
        for (size_t i = a; i < b; ++i) sq += static_cast<double>(s[i]) * s[i];
        (void)rate;
        return std::sqrt(sq / static_cast<double>(b - a));
    };
    EXPECT_NEAR(level(back, c->sampleRate()), level(take, kTakeRate), 0.02);
    EXPECT_TRUE(encodeOggOpus(take.data(), take.size(), 44100, 7, err).empty());
    EXPECT_NE(err.find("44100"), std::string::npos);
}

// A family's takes from an older version are WAV files: they play as they are, and become Ogg
// Opus files of the same length, with the WAV gone only once the Ogg Opus file is whole.
TEST_F(FamilyStoreTest, OlderWavTakesPlayAndBecomeOggOpus) {
    std::string fam = dir + "/family-voice";
    fs::create_directories(fam + "/en");
    ASSERT_TRUE(writeWav(fam + "/en/apple.wav", word(0.3f, 1.1, 0, 0), kTakeRate, 1));
    ASSERT_TRUE(writeWav(fam + "/en/pear.wav", word(0.3f, 0.6, 0, 0), kTakeRate, 1));
    std::ofstream(fam + "/index") << "en/apple\nen/pear\n";
    FamilyVoice fv(fam);
    EXPECT_EQ(fv.list(), (std::vector<std::string>{"en/apple", "en/pear"}));
    EXPECT_EQ(fv.takePath("en", "apple"), fam + "/en/apple.wav");
    ASSERT_TRUE(AudioClip::load(fv.takePath("en", "apple")));

    // A kill once left both files of the pear: its Ogg Opus file is the one that counts.
    std::string err;
    std::vector<uint8_t> pear = encodeOggOpus(
        word(0.3f, 0.6, 0, 0).data(), static_cast<size_t>(0.6 * kTakeRate), kTakeRate, 1, err);
    std::ofstream(fam + "/en/pear.ogg", std::ios::binary)
        .write(reinterpret_cast<const char*>(pear.data()),
               static_cast<std::streamsize>(pear.size()));
    EXPECT_EQ(fv.upgrade(err), 1) << err;
    EXPECT_EQ(fv.upgrade(err), 0);
    for (const char* v : {"apple", "pear"}) {
        EXPECT_FALSE(fs::exists(fam + "/en/" + v + ".wav")) << v;
        EXPECT_EQ(fv.takePath("en", v), fam + "/en/" + v + ".ogg");
    }
    EXPECT_EQ(fv.list(), (std::vector<std::string>{"en/apple", "en/pear"}));
    auto c = AudioClip::load(fv.takePath("en", "apple"));
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->length(), 1.1, 1e-3);

    // A new take of a clip that still has a WAV replaces both.
    ASSERT_TRUE(writeWav(fam + "/en/plum.wav", word(0.3f, 1.0, 0, 0), kTakeRate, 1));
    ASSERT_TRUE(fv.save("en", "plum", word(0.3f, 0.4, 0, 0), err)) << err;
    EXPECT_FALSE(fs::exists(fam + "/en/plum.wav"));
    EXPECT_NEAR(AudioClip::load(fv.takePath("en", "plum"))->length(), 0.4, 1e-3);
}

// Killed at any moment of the change to Ogg Opus, a take is its old WAV or its new Ogg Opus
// file, whole, and listed.
TEST_F(FamilyStoreTest, AKillDuringTheChangeLeavesAWholeTake) {
    std::string fam = dir + "/family-voice";
    for (int round = 0; round < 12; ++round) {
        fs::remove_all(fam);
        fs::create_directories(fam + "/en");
        std::string index;
        for (int i = 0; i < 20; ++i) {
            std::string v = "w" + std::to_string(i);
            ASSERT_TRUE(writeWav(fam + "/en/" + v + ".wav", word(0.3f, 1.0, 0, 0), kTakeRate, 1));
            index += "en/" + v + "\n";
        }
        std::ofstream(fam + "/index") << index;
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::string e;
            FamilyVoice(fam).upgrade(e);
            _exit(0);
        }
        usleep(1000 + 3000 * round);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        FamilyVoice fv(fam);
        ASSERT_EQ(fv.list().size(), 20u) << round;
        for (const auto& k : fv.list()) {
            auto c = AudioClip::load(fv.takePath("en", k.substr(3)));
            ASSERT_TRUE(c) << round << " " << k;
            EXPECT_NEAR(c->length(), 1.0, 1e-3) << round << " " << k;
        }
    }
}

TEST_F(FamilyStoreTest, ExportThenImportOnAFreshFolder) {
    FamilyVoice from(dir + "/a");
    std::string err;
    ASSERT_TRUE(from.save("en", "apple", word(0.3f, 0.5, 0, 0), err));
    ASSERT_TRUE(from.save("pt", "num_3", word(0.3f, 0.8, 0, 0), err));
    std::string bundle = dir + "/takes.pipoca-voice";
    ASSERT_TRUE(from.exportAll(bundle, err)) << err;

    FamilyVoice to(dir + "/b");
    ASSERT_TRUE(to.save("en", "banana", word(0.3f, 0.4, 0, 0), err));
    ASSERT_EQ(to.importAll(bundle, err), ImportFault::None) << err;
    EXPECT_EQ(to.list(), (std::vector<std::string>{"en/apple", "en/banana", "pt/num_3"}));
    EXPECT_EQ(slurp(to.takePath("pt", "num_3")), slurp(from.takePath("pt", "num_3")));

    // A damaged file changes nothing: cut short, a name that climbs out, a take that is no WAV.
    std::string good = slurp(bundle);
    auto head = good.substr(0, good.find('\n') + 1);
    const std::string damaged[] = {
        good.substr(0, good.size() - 10),
        head + "en/../../evil 4\nabcd",
        head + "en/pear 4\nabcd",
        "not a bundle",
    };
    FamilyVoice fresh(dir + "/c");
    for (const auto& d : damaged) {
        std::ofstream(bundle, std::ios::binary) << d;
        EXPECT_NE(fresh.importAll(bundle, err), ImportFault::None) << d.substr(0, 40);
        EXPECT_FALSE(err.empty());
        EXPECT_TRUE(fresh.list().empty());
    }
    EXPECT_FALSE(fs::exists(dir + "/evil.wav"));

    // An export of an older version holds WAV takes: they come in as Ogg Opus.
    std::vector<uint8_t> wav =
        encodeWav(word(0.3f, 0.7, 0, 0).data(), static_cast<size_t>(0.7 * kTakeRate), 1, kTakeRate,
                  WavFormat::Pcm16);
    std::ofstream(bundle, std::ios::binary)
        << "PIPOCA-FAMILY-VOICE 1\nen/grape " << wav.size() << "\n"
        << std::string(wav.begin(), wav.end());
    size_t added = 0;
    EXPECT_EQ(fresh.importAll(bundle, err, &added), ImportFault::None) << err;
    EXPECT_EQ(added, 1u);
    EXPECT_EQ(fresh.takePath("en", "grape"), fresh.dir() + "/en/grape.ogg");
    EXPECT_NEAR(AudioClip::load(fresh.takePath("en", "grape"))->length(), 0.7, 1e-3);
    // Nothing to export is said, and no file is made.
    FamilyVoice none(dir + "/d");
    EXPECT_FALSE(none.exportAll(dir + "/none.pipoca", err));
    EXPECT_FALSE(fs::exists(dir + "/none.pipoca"));
}

// The assets hand out the family's take for a generated voice clip while the folder is set.
TEST_F(FamilyStoreTest, AssetsPlayTheTakeInPlaceOfTheVoice) {
    std::string root = dir + "/assets";
    fs::create_directories(root + "/voices/en");
    auto gen = word(0.3f, 2.0, 0, 0);
    ASSERT_TRUE(writeWav(root + "/voices/en/apple.ogg", gen, kTakeRate, 1));
    Assets::setRoot(root);
    std::string err;
    FamilyVoice fv(dir + "/family-voice");
    ASSERT_TRUE(fv.save("en", "apple", word(0.3f, 0.6, 0, 0), err));

    EXPECT_NEAR(Assets::clip("voices/en/apple.ogg")->length(), 2.0, 1e-3);
    Assets::setFamilyVoiceDir(fv.dir());
    EXPECT_NEAR(Assets::clip("voices/en/apple.ogg")->length(), 0.6, 1e-3);
    // Other languages and other folders are never stood in for.
    fs::create_directories(root + "/voices/pt");
    ASSERT_TRUE(writeWav(root + "/voices/pt/apple.ogg", gen, kTakeRate, 1));
    EXPECT_NEAR(Assets::clip("voices/pt/apple.ogg")->length(), 2.0, 1e-3);
    Assets::setFamilyVoiceDir("");
    EXPECT_NEAR(Assets::clip("voices/en/apple.ogg")->length(), 2.0, 1e-3);
    Assets::setRoot("assets");
}

TEST_F(FamilyStoreTest, AWavFileIsACaptureDeviceAtTheTakesRate) {
    std::vector<float> stereo;
    for (float v : word(0.4f, 1.0, 0.3, 0.3)) stereo.insert(stereo.end(), {v, v});
    std::string path = dir + "/mic.wav";
    ASSERT_TRUE(writeWav(path, stereo, 32000, 2));  // at 32 kHz: half as many samples come out
    WavFileCapture mic(path);
    std::string err;
    ASSERT_TRUE(mic.open(err)) << err;
    auto got = captureAll(mic, 4.0);
    EXPECT_NEAR(static_cast<double>(got.size()) / kTakeRate, 0.8, 0.01);
    ProcessedTake t = processTake(got, kTakeRate);
    EXPECT_EQ(t.refusal, TakeRefusal::None);

    // Going down in rate, what lies above the new Nyquist frequency is filtered out rather than
    // folded back into the speech band; what lies under it passes.
    auto tone = [](double hz, int rate) {
        std::vector<float> t(static_cast<size_t>(rate));
        for (size_t i = 0; i < t.size(); ++i)
            t[i] =
                static_cast<float>(0.5 * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
        return t;
    };
    auto rms = [](const std::vector<float>& t) {
        double sq = 0;
        for (size_t i = 400; i + 400 < t.size(); ++i) sq += static_cast<double>(t[i]) * t[i];
        return std::sqrt(sq / static_cast<double>(t.size() - 800));
    };
    struct Case {
        double hz;
        int from;
        double lo, hi;
    } cases[] = {{1000, 48000, 0.34, 0.37},
                 {6000, 48000, 0.33, 0.37},
                 {10000, 48000, 0, 0.01},
                 {15000, 44100, 0, 0.01},
                 {1000, 8000, 0.34, 0.37}};
    for (const auto& c : cases) {
        auto out = resampleMono(tone(c.hz, c.from), c.from, kTakeRate);
        EXPECT_EQ(out.size(), static_cast<size_t>(kTakeRate)) << c.hz;
        EXPECT_GE(rms(out), c.lo) << c.hz << " Hz from " << c.from;
        EXPECT_LE(rms(out), c.hi) << c.hz << " Hz from " << c.from;
    }

    WavFileCapture missing(dir + "/none.wav");
    EXPECT_FALSE(missing.open(err));
    EXPECT_NE(err.find("none.wav"), std::string::npos);
}

}  // namespace
}  // namespace pipoca::platform
