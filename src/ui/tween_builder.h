// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Authored tweens in one line, in the shape of the code tweens:
//
//     ui::tween(card, ids::kSlideInFromLeft, TweenProperty::AnchoredPosition, off, home, 0.65f)
//         .delay(0.08f).ease(Ease::OutBack).autoPlay(false).onComplete([s] { s->OnIn(); });
//
// The builder adds a TweenAnimation to obj (its target) and every setter writes one field of
// it, so the component's own defaults hold for what is not set: out-quad, no delay, one loop,
// plays when the scene starts. The presets below are what every scene repeats; each returns
// the builder so a scene can still chain what differs.

#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/tween.h"
#include "ui/tween_ids.h"

namespace pipoca::ui {

// A from/to value of any animatable kind: a float (rotation, alpha), a 2-vector (positions,
// sizes), a 3-vector (scale) or a colour.
struct TweenValue {
    platform::Vec4Like v;
    TweenValue(float a) : v(platform::Vec4Like::of(a)) {}
    TweenValue(platform::Vec2 p) : v(platform::Vec4Like::of(p)) {}
    TweenValue(platform::Vec3 p) : v(platform::Vec4Like::of(p)) {}
    TweenValue(platform::Color c) : v(platform::Vec4Like::of(c)) {}
    TweenValue(platform::Vec4Like x) : v(x) {}
};

class TweenBuilder {
  public:
    explicit TweenBuilder(platform::TweenAnimation* animation) : a_(animation) {}

    TweenBuilder& id(const std::string& id);
    TweenBuilder& delay(float seconds);
    TweenBuilder& ease(platform::Ease e);
    // Plays `count` times (-1: forever), restarting or going back and forth.
    TweenBuilder& loops(int count, platform::LoopType type = platform::LoopType::Restart);
    TweenBuilder& autoPlay(bool on);
    // The frame rate the motion needs while nobody touches the screen (a slow bob: 15-20).
    TweenBuilder& idleFps(float fps);
    // A loop for ever that rests in its start pose after `seconds` without a touch and plays
    // again at the next one.
    TweenBuilder& restAfter(float seconds);
    TweenBuilder& snapping(bool on);
    // Bound to reaching the end going forwards; several may be added.
    TweenBuilder& onComplete(std::function<void()> fn);
    // Writes the start value to the target now, so it shows that way before the tween plays
    // (a pop-in that waits for its delay stays hidden).
    TweenBuilder& applyFrom();

    platform::TweenAnimation* get() const { return a_; }
    operator platform::TweenAnimation*() const { return a_; }
    platform::TweenAnimation* operator->() const { return a_; }

  private:
    platform::TweenAnimation* a_;
};

TweenBuilder tween(platform::GameObject* obj, const std::string& id,
                   platform::TweenProperty property, TweenValue from, TweenValue to,
                   float duration);

// Springs obj up from `fromScale` to its full size (out-back), id "scalein".
TweenBuilder popIn(platform::GameObject* obj, float duration = 0.45f, float fromScale = 0);
// Moves obj's anchored position from `from` to `to`: out-back in, in-back out.
TweenBuilder slideIn(platform::GameObject* obj, const std::string& id, platform::Vec2 from,
                     platform::Vec2 to, float duration);
TweenBuilder slideOut(platform::GameObject* obj, const std::string& id, platform::Vec2 from,
                      platform::Vec2 to, float duration);
// Grows to `scale` and back (in-out sine), `count` times (each way counts).
TweenBuilder pulse(platform::GameObject* obj, const std::string& id, float scale, float duration,
                   int count);
// A decoration that swells and shrinks forever so a child sees it can be pressed.
TweenBuilder breathe(platform::GameObject* obj, float scale = 1.12f, float duration = 0.9f);
// Opacity from `from` to `to`: the group's alpha when obj has a CanvasGroup, else its image's.
TweenBuilder fade(platform::GameObject* obj, const std::string& id, float from, float to,
                  float duration);

}  // namespace pipoca::ui
