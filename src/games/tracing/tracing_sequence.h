// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What connect the dots and letter writing play alike: a picture (a dot picture or a letter)
// traced dot by dot, and the sequence of them, one at a time: it slides in, takes input, is
// traced, gives way to the finished picture, and the next button slides it out and brings the
// following one; after the last one the activity rests. Each game adds its own line or ink.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/handles.h"
#include "games/common/home_and_back.h"
#include "games/common/one_voice.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace pipoca::game {

// The dots are the children of DotsParent in the order they must be touched. While input is
// on, touching the expected one (on the m_DragLayers mask) rewinds its pulse, tints it and
// steps the count on.
class TracedPictureScript : public platform::Component {
  public:
    platform::SpriteRenderer* OutlineSprite = nullptr;
    platform::SpriteRenderer* OriginalSprite = nullptr;
    platform::GameObject* DotsParent = nullptr;
    std::vector<platform::GameObject*> dots;
    int32_t currentDot = 0;
    int m_DragLayers = ~0;
    platform::Vec3 initPos;
    // A touched dot takes this tint, so the child sees how far the tracing has come.
    std::optional<platform::Color> passedDotColor;

    bool IsInputActive() const { return isInputActive; }
    void setIsInputActive(bool on) { isInputActive = on; }

    void start() override;
    void update() override;

    // Bound to the finished picture's "fadein" completion: it pulses.
    void OnFadeInComplete();
    // Bound to the slide-out completion: back home, inactive.
    void ResetPos();

  protected:
    // The dot just touched, before the count steps on past it.
    virtual void onDotTouched() {}
    // After the count stepped on: the next dot's pulse, the line, or the end.
    virtual void UpdateLineBetweenDots() = 0;
    // The outline gives way to the finished picture, fading in.
    void revealFinished();

    bool isInputActive = false;
};

// The sequence of pictures, the roots in connectPictures. The back key goes back.
class TracingSequenceManager : public platform::Component, public HomeAndBack {
  public:
    std::vector<platform::GameObject*> connectPictures;
    platform::GameObject* NextButton = nullptr;
    int32_t currentPicID = 0;
    platform::ParticleSystem* winParticleFX = nullptr;
    platform::Text* titleText = nullptr;
    Clip clickSFX;
    Clip correctAnswerSFX;

    // The in-game music, the title, the intro voice, and the first picture.
    void start() override;
    void update() override;

    // Bound to the slide-in completion: the picture takes input.
    virtual void OnPictureSlideInComplete();
    // Bound to the next button: the picture slides out.
    void ShowNextPicture();
    // Bound to the title: says the task again, once at a time however often it is tapped.
    void PlayTitleVoice();
    // Bound to the slide-out completion: the following picture.
    void OnSlideOutComplete();

    // The picture on the board, as its game's script (null past the last one).
    template <class Script>
    Script* current() const {
        return hasCurrent()
                   ? connectPictures[static_cast<size_t>(currentPicID)]->getComponent<Script>()
                   : nullptr;
    }

  protected:
    virtual const char* titleKey() const = 0;
    virtual const Clip& introVoice() const = 0;
    // Puts the current picture on the board.
    virtual void setupPicture() = 0;
    // The next button pops in, unless the picture just finished was the last.
    void offerNextPicture();
    bool hasCurrent() const {
        return currentPicID >= 0 && currentPicID < static_cast<int32_t>(connectPictures.size());
    }

  private:
    OneVoiceAtATime titleVoice_;
};

}  // namespace pipoca::game
