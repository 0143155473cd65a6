// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/catalogue_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/language.h"
#include "app/texts.h"
#include "content/catalogue_reader.h"
#include "content/flashcards.h"
#include "content/game_data_language_loader.h"
#include "content/game_data_loader.h"
#include "content/match_game_data_loader.h"
#include "content/word_select_data_loader.h"
#include "platform/assets.h"
#include "platform/log.h"

using namespace pipoca;
using game::CatalogueFile;
using game::CatalogueReader;
using Kind = CatalogueReader::Kind;

namespace {

// Points the reader at shipped content or at small catalogues written by the test, then checks
// both the values it hands back and the error lines it logs. A class name leads through the
// manifest to a file, the file to that class's fields, and a reader turns one field into the
// caller's variable. Asset root, current language and loaded texts are shared by the whole
// program, so each test sets its root before reading, and the tests that move it to a temporary
// folder put it back at the end. A log capture has to exist before the reads whose lines it
// counts.
int errorCount(const platform::LogCapture& log) {
    int n = 0;
    for (auto& l : log.lines())
        if (l.level == platform::LogLevel::Error) ++n;
    return n;
}

TEST(CatalogueFileTest, ShippedClassesResolveThroughTheManifest) {
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    platform::LogCapture log;
    // Held by reference because the address is compared again at the end of the test.
    const CatalogueFile& menu = CatalogueFile::forClass("MenuButtonScript");
    ASSERT_TRUE(menu.loaded());
    CatalogueReader reader(menu, "MenuButtonScript");
    std::vector<game::SpriteRef> pictures;
    reader.read("menuButtonSprites", pictures);
    ASSERT_FALSE(pictures.empty());
    for (auto& p : pictures) {
        // Stops here on a null entry, since the next check dereferences it. A picture whose file
        // is gone is not null but carries the missing flag, so both checks are needed.
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->missing) << p->name;
    }
    // Compares addresses, not contents: a second lookup has to give the very same object, so an
    // equal copy read again from disk would fail.
    EXPECT_EQ(&CatalogueFile::forClass("MenuButtonScript"), &menu);  // read once
    EXPECT_EQ(errorCount(log), 0);
}

TEST(CatalogueFileTest, BrokenOrMissingContentGivesOneLineAndEmptyResults) {
    std::string root = testing::TempDir() + "/catalogue_file_test";
    std::string cat = root + "/catalogue";
    std::filesystem::create_directories(cat);
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before anything reads it. Gone points at good.json, which holds only Good: the manifest
    // lookup succeeds and the lookup inside the file is the one that fails.
    std::ofstream(cat + "/manifest.json") << R"({"catalogues": {"Good": "catalogue/good.json",
                                                "Broken": "catalogue/broken.json",
                                                "Gone": "catalogue/good.json"}})";
    // Every flaw here belongs to one case below: a picture path with no file, an empty path, a
    // number among the names, and a text filed under the numbers.
    std::ofstream(cat + "/good.json")
        << R"({"catalogues": {"Good": {"pictures": {"pics": ["pictures/none.png", ""], "one": "a.png"},
                                       "texts": {"names": ["Red", 3]},
                                       "numbers": {"count": 4, "size": "big"}}}})";
    // The JSON ends right after a colon, so it cannot be parsed at all.
    std::ofstream(cat + "/broken.json") << "{\"catalogues\": ";
    platform::Assets::setRoot(root);

    // Each case reads one field of a fresh reader; the line it gives names file, class, field.
    struct Case {
        const char* what;
        const char* cls;
        std::function<void(CatalogueReader&)> run;
        const char* line;  // null: no error line
    } cases[] = {
        {"unknown class", "Nobody", [](CatalogueReader& r) { EXPECT_FALSE(r.loaded()); },
         "no catalogue for Nobody"},
        {"truncated file", "Broken", [](CatalogueReader& r) { EXPECT_FALSE(r.loaded()); },
         "catalogue/broken.json: not a catalogue file"},
        {"a class the file lacks", "Gone", [](CatalogueReader& r) { EXPECT_FALSE(r.loaded()); },
         "catalogue/good.json: Gone: no such catalogue"},
        {"missing field", "Good",
         [](CatalogueReader& r) {
             // Starts filled, so an empty result proves that a failed read clears the list and
             // does not leave old entries behind.
             std::vector<std::string> t{"old"};
             r.read("colours", t);
             EXPECT_TRUE(t.empty());
         },
         "catalogue/good.json: Good.colours: missing among the texts"},
        {"a field of another kind", "Good",
         [](CatalogueReader& r) {
             // The name exists, but among the texts. The line has to say where it was found, which
             // helps more than calling it missing.
             std::vector<game::Clip> c;
             r.read("names", c);
             EXPECT_TRUE(c.empty());
         },
         "catalogue/good.json: Good.names: is among the texts, not the clips"},
        {"a list where one value is asked", "Good",
         [](CatalogueReader& r) {
             // The field holds two entries, and the reader refuses it and does not quietly take
             // the first.
             game::SpriteRef p;
             r.read("pics", p);
             EXPECT_EQ(p, nullptr);
         },
         "catalogue/good.json: Good.pics: not a single value"},
        {"a text where a number is asked", "Good",
         [](CatalogueReader& r) {
             // A failed number read leaves the variable as it was, unlike a text list, which is
             // emptied. A caller's default of 7 therefore survives.
             int32_t n = 7;
             r.read("size", n);
             EXPECT_EQ(n, 7);
         },
         "catalogue/good.json: Good.size: not a number"},
        {"missing picture file", "Good",
         [](CatalogueReader& r) {
             // Two entries give two slots whatever their state: the absent file becomes a
             // reference marked missing and logs the line, while the empty path becomes null and
             // logs nothing.
             std::vector<game::SpriteRef> p;
             r.read("pics", p);
             ASSERT_EQ(p.size(), 2u);
             EXPECT_TRUE(p[0]->missing);
             EXPECT_EQ(p[1], nullptr);
         },
         "pictures/none.png"},
        {"wrong kind in a list", "Good",
         [](CatalogueReader& r) {
             // The 3 at index 1 turns into an empty text in its own place, so the list keeps its
             // length and entries stay lined up with other lists by index.
             std::vector<std::string> t;
             r.read("names", t);
             EXPECT_EQ(t, (std::vector<std::string>{"Red", ""}));
         },
         "catalogue/good.json: Good.names[1]: not a text"},
        {"a single number", "Good",
         [](CatalogueReader& r) {
             // The file has a bare 4, not a list. Asked for as a list it gives one entry, and that
             // is no error.
             std::vector<float> n;
             r.read("count", n);
             EXPECT_EQ(n, std::vector<float>{4});
         },
         nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        // Built after the capture, because the cases that fail to load do nothing but ask
        // loaded(), and their line has to be caught as well.
        CatalogueReader reader(c.cls);
        c.run(reader);
        std::vector<std::string> errors;
        for (auto& l : log.lines())
            if (l.level == platform::LogLevel::Error) errors.push_back(l.text);
        // A case without a line must log no error, and it has to leave here, as there is no
        // errors[0] to look at.
        if (!c.line) {
            EXPECT_TRUE(errors.empty());
            continue;
        }
        // Exactly one line: a failure reported twice would fail here too. It also guards the index
        // below.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];
    }
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
}

