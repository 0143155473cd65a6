// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selection game: a title at the top (a letter, or a picture) and four options below it.
// Words by letter: the letters come in order and two of the four words start with the title's
// letter; the child finds both. Picture mode: every item is asked once in a shuffled order and
// one option (its number, its colour, its name) belongs to the title. Right taps score and
// speak the item, a wrong tap marks itself and reveals an answer; a settled question locks the
// options and brings the next button, whose slide-out leads to the next question, and after the
// last one the game-over dialog shows the score and one to four stars.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_types.h"
#include "content/word_select_data.h"
#include "games/common/home_and_back.h"
#include "games/common/one_voice.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

class GameOverDialogScript;
class WordSelectManager;

// One option button. It marks itself when tapped, then tells the manager.
class WordOptionScript : public platform::Component {
  public:
    platform::Color correctButtonColor = platform::Color::white();
    platform::Color wrongButtonColor = platform::Color::white();
    platform::ParticleSystem* correctParticles = nullptr;  // may be absent
    platform::Image* itemImage = nullptr;
    platform::Image* statusImage = nullptr;
    SpriteRef correctSprite;
    SpriteRef wrongSprite;
    platform::Text* itemNameText = nullptr;  // absent where options carry no names
    WordSelectManager* gameManager = nullptr;
    bool isAnswer = false;
    bool isMarkedOnce = false;
    int32_t itemID = 0;
    // The card's own image (tinted when marked) and its button; drawn badges that show with
    // the mark where the content has no mark pictures.
    platform::Image* buttonImage = nullptr;
    platform::Button* button = nullptr;
    platform::GameObject* rightMarkLook = nullptr;
    platform::GameObject* wrongMarkLook = nullptr;
    // Above 0: a name longer than this many units shrinks its font to stay on one line.
    float fitWidth = 0;

    int32_t ItemID() const { return itemID; }
    void setItemID(int32_t id) { itemID = id; }
    bool IsMarkedOnce() const { return isMarkedOnce; }
    bool IsAnswer() const { return isAnswer; }
    void SetAsAnswer() { isAnswer = true; }
    void SetSprite(const SpriteRef& sprite);
    void setGameManager(WordSelectManager* manager) { gameManager = manager; }

    void start() override;  // the mark starts hidden

    // Whether a tap would answer: the card has landed and neither it nor its question is
    // settled. Any other tap on a landed card only says its name.
    bool takesAnswer() const;
    // The button's tap handler.
    void OnClick();
    // The speaker on a name card: says the option's name; choosing nothing.
    void SpeakName();
    void SetColorAndDisableButton();
    void Reset(bool enableButton);
    // The card answers no more taps; it still speaks when tapped.
    void DisableButton();
    void SetText(const std::string& txt);
    void DisableSprite();
    // Rewind and play every "slideinfromleft" / "slideouttoright" of the scene.
    void StartTweenIn();
    void StartTweenSlideOut();
    // Bound to this button's own slide-in and slide-out completions.
    void OnSlideInCompleted();
    void OnSlideoutCompleted();

  private:
    void showMark(bool right);
    float baseFontSize_ = 0;
    bool locked_ = false;
};

class WordSelectManager : public platform::Component, public HomeAndBack {
  public:
    // What the scene was opened with; its builder sets it.
    SceneContext openedWith;
    int32_t currentLetter = 0;
    int32_t currentItemId = 0;
    int32_t numItems = 0;
    int32_t numRounds = 0;
    Clip CorrectOptionSFX;
    Clip CorrectOptionVO;
    Clip WrongOptionSFX;
    Clip WrongOptionVO;
    Clip ClickSFX;
    Clip voYouWin;
    Clip gameCompleteSFX;
    int32_t numStarsRemaining = 3;
    std::vector<int32_t> orderArray;
    std::vector<WordOptionScript*> optionButtons;
    platform::GameObject* nextButton = nullptr;
    platform::ParticleSystem* winParticles = nullptr;
    GameOverDialogScript* gameOverScript = nullptr;
    std::array<int32_t, 4> optionIndexes{};
    WordSelectData* gameData = nullptr;
    platform::GameObject* titleBase = nullptr;
    platform::Image* titleImage = nullptr;
    platform::Text* scoreText = nullptr;
    int32_t score = 0;
    int32_t slideoutCount = 0;
    int32_t numAnswersClicked = 0;
    bool IsImageSelectionGame = false;
    // Ids of the authored tweens the manager plays: the title's (forwards in, backwards out)
    // and the next button's.
    std::string titleTweenId = ui::ids::kScaleIn;
    std::string nextButtonTweenId = ui::ids::kScaleIn;

    void start() override;
    void update() override;  // the back key

    // Scene bindings.
    void SlideoutOptions();
    void PlayTitleVO();
    // The repeat-voice button: the letter's name in the words game, the introduction (what to
    // do) in the picture games, whose titles have no voice. Ignored while the last one plays.
    void PlayRepeatVoice();
    // Says an option's name (its speaker), one voice at a time.
    void SpeakOption(int32_t itemID);

    // Called by the option buttons.
    void OnOptionClick(bool isAnswer, int32_t itemID);
    void OnSlideOutCompletedCallback();

    // "Score - N", or "Pontos: N" in Portuguese.
    static std::string scoreLabel(int32_t score);
    // The dialog's line: "You Scored N Points!", or the same said in Portuguese.
    static std::string finalScoreText(int32_t score);
    // Stars for a score out of R, as the game end awards them (integer thresholds).
    static int32_t starsFor(int32_t score, int32_t R);
    // Letters whose words start with the same sound (C, K and Q; G and J; and in Portuguese the
    // silent H before a vowel, W as U, Y as I): the letter game never offers one of them as a
    // wrong word, so a child who goes by the sound is never marked wrong for it. Letter indexes
    // 0 = A to 25 = Z.
    static bool soundsAlike(int32_t letterA, int32_t letterB, bool portuguese);

    bool isGameOver() const { return gameOver_; }
    // The question on screen is answered and locked: no card takes a tap until the next one.
    bool isQuestionSettled() const { return questionSettled_; }

    // The option draw for currentLetter into optionIndexes (public so tests can drive it).
    void selectOptions();
    // Words mode: steps `item` forward (wrapping) past the options already drawn (the first
    // `drawn`), past one that looks like them and past words of a letter that sounds like the
    // title's; content too small for that only avoids repeats.
    int32_t stepPastClashes(int32_t item, int32_t drawn);

  private:
    void shuffleOrderArray();
    void selectRandomOptions();
    int32_t getRandomItemWithout(int32_t j, int32_t k);
    void SetOptionsInButtons();
    void shuffleOptionIndex();
    void UpdateScoreAndShowGameOver();
    void showNextButton();
    void lockAll();
    // What an option shows: its picture, or its name when it has none.
    std::string lookOf(int32_t item);
    bool inRounds() const;

    SceneTypes::eSceneType sceneType_ = SceneTypes::eSceneType::scn_Numbers;
    OneVoiceAtATime voice_;
    bool gameOver_ = false;
    bool questionSettled_ = false;
};

}  // namespace pipoca::game
