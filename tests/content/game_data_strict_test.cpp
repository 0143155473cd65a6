// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The identify-objects catalogue refuses arrays shorter than a round needs, naming the file, the
// class and the field, instead of dealing blank cards that still score.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/game_data.h"
#include "content/game_data_loader.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace pipoca::game {
namespace {

TEST(GameDataStrictTest, ShortArraysGiveOneLineNamingFileClassAndField) {
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    std::string text;
    ASSERT_TRUE(platform::Assets::readText("catalogue/game_data.json", text));
    nlohmann::json cat = nlohmann::json::parse(text);
    auto& g = cat["catalogues"]["GameDataScript"];
    g["pictures"]["colorSprites"] = nlohmann::json::array();
    size_t vegs = g["pictures"]["vegSprites"].size();
    g["texts"]["vegNames_Por"].erase(g["texts"]["vegNames_Por"].size() - 1);
    // Said in every language: the English list is the one an English game reads.
    auto& fruitVoices = g["clips"]["fruitsVoiceOvers"]["en"];
    fruitVoices = nlohmann::json::array({fruitVoices[0]});
    std::string dir = ::testing::TempDir() + "/game_data_strict";
    std::filesystem::create_directories(dir);
    std::string file = dir + "/short.json";
    std::ofstream(file) << cat.dump();

    struct Case {
        std::optional<int32_t> slot;
        std::vector<std::string> errors;
    } cases[] = {
        // Only the colours' voices decoded, yet every short array is named.
        {2,
         {file + ": GameDataScript.colorSprites: has 0 entries, needs at least 4",
          file + ": GameDataScript.vegNames_Por: has " + std::to_string(vegs - 1) +
              " entries, needs at least " + std::to_string(vegs),
          file + ": GameDataScript.fruitsVoiceOvers: has 1 entries, needs at least " +
              std::to_string(g["pictures"]["fruitsSprites"].size())}},
    };
    for (const auto& c : cases) {
        platform::LogCapture log;
        GameDataScript data;
        EXPECT_FALSE(loadGameData(data, c.slot, file));
        std::vector<std::string> errors;
        for (const auto& l : log.lines())
            if (l.level == platform::LogLevel::Error) errors.push_back(l.text);
        EXPECT_EQ(errors, c.errors);
    }

    // The shipped file is whole: no line, and true.
    platform::LogCapture log;
    GameDataScript data;
    EXPECT_TRUE(loadGameData(data, 2));
    for (const auto& l : log.lines()) EXPECT_NE(l.level, platform::LogLevel::Error) << l.text;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pipoca::game
