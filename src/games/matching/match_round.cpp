// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/matching/match_round.h"

#include <utility>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "content/match_game_data.h"
#include "games/matching/match_buttons.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace pipoca::game {

using platform::Log;
using platform::Random;

std::string MatchRoundManager::scoreLabel(int32_t score) {
    return textWith("match.score", {{"score", std::to_string(score)}});
}

std::string MatchRoundManager::finalScoreText(int32_t score) {
    return textCount("match.final_score", score);
}

// Each swap is applied to both lists at the same index, so entries that shared an index still
// share one afterwards: {0,1,2} in both may become {2,1,0} in both. Only the length common to both
// lists is shuffled; a longer list keeps its tail.
void MatchRoundManager::shufflePlayOrder(std::vector<int32_t>& left, std::vector<int32_t>& right) {
    int32_t n = static_cast<int32_t>(std::min(left.size(), right.size()));
    for (int32_t i = 0; i < n; ++i) {
        int32_t j = Random::Range(i, n);
        std::swap(left[i], left[j]);
        std::swap(right[i], right[j]);
    }
}

// Mixes the two columns independently, then leaves at most one row whose two sides are equal,
// provided the four values are distinct. Lists shorter than four are left as they are.
void MatchRoundManager::shuffleSet(std::vector<int32_t>& left, std::vector<int32_t>& right) {
    if (left.size() < 4 || right.size() < 4) return;
    for (int32_t i = 0; i < 4; ++i) std::swap(left[i], left[Random::Range(i, 4)]);
    for (int32_t i = 0; i < 4; ++i) std::swap(right[i], right[Random::Range(i, 4)]);
    int32_t allowance = 1;
    for (int32_t r = 0; r < 4; ++r) {
        if (left[r] != right[r]) continue;
        // The first equal row uses up the allowance and stays. For left {0,1,2,3} and right
        // {0,1,3,2}, row 0 is kept and row 1 is swapped; with k = 2 the right column becomes
        // {0,3,1,2}.
        if (--allowance >= 0) continue;
        int32_t k = Random::Range(0, 4);
        // A row swapped with itself would stay equal, so the next row is taken instead, with row 3
        // wrapping to row 0.
        if (k == r) k = r + 1 == 4 ? 0 : r + 1;
        std::swap(right[r], right[k]);
    }
}

// Both lists restart as 0 to n-1, so equal indexes pair up until a shuffle. Without game data they
// are empty, and GetCurrentSetOfItems then fills the set with -1.
void MatchRoundManager::resetPlayOrder() {
    int32_t n = gameData ? gameData->numOfItems : 0;
    leftMatchIDArray.resize(static_cast<size_t>(n));
    rightMatchIDArray.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) leftMatchIDArray[i] = rightMatchIDArray[i] = i;
}

// Copies the block of four that starts at 4 * currentSet. Set 2 reads entries 8 to 11; with only
// ten entries, the last two become -1.
void MatchRoundManager::GetCurrentSetOfItems() {
    auto at = [](const std::vector<int32_t>& v, int32_t i) {
        return i >= 0 && i < static_cast<int32_t>(v.size()) ? v[i] : -1;
    };
    currentLeftIDArray.resize(4);
    currentRightIDArray.resize(4);
    for (int32_t k = 0; k < 4; ++k) {
        currentLeftIDArray[k] = at(leftMatchIDArray, 4 * currentSet + k);
        currentRightIDArray[k] = at(rightMatchIDArray, 4 * currentSet + k);
    }
}

void MatchRoundManager::slideInButtons() {
    for (int32_t i = 0; i < 4; ++i)
        for (MatchButtonBase* b : {leftButton(i), rightButton(i)}) {
            if (!b) continue;
            // Buttons are disabled as their pairs finish, so each one has to be enabled again for
            // the new set.
            b->EnableButton();
            b->Reset(true);
            b->StartTweenSlideIn();
        }
}

