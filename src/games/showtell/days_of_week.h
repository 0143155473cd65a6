// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The days of the week: all seven day pictures stand in a row; the current one moves to the
// middle, grows and is named aloud. Next and previous send it back to its place while the
// following or preceding day comes forward, the two crossing. Presses are never locked: the
// buttons' visibility alone keeps the day within the week.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/handles.h"
#include "games/common/home_and_back.h"
#include "games/common/one_voice.h"
#include "platform/math.h"
#include "platform/object.h"

namespace pipoca::platform {
class Image;
class Text;
}  // namespace pipoca::platform

namespace pipoca::game {

// One day picture of the row: its label and its way back to its place.
class DayOfWeekButtonScript : public platform::Component {
  public:
    platform::Vec3 initPos{0, 0, 0};
    float initScale = 102;
    float zoomTime = 1.0f;
    platform::Text* dayText = nullptr;

    void start() override;  // records initPos
    void SetText(const std::string& dayTxt);
    void ResetToOriginalPosition();
};

class DaysOfWeekManager : public platform::Component, public HomeAndBackToMenu {
  public:
    std::vector<platform::Image*> DayOfWeekImages;
    std::vector<SpriteRef> DayOfWeekSprites;
    std::vector<Clip> DayOfWeekVOs;
    std::vector<Clip> DayOfWeekVOs_Por;
    platform::Vec3 centerZoomPos{0, 0, 0};
    float zoomSize = 300;
    float zoomSpeed = 1.0f;
    int32_t currentDay = 0;
    platform::GameObject* prevButton = nullptr;
    platform::GameObject* nextButton = nullptr;
    std::vector<std::string> dayOfWeekTexts;
    std::vector<std::string> dayOfWeekTexts_por;
    platform::Text* titleText = nullptr;
    // What the title says when tapped, in the child's language.
    Clip titleVoice;

    void start() override;
    void update() override;  // the back key

    void ShowNextDay();
    void ShowPrevDay();
    // A tapped day card says its name, without moving the week along.
    void SayDay(int32_t day);
    // A tap on the title says it, one voice at a time.
    void PlayTitleVoice();

  private:
    OneVoiceAtATime voice_;
    void SetupCurrentDay();
    platform::GameObject* dayObject(int32_t day) const;
};

// Stops every tween still moving or sizing a day picture, so a new highlight or way back
// never fights one started a moment before.
void stopDayTweens(platform::GameObject* picture);

}  // namespace pipoca::game
