// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The good-manners picture story: each manner's scene, its sentence and (where it has one)
// its background slide in and the sentence is spoken; the next button appears 5 s after the
// start and after each press, whatever the animations do; a press slides everything out and
// the move-out's end brings the next manner. After the last manner the story starts again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/handles.h"
#include "games/common/home_and_back.h"
#include "games/common/one_voice.h"
#include "platform/object.h"

namespace pipoca::platform {
class Text;
}

namespace pipoca::game {

class GrandpaScript;

class GoodMannersManager : public platform::Component, public HomeAndBackToMenu {
  public:
    platform::Text* titleText = nullptr;
    platform::GameObject* nextButton = nullptr;  // carries "scalein"
    std::vector<platform::GameObject*> goodManners;
    std::vector<platform::GameObject*> transitionObjects;  // "movein" / "moveout" per manner
    std::vector<std::string> goodMannersTexts;
    std::vector<std::string> goodMannersTexts_port;
    std::vector<Clip> goodMannerVOs;
    std::vector<Clip> goodMannerVOs_Por;
    Clip goodMannerIntroVO;
    Clip goodMannerIntroVO_Por;
    Clip buttonClickSFX;
    std::vector<int32_t> backgroundIds;
    std::vector<platform::GameObject*> backgroundImages;
    int32_t currentManner = 0;
    float showNextButtonTimer = 0;
    float maxNextButtonAppearDelay = 5;
    GrandpaScript* grandpaScript = nullptr;
    int32_t prevManner = -1;

    void start() override;
    void update() override;

    void ShowNextManners();
    // Bound to the title and to the sentence: the introduction, or the sentence on show, said
    // again, one voice at a time.
    void PlayTitleVoice();
    void SaySentence();
    // Bound to the completion of the current manner's "moveout".
    void OnCurrentMannerMoveoutCompleted();

  private:
    void SetupCurrentGoodManner();
    OneVoiceAtATime voice_;
    int32_t mannerCount() const { return static_cast<int32_t>(goodManners.size()); }
};

}  // namespace pipoca::game