void MatchRoundManager::hide(platform::GameObject* obj) {
    if (obj) obj->SetActive(false);
}

void MatchRoundManager::setScoreText(int32_t score) {
    if (scoreText) scoreText->text = scoreLabel(score);
}

// A left choice comes first and can be changed until a right one is made, which completes the
// pair. Taps are dropped while a line is growing or the win particles are playing.
void MatchRoundManager::OnMatchButtonClick(int32_t buttonID, bool isLeftMatchButton) {
    if (isLineAnimationPlaying || isWinParticlesPlaying) return;
    if (isLeftMatchButton) {
        if (logsChoices()) Log::info("Left Button Check " + std::to_string(leftClickedID));
        // The earlier choice is released before the new row is looked up, so an unknown buttonID
        // leaves nothing chosen on the left.
        if (leftClickedID >= 0) {
            if (auto* b = leftButton(leftClickedID)) b->Reset(true);
            leftClickedID = -1;
        }
        // leftClickedID and rightClickedID hold rows from 0 to 3, or -1 for none, not the buttonID
        // that the tap brings.
        int32_t row = -1;
        for (int32_t i = 0; i < 4 && row < 0; ++i)
            if (leftButton(i) && leftButton(i)->buttonID == buttonID) row = i;
        if (row < 0) return;
        leftClickedID = row;
        leftButton(row)->Highlight();
        onLeftChosen(buttonID);
        SoundManager::PlaySFX(SelectOptionSFX, false);
        checkForMatch();
    } else {
        if (logsChoices()) Log::info("Right Button Check " + std::to_string(rightClickedID));
        // A right tap with no left choice, or with a right one already standing, is only reported;
        // it neither highlights nor judges anything.
        if (leftClickedID < 0 || rightClickedID >= 0) {
            onRightTapped(buttonID, false);
            return;
        }
        int32_t row = -1;
        for (int32_t i = 0; i < 4 && row < 0; ++i)
            if (rightButton(i) && rightButton(i)->buttonID == buttonID) row = i;
        if (row < 0) return;
        rightClickedID = row;
        rightButton(row)->Highlight();
        checkForMatch();
        // The chosen rows are cleared in LineAnimationEnd, not in checkForMatch, so the left row
        // can still be read here. The flag passed on is true for a wrong pair.
        int32_t L = leftButton(leftClickedID)->buttonID;
        onRightTapped(buttonID, !isRightPair(L, buttonID));
    }
}

void MatchRoundManager::PlayTitleVoice() {
    titleVoice.say(gameData ? gameData->GetIntroVO() : nullptr);
}

// Called after a choice on either side, and returns until both rows are set. The pair is judged by
// the two buttonIDs, not by the rows.
void MatchRoundManager::checkForMatch() {
    Log::info("checkForMatch");
    if (leftClickedID < 0 || rightClickedID < 0) return;
    int32_t L = leftButton(leftClickedID)->buttonID;
    int32_t R = rightButton(rightClickedID)->buttonID;
    if (isRightPair(L, R)) {
        Log::info("Match Found");
        SoundManager::PlayDelayedSFX(CorrectOptionSFX, 0.5f, false);
        onRightPair(L);
        OnMatchFound(true);
    } else {
        Log::info("Wrong Match");
        SoundManager::PlaySFX(WrongOptionSFX, false);
        SoundManager::PlaySFX(WrongOptionVO, true);
        OnMatchFound(false);
    }
}

