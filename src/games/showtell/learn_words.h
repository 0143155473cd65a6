// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flashcard carousels: one card in the middle shows a picture and its name and says the
// name; next and previous swap the card with a zoom and a slide (out the opposite side, in
// from the side the child is heading to). The buttons stay locked from a press (or the
// scene's start) until the new card has arrived. LearnWords (26 words) and CalendarManager
// (12 months) share this mechanism and differ only in content and titles.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/handles.h"
#include "app/texts.h"
#include "games/common/home_and_back.h"
#include "games/common/one_voice.h"
#include "platform/math.h"
#include "platform/object.h"

namespace pipoca::platform {
class Image;
class Text;
}  // namespace pipoca::platform

namespace pipoca::game {

// The carousel's state and steps; a subclass names the content arrays and the titles.
class FlashcardCarousel : public platform::Component, public HomeAndBackToMenu {
  public:
    platform::GameObject* ActiveImageObj = nullptr;
    platform::Image* activeImage = nullptr;
    float zoomTime = 1.0f;
    float zoomOutTime = 1.0f;
    bool showFromRight = true;
    bool hideToRight = false;
    platform::Vec3 centrePos{0, 0, 0};
    platform::Vec3 leftPos{-900, 0, 0};
    platform::Vec3 rightPos{900, 0, 0};
    platform::Vec2 zoomOutScale{120, 120};
    platform::Vec2 fullScale{460, 460};
    platform::GameObject* prevButton = nullptr;
    platform::GameObject* nextButton = nullptr;
    platform::Text* titleText = nullptr;
    // What the title says when tapped, in the child's language.
    Clip titleVoice;

    void start() override;
    void update() override;  // the back key

    // A tap on the title ribbon says the title; a tap on the card says the card's name again.
    // One voice at a time, never over the card's own.
    void PlayTitleVoice();
    void SayCurrent();

  protected:
    virtual int32_t& index() = 0;
    virtual int32_t itemCount() const = 0;
    virtual const std::vector<SpriteRef>& pictures() const = 0;
    virtual const std::vector<Clip>& voices(bool portuguese) const = 0;
    virtual const std::vector<std::string>& names(bool portuguese) const = 0;
    virtual platform::Text* nameLabel() const = 0;
    virtual const char* title() const = 0;  // its text key

    void showCurrent();
    void hideCurrent();
    void next();
    void prev();
    void onShowComplete();
    void onHideComplete();

  private:
    void setPagingInteractable(bool on);
    int32_t last() const { return itemCount() - 1; }
    OneVoiceAtATime voice_;
};

class LearnWords : public FlashcardCarousel {
  public:
    static constexpr int32_t kWords = 26;
    std::vector<SpriteRef> WordImage;
    std::vector<Clip> WordsVOs;
    std::vector<Clip> WordsVOs_Por;
    int32_t currentWord = 0;
    std::vector<std::string> englishwordsNames;
    std::vector<std::string> englishwordsNames_por;
    platform::Text* englishwordsText = nullptr;

    void ShowNextWord() { next(); }
    void ShowPrevWord() { prev(); }
    void ShowcurrentWord() { showCurrent(); }
    void HidecurrentWord() { hideCurrent(); }
    void OnWordshowComplete() { onShowComplete(); }
    void OncurrentWordHideComplete() { onHideComplete(); }

  protected:
    int32_t& index() override { return currentWord; }
    int32_t itemCount() const override { return kWords; }
    const std::vector<SpriteRef>& pictures() const override { return WordImage; }
    const std::vector<Clip>& voices(bool por) const override {
        return por ? WordsVOs_Por : WordsVOs;
    }
    const std::vector<std::string>& names(bool por) const override {
        return por ? englishwordsNames_por : englishwordsNames;
    }
    platform::Text* nameLabel() const override { return englishwordsText; }
    const char* title() const override { return textKey("voice.title_learn_words"); }
};

}  // namespace pipoca::game
