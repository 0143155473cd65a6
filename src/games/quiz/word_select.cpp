// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/quiz/word_select.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "games/common/game_over_dialog.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "ui/letters.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Color;
using platform::Engine;
using platform::Log;
using Scene = SceneTypes::eSceneType;

// Tolerates a null component, since several parts of a card are optional, and switches the
// component's whole object on or off, children included.
static void show(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// ---- option button ----

void WordOptionScript::SetSprite(const SpriteRef& sprite) {
    if (itemImage) itemImage->sprite = sprite;
}

void WordOptionScript::start() {
    show(statusImage, false);
}

// A card must pass both its own state and the manager's. Reset(false) keeps the button off while
// the card slides in, and OnSlideInCompleted turns it on. Without a manager, only the card's own
// state counts.
bool WordOptionScript::takesAnswer() const {
    if (!button || !button->interactable || locked_ || isMarkedOnce) return false;
    return !(gameManager && gameManager->isQuestionSettled());
}

void WordOptionScript::OnClick() {
    // A card that has answered, or that the question no longer takes, still says its name: a
    // child who cannot read hears every card, and nothing is judged again.
    if (!takesAnswer()) {
        SpeakName();
        return;
    }
    // Marking comes before the manager is told, so isMarkedOnce is already set when OnOptionClick
    // searches for an unmarked answer to reveal.
    SetColorAndDisableButton();
    if (gameManager) gameManager->OnOptionClick(isAnswer, itemID);
}

void WordOptionScript::SpeakName() {
    if (gameManager) gameManager->SpeakOption(itemID);
}

// Without a status image nothing is shown, not even the drawn badges. Both badges are set every
// time, so a card reused for a new question can't keep the other mark.
void WordOptionScript::showMark(bool right) {
    if (!statusImage) return;
    show(statusImage, true);
    statusImage->sprite = right ? correctSprite : wrongSprite;
    if (rightMarkLook) rightMarkLook->SetActive(right);
    if (wrongMarkLook) wrongMarkLook->SetActive(!right);
}

// Used for a tapped card and also by the manager to reveal an answer. It only changes how the card
// looks and locks it; the score changes in OnOptionClick, so a revealed answer earns nothing.
void WordOptionScript::SetColorAndDisableButton() {
    isMarkedOnce = true;
    showMark(isAnswer);
    if (isAnswer) {
        if (correctParticles) correctParticles->Play();
        if (buttonImage) buttonImage->color = correctButtonColor;
    } else if (buttonImage) {
        buttonImage->color = wrongButtonColor;
    }
    DisableButton();
}

// Clears isAnswer along with the marks, so the caller must set the card's new role after this
// call, not before.
void WordOptionScript::Reset(bool enableButton) {
    if (buttonImage) buttonImage->color = Color::white();
    show(statusImage, false);
    isMarkedOnce = false;
    locked_ = false;
    if (button) button->interactable = enableButton;
    isAnswer = false;
}

void WordOptionScript::DisableButton() {
    // Leaves the button interactable: a locked card fails takesAnswer, so OnClick falls through to
    // speaking the name.
    locked_ = true;
}

void WordOptionScript::SetText(const std::string& txt) {
    if (!itemNameText) return;
    itemNameText->text = txt;
    if (fitWidth <= 0) return;
    // The unshrunk size is stored once, on the first text that needs fitting. Measuring from the
    // current size instead would let one long word keep every later word small.
    if (baseFontSize_ <= 0) baseFontSize_ = itemNameText->fontSize;
    // Quicksand Bold runs about 0.6 em a letter; wide words must not leave the card.
    int letters = static_cast<int>(ui::letterCount(txt));
    // With fitWidth 186, ten letters allow 186 / (0.62 * 10) = 30, so a base size of 40 drops to
    // 30. Five letters would allow 60, and the min below keeps them at 40. Empty text keeps the
    // base size.
    float fits = letters > 0 ? fitWidth / (0.62f * static_cast<float>(letters)) : baseFontSize_;
    itemNameText->fontSize = std::min(baseFontSize_, fits);
}

void WordOptionScript::DisableSprite() {
    show(itemImage, false);
}

// The id is shared by the scene's cards, so a call made for one card restarts them all. Rewinding
// first makes them begin from the start again.
void WordOptionScript::StartTweenIn() {
    auto& tweens = Engine::get().tweens();
    tweens.rewind(ui::ids::kSlideInFromLeft);
    tweens.play(ui::ids::kSlideInFromLeft);
}

void WordOptionScript::StartTweenSlideOut() {
    auto& tweens = Engine::get().tweens();
    tweens.rewind(ui::ids::kSlideOutToRight);
    tweens.play(ui::ids::kSlideOutToRight);
}

void WordOptionScript::OnSlideInCompleted() {
    // The cards land 0.08 s apart: one that lands after the question was settled by a quick
    // tap on an earlier one stays locked.
    if (isMarkedOnce || (gameManager && gameManager->isQuestionSettled())) locked_ = true;
    // Turned on even for a locked card, so that it can still say its name.
    if (button) button->interactable = true;
}

void WordOptionScript::OnSlideoutCompleted() {
    if (gameManager) gameManager->OnSlideOutCompletedCallback();
}

// ---- manager ----

bool WordSelectManager::soundsAlike(int32_t a, int32_t b, bool portuguese) {
    // Equal letters return false, so this doesn't keep out the title's own words; stepPastClashes
    // refuses those because they are already drawn.
    if (a == b) return false;
    auto letter = [](int32_t i) { return static_cast<char>('A' + i); };
    // The sets hold each pair with the lower letter first, so the two are sorted before the
    // lookup: indexes 10 and 2 become {'C', 'K'}, which matches in both languages.
    std::pair<char, char> p{std::min(letter(a), letter(b)), std::max(letter(a), letter(b))};
    static const std::set<std::pair<char, char>> both{
        {'C', 'K'}, {'C', 'Q'}, {'K', 'Q'}, {'G', 'J'}};
    // Unicorn starts like yo-yo, xylophone like zebra and x-ray like egg.
    static const std::set<std::pair<char, char>> english{{'U', 'Y'}, {'X', 'Z'}, {'E', 'X'}};
    // Hipopótamo sounds like igreja, helicóptero like estrela, waffle like uva, yoga like ilha.
    static const std::set<std::pair<char, char>> portugueseOnly{
        {'H', 'I'}, {'E', 'H'}, {'U', 'W'}, {'I', 'Y'}};
    return both.count(p) || (portuguese ? portugueseOnly : english).count(p);
}

std::string WordSelectManager::scoreLabel(int32_t score) {
    return textWith("quiz.score", {{"score", std::to_string(score)}});
}

std::string WordSelectManager::finalScoreText(int32_t score) {
    return textCount("select.final_score", score);
}

// Integer division rounds the thresholds down. For R = 26 they are 6, 13 and 18: a score of 5
// gives one star, 6 gives two, 13 gives three and 18 gives four.
int32_t WordSelectManager::starsFor(int32_t score, int32_t R) {
    int32_t quarter = R / 4;
    if (score < quarter) return 1;
    if (score < R / 2) return 2;
    if (score < quarter * 3) return 3;
    return 4;
}

void WordSelectManager::start() {
    sceneType_ = openedWith.category;
    setInGameMusicLevel();
    if (nextButton) nextButton->SetActive(false);

    numItems = gameData ? gameData->numOfItems : 0;
    numRounds = gameData ? gameData->numOfRounds : 0;
    orderArray.assign(std::max(numRounds, 0), 0);
    // Starts as 0, 1, 2 and so on. The letter games keep that order; the picture games shuffle it
    // below, and currentLetter then holds an item index instead of a letter.
    for (int32_t i = 0; i < static_cast<int32_t>(orderArray.size()); ++i) orderArray[i] = i;

    switch (sceneType_) {
        case Scene::scn_Numbers:
        case Scene::scn_Colors:
        case Scene::scn_Fruits:
        case Scene::scn_Vegetables:
        case Scene::scn_Flowers:
        case Scene::scn_Shapes:
            IsImageSelectionGame = true;
            shuffleOrderArray();
            currentLetter = orderArray.empty() ? 0 : orderArray[currentItemId];
            break;
        default:
            break;
    }
    if (sceneType_ == Scene::scn_Shapes) {
        if (titleImage) titleImage->gameObject()->setSizeDelta({10, 10});
        for (auto* b : optionButtons)
            if (b) b->DisableSprite();
    }
    // Cards need the manager before the first question, because their taps and slide completions
    // report through it.
    for (auto* b : optionButtons)
        if (b) b->setGameManager(this);

    // No question to ask (the catalogue refused a short category): no cards, no introduction.
    if (numRounds <= 0 || numItems <= 0) {
        Log::info("WordSelectManager: nothing to play in this category");
        return;
    }
    selectOptions();
    SetOptionsInButtons();

    // The hold covers the one-second delay as well as the clip: a 3-second introduction holds the
    // repeat voice for 4 seconds. With no introduction there is no hold.
    Clip intro = gameData ? gameData->GetIntroVO() : nullptr;
    SoundManager::PlayDelayedSFX(intro, 1.0f, true);
    // The repeat button waits for the introduction rather than talking over it.
    if (intro) voice_.holdFor(1.0 + intro->length());
    if (sceneType_ == Scene::scn_Alphabets && gameData && inRounds())
        if (Clip title = gameData->GetTitleVO(orderArray[currentLetter]))
            SoundManager::PlayDelayedSFX(title, 4.3f, true);
}

void WordSelectManager::update() {
    if (backKeyPressed()) GotoPreviousScreen();
}

// Each place swaps with a random one from itself to the end, which gives an even shuffle. The
// upper bound n has to be exclusive, or the index would run past the array.
void WordSelectManager::shuffleOrderArray() {
    int32_t n = static_cast<int32_t>(orderArray.size());
    for (int32_t i = 0; i < n; ++i)
        std::swap(orderArray[i], orderArray[platform::Random::Range(i, n)]);
}

void WordSelectManager::shuffleOptionIndex() {
    int32_t n = static_cast<int32_t>(optionIndexes.size());
    for (int32_t i = 0; i < n; ++i)
        std::swap(optionIndexes[i], optionIndexes[platform::Random::Range(i, n)]);
}

// The prefixes keep a picture from matching a name with the same text. An empty result means the
// look is unknown, and callers don't count that as a clash.
std::string WordSelectManager::lookOf(int32_t item) {
    if (!gameData) return "";
    if (SpriteRef s = gameData->GetItemSprite(item)) return "picture:" + s->name;
    std::string name = gameData->GetItemName(item);
    return name.empty() ? "" : "name:" + name;
}

// Fills optionIndexes with the answers first: one in picture mode, two in words mode.
// SetOptionsInButtons relies on those places until it shuffles them.
void WordSelectManager::selectOptions() {
    if (IsImageSelectionGame) {
        optionIndexes[0] = currentLetter;
        selectRandomOptions();
        return;
    }
    const int32_t L = currentLetter;
    // Each letter owns two neighbouring items, so letter 3 has items 6 and 7.
    optionIndexes[0] = 2 * L;
    optionIndexes[1] = 2 * L + 1;
    optionIndexes[2] = getRandomItemWithout(2 * L, 2 * L + 1);
    optionIndexes[3] = getRandomItemWithout(optionIndexes[0], optionIndexes[1]);
    // The plain tie-break (the next item) could land on an answer and show a word twice; both
    // wrong words step on past everything drawn before them instead.
    optionIndexes[2] = stepPastClashes(optionIndexes[2], 2);
    // Must follow the line above: the fourth option is checked against the third, which has to be
    // final by then.
    optionIndexes[3] = stepPastClashes(optionIndexes[3], 3);
    GameManagerScript::Instance().LogArray(
        std::vector<int32_t>(optionIndexes.begin(), optionIndexes.end()));
}

int32_t WordSelectManager::stepPastClashes(int32_t item, int32_t drawn) {
    if (numItems <= 0) return item;
    const bool pt = currentLanguage().column;
    auto onScreen = [&](int32_t candidate) {
        for (int32_t i = 0; i < drawn; ++i)
            if (optionIndexes[i] == candidate) return true;
        return false;
    };
    auto looksTaken = [&](int32_t candidate) {
        std::string look = lookOf(candidate);
        if (look.empty()) return false;
        for (int32_t i = 0; i < drawn; ++i)
            if (lookOf(optionIndexes[i]) == look) return true;
        return false;
    };
    // Walks forward from `from`, wrapping after the last item, and tries each item once at most.
    // Returns -1 when none passes.
    auto step = [&](int32_t from, auto&& ok) {
        int32_t c = from;
        for (int32_t tries = 0; tries < numItems; ++tries) {
            if (ok(c)) return c;
            c = c + 1 > numItems - 1 ? 0 : c + 1;
        }
        return -1;
    };
    // Halving an item gives its letter. With C as the title (items 4 and 5) and 20 drawn, 20 and
    // 21 belong to K and are refused, so 22 is taken if its look is free.
    int32_t found = step(item, [&](int32_t c) {
        return !onScreen(c) && !soundsAlike(c / 2, currentLetter, pt) && !looksTaken(c);
    });
    // Content too small for every rule: at least never the same item twice.
    if (found < 0) found = step(item, [&](int32_t c) { return !onScreen(c); });
    return found < 0 ? item : found;
}

// A draw that hits j or k moves on two items, past the letter's pair: with 6 and 7 excluded, 7
// becomes 9. Going beyond the last item gives 0, which may itself be excluded, so the result still
// needs stepPastClashes.
int32_t WordSelectManager::getRandomItemWithout(int32_t j, int32_t k) {
    int32_t a = platform::Random::Range(0, numItems);
    if (a == j || a == k) return a + 2 > numItems - 1 ? 0 : a + 2;
    return a;
}

void WordSelectManager::selectRandomOptions() {
    std::vector<int32_t> others;
    for (int32_t i = 0; i < numItems; ++i)
        if (i != currentLetter) others.push_back(i);
    int32_t n = static_cast<int32_t>(others.size());
    for (int32_t i = 0; i < n; ++i) std::swap(others[i], others[platform::Random::Range(i, n)]);

    // Two items of one colour would show the same swatch twice, one of them marked wrong:
    // skip a pick that looks like the answer or an earlier pick while enough others remain.
    std::vector<int32_t> picks;
    std::set<std::string> looks{lookOf(currentLetter)};
    for (int32_t o : others) {
        if (picks.size() == 3) break;
        std::string look = lookOf(o);
        // The insert both tests and records the look, so later picks are compared with the answer
        // and with every pick before them.
        if (!look.empty() && !looks.insert(look).second) continue;
        picks.push_back(o);
    }
    // Too few distinct looks: drop that rule and take the first shuffled items, which still differ
    // from the answer and from each other.
    if (picks.size() < 3) picks.assign(others.begin(), others.begin() + std::min(n, 3));
    // With fewer than three other items the picks repeat: two of them fill the places as first,
    // second, first. With none, the answer fills every place.
    for (int32_t i = 0; i < 3; ++i)
        optionIndexes[i + 1] = picks.empty() ? currentLetter : picks[i % picks.size()];
}

void WordSelectManager::SetOptionsInButtons() {
    questionSettled_ = false;
    // The answers are known only by their places, so they are copied before the shuffle moves
    // them.
    const int32_t first = optionIndexes[0], second = optionIndexes[1];
    shuffleOptionIndex();
    if (titleBase) Engine::get().tweens().restart(titleBase, titleTweenId);
    if (titleImage && gameData) titleImage->sprite = gameData->GetAlphabetSprite(currentLetter);
    for (size_t i = 0; i < optionButtons.size() && i < optionIndexes.size(); ++i) {
        WordOptionScript* b = optionButtons[i];
        if (!b) continue;
        b->Reset(false);
        b->itemID = optionIndexes[i];
        // In picture mode the second drawn item is a wrong option, so only the first counts as an
        // answer.
        b->isAnswer = b->itemID == first || (!IsImageSelectionGame && b->itemID == second);
        if (gameData) {
            b->SetText(gameData->GetItemName(b->itemID));
            if (b->itemImage) b->itemImage->sprite = gameData->GetItemSprite(b->itemID);
        }
        b->StartTweenIn();
    }
}

void WordSelectManager::lockAll() {
    // This flag backs up the cards' own locks: takesAnswer checks it, and a card landing late
    // checks it too. SetOptionsInButtons clears it for the next question.
    questionSettled_ = true;
    for (auto* b : optionButtons)
        if (b) b->DisableButton();
}

void WordSelectManager::showNextButton() {
    if (!nextButton) return;
    nextButton->SetActive(true);
    Engine::get().tweens().restart(nextButton, nextButtonTweenId);
}

// numAnswersClicked counts answers found or revealed, and a question settles at two. In words
// mode, a wrong tap followed by a right one settles it with one point; two wrong taps reveal both
// answers for none.
void WordSelectManager::OnOptionClick(bool isAnswer, int32_t itemID) {
    const bool alphabets = sceneType_ == Scene::scn_Alphabets;
    if (isAnswer) {
        score += 1;
        if (scoreText) scoreText->text = scoreLabel(score);
        numAnswersClicked += 1;
        SoundManager::PlaySFX(CorrectOptionSFX, false);
        if (gameData) SoundManager::PlayDelayedSFX(gameData->GetItemVO(itemID), 0.25f, true);
        // A picture question has a single answer, so it counts twice to reach the two that settle
        // a question.
        if (IsImageSelectionGame) numAnswersClicked += 1;
        if (numAnswersClicked < 2) return;
        numAnswersClicked = 0;
        lockAll();
        if (alphabets) SoundManager::PlayDelayedSFX(CorrectOptionVO, 1.15f, true);
        if (winParticles) winParticles->Play();
        showNextButton();
        return;
    }

    SoundManager::PlaySFX(WrongOptionSFX, false);
    if (!alphabets) SoundManager::PlaySFX(WrongOptionVO, true);
    if (IsImageSelectionGame) {
        for (auto* b : optionButtons)
            if (b && b->isAnswer) {
                b->SetColorAndDisableButton();
                break;
            }
        lockAll();
        numAnswersClicked = 0;
        showNextButton();
    } else {
        // Reveals just one answer that isn't marked yet, leaving the other for the child to find.
        for (auto* b : optionButtons)
            if (b && b->isAnswer && !b->isMarkedOnce) {
                if (alphabets && gameData)
                    SoundManager::PlayDelayedSFX(gameData->GetItemVO(b->itemID), 0.25f, true);
                b->SetColorAndDisableButton();
                numAnswersClicked += 1;
                break;
            }
        if (numAnswersClicked > 1) {
            numAnswersClicked = 0;
            lockAll();
            showNextButton();
        }
    }
    if (scoreText) scoreText->text = scoreLabel(score);
}

// Hides the next button at once, so one question can't be slid out twice. The next question waits
// for the cards to report that their slides have ended.
void WordSelectManager::SlideoutOptions() {
    SoundManager::PlaySFX(ClickSFX, false);
    if (nextButton) nextButton->SetActive(false);
    if (titleBase) Engine::get().tweens().playBackwards(titleBase, titleTweenId);
    for (auto* b : optionButtons)
        if (b) b->StartTweenSlideOut();
}

// Each card reports its own slide-out, and only the fourth report moves the game on, so the new
// options never replace cards still on their way out.
void WordSelectManager::OnSlideOutCompletedCallback() {
    slideoutCount += 1;
    if (slideoutCount < 4) return;
    slideoutCount = 0;
    // In picture mode this step is overwritten from orderArray while rounds remain; there
    // currentItemId does the counting.
    currentLetter += 1;
    if (IsImageSelectionGame) {
        currentItemId += 1;
        if (currentItemId < numRounds) {
            currentLetter = orderArray[currentItemId];
            selectOptions();
            SetOptionsInButtons();
            return;
        }
    } else if (currentLetter < numRounds) {
        selectOptions();
        SetOptionsInButtons();
        return;
    }
    Log::info("GameOver");
    UpdateScoreAndShowGameOver();
}

void WordSelectManager::UpdateScoreAndShowGameOver() {
    // Set first so that inRounds turns false and the title, option and repeat voices stay silent
    // behind the dialog.
    gameOver_ = true;
    int32_t R = 0;
    // R is the highest score: a picture round is worth one point, while in words mode every item
    // is an answer once, two for each letter.
    if (gameData) R = IsImageSelectionGame ? gameData->numOfRounds : gameData->numOfItems;
    numStarsRemaining = starsFor(score, R);
    if (numStarsRemaining == 4) SoundManager::PlayDelayedSFX(voYouWin, 1.0f, true);
    SoundManager::PlaySFX(gameCompleteSFX, false);
    if (gameOverScript)
        gameOverScript->ShowGameOverScreen(finalScoreText(score), numStarsRemaining);
}

// Each mode has its own counter, and the words branch also checks the array size because callers
// use currentLetter as an index into orderArray.
bool WordSelectManager::inRounds() const {
    if (gameOver_) return false;
    if (IsImageSelectionGame) return currentItemId >= 0 && currentItemId < numRounds;
    return currentLetter >= 0 && currentLetter < numRounds &&
           currentLetter < static_cast<int32_t>(orderArray.size());
}

void WordSelectManager::PlayTitleVO() {
    // After the last question the counter has moved past the letters: nothing to say.
    if (!inRounds() || !gameData) return;
    if (currentLetter >= static_cast<int32_t>(orderArray.size())) return;
    // A picture title has no voice of its own; a tap on it asks the question again.
    if (IsImageSelectionGame) {
        voice_.say(gameData->GetIntroVO());
        return;
    }
    voice_.say(gameData->GetTitleVO(orderArray[currentLetter]));
}

void WordSelectManager::SpeakOption(int32_t itemID) {
    if (!inRounds() || !gameData) return;
    voice_.say(gameData->GetItemVO(itemID));
}

void WordSelectManager::PlayRepeatVoice() {
    if (!inRounds() || !gameData) return;
    if (!IsImageSelectionGame) {
        PlayTitleVO();
        return;
    }
    voice_.say(gameData->GetIntroVO());
}

}  // namespace pipoca::game
