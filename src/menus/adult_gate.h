// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question for grown-ups before Exit, every web link and the grown-ups' settings: a sum
// written in words with three numbered answers, of which the right one must be pressed and
// held for 3 seconds. A child tapping around never holds a finger still that long on the right
// one; a wrong answer, a tap outside the card or the back key closes it. The right answer is
// never in the same place twice in a row. With the setting adult_gate off, ask() goes on at
// once, as if there were no gate.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::platform {
class AudioClip;
}

namespace pipoca::game {

class AdultGateScript : public platform::Component {
  public:
    static constexpr float kHoldSeconds = 3.0f;

    platform::GameObject* panel = nullptr;  // the shade and the card, hidden while closed
    platform::Text* title = nullptr;
    platform::Text* question = nullptr;
    platform::Text* hint = nullptr;
    platform::Text* outsideHint = nullptr;
    std::array<platform::GameObject*, 3> answers{};
    std::array<platform::Text*, 3> answerTexts{};
    std::array<platform::GameObject*, 3> holdBars{};  // grows while the right one is held
    std::shared_ptr<platform::AudioClip> clickSFX;

    // Shows the question; `onPass` runs once the right answer has been held long enough.
    void ask(std::function<void()> onPass);
    void close();
    bool isOpen() const { return open_; }
    // Which slot holds the right answer now (for tests), -1 while closed.
    int rightSlot() const { return open_ ? right_ : -1; }
    int rightAnswer() const { return sum_; }

    void update() override;

    // Handlers bound in the scene.
    void OnAnswerDown(int slot);
    void OnAnswerUp(int slot);
    void OnOutsideDown();

    static void resetForTests() { lastRight_ = -1; }

  private:
    void pass();
    void showHold(float seconds);

    std::function<void()> onPass_;
    bool open_ = false;
    bool holding_ = false;
    float held_ = 0;
    int right_ = 0;
    int sum_ = 0;
    static int lastRight_;  // over the whole run: never the same place twice in a row
};

// Builds the gate's overlay on its own canvas above everything in the scene.
AdultGateScript* placeAdultGate(platform::Scene& s, platform::GameObject* owner);

}  // namespace pipoca::game
