// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' corner: the question before Exit, the links, the back key and the settings;
// classroom mode; the settings screen saving each change; the browser's goodbye.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/grownup_settings.h"
#include "app/texts.h"
#include "menus/adult_gate.h"
#include "menus/grownups_screen.h"
#include "menus/menu_fixture.h"
#include "platform/mixer.h"
#include "platform/prefs.h"

namespace pipoca::game::testing {
namespace {

using platform::Key;
using platform::LogCapture;

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class GrownUpsTest : public MenuTest {
  protected:
    AdultGateScript* gate() { return menu()->adultGate; }
    // Presses the gate's answer in `slot` and holds it for `seconds`, then lets go.
    void hold(int slot, double seconds) {
        hb().press(centreOf("GateAnswer" + std::to_string(slot)));
        hb().runSeconds(seconds);
        hb().release();
        hb().runFrames(1);
    }
    platform::Vec2 centreOf(const std::string& name) {
        platform::Vec3 c[4];
        find(name)->getWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    int wrongSlot() { return (gate()->rightSlot() + 1) % 3; }
    // What a way in does: tap a button, or the back key.
    void use(const std::string& way) {
        if (way == "back key")
            hb().key(Key::Escape);
        else
            ASSERT_TRUE(hb().tapObject(way)) << way;
        hb().runFrames(1);
    }
};

// Every way out of the child's game asks first: a wrong answer and a tap outside close the
// question and nothing else happens; a right answer held 3 s does what was asked.
TEST_F(GrownUpsTest, ExitTheLinksAndTheBackKeyAskFirstAndOnlyTheRightHeldAnswerGoesOn) {
    struct Way {
        const char* way;
        const char* opened;  // the address that opens, or "" for quitting
    } ways[] = {
        {"ExitButton", ""},
        {"back key", ""},
        {"RateButton", "https://pipoca.kids"},
        {"QuillowButton", "https://pipoca.kids/quillow"},
        {"MakerButton", "https://www.facebook.com/pipoca.kids"},
        {"PrivacyButton", "https://pipoca.kids/privacy"},
    };
    for (const char* lang : {"ENG", "POR"}) {
        for (const auto& w : ways) {
            resetAppState();
            boot();
            LanguageData::SetLanguage(lang);
            openMenu();
            hb().runSeconds(0.5);
            auto& app = hb().app();
            for (int attempt = 0; attempt < 3; ++attempt) {
                use(w.way);
                ASSERT_TRUE(gate()->isOpen()) << w.way;
                EXPECT_FALSE(app.quitRequested);
                EXPECT_TRUE(app.openedURLs.empty());
                if (attempt == 0) {
                    hold(wrongSlot(), 0.1);  // wrong
                } else if (attempt == 1) {
                    hb().tap({40, 40});  // outside the card
                    hb().runFrames(1);
                } else {
                    // Let go early: the question stays and nothing happens.
                    hold(gate()->rightSlot(), 1.0);
                    EXPECT_TRUE(gate()->isOpen()) << w.way;
                    EXPECT_FALSE(app.quitRequested);
                    hold(gate()->rightSlot(), AdultGateScript::kHoldSeconds + 0.1);
                    break;
                }
                EXPECT_FALSE(gate()->isOpen()) << w.way << " attempt " << attempt;
                EXPECT_FALSE(app.quitRequested) << w.way;
                EXPECT_TRUE(app.openedURLs.empty()) << w.way;
                EXPECT_EQ(engine().activeSceneName(), "menuscreen");
            }
            EXPECT_FALSE(gate()->isOpen());
            if (*w.opened) {
                EXPECT_THAT(app.openedURLs, ::testing::ElementsAre(w.opened)) << w.way;
                EXPECT_FALSE(app.quitRequested);
            } else {
                EXPECT_TRUE(app.quitRequested) << w.way;
            }
        }
    }
}

TEST_F(GrownUpsTest, TheQuestionIsSpokenAndWrittenInTheChildsLanguage) {
    for (const char* lang : {"ENG", "POR"}) {
        resetAppState();
        boot();
        LanguageData::SetLanguage(lang);
        openMenu();
        hb().runSeconds(0.5);
        use("ExitButton");
        std::string question = gate()->question->text;
        bool pt = std::string(lang) == "POR";
        EXPECT_THAT(question, ::testing::StartsWith(pt ? "Quanto é " : "What is ")) << question;
        EXPECT_THAT(question, ::testing::HasSubstr(pt ? " mais " : " plus "));
        EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos)
            << "the sum is written in words: " << question;
        EXPECT_FALSE(gate()->hint->text.empty());
        // The prompt's voice is playing, in the child's language.
        bool heard = false;
        for (auto* s : SoundManager::GetInstance()->sfxSources())
            if (s->clip() && s->clip()->name() == "gate_prompt" && s->isPlaying()) heard = true;
        EXPECT_TRUE(heard) << lang;
        int right = 0;
        for (int i = 0; i < 3; ++i)
            if (gate()->answerTexts[static_cast<size_t>(i)]->text ==
                std::to_string(gate()->rightAnswer()))
                ++right;
        EXPECT_EQ(right, 1) << "one answer is right";
    }
}

TEST_F(GrownUpsTest, TheRightAnswerIsNeverInTheSamePlaceTwiceInARow) {
    openMenu();
    hb().runSeconds(0.5);
    int last = -1;
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 60; ++i) {
        use("ExitButton");
        int slot = gate()->rightSlot();
        ASSERT_GE(slot, 0);
        EXPECT_NE(slot, last) << "opening " << i;
        ++seen[slot];
        last = slot;
        gate()->close();
    }
    for (int n : seen) EXPECT_GT(n, 10);
}

// The back key closes an open question before it would ask again.
TEST_F(GrownUpsTest, TheBackKeyClosesTheQuestion) {
    openMenu();
    hb().runSeconds(0.5);
    use("back key");
    ASSERT_TRUE(gate()->isOpen());
    use("back key");
    EXPECT_FALSE(gate()->isOpen());
    EXPECT_FALSE(hb().app().quitRequested);
}

TEST_F(GrownUpsTest, TheGrownUpsButtonOpensTheCornerOnlyThroughTheQuestion) {
    for (bool gateOn : {true, false}) {
        resetAppState();
        boot();
        if (!gateOn) engine().settings().set("adult_gate", "off");
        openMenu();
        hb().runSeconds(0.5);
        use("GrownUpsButton");
        if (gateOn) {
            EXPECT_EQ(engine().pendingLoad(), "");
            ASSERT_TRUE(gate()->isOpen());
            hold(gate()->rightSlot(), AdultGateScript::kHoldSeconds + 0.1);
        }
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), "grownupsscreen") << gateOn;
        EXPECT_EQ(gm().CurrentSceneName, "grownupsscreen");
        // Credits and back, then back to the menu.
        hb().settle();
        ASSERT_TRUE(hb().tapObject("CreditsButton"));
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), "creditsscreen");
        hb().key(Key::Escape);
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), "grownupsscreen");
        hb().key(Key::Escape);
        hb().runFrames(2);
        EXPECT_EQ(engine().activeSceneName(), "menuscreen");
    }
}

