// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match game: four items of the category on the left as pictures, the same four on the
// right in another order as pictures or written names. Tap a left card then a right one, or
// press on a left card and slide onto a right one; each attempt draws its line and takes both
// cards out of play, and four attempts end the round in the game-over dialog (one star per
// right pair). Next brings the following set of a random play order, replay the same four
// reshuffled; after the last set a new order begins. A hand shows how, once ever.

#include <array>
#include <cstdint>

#include "app/scene_types.h"
#include "games/matching/match_buttons.h"
#include "games/matching/match_round.h"
#include "platform/routine.h"

namespace pipoca::platform {
class AudioSource;
}

namespace pipoca::game {

// The hand that shows the very first game how to join a pair; its scene animation drives it.
class MatchGameTutorial : public platform::Component {
  public:
    platform::GameObject* HandIcon = nullptr;
    platform::GameObject* ClickCircleIcon = nullptr;

    void SetPosition(float x, float y);
    // Shows the hand and the circle and restarts their "click" tweens.
    void ShowClickAnim();
    void OnAnimComplete();
};

class MatchGameManager : public MatchRoundManager {
  public:
    Clip CongratsVO, TryAgainVO;
    std::array<MatchButtonScript*, 4> leftMatchButtons{};
    std::array<MatchButtonScript*, 4> rightMatchButtons{};
    platform::AudioSource* voiceoverAudioSource = nullptr;
    bool isTouchDown = false;
    platform::GameObject* MatchGameTutorial = nullptr;

    bool IsTouchDown() const { return isTouchDown; }
    void IsTouchDown(bool down) { isTouchDown = down; }

    void start() override;
    void update() override;

    // Whether {L, R} is a right pair: the same item, or items 26 and 27 standing for 0 and 1.
    static bool isPartner(int32_t L, int32_t R);
    // The title of the category in the current language.
    static const std::string& titleFor(SceneTypes::eSceneType category);

  protected:
    MatchButtonBase* leftButton(int32_t row) const override;
    MatchButtonBase* rightButton(int32_t row) const override;
    void onLeftChosen(int32_t buttonID) override;
    bool isRightPair(int32_t L, int32_t R) const override { return isPartner(L, R); }
    void onRightPair(int32_t L) override;
    void onRightTapped(int32_t buttonID, bool wrongPair) override;
    void PlayWinParticles() override;
    void ShowNextSetOfOptions() override;
    void SetMatchImages() override;

  private:
    void ShuffleMatchIDArray() { shufflePlayOrder(leftMatchIDArray, rightMatchIDArray); }
    void adjustButtons();
    void playVoice(const Clip& clip, float delay = 0);
    platform::Routine ShowTutorial(float delay);

    SceneTypes::eSceneType category_ = SceneTypes::eSceneType::scn_Numbers;
};

}  // namespace pipoca::game