void MatchRoundManager::OnMatchFound(bool isRightMatch) {
    // Blocks further taps until the line reports back through LineAnimationEnd.
    isLineAnimationPlaying = true;
    if (MatchLineScript* line = matchLinesArray[static_cast<size_t>(leftClickedID)]) {
        // The line works out its angle and length from this row, so it must be set before the
        // animation starts.
        line->rightMatchButtonPos = rightClickedID;
        line->StartCorrectAnimation(isRightMatch);
    }
    platform::Color c = isRightMatch ? correctButtonColor : wrongButtonColor;
    leftButton(leftClickedID)->setColor(c);
    rightButton(rightClickedID)->setColor(c);
    // Wrong pairs count towards the end of the round too, but only right ones score: three right
    // and one wrong give 4 matches and a score of 3.
    numOfMatchesMade += 1;
    if (isRightMatch) roundScore += 1;
    setScoreText(roundScore);
}

void MatchRoundManager::LineAnimationEnd() {
    Log::info("Animation End called");
    isLineAnimationPlaying = false;
    // The pair's buttons are disabled whether it was right or wrong, so each row is played once
    // per round. This needs both rows, hence they are cleared only afterwards.
    if (leftClickedID >= 0 && rightClickedID >= 0) {
        for (MatchButtonBase* b : {leftButton(leftClickedID), rightButton(rightClickedID)}) {
            b->Reset(false);
            b->DisableButton();
        }
    }
    leftClickedID = rightClickedID = -1;
    // The fourth finished pair ends the round; the count returns to zero for the next set.
    if (numOfMatchesMade > 3) {
        numOfMatchesMade = 0;
        PlayWinParticles();
    }
}

void MatchRoundManager::update() {
    if (isWinParticlesPlaying) {
        winParticleTimer -= platform::Time::deltaTime();
        if (winParticleTimer < 0) {
            winParticleTimer = -1;
            // The flag is cleared as the timer runs below zero, so the dialog opens once rather
            // than on every later frame.
            isWinParticlesPlaying = false;
            ShowGameOverScreen();
        }
    }
    if (backKeyPressed()) GotoPreviousScreen();
}

void MatchRoundManager::ShowGameOverScreen() {
    Log::info("Game End");
    // A round with no right pair skips these particles, but the jingle and the dialog still
    // follow.
    if (roundScore > 0 && winParticles) {
        winParticles->Play();
        winParticles->startDelay = dialogParticleDelay();
    }
    numStarsRemaining = roundScore;
    SoundManager::PlaySFX(gameCompleteSFX, false);
    if (gameOverScript)
        gameOverScript->ShowGameOverScreen(finalScoreText(roundScore), numStarsRemaining);
}

void MatchRoundManager::SlideOutOptions() {
    // A second request during the slide would start the card tweens again and upset the count kept
    // in OnSlideOutCompleteCallback.
    if (isSlidingOut) return;
    isSlidingOut = true;
    hide(nextButton);
    hide(replayButton);
    for (int32_t i = 0; i < 4; ++i) {
        if (auto* b = leftButton(i)) b->StartTweenSlideOut();
        if (auto* b = rightButton(i)) b->StartTweenSlideOut();
        if (matchLinesArray[static_cast<size_t>(i)])
            matchLinesArray[static_cast<size_t>(i)]->ScaleDownTween();
    }
}

void MatchRoundManager::setReplayModeActive(bool active) {
    // The first choice made on the dialog stands until its set is shown.
    if (isSlidingOut) return;
    isReplayModeActive = active;
}

void MatchRoundManager::ReplayCurrentSet() {
    // The mode has to be set before the slide starts, because setReplayModeActive ignores changes
    // once isSlidingOut is true.
    setReplayModeActive(true);
    SlideOutOptions();
}

void MatchRoundManager::OnSlideOutCompleteCallback() {
    numItemsSlideOut += 1;
    // Four rows of two cards make eight calls, and the eighth brings the next set. The counter and
    // isSlidingOut are reset first, so the new set starts with a fresh count and can slide out in
    // its turn.
    if (numItemsSlideOut > 7) {
        numItemsSlideOut = 0;
        isSlidingOut = false;
        Log::info("Show Next Set");
        ShowNextSetOfOptions();
    }
}

}  // namespace pipoca::game
