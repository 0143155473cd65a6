// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spoken picture quiz: four options slide in, a voice names one of them 2.15 s later and
// the child taps it. The first tap of a question is judged (point, praise and particles, or the
// right option revealed); the next button slides the options out and the fourth slide-out
// completion brings the next question. After the category's questions the game-over dialog
// shows the score and zero to four stars. Everything runs from the scene's calls and bindings.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_types.h"
#include "content/game_data.h"
#include "games/common/one_voice.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "ui/tween_ids.h"

namespace pipoca::platform {
class AudioSource;
}

namespace pipoca::game {

class GameOverDialogScript;
class IdentifyObjectsGameManager;

// One option of the quiz. Its slot never changes; the manager fills its picture each question.
class OptionImageButtonScript : public platform::Component {
  public:
    platform::Image* answerImage = nullptr;
    platform::Image* NumDigit0 = nullptr;  // tens
    platform::Image* NumDigit1 = nullptr;  // units
    platform::Image* answerStatusImage = nullptr;
    SpriteRef correctSprite;
    SpriteRef wrongSprite;
    IdentifyObjectsGameManager* gameManager = nullptr;
    int32_t optionIndex = 0;
    // Drawn badges under answerStatusImage, shown with the matching mark (may be absent).
    platform::GameObject* rightMarkLook = nullptr;
    platform::GameObject* wrongMarkLook = nullptr;

    void awake() override;  // hides both digits
    void start() override;  // hides the mark

    void onOptionClick();
    void setGameManager(IdentifyObjectsGameManager* manager) { gameManager = manager; }
    void setSprite(const SpriteRef& sprite);
    // One picture for 0 to 9 and for 100, two digit pictures for 10 to 99.
    void SetNumber(int32_t num);
    void SetOptionImageScale(float scale);
    void SetOptionImageRectTransformSize(float w, float h);
    // Rewinds every "YOYO" pulse of the scene, then hides the mark.
    void HideAnswerStatus();
    void SetAnswerStatus(bool isCorrectAnswer);
    void StartCorrectAnimation();  // this button's "YOYO" pulse
    void StartTweenSlideIn();      // every "slideinfromleft", from its start
    void StartTweenSlideOut();     // every "slideouttoright", from its start
    void OnSlideOutComplete();     // bound to this button's slide-out completion
    void OnCompleteSlideIn() {}
    void playAnimationByID(const std::string&) {}
};

class IdentifyObjectsGameManager : public platform::Component {
  public:
    // What the scene was opened with; its builder sets it.
    SceneContext openedWith;
    Clip clickSFX;
    Clip correctAnswerSFX;
    Clip wrongAnswerSFX;
    Clip gameCompleteSFX;
    Clip voCorrectAnswer;
    Clip voWrongAnswer;
    Clip voCongratulations;
    Clip voYouWin;
    std::vector<platform::GameObject*> optionsArray;
    platform::Text* itemNameText = nullptr;
    platform::Text* scoreText = nullptr;
    int32_t score = 0;
    int32_t maxScore = 10;
    platform::GameObject* nextButton = nullptr;
    GameOverDialogScript* gameOverScript = nullptr;
    GameDataScript* gameData = nullptr;
    int32_t maxNumberOfRounds = 2;
    int32_t maxNumberOfRoundsPerSet = 2;
    platform::AudioSource* voiceoverAudioSource = nullptr;
    std::vector<int32_t> optionsIndexArray;
    int32_t currentOptionSet = 0;
    int32_t answerIndex = 0;
    int32_t currentRound = 0;
    int32_t currentSetRound = 0;
    int32_t slideOutCount = 0;
    int32_t numStarsRemaining = 4;
    int32_t NumberOffsetFor51to100 = 0;
    platform::ParticleSystem* winParticles = nullptr;
    bool isAnyOptionClicked = false;
    // Id of the next button's authored tween, played each time the button is shown.
    std::string nextButtonTweenId = ui::ids::kScaleIn;

    void start() override;
    void update() override;

    // Scene bindings.
    void PlayVoiceOver();
    void SlideOutOptions();
    void GotoHomeScreen();
    void GotoPreviousScreen();
    // Called by the option buttons.
    void OnOptionClick(int32_t optionIndex);
    void OnSlideOutCompleteCallback();
    void ShowNextQuestionSet();

    // Stars for a score, as the game end awards them (integer thresholds).
    static int32_t starsFor(int32_t score, int32_t maxScore);

  private:
    void SetNumberOfRoundsAndScore();
    void SetupOrderIndex();
    void shuffleItemIndex();
    void setOptionsSprites(bool shuffleOptions);
    void chooseAnswerIndex();
    void ShowGameOverScreen();
    void showNextButton();
    OptionImageButtonScript* option(int32_t slot) const;
    void SpeakOption(int32_t optionIndex);
    int32_t itemAt(int32_t position) const;
    int32_t optionCount() const { return static_cast<int32_t>(optionsArray.size()); }

    OneVoiceAtATime nameVoice_;
    SceneTypes::eSceneType sceneType_ = SceneTypes::eSceneType::scn_Numbers;
    SceneTypes::eSubActivityType subActivity_ = SceneTypes::eSubActivityType::actSub_Numbers1to50;
};

// "(x, y, z)" with two decimals, the way the game writes vectors to the log.
std::string vectorText(platform::Vec3 v);

}  // namespace pipoca::game