// Classroom mode: no Exit and no links; the back key still asks, and quits only after it.
TEST_F(GrownUpsTest, ClassroomModeHasNoExitNoLinksAndFillsTheScreen) {
    boot();
    engine().settings().set("classroom", "on");
    grownups::apply();
    EXPECT_TRUE(hb().app().fullscreen);
    openMenu();
    hb().runSeconds(0.5);
    for (const char* name :
         {"ExitButton", "RateButton", "QuillowButton", "MakerButton", "PrivacyButton"})
        EXPECT_EQ(engine().find(name), nullptr) << name;
    EXPECT_NE(engine().find("GrownUpsButton"), nullptr);
    use("back key");
    ASSERT_TRUE(gate()->isOpen());
    hold(gate()->rightSlot(), AdultGateScript::kHoldSeconds + 0.1);
    EXPECT_TRUE(hb().app().quitRequested);
}

// Links off, an empty address or one that is not a web page: no button, and what is not a
// web page says so once.
TEST_F(GrownUpsTest, LinksThatMayNotOpenHaveNoButton) {
    struct Case {
        const char* key;
        const char* value;
        const char* button;
        bool refused;  // one line saying so
    } cases[] = {
        {"url_privacy", "file:///etc/passwd", "PrivacyButton", true},
        {"url_maker", "javascript:alert(1)", "MakerButton", true},
        {"url_rate", "/bin/sh", "RateButton", true},
        {"url_sibling", "", "QuillowButton", false},
        {"url_sibling", "https://", "QuillowButton", true},
        {"url_maker", "https://evil.example/a b", "MakerButton", true},
    };
    for (const auto& c : cases) {
        resetAppState();
        boot();
        engine().settings().set("adult_gate", "off");
        engine().settings().set(c.key, c.value);
        LogCapture log;
        openMenu();
        hb().runSeconds(0.5);
        EXPECT_EQ(engine().find(c.button), nullptr) << c.key << "=" << c.value;
        int lines = 0;
        for (const auto& l : log.lines())
            if (l.text.find("Web address " + std::string(c.key)) != std::string::npos) ++lines;
        EXPECT_EQ(lines, c.refused ? 1 : 0) << c.value;
        EXPECT_TRUE(hb().app().openedURLs.empty());
    }
    resetAppState();
    boot();
    engine().settings().set("web_links", "off");
    openMenu();
    for (const char* name : {"RateButton", "QuillowButton", "MakerButton", "PrivacyButton"})
        EXPECT_EQ(engine().find(name), nullptr) << name;
    EXPECT_NE(engine().find("ExitButton"), nullptr);
}

