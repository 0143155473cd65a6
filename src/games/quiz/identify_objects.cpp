// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/quiz/identify_objects.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/language.h"
#include "app/scene_catalogue.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "games/common/game_over_dialog.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "ui/letters.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Engine;
using platform::Log;
using platform::Vec3;
using Scene = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

// Gives (1, 2.5, 0) as "(1.00, 2.50, 0.00)". snprintf bounds the write to the buffer, so very
// large components come out cut short.
std::string vectorText(Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

// The score in the child's language; the English texts are the ones the game always had.
static std::string scoreLabel(int32_t score) {
    return textWith("quiz.score", {{"score", std::to_string(score)}});
}
static std::string finalScoreText(int32_t score) {
    return textCount("quiz.final_score", score);
}

// Accepts null, so parts a scene leaves out need no check at the call. It switches the component's
// whole game object, children included.
static void show(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// ---- option button ----

void OptionImageButtonScript::awake() {
    // The card begins in its one-picture form; SetNumber brings the digits back for a number that
    // needs two.
    show(NumDigit0, false);
    show(NumDigit1, false);
}

void OptionImageButtonScript::start() {
    HideAnswerStatus();
}

void OptionImageButtonScript::onOptionClick() {
    if (gameManager) gameManager->OnOptionClick(optionIndex);
}

void OptionImageButtonScript::setSprite(const SpriteRef& sprite) {
    if (answerImage) answerImage->sprite = sprite;
}

// Every call sets both forms, since the slot is reused and may still show the previous question's.
// 7 and 100 use answerImage alone; 47 hides it and puts 4 in the tens and 7 in the units. Without
// a manager or its game data the card is left as it was. The three images must be set by then.
void OptionImageButtonScript::SetNumber(int32_t num) {
    GameDataScript* data = gameManager ? gameManager->gameData : nullptr;
    if (!data) return;
    if (num < 10 || num == 100) {
        show(answerImage, true);
        answerImage->sprite = data->GetNumberSprite(num);
        show(NumDigit0, false);
        show(NumDigit1, false);
    } else {
        show(answerImage, false);
        show(NumDigit0, true);
        show(NumDigit1, true);
        NumDigit0->sprite = data->GetNumberSprite(num / 10);
        NumDigit1->sprite = data->GetNumberSprite(num % 10);
    }
}

void OptionImageButtonScript::SetOptionImageScale(float scale) {
    if (answerImage) answerImage->gameObject()->setLocalScale({scale, scale, scale});
}

void OptionImageButtonScript::SetOptionImageRectTransformSize(float w, float h) {
    if (answerImage) answerImage->gameObject()->setSizeDelta({w, h});
}

// The rewind goes by id alone and so reaches the pulses of all cards, whichever one calls it.
void OptionImageButtonScript::HideAnswerStatus() {
    Engine::get().tweens().rewind(ui::ids::kYoyoUpper);
    show(answerStatusImage, false);
}

// The image's object goes on first because the scene builder hangs both badges under it, and they
// cannot show while it is off. One badge goes on and the other off each time, so no mark of an
// earlier question stays behind.
void OptionImageButtonScript::SetAnswerStatus(bool isCorrectAnswer) {
    if (!answerStatusImage) return;
    show(answerStatusImage, true);
    answerStatusImage->sprite = isCorrectAnswer ? correctSprite : wrongSprite;
    if (rightMarkLook) rightMarkLook->SetActive(isCorrectAnswer);
    if (wrongMarkLook) wrongMarkLook->SetActive(!isCorrectAnswer);
}

// Passing this card's object keeps the pulse to the right answer; with the id alone, as in
// HideAnswerStatus, all cards would pulse.
void OptionImageButtonScript::StartCorrectAnimation() {
    Engine::get().tweens().restart(gameObject(), ui::ids::kYoyoUpper);
}

void OptionImageButtonScript::StartTweenSlideIn() {
    auto& tweens = Engine::get().tweens();
    tweens.rewind(ui::ids::kSlideInFromLeft);
    tweens.play(ui::ids::kSlideInFromLeft);
}

void OptionImageButtonScript::StartTweenSlideOut() {
    auto& tweens = Engine::get().tweens();
    tweens.restart(ui::ids::kSlideOutToRight);
    tweens.play(ui::ids::kSlideOutToRight);
}

void OptionImageButtonScript::OnSlideOutComplete() {
    if (gameManager) gameManager->OnSlideOutCompleteCallback();
}

// ---- manager ----

OptionImageButtonScript* IdentifyObjectsGameManager::option(int32_t slot) const {
    // Null stands for a slot out of range, an empty entry or an object without the script, so
    // callers test the result before using it.
    if (slot < 0 || slot >= optionCount() || !optionsArray[slot]) return nullptr;
    return optionsArray[slot]->getComponent<OptionImageButtonScript>();
}

int32_t IdentifyObjectsGameManager::itemAt(int32_t position) const {
    // A catalogue shorter than the round needs wraps around its order rather than showing
    // empty cards; an empty one shows nothing.
    int32_t n = static_cast<int32_t>(optionsIndexArray.size());
    // With 10 items, position 11 wraps to entry 1. Four positions in a row stay different items as
    // long as the catalogue has at least four.
    if (n == 0 || position < 0) return -1;
    return optionsIndexArray[position % n];
}

void IdentifyObjectsGameManager::start() {
    sceneType_ = openedWith.category;
    subActivity_ = openedWith.subActivity;

    setInGameMusicLevel();
    // Has to come before setOptionsSprites: SetNumber reaches the number pictures through this
    // pointer and does nothing without it.
    for (int32_t i = 0; i < optionCount(); ++i)
        if (auto* o = option(i)) o->setGameManager(this);
    // The offset is added to the catalogue index for both the digits drawn and the voice clip, so
    // index 5 is shown as 55.
    if (sceneType_ == Scene::scn_Numbers && subActivity_ == Sub::actSub_Numbers51to100)
        NumberOffsetFor51to100 = 50;

    show(itemNameText, false);
    if (scoreText) {
        // A label longer than "Score - 10" ("Pontos: 10") is a size smaller, on one line.
        if (ui::letterCount(scoreLabel(0)) > ui::letterCount("Score - 0"))
            scoreText->fontSize = std::min(scoreText->fontSize, 36.f);
        scoreText->text = scoreLabel(score);
    }
    // This clip stays on the speaker only if start returns early below; otherwise
    // chooseAnswerIndex replaces it with the first answer's name.
    Clip intro = gameData ? gameData->VO_IntroToGame : nullptr;
    if (voiceoverAudioSource) voiceoverAudioSource->setClip(intro);
    Log::info("lang=" + LanguageData::currentLanguage + "aud" + (intro ? intro->name() : ""));
    if (nextButton) nextButton->SetActive(false);

    // The catalogue refused a short category: no question, no voice.
    if (gameData && gameData->servesShort()) {
        Log::info("IdentifyObjectsGameManager: nothing to play in this category");
        return;
    }
    // The order matters: this call builds and shuffles the play order, setOptionsSprites deals
    // cards from it, and chooseAnswerIndex picks among the cards just dealt.
    SetNumberOfRoundsAndScore();
    setOptionsSprites(false);
    chooseAnswerIndex();
    Log::info("maxNumberOfRounds=" + std::to_string(maxNumberOfRounds));
}

void IdentifyObjectsGameManager::update() {
    auto& app = GameManagerScript::Instance();
    auto& input = Engine::get().input();
    // Loaded directly, as the switch always did, but not over a way out already chosen.
    if (app.IsCheatEnabled && input.keyPressed(platform::Key::Space) && !app.IsLeavingScene())
        Engine::get().loadScene(scenes::kMatchMaking);
    if (backKeyPressed()) GotoPreviousScreen();
}

void IdentifyObjectsGameManager::SetNumberOfRoundsAndScore() {
    struct Row {
        int32_t rounds, maxScore;
    };
    // Questions per pass and the score the stars are reckoned on; colours ask two passes.
    std::optional<Row> row;
    // A category or animal group without a row keeps the field defaults and gets no spoken
    // category introduction. Its play order is still built and shuffled below.
    switch (sceneType_) {
        case Scene::scn_Alphabets:
            row = Row{6, 6};
            break;
        case Scene::scn_Numbers:
        case Scene::scn_Shapes:
            row = Row{4, 4};
            break;
        case Scene::scn_Colors:
            row = Row{3, 6};
            break;
        case Scene::scn_CommunityHelpers:
        case Scene::scn_BodyParts:
            row = Row{2, 2};
            break;
        case Scene::scn_Vegetables:
        case Scene::scn_Flowers:
        case Scene::scn_Fruits:
            row = Row{3, 3};
            break;
        case Scene::scn_Animals:
            if (subActivity_ == Sub::actSub_DomesticAnimal ||
                subActivity_ == Sub::actSub_WildAnimal)
                row = Row{2, 2};
            else if (subActivity_ == Sub::actSub_Birds)
                row = Row{3, 3};
            break;
        default:
            break;
    }
    if (row) {
        maxNumberOfRounds = row->rounds;
        maxScore = row->maxScore;
        int32_t slot = GameDataScript::introSlot(sceneType_, subActivity_);
        if (gameData) {
            // A non-zero language column selects the Portuguese list. A slot outside the chosen
            // list leaves the clip empty.
            const auto& intros = currentLanguage().column ? gameData->CategoryIntroVoiceOvers_Por
                                                          : gameData->CategoryIntroVoiceOvers;
            Clip intro =
                slot >= 0 && slot < static_cast<int32_t>(intros.size()) ? intros[slot] : nullptr;
            SoundManager::PlaySFX(intro, true);
        }
    }
    SetupOrderIndex();
    shuffleItemIndex();
}

void IdentifyObjectsGameManager::SetupOrderIndex() {
    int32_t n = gameData ? gameData->numOfItems : 0;
    // A missing catalogue or a negative count gives an empty order, which itemAt answers with -1.
    optionsIndexArray.assign(n > 0 ? n : 0, 0);
    for (int32_t i = 0; i < static_cast<int32_t>(optionsIndexArray.size()); ++i)
        optionsIndexArray[i] = i;
}

void IdentifyObjectsGameManager::shuffleItemIndex() {
    int32_t n = static_cast<int32_t>(optionsIndexArray.size());
    // Forward swap shuffle: entry i trades places with one from i to the end, itself included. It
    // relies on Range leaving out its upper bound, as r == n would read past the array. Swaps only
    // reorder, so each item stays in the order exactly once.
    for (int32_t i = 0; i < n; ++i) {
        int32_t r = platform::Random::Range(i, n);
        std::swap(optionsIndexArray[i], optionsIndexArray[r]);
    }
}

void IdentifyObjectsGameManager::setOptionsSprites(bool /*shuffleOptions*/) {
    // Opens the new question for judging; until the next call here, only the first tap counts.
    isAnyOptionClicked = false;
    Log::info("set Options Sprites");
    const int32_t L = optionCount();
    for (int32_t i = 0; i < L; ++i) {
        // Each question takes the next block of the order: with four cards, set 2 and slot 1 give
        // position 9.
        int32_t item = itemAt(currentOptionSet * L + i);
        Log::info("Number " + std::to_string(i) + " =" + std::to_string(item));
        OptionImageButtonScript* o = option(i);
        if (!o) continue;
        o->HideAnswerStatus();
        if (item >= 0) {
            if (sceneType_ == Scene::scn_Numbers)
                o->SetNumber(item + NumberOffsetFor51to100);
            else if (gameData)
                o->setSprite(gameData->GetSprite(item));
        }
        // Runs after the picture is set and replaces the size or scale the scene builder gave it.
        // Categories not listed keep the builder's values.
        switch (sceneType_) {
            case Scene::scn_CommunityHelpers:
            case Scene::scn_Animals:
            case Scene::scn_Flowers:
            case Scene::scn_Vegetables:
            case Scene::scn_Fruits:
            case Scene::scn_Shapes:
                o->SetOptionImageRectTransformSize(6, 6);
                break;
            case Scene::scn_BodyParts:
                o->SetOptionImageScale(0.85f);
                break;
            default:
                break;
        }
        o->StartTweenSlideIn();
    }
}

void IdentifyObjectsGameManager::chooseAnswerIndex() {
    // Every slot equally likely, so a child cannot learn to skip a card.
    answerIndex = platform::Random::Range(0, optionCount());
    // The same position formula as in setOptionsSprites, so the name spoken belongs to the card in
    // that slot.
    int32_t item = itemAt(currentOptionSet * optionCount() + answerIndex);
    std::string name = gameData ? gameData->getName(item).value_or("") : "";
    Log::info("Correct answer is " + name + "/" + std::to_string(item));
    if (voiceoverAudioSource && gameData)
        voiceoverAudioSource->setClip(gameData->GetAudioClip(item + NumberOffsetFor51to100));
    // The label is still hidden here; it would give the answer away before the first tap, which is
    // what shows it.
    if (itemNameText) itemNameText->text = name;
    Log::info("Play voiceover");
    // The last card starts 0.24 s late and slides for 0.65 s, so all four are in place after about
    // 0.9 s, well before the voice.
    if (voiceoverAudioSource) voiceoverAudioSource->PlayDelayed(2.15f);
}

void IdentifyObjectsGameManager::PlayVoiceOver() {
    if (voiceoverAudioSource && !voiceoverAudioSource->isPlaying()) voiceoverAudioSource->Play();
}

void IdentifyObjectsGameManager::showNextButton() {
    if (!nextButton) return;
    // The button goes on before its tween restarts, so the pop-up plays on a visible object.
    nextButton->SetActive(true);
    Engine::get().tweens().restart(nextButton, nextButtonTweenId);
}

// The first tap of a question is judged and brings up the next button; later taps only speak the
// tapped card's name. The round does not advance here but when the cards have slid out.
void IdentifyObjectsGameManager::OnOptionClick(int32_t optionIndex) {
    Log::info("Option " + std::to_string(optionIndex) + " clicked");
    if (isAnyOptionClicked) {
        SpeakOption(optionIndex);
        return;
    }
    isAnyOptionClicked = true;
    // The right or wrong voice has the floor until it is done.
    nameVoice_.holdFor(0.35 + (voCorrectAnswer ? voCorrectAnswer->length() : 0));
    if (optionIndex != answerIndex && voWrongAnswer)
        nameVoice_.holdFor(0.35 + voWrongAnswer->length());
    show(itemNameText, true);

    OptionImageButtonScript* answer = option(answerIndex);
    if (optionIndex == answerIndex) {
        SoundManager::PlaySFX(correctAnswerSFX, false);
        SoundManager::PlayDelayedSFX(voCorrectAnswer, 0.35f, true);
        score += 1;
        if (scoreText) scoreText->text = scoreLabel(score);
        if (answer) {
            answer->SetAnswerStatus(true);
            answer->StartCorrectAnimation();
            Vec3 corners[4];
            answer->gameObject()->getWorldCorners(corners);
            for (const Vec3& c : corners) Log::info("corners = " + vectorText(c));
            float z = winParticles ? winParticles->gameObject()->position().z : 0;
            // The middle of corners 1 and 2 gives x and that of corners 2 and 3 gives y, which
            // puts the burst over the card. z is the particles' own, so their depth does not
            // change.
            Vec3 centre{(corners[1].x + corners[2].x) / 2, (corners[2].y + corners[3].y) / 2, z};
            Log::info("centerpoint = " + vectorText(centre));
            if (winParticles) {
                winParticles->gameObject()->setPosition(centre);
                winParticles->Play();
            }
        }
    } else {
        SoundManager::PlaySFX(wrongAnswerSFX, false);
        SoundManager::PlayDelayedSFX(voWrongAnswer, 0.35f, true);
        if (scoreText) scoreText->text = scoreLabel(score);
        // A wrong tap marks two cards: the tapped one as wrong and the answer as right, the latter
        // with its pulse. The score stays the same.
        if (auto* tapped = option(optionIndex)) tapped->SetAnswerStatus(false);
        if (answer) {
            answer->SetAnswerStatus(true);
            answer->StartCorrectAnimation();
        }
    }
    showNextButton();
}

void IdentifyObjectsGameManager::SpeakOption(int32_t optionIndex) {
    // Once the question is answered every card says its own name, one voice at a time, so a
    // child who cannot read learns the others too; nothing is judged again.
    if (!gameData || optionIndex < 0 || optionIndex >= optionCount()) return;
    if (nameVoice_.busy()) return;
    // currentOptionSet moves on only after the slide-out, so this still finds the item the card is
    // showing.
    int32_t item = itemAt(currentOptionSet * optionCount() + optionIndex);
    if (item < 0) return;
    nameVoice_.say(gameData->GetAudioClip(item + NumberOffsetFor51to100));
}

void IdentifyObjectsGameManager::SlideOutOptions() {
    SoundManager::PlaySFX(clickSFX, false);
    // Hidden at once, so a second tap cannot restart the slide while the cards are leaving.
    if (nextButton) nextButton->SetActive(false);
    show(itemNameText, false);
    for (int32_t i = 0; i < optionCount(); ++i)
        if (auto* o = option(i)) o->StartTweenSlideOut();
}

void IdentifyObjectsGameManager::OnSlideOutCompleteCallback() {
    slideOutCount += 1;
    // Each of the four cards reports once, and the fourth report moves the quiz on. Dealing
    // earlier would change pictures on cards still in view. The count is cleared first so the next
    // slide-out starts from zero.
    if (slideOutCount > 3) {
        slideOutCount = 0;
        ShowNextQuestionSet();
    }
}

void IdentifyObjectsGameManager::ShowNextQuestionSet() {
    currentOptionSet += 1;
    currentRound += 1;
    if (sceneType_ == Scene::scn_Colors) {
        Log::info("currentRound=" + std::to_string(currentRound));
        // Colours, with 3 rounds and 2 passes: a pass ends when currentRound reaches 2, after two
        // questions. The first time, the counters restart on a reshuffled order; the second time,
        // the extra step takes currentRound from 2 to 3, which fails the test below and ends the
        // game. That makes four questions.
        if (currentRound >= maxNumberOfRounds - 1) {
            currentSetRound += 1;
            Log::info("currentSetRound=" + std::to_string(currentSetRound));
            if (currentSetRound < maxNumberOfRoundsPerSet) {
                currentOptionSet = 0;
                currentRound = 0;
                shuffleItemIndex();
            } else {
                currentRound += 1;
            }
        }
    }
    // Other categories simply count up: with 4 rounds, the fourth slide-out makes currentRound 4
    // and opens the dialog.
    if (currentRound < maxNumberOfRounds) {
        setOptionsSprites(false);
        chooseAnswerIndex();
    } else {
        ShowGameOverScreen();
    }
    if (nextButton) nextButton->SetActive(false);
}

// The divisions drop the remainder. For a maximum of 6 the limits are 1, 3 and 4, so scores 1 and
// 2 earn two stars, 3 earns three, and 4 or more earn four. Zero is tested before the limits so
// that it earns none.
int32_t IdentifyObjectsGameManager::starsFor(int32_t score, int32_t maxScore) {
    if (score >= maxScore) return 4;
    if (score == 0) return 0;
    if (score < maxScore / 4) return 1;
    if (score < maxScore / 2) return 2;
    if (score < maxScore * 3 / 4) return 3;
    return 4;
}

void IdentifyObjectsGameManager::ShowGameOverScreen() {
    Log::info("Game End");
    SoundManager::PlaySFX(gameCompleteSFX, false);
    if (winParticles) {
        winParticles->Play();
        winParticles->startDelay = 1.75f;
    }
    numStarsRemaining = starsFor(score, maxScore);
    // No praise is spoken for zero stars; four stars add a second voice a second after the first
    // is requested.
    if (numStarsRemaining > 0) {
        SoundManager::PlaySFX(voCongratulations, true);
        if (numStarsRemaining == 4) SoundManager::PlayDelayedSFX(voYouWin, 1.0f, true);
    }
    if (gameOverScript)
        gameOverScript->ShowGameOverScreen(finalScoreText(score), numStarsRemaining);
}

void IdentifyObjectsGameManager::GotoHomeScreen() {
    clickThenGoHome(clickSFX);
}

void IdentifyObjectsGameManager::GotoPreviousScreen() {
    clickThenGoBack(clickSFX);
}

}  // namespace pipoca::game
