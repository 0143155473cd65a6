// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small look-and-feel components the two menu scenes place on their objects. None of them
// changes what a handler does; they only keep what the child sees in step with it.

#include <string>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::game {

class ToggleButton;

// Mirrors a ToggleButton's state in colours and glyphs: the toggles here are drawn shapes
// and emoji rather than two pictures.
class ToggleLook : public platform::Component {
  public:
    ToggleButton* toggle = nullptr;
    platform::Image* fill = nullptr;
    platform::Color onColor, offColor;
    platform::Text* glyph = nullptr;  // optional
    std::string onGlyph, offGlyph;
    platform::Text* label = nullptr;  // optional
    platform::Color onLabelColor = platform::Color::white();
    platform::Color offLabelColor = platform::Color::white();
    float onScale = 1, offScale = 1;

    void start() override { apply(); }
    void lateUpdate() override { apply(); }

  private:
    void apply();
    int shown_ = -1;
};

// Shrinks a label's font until its text fits its box (word-wrapped), whenever the text
// changes: Portuguese names are often much longer than the English ones.
class FitText : public platform::Component {
  public:
    float maxFontSize = 40;
    float minFontSize = 18;

    void start() override { fit(); }
    void lateUpdate() override { fit(); }
    // The largest size in [minSize, maxSize] at which text fits in box; minSize if none.
    static float fittingSize(const std::string& text, platform::Vec2 box, float maxSize,
                             float minSize);

  private:
    void fit();
    std::string fitted_;
    bool done_ = false;
};

// Tells a tap from a drag on a button: a press that travelled further than `slop` before
// it was released is a swipe of the sections, not a tap on the button under it.
class TapGuard : public platform::Component {
  public:
    float slop = 60;
    void awake() override;
    bool lastWasTap() const { return tap_; }

  private:
    platform::Vec2 down_;
    bool tap_ = true;
};

// Shows a mark (a tick) while the button of its object cannot be pressed: the language
// panel pins the language in use that way.
class ShowWhenDisabled : public platform::Component {
  public:
    platform::GameObject* mark = nullptr;
    void start() override { apply(); }
    void lateUpdate() override { apply(); }

  private:
    void apply();
};

// Lays the active children of its object out in one centred row, every frame, so a row
// whose buttons are shown by code always looks balanced.
class CentredRow : public platform::Component {
  public:
    float spacing = 30;
    void lateUpdate() override;
};

}  // namespace pipoca::game