// A field renamed on one side only: the file's new name is unknown to the schema and the
// schema's name is missing from the file, each one line at load, not a silence at play.
TEST(CatalogueFileTest, FinishNamesEveryFieldTheSchemaDidNotRead) {
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    CatalogueFile f;
    ASSERT_TRUE(f.loadText("catalogue/cards.json", R"({"catalogues": {"Cards": {
        "pictures": {"cardPictures": ["a.png"]},
        "clips": {"cardVoice": "", "cardVoice_Por": ""},
        "texts": {"cardNamez": ["A"]},
        "origins": {"cardPictures": ["cards/a"]}}}})"));
    // Starts after the load, so the list checked at the end holds only what the reads and finish()
    // log.
    platform::LogCapture log;
    CatalogueReader r(f, "Cards");
    std::vector<std::string> names;
    r.read("cardNames", names);
    // Asking for the paths counts as reading the field. The entry of the same name under origins
    // is not reported as unknown either.
    r.paths("cardPictures", Kind::Pictures);
    game::Clip voice;
    r.voice("cardVoice", voice);  // the twin is the schema's too
    // Has to come after all the reads, since it reports the fields nobody has asked for by then.
    // Called earlier, it would name cardPictures and the voices too.
    EXPECT_FALSE(r.finish());
    std::vector<std::string> errors;
    for (auto& l : log.lines())
        if (l.level == platform::LogLevel::Error) errors.push_back(l.text);
    // The order is part of the check: the missing name is logged by the read itself, the unknown
    // one later by finish(). A third line would fail the match.
    EXPECT_THAT(errors, testing::ElementsAre(
                            testing::HasSubstr("Cards.cardNames: missing among the texts"),
                            testing::HasSubstr("Cards.cardNamez: unknown field among the texts")));
}

