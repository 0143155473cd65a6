// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/good_manners_acts.h"

#include <vector>

#include "platform/tween.h"
#include "ui/kit.h"
#include "ui/tween_builder.h"

namespace pipoca::game::story {

using platform::AnimationTrack;
using platform::Ease;
using platform::ImageShape;
using platform::TweenProperty;

namespace {

// Builds ten small picture scenes from figures, props and plain shapes, and describes their
// movement as keyframe tracks. buildMannerStage picks one scene function by index. Nine of the ten
// finish by passing their tracks to addAct; helpElders instead gives its two figures Animator
// states and a walk-in tween that waits to be started. Tracks find their targets by object name
// path, so an object's name and the paths that mention it must change together. dressSetting works
// on its own and adds background pieces chosen by a setting name. Nothing here keeps state between
// calls.
constexpr float G = kGroundY;

// Each key is a time in seconds followed by an angle in degrees. In an act the path starts at the
// stage ("Mum/Body/ArmLeft"); in a figure's own Animator clip it starts at that figure
// ("Body/ArmLeft").
AnimationTrack rot(const std::string& path, std::initializer_list<Key> keys,
                   Ease ease = Ease::InOutSine) {
    return track(path, TweenProperty::Rotation, keys, ease);
}
// Each key is a time followed by x and y, so {1.8f, 20, 45} means at (20, 45) after 1.8 s. The
// position is relative to the object's parent, which lets a hop on "Kid/Body" add to a move of the
// whole figure.
AnimationTrack pos(const std::string& path, std::initializer_list<Key> keys,
                   Ease ease = Ease::InOutSine) {
    return track(path, TweenProperty::AnchoredPosition, keys, ease);
}
// Linear, so that a short pair of keys acts as a plain fade and two equal keys hold the value
// between them.
AnimationTrack alpha(const std::string& path, std::initializer_list<Key> keys) {
    return track(path, TweenProperty::ImageAlpha, keys, Ease::Linear);
}
// Uniform scale keys: (time, scale).
AnimationTrack scale(const std::string& path, std::initializer_list<std::pair<float, float>> keys,
                     Ease ease = Ease::OutBack) {
    // The track starts without keys because callers give one number per key; the loop spreads it
    // over x and y and keeps z at 1. The default OutBack ease overshoots a little, which gives
    // hearts and bubbles their pop.
    AnimationTrack t = track(path, TweenProperty::Scale, {}, ease);
    for (auto [time, k] : keys) t.keys.push_back({time, platform::Vec4Like::of(k, k, 1)});
    return t;
}
// A to-and-fro between a and b every `period` seconds over [from, to] (rotation or x/y).
AnimationTrack wiggle(const std::string& path, TweenProperty p, Key a, Key b, float period,
                      float from, float to) {
    // Only the values of a and b are used. Their leading number, the time, is replaced by the
    // loop's own, which is why callers write 0 there.
    AnimationTrack t = track(path, p, {}, Ease::InOutSine);
    bool flip = false;
    // Adds a key every half period, alternating a and b. With period 0.5 from 2.3 to 3.3 the keys
    // fall at 2.3, 2.55, 2.8, 3.05 and 3.3 and read a, b, a, b, a, so the motion ends where it
    // began. The small tolerance keeps the last key when repeated float additions land just past
    // `to`. The period must be above zero, or the loop never gets past `to`.
    for (float time = from; time <= to + 1e-4f; time += period / 2, flip = !flip) {
        const Key& k = flip ? b : a;
        t.keys.push_back({time, platform::Vec4Like::of(k.a, k.b, k.c, k.d)});
    }
    return t;
}

// A speech bubble holding a picture; it starts hidden (scale 0) and is popped by an act.
GameObject* bubble(Scene& s, GameObject* parent, const std::string& name, Vec2 at,
                   const SpriteRef& inside, bool tailLeft) {
    // The tail, cloud and picture are all children of this object, so one scale track on its name
    // pops the whole bubble. An act that shows it has to use the same name in its path.
    GameObject* b = s.createUI(name, parent);
    b->rect().anchoredPosition = at;
    b->rect().sizeDelta = {150, 120};
    b->setLocalScale({0, 0, 1});
    // Made before the cloud so that the cloud covers its upper part and only the lower end shows.
    // tailLeft only chooses the side, x -44 or 44.
    auto* tail = shape(s, b, "Tail", ImageShape::Ellipse, {tailLeft ? -44.f : 44.f, -52}, {34, 30},
                       Color::white());
    tail->getComponent<platform::Image>()->shadow = true;
    auto* body = shape(s, b, "Cloud", ImageShape::Ellipse, {0, 0}, {150, 120}, Color::white());
    body->getComponent<platform::Image>()->shadow = true;
    prop(s, b, "Picture", inside, {0, 2}, 86, false);
    return b;
}

// Colours of clothes: the game's cheerful palette, and three it lacks.
namespace cloth {
using ui::palette::blue;
using ui::palette::green;
using ui::palette::orange;
using ui::palette::pink;
using ui::palette::purple;
using ui::palette::red;
using ui::palette::teal;
using ui::palette::yellow;
constexpr Color denim = Color::hex(0x4c6ef5);
constexpr Color navy = Color::hex(0x364fc7);
constexpr Color grey = Color::hex(0x868e96);
}  // namespace cloth

// ---- the scenes ----

void please(Scene& s, GameObject* st, const Cast& c) {
    makeFigure(s, st, "Mum",
               {c("mum"), skin::light, cloth::pink, cloth::denim, Color::hex(0x7a3b5c), true, 370},
               {250, G});
    Figure kid = makeFigure(
        s, st, "Kid",
        {c("kid"), skin::mediumDark, cloth::yellow, cloth::blue, Color::hex(0x4a3b5c), false, 250},
        {-170, G});
    (void)kid;
    // The start position repeats the first key of the Cookie track below; change both together, or
    // the cookie jumps when the act begins.
    prop(s, st, "Cookie", c("cookie"), {108, -10}, 84);
    bubble(s, st, "AskBubble", {-70, 120}, c("pray"), false);
    // Scaled to zero here because its track has no key before 2.3 s, so the heart stays out of
    // sight until the cookie has arrived.
    prop(s, st, "Heart", c("heart"), {-130, 110}, 74, false)->setLocalScale({0, 0, 1});
    // The beats follow one another: the request bubble is up from 0.2 to 2.1 s, the cookie leaves
    // Mum at 1.3 s and reaches the child at 2.3 s, and only then do the heart and the hops start.
    // The cookie fades by 4.6 s and the key at 4.99 s holds it invisible to the end, so its return
    // from (-72, -78) to Mum's hand is not seen.
    addAct(st, 5.0f,
           {scale("AskBubble", {{0.2f, 0}, {0.6f, 1}, {1.8f, 1}, {2.1f, 0}}),
            rot("Mum/Body/ArmLeft", {{0, -70}, {1.3f, -70}, {2.1f, -30}, {4.5f, -30}, {5.0f, -70}}),
            rot("Kid/Body/ArmRight", {{0, 0}, {1.1f, 0}, {1.7f, 62}, {4.2f, 62}, {4.8f, 0}}),
            pos("Cookie", {{0, 108, -10}, {1.3f, 108, -10}, {1.8f, 20, 45}, {2.3f, -72, -78}}),
            alpha("Cookie", {{0, 1}, {4.2f, 1}, {4.6f, 0}, {4.99f, 0}}),
            scale("Heart", {{2.3f, 0}, {2.7f, 1}, {4.2f, 1}, {4.5f, 0}}),
            wiggle("Kid/Body", TweenProperty::AnchoredPosition, {0, 0, 0}, {0, 0, 6}, 0.5f, 2.3f,
                   3.3f)});
}

void thankYou(Scene& s, GameObject* st, const Cast& c) {
    makeFigure(
        s, st, "Grandma",
        {c("grandma"), skin::medium, cloth::purple, cloth::grey, Color::hex(0x5c4b6e), true, 350},
        {240, G});
    makeFigure(s, st, "Girl",
               {c("girl"), skin::medium, cloth::teal, cloth::pink, Color::hex(0xc2255c), true, 245},
               {-160, G});
    prop(s, st, "Gift", c("gift"), {100, -30}, 96);
    bubble(s, st, "ThanksBubble", {-60, 130}, c("heart"), false);
    // The bubble opens at 2.1 s, just after the gift reaches the girl at 2.0 s, so the thanks
    // follow the giving. Her hops use seven keys from 2.1 to 3.3 s and finish at height 0. The
    // gift is hidden from 4.6 s for the same reason as the cookie in please.
    addAct(
        st, 5.0f,
        {rot("Grandma/Body/ArmLeft", {{0, -68}, {1.0f, -68}, {1.9f, -30}, {4.4f, -30}, {5, -68}}),
         rot("Girl/Body/ArmRight", {{0, 0}, {0.8f, 0}, {1.4f, 64}, {4.1f, 64}, {4.7f, 0}}),
         rot("Girl/Body/ArmLeft", {{0, 0}, {0.8f, 0}, {1.4f, -20}, {4.1f, -20}, {4.7f, 0}}),
         pos("Gift", {{0, 100, -30}, {1.0f, 100, -30}, {1.5f, 10, 30}, {2.0f, -85, -80}}),
         alpha("Gift", {{0, 1}, {4.2f, 1}, {4.6f, 0}, {4.99f, 0}}),
         scale("ThanksBubble", {{2.1f, 0}, {2.5f, 1}, {4.1f, 1}, {4.4f, 0}}),
         wiggle("Girl/Body", TweenProperty::AnchoredPosition, {0, 0, 0}, {0, 0, 10}, 0.4f, 2.1f,
                3.3f)});
}

void washHands(Scene& s, GameObject* st, const Cast& c) {
    // A basin on its pedestal, the tap above it.
    shape(s, st, "Pedestal", ImageShape::RoundedRect, {90, -165}, {70, 130}, Color::hex(0xf1f3f5),
          16);
    // Made after the pedestal so that it covers the pedestal's top: the basin reaches down to y
    // -124 and the pedestal up to -100. The basin's upper edge is at y -60, and the bubbles start
    // at -70, just inside it.
    auto* basin =
        shape(s, st, "Basin", ImageShape::RoundedRect, {90, -92}, {300, 64}, Color::white(), 30);
    basin->getComponent<platform::Image>()->shadow = true;
    basin->getComponent<platform::Image>()->outlineWidth = 4;
    basin->getComponent<platform::Image>()->outlineColor = Color::hex(0xadb5bd);
    // The tap: a pipe up from the back of the basin and a spout over it.
    shape(s, st, "Pipe", ImageShape::RoundedRect, {150, -30}, {26, 110}, Color::hex(0xadb5bd), 12);
    shape(s, st, "Spout", ImageShape::RoundedRect, {115, 18}, {96, 24}, Color::hex(0xadb5bd), 12);
    shape(s, st, "Handle", ImageShape::Ellipse, {150, 42}, {44, 20}, Color::hex(0x4dabf7));
    prop(s, st, "Soap", c("soap"), {210, -52}, 62);
    makeFigure(
        s, st, "Boy",
        {c("boy"), skin::light, cloth::orange, cloth::navy, Color::hex(0x4a3b5c), false, 255},
        {-150, G});
    // The loop index becomes part of the name, and the act addresses Bubble0, Bubble1 and Bubble2
    // one by one. A fourth bubble would need its own position and scale tracks, because it starts
    // at scale 0 and would otherwise stay hidden.
    for (int i = 0; i < 3; ++i) {
        auto* b = prop(s, st, "Bubble" + std::to_string(i), c("bubbles"), {0, 0}, 52, false);
        b->setLocalScale({0, 0, 1});
    }
    prop(s, st, "Drop", c("drop"), {76, -2}, 26, false);
    // The arms share a 0.36 s period but turn opposite ways, 60 to 74 and 40 to 28, which reads as
    // rubbing. The bubbles begin to rise at 0, 1.0 and 1.8 s, and all reach scale 0 at 3.0 s, the
    // length of the act, so their return to the basin is not seen.
    addAct(st, 3.0f,
           {wiggle("Boy/Body/ArmRight", TweenProperty::Rotation, {0, 60}, {0, 74}, 0.36f, 0, 3.0f),
            wiggle("Boy/Body/ArmLeft", TweenProperty::Rotation, {0, 40}, {0, 28}, 0.36f, 0, 3.0f),
            pos("Drop",
                {{0, 76, -2},
                 {0.5f, 76, -70},
                 {1.0f, 76, -2},
                 {1.5f, 76, -70},
                 {2.0f, 76, -2},
                 {2.5f, 76, -70},
                 {3.0f, 76, -2}},
                Ease::InQuad),
            alpha("Drop", {{0, 1},
                           {0.45f, 1},
                           {0.5f, 0},
                           {0.51f, 1},
                           {0.95f, 1},
                           {1.0f, 0},
                           {1.01f, 1},
                           {1.45f, 1},
                           {1.5f, 0},
                           {1.51f, 1},
                           {1.95f, 1},
                           {2.0f, 0},
                           {2.01f, 1},
                           {2.45f, 1},
                           {2.5f, 0},
                           {2.51f, 1}}),
            pos("Bubble0", {{0, 20, -70}, {3.0f, -10, 130}}, Ease::Linear),
            scale("Bubble0", {{0, 0.3f}, {0.6f, 1}, {2.6f, 1}, {3.0f, 0}}),
            pos("Bubble1", {{0, 60, -70}, {1.0f, 60, -70}, {3.0f, 90, 110}}, Ease::Linear),
            scale("Bubble1", {{0, 0}, {1.0f, 0.3f}, {1.5f, 0.8f}, {2.7f, 0.8f}, {3.0f, 0}}),
            pos("Bubble2", {{0, 0, -70}, {1.8f, 0, -70}, {3.0f, -40, 60}}, Ease::Linear),
            scale("Bubble2", {{0, 0}, {1.8f, 0.2f}, {2.3f, 0.7f}, {3.0f, 0}})});
}

void helpElders(Scene& s, GameObject* st, const Cast& c, CrossingParts* out) {
    // The kerb at the crossing: a traffic light and the crossing sign.
    shape(s, st, "LightPole", ImageShape::RoundedRect, {-470, -120}, {16, 200},
          Color::hex(0x495057), 8);
    prop(s, st, "TrafficLight", c("traffic_light"), {-470, 20}, 130);
    shape(s, st, "SignPole", ImageShape::RoundedRect, {470, -110}, {14, 220}, Color::hex(0x495057),
          7);
    prop(s, st, "Sign", c("crossing"), {470, 40}, 120);
    // The child stands at x 170 and the grandfather stops at -30, which leaves 200 units between
    // them for the two outstretched arms. Moving either one means adjusting the arm angles in the
    // idle and kidstand clips.
    Figure kid = makeFigure(
        s, st, "Kid",
        {c("kid"), skin::mediumDark, cloth::green, cloth::blue, Color::hex(0x4a3b5c), false, 245},
        {170, G});
    Figure grandpa = makeFigure(s, st, "Grandpa",
                                {c("grandpa"), skin::light, Color::hex(0xa9826a),
                                 Color::hex(0x5f6b7a), Color::hex(0x3b2f2f), false, 345},
                                {kGrandpaFromX, G});
    // His walking stick, in the hand away from the child.
    GameObject* hand = grandpa.armLeft->find("Hand");
    // A child of the hand, so the stick follows both the arm's swing and the walk without a track
    // of its own.
    GameObject* cane = s.createUI("Cane", hand);
    // The pivot is at the top edge, so the stick hangs down from the grip and turns around it. Its
    // length follows the figure: 0.34 of a height of 345 is about 117 units.
    cane->rect().pivot = {0.5f, 1.0f};
    cane->rect().anchoredPosition = {0, 6};
    cane->rect().sizeDelta = {12, 0.34f * grandpa.height};
    auto* caneImg = cane->addComponent<platform::Image>();
    caneImg->shape = ImageShape::RoundedRect;
    caneImg->cornerRadius = 6;
    caneImg->color = Color::hex(0x7b4a2e);
    caneImg->raycastTarget = false;
    cane->setAsFirstSibling();
    // A slight stoop.
    grandpa.body->setLocalRotation(-4);

    // The 3.6 s walk holds exactly four of these 0.9 s cycles, so he arrives with his legs in the
    // pose they set out with. Changing kGrandpaWalk or this value breaks that match.
    float walk = 0.9f;  // one step of each leg
    // Each arm swings against the leg on its own side. The body rises by 8 at a quarter and three
    // quarters of the cycle, when the legs pass each other, and is down when they are furthest
    // apart. The clip moves Body but never rotates it, so the stoop set above is kept.
    auto walking = clip(
        "walking", walk, true,
        {rot("LegLeft", {{0, 24}, {walk / 2, -24}, {walk, 24}}),
         rot("LegRight", {{0, -24}, {walk / 2, 24}, {walk, -24}}),
         rot("Body/ArmLeft", {{0, -14}, {walk / 2, 12}, {walk, -14}}),
         rot("Body/ArmRight", {{0, 14}, {walk / 2, -12}, {walk, 14}}),
         pos("Body",
             {{0, 0, 0}, {walk / 4, 0, 8}, {walk / 2, 0, 0}, {walk * 3 / 4, 0, 8}, {walk, 0, 0}})});
    // Standing still, he offers the child his free hand.
    auto idle =
        clip("idle", 0.6f, false,
             {rot("LegLeft", {{0, 0}}), rot("LegRight", {{0, 0}}), rot("Body/ArmLeft", {{0, 0}}),
              pos("Body", {{0, 0, 0}}), rot("Body/ArmRight", {{0, 0}, {0.6f, 48}})});
    // The single flag "walking" drives both directions: true leads to the walk, false back to
    // idle. The idle clip has a track for each path that the walk moves, so no limb is left in
    // mid-stride when he stops.
    auto* g = grandpa.root->addComponent<platform::Animator>();
    g->states = {{"idle", idle}, {"walking", walking}};
    g->transitions = {{"", "walking", "walking", true}, {"", "idle", "walking", false}};
    g->defaultState = "idle";

    // The child waits at the kerb and reaches for his hand once he is near.
    auto stand =
        clip("kidstand", kGrandpaWalk + 0.6f, false,
             {rot("Body/ArmLeft", {{0, 0}, {kGrandpaWalk - 0.3f, 0}, {kGrandpaWalk + 0.4f, -52}}),
              pos("Body", {{0, 0, 0}, {0.5f, 0, 4}, {1.0f, 0, 0}, {1.5f, 0, 4}, {2.0f, 0, 0}})});
    auto wave =
        clip("kidwave", 0.8f, true, {rot("Body/ArmRight", {{0, 150}, {0.4f, 120}, {0.8f, 150}})});
    // No transition joins the two states, so a change from kidstand to kidwave has to be requested
    // from outside this scene.
    auto* k = kid.root->addComponent<platform::Animator>();
    k->states = {{"kidstand", stand}, {"kidwave", wave}};
    k->defaultState = "kidstand";

    // autoPlay(false) leaves the walk waiting until it is started through the handed-out grandpa
    // object. The start point equals the position he was built at, so nothing jumps, and the
    // linear ease keeps his speed even to match the steady steps.
    ui::tween(grandpa.root, ui::ids::kWalkIn, TweenProperty::AnchoredPosition,
              Vec2{kGrandpaFromX, G}, Vec2{kGrandpaToX, G}, kGrandpaWalk)
        .ease(Ease::Linear)
        .autoPlay(false);
    // The out pointer is optional: with null the scene is still built, but the caller receives no
    // handles to run it.
    if (out) *out = {grandpa.root, kid.root};
}

void share(Scene& s, GameObject* st, const Cast& c) {
    // Close enough for their hands to meet: the teddy goes from his hand into hers.
    makeFigure(s, st, "Boy",
               {c("boy"), skin::light, cloth::blue, cloth::navy, Color::hex(0x4a3b5c), false, 250},
               {-120, G});
    makeFigure(
        s, st, "Girl",
        {c("girl"), skin::medium, cloth::pink, cloth::purple, Color::hex(0xc2255c), true, 245},
        {120, G});
    prop(s, st, "Car", c("toy_car"), {-250, -200}, 72);
    // In his hand at the start, held against his chest.
    prop(s, st, "Teddy", c("teddy"), {-44, -112}, 84);
    prop(s, st, "Heart", c("heart"), {0, 90}, 70, false)->setLocalScale({0, 0, 1});
    // Between 1.7 and 2.5 s both arms are out, at 64 and -64, and the teddy sits at x 0, midway
    // between the children at -120 and 120. It tilts from -8 to 8 while both hold it, then moves
    // to the girl by 3.1 s, when the hops start. These times are shared by several tracks and have
    // to move together.
    addAct(st, 5.0f,
           {rot("Boy/Body/ArmRight", {{0, 30}, {0.9f, 30}, {1.7f, 64}, {2.5f, 64}, {3.1f, 10}}),
            rot("Girl/Body/ArmLeft", {{0, -10},
                                      {1.0f, -10},
                                      {1.7f, -64},
                                      {2.5f, -64},
                                      {3.1f, -30},
                                      {4.6f, -30},
                                      {5.0f, -10}}),
            pos("Teddy", {{0, -44, -112},
                          {0.9f, -44, -112},
                          {1.7f, 0, -92},
                          {2.5f, 0, -92},
                          {3.1f, 48, -114},
                          {4.6f, 48, -114}}),
            rot("Teddy", {{0, 0}, {0.9f, 0}, {1.7f, -8}, {2.5f, 8}, {3.1f, 0}}),
            alpha("Teddy", {{0, 1}, {4.6f, 1}, {4.85f, 0}, {4.99f, 0}}),
            scale("Heart", {{3.0f, 0}, {3.4f, 1}, {4.5f, 1}, {4.8f, 0}}),
            wiggle("Girl/Body", TweenProperty::AnchoredPosition, {0, 0, 0}, {0, 0, 7}, 0.45f, 3.1f,
                   4.0f),
            wiggle("Boy/Body", TweenProperty::AnchoredPosition, {0, 0, 0}, {0, 0, 5}, 0.45f, 3.1f,
                   4.0f)});
}

void brushTeeth(Scene& s, GameObject* st, const Cast& c) {
    // Frame, glass and tooth share one centre and are made in this order so that each lies over
    // the last. The glass is 34 smaller both ways, which leaves a rim of 17 all round.
    auto* frame = shape(s, st, "MirrorFrame", ImageShape::Ellipse, {250, 40}, {230, 270},
                        Color::hex(0xf4d35e));
    frame->getComponent<platform::Image>()->shadow = true;
    shape(s, st, "MirrorGlass", ImageShape::Ellipse, {250, 40}, {196, 236}, Color::hex(0xd0ebff));
    prop(s, st, "Tooth", c("tooth"), {250, 40}, 120, false);
    prop(s, st, "Sparkle", c("sparkles"), {320, 120}, 66, false);
    makeFigure(
        s, st, "Girl",
        {c("girl"), skin::medium, cloth::purple, cloth::teal, Color::hex(0x4a3b5c), true, 265},
        {-140, G});
    // The brush at her mouth, in her raised hand.
    prop(s, st, "Brush", c("toothbrush"), {-110, -38}, 84, false);
    // The brush is not attached to the hand. The two only look joined because both wiggles start
    // at 0 with the same 0.3 s period, so a change to one must be made to the other. The 2.4 s act
    // holds eight full strokes, and the sparkle and tooth also end on their first value, so start
    // and end match. The sparkle uses InOutSine for a soft pulse instead of a pop.
    addAct(
        st, 2.4f,
        {wiggle("Brush", TweenProperty::AnchoredPosition, {0, -112, -40}, {0, -92, -38}, 0.3f, 0,
                2.4f),
         wiggle("Girl/Body/ArmRight", TweenProperty::Rotation, {0, 150}, {0, 140}, 0.3f, 0, 2.4f),
         scale("Sparkle", {{0, 0.6f}, {0.6f, 1.1f}, {1.2f, 0.6f}, {1.8f, 1.1f}, {2.4f, 0.6f}},
               Ease::InOutSine),
         rot("Tooth", {{0, -6}, {1.2f, 6}, {2.4f, -6}})});
}

void sorry(Scene& s, GameObject* st, const Cast& c) {
    makeFigure(s, st, "Boy",
               {c("boy"), skin::light, cloth::green, cloth::navy, Color::hex(0x4a3b5c), false, 250},
               {-120, G});
    // The figure is kept because the sore knee is attached to its left leg, so the mark stays in
    // place if the leg or the girl moves.
    Figure girl = makeFigure(
        s, st, "Girl",
        {c("girl"), skin::medium, cloth::orange, cloth::purple, Color::hex(0xc2255c), true, 240},
        {150, G});
    // Her sore knee, and the plaster he brings for it.
    shape(s, girl.legLeft, "Knee", ImageShape::Ellipse, {0, -40}, {18, 18},
          Color::hex(0xff8787, 0.8f));
    prop(s, st, "Plaster", c("bandage"), {-60, -100}, 56, false);
    bubble(s, st, "SorryBubble", {-210, 120}, c("hug"), true);
    prop(s, st, "Heart", c("heart"), {20, 130}, 70, false)->setLocalScale({0, 0, 1});
    // The boy keeps his head tilted at -6 until the plaster has reached the girl at 1.9 s. It
    // lifts between 2.0 and 2.6 s, while the heart appears, so he brightens once he is forgiven.
    // The plaster is invisible from 4.7 s to the end, which hides its return to his hand.
    addAct(st, 5.0f,
           {scale("SorryBubble", {{0.2f, 0}, {0.6f, 1}, {3.8f, 1}, {4.2f, 0}}),
            rot("Boy/Body/ArmRight", {{0, 40}, {1.2f, 40}, {1.8f, 70}, {4.3f, 70}, {4.9f, 40}}),
            pos("Plaster", {{0, -60, -100}, {1.2f, -60, -100}, {1.9f, 110, -150}}),
            alpha("Plaster", {{0, 1}, {4.3f, 1}, {4.7f, 0}, {4.99f, 0}}),
            scale("Heart", {{2.2f, 0}, {2.6f, 1}, {4.2f, 1}, {4.5f, 0}}),
            rot("Boy/Body/Head", {{0, -6}, {2.0f, -6}, {2.6f, 0}, {4.6f, 0}, {5.0f, -6}})});
}

void trash(Scene& s, GameObject* st, const Cast& c) {
    makeFigure(s, st, "Kid",
               {c("friend"), skin::mediumLight, cloth::red, cloth::denim, Color::hex(0x4a3b5c),
                false, 250},
               {-190, G});
    prop(s, st, "Bin", c("bin"), {210, -150}, 150);
    // The peel starts in his hand, goes up with it and flies into the bin; while hidden it
    // goes back to his hand for the next throw.
    prop(s, st, "Peel", c("banana"), {-84, -100}, 64, false);
    // The peel fades between 1.95 and 2.05 s, around its arrival at the bin at 2.0 s, and the bin
    // starts to wobble at that moment. It snaps back to the hand from 3.3 to 3.35 s while its
    // alpha is still 0, and fades in by 3.6 s. The spin of 400 degrees, one turn and 40 more, is
    // undone in the same hidden gap. Linear easing keeps the flight from slowing at each key.
    addAct(st, 3.6f,
           {rot("Kid/Body/ArmRight",
                {{0, 60}, {0.6f, 60}, {0.9f, 150}, {1.3f, 90}, {2.6f, 90}, {3.2f, 60}}),
            pos("Peel",
                {{0, -84, -100},
                 {0.6f, -84, -100},
                 {0.9f, -112, -4},
                 {1.4f, 40, 120},
                 {2.0f, 205, -110},
                 {3.3f, 205, -110},
                 {3.35f, -84, -100}},
                Ease::Linear),
            rot("Peel", {{0, 0}, {0.9f, 0}, {2.0f, 400}, {3.3f, 400}, {3.35f, 0}}, Ease::Linear),
            alpha("Peel", {{0, 1}, {1.95f, 1}, {2.05f, 0}, {3.35f, 0}, {3.6f, 1}}),
            rot("Bin", {{0, 0}, {2.0f, 0}, {2.15f, 7}, {2.3f, -6}, {2.45f, 3}, {2.6f, 0}})});
}

void sneeze(Scene& s, GameObject* st, const Cast& c) {
    shape(s, st, "TableLeg", ImageShape::RoundedRect, {250, -180}, {26, 100}, Color::hex(0xa0522d),
          8);
    shape(s, st, "TableTop", ImageShape::RoundedRect, {250, -128}, {200, 26}, Color::hex(0xc87941),
          10)
        ->getComponent<platform::Image>()
        ->shadow = true;
    prop(s, st, "Tissues", c("tissue"), {250, -62}, 96);
    Figure kid = makeFigure(s, st, "Kid",
                            {c("friend"), skin::mediumLight, cloth::green, cloth::navy,
                             Color::hex(0x4a3b5c), false, 265},
                            {-90, G});
    // A tissue held to the nose and mouth, the raised hand beside it, as the sneeze comes.
    if (kid.head) prop(s, kid.head, "Hanky", c("hanky"), {24, -24}, 60, false);
    prop(s, st, "Puff", c("puff"), {60, -10}, 80, false)->setLocalScale({0, 0, 1});
    // The body leans to 6 by 0.8 s and snaps to -5 by 1.0 s; the puff starts at 0.95 s, inside
    // that snap. The single arm key is a fixed pose, holding the hand at the face for the whole
    // act.
    addAct(st, 3.2f,
           {rot("Kid/Body/ArmRight", {{0, 162}}),
            rot("Kid/Body", {{0, 0}, {0.8f, 6}, {1.0f, -5}, {1.4f, 0}}),
            pos("Kid/Body", {{0, 0, 0}, {0.8f, 0, 6}, {1.0f, 0, -6}, {1.4f, 0, 0}}),
            scale("Puff", {{0.95f, 0}, {1.2f, 1.1f}, {2.0f, 0.9f}, {2.4f, 0}})});
}

void waitTurn(Scene& s, GameObject* st, const Cast& c) {
    // A queue at the slide: each child stands a step behind and a little above the one in
    // front, so the three read as a line going back, not a row. The first climbs and slides
    // down; the others each take one step up.
    prop(s, st, "Slide", c("slide"), {380, -90}, 300);
    // Built from the back of the queue to the front, so that each nearer child is drawn over the
    // one behind. The steps are 95 across and 22 up, and the heights shrink from 235 to 222 to 210
    // for depth.
    makeFigure(
        s, st, "Third",
        {c("kid"), skin::mediumDark, cloth::purple, cloth::denim, Color::hex(0x4a3b5c), false, 210},
        {10, G + 44});
    makeFigure(s, st, "Second",
               {c("boy"), skin::light, cloth::red, cloth::navy, Color::hex(0x4a3b5c), false, 222},
               {105, G + 22});
    makeFigure(
        s, st, "First",
        {c("girl"), skin::medium, cloth::yellow, cloth::teal, Color::hex(0xc2255c), true, 235},
        {200, G});
    const float T = 5.0f;
    // Each child moves into the place the one ahead has left: the first sets off at 0.8 s, the
    // second at 1.3 s and the third at 1.6 s. The end keys of Second and Third are the start
    // positions of First and Second, so a moved queue place must be changed in both. The steps bob
    // Body while the whole figure travels, so the two tracks do not overwrite each other.
    addAct(st, T,
           {pos("First", {{0, 200, G},
                          {0.8f, 200, G},
                          {1.3f, 262, G + 20},
                          {2.2f, 290, G + 150},
                          {2.5f, 320, G + 170},
                          {3.3f, 470, G + 20},
                          {3.8f, 560, G},
                          {4.6f, 780, G}}),
            rot("First/Body/ArmRight", {{0, 20}, {2.2f, 20}, {2.5f, 150}, {3.3f, 150}, {3.6f, 20}}),
            rot("First/Body/ArmLeft", {{0, 0}, {2.2f, 0}, {2.5f, -150}, {3.3f, -150}, {3.6f, 0}}),
            pos("Second", {{0, 105, G + 22}, {1.3f, 105, G + 22}, {2.1f, 200, G}}),
            pos("Third", {{0, 10, G + 44}, {1.6f, 10, G + 44}, {2.4f, 105, G + 22}}),
            wiggle("Second/Body", TweenProperty::AnchoredPosition, {0, 0, 0}, {0, 0, 6}, 0.4f, 1.3f,
                   2.1f),
            wiggle("Third/Body", TweenProperty::AnchoredPosition, {0, 0, 0}, {0, 0, 6}, 0.4f, 1.6f,
                   2.4f),
            // The last in line taps a patient foot.
            wiggle("Third/LegLeft", TweenProperty::Rotation, {0, 0}, {0, -12}, 0.5f, 2.4f, T)});
}

}  // namespace

void buildMannerStage(Scene& s, GameObject* stage, int index, const Cast& cast,
                      CrossingParts* crossing) {
    // The case numbers are the story's order and must agree with the catalogue's lists, which are
    // read by the same index. A new scene needs a case here and a higher kMannerCount. Only case 3
    // fills `crossing`; the others leave it untouched.
    switch (index) {
        case 0:
            please(s, stage, cast);
            break;
        case 1:
            thankYou(s, stage, cast);
            break;
        case 2:
            washHands(s, stage, cast);
            break;
        case 3:
            helpElders(s, stage, cast, crossing);
            break;
        case 4:
            share(s, stage, cast);
            break;
        case 5:
            brushTeeth(s, stage, cast);
            break;
        case 6:
            sorry(s, stage, cast);
            break;
        case 7:
            trash(s, stage, cast);
            break;
        case 8:
            sneeze(s, stage, cast);
            break;
        case 9:
            waitTurn(s, stage, cast);
            break;
        // An index outside 0 to 9 leaves the stage as it was.
        default:
            break;
    }
}

void dressSetting(Scene& s, GameObject* bg, const std::string& setting, const Cast& c) {
    // Shortens the prop calls below by supplying the scene and parent and looking up the picture
    // by name. The indoor settings keep the default shadow; the street and the park turn it off.
    auto back = [&](const char* name, const char* pic, Vec2 at, float size, bool shadow = true) {
        prop(s, bg, name, c(pic), at, size, shadow);
    };
    // The names are compared exactly, and a name that matches none of the branches adds nothing to
    // the background.
    if (setting == "kitchen") {
        back("Window", "window", {-360, 150}, 190);
        // The shelf's top edge is at y 209. The milk, 80 tall at 250, ends at 210 and the apple,
        // 64 tall at 240, at 208, so both appear to stand on it. Move all three together.
        auto* shelf = shape(s, bg, "Shelf", ImageShape::RoundedRect, {450, 200}, {260, 18},
                            Color::hex(0xc87941), 8);
        shelf->getComponent<platform::Image>()->shadow = true;
        back("Milk", "milk", {400, 250}, 80);
        back("Apple", "apple", {490, 240}, 64);
        back("Plant", "plant", {-540, -150}, 150);
    } else if (setting == "room") {
        back("Window", "window", {-380, 140}, 190);
        back("Frame", "frame", {120, 180}, 120);
        back("Sofa", "sofa", {470, -120}, 230);
        back("Plant", "plant", {-560, -150}, 140);
    } else if (setting == "bathroom") {
        back("Shower", "shower", {-470, 120}, 150);
        back("Basket", "towel", {-520, -170}, 120);
        back("Plant", "plant", {540, -150}, 120);
    } else if (setting == "street") {
        // Houses and trees come before the pavement so that it covers their feet: they end at y
        // -160 to -165, below its upper edge at -145. The figures' ground line, -222, also falls
        // within the pavement, which reaches down to -255.
        back("HouseA", "house", {-250, -60}, 200, false);
        back("School", "school", {170, -70}, 190, false);
        back("TreeA", "tree", {-560, -50}, 220, false);
        back("TreeB", "tree", {560, -60}, 200, false);
        // The pavement the people walk on, over the road's near edge.
        shape(s, bg, "Pavement", ImageShape::Rect, {0, -200}, {1400, 110}, Color::hex(0xced4da));
        shape(s, bg, "Kerb", ImageShape::Rect, {0, -258}, {1400, 14}, Color::hex(0x868e96));
    } else if (setting == "park") {
        back("Tree", "tree", {-500, -20}, 280, false);
        back("Sun", "sun", {430, 230}, 120, false);
        back("FlowerA", "tulip", {-330, -170}, 60, false);
        back("FlowerB", "tulip", {560, -180}, 56, false);
        back("FlowerC", "tulip", {-600, -200}, 52, false);
        back("Bird", "bird", {-160, 220}, 60, false);
    } else if (setting == "school") {
        // The layers are nested around one centre, (300, 120): a frame of 440 by 240, a board of
        // 404 by 204 that leaves an 18 wide border, and a text box of 380 by 180 inside it. Moving
        // the blackboard means changing all three positions.
        auto* board = shape(s, bg, "BoardFrame", ImageShape::RoundedRect, {300, 120}, {440, 240},
                            Color::hex(0xb07d48), 20);
        board->getComponent<platform::Image>()->shadow = true;
        shape(s, bg, "Board", ImageShape::RoundedRect, {300, 120}, {404, 204}, Color::hex(0x2f6b4f),
              12);
        auto* chalk = s.createUI("Chalk", bg);
        chalk->rect().anchoredPosition = {300, 120};
        chalk->rect().sizeDelta = {380, 180};
        auto* t = chalk->addComponent<platform::Text>();
        t->text = "A B C\n1 2 3";
        t->fontSize = 64;
        t->color = Color::hex(0xf8f9fa, 0.92f);
        back("Books", "books", {-470, -110}, 130);
        back("Bag", "backpack", {-570, -170}, 110);
        back("Clock", "clock", {-330, 190}, 100);
    }
}

}  // namespace pipoca::game::story
