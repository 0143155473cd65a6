// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/catalogue_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/assets.h"
#include "platform/log.h"

using namespace pipoca;
using game::CatalogueFile;

namespace {

int errorCount(const platform::LogCapture& log) {
    int n = 0;
    for (auto& l : log.lines())
        if (l.level == platform::LogLevel::Error) ++n;
    return n;
}

TEST(CatalogueFileTest, ShippedClassesResolveThroughTheManifest) {
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    platform::LogCapture log;
    const CatalogueFile& menu = CatalogueFile::forClass("MenuButtonScript");
    ASSERT_TRUE(menu.loaded());
    auto pictures = menu.pictures("MenuButtonScript", "menuButtonSprites");
    ASSERT_FALSE(pictures.empty());
    for (auto& p : pictures) {
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->missing) << p->name;
    }
    EXPECT_EQ(&CatalogueFile::forClass("MenuButtonScript"), &menu);  // read once
    EXPECT_EQ(errorCount(log), 0);
}

TEST(CatalogueFileTest, BrokenOrMissingContentGivesOneLineAndEmptyResults) {
    std::string root = testing::TempDir() + "/catalogue_file_test";
    std::string cat = root + "/catalogue";
    std::filesystem::create_directories(cat);
    std::ofstream(cat + "/manifest.json") << R"({"catalogues": {"Good": "catalogue/good.json",
                                                "Broken": "catalogue/broken.json"}})";
    std::ofstream(cat + "/good.json")
        << R"({"catalogues": {"Good": {"pictures": {"pics": ["pictures/none.png", ""]},
                                       "texts": {"names": ["Red", 3]},
                                       "numbers": {"count": 4}}}})";
    std::ofstream(cat + "/broken.json") << "{\"catalogues\": ";
    platform::Assets::setRoot(root);

    struct Case {
        const char* what;
        std::function<void()> run;
        int errors;
    } cases[] = {
        {"unknown class", [] { EXPECT_FALSE(CatalogueFile::forClass("Nobody").loaded()); }, 1},
        {"truncated file", [] { EXPECT_FALSE(CatalogueFile::forClass("Broken").loaded()); }, 1},
        {"missing field",
         [] { EXPECT_TRUE(CatalogueFile::forClass("Good").texts("Good", "colours").empty()); }, 1},
        {"missing picture file",
         [] {
             auto p = CatalogueFile::forClass("Good").pictures("Good", "pics");
             ASSERT_EQ(p.size(), 2u);
             EXPECT_TRUE(p[0]->missing);
             EXPECT_EQ(p[1], nullptr);
         },
         1},
        {"wrong kind in a list",
         [] {
             auto t = CatalogueFile::forClass("Good").texts("Good", "names");
             ASSERT_EQ(t.size(), 2u);
             EXPECT_EQ(t[0], "Red");
             EXPECT_EQ(t[1], "");
         },
         1},
        {"a single number",
         [] {
             EXPECT_EQ(CatalogueFile::forClass("Good").numbers("Good", "count"),
                       std::vector<float>{4});
         },
         0},
    };
    for (auto& c : cases) {
        platform::LogCapture log;
        c.run();
        EXPECT_EQ(errorCount(log), c.errors) << c.what;
    }
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
}

}  // namespace
