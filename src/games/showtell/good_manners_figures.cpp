// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/good_manners_figures.h"

#include "platform/engine.h"

namespace pipoca::game::story {

using platform::Image;
using platform::ImageShape;

namespace {

// Body proportions, as fractions of the figure's height (feet at 0).
constexpr float kHip = 0.35f, kLeg = 0.31f, kLegW = 0.11f, kHipX = 0.065f;
constexpr float kShoulder = 0.585f, kShoulderX = 0.165f, kArm = 0.27f, kArmW = 0.085f;
// The torso's lower edge at 0.30 lies below the hip joint at 0.35, so the top of each leg overlaps
// it and no gap opens at the joint.
constexpr float kTorsoBottom = 0.30f, kTorsoTop = 0.63f, kTorsoW = 0.31f;
// The head box spans 0.79 ± 0.21, that is 0.58 to 1.00, so its top edge is exactly the figure's
// height and its lower edge overlaps the torso, which ends at 0.63.
constexpr float kHeadCentre = 0.79f, kHead = 0.42f;

// A factor below 1 darkens. Alpha is kept and nothing is clamped, so a factor above 1 can push a
// channel past 1.
Color shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Anchored at the parent's bottom centre, so positions are measured from the feet.
GameObject* piece(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                  Vec2 pivot) {
    GameObject* o = s.createUI(name, parent);
    auto& r = o->rect();
    // Both anchors share one point, so sizeDelta is the plain size of the piece and does not
    // stretch with the parent.
    r.anchorMin = r.anchorMax = {0.5f, 0.0f};
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return o;
}

Image* paint(GameObject* o, ImageShape kind, Color c, float radius) {
    auto* img = o->addComponent<Image>();
    img->shape = kind;
    img->color = c;
    img->cornerRadius = radius;
    img->raycastTarget = false;
    return img;
}

// The pivot is the middle of the limb's top edge and sits on the joint, so rotating the limb
// swings it from the shoulder or hip. The hand or shoe is its child and follows; endOffset is
// measured from the limb's lower end.
GameObject* limb(Scene& s, GameObject* parent, const std::string& name, Vec2 joint, float length,
                 float width, Color fill, Color end, Vec2 endSize, Vec2 endOffset) {
    GameObject* o = piece(s, parent, name, joint, {width, length}, {0.5f, 1.0f});
    paint(o, ImageShape::RoundedRect, fill, width / 2);
    // The rfind from position 0 is a "starts with" test: "ArmLeft" gets a "Hand", and a name with
    // another beginning gets a "Shoe". Act paths depend on these names.
    GameObject* tip =
        piece(s, o, name.rfind("Arm", 0) == 0 ? "Hand" : "Shoe", endOffset, endSize, {0.5f, 0.5f});
    paint(tip, ImageShape::Ellipse, end, 0);
    return o;
}

}  // namespace

// This is the lower end of the arm, 0.585 - 0.27 = 0.315 of the height. At height 260 that is
// about (-42.9, 81.9); the drawn hand's centre is 0.01 of the height above it. Turns of the arm
// and moves of the body are not included.
Vec2 Figure::handLeft() const {
    return {-kShoulderX * height, (kShoulder - kArm) * height};
}
Vec2 Figure::handRight() const {
    return {kShoulderX * height, (kShoulder - kArm) * height};
}

Figure makeFigure(Scene& s, GameObject* parent, const std::string& name, const Look& look,
                  Vec2 feet) {
    float h = look.height;
    Figure f;
    f.height = h;
    f.root = s.createUI(name, parent);
    auto& r = f.root->rect();
    // With the pivot at the bottom centre, the anchored position is the point where the feet
    // stand.
    r.pivot = {0.5f, 0.0f};
    r.anchoredPosition = feet;
    r.sizeDelta = {0.6f * h, h};

    // A soft shadow on the ground, so the figure stands rather than floats.
    paint(piece(s, f.root, "Shadow", {0, 0}, {0.46f * h, 0.07f * h}, {0.5f, 0.5f}),
          ImageShape::Ellipse, Color::hex(0x2d2440, 0.18f), 0);

    Vec2 shoe{0.17f * h, 0.085f * h};
    // The legs hang from the root and not from the body, so the shoes stay on the ground while the
    // body bobs. The shoe's centre comes to 0.35 - 0.31 + 0.01 = 0.05 of the height.
    f.legLeft = limb(s, f.root, "LegLeft", {-kHipX * h, kHip * h}, kLeg * h, kLegW * h, look.legs,
                     look.shoes, shoe, {-0.025f * h, 0.01f * h});
    f.legRight = limb(s, f.root, "LegRight", {kHipX * h, kHip * h}, kLeg * h, kLegW * h, look.legs,
                      look.shoes, shoe, {0.025f * h, 0.01f * h});

    // The body has the root's size and its origin at the feet, so its children use the same height
    // fractions as the legs.
    f.body = piece(s, f.root, "Body", {0, 0}, {0.6f * h, h}, {0.5f, 0.0f});
    float torsoH = (kTorsoTop - kTorsoBottom) * h;
    paint(piece(s, f.body, "Torso", {0, (kTorsoBottom + kTorsoTop) / 2 * h}, {kTorsoW * h, torsoH},
                {0.5f, 0.5f}),
          ImageShape::RoundedRect, look.shirt, 0.1f * h);
    // The skirt runs from 0.225 to 0.355 of the height, just enough to cover the hip joints at
    // 0.35.
    if (look.dress) {
        paint(piece(s, f.body, "Skirt", {0, 0.29f * h}, {0.40f * h, 0.13f * h}, {0.5f, 0.5f}),
              ImageShape::RoundedRect, look.shirt, 0.045f * h);
    }
    // A collar of skin where the head meets the shirt.
    paint(piece(s, f.body, "Neck", {0, kTorsoTop * h - 0.01f * h}, {0.09f * h, 0.06f * h},
                {0.5f, 0.5f}),
          ImageShape::RoundedRect, look.skin, 0.03f * h);
    f.head = piece(s, f.body, "Head", {0, kHeadCentre * h}, {kHead * h, kHead * h}, {0.5f, 0.5f});
    auto* headImg = f.head->addComponent<Image>();
    headImg->sprite = look.head;
    headImg->preserveAspect = true;
    headImg->raycastTarget = false;

    // Slightly darker than the shirt, so an arm still shows in front of the torso.
    Color sleeve = shade(look.shirt, 0.88f);
    Vec2 hand{0.1f * h, 0.1f * h};
    f.armLeft = limb(s, f.body, "ArmLeft", {-kShoulderX * h, kShoulder * h}, kArm * h, kArmW * h,
                     sleeve, look.skin, hand, {0, 0.01f * h});
    f.armRight = limb(s, f.body, "ArmRight", {kShoulderX * h, kShoulder * h}, kArm * h, kArmW * h,
                      sleeve, look.skin, hand, {0, 0.01f * h});
    return f;
}

GameObject* prop(Scene& s, GameObject* parent, const std::string& name, const SpriteRef& sprite,
                 Vec2 pos, float size, bool shadow, bool fromBottom) {
    GameObject* o = s.createUI(name, parent);
    auto& r = o->rect();
    // Otherwise the anchors stay as createUI set them.
    if (fromBottom) r.anchorMin = r.anchorMax = {0.5f, 0.0f};
    r.anchoredPosition = pos;
    r.sizeDelta = {size, size};
    auto* img = o->addComponent<Image>();
    img->sprite = sprite;
    img->preserveAspect = true;
    img->raycastTarget = false;
    img->shadow = shadow;
    return o;
}

GameObject* shape(Scene& s, GameObject* parent, const std::string& name, ImageShape kind, Vec2 pos,
                  Vec2 size, Color color, float radius) {
    GameObject* o = s.createUI(name, parent);
    o->rect().anchoredPosition = pos;
    o->rect().sizeDelta = size;
    paint(o, kind, color, radius);
    return o;
}

// Keys keep the order given here, without sorting. Components a key leaves out are 0, so {0.5f,
// 10} becomes the value (10, 0, 0, 0) at 0.5.
platform::AnimationTrack track(const std::string& path, platform::TweenProperty property,
                               std::initializer_list<Key> keys, platform::Ease ease) {
    platform::AnimationTrack t;
    t.path = path;
    t.property = property;
    t.ease = ease;
    for (const Key& k : keys) t.keys.push_back({k.t, platform::Vec4Like::of(k.a, k.b, k.c, k.d)});
    return t;
}

std::shared_ptr<platform::AnimationClip> clip(const std::string& name, float length, bool loop,
                                              std::vector<platform::AnimationTrack> tracks) {
    auto c = std::make_shared<platform::AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    c->tracks = std::move(tracks);
    return c;
}

void ActLoop::onEnable() {
    t_ = 0;
    // Sampling at once puts the figures in their opening pose before the first update. The act can
    // still be null here, because addAct assigns it after adding the component.
    if (act) platform::sampleClip(*act, gameObject(), 0);
}

namespace {
constexpr double kActFps = 30;
}  // namespace

void ActLoop::update() {
    // A length of zero would keep the wrapping loop below from ever ending.
    if (!act || act->length <= 0) return;
    // Wrapping subtracts the length and keeps the remainder: with length 2, a time of 2.05 becomes
    // 0.05. It loops because one slow frame may span several rounds.
    t_ += platform::Time::deltaTime();
    while (t_ >= act->length) t_ -= act->length;
    platform::sampleClip(*act, gameObject(), t_);
    // The figures act all the time the page shows: drawn like a cartoon, 30 frames a second
    // are plenty.
    platform::Engine::get().noteMotion(kActFps, gameObject());
}

// Track paths are resolved from the stage, so they must name its descendants.
ActLoop* addAct(GameObject* stage, float length, std::vector<platform::AnimationTrack> tracks) {
    auto* a = stage->addComponent<ActLoop>();
    a->act = clip("act", length, true, std::move(tracks));
    return a;
}

}  // namespace pipoca::game::story
