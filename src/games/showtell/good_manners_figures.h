// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces the good-manners scenes are drawn from: people made of an emoji head on a drawn
// body (torso, arms with hands, legs with shoes, each limb turning at its joint), props, drawn
// shapes, and keyframed acts that play from their start every time a scene is shown.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/handles.h"
#include "platform/animation.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace pipoca::game::story {

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vec2;

struct Look {
    SpriteRef head;
    Color skin;
    Color shirt;
    Color legs;  // trousers, or tights under a dress
    Color shoes = Color::hex(0x4a3b5c);
    bool dress = false;
    float height = 260;  // feet to the top of the head, in design units
};

// A person standing with the feet at `feet`. Children by name, for acts and state machines:
// "Body" (torso, arms and head; it bobs), "Body/ArmLeft", "Body/ArmRight" (turn at the
// shoulder; each has a "Hand"), "LegLeft", "LegRight" (turn at the hip), "Body/Head".
struct Figure {
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* armLeft = nullptr;
    GameObject* armRight = nullptr;
    GameObject* legLeft = nullptr;
    GameObject* legRight = nullptr;
    GameObject* head = nullptr;
    float height = 0;
    // Where a hand is when its arm hangs straight, relative to the feet.
    Vec2 handLeft() const;
    Vec2 handRight() const;
};
Figure makeFigure(Scene& s, GameObject* parent, const std::string& name, const Look& look,
                  Vec2 feet);

// A picture fitted into a box centred at pos (the parent's bottom-centre is the origin when
// `fromBottom`, else its centre). `shadow` gives it a soft drop shadow.
GameObject* prop(Scene& s, GameObject* parent, const std::string& name, const SpriteRef& sprite,
                 Vec2 pos, float size, bool shadow = true, bool fromBottom = false);
// A flat drawn shape centred at pos.
GameObject* shape(Scene& s, GameObject* parent, const std::string& name, platform::ImageShape kind,
                  Vec2 pos, Vec2 size, Color color, float radius = 0);

// One animated property of a named descendant, as keyframes (time, value).
struct Key {
    float t;
    float a, b = 0, c = 0, d = 0;
};
platform::AnimationTrack track(const std::string& path, platform::TweenProperty property,
                               std::initializer_list<Key> keys,
                               platform::Ease ease = platform::Ease::InOutSine);
std::shared_ptr<platform::AnimationClip> clip(const std::string& name, float length, bool loop,
                                              std::vector<platform::AnimationTrack> tracks);

// Plays a looping clip on its object, from the start each time the object is shown, so a
// scene's act begins again on every pass through the story.
class ActLoop : public platform::Component {
  public:
    std::shared_ptr<platform::AnimationClip> act;
    void onEnable() override;
    void update() override;
    float time() const { return t_; }

  private:
    float t_ = 0;
};
ActLoop* addAct(GameObject* stage, float length, std::vector<platform::AnimationTrack> tracks);

// Skin tones of the emoji heads the story uses.
namespace skin {
constexpr Color light = Color::hex(0xf9ddbd);
constexpr Color mediumLight = Color::hex(0xe0bb95);
constexpr Color medium = Color::hex(0xba8d68);
constexpr Color mediumDark = Color::hex(0xa56c43);
constexpr Color cartoon = Color::hex(0xfac036);  // the yellow of the face emoji
}  // namespace skin

}  // namespace pipoca::game::story
