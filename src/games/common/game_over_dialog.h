// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end-of-round dialog the quiz and matching games share: a line of text, zero to four
// stars that land one by one from 1.5 s (applause for four), and replay, next and close.
// In a quiz scene replay and next reload the scene; in a matching scene they hand back to the
// linked manager, which replays the set or moves on without leaving the scene. Close slides
// the panel out and, a second later, goes back to the previous scene.
//
// placeGameOverDialog builds the whole dialog in any scene; the scene then links it to its game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/handles.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/tween_ids.h"

namespace pipoca::platform {
class AudioClip;
}

namespace pipoca::game {

// What the dialog needs from a matching game that plays several sets in one scene: a replay
// flag it can set, and the slide-out after which the game shows the next (or the same) set.
class SetReplayTarget {
  public:
    virtual ~SetReplayTarget() = default;
    virtual void setReplayModeActive(bool active) = 0;
    virtual void SlideOutOptions() = 0;
};

// One star of the dialog. The star's object carries an Animation whose clip plays on landing.
class StarCollectUIScript : public platform::Component {
  public:
    platform::GameObject* CollectingStar = nullptr;
    platform::GameObject* CollectStarRays = nullptr;
    Clip collectStarSFX;

    void start() override;
    void Reset();
    // Logs "startCollect Animation" and lands the star after `delay` seconds.
    void startCollectAnimation(float delay);

  private:
    platform::Routine collect(float delay);
};

class GameOverDialogScript : public platform::Component {
  public:
    Clip clickSFX;
    Clip applaudSFX;
    platform::GameObject* gameoverDialog = nullptr;  // the panel, with its "slidein" tweens
    platform::Text* contentText = nullptr;           // may be absent
    platform::Text* bannerText = nullptr;            // the ribbon; may be absent
    std::vector<StarCollectUIScript*> collectStars;
    bool isCloseButtonClicked = false;
    SetReplayTarget* matchGameManager = nullptr;
    SetReplayTarget* matchCountGameManager = nullptr;
    // Id of the root object's own tween (forwards to open, backwards to close).
    std::string rootTweenId = ui::ids::kFadeIn;

    // numStars from 0 to 4; more than the dialog holds are not started.
    void ShowGameOverScreen(const std::string& text, int32_t numStars);
    void RestartCurrentLevel();
    void GotoNextLevel();
    void HideGameOverScreen(bool isCloseButton);
    // The dialog's own way home, since its shade covers the scene's home button.
    void GotoHomeScreen();

    // The ribbon's words for a result: encouragement for no star, praise for three or four.
    static std::string bannerFor(int32_t numStars);

    // The stars' landing delays, by award order.
    static float starDelay(int32_t index) { return 1.5f + 0.55f * static_cast<float>(index); }

  private:
    platform::Routine closeAfterSlideOut();
};

struct GameOverDialogParts {
    GameOverDialogScript* script = nullptr;
    platform::GameObject* root = nullptr;
    platform::GameObject* panel = nullptr;
    platform::Button* replayButton = nullptr;
    platform::Button* nextButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Button* homeButton = nullptr;
};

// Builds the dialog on its own canvas in front of everything (hidden until opened), with its
// sounds, and binds its three buttons. The scene links matchGameManager and friends itself.
GameOverDialogParts placeGameOverDialog(platform::Scene& scene, int sortingOrder = 50);

}  // namespace pipoca::game
