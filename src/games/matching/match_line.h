// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line that joins a left-hand button to a right-hand one in the matching games. Given the
// right row and the verdict, it takes the verdict's colour, turns towards the right button and
// grows there with an overshoot (1 s for a right pair, 2 s for a wrong one, with the cross
// badge on it), then tells its manager once through ICustomMessageTarget. A slide-out shrinks
// it to nothing. One line per left row; the manager keeps them by row.

#include <array>
#include <cstdint>

#include "platform/math.h"
#include "platform/object.h"

namespace pipoca::platform {
class Image;
}

namespace pipoca::game {

// How a line reports that it has finished growing.
class ICustomMessageTarget {
  public:
    virtual ~ICustomMessageTarget() = default;
    virtual void LineAnimationEnd() = 0;
};

class MatchLineScript : public platform::Component {
  public:
    int32_t leftMatchButtonPos = 0;
    int32_t rightMatchButtonPos = 0;
    // Row geometry used only when the buttons below are not linked.
    float unitAngle = 20;
    float unitLengthExtension = 20;
    float flatLength = 256;
    platform::GameObject* wrongSymbol = nullptr;
    // The drawing inside the mark, kept upright so the cross still reads as a cross.
    platform::GameObject* wrongSymbolFace = nullptr;
    platform::GameObject* gameMangerObj = nullptr;
    platform::Color correctColor = platform::Color::white();
    platform::Color wrongColor = platform::Color::white();
    bool isWrongLine = false;

    // The row's left button and the four right buttons: the line starts at the left button's
    // right edge and ends on the chosen right button's left edge, whatever the rows.
    platform::GameObject* leftButton = nullptr;
    std::array<platform::GameObject*, 4> rightButtons{};

    void start() override;  // hides the line and the mark
    // Keeps the line's start on its left button, which may be sliding.
    void lateUpdate() override;

    void StartCorrectAnimation(bool isMatchCorrect);
    void SetRotationAndLength();
    void ScaleDownTween();
    void OnTweenStart();

    // The turn (degrees, positive when the right row is lower) and the length the line takes
    // towards rightMatchButtonPos.
    struct Geometry {
        float angle;
        float length;
    };
    Geometry geometry() const;
    // Where the line starts and would end, in the canvas's design space.
    platform::Vec2 startPoint() const;
    platform::Vec2 endPoint() const;

  private:
    platform::Image* picture() const;
    void setWidth(float w);
    void onGrown();
};

}  // namespace pipoca::game
