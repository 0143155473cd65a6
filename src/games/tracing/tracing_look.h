// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three tracing scenes share in look and build: the camera and the board the picture
// lies on, dots with their hit areas and pulse, numbers, the demonstrating hand, the slide
// and reveal animations, and the win particles. World space: 1 unit = 72 design units.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace pipoca::game {
class TracedPictureScript;
class TracingSequenceManager;
}  // namespace pipoca::game

namespace pipoca::game::tracing {

// The picture (letter or dot picture) is this many world units wide, centred here.
constexpr float kPictureSize = 7.5f;
constexpr platform::Vec3 kPictureCentre{0, -0.55f, 0};
// Dots are alone on this layer, so the touch test sees nothing else.
constexpr int kDotLayer = 8;
constexpr int kDotMask = 1 << kDotLayer;
// World drawing order: outline, finished picture, line, ink, dots, numbers, hand.
enum Sort {
    kSortOutline = 0,
    kSortDone = 1,
    kSortLine = 5,
    kSortInk = 10,
    kSortDot = 20,
    kSortNumber = 21,
    kSortHand = 30
};

platform::Camera* makeCamera(platform::Scene& s);

// A picture of the board's size (an outline, a letter, a finished picture) in the world.
platform::SpriteRenderer* picture(platform::Scene& s, platform::GameObject* parent,
                                  const char* name, const std::string& path, int order);

// The board behind the picture (drawn on a canvas behind the world): a wooden frame around
// paper; its paper image is returned (its colour may be tweened).
platform::Image* makeBoard(platform::Scene& s, platform::GameObject* canvas, platform::Color paper);

// A dot to touch at `local` in its parent: a picture `size` wide, a hit area of `hitRadius`
// on the dot layer and its pulse ("yoyo").
platform::GameObject* makeDot(platform::Scene& s, platform::GameObject* parent, int index,
                              platform::Vec3 local, float size, float hitRadius,
                              const std::string& picture);
// The dot's number, from digit pictures (set by the picture script at start-up).
void addNumber(platform::Scene& s, platform::GameObject* dot, float digitHeight);

// The pointing hand that shows the way along `strokes` (local to parent).
platform::GameObject* makeHand(platform::Scene& s, platform::GameObject* parent,
                               std::vector<std::vector<platform::Vec3>> strokes);

// "movein" from the right (autoPlay as given) and "moveout" to the left, in local position.
void addSlides(platform::GameObject* picture, bool autoPlayIn, std::function<void()> inDone,
               std::vector<std::function<void()>> outDone);
// "fadeout", "fadein" (with a small pop) and the finished picture's gentle "yoyo".
void addReveal(platform::GameObject* done, std::function<void()> fadeInDone);

// A traced picture's root, `name` at the board's centre, with the game's script: touched on
// the dot layer, a passed dot tinted `passed`, its "Outline" and its finished picture "Done".
void fitTracedPicture(platform::Scene& s, TracedPictureScript& script, const std::string& outline,
                      const std::string& done, platform::Color passed);
template <class Script>
Script* makeTracedPicture(platform::Scene& s, const std::string& name, const std::string& outline,
                          const std::string& done, platform::Color passed) {
    platform::GameObject* root = s.createObject(name);
    root->setLocalPosition(kPictureCentre);
    auto* script = root->template addComponent<Script>();
    fitTracedPicture(s, *script, outline, done, passed);
    return script;
}
// The picture takes its place in the manager's sequence: its slides in ("movein" playing at
// once if autoPlayIn) and out, the reveal of its finished picture, and inactive till its turn.
void joinSequence(TracedPictureScript& picture, TracingSequenceManager& manager, bool autoPlayIn);

// The game canvas with the bar of a tracing game, wired to its manager: home and back, next
// for the next picture, the title `titleKey` sized to fit its ribbon on one line in every
// language and spoken when tapped (a child who cannot read hears the task); then the burst of
// stars over the board that the manager plays at the end of a picture.
void placeTracingBar(platform::Scene& s, TracingSequenceManager& manager, const char* titleKey);

// A darker, wider copy of a line drawn under it, so a white line reads on pale paper.
class LineOutlineScript : public platform::Component {
  public:
    platform::LineRenderer* source = nullptr;
    platform::Color color = platform::Color::hex(0x3b2a5a);
    void lateUpdate() override;
};

}  // namespace pipoca::game::tracing
