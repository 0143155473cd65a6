// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene table: every row's name is the catalogue's, registration follows the builders, and
// every activity the selection screen offers leads to a row.

#include "scene_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menus/activity_selection.h"
#include "platform/headless/headless_backend.h"

namespace pipoca::game::testing {
namespace {

using Scn = SceneTypes::eSceneType;

// Holds the scene table against the catalogue's names, the engine's registry and the activities
// offered for each category. The first test reads the table alone, the second registers the game
// on a backend it never starts, and the third looks scenes up by activity and category. No scene
// is run, so only names and lookups are tested.
TEST(SceneTable, NamesTheStartupSceneAndEveryCatalogueSceneOnce) {
    std::set<std::string> names;
    for (const auto& row : scenes::sceneTable()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
        EXPECT_TRUE(scenes::isNamedScene(row.name) || row.name == std::string(scenes::kStartup))
            << row.name;
    }
    // Since the names are distinct and each is either catalogued or the startup one, this size
    // means none is missing: 3 catalogue names would need 4 rows.
    EXPECT_EQ(names.size(), scenes::kNamedScenes.size() + 1);
}

TEST(SceneTable, RegistersExactlyTheRowsThatHaveABuilder) {
    platform::HeadlessBackend hb;
    registerGame(hb.engine());
    auto& reg = hb.engine().registry();
    EXPECT_EQ(reg.startupScene, scenes::kStartup);
    // Compared both ways: a row without a builder must be absent from the registry.
    for (const auto& row : scenes::sceneTable())
        EXPECT_EQ(reg.has(row.name), row.builder != nullptr) << row.name;
}

TEST(SceneTable, EveryOfferedActivityAndEveryCategoryButtonLeadsToAScene) {
    for (int c = 0; c < toInt(Scn::scn_CategoryMax); ++c) {
        auto category = static_cast<Scn>(c);
        const auto& acts = activitiesOf(category);
        for (size_t i = 0; i < acts.size(); ++i)
            EXPECT_NE(scenes::sceneFor(acts[i].activity, category), nullptr)
                << sceneTypeName(category) << " button " << i;
    }
    EXPECT_STREQ(scenes::sceneOfCategory(Scn::scn_ConnectTheDots), scenes::kConnectTheDots);
    EXPECT_STREQ(scenes::sceneOfCategory(Scn::scn_AlphabetsConsonentsHindi),
                 scenes::kHindiVoiceIdentify);
    EXPECT_EQ(scenes::sceneOfCategory(Scn::scn_Colors), nullptr);
    // kByCategory leads nowhere through sceneFor, even with a category that sceneOfCategory does
    // resolve.
    EXPECT_EQ(scenes::sceneFor(scenes::kByCategory, Scn::scn_ConnectTheDots), nullptr);
}

}  // namespace
}  // namespace pipoca::game::testing
