// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tracing/connect_the_dots.h"

#include "app/sound_manager.h"
#include "app/texts.h"
#include "games/common/two_digit_number.h"
#include "games/tracing/dot_chain.h"
#include "platform/tween.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using tracing::restart;
namespace tween = platform::tween;

namespace {

// The number shown on a dot (its TwoDigitNumber, where the scene gave it one).
void showNumber(GameObject* dot, int32_t n) {
    if (auto* number = dot->getComponentInChildren<TwoDigitNumber>(true)) number->SetNumber(n);
}
}  // namespace

// ---------------------------------------------------------------- picture

void ConnectPictureScript::start() {
    TracedPictureScript::start();
    for (size_t i = 0; i < dots.size(); ++i) showNumber(dots[i], static_cast<int32_t>(i) + 1);
}

void ConnectPictureScript::onDotTouched() {
    if (gameManager && gameManager->isTutorialActive && currentDot >= 2)
        gameManager->HideTutorial();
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
        revealFinished();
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

// ---------------------------------------------------------------- manager

const Clip& ConnectTheDotsManager::introVoice() const {
    return currentLanguage().column ? IntroVoiceoverSFX_Por : IntroVoiceoverSFX;
}

void ConnectTheDotsManager::setupPicture() {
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
    if (!hasCurrent()) return;
    GameObject* picture = connectPictures[static_cast<size_t>(currentPicID)];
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
    offerNextPicture();
}

}  // namespace pipoca::game