// In the browser the page cannot close: Exit leaves a goodbye screen that plays again.
TEST_F(GrownUpsTest, InTheBrowserExitSaysGoodbyeAndPlaysAgain) {
    boot();
    hb().app().closes = false;
    openMenu();
    hb().runSeconds(0.5);
    use("ExitButton");
    hold(gate()->rightSlot(), AdultGateScript::kHoldSeconds + 0.1);
    hb().runFrames(2);
    EXPECT_FALSE(hb().app().quitRequested);
    EXPECT_EQ(engine().activeSceneName(), "goodbyescreen");
    hb().runSeconds(1.0);
    ASSERT_TRUE(hb().tapObject("PlayAgainButton"));
    hb().runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
}

// In the browser the Full screen row asks the page from its own tap (the only moment a browser
// allows it), shows what the page says it is, and says so when the browser refuses.
TEST_F(GrownUpsTest, InTheBrowserTheFullScreenRowAsksFromItsTapAndSaysARefusal) {
    boot();
    hb().app().closes = false;
    engine().settings().set("adult_gate", "off");
    open("grownupsscreen");
    hb().runSeconds(0.5);
    auto shown = [&] {
        return find("fullscreen_switch")->find("Label")->getComponent<platform::Text>()->text;
    };
    auto what = [&] {
        return find("Row_fullscreen")->find("What")->getComponent<platform::Text>()->text;
    };
    EXPECT_EQ(shown(), text("corner.off"));
    ASSERT_TRUE(hb().tapObject("fullscreen_switch"));
    EXPECT_TRUE(hb().app().fullscreen) << "asked from the tap";
    EXPECT_EQ(shown(), text("corner.on"));
    // The browser's own key leaves full screen: the row follows.
    hb().app().fullscreen = false;
    hb().runFrames(1);
    EXPECT_EQ(shown(), text("corner.off"));
    EXPECT_EQ(what(), text("corner.fullscreen.what"));
    // Asked again, and refused this time.
    ASSERT_TRUE(hb().tapObject("fullscreen_switch"));
    hb().app().fullscreen = false;
    hb().app().refused = true;
    hb().runFrames(1);
    EXPECT_EQ(shown(), text("corner.off"));
    EXPECT_EQ(what(), text("corner.fullscreen.refused"));
}

