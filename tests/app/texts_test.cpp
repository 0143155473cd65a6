// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texts.h"

#include <fstream>

#include "app/game_bar.h"
#include "app_fixture.h"
#include "platform/ui.h"
#include "support/canvas_fixture.h"
#include "ui/letters.h"

namespace pipoca::game::testing {
namespace {

// Checks the language table and the lookup of texts by key, on the shipped assets, on a small
// generated tree and on an empty one. The stored language value picks a row of the table, that row
// picks the text file, and labels take their text when they are built. The asset root, the loaded
// texts and the current language are shared by the whole process. A change of root therefore needs
// resetTexts() after it before the new files are read.
class TextsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        resetTexts();
    }
    void TearDown() override {
        AppTest::TearDown();
        // The shipped root goes back before the reset, so whatever is loaded next comes from there
        // and not from this test's directory.
        platform::Assets::setRoot(PIPOCA_ASSET_DIR);
        resetTexts();
    }
    // A generated tree of our own: the shipped two languages and a third.
    void scratchTree() {
        // The directory must exist before the streams open, as a file stream does not create it.
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete when the root changes.
        std::filesystem::create_directories(dir_.path + "/text");
        // Spanish is row 2 but shares column 1 with Portuguese, which lets a test tell the two
        // numbers apart. The t. keys exist only in English.
        std::ofstream(dir_.path + "/text/languages.json") << R"({"languages": [
                 {"code": "en", "id": "ENG", "name": "English", "voices": "voices/en"},
                 {"code": "pt", "id": "POR", "name": "Português", "voices": "voices/pt", "column": 1},
                 {"code": "es", "id": "ESP", "name": "Español", "voices": "voices/es", "column": 1}]})";
        std::ofstream(dir_.path + "/text/en.json")
            << R"({"bar.coming_soon": "Coming soon!", "t.score": "Score {score}",
                  "t.points.one": "{n} point", "t.points.other": "{n} points"})";
        std::ofstream(dir_.path + "/text/pt.json") << R"({"bar.coming_soon": "Em breve!"})";
        std::ofstream(dir_.path + "/text/es.json") << R"({"bar.coming_soon": "¡Pronto!"})";
        platform::Assets::setRoot(dir_.path);
        resetTexts();
    }
    std::string comingSoonLabel(const char* stored) {
        // Set before the scene is built, because the card fills its label as it is placed. The
        // text is copied out inside the builder.
        LanguageData::currentLanguage = stored;
        std::string shown;
        launchScene([&shown](platform::Scene& s) {
            platform::GameObject* card = placeComingSoonCard(s, pipoca::testing::fullCanvas(s));
            shown = card->find("ComingSoonText")->getComponent<platform::Text>()->text;
        });
        return shown;
    }
    TempDir dir_;
};

TEST_F(TextsTest, TheShippedTableKeepsTheStoredCodes) {
    const auto& rows = languages();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].code, "en");
    EXPECT_EQ(rows[0].id, "ENG");
    EXPECT_EQ(rows[0].voices, "voices/en");
    EXPECT_EQ(rows[0].column, 0);
    EXPECT_EQ(rows[1].code, "pt");
    EXPECT_EQ(rows[1].id, "POR");
    EXPECT_EQ(rows[1].name, "Português");
    EXPECT_EQ(rows[1].column, 1);
    for (const Language& l : rows) EXPECT_TRUE(platform::Assets::exists(l.flag)) << l.flag;
}

TEST_F(TextsTest, TheStoredValueChoosesTheRowExactlyAndAnythingElseReadsTheFirst) {
    // The match is on the whole id: lower case or a trailing space already makes it fail, and an
    // empty or unknown value reads English, the first row.
    const std::pair<const char*, const char*> cases[] = {
        {"ENG", "en"}, {"POR", "pt"}, {"por", "en"}, {"POR ", "en"}, {"", "en"}, {"FRA", "en"}};
    for (const auto& [stored, code] : cases) {
        SCOPED_TRACE(stored);
        LanguageData::currentLanguage = stored;
        EXPECT_EQ(currentLanguage().code, code);
    }
}

TEST_F(TextsTest, SwitchingTheLanguageChangesWhatALabelShows) {
    EXPECT_EQ(comingSoonLabel("ENG"), "Coming soon!");
    EXPECT_EQ(comingSoonLabel("POR"), "Em breve!");
    scratchTree();  // a third language is a row and a file, no code
    EXPECT_EQ(comingSoonLabel("ESP"), "¡Pronto!");
    EXPECT_EQ(comingSoonLabel("ENG"), "Coming soon!");
    // The arrays indexed by language (the menu's labels) read its row.
    LanguageData::SetLanguage("ESP");
    // The id is the row's position, 2, and not the column, 1, written in its row.
    EXPECT_EQ(LanguageData::currentLanguageId, 2);
}

TEST_F(TextsTest, PlacesAndCountsAreFilledIn) {
    scratchTree();
    EXPECT_EQ(textWith("t.score", {{"score", "12"}}), "Score 12");
    // A count of 1 picks the .one text; 0 and 7 both pick .other.
    EXPECT_EQ(textCount("t.points", 1), "1 point");
    EXPECT_EQ(textCount("t.points", 0), "0 points");
    EXPECT_EQ(textCount("t.points", 7), "7 points");
    // Counts characters and not bytes: the ú takes two bytes in UTF-8 but is one letter, so 18 and
    // not 19.
    EXPECT_EQ(ui::letterCount("Conecte os números"), 18u);
    // The longest over all languages: 12 letters in English against 9 in Portuguese and 8 in
    // Spanish.
    EXPECT_EQ(longestText("bar.coming_soon"), ui::letterCount("Coming soon!"));
}

TEST_F(TextsTest, AMissingKeyShowsItselfAndIsLoggedOnce) {
    scratchTree();
    LanguageData::currentLanguage = "POR";
    platform::LogCapture log;
    // English has this key, but a text missing in Portuguese is not borrowed from it; the key
    // itself is shown.
    EXPECT_EQ(text("t.score"), "t.score");
    EXPECT_EQ(text("t.score"), "t.score");
    EXPECT_EQ(log.count("text/pt.json: no text \"t.score\""), 1);
}

TEST_F(TextsTest, ATreeWithoutATableStillKnowsTheBuiltInCodes) {
    // The directory is still empty here: no table and no text files.
    platform::Assets::setRoot(dir_.path);
    resetTexts();
    platform::LogCapture log;
    ASSERT_EQ(languages().size(), 2u);
    EXPECT_EQ(currentLanguage().id, "ENG");
    launchScene([](platform::Scene&) {});
    LanguageData::SetLanguage("POR");
    EXPECT_EQ(LanguageData::currentLanguageId, 1);
    EXPECT_EQ(currentLanguage().code, "pt");
    // The codes are built in but the texts are not, so the key comes back.
    EXPECT_EQ(text("bar.coming_soon"), "bar.coming_soon");
}

}  // namespace
}  // namespace pipoca::game::testing
