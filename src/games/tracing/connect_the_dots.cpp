// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tracing/connect_the_dots.h"

#include <string>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "games/common/two_digit_number.h"
#include "games/tracing/dot_chain.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec3;
namespace tween = platform::tween;

namespace {

void restart(GameObject* obj, const char* id) {
    if (obj) Engine::get().tweens().restart(obj, id);
}

// The number shown on a dot (its TwoDigitNumber, where the scene gave it one).
void showNumber(GameObject* dot, int32_t n) {
    if (auto* number = dot->getComponentInChildren<TwoDigitNumber>(true)) number->SetNumber(n);
}
}  // namespace

// ---------------------------------------------------------------- picture

void ConnectPictureScript::start() {
    if (OutlineSprite) OutlineSprite->gameObject()->SetActive(true);
    if (OriginalSprite) OriginalSprite->gameObject()->SetActive(false);
    initPos = gameObject()->position();
    dots = tracing::childrenOf(DotsParent);
    platform::Log::info("dotcount = " + std::to_string(dots.size()));
    for (size_t i = 0; i < dots.size(); ++i) showNumber(dots[i], static_cast<int32_t>(i) + 1);
    if (!dots.empty()) restart(dots[0], ui::ids::kYoyo);
}

void ConnectPictureScript::update() {
    if (!isInputActive || dots.empty()) return;
    if (currentDot < 0 || currentDot >= static_cast<int32_t>(dots.size())) return;
    GameObject* dot = dots[currentDot];
    platform::CircleCollider2D* hit = tracing::pointerHit(m_DragLayers, dot);
    if (!tracing::isHitAreaOf(hit, dot)) return;
    platform::Log::info("Dot Collided");
    tracing::rewindAll(dot);
    if (passedDotColor)
        if (auto* r = dot->getComponent<platform::SpriteRenderer>()) r->color = *passedDotColor;
    if (gameManager && gameManager->isTutorialActive && currentDot >= 2)
        gameManager->HideTutorial();
    currentDot += 1;
    UpdateLineBetweenDots();
}

void ConnectPictureScript::UpdateLineBetweenDots() {
    const int32_t count = static_cast<int32_t>(dots.size());
    // World positions; a line that moves with its picture keeps them in its own space.
    auto dotPos = [&](int32_t i) {
        Vec3 w = dots[i < count ? i : 0]->position();
        return ConnectLine && !ConnectLine->useWorldSpace
                   ? ConnectLine->gameObject()->inverseTransformPoint(w)
                   : w;
    };
    // The three steps exclude each other: the last dot must not also close the shape.
    if (!isFinalDot && currentDot < count) {
        restart(dots[currentDot], ui::ids::kYoyo);
        if (currentDot >= 2 && ConnectLine) {
            ConnectLine->setPositionCount(currentDot);
            for (int32_t i = 0; i < currentDot; ++i) ConnectLine->setPosition(i, dotPos(i));
        }
    } else if (!isFinalDot && currentDot == count) {
        isFinalDot = true;
        currentDot = 0;
        restart(dots[0], ui::ids::kYoyo);
        if (ConnectLine) {
            int n = ConnectLine->positionCount() + 1;
            ConnectLine->setPositionCount(n);
            for (int i = 0; i < n; ++i) ConnectLine->setPosition(i, dotPos(i));
        }
    } else if (isFinalDot) {
        if (OutlineSprite) OutlineSprite->gameObject()->SetActive(false);
        if (OriginalSprite) {
            GameObject* done = OriginalSprite->gameObject();
            restart(done, ui::ids::kFadeOut);
            done->SetActive(true);
            restart(done, ui::ids::kFadeIn);
        }
        for (int32_t i = 0; i < count; ++i)
            tween::scale(dots[i], {0, 0, 0}, 0.65f).setDelay(static_cast<float>(i) * 0.25f);
        isInputActive = false;
        if (gameManager) gameManager->OnDrawingComplete();
        if (ConnectLine) {
            int n = ConnectLine->positionCount() + 1;
            ConnectLine->setPositionCount(n);
            ConnectLine->setPosition(n - 1, dotPos(0));
            tween::lineColors(ConnectLine, Color::clear(), Color::clear(), 2.5f);
        }
    }
}

void ConnectPictureScript::OnFadeInComplete() {
    if (OriginalSprite) restart(OriginalSprite->gameObject(), ui::ids::kYoyo);
}

void ConnectPictureScript::ResetPos() {
    gameObject()->setPosition(initPos);
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- manager

void ConnectTheDotsManager::start() {
    setInGameMusicLevel();
    if (NextButton) NextButton->SetActive(false);
    if (titleText) titleText->text = text(kTitle);
    SoundManager::PlaySFX(currentLanguage().column ? IntroVoiceoverSFX_Por : IntroVoiceoverSFX,
                          true);
    SetupPicture();
}

void ConnectTheDotsManager::update() {
    if (backKeyPressed()) GotoPreviousScreen();
}

ConnectPictureScript* ConnectTheDotsManager::currentPicture() const {
    if (currentPicID < 0 || currentPicID >= static_cast<int32_t>(connectPictures.size()))
        return nullptr;
    return connectPictures[currentPicID]->getComponent<ConnectPictureScript>();
}

void ConnectTheDotsManager::SetupPicture() {
    // Each picture may carry its own line (it then slides with the picture); the line reset
    // here is the current picture's.
    if (auto* p = currentPicture(); p && p->ConnectLine) lineRender = p->ConnectLine;
    if (lineRender) {
        // A quick next must not let the last picture's fade reach this picture's line.
        tween::kill(lineRender->gameObject());
        lineRender->startColor = Color::white();
        lineRender->endColor = Color::white();
        lineRender->setPositionCount(0);
    }
    if (CrayonImage && currentPicID < static_cast<int32_t>(BackgroundColors.size()))
        tween::color(CrayonImage, BackgroundColors[currentPicID], 1.25f);
    if (currentPicID < 0 || currentPicID >= static_cast<int32_t>(connectPictures.size())) return;
    GameObject* picture = connectPictures[currentPicID];
    picture->SetActive(true);
    restart(picture, ui::ids::kMoveIn);
}

void ConnectTheDotsManager::HideTutorial() {
    isTutorialActive = false;
    if (TutorialObj) TutorialObj->SetActive(false);
}

void ConnectTheDotsManager::OnDrawingComplete() {
    if (winParticleFX) winParticleFX->Play();
    SoundManager::PlaySFX(correctAnswerSFX, false);
    if (currentPicID < static_cast<int32_t>(connectPictures.size()) - 1 && NextButton) {
        NextButton->SetActive(true);
        restart(NextButton, ui::ids::kScaleIn);
    }
}

void ConnectTheDotsManager::OnPictureSlideInComplete() {
    if (auto* p = currentPicture()) p->setIsInputActive(true);
}

void ConnectTheDotsManager::ShowNextPicture() {
    SoundManager::PlaySFX(clickSFX, false);
    if (NextButton) NextButton->SetActive(false);
    if (currentPicID < static_cast<int32_t>(connectPictures.size()))
        restart(connectPictures[currentPicID], ui::ids::kMoveOut);
}

void ConnectTheDotsManager::OnSlideOutComplete() {
    currentPicID += 1;
    SetupPicture();
}

}  // namespace pipoca::game
