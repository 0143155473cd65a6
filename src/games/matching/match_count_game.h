// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counting match game: the match game for numbers, walking the numbers in order. Each set
// is four consecutive items (a group of things on the left, its number on the right, in other
// rows); the first set is chosen at random and next moves to the following four, back to the
// first after the last. Tap only, no tutorial; a right pair speaks its number, and the score
// label shows the running total of the sets left through next when a set begins.

#include <array>
#include <cstdint>

#include "games/matching/match_buttons.h"
#include "games/matching/match_round.h"

namespace pipoca::game {

class MatchCountGameManager : public MatchRoundManager {
  public:
    std::array<MatchCountButtonScript*, 4> leftMatchButtons{};
    std::array<MatchCountButtonScript*, 4> rightMatchButtons{};
    int32_t totalScore = 0;

    void start() override;

  protected:
    MatchButtonBase* leftButton(int32_t row) const override;
    MatchButtonBase* rightButton(int32_t row) const override;
    bool logsChoices() const override { return false; }
    void onRightPair(int32_t L) override;
    void onRightTapped(int32_t buttonID, bool wrongPair) override;
    void PlayWinParticles() override;
    float dialogParticleDelay() const override { return 1.25f; }
    void ShowNextSetOfOptions() override;
    void SetMatchImages() override;
};

}  // namespace pipoca::game
