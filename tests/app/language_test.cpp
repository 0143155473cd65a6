// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/grownup_settings.h"
#include "app/language_panel.h"
#include "app/texts.h"
#include "app_fixture.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace pipoca::game::testing {
namespace {

using platform::Button;
using platform::HeadlessOptions;
using platform::Text;

// Checks how the game picks its language from the child's stored code, a grown-up's setting, the
// locale and the table of languages, and how the menu's panel changes it. LanguageData keeps the
// current code and index as static state, so cases that play several starts call resetAppState,
// launch a new engine, fill in prefs, settings and environment, and only then call Init, which
// reads them. The panel cases drive a small hand-built menu and check that a pick is stored at
// once and that leaving the panel then loads the menu again in the new language.
class LanguageTest : public AppTest {
  protected:
    // Stores the code in a new engine but does not call Init, so a test can still add settings or
    // open a log first. Null leaves the key absent.
    void startWithStored(const char* code) {
        launchScene([](platform::Scene&) {});
        if (code) engine().prefs().setString("lang", code);
    }
};

TEST_F(LanguageTest, StoredCodeDecidesTheLanguageOnlyWhenExactlyPor) {
    struct Case {
        const char* stored;  // null: nothing stored
        bool portuguese;
        bool known;  // a code the game has texts for; any other is replaced by ENG, with a line
    };
    // Case and blanks count: 'por' and 'POR ' are as unknown as 'XYZ' and end in ENG.
    const Case cases[] = {
        {nullptr, false, true}, {"ENG", false, true},  {"POR", true, true}, {"por", false, false},
        {"POR ", false, false}, {"XYZ", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::string("'") + c.stored + "'" : "(none)");
        resetAppState();
        startWithStored(c.stored);
        // Opened after the launch, so the error count covers only what Init says.
        TimedLog log;
        LanguageData::Init();
        EXPECT_EQ(LanguageData::currentLanguage, c.portuguese ? "POR" : "ENG");
        EXPECT_EQ(LanguageData::currentLanguageId, c.portuguese ? 1 : 0);
        EXPECT_EQ(currentLanguage().code, c.portuguese ? "pt" : "en");
        if (c.known) {
            EXPECT_EQ(log.errorCount(), 0);
            // A known code stays as it was stored. With nothing stored, Init must not write the
            // default, so the lookup gives '(none)'.
            EXPECT_EQ(engine().prefs().getString("lang", "(none)"), c.stored ? c.stored : "(none)");
        } else {
            // Asserted, because the next line reads the first error. The unknown code is reported
            // once and then replaced in the store, so the next start finds a known one.
            ASSERT_EQ(log.errorCount(), 1);
            EXPECT_EQ(log.errors()[0], std::string("Stored language '") + c.stored +
                                           "' is not one the game knows (ENG, POR): using ENG");
            EXPECT_EQ(engine().prefs().getString("lang"), "ENG");
        }
    }
}

// Before the child has chosen: a grown-up's lang= first, then the locale; the child's choice
// wins once there is one.
TEST_F(LanguageTest, TheFirstRunsLanguageComesFromTheSettingThenTheLocale) {
    struct Case {
        const char* setting;  // lang=, or null
        const char* lcAll;
        const char* lang;
        const char* stored;  // the child's choice, or null
        const char* current;
    };
    // In the row with LC_ALL at C, the Portuguese LANG does not count, so the answer is ENG. In
    // the last row the stored ENG beats both the POR setting and the pt_BR locale.
    const Case cases[] = {
        {nullptr, "", "pt_BR.UTF-8", nullptr, "POR"}, {nullptr, "", "pt_PT", nullptr, "POR"},
        {nullptr, "", "en_GB.UTF-8", nullptr, "ENG"}, {nullptr, "", "", nullptr, "ENG"},
        {nullptr, "C", "pt_BR", nullptr, "ENG"},      {"POR", "", "en_US", nullptr, "POR"},
        {"ENG", "", "pt_BR", nullptr, "ENG"},         {"POR", "", "pt_BR", "ENG", "ENG"},
    };
    // getenv returns pointers into the environment, which setenv and unsetenv may change, so the
    // values are copied into keep at once. Later, saved only tells whether a variable was set at
    // all.
    const char* saved[] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    std::string keep[3];
    for (int i = 0; i < 3; ++i) keep[i] = saved[i] ? saved[i] : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "-") + " " + c.lcAll + " " + c.lang);
        resetAppState();
        startWithStored(c.stored);
        // The setting has to go in after startWithStored, which launches the engine that holds it,
        // and before Init, which reads it.
        if (c.setting) engine().settings().set("lang", c.setting);
        ::setenv("LC_ALL", c.lcAll, 1);
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", c.lang, 1);
        LanguageData::Init();
        EXPECT_EQ(LanguageData::currentLanguage, c.current);
        // A language taken from the setting or the locale is used but not written down, so a later
        // change of either still counts until the child has chosen.
        EXPECT_EQ(engine().prefs().hasKey("lang"), c.stored != nullptr) << "nothing is stored";
    }
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Later tests run in the same process and need the old environment. A variable that was unset
    // is removed again, not set to an empty value.
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            ::setenv(names[i], keep[i].c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

TEST_F(LanguageTest, InitOnAnEmptyStoreWritesNothing) {
    startWithStored(nullptr);
    LanguageData::Init();
    // A default stored here would pass for the child's own choice and outrank the setting and the
    // locale from then on.
    EXPECT_FALSE(engine().prefs().hasKey("lang"));
}

// A language is data: a third row of the table (with its text file) is a code the game keeps,
// and the menu's panel offers it beside the other two.
TEST_F(LanguageTest, AThirdRowOfTheTableIsALanguageOfItsOwn) {
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path shipped = PIPOCA_ASSET_DIR, root = fs::path(dir.path) / "assets";
    // The copy of the asset folder is made of links, so the shipped one stays untouched. Only text
    // is a real folder, because it gets a new file and a table of its own.
    fs::create_directories(root / "text");
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().filename() != "text")
            fs::create_directory_symlink(e.path(), root / e.path().filename());
    for (const char* code : {"en", "pt"})
        fs::create_symlink(shipped / "text" / (std::string(code) + ".json"),
                           root / "text" / (std::string(code) + ".json"));
    // The new row needs a text file under its own code. The English texts will do, since the test
    // looks at codes and not at wording.
    fs::copy_file(shipped / "text" / "en.json", root / "text" / "es.json");
    std::ifstream in(shipped / "text" / "languages.json");
    nlohmann::json table = nlohmann::json::parse(in);
    // The new row copies the first and changes only code and id. It goes at the end, so ENG and
    // POR keep index 0 and 1 and ESP gets 2.
    nlohmann::json es = table["languages"][0];
    es["code"] = "es";
    es["id"] = "ESP";
    table["languages"].push_back(es);
    // The stream is a temporary that closes at the end of this statement, so the table is complete
    // on disk before the assets are read again.
    std::ofstream(root / "text" / "languages.json") << table.dump();

    platform::Assets::setRoot(root.string());
    // Texts read earlier came from the shipped folder, so they are dropped once the root points at
    // the copy.
    resetTexts();
    startWithStored("ESP");
    {
        TimedLog log;
        LanguageData::Init();
        EXPECT_EQ(LanguageData::currentLanguage, "ESP");
        EXPECT_EQ(LanguageData::currentLanguageId, 2);
        EXPECT_EQ(currentLanguage().code, "es");
        EXPECT_EQ(log.errorCount(), 0);
        EXPECT_EQ(engine().prefs().getString("lang"), "ESP");
    }

    // A grown-up's first-run lang= takes any code of the table, and refuses one it has not
    // (the command line then stops with exit status 2); so does a locale of the new language.
    platform::Settings checked;
    checked.setKnown(grownups::checkedSettingKeys());
    EXPECT_EQ(checked.refusal("lang", "ESP"), "");
    EXPECT_EQ(checked.refusal("lang", "POR"), "");
    // The message lists the ids in table order, with the added ESP last, so the list comes from
    // the table.
    EXPECT_EQ(checked.refusal("lang", "FRA"), "lang = 'FRA': lang needs one of ENG, POR, ESP");
    struct FirstRun {
        const char* setting;
        const char* locale;
        const char* current;
    } firstRuns[] = {{"ESP", "pt_BR.UTF-8", "ESP"},
                     {nullptr, "es_ES.UTF-8", "ESP"},
                     {nullptr, "pt_BR", "POR"},
                     {nullptr, "fr_FR", "ENG"}};
    // Only LC_ALL is changed, since it outranks LC_MESSAGES and LANG. Its value is copied before
    // setenv can overwrite the text that the pointer leads to.
    const char* savedAll = std::getenv("LC_ALL");
    const std::string keepAll = savedAll ? savedAll : "";
    for (const FirstRun& f : firstRuns) {
        SCOPED_TRACE(std::string(f.setting ? f.setting : "-") + " " + f.locale);
        resetAppState();
        startWithStored(nullptr);
        if (f.setting) engine().settings().set("lang", f.setting);
        ::setenv("LC_ALL", f.locale, 1);
        LanguageData::Init();
        EXPECT_EQ(LanguageData::currentLanguage, f.current);
    }
    if (savedAll)
        ::setenv("LC_ALL", keepAll.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    // The last pass of the loop ended in ENG, so ESP is stored again in a new engine before the
    // menu is built.
    resetAppState();
    startWithStored("ESP");
    LanguageData::Init();

    // The catalogues here were made for two languages (a real build makes them for the
    // table's), so their gaps are said; the panel still lays out a card per row.

    backend().start("menuscreen");
    backend().runFrames(2);
    int cards = 0;
    bool third = false;
    // The panel waits hidden until the language button is tapped.
    engine().activeScene()->forEach(
        [&](platform::GameObject* o) {
            // rfind with position 0 matches only at the start of the name. The Button test drops
            // other objects with that prefix, and the button that opens the panel is dropped by
            // name, so only the cards are counted.
            if (o->name().rfind("Language", 0) == 0 && o->getComponent<Button>() &&
                o->name() != "LanguageButton")
                ++cards;
            third = third || o->name() == "LanguageESP";
        },
        false);
    EXPECT_EQ(cards, 3);
    EXPECT_TRUE(third);
    // The engine goes first, because its scene was built from the temporary assets. The tests that
    // follow need the shipped root and texts read from it.
    dropBackend();
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    resetTexts();
}

TEST_F(LanguageTest, AnUnknownCodeLeavesTheIndexWhereItWas) {
    startWithStored(nullptr);
    LanguageData::SetLanguage("POR");
    // SetLanguage stores a code even when no row has it. The index then stays at 1 from POR while
    // the code is 'xx', so the two no longer agree.
    LanguageData::SetLanguage("xx");
    EXPECT_EQ(LanguageData::currentLanguage, "xx");
    EXPECT_EQ(LanguageData::currentLanguageId, 1);
    EXPECT_EQ(currentLanguage().code, "en");  // the rule reads the code, not the index
    EXPECT_EQ(engine().prefs().getString("lang"), "xx");
}

TEST_F(LanguageTest, TheChoiceSurvivesARestart) {
    TempDir dir;
    launchScene([](platform::Scene&) {}, dataOptions(dir.path));
    LanguageData::SetLanguage("POR");
    // Dropping the engine and resetting the state leave the data folder as the only link between
    // the runs. The ENG check below proves that the static state is gone.
    dropBackend();
    resetAppState();
    EXPECT_EQ(LanguageData::currentLanguage, "ENG");

    // Second run: the menu loads the stored language before anything reads it, so its own
    // labels come up in Portuguese on the first frame.
    auto& b = launch(dataOptions(dir.path));
    b.start("menuscreen");
    b.runFrames(1);
    EXPECT_EQ(LanguageData::currentLanguage, "POR");
    MenuLanguageUI* labels = nullptr;
    engine().activeScene()->forEach([&](platform::GameObject* o) {
        if (auto* l = o->getComponent<MenuLanguageUI>()) labels = l;
    });
    // Asserted step by step, because the last check goes through the component, its text and entry
    // 1 of the list, the Portuguese one.
    ASSERT_NE(labels, nullptr);
    ASSERT_NE(labels->sectionEnglish, nullptr);
    ASSERT_GE(labels->englishSectionTrans.size(), 2u);
    EXPECT_EQ(labels->sectionEnglish->text, labels->englishSectionTrans[1]);
}

// The menu's language panel as the main menu places it: a language button showing the
// current language and a panel with one button per language and a back button.
class LanguagePanelTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        launch();
        // Added after launch under the menu's own name, so the reload that the panel asks for runs
        // build again.
        engine().registry().add("menuscreen", [this](platform::Scene& s) { build(s); });
    }
    // Runs on each load and overwrites the fixture's pointers, so after a reload they lead to the
    // new scene's objects. A test must read them through the fixture and not keep copies. loads
    // counts the runs, which is how the tests notice a reload.
    void build(platform::Scene& s) {
        ++loads;
        auto* canvas = s.createUI("Canvas", nullptr);
        auto* langButton = s.createUI("LanguageButton", canvas);
        langImage = langButton->addComponent<platform::Image>();
        langText = s.createUI("LanguageName", langButton)->addComponent<Text>();
        auto* panelObj = s.createUI("LanguagePanel", canvas);
        chooseText = s.createUI("Title", panelObj)->addComponent<Text>();
        // The last load's buttons went with their scene. Without this, a reload would leave four
        // entries, the first two of them stale.
        buttons.clear();
        for (int i = 0; i < 2; ++i)
            buttons.push_back(
                s.createUI("Lang" + std::to_string(i), panelObj)->addComponent<Button>());
        panelObj->SetActive(false);
        panelObj_ = panelObj;

        panel = s.createObject("Panel")->addComponent<LanguagePanelScript>();
        panel->langSelectPanel = panelObj;
        // The panel's lists run in parallel: index 0 is English and 1 Portuguese in each, so a
        // button's number picks the matching entry from all of them.
        panel->languages = {"ENG", "POR"};
        panel->langImages = {std::make_shared<platform::Sprite>(),
                             std::make_shared<platform::Sprite>()};
        panel->langNames = {"English", "Português"};
        panel->langImage = langImage;
        panel->langText = langText;
        panel->chooselangTexts = {"Choose a language", "Escolha um idioma"};
        panel->chooselangText = chooseText;
        panel->langButtons = buttons;

        auto* ui = s.createObject("Labels")->addComponent<MenuLanguageUI>();
        // The loop goes over the addresses of the fields, so the assignment reaches the component.
        // Looping over the pointers themselves would fill only copies.
        for (auto** slot : {&ui->exitText, &ui->rateusText, &ui->sectionEnglish, &ui->sectionNumber,
                            &ui->sectionScience})
            *slot = s.createUI("Label", canvas)->addComponent<Text>();
        ui->exitTextTrans = {"Exit", "Sair"};
        ui->rateusTextTrans = {"Rate us", "Avalie"};
        ui->englishSectionTrans = {"English", "Inglês"};
        ui->numberSectionTrans = {"Numbers", "Números"};
        ui->scienceSectionTrans = {"Science", "Ciências"};
        labels = ui;
    }
    // The components have filled in their texts by the end of this first frame, so a test can read
    // them right away.
    void startMenu() {
        backend().start("menuscreen");
        backend().runFrames(1);
    }

    int loads = 0;
    LanguagePanelScript* panel = nullptr;
    MenuLanguageUI* labels = nullptr;
    platform::Image* langImage = nullptr;
    Text* langText = nullptr;
    Text* chooseText = nullptr;
    std::vector<Button*> buttons;
    platform::GameObject* panelObj_ = nullptr;
};

