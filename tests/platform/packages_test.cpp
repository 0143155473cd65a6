// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files that arrive after the start (the browser page's packages): a scene waits for what its
// category needs, a picture named before its package came is no fault and takes its real size
// once it lands, and a voice known to be away is taken quietly.

#include "platform/packages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "../support/png_fixture.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"

namespace pipoca::platform {
namespace {

namespace fs = std::filesystem;

class PackagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/pipoca-packages-XXXXXX";
        dir = mkdtemp(tmpl);
        Assets::setRoot(dir);
    }
    void TearDown() override {
        packages::install({});
        packages::setVoicesMissing("pt", false);
        Assets::setRoot("assets");
        fs::remove_all(dir);
    }
    void put(const std::string& rel, const std::vector<uint8_t>& bytes) {
        fs::create_directories(fs::path(dir + "/" + rel).parent_path());
        std::ofstream(dir + "/" + rel, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::string dir;
};

TEST_F(PackagesTest, WithoutHooksEverythingIsReadyAndNothingIsPending) {
    EXPECT_EQ(packages::ensure("scn_Colors"), packages::State::Ready);
    EXPECT_FALSE(packages::pending("pictures/colors/red.png"));
    EXPECT_FALSE(packages::voicesMissing("pt"));
    packages::setVoicesMissing("pt", true);
    EXPECT_TRUE(packages::voicesMissing("pt"));
    EXPECT_FALSE(packages::voicesMissing("en"));
}

// The load waits while the gate says so (the old scene runs on), goes once it says go, and a
// dropped load leaves the old scene and takes a later load.
TEST_F(PackagesTest, ASceneLoadWaitsForItsGateAndADroppedLoadLeavesTheOldScene) {
    HeadlessBackend hb;
    hb.engine().registry().add("menu", [](Scene& s) { s.createObject("m"); });
    hb.engine().registry().add("game", [](Scene& s) { s.createObject("g"); });
    Engine::LoadGate answer = Engine::LoadGate::Wait;
    std::vector<std::string> asked;
    hb.engine().setLoadGate([&](const std::string& scene) {
        asked.push_back(scene);
        return scene == "menu" ? Engine::LoadGate::Go : answer;
    });
    hb.start("menu");
    hb.engine().loadScene("game");
    hb.runFrames(3);
    EXPECT_EQ(hb.engine().activeSceneName(), "menu");
    EXPECT_EQ(hb.engine().pendingLoad(), "game");
    EXPECT_EQ(asked.size(), 3u) << "asked once a frame";
    answer = Engine::LoadGate::Go;
    hb.runFrames(1);
    EXPECT_EQ(hb.engine().activeSceneName(), "game");
    EXPECT_TRUE(hb.engine().pendingLoad().empty());

    hb.engine().loadScene("menu");
    hb.runFrames(1);
    answer = Engine::LoadGate::Drop;
    hb.engine().loadScene("game");
    hb.runFrames(2);
    EXPECT_EQ(hb.engine().activeSceneName(), "menu");
    EXPECT_TRUE(hb.engine().pendingLoad().empty());
    answer = Engine::LoadGate::Go;
    hb.engine().loadScene("game");
    hb.runFrames(1);
    EXPECT_EQ(hb.engine().activeSceneName(), "game");
}

// Pictures of a package not yet fetched are named by catalogues of other categories: no line,
// and once the package lands the same picture takes its real size. A file that is simply
// missing still says so.
TEST_F(PackagesTest, APictureAwayInItsPackageIsQuietAndTakesItsSizeWhenItLands) {
    std::set<std::string> away{"pictures/fruits/pear.png", "voices/pt/pear.ogg"};
    packages::install({nullptr, [&](const std::string& rel) { return away.count(rel) > 0; }});
    LogCapture log;
    auto pear = Assets::sprite("pictures/fruits/pear.png");
    ASSERT_NE(pear, nullptr);
    EXPECT_FALSE(pear->missing);
    EXPECT_EQ(Assets::clip("voices/pt/pear.ogg"), nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

    auto lost = Assets::sprite("pictures/fruits/lost.png");
    EXPECT_TRUE(lost->missing);
    EXPECT_EQ(log.lines().size(), 1u);

    put("pictures/fruits/pear.png", testing::palettePng(6));
    away.clear();
    Assets::forgetMissing();
    EXPECT_EQ(pear->width, 6);
    EXPECT_EQ(pear->height, 6);
    EXPECT_EQ(Assets::sprite("pictures/fruits/pear.png"), pear);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace pipoca::platform
