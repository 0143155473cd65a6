// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tracing/tracing_look.h"

#include <algorithm>

#include "app/game_bar.h"
#include "app/texts.h"
#include "games/common/two_digit_number.h"
#include "games/tracing/dot_chain.h"
#include "games/tracing/tracing_sequence.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/tween.h"
#include "ui/kit.h"
#include "ui/letters.h"
#include "ui/tween_builder.h"
#include "ui/tween_ids.h"

namespace pipoca::game::tracing {

using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::ImageShape;
using platform::SpriteRenderer;
using platform::TweenProperty;
using platform::Vec2;
using platform::Vec3;

namespace {
// Ties the canvas to the world: the camera shows 10 units over 720 design units, 72 to a unit.
// Change this or the camera's size alone and the board no longer fits behind the picture.
constexpr float kDesignPerUnit = 72;

Image* rounded(platform::Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
               Color color, float radius) {
    GameObject* o = s.createUI(name, parent);
    o->rect().anchoredPosition = pos;
    o->rect().sizeDelta = size;
    auto* img = o->addComponent<Image>();
    img->shape = ImageShape::RoundedRect;
    img->cornerRadius = radius;
    img->color = color;
    img->raycastTarget = false;
    return img;
}

}  // namespace

// Outline and finished picture get the same 7.5 unit square whatever their files' sizes, so under
// one parent they cover each other exactly.
platform::SpriteRenderer* picture(platform::Scene& s, platform::GameObject* parent,
                                  const char* name, const std::string& path, int order) {
    platform::GameObject* o = s.createObject(name, parent);
    auto* r = o->addComponent<platform::SpriteRenderer>();
    r->sprite = platform::Assets::sprite(path);
    r->size = {kPictureSize, kPictureSize};
    r->sortingOrder = order;
    return r;
}

platform::Camera* makeCamera(platform::Scene& s) {
    GameObject* c = s.createObject("Main Camera");
    c->setLocalPosition({0, 0, -10});
    auto* cam = c->addComponent<platform::Camera>();
    cam->orthographicSize = 5;  // 720 design units = 10 world units
    return cam;
}

// Works in canvas units: the centre (0, -0.55) becomes (0, -39.6) and the side 7.5 becomes 540.
// The panels share that centre and shrink from 604x584 to 580x560 to 556x536, each leaving a 12
// unit rim of the one before.
Image* makeBoard(platform::Scene& s, GameObject* canvas, Color paper) {
    Vec2 centre{kPictureCentre.x * kDesignPerUnit, kPictureCentre.y * kDesignPerUnit};
    float side = kPictureSize * kDesignPerUnit;
    GameObject* board = s.createUI("Board", canvas);
    ui::place(board, {0.5f, 0.5f}, centre, {side + 64, side + 44});
    Image* frame =
        rounded(s, board, "Frame", {0, 0}, {side + 64, side + 44}, Color::hex(0xc98a4b), 40);
    frame->shadow = true;
    rounded(s, board, "FrameInner", {0, 0}, {side + 40, side + 20}, Color::hex(0xe6a96b), 30);
    Image* paperImg = rounded(s, board, "Paper", {0, 0}, {side + 16, side - 4}, paper, 22);
    return paperImg;
}

// The index goes only into the name; touch order comes from the dots' order under their parent.
// The pulse is set up but not started: the picture script restarts it by its id.
GameObject* makeDot(platform::Scene& s, GameObject* parent, int index, Vec3 local, float size,
                    float hitRadius, const std::string& picture) {
    GameObject* dot = s.createObject("Dot" + std::to_string(index), parent);
    dot->setLocalPosition(local);
    // Must match kDotMask, which fitTracedPicture gives the script, or the touch test would not
    // find the dot.
    dot->layer = kDotLayer;
    auto* r = dot->addComponent<SpriteRenderer>();
    r->sprite = platform::Assets::sprite(picture);
    r->size = {size, size};
    r->sortingOrder = kSortDot;
    // The hit area is in the dot's own units, so the pulse grows it a little too.
    dot->addComponent<platform::CircleCollider2D>()->radius = hitRadius;
    // The dot to start from pulses; untouched, at a gentler rate, then at rest until a touch.
    ui::tween(dot, ui::ids::kYoyo, TweenProperty::Scale, Vec3{1, 1, 1}, Vec3{1.45f, 1.45f, 1},
              0.45f)
        .ease(Ease::InOutSine)
        .loops(-1, platform::LoopType::Yoyo)
        .idleFps(20)
        .restAfter(8)
        .autoPlay(false);
    return dot;
}

void addNumber(platform::Scene& s, GameObject* dot, float digitHeight) {
    GameObject* n = s.createObject("Number", dot);
    auto* number = n->addComponent<TwoDigitNumber>();
    for (int d = 0; d < 10; ++d)
        number->numberSprites.push_back(
            platform::Assets::sprite("tracing/ui/digit_" + std::to_string(d) + ".png"));
    auto digit = [&](const char* name) {
        GameObject* o = s.createObject(name, n);
        auto* r = o->addComponent<SpriteRenderer>();
        r->size = {digitHeight, digitHeight};
        r->sortingOrder = kSortNumber;
        return r;
    };
    number->leftDigit = digit("Tens");
    number->rightDigit = digit("Units");
    // A little over half the digit's square, so the pair stays close: a height of 0.5 gives 0.26.
    number->digitSpacing = digitHeight * 0.52f;
}

GameObject* makeHand(platform::Scene& s, GameObject* parent,
                     std::vector<std::vector<Vec3>> strokes) {
    GameObject* hand = s.createObject("TutorialHand", parent);
    auto* r = hand->addComponent<SpriteRenderer>();
    r->sprite = platform::Assets::sprite("tracing/ui/hand.png");
    r->size = {1.5f, 1.5f};
    r->sortingOrder = kSortHand;
    auto* demo = hand->addComponent<DemoHandScript>();
    demo->strokes = std::move(strokes);
    // The fingertip's offset in the hand's picture, near the top edge at 0.75 of the 1.5 unit
    // square. It goes with the size set above, so change both together.
    demo->fingertip = {0.02f, 0.66f, 0};
    return hand;
}

// Only the picture moves; the board stays. At 16:9 the view reaches about 8.9 units from the
// middle and half the picture is 3.75, so 13 units take it fully out of sight.
void addSlides(GameObject* picture, bool autoPlayIn, std::function<void()> inDone,
               std::vector<std::function<void()>> outDone) {
    // Read once, here, so the picture must already stand in its place. With home at x = 0 it comes
    // in from 13 and leaves to -13.
    Vec3 home = picture->localPosition();
    ui::tween(picture, ui::ids::kMoveIn, TweenProperty::LocalPosition, home + Vec3{13, 0, 0}, home,
              0.85f)
        .ease(Ease::OutBack)
        .autoPlay(autoPlayIn)
        .onComplete(std::move(inDone));
    auto out = ui::tween(picture, ui::ids::kMoveOut, TweenProperty::LocalPosition, home,
                         home - Vec3{13, 0, 0}, 0.6f);
    out.ease(Ease::InBack).autoPlay(false);
    for (auto& f : outDone) out.onComplete(std::move(f));
}

void addReveal(GameObject* done, std::function<void()> fadeInDone) {
    ui::tween(done, ui::ids::kFadeOut, TweenProperty::ImageAlpha, 1.f, 0.f, 0.05f)
        .ease(Ease::Linear)
        .autoPlay(false);
    // This fade and the pop below share one id, so a single restart plays both. Only this one
    // carries the callback, which therefore runs once for each reveal.
    ui::tween(done, ui::ids::kFadeIn, TweenProperty::ImageAlpha, 0.f, 1.f, 0.6f)
        .autoPlay(false)
        .onComplete(std::move(fadeInDone));
    ui::tween(done, ui::ids::kFadeIn, TweenProperty::Scale, Vec3{0.82f, 0.82f, 1}, Vec3{1, 1, 1},
              0.6f)
        .ease(Ease::OutBack)
        .autoPlay(false);
    // Started from the fade-in's completion, because it drives the same scale as the pop; the pop
    // ends at 1, where the pulse begins.
    ui::tween(done, ui::ids::kYoyo, TweenProperty::Scale, Vec3{1, 1, 1}, Vec3{1.04f, 1.04f, 1},
              0.9f)
        .ease(Ease::InOutSine)
        .loops(-1, platform::LoopType::Yoyo)
        .idleFps(15)
        .restAfter(6)
        .autoPlay(false);
}

void fitTracedPicture(platform::Scene& s, TracedPictureScript& script, const std::string& outline,
                      const std::string& done, Color passed) {
    GameObject* root = script.gameObject();
    script.m_DragLayers = kDotMask;
    script.passedDotColor = passed;
    script.OutlineSprite = picture(s, root, "Outline", outline, kSortOutline);
    script.OriginalSprite = picture(s, root, "Done", done, kSortDone);
}

// Call it once the picture stands in place and has its OriginalSprite, as the slides and the
// reveal are built from them. The order of calls is the order of play, since the manager walks
// connectPictures by index. The callbacks hold plain pointers, so script and manager must live as
// long as the tweens.
void joinSequence(TracedPictureScript& picture, TracingSequenceManager& manager, bool autoPlayIn) {
    TracedPictureScript* script = &picture;
    TracingSequenceManager* m = &manager;
    GameObject* root = picture.gameObject();
    addSlides(root, autoPlayIn, [m] { m->OnPictureSlideInComplete(); },
              {[script] { script->ResetPos(); }, [m] { m->OnSlideOutComplete(); }});
    addReveal(picture.OriginalSprite->gameObject(), [script] { script->OnFadeInComplete(); });
    root->SetActive(false);
    manager.connectPictures.push_back(root);
}

namespace {

// Sizes the bar's title so the text `key` fits the ribbon on one line in every language.
void fitTitle(platform::Text* title, const std::string& key) {
    if (!title) return;
    size_t longest = game::longestText(key);
    // Length stands in for width: up to 15 keeps the bar's font size, while a longest text of 20
    // shrinks it to 15/20, three quarters.
    if (longest > 15) title->fontSize *= 15.0f / static_cast<float>(longest);
    title->wrap = false;
}

// A burst of stars over the board.
platform::ParticleSystem* makeWinParticles(platform::Scene& s) {
    GameObject* fx = ui::makeCanvas(s, "FxCanvas", 60);
    GameObject* o = s.createUI("WinParticles", fx);
    ui::place(o, {0.5f, 0.5f}, {0, kPictureCentre.y * kDesignPerUnit + 60}, {0, 0});
    auto* p = o->addComponent<platform::ParticleSystem>();
    p->burstCount = 60;
    // With gravity at -700, a star shot straight up at 700 climbs for 1 s, to 350 units, then
    // falls for the last half second.
    p->lifetime = 1.5f;
    p->minSpeed = 280;
    p->maxSpeed = 700;
    p->gravity = -700;
    p->startSize = 36;
    p->endSize = 8;
    p->shape = platform::ParticleShape::Star;
    p->colors = {ui::palette::yellow, ui::palette::orange, ui::palette::pink,
                 ui::palette::teal,   ui::palette::blue,   Color::white()};
    return p;
}

}  // namespace

// Must run before the manager starts, since its start() hides NextButton and fills titleText
// through the pointers set here.
void placeTracingBar(platform::Scene& s, TracingSequenceManager& manager, const char* titleKey) {
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);
    GameBarOptions options;
    options.next = true;
    options.title = text(titleKey);
    GameBar bar = placeGameBar(s, canvas, options);
    bindHomeAndBack(bar, &manager);
    TracingSequenceManager* m = &manager;
    GameBar::onClick(bar.next, [m] { m->ShowNextPicture(); });
    fitTitle(bar.title, titleKey);
    manager.titleText = bar.title;
    if (bar.title)
        GameBar::onClick(bar.title->gameObject()->parent(), [m] { m->PlayTitleVoice(); });
    manager.NextButton = bar.next;
    manager.winParticleFX = makeWinParticles(s);
}

// Copying in lateUpdate, after the frame's updates have moved the source, keeps the outline from
// trailing a frame behind. The width isn't copied; it stays as set on this object's own renderer.
void LineOutlineScript::lateUpdate() {
    auto* mine = getComponent<platform::LineRenderer>();
    if (!mine || !source) return;
    mine->positions = source->positions;
    // Keeps its own hue but multiplies the alphas, so the outline fades with its line: 1 times 0.5
    // gives 0.5.
    mine->startColor = color.withAlpha(color.a * source->startColor.a);
    mine->endColor = color.withAlpha(color.a * source->endColor.a);
}

}  // namespace pipoca::game::tracing
