// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/catalogue_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/language.h"
#include "app/texts.h"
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

// A field said in every language reads the current language where it reads the plain fields,
// and the first row's where it reads the `_Por` twins; a third language of the table, with no
// code of its own, hears itself.
TEST(CatalogueFileTest, AFieldSaidInEveryLanguageReadsTheLanguageOfItsColumn) {
    std::string root = testing::TempDir() + "/catalogue_file_languages";
    std::filesystem::create_directories(root + "/catalogue");
    std::filesystem::create_directories(root + "/text");
    std::ofstream(root + "/text/languages.json")
        << R"({"languages": [{"code": "en", "id": "ENG", "name": "English"},
                             {"code": "pt", "id": "POR", "name": "P", "column": 1},
                             {"code": "es", "id": "ESP", "name": "E"}]})";
    for (const char* code : {"en", "pt", "es"})
        std::ofstream(root + "/text/" + code + ".json") << "{}";
    std::ofstream(root + "/catalogue/manifest.json")
        << R"({"catalogues": {"Fruits": "catalogue/fruits.json"}})";
    std::ofstream(root + "/catalogue/fruits.json") << R"({"catalogues": {"Fruits": {
                "texts": {"names": {"en": ["Apple"], "pt": ["Maçã"], "es": ["Manzana"]},
                          "names_Por": ["Maçã"], "short": {"en": "Hi", "pt": "Oi"}},
                "clips": {"said": {"en": "voices/en/a.ogg", "pt": "voices/pt/a.ogg",
                                   "es": "voices/es/a.ogg"}}}}})";
    platform::Assets::setRoot(root);
    game::resetTexts();
    const CatalogueFile& f = CatalogueFile::forClass("Fruits");
    struct Case {
        const char* lang;
        const char* name;  // the plain field
        const char* twin;  // the `_Por` twin, which stays Portuguese's
    } cases[] = {{"ENG", "Apple", "Maçã"}, {"POR", "Apple", "Maçã"}, {"ESP", "Manzana", "Maçã"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        game::LanguageData::currentLanguage = c.lang;
        platform::LogCapture log;
        EXPECT_EQ(f.texts("Fruits", "names"), std::vector<std::string>{c.name});
        EXPECT_EQ(f.texts("Fruits", "names_Por"), std::vector<std::string>{c.twin});
        EXPECT_EQ(errorCount(log), 0);
    }
    // Every row's, for what is said in the language picked later (the panel's voices).
    EXPECT_EQ(f.perLanguage("Fruits", "clips", "said"),
              (std::vector<std::string>{"voices/en/a.ogg", "voices/pt/a.ogg", "voices/es/a.ogg"}));
    // A language the field lacks: one line naming the field and the language, and nothing.
    platform::LogCapture log;
    EXPECT_EQ(f.string("Fruits", "texts", "short"), "");
    ASSERT_EQ(errorCount(log), 1);
    EXPECT_NE(log.lines().back().text.find("Fruits.short: has nothing in es"), std::string::npos);
    game::LanguageData::resetForTests();
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    game::resetTexts();
}

}  // namespace
