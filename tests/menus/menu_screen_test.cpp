// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu on the headless backend: sections, swipes, the remembered section, the
// hints, the sound toggles, the links and the back key.

#include <gmock/gmock.h>

#include <set>

#include "menu_fixture.h"
#include "platform/audio_clip.h"
#include "platform/input.h"
#include "platform/packages.h"
#include "support/tween_ids_check.h"
#include "ui/kit.h"

namespace pipoca::game::testing {
namespace {

using platform::Color;
using platform::Image;
using platform::Key;
using platform::LogCapture;
using platform::Vec2;

// Resting x of a section panel: -1280 is parked on the left, 0 is open, 1280 is parked on the
// right. The tests compare with these exactly, so a slide has to be finished before a panel is
// checked against them.
constexpr float kLeft = -1280, kCentre = 0, kRight = 1280;

// Which dot is drawn as the open one.
int activeDot(MenuScreenScript* m) {
    // Returns the index of the dot that has the active colour, -1 when no dot has it and -2 when
    // more than one has. With dots 0 and 2 both active, found goes from -1 to 0 and then to -2, so
    // comparing the result with a section number also proves that no second dot is lit.
    int found = -1;
    for (int i = 0; i < 3; ++i)
        if (m->scrollIcon->scrollIconImages[i]->color == m->scrollIcon->scrollActive.color)
            found = found == -1 ? i : -2;
    return found;
}

// openMenu runs a single frame, so whatever is checked here has to be in place right after the
// start. No section was remembered, so nothing slides and the panels already stand at their
// resting places.
TEST_F(MenuTest, StartingTheMenuSetsTheAppStateAndStartsTheMusic) {
    openMenu();
    EXPECT_EQ(gm().HomeSceneName, "menuscreen");
    EXPECT_EQ(gm().CurrentSceneName, "menuscreen");
    auto* bgm = SoundManager::GetInstance()->bgmSource();
    ASSERT_NE(bgm->clip(), nullptr);
    EXPECT_EQ(bgm->clip()->name(), "bgm");
    EXPECT_TRUE(bgm->isPlaying());
    // Section 0 is open: its tab is on and pinned, the others off.
    EXPECT_TRUE(toggleOf("TabEnglish")->isOn);
    // Pinned means that the button no longer takes taps, so the open tab cannot be switched off by
    // tapping it.
    EXPECT_FALSE(toggleOf("TabEnglish")->button->interactable);
    EXPECT_FALSE(toggleOf("TabNumber")->isOn);
    EXPECT_FALSE(toggleOf("TabScience")->isOn);
    EXPECT_EQ(activeDot(menu()), 0);
    // Sections with a higher number than the open one wait on the right, so with section 0 open
    // both others stand at 1280.
    EXPECT_EQ(panelX(0), kCentre);
    EXPECT_EQ(panelX(1), kRight);
    EXPECT_EQ(panelX(2), kRight);
}

// The hint flag and the remembered section are both set before openMenu, because the menu acts on
// them as it starts. The prefs belong to the engine, which is why boot is called first.
TEST_F(MenuTest, ReturningToSectionTwoSlidesThereSilentlyAndKeepsTheSecondHint) {
    TempDir dir;
    boot(dir.path);
    engine().prefs().setInt("pb_tutclickalphabets", 1);  // the first hint was seen before
    gm().setPreviousMenuActiveSection(2);
    LogCapture log;
    openMenu();
    EXPECT_TRUE(log.contains("Switch to previous section"));
    ASSERT_TRUE(find("TutorialCategoryClick")->activeSelf());

    // The return waits a moment after the start: at about 0.3 seconds section 0 is still current,
    // and at about 0.4 seconds the change to section 2 has been made.
    hb().runSeconds(0.3);
    EXPECT_EQ(menu()->currentSection, 0);
    hb().runSeconds(0.1);
    EXPECT_EQ(menu()->currentSection, 2);
    EXPECT_EQ(activeDot(menu()), 2);
    // Silent clicks are added too, so a click played at volume zero would fail here as well.
    EXPECT_EQ(ear.audible + ear.silent, 0) << "the automatic return plays no click";
    EXPECT_TRUE(find("TutorialCategoryClick")->activeSelf());
    EXPECT_TRUE(log.contains("Move To Left"));

    // currentSection changes when the slide begins, while the panels need about a second more to
    // arrive, so their positions are checked after this wait.
    hb().runSeconds(1.0);
    EXPECT_EQ(panelX(0), kLeft);
    EXPECT_EQ(panelX(1), kLeft) << "the panel jumped over waits on the left";
    EXPECT_EQ(panelX(2), kCentre);
    EXPECT_FALSE(toggleOf("TabEnglish")->isOn);
    EXPECT_TRUE(toggleOf("TabEnglish")->button->interactable);
    EXPECT_TRUE(toggleOf("TabScience")->isOn);
    EXPECT_FALSE(toggleOf("TabScience")->button->interactable);
    EXPECT_EQ(gm().PreviousMenuActiveSection(), 2);
}

TEST_F(MenuTest, TheOpenSectionSurvivesACategoryVisit) {
    openMenu();
    openSection(1);
    // A category of the open section: the others are parked off screen, out of reach.
    ASSERT_TRUE(hb().tapObject("Button_scn_Colors"));
    // The key press and the tap only ask for another scene; the extra frames let the load happen
    // before the scene name is read.
    hb().runFrames(2);
    ASSERT_EQ(engine().activeSceneName(), "activityselectionscreen");
    hb().key(Key::Escape);
    hb().runFrames(2);
    ASSERT_EQ(engine().activeSceneName(), "menuscreen");
    // Covers the short delay before the automatic return, under 0.4 seconds, and then the slide of
    // about a second.
    hb().runSeconds(1.5);
    EXPECT_EQ(menu()->currentSection, 1);
    EXPECT_EQ(panelX(1), kCentre);
}

TEST_F(MenuTest, ATabTapClicksAndHidesTheSecondHint) {
    TempDir dir;
    boot(dir.path);
    engine().prefs().setInt("pb_tutclickalphabets", 1);
    openMenu();
    ASSERT_TRUE(find("TutorialCategoryClick")->activeSelf());
    ASSERT_TRUE(hb().tapObject("TabNumber"));
    // The ear checks after each frame, so the click is counted although its source may be gone by
    // the time of this line.
    EXPECT_EQ(ear.audible, 1);
    EXPECT_FALSE(find("TutorialCategoryClick")->activeSelf());
    EXPECT_TRUE(menu()->isTutorialCategoryClickShowing) << "the flag itself stays set";
    EXPECT_TRUE(toggleOf("TabNumber")->isOn);
    EXPECT_FALSE(toggleOf("TabEnglish")->isOn);
    // The open tab is pinned: tapping it again changes nothing.
    hb().runSeconds(1.1);
    // The tap does find the tab, so the unchanged click count below comes from the pinned button
    // and not from a missed target.
    ASSERT_TRUE(hb().tapObject("TabNumber"));
    EXPECT_TRUE(toggleOf("TabNumber")->isOn);
    EXPECT_EQ(ear.audible, 1);
}

// ---------------------------------------------------------------- swipes

struct SwipeCase {
    // The section the menu is in before the drag. A negative dx drags to the left, which leads to
    // the next higher section.
    int section;
    float dx;
    const char* logLine;
    // Equal to section when the swipe goes past an end; the test derives from this whether a move
    // is due.
    int expected;
    bool finger;
};

// Joins the menu fixture with a SwipeCase parameter, so one test body runs for both pointers, both
// directions and both ends.
class MenuSwipe : public MenuTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(MenuSwipe, MovesOneSectionAndStopsAtBothEnds) {
    const SwipeCase& c = GetParam();
    openMenu();
    if (c.section != 0) openSection(c.section);
    // openSection taps a tab, which clicks by itself. Only the clicks after this point belong to
    // the swipe, so the test looks at the difference.
    int clicksBefore = ear.audible;
    // Created after openSection, so that the log holds just the lines of the drag.
    LogCapture log;
    if (c.finger)
        fingerDrag(kOpenGround, c.dx, 0.25);
    else
        mouseDrag(kOpenGround, c.dx, 0.25);
    // For example, section 1 dragged by -200 expects 2, so one log line, a lock and one click are
    // due. Section 2 dragged by -200 expects 2 again, so there is no lock and no click.
    bool moves = c.expected != c.section;
    // At an end nothing locks, so every further frame of the same drag logs again.
    if (moves)
        EXPECT_EQ(log.count(c.logLine), 1);
    else
        EXPECT_GE(log.count(c.logLine), 1);
    EXPECT_EQ(menu()->currentSection, c.expected);
    EXPECT_EQ(activeDot(menu()), c.expected);
    // The drag takes a quarter of a second and the lock a full second, so after a real move the
    // lock still holds here.
    EXPECT_EQ(menu()->isSectionsSlidingActive, moves);
    EXPECT_EQ(ear.audible - clicksBefore, moves ? 1 : 0);
    hb().runSeconds(1.1);
    EXPECT_EQ(panelX(c.expected), kCentre);
    EXPECT_TRUE(toggleOf(c.expected == 0   ? "TabEnglish"
                         : c.expected == 1 ? "TabNumber"
                                           : "TabScience")
                    ->isOn);
}

// The six finger cases walk up to the right end and back down to the left end, with one swipe past
// each end. The three mouse cases repeat a move each way and the left end, since mouse and touch
// reach the menu through different input calls.
INSTANTIATE_TEST_SUITE_P(BothWays, MenuSwipe,
                         ::testing::Values(SwipeCase{0, -200, "Left-swipe", 1, true},
                                           SwipeCase{1, -200, "Left-swipe", 2, true},
                                           SwipeCase{2, -200, "Left-swipe", 2, true},
                                           SwipeCase{2, 200, "Right-swipe", 1, true},
                                           SwipeCase{1, 200, "Right-swipe", 0, true},
                                           SwipeCase{0, 200, "Right-swipe", 0, true},
                                           SwipeCase{0, -200, "Left-swipe", 1, false},
                                           SwipeCase{2, 200, "Right-swipe", 1, false},
                                           SwipeCase{0, 200, "Right-swipe", 0, false}));

// The second drag ends about 0.7 seconds after the first swipe was recognised, so it falls wholly
// inside the lock. The later half second brings the total past one second, and the third drag is
// free to move on to section 2.
TEST_F(MenuTest, ASecondSwipeWithinASecondIsIgnored) {
    openMenu();
    LogCapture log;
    fingerDrag(kOpenGround, -200, 0.2);
    ASSERT_EQ(menu()->currentSection, 1);
    hb().runSeconds(0.4);
    fingerDrag(kOpenGround, -200, 0.2);
    EXPECT_EQ(menu()->currentSection, 1);
    // Had the locked frames been examined, the second drag would have logged another line even
    // without moving.
    EXPECT_EQ(log.count("Left-swipe"), 1) << "a locked frame is not even looked at";

    hb().runSeconds(0.5);  // the lock ends one second after the first swipe
    EXPECT_FALSE(menu()->isSectionsSlidingActive);
    fingerDrag(kOpenGround, -200, 0.2);
    EXPECT_EQ(menu()->currentSection, 2);
}

// Each row breaks one condition of a swipe: enough distance, or covering it in time. The -80 row
// covers 80 pixels quickly and pins down that the distance has to be exceeded, not just reached.
// The -250 row travels far and fast, but its 0.9 seconds of rest already count against the time.
TEST_F(MenuTest, SlowAndShortDragsChangeNothing) {
    struct Drag {
        float dx;
        double seconds;
        double hold;
        const char* why;
    } drags[] = {
        {-110, 1.2, 0, "too slow to pass the distance within the swipe time"},
        {110, 1.2, 0, "slow, the other way"},
        {-250, 0.15, 0.9, "a flick after resting longer than the swipe time"},
        {-80, 0.2, 0, "not further than the swipe distance"},
        {-50, 0.1, 0, "short"},
    };
    openMenu();
    // Section 1 has a neighbour on both sides. At an end, a drag wrongly taken for a swipe would
    // leave currentSection unchanged and go unnoticed.
    openSection(1);
    LogCapture log;
    for (const auto& d : drags) {
        fingerDrag(kOpenGround, d.dx, d.seconds, d.hold);
        EXPECT_EQ(menu()->currentSection, 1) << d.why;
        mouseDrag(kOpenGround, d.dx, d.seconds, d.hold);
        EXPECT_EQ(menu()->currentSection, 1) << d.why << " (mouse)";
    }
    // No swipe may even be recognised, so the log has to stay free of both lines over the ten
    // drags.
    EXPECT_EQ(log.count("Left-swipe") + log.count("Right-swipe"), 0);
}

TEST_F(MenuTest, ASwipeThatStartsOnATileDoesNotOpenIt) {
    openMenu();
    Vec2 tile;
    ASSERT_TRUE(platform::objectScreenCentre(engine(), "Button_scn_Alphabets", tile));
    // The pointer goes from 60 right of the centre to 60 left of it. Press and release on one
    // object would normally make a click, so this shows that the swipe takes the click away.
    mouseDrag(tile + Vec2{60, 0}, -120, 0.15);  // starts and ends on the same tile
    // Gives a scene change time to happen, if the release had asked for one.
    hb().runFrames(2);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
    EXPECT_EQ(menu()->currentSection, 1);
}

TEST_F(MenuTest, ASwipeThatStartsOnATabSlidesWithoutClickingIt) {
    openMenu();
    // From section 1 the English tab can be tapped, as it is not the pinned one. A click that got
    // through would go to section 0 while the swipe goes to section 2, so the two outcomes cannot
    // be confused.
    openSection(1);
    LogCapture log;
    Vec2 tab;
    ASSERT_TRUE(platform::objectScreenCentre(engine(), "TabEnglish", tab));
    mouseDrag(tab + Vec2{100, 0}, -200, 0.15);  // starts and ends on the tab
    hb().runSeconds(1.1);
    EXPECT_EQ(log.count("Left-swipe"), 1);
    EXPECT_EQ(menu()->currentSection, 2) << "the tab's click took the menu back";
    EXPECT_TRUE(toggleOf("TabScience")->isOn);
}

// The finger has moved just 40 pixels when the touch is cancelled 250 pixels from its start. The
// jump arrives with the cancel itself, so it must not be measured as a drag.
TEST_F(MenuTest, AFingerCancelledFarAwayIsNoSwipe) {
    openMenu();
    LogCapture log;
    hb().touchDown(0, kOpenGround);
    hb().runFrames(1);
    hb().touchMove(0, kOpenGround + Vec2{-40, 0});
    hb().runFrames(1);
    // Goes to the engine's input directly because this form of touchUp takes the extra argument
    // that marks the touch as cancelled.
    engine().input().touchUp(0, kOpenGround + Vec2{-250, 0}, true);
    hb().runFrames(2);
    EXPECT_EQ(menu()->currentSection, 0);
    EXPECT_FALSE(log.contains("Left-swipe"));
}

// ---------------------------------------------------------------- hints

TEST_F(MenuTest, HintsShowOnTheFirstAndSecondStartOnly) {
    // The directory outlives the three engines booted below, so the stored prefs are what links
    // one launch to the next.
    TempDir dir;
    struct Start {
        bool alphabet, category;
    } starts[] = {{true, false}, {false, true}, {false, false}};
    for (const auto& s : starts) {
        // Class-level state would otherwise pass from one round to the next within this process,
        // which a real new launch would not allow. After the reset only the files in dir carry
        // over.
        resetAppState();
        boot(dir.path);  // a new launch on the same device
        openMenu();
        EXPECT_EQ(find("TutorialAlphabetClick")->activeSelf(), s.alphabet);
        EXPECT_EQ(find("TutorialCategoryClick")->activeSelf(), s.category);
        EXPECT_EQ(menu()->isTutorialCategoryClickShowing, s.category);
    }
    // Opens the store a second time while the last engine is still alive, so the flags must have
    // been written without waiting for a shutdown. The default of -1 tells a missing key from a
    // stored value.
    platform::Prefs stored(dir.path + "/prefs");
    EXPECT_EQ(stored.getInt("pb_tutclickalphabets", -1), 1);
    EXPECT_EQ(stored.getInt("pb_tutcategoryclickshown", -1), 1);
}

// Unlike the test above, nothing is reset or booted again: the second start comes from a reload,
// and the flag set by the first start is enough to bring up the other hint.
TEST_F(MenuTest, TheSecondHintAlsoShowsOnAReloadInTheSameRun) {
    openMenu();
    ASSERT_TRUE(find("TutorialAlphabetClick")->activeSelf());
    gm().ReloadCurrentScene();
    hb().runFrames(2);
    EXPECT_FALSE(find("TutorialAlphabetClick")->activeSelf());
    EXPECT_TRUE(find("TutorialCategoryClick")->activeSelf());
}

// ---------------------------------------------------------------- sound toggles

TEST_F(MenuTest, TheMusicToggleClicksTwiceAndTheSoundToggleOnlyWhenTurnedOn) {
    openMenu();
    ASSERT_TRUE(hb().tapObject("MusicToggle"));
    // The running total of audible clicks in this test is 2 after music off, still 2 after sound
    // off and music on, and 3 after sound on.
    EXPECT_EQ(ear.audible, 2);
    EXPECT_TRUE(SoundManager::IsMusicMuted());
    EXPECT_FALSE(toggleOf("MusicToggle")->isOn);
    // Muting sets the volume to zero and does not stop the source, which lets the music go on when
    // it is unmuted.
    EXPECT_EQ(SoundManager::GetInstance()->bgmSource()->volume(), 0);

    ASSERT_TRUE(hb().tapObject("SoundToggle"));
    EXPECT_EQ(ear.audible, 2) << "muting plays a click nobody hears";
    EXPECT_EQ(ear.silent, 1);
    EXPECT_TRUE(SoundManager::IsSFXMuted());

    ASSERT_TRUE(hb().tapObject("MusicToggle"));
    EXPECT_EQ(ear.audible, 2) << "effects are muted: both clicks are silent";
    EXPECT_FALSE(SoundManager::IsMusicMuted());

    // The click comes out at a volume above zero, so effects are already unmuted when it is
    // played.
    ASSERT_TRUE(hb().tapObject("SoundToggle"));
    EXPECT_EQ(ear.audible, 3);
    EXPECT_FALSE(SoundManager::IsSFXMuted());
    EXPECT_TRUE(toggleOf("SoundToggle")->isOn);
}

TEST_F(MenuTest, TogglesFollowTheMuteFlagsWhenTheMenuStartsAgain) {
    openMenu();
    ASSERT_TRUE(hb().tapObject("SoundToggle"));
    ASSERT_TRUE(hb().tapObject("MusicToggle"));
    // The mute flags belong to SoundManager and outlast the scene, while the toggles are built
    // anew and have to read their state from those flags.
    gm().ReloadCurrentScene();
    hb().runFrames(2);
    EXPECT_FALSE(toggleOf("SoundToggle")->isOn);
    EXPECT_FALSE(toggleOf("MusicToggle")->isOn);
    // The glyph follows the toggle.
    EXPECT_EQ(find("SoundToggle")->find("Icon")->getComponent<platform::Text>()->text,
              ui::iconGlyph(ui::Icon::SoundOff));
    // The music was not restarted by the second start.
    EXPECT_TRUE(SoundManager::GetInstance()->bgmSource()->isPlaying());
    // Still playing and still at zero: starting the menu must not bring muted music back.
    EXPECT_EQ(SoundManager::GetInstance()->bgmSource()->volume(), 0);
}

// ---------------------------------------------------------------- links, shortcut, exit

struct LinkCase {
    const char* button;
    const char* setting;  // the address setting
    const char* value;
    // What the button opens while its setting has not been given a value.
    const char* expectedDefault;
};

// With the grown-ups' question off, the links behave as they always did: one tap opens the
// page, silently.
TEST_F(MenuTest, WithTheGateOffTheFourLinksOpenTheirAddressesSilently) {
    const LinkCase cases[] = {
        {"RateButton", "url_rate", "http://127.0.0.1:9/rate", "https://pipoca.kids"},
        {"QuillowButton", "url_sibling", "http://127.0.0.1:9/quillow",
         "https://pipoca.kids/quillow"},
        {"MakerButton", "url_maker", "http://127.0.0.1:9/maker",
         "https://www.facebook.com/pipoca.kids"},
        {"PrivacyButton", "url_privacy", "http://127.0.0.1:9/privacy",
         "https://pipoca.kids/privacy"},
    };
    // Settings live on the engine, so it has to exist before the gate is turned off; openMenu then
    // uses this engine and does not boot another.
    boot();
    engine().settings().set("adult_gate", "off");
    openMenu();
    for (const auto& c : cases) {
        // Each round starts with an empty list, so the match below covers exactly its own two
        // taps, in order: first the default, then the configured value.
        hb().app().openedURLs.clear();
        ASSERT_TRUE(hb().tapObject(c.button)) << c.button;
        // Changed while the menu is already open, so the address has to be looked up at the tap
        // and not once at the start.
        engine().settings().set(c.setting, c.value);
        ASSERT_TRUE(hb().tapObject(c.button));
        EXPECT_THAT(hb().app().openedURLs, ::testing::ElementsAre(c.expectedDefault, c.value))
            << c.button;
    }
    EXPECT_EQ(ear.audible + ear.silent, 0);
    EXPECT_FALSE(hb().app().quitRequested);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
}

TEST_F(MenuTest, TheConnectDotsShortcutKeepsTheCategoryAndTheWayBack) {
    boot();
    // The tap needs a scene of this name to load. An empty one stands in if the game's scenes did
    // not register it, as the test looks only at the names and the category kept by the manager.
    if (!engine().registry().has("game4_connectthedots"))
        engine().registry().add("game4_connectthedots", [](platform::Scene&) {});
    openMenu();
    // A value other than the menu's own name, so that a shortcut which recorded the menu as the
    // way back would be noticed.
    gm().PrevSceneName = "activityselectionscreen";
    auto before = gm().currentSceneType;
    ASSERT_TRUE(hb().tapObject("ConnectDotsButton"));
    EXPECT_EQ(gm().CurrentSceneName, "game4_connectthedots");
    EXPECT_EQ(gm().PrevSceneName, "activityselectionscreen");
    EXPECT_EQ(gm().currentSceneType, before);
}

// A category whose scene the game cannot load changes nothing: the language panel then still
// reloads the menu, and the way back from the next game still leads here.
TEST_F(MenuTest, ACategoryWhoseSceneIsMissingLeavesTheAppStateAsItWas) {
    boot();
    // Taken out after boot has registered the scenes, so the tile is still built on the menu but
    // leads to a scene that cannot be loaded.
    engine().registry().remove("game9_LearnWords");
    openMenu();
    hb().runSeconds(3.0);
    // Both values are read right before the tap, since the test asks that they stay as they were,
    // whatever they are.
    auto typeBefore = gm().currentSceneType;
    std::string prevBefore = gm().PrevSceneName;
    TimedLog log;
    ASSERT_TRUE(hb().tapObject("Button_scn_LearnWords"));
    hb().runSeconds(0.5);
    // The failed load reports exactly one error, and the checks after it show that the menu's
    // records were not moved ahead of the load.
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_EQ(engine().activeSceneName(), "menuscreen");
    EXPECT_EQ(gm().CurrentSceneName, "menuscreen");
    EXPECT_EQ(gm().PrevSceneName, prevBefore);
    EXPECT_EQ(gm().currentSceneType, typeBefore);

    ASSERT_TRUE(hb().tapObject("LanguageButton"));
    hb().runSeconds(0.6);
    ASSERT_TRUE(hb().tapObject("LanguagePortuguese"));
    hb().runSeconds(0.2);
    ASSERT_TRUE(hb().tapObject("BackButton"));
    hb().runSeconds(1.0);
    // The log was started after the first opening of the menu, so the single line counted here is
    // the reload after the language change.
    EXPECT_EQ(log.count("Loaded scene menuscreen"), 1) << "the panel reloads the menu";
    EXPECT_EQ(LanguageData::currentLanguage, "POR");

    // The next activity records the menu as the way back.
    ASSERT_TRUE(hb().tapObject("Button_scn_Alphabets"));
    hb().runSeconds(0.5);
    EXPECT_EQ(gm().PrevSceneName, "menuscreen");
}

TEST_F(MenuTest, WithTheGateOffTheBackKeyAndTheExitButtonCloseTheAppAtOnce) {
    for (bool key : {true, false}) {
        // quitRequested stays with the backend and the click count with the ear. A new boot renews
        // both, so the second way out is not passed by what the first one left behind.
        resetAppState();
        boot();
        engine().settings().set("adult_gate", "off");
        openMenu();
        LogCapture log;
        if (key)
            hb().key(Key::Escape);
        else
            ASSERT_TRUE(hb().tapObject("ExitButton"));
        EXPECT_TRUE(hb().app().quitRequested);
        EXPECT_EQ(log.count("Exit Game"), 1);
        EXPECT_EQ(ear.audible, 1);
    }
}

// ---------------------------------------------------------------- panels

TEST_F(MenuTest, TheOpenLanguagePanelOwnsTheBackKeyAndThePointer) {
    openMenu();
    ASSERT_TRUE(hb().tapObject("LanguageButton"));
    // Gives the panel time to finish opening before it is used.
    hb().runSeconds(0.6);
    ASSERT_TRUE(find("LanguagePanel")->activeSelf());
    LogCapture log;
    fingerDrag(kOpenGround, -200, 0.2);  // on the shade, below the dialog
    // As long as a whole slide, so a swipe that had started behind the panel would show by now.
    hb().runSeconds(1.1);
    EXPECT_EQ(menu()->currentSection, 0);
    EXPECT_FALSE(log.contains("Left-swipe"));

    hb().key(Key::Escape);
    // The first press is used up by closing the panel and does not reach the menu's own exit
    // handling.
    EXPECT_FALSE(hb().app().quitRequested);
    EXPECT_FALSE(find("LanguagePanel")->activeSelf());
    hb().key(Key::Escape);  // closed: back asks the grown-ups' question again
    EXPECT_FALSE(hb().app().quitRequested);
    EXPECT_TRUE(menu()->adultGate->isOpen());
}

TEST_F(MenuTest, APanelAlwaysEntersFromItsOwnSide) {
    openMenu();
    openSection(2);
    // Going from section 0 to 2 jumps over section 1. Its panel has to be parked on the left by
    // now, or the direction checked below would prove nothing.
    ASSERT_EQ(panelX(1), kLeft);
    ASSERT_TRUE(hb().tapObject("TabNumber"));
    // Stops partway through the slide, where the side a panel comes from can still be seen; the
    // final positions alone would not tell.
    hb().runSeconds(0.3);
    float x = panelX(1);
    EXPECT_GT(x, kLeft);
    EXPECT_LT(x, kCentre) << "section 1 comes in from the left, not across section 2";
    EXPECT_GT(panelX(2), kCentre);
    // Together with the 0.3 seconds above this makes 1.1 seconds, the time openSection also allows
    // for a slide.
    hb().runSeconds(0.8);
    EXPECT_EQ(panelX(1), kCentre);
    EXPECT_EQ(panelX(2), kRight);
    EXPECT_EQ(panelX(0), kLeft);
}

// The taps come 0.2 seconds apart, well inside a slide of about a second, so each new slide takes
// over panels that are still moving. The last one must leave both other panels on the right,
// wherever the earlier slides were taking them.
TEST_F(MenuTest, QuickTabTapsEndOnTheLastTab) {
    openMenu();
    ASSERT_TRUE(hb().tapObject("TabNumber"));
    hb().runSeconds(0.2);
    ASSERT_TRUE(hb().tapObject("TabScience"));
    hb().runSeconds(0.2);
    ASSERT_TRUE(hb().tapObject("TabEnglish"));
    hb().runSeconds(1.2);
    EXPECT_EQ(menu()->currentSection, 0);
    EXPECT_EQ(panelX(0), kCentre);
    EXPECT_EQ(panelX(1), kRight);
    EXPECT_EQ(panelX(2), kRight);
    // Counts the tabs that are on, to catch one left on by an interrupted change.
    int on = 0;
    for (const char* t : {"TabEnglish", "TabNumber", "TabScience"}) on += toggleOf(t)->isOn;
    EXPECT_EQ(on, 1);
    EXPECT_EQ(activeDot(menu()), 0);
}

// The tiles pop in and the language dialog is opened by object and id; the hints' hands and
// glows are decorations.
TEST_F(MenuTest, EachTweenIdReachesExactlyItsObjects) {
    openMenu();
    // The language dialog shares the scale-in id with the tiles, so it goes into the list beside
    // the tiles gathered below.
    std::vector<std::string> popping = {"Dialog"};
    engine().forEachObject(
        [&](platform::GameObject* o) {
            // rfind with position 0 can match only at the start of the name, which makes this a
            // prefix test.
            if (o->name().rfind("Button_scn_", 0) == 0) popping.push_back(o->name());
        },
        false);
    // Dialog plus at least 18 tiles. Without this floor, a changed naming of the tiles would
    // shrink the expected list unnoticed.
    EXPECT_GE(popping.size(), 19u);
    expectTweenIdsReach(engine(),
                        {{ui::ids::kScaleIn, popping}, {ui::ids::kFadeIn, {"LanguagePanel"}}});
}

}  // namespace
}  // namespace pipoca::game::testing