// Each change on the settings screen takes effect and is in the user's file at once; a menu
// toggle still only mutes for the session.
TEST_F(GrownUpsTest, EveryChangeOnTheSettingsScreenIsSavedAtOnce) {
    TempDir config;
    std::string file = config.path + "/pipoca/settings.ini";
    boot();
    engine().settings().set("adult_gate", "off");
    engine().settings().setWritableFile(file);
    open("grownupsscreen");
    hb().runSeconds(0.5);
    auto* screen = find("GrownUpsController")->getComponent<GrownUpsScreenScript>();
    ASSERT_NE(screen, nullptr);

    ASSERT_TRUE(hb().tapObject("sfx_volume_less"));
    ASSERT_TRUE(hb().tapObject("sfx_volume_less"));
    ASSERT_TRUE(hb().tapObject("music_volume_less"));
    EXPECT_EQ(grownups::sfxVolume(), 80);
    EXPECT_EQ(grownups::musicVolume(), 90);
    EXPECT_FLOAT_EQ(engine().mixer().busGain(platform::Bus::Effects), 0.8f);
    EXPECT_FLOAT_EQ(engine().mixer().busGain(platform::Bus::Music), 0.9f);
    EXPECT_EQ(find("sfx_volume_value")->getComponent<platform::Text>()->text, "80%");

    ASSERT_TRUE(hb().tapObject("hindi_enabled_switch"));
    ASSERT_TRUE(hb().tapObject("classroom_switch"));
    EXPECT_TRUE(hb().app().fullscreen) << "classroom mode fills the screen";
    ASSERT_TRUE(hb().tapObject("classroom_switch"));
    ASSERT_TRUE(hb().tapObject("web_links_switch"));
    std::string saved = slurp(file);
    EXPECT_THAT(saved, ::testing::HasSubstr("sfx_volume = 80\n"));
    EXPECT_THAT(saved, ::testing::HasSubstr("music_volume = 90\n"));
    EXPECT_THAT(saved, ::testing::HasSubstr("hindi_enabled = on\n"));
    EXPECT_THAT(saved, ::testing::HasSubstr("classroom = off\n"));
    EXPECT_THAT(saved, ::testing::HasSubstr("web_links = off\n"));
    EXPECT_EQ(saved.find("sfx_volume = 90"), std::string::npos) << "one line per key:\n" << saved;
    EXPECT_FALSE(hb().app().fullscreen);

    // The language, as the child's panel does it.
    ASSERT_TRUE(hb().tapObject("LanguagePOR"));
    hb().runFrames(2);
    EXPECT_EQ(LanguageData::currentLanguage, "POR");
    EXPECT_EQ(engine().prefs().getString("lang"), "POR");
    EXPECT_EQ(engine().activeSceneName(), "grownupsscreen");

    // Back on the menu: no links now, the Hindi tiles are shown, and muting is for now only.
    gm().GotoScene("menuscreen");
    hb().runFrames(2);
    EXPECT_EQ(engine().find("PrivacyButton"), nullptr);
    EXPECT_NE(engine().find("Button_scn_WordsHindi"), nullptr);
    hb().settle();
    ASSERT_TRUE(hb().tapObject("SoundToggle"));
    EXPECT_TRUE(SoundManager::IsSFXMuted());
    EXPECT_EQ(slurp(file), saved) << "a menu toggle is not a grown-up's default";
}

}  // namespace
}  // namespace pipoca::game::testing