TEST_F(LanguagePanelTest, PickingPortugueseStoresItAndBackRebuildsTheMenuInPortuguese) {
    startMenu();
    EXPECT_EQ(langText->text, "English");
    EXPECT_EQ(labels->exitText->text, "Exit");

    panel->ShowLanguagePanel();
    EXPECT_TRUE(panelObj_->activeSelf());
    // The button of the language in use is switched off and the other can be pressed; the pick
    // below swaps the two.
    EXPECT_FALSE(buttons[0]->interactable);
    EXPECT_TRUE(buttons[1]->interactable);

    panel->OnLanguageButtonClicked(1);
    EXPECT_EQ(engine().prefs().getString("lang"), "POR");  // stored before the panel closes
    EXPECT_TRUE(buttons[0]->interactable);
    EXPECT_FALSE(buttons[1]->interactable);
    // The panel's own name, picture and title follow the pick at once, with no frame run in
    // between.
    EXPECT_EQ(langText->text, "Português");
    EXPECT_EQ(langImage->sprite, panel->langImages[1]);
    EXPECT_EQ(chooseText->text, "Escolha um idioma");

    panel->OnBackButtonClicked();
    // Checked before the next frame, while panelObj_ still leads to the first scene's panel.
    EXPECT_FALSE(panelObj_->activeSelf());
    backend().runFrames(2);
    // The first load was startMenu's and the second is the reload after back. From here on, panel,
    // labels and buttons belong to the new scene.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(labels->exitText->text, "Sair");
    EXPECT_EQ(labels->rateusText->text, "Avalie");
    EXPECT_EQ(labels->sectionEnglish->text, "Inglês");
    EXPECT_EQ(labels->sectionNumber->text, "Números");
    EXPECT_EQ(labels->sectionScience->text, "Ciências");
    EXPECT_EQ(langText->text, "Português");

    // Opened on the rebuilt menu, the panel switches off the Portuguese button, so it goes by the
    // stored choice and not by the English it began with.
    panel->ShowLanguagePanel();
    EXPECT_FALSE(buttons[1]->interactable);
    EXPECT_TRUE(buttons[0]->interactable);
}

TEST_F(LanguagePanelTest, BackWithoutAPickDoesNotReload) {
    startMenu();
    panel->ShowLanguagePanel();
    panel->OnBackButtonClicked();
    backend().runFrames(2);
    // Opening and closing the panel is no choice: loads stays at the 1 from startMenu, and the
    // store gets no language.
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(engine().prefs().hasKey("lang"));
}

TEST_F(LanguagePanelTest, PickingBackToEnglishStillReloads) {
    startMenu();
    panel->ShowLanguagePanel();
    panel->OnLanguageButtonClicked(1);
    panel->OnLanguageButtonClicked(0);
    panel->OnBackButtonClicked();
    backend().runFrames(2);
    // The language ends where it began, yet the menu is loaded again: the reload depends on a
    // button having been pressed, not on the language before and after. The ENG picked on the way
    // is stored like any other choice.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(engine().prefs().getString("lang"), "ENG");
    EXPECT_EQ(labels->exitText->text, "Exit");
}

}  // namespace
}  // namespace pipoca::game::testing