namespace pipoca::game::testing {
namespace {

// The browser page says a language's voices could not come: the panel shows why, in that
// language, and says it once; a category still opens once the page has its pictures in, and
// its games play on without the voices, with no line per silent clip.
TEST_F(MenuTest, ALanguageWithoutVoicesSaysSoOnThePanelAndItsCategoriesStillOpen) {
    // Counts questions, not frames. The value is compared before it is lowered, so the first three
    // questions, at 3, 2 and 1, answer Loading, and from the fourth on, at 0 and below, the answer
    // is Ready.
    int framesLoading = 3;
    std::vector<std::string> asked;
    // The handler is shared by the whole process and refers to local variables of this test, so it
    // has to be taken out again before the test ends.
    platform::packages::install({[&](const std::string& key) {
                                     asked.push_back(key);
                                     return framesLoading-- > 0 ? platform::packages::State::Loading
                                                                : platform::packages::State::Ready;
                                 },
                                 nullptr});
    openMenu();
    hb().runSeconds(3.0);
    ASSERT_TRUE(hb().tapObject("LanguageButton"));
    hb().runSeconds(0.6);
    EXPECT_EQ(find("VoicesMissing")->activeSelf(), false);
    ASSERT_TRUE(hb().tapObject("LanguagePortuguese"));
    hb().runSeconds(0.2);
    EXPECT_EQ(find("VoicesMissing")->activeSelf(), false) << "nothing is missing yet";
    platform::packages::setVoicesMissing("pt", true);
    std::set<std::string> spoken;
    // Takes the place of the ear's hook, so clicks are not counted from here on. Looking after
    // each frame also catches a clip that ends before the test body gets to check.
    engine().afterTick = [&] {
        platform::GameObject* obj = engine().find("SoundManager");
        if (auto* m = obj ? obj->getComponent<SoundManager>() : nullptr)
            for (auto* s : m->sfxSources())
                if (s->clip()) spoken.insert(s->clip()->name());
    };
    hb().runSeconds(1.0);
    platform::GameObject* line = find("VoicesMissing");
    ASSERT_TRUE(line->activeSelf());
    EXPECT_EQ(line->getComponent<platform::Text>()->text,
              "As vozes ainda não chegaram. Conecte-se uma vez para baixá-las.");
    EXPECT_EQ(spoken.count("page_voices_missing"), 1u);

    ASSERT_TRUE(hb().tapObject("BackButton"));
    hb().runSeconds(1.0);
    TimedLog log;
    openSection(1);
    ASSERT_TRUE(hb().tapObject("Button_scn_Colors"));
    hb().runFrames(2);
    // The tap has been accepted, but the change of scene waits while the handler still answers
    // Loading.
    EXPECT_EQ(engine().activeSceneName(), "menuscreen") << "the category's pictures are coming";
    hb().runSeconds(0.5);
    EXPECT_EQ(engine().activeSceneName(), "activityselectionscreen");
    // The last package asked for is named after the category's tile, which shows that the wait was
    // for this category.
    EXPECT_EQ(asked.back(), "scn_Colors");
    ASSERT_TRUE(hb().tapObject("GameButton0"));
    hb().runSeconds(4.0);
    EXPECT_EQ(engine().activeSceneName(), "game1_voiceidentify");
    // The message after the check is evaluated only when the check fails, so front() is reached
    // only with at least one error in the list.
    EXPECT_EQ(log.errorCount(), 0) << log.errors().front();
    // Puts the process-wide package state back: the handler would otherwise point at variables
    // that no longer exist, and later tests would start with Portuguese voices marked as missing.
    platform::packages::install({});
    platform::packages::setVoicesMissing("pt", false);
}

}  // namespace
}  // namespace pipoca::game::testing
