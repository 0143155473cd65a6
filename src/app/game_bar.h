// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar every game scene shares: home and back on the left, the repeat-voice speaker in the
// middle, the score pill on the right, an optional title, the next button at the bottom right
// and, on paging screens, the previous button facing it, in one position and size in every
// scene. placeGameBar places the parts a scene asks
// for and hands them back; the scene binds their buttons to its controller.
//
// Below it, the few lines every game controller repeats: the in-game music level, the back
// key and click-then-navigate. It is made of the kit (ui/) and the app's services (sound,
// navigation), so it sits in the app layer, for game scenes and menus alike.

#include <functional>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/kit.h"
#include "ui/tween_builder.h"

namespace pipoca::platform {
class AudioClip;
}

namespace pipoca::game {

struct GameBarOptions {
    bool home = true;
    bool back = true;
    bool repeatVoice = false;  // the speaker that says the question again
    bool score = false;        // the pill with a star and the score line
    bool next = false;         // hidden until the controller shows it
    bool previous = false;     // the paging screens' way back, at the bottom left
    platform::Color previousColor = ui::palette::purple;
    std::string scoreText = "Score - 0";
    std::string title;  // empty: no title ribbon
    // The next button's pop-in, restarted by the controller by object and id each time it
    // shows the button.
    std::string nextTweenId = ui::ids::kScaleIn;
};

// The parts placed (null for what was not asked for). Names of the objects, for scripts and
// tests: "HomeButton", "BackButton", "RepeatVoiceButton", "ScorePill" with "ScoreText",
// "TitleRibbon" with "Title", "NextButton", "PrevButton".
struct GameBar {
    platform::GameObject* home = nullptr;
    platform::GameObject* back = nullptr;
    platform::GameObject* repeatVoice = nullptr;
    platform::GameObject* scorePill = nullptr;
    platform::Text* scoreText = nullptr;
    platform::GameObject* titleRibbon = nullptr;
    platform::Text* title = nullptr;
    platform::GameObject* next = nullptr;
    platform::TweenAnimation* nextPop = nullptr;
    platform::GameObject* previous = nullptr;

    // The Button of a part (which must have been placed).
    static platform::Button* button(platform::GameObject* part);
    // Binds fn to the part's click, if the part was placed.
    static void onClick(platform::GameObject* part, std::function<void()> fn);
};

// Binds the bar's home and back buttons (where placed) to a controller's GotoHomeScreen and
// GotoPreviousScreen, the handlers every scene's bar leads to. A controller with no home
// handler is for a bar without home (the activity selection's, whose back is the way home).
template <class Controller>
void bindHomeAndBack(const GameBar& bar, Controller* controller) {
    if constexpr (requires { controller->GotoHomeScreen(); })
        GameBar::onClick(bar.home, [controller] { controller->GotoHomeScreen(); });
    else if (bar.home)
        platform::Log::error("the bar's home button leads nowhere: its controller has no home");
    GameBar::onClick(bar.back, [controller] { controller->GotoPreviousScreen(); });
}

// Places the asked-for parts on `canvas` (a 1280 x 720 canvas of the scene). Without home,
// back takes its corner. With a title, the ribbon takes the top centre and the speaker moves
// beside the back button.
GameBar placeGameBar(platform::Scene& scene, platform::GameObject* canvas,
                     const GameBarOptions& options = {});

// The friendly card a game shows in place of its items while it has none to play (the Hindi
// screens, or a category whose content is incomplete); the bar still leads home.
platform::GameObject* placeComingSoonCard(platform::Scene& scene, platform::GameObject* canvas);

// ---- controller helpers

// The music at its in-game level; a game scene's manager calls it when it starts.
void setInGameMusicLevel();
// The music at the menus' level.
void setMenuMusicLevel();
// Whether the device's back key (Escape on a keyboard) went down this frame, on a screen that
// is not already leaving.
bool backKeyPressed();
// Plays the click (an effect, not a voice), then navigates at once; nothing on a screen that
// is already leaving.
void clickThen(const std::shared_ptr<platform::AudioClip>& click, const std::function<void()>& go);
// The same, to the menu or to the previous scene through the app state.
void clickThenGoHome(const std::shared_ptr<platform::AudioClip>& click);
void clickThenGoBack(const std::shared_ptr<platform::AudioClip>& click);

}  // namespace pipoca::game
