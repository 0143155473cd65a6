// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/matching/match_game.h"

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "content/match_game_data.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Engine;
using platform::Log;
using Scene = SceneTypes::eSceneType;

// ---- tutorial ----

void MatchGameTutorial::SetPosition(float x, float y) {
    gameObject()->setPosition({x, y, 0});
}

void MatchGameTutorial::ShowClickAnim() {
    for (auto* o : {HandIcon, ClickCircleIcon}) {
        if (!o) continue;
        o->SetActive(true);
        // Restarted per object, so "click" tweens on other objects are left alone.
        Engine::get().tweens().restart(o, ui::ids::kClick);
    }
}

void MatchGameTutorial::OnAnimComplete() {
    if (HandIcon) HandIcon->SetActive(false);
    if (ClickCircleIcon) ClickCircleIcon->SetActive(false);
}

// ---- manager ----

bool MatchGameManager::isPartner(int32_t L, int32_t R) {
    if (L == R) return true;
    // Accepts both orders, because the alphabet's columns can be swapped: (0, 26) and (26, 0) both
    // match, while (26, 27) and (0, 1) do not.
    auto pair = [&](int32_t a, int32_t b) { return (L == a && R == b) || (L == b && R == a); };
    return pair(0, 26) || pair(1, 27);
}

const std::string& MatchGameManager::titleFor(Scene category) {
    switch (category) {
        case Scene::scn_Colors:
            return text("match.title.colors");
        case Scene::scn_Animals:
            return text("match.title.young_ones");
        case Scene::scn_Shapes:
            return text("match.title.sides");
        case Scene::scn_Alphabets:
            return text("match.title.letters");
        default:
            return text("match.title.name");
    }
}

MatchButtonBase* MatchGameManager::leftButton(int32_t row) const {
    return row >= 0 && row < 4 ? leftMatchButtons[static_cast<size_t>(row)] : nullptr;
}

MatchButtonBase* MatchGameManager::rightButton(int32_t row) const {
    return row >= 0 && row < 4 ? rightMatchButtons[static_cast<size_t>(row)] : nullptr;
}

void MatchGameManager::adjustButtons() {
    for (int32_t i = 0; i < 4; ++i) {
        MatchButtonScript* l = leftMatchButtons[static_cast<size_t>(i)];
        MatchButtonScript* r = rightMatchButtons[static_cast<size_t>(i)];
        // Set before the check for a full row, so a card without a partner still has its manager.
        if (l) l->setGameManager(this);
        if (r) r->setGameManager(this);
        if (!l || !r) continue;
        // The categories that call SetAsTextOption here must be the ones isTextCategory names:
        // SetMatchImages uses that to choose between text and sprite, and a sprite given to a
        // written-name card would land on a hidden image. Categories without a case keep the sizes
        // the scene gave them.
        switch (category_) {
            case Scene::scn_Colors:
                l->SetRectTransformSize(8, 8);
                r->SetRectTransformSize(8, 8);
                break;
            case Scene::scn_Animals:
                l->SetRectTransformSize(12, 12);
                r->SetRectTransformSize(12, 12);
                break;
            case Scene::scn_Fruits:
            case Scene::scn_Vegetables:
            case Scene::scn_Flowers:
                l->SetRectTransformSize(12, 12);
                r->SetAsTextOption();
                break;
            case Scene::scn_BodyParts:
                l->SetAsSquare();
                l->SetRectTransformSize(5, 5);
                l->SetImageScale(0.8f);
                r->SetAsTextOption();
                break;
            case Scene::scn_Shapes:
                l->SetRectTransformSize(10, 10);
                break;
            default:
                break;
        }
    }
}

void MatchGameManager::start() {
    category_ = openedWith.category;

    setInGameMusicLevel();
    hide(nextButton);
    hide(replayButton);
    int32_t n = gameData ? gameData->numOfItems : 0;
    Log::info("numItems " + std::to_string(n));
    maxNumOfSets = n / 4;
    resetPlayOrder();
    adjustButtons();
    if (titleText) titleText->text = titleFor(category_);
    // Not a whole set to join (the catalogue refused a short category): no cards, no voice.
    if (maxNumOfSets <= 0) {
        Log::info("MatchGameManager: nothing to play in this category");
        return;
    }

    ShuffleMatchIDArray();
    GetCurrentSetOfItems();
    ShuffleCurrentSet();
    SetMatchImages();

    auto& prefs = Engine::get().prefs();
    const std::string& key = GameManagerScript::Instance().saveprefix_tutMatchGameTutorialShown;
    if (prefs.getInt(key, -1) <= 0) {
        // Stored first, so leaving before the hand shows still counts as having seen it.
        prefs.setInt(key, 1);
        prefs.save();
        platform::startRoutine(this, ShowTutorial(1.25f));
    }
    SoundManager::PlayDelayedSFX(gameData ? gameData->GetIntroVO() : nullptr, 1.0f, true);
}

platform::Routine MatchGameManager::ShowTutorial(float delay) {
    co_await platform::wait(delay);
    if (MatchGameTutorial) MatchGameTutorial->SetActive(true);
}

void MatchGameManager::update() {
    // A press whose release never reached its button (it went out of play meanwhile) is over
    // once nothing holds the screen, so a hovering mouse never chooses.
    auto& input = Engine::get().input();
    // OnPointerEnter chooses cards for as long as this flag is up, so it is dropped only when
    // mouse and touch both report nothing.
    if (isTouchDown && !input.pointerHeld() && input.touchCount() == 0 && !input.pointerDown())
        isTouchDown = false;
    MatchRoundManager::update();
}