// Every shipped catalogue matches the schema its loader reads it with: no field missing, none
// mistyped, none the game does not know. (The scenes' own readers are held to the same by the
// monkey, which fails on any error line of any scene.)
TEST(CatalogueFileTest, EveryShippedCatalogueMatchesItsSchema) {
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    game::resetTexts();
    // One capture spans all the loads below, so the loop at the end judges them together.
    platform::LogCapture log;
    game::GameDataScript items;
    EXPECT_TRUE(game::loadGameData(items, -1));
    game::GameDataLanguageScript letters;
    EXPECT_TRUE(game::loadGameDataLanguage(letters, game::SceneTypes::eSceneType::scn_Rhymes));
    game::MatchGameData pairs;
    EXPECT_TRUE(game::loadMatchGameData(pairs, game::SceneTypes::eSceneType::scn_Rhymes));
    game::WordSelectData words;
    EXPECT_TRUE(game::loadWordSelectData(words, game::SceneTypes::eSceneType::scn_Rhymes));
    for (const game::FlashcardFields* cards :
         {&game::kWordCards, &game::kMonthCards, &game::kDayCards}) {
        // Fresh lists on each pass, so a table that loads nothing cannot pass on the pictures of
        // the one before.
        std::vector<game::SpriteRef> pictures;
        std::vector<game::Clip> voices, voicesPor;
        std::vector<std::string> names, namesPor;
        game::Clip title;
        game::loadFlashcards(*cards, 1, {pictures, voices, voicesPor, names, namesPor, title});
        EXPECT_FALSE(pictures.empty()) << cards->cls;
        EXPECT_NE(title, nullptr) << cards->cls;
    }
    for (auto& l : log.lines()) EXPECT_NE(l.level, platform::LogLevel::Error) << l.text;
}

// A field said in every language reads the current language where it reads the plain fields,
// and the first row's where it reads the `_Por` twins; a third language of the table, with no
// code of its own, hears itself.
TEST(CatalogueFileTest, AFieldSaidInEveryLanguageReadsTheLanguageOfItsColumn) {
    std::string root = testing::TempDir() + "/catalogue_file_languages";
    std::filesystem::create_directories(root + "/catalogue");
    std::filesystem::create_directories(root + "/text");
    // Portuguese has a column of its own and Spanish has none. That difference decides what the
    // plain field gives for each in the cases below.
    std::ofstream(root + "/text/languages.json")
        << R"({"languages": [{"code": "en", "id": "ENG", "name": "English"},
                             {"code": "pt", "id": "POR", "name": "P", "column": 1},
                             {"code": "es", "id": "ESP", "name": "E"}]})";
    for (const char* code : {"en", "pt", "es"})
        std::ofstream(root + "/text/" + code + ".json") << "{}";
    std::ofstream(root + "/catalogue/manifest.json")
        << R"({"catalogues": {"Fruits": "catalogue/fruits.json"}})";
    // names is keyed by language while names_Por is an ordinary list, so the twin reads the same
    // whatever the language. short leaves out Spanish on purpose, for the last check.
    std::ofstream(root + "/catalogue/fruits.json") << R"({"catalogues": {"Fruits": {
                "texts": {"names": {"en": ["Apple"], "pt": ["Maçã"], "es": ["Manzana"]},
                          "names_Por": ["Maçã"], "short": {"en": "Hi", "pt": "Oi"}},
                "clips": {"said": {"en": "voices/en/a.ogg", "pt": "voices/pt/a.ogg",
                                   "es": "voices/es/a.ogg"}}}}})";
    platform::Assets::setRoot(root);
    game::resetTexts();
    // Looked up once, before any language is set. The reads below still follow each change, so the
    // language is chosen on reading and not when the file is loaded.
    const CatalogueFile& f = CatalogueFile::forClass("Fruits");
    auto texts = [&f](const char* name) {
        std::vector<std::string> out;
        CatalogueReader(f, "Fruits").read(name, out);
        return out;
    };
    struct Case {
        const char* lang;
        const char* name;  // the plain field
        // With POR current the plain field still gives Apple, because Portuguese is served by the
        // twin. With ESP it gives Manzana, while the twin stays Maçã.
        const char* twin;  // the `_Por` twin, which stays Portuguese's
    } cases[] = {{"ENG", "Apple", "Maçã"}, {"POR", "Apple", "Maçã"}, {"ESP", "Manzana", "Maçã"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // The last pass leaves ESP current, and the check of the short field further down depends
        // on that.
        game::LanguageData::currentLanguage = c.lang;
        platform::LogCapture log;
        EXPECT_EQ(texts("names"), std::vector<std::string>{c.name});
        EXPECT_EQ(texts("names_Por"), std::vector<std::string>{c.twin});
        EXPECT_EQ(errorCount(log), 0);
    }
    // Every row's, for what is said in the language picked later (the panel's voices).
    EXPECT_EQ(CatalogueReader(f, "Fruits").perLanguage("said", Kind::Clips),
              (std::vector<std::string>{"voices/en/a.ogg", "voices/pt/a.ogg", "voices/es/a.ogg"}));
    // A language the field lacks: one line naming the field and the language, and nothing.
    platform::LogCapture log;
    // Starts filled to show that the read empties it. Nothing falls back to the English Hi,
    // although the field has it.
    std::string shortText = "old";
    CatalogueReader(f, "Fruits").read("short", shortText);
    EXPECT_EQ(shortText, "");
    // Stops the test if no line was logged, since back() on an empty list is undefined.
    ASSERT_EQ(errorCount(log), 1);
    EXPECT_NE(log.lines().back().text.find("Fruits.short: has nothing in es"), std::string::npos);
    // Language, root and texts outlive the test, so all three are put back for whatever runs next.
    game::LanguageData::resetForTests();
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    game::resetTexts();
}

}  // namespace
