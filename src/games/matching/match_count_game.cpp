// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/matching/match_count_game.h"

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "content/match_game_data.h"
#include "platform/audio_clip.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace pipoca::game {

using platform::Log;
using Scene = SceneTypes::eSceneType;

MatchButtonBase* MatchCountGameManager::leftButton(int32_t row) const {
    return row >= 0 && row < 4 ? leftMatchButtons[static_cast<size_t>(row)] : nullptr;
}

MatchButtonBase* MatchCountGameManager::rightButton(int32_t row) const {
    return row >= 0 && row < 4 ? rightMatchButtons[static_cast<size_t>(row)] : nullptr;
}

void MatchCountGameManager::start() {
    setInGameMusicLevel();
    if (titleText) titleText->text = text("match_count.title");
    hide(nextButton);
    hide(replayButton);
    int32_t n = gameData ? gameData->numOfItems : 0;
    Log::info("numItems " + std::to_string(n));
    maxNumOfSets = n / 4;
    // Not a whole set to join (the catalogue refused a short category): no cards, no voice.
    if (maxNumOfSets <= 0) {
        Log::info("MatchCountGameManager: nothing to play in this category");
        return;
    }
    // Any set but the last can come first.
    currentSet = platform::Random::Range(0, maxNumOfSets - 1);
    resetPlayOrder();
    for (auto* b : leftMatchButtons)
        if (b) b->setGameManager(this);
    for (auto* b : rightMatchButtons)
        if (b) b->setGameManager(this);
    GetCurrentSetOfItems();
    ShuffleCurrentSet();
    SetMatchImages();
    SoundManager::PlayDelayedSFX(gameData ? gameData->GetIntroVO() : nullptr, 1.0f, true);
}

void MatchCountGameManager::onRightPair(int32_t L) {
    if (openedWith.category != Scene::scn_Numbers || !gameData) return;
    if (Clip clip = gameData->GetAudioClip(L)) SoundManager::PlaySFX(clip, true);
}

void MatchCountGameManager::onRightTapped(int32_t buttonID, bool wrongPair) {
    // A number card says its number when tapped, so a child who does not know the numerals yet
    // can still count and join; a right pair says it already, a wrong one after its voice.
    if (openedWith.category != Scene::scn_Numbers || !gameData) return;
    if (!wrongPair && rightClickedID >= 0) return;
    float delay =
        wrongPair && WrongOptionVO ? static_cast<float>(WrongOptionVO->length()) + 0.1f : 0;
    SoundManager::PlayDelayedSFX(gameData->GetAudioClip(buttonID), delay, true);
}

void MatchCountGameManager::PlayWinParticles() {
    if (roundScore > 0) {
        if (winParticles) winParticles->Play();
        if (winParticles2) winParticles2->Play();
    }
    // Set at a score of nought too: the 1.25 seconds run even when nothing bursts.
    isWinParticlesPlaying = true;
    winParticleTimer = 1.25f;
}

void MatchCountGameManager::ShowNextSetOfOptions() {
    // Replay drops the round's score and keeps the set. With 3 right and then next, the total
    // becomes 3; with 3 right and then replay, it stays as it was. The flag is used up here, so
    // the following call moves on unless it is set again.
    if (isReplayModeActive) {
        isReplayModeActive = false;
    } else {
        totalScore += roundScore;
        currentSet += 1;
    }
    roundScore = 0;
    // A set begins with the running total, whether replayed or next.
    setScoreText(totalScore);
    if (currentSet >= maxNumOfSets) {
        // Back to the first set, but totalScore is kept, so the sum goes on growing through the
        // next pass.
        currentSet = 0;
        resetPlayOrder();
    }
    GetCurrentSetOfItems();
    ShuffleCurrentSet();
    SetMatchImages();
}

void MatchCountGameManager::SetMatchImages() {
    for (int32_t i = 0; i < 4; ++i) {
        MatchCountButtonScript* l = leftMatchButtons[static_cast<size_t>(i)];
        MatchCountButtonScript* r = rightMatchButtons[static_cast<size_t>(i)];
        if (!l || !r || !gameData) continue;
        int32_t li = currentLeftIDArray[static_cast<size_t>(i)];
        int32_t ri = currentRightIDArray[static_cast<size_t>(i)];
        l->setButtonID(li);
        l->SetSprite(gameData->GetBaseSprite(li));
        r->setButtonID(ri);
        r->SetSprite(gameData->GetMatchSprite(ri));
    }
    slideInButtons();
}

}  // namespace pipoca::game
