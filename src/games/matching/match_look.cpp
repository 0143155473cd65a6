#include "games/matching/match_look.h"

#include "games/matching/match_buttons.h"
#include "games/matching/match_line.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "ui/kit.h"

namespace pipoca::game::match_look {

using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::ImageShape;
using platform::TweenAnimation;
using platform::TweenProperty;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4Like;
namespace palette = ui::palette;

namespace {

Image* shape(platform::Scene& s, GameObject* parent, const std::string& name, ImageShape kind,
             Vec2 pos, Vec2 size, Color color) {
    GameObject* o = s.createUI(name, parent);
    o->rect().anchoredPosition = pos;
    o->rect().sizeDelta = size;
    auto* img = o->addComponent<Image>();
    img->shape = kind;
    img->color = color;
    img->raycastTarget = false;
    return img;
}

TweenAnimation* tweenOn(GameObject* o, const char* id, TweenProperty p, Vec4Like from, Vec4Like to,
                        float duration, float delay, Ease ease) {
    auto* t = o->addComponent<TweenAnimation>();
    t->id = id;
    t->property = p;
    t->from = from;
    t->to = to;
    t->duration = duration;
    t->delay = delay;
    t->ease = ease;
    t->autoPlay = false;
    return t;
}

// A white bar of the cross, centred, turned by `degrees`.
void crossBar(platform::Scene& s, GameObject* parent, float degrees) {
    Image* bar = shape(s, parent, "Bar", ImageShape::RoundedRect, {0, 0}, {14, 44}, Color::white());
    bar->cornerRadius = 7;
    bar->gameObject()->setLocalRotation(degrees);
}

}  // namespace

Card makeCard(platform::Scene& s, GameObject* board, bool left, int row, float width,
              bool withText) {
    Card c;
    Vec2 home{left ? kLeftX : kRightX, kRowY[row]};
    std::string name = std::string(left ? "LeftButton" : "RightButton") + std::to_string(row);
    GameObject* card = ui::makeCard(s, board, name, home - Vec2{0, kSlideDrop},
                                    {width, kCardHeight}, Color::white(), 30);
    auto* img = card->getComponent<Image>();
    img->outlineWidth = 7;
    img->outlineColor = palette::cardColor(left ? row * 2 : row * 2 + 5);
    c.root = card;

    // The picture sits in a square frame in the middle of the card; categories grow it a
    // little by the frame's size delta.
    GameObject* frame = s.createUI("PictureFrame", card);
    frame->rect().sizeDelta = {kCardHeight - 22, kCardHeight - 22};
    GameObject* pic = s.createUI("MatchImage", frame);
    ui::fill(pic);
    c.matchImage = pic->addComponent<Image>();
    c.matchImage->preserveAspect = true;
    c.matchImage->raycastTarget = false;

    if (withText) {
        GameObject* bg = s.createUI("TextOptionBG", card);
        ui::fill(bg);
        auto* bgImg = bg->addComponent<Image>();
        bgImg->shape = ImageShape::RoundedRect;
        bgImg->cornerRadius = 30;
        bgImg->color = Color::white();
        bgImg->shadow = true;
        bgImg->outlineWidth = 7;
        bgImg->outlineColor = img->outlineColor;
        bgImg->raycastTarget = true;
        GameObject* label = ui::makeLabel(s, bg, "TextOptionText", "", 46, {0, 0},
                                          {width - 36, kCardHeight - 16}, palette::ink, 0);
        c.textBG = bg;
        c.text = label->getComponent<platform::Text>();
        bg->SetActive(false);
        label->SetActive(false);
    }

    float stagger = 0.07f * static_cast<float>(row) + (left ? 0 : 0.035f);
    tweenOn(card, "slideinfromdown", TweenProperty::AnchoredPosition,
            Vec4Like::of(home - Vec2{0, kSlideDrop}), Vec4Like::of(home), 0.6f, stagger,
            Ease::OutBack);
    // Every card leaves at once, so each line rides down with its two cards.
    tweenOn(card, "slideouttodown", TweenProperty::AnchoredPosition, Vec4Like::of(home),
            Vec4Like::of(home - Vec2{0, kSlideDrop}), 0.55f, 0.25f, Ease::InBack);
    auto* pulse = tweenOn(card, "YOYO", TweenProperty::Scale, Vec4Like::of(Vec3{1, 1, 1}),
                          Vec4Like::of(Vec3{1.07f, 1.07f, 1}), 0.32f, 0, Ease::InOutSine);
    pulse->loops = -1;
    pulse->loopType = platform::LoopType::Yoyo;
    return c;
}

void linkCard(const Card& card, MatchButtonBase* script, bool left) {
    script->isLeftMatchButton = left;
    script->matchImage = card.matchImage;
    script->clickHighlightColor = kHighlight;
    for (auto* t : card.root->getComponents<TweenAnimation>())
        if (t->id == "slideouttodown")
            t->onComplete.push_back([script] { script->OnSlideOutComplete(); });
    if (auto* b = dynamic_cast<MatchButtonScript*>(script)) {
        b->TextOptionBGImage = card.textBG;
        b->TextOptionTextfield = card.text;
    }
}

MatchLineScript* makeLine(platform::Scene& s, GameObject* layer, int row) {
    GameObject* o = s.createUI("MatchLine" + std::to_string(row), layer);
    auto& r = o->rect();
    r.pivot = {0, 0.5f};
    r.sizeDelta = {0, 22};
    auto* img = o->addComponent<Image>();
    img->shape = ImageShape::RoundedRect;
    img->cornerRadius = 11;
    img->outlineWidth = 4;
    img->outlineColor = Color::white();
    img->shadow = true;
    img->raycastTarget = false;
    auto* line = o->addComponent<MatchLineScript>();
    line->leftMatchButtonPos = row;
    line->correctColor = palette::right;
    line->wrongColor = palette::wrong;

    // The cross badge rides the middle of the line while it grows.
    GameObject* mark = s.createUI("WrongMark", o);
    mark->rect().sizeDelta = {76, 76};
    GameObject* face = s.createUI("Face", mark);
    ui::fill(face);
    Image* rim = shape(s, face, "Rim", ImageShape::Ellipse, {0, 0}, {76, 76}, Color::white());
    rim->shadow = true;
    shape(s, face, "Disc", ImageShape::Ellipse, {0, 0}, {62, 62}, palette::wrong);
    crossBar(s, face, 45);
    crossBar(s, face, -45);
    tweenOn(face, "deco.markpop", TweenProperty::Scale, Vec4Like::of(Vec3{0.2f, 0.2f, 1}),
            Vec4Like::of(Vec3{1, 1, 1}), 0.45f, 0.15f, Ease::OutBack);
    line->wrongSymbol = mark;
    line->wrongSymbolFace = face;
    return line;
}

std::array<platform::ParticleSystem*, 2> makeBursts(platform::Scene& s) {
    GameObject* fx = ui::makeCanvas(s, "FxCanvas", 60);
    std::array<platform::ParticleSystem*, 2> out{};
    for (int i = 0; i < 2; ++i) {
        GameObject* o = s.createUI(i == 0 ? "WinParticles" : "WinParticles2", fx);
        o->rect().anchoredPosition = {i == 0 ? kLeftX : kRightX, 40};
        o->rect().sizeDelta = {0, 0};
        auto* p = o->addComponent<platform::ParticleSystem>();
        p->burstCount = 48;
        p->lifetime = 1.4f;
        p->minSpeed = 260;
        p->maxSpeed = 660;
        p->gravity = -700;
        p->startSize = 36;
        p->endSize = 8;
        p->shape = platform::ParticleShape::Star;
        p->colors = {palette::yellow, palette::orange, palette::pink,
                     palette::teal,   palette::blue,   Color::white()};
        out[static_cast<size_t>(i)] = p;
    }
    return out;
}

platform::Text* makeTitle(platform::Scene& s, GameObject* canvas, const std::string& text) {
    GameObject* o =
        ui::makeLabel(s, canvas, "TitleText", text, 50, {0, 282}, {620, 90}, Color::white(), 6);
    return o->getComponent<platform::Text>();
}

}  // namespace pipoca::game::match_look
