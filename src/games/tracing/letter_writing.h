// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter tracing, print and cursive: each letter is an outline with guide dots along its
// strokes. The child draws over it with a finger (the drawing trails) while the dots register
// the stroke order; passing the last dot replaces the outline by the finished letter, wipes
// the ink, speaks the letter's name and brings a next button. The back key goes back.

#include "app/handles.h"
#include "app/texts.h"
#include "games/tracing/tracing_sequence.h"
#include "platform/object.h"

namespace pipoca::game {

class GameDataLanguageScript;
class MultiDrawingScript;
class WriteAlphabetManager;

class WriteLetterScript : public TracedPictureScript {
  public:
    platform::GameObject* handAnimation = nullptr;
    WriteAlphabetManager* gameManager = nullptr;

    void HideHandAnimation();

  protected:
    void UpdateLineBetweenDots() override;
};

class WriteAlphabetManager : public TracingSequenceManager {
  public:
    static constexpr const char* titleKey(bool cursive) {
        return cursive ? textKey("writing.title.cursive") : textKey("writing.title.print");
    }
    MultiDrawingScript* drawingScript = nullptr;
    bool isCursiveWriting = false;
    Clip IntroAlphabetVoiceoverSFX;
    Clip IntroAlphabetVoiceoverSFX_Por;
    Clip IntroCursiveVoiceoverSFX;
    Clip IntroCursiveVoiceoverSFX_Por;
    GameDataLanguageScript* gameData = nullptr;

    void OnDrawingComplete();
    void OnPictureSlideInComplete() override;  // and the finger draws

    WriteLetterScript* currentLetter() const { return current<WriteLetterScript>(); }

  protected:
    const char* titleKey() const override { return titleKey(isCursiveWriting); }
    const Clip& introVoice() const override;
    void setupPicture() override;
};

}  // namespace pipoca::game