void MatchGameManager::playVoice(const Clip& clip, float delay) {
    if (!clip || !voiceoverAudioSource) return;
    voiceoverAudioSource->Stop();
    voiceoverAudioSource->setClip(clip);
    Log::info("Audio Clip Play " + clip->name());
    if (delay > 0)
        voiceoverAudioSource->PlayDelayed(delay);
    else
        voiceoverAudioSource->Play();
}

void MatchGameManager::onRightTapped(int32_t buttonID, bool wrongPair) {
    // A child who cannot read hears a name or letter card when it is tapped: before choosing a
    // picture, to find the one it wants, or as it joins one. After a wrong join the name waits
    // for the wrong voice to finish.
    // The colour match's objects say what they are ("banana", not its colour, which is the
    // answer); the young animals say the young one's name.
    const bool letters = category_ == Scene::scn_Alphabets;
    const bool sides = category_ == Scene::scn_Shapes;  // each card shows a number of sides
    const bool young = category_ == Scene::scn_Animals;
    const bool colours = category_ == Scene::scn_Colors;
    if (!gameData ||
        !(letters || sides || young || colours || MatchGameData::isTextCategory(category_)))
        return;
    // A right pair of letters or young animals says its name already; a colour was just said
    // by the splat chosen.
    if ((letters || young || colours) && !wrongPair && rightClickedID >= 0) return;
    float delay =
        wrongPair && WrongOptionVO ? static_cast<float>(WrongOptionVO->length()) + 0.1f : 0;
    playVoice(sides || young || colours ? gameData->GetMatchAudioClip(buttonID)
                                        : gameData->GetAudioClip(buttonID),
              delay);
}

void MatchGameManager::onLeftChosen(int32_t buttonID) {
    if (!gameData) return;
    playVoice(gameData->GetAudioClip(buttonID));
}

void MatchGameManager::onRightPair(int32_t L) {
    if (!gameData) return;
    // Other categories add nothing here, having already spoken on the left card. Animals speak
    // twice: the item's name on the left card, then the match's name for a right pair.
    if (category_ == Scene::scn_Alphabets)
        playVoice(gameData->GetAudioClip(L));
    else if (category_ == Scene::scn_Animals)
        playVoice(gameData->GetMatchAudioClip(L));  // the young one's name
}

void MatchGameManager::PlayWinParticles() {
    // Four right pairs bring bursts, praise and a 1.25 second wait; two or three pass quietly
    // after 0.5; none or one gets the try-again voice and the same 0.5.
    if (roundScore >= 4) {
        if (winParticles) winParticles->Play();
        if (winParticles2) winParticles2->Play();
        SoundManager::PlaySFX(CongratsVO, true);
        winParticleTimer = 1.25f;
    } else if (roundScore >= 2) {
        winParticleTimer = 0.5f;
    } else {
        SoundManager::PlaySFX(TryAgainVO, true);
        winParticleTimer = 0.5f;
    }
    isWinParticlesPlaying = true;
}

void MatchGameManager::ShowNextSetOfOptions() {
    // Replay keeps both currentSet and the play order, so the same four items return and only
    // their rows are mixed again.
    if (isReplayModeActive) {
        isReplayModeActive = false;
    } else {
        currentSet += 1;
    }
    // A new set starts at nought, whether replayed or next.
    roundScore = 0;
    setScoreText(0);
    // With 6 sets, leaving set 5 makes currentSet 6, which wraps to 0 under a newly shuffled
    // order.
    if (currentSet >= maxNumOfSets) {
        currentSet = 0;
        resetPlayOrder();
        ShuffleMatchIDArray();
    }
    GetCurrentSetOfItems();
    ShuffleCurrentSet();
    SetMatchImages();
}

void MatchGameManager::SetMatchImages() {
    // Drawn once for the whole set, so all four rows swap together; a draw per row would mix small
    // letters and capitals within a column.
    float v = platform::Random::value();
    bool text = MatchGameData::isTextCategory(category_);
    for (int32_t i = 0; i < 4; ++i) {
        MatchButtonScript* l = leftMatchButtons[static_cast<size_t>(i)];
        MatchButtonScript* r = rightMatchButtons[static_cast<size_t>(i)];
        if (!l || !r || !gameData) continue;
        int32_t li = currentLeftIDArray[static_cast<size_t>(i)];
        int32_t ri = currentRightIDArray[static_cast<size_t>(i)];
        if (category_ == Scene::scn_Alphabets && v <= 0.5f) {
            // Columns swapped: small letters on the left, capitals on the right.
            l->setButtonID(ri);
            l->SetSprite(gameData->GetMatchSprite(ri));
            r->setButtonID(li);
            r->SetSprite(gameData->GetBaseSprite(li));
        } else {
            l->setButtonID(li);
            l->SetSprite(gameData->GetBaseSprite(li));
            r->setButtonID(ri);
            if (text)
                r->SetOptionText(gameData->GetMatchText(ri));
            else
                r->SetSprite(gameData->GetMatchSprite(ri));
        }
    }
    // Last, so the cards come in already carrying the new set.
    slideInButtons();
}

}  // namespace pipoca::game
