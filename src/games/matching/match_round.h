// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round both matching games play: four left and four right buttons, a choice on each side
// makes an attempt, its line grows (input waits), four attempts end the round, a countdown
// opens the game-over dialog, and the dialog's next or replay slides the set out and brings
// the next (or the same) four items. The two games differ in how they pick, judge, speak and
// celebrate; they fill in the hooks below.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_types.h"
#include "games/common/game_over_dialog.h"
#include "games/common/home_and_back.h"
#include "games/common/one_voice.h"
#include "games/matching/match_line.h"
#include "platform/math.h"
#include "platform/object.h"

namespace pipoca::platform {
class AudioClip;
class ParticleSystem;
class Text;
}  // namespace pipoca::platform

namespace pipoca::game {

class MatchGameData;
class MatchButtonBase;

class MatchRoundManager : public platform::Component,
                          public ICustomMessageTarget,
                          public SetReplayTarget,
                          public HomeAndBack {
  public:
    // What the scene was opened with; its builder sets it.
    SceneContext openedWith;
    MatchGameData* gameData = nullptr;
    platform::GameObject* nextButton = nullptr;
    platform::GameObject* replayButton = nullptr;
    platform::Text* titleText = nullptr;
    Clip SelectOptionSFX, CorrectOptionSFX, WrongOptionSFX, WrongOptionVO, gameCompleteSFX;
    platform::Color correctButtonColor = platform::Color::white();
    platform::Color wrongButtonColor = platform::Color::white();
    std::array<MatchLineScript*, 4> matchLinesArray{};
    int32_t numOfMatchesMade = 0;
    int32_t numItemsSlideOut = 0;
    platform::ParticleSystem* winParticles = nullptr;
    platform::ParticleSystem* winParticles2 = nullptr;
    GameOverDialogScript* gameOverScript = nullptr;
    bool isWinParticlesPlaying = false;
    float winParticleTimer = -1;
    int32_t leftClickedID = -1;
    int32_t rightClickedID = -1;
    std::vector<int32_t> leftMatchIDArray, rightMatchIDArray;
    std::vector<int32_t> currentLeftIDArray = std::vector<int32_t>(4);
    std::vector<int32_t> currentRightIDArray = std::vector<int32_t>(4);
    int32_t currentSet = 0;
    int32_t numStarsRemaining = 3;
    int32_t maxNumOfSets = 0;
    platform::Text* scoreText = nullptr;
    int32_t roundScore = 0;
    bool isLineAnimationPlaying = false;
    bool isReplayModeActive = false;
    // A slide-out is under way: a second one (a double tap on the dialog) is ignored.
    bool isSlidingOut = false;
    OneVoiceAtATime titleVoice;

    void update() override;

    void OnMatchButtonClick(int32_t buttonID, bool isLeftMatchButton);
    void LineAnimationEnd() override;
    void SlideOutOptions() override;
    void ReplayCurrentSet();
    void OnSlideOutCompleteCallback();
    void setReplayModeActive(bool active) override;
    // The title was tapped: the game's introduction says aloud what the title asks, once at a
    // time however often it is tapped.
    void PlayTitleVoice();

    // The score line and the dialog's text in the child's language, as the identify game
    // words them; the English texts are the ones the games always had.
    static std::string scoreLabel(int32_t score);
    static std::string finalScoreText(int32_t score);
    // The set's two columns in new row orders, so that at most one row shows the same item on
    // both sides (the first such row is kept, each later one is broken up).
    static void shuffleSet(std::vector<int32_t>& left, std::vector<int32_t>& right);
    // The forward swap shuffle of the play order over [i, n), the same swaps on both arrays.
    static void shufflePlayOrder(std::vector<int32_t>& left, std::vector<int32_t>& right);

  protected:
    virtual MatchButtonBase* leftButton(int32_t row) const = 0;
    virtual MatchButtonBase* rightButton(int32_t row) const = 0;
    // The match game logs each choice; the counting game does not.
    virtual bool logsChoices() const { return true; }
    // A left button was chosen: speak its item if the game does.
    virtual void onLeftChosen(int32_t buttonID) { (void)buttonID; }
    virtual bool isRightPair(int32_t L, int32_t R) const { return L == R; }
    // A right pair, after the right effect was queued: the game's voice, if any.
    virtual void onRightPair(int32_t L) { (void)L; }
    // A right button was tapped, after whatever the tap did to the round; `wrongPair` when it
    // made a wrong attempt (whose voice is already speaking).
    virtual void onRightTapped(int32_t buttonID, bool wrongPair) {
        (void)buttonID;
        (void)wrongPair;
    }
    virtual void PlayWinParticles() = 0;
    // Start delay of winParticles once the dialog opens.
    virtual float dialogParticleDelay() const { return 0.75f; }
    virtual void ShowNextSetOfOptions() = 0;
    virtual void SetMatchImages() = 0;

    void resetPlayOrder();
    void GetCurrentSetOfItems();
    void ShuffleCurrentSet() { shuffleSet(currentLeftIDArray, currentRightIDArray); }
    void checkForMatch();
    void OnMatchFound(bool isRightMatch);
    void ShowGameOverScreen();
    void setScoreText(int32_t score);
    void hide(platform::GameObject* obj);
    // Enables, resets and slides in both buttons of every row.
    void slideInButtons();
};

}  // namespace pipoca::game
