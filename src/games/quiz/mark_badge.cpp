// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/quiz/mark_badge.h"

#include "platform/ui.h"
#include "ui/kit.h"

namespace pipoca::game {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::ImageShape;
using platform::Vec2;

namespace {

// A bar of the drawn marks, from `from` in direction `degrees` (0 = up), `length` long.
void bar(platform::Scene& s, GameObject* parent, Vec2 from, float degrees, float length,
         float width) {
    GameObject* o = s.createUI("Bar", parent);
    auto& r = o->rect();
    // With the pivot at the bottom centre the bar turns about its own start, so `from` stays put
    // at any angle.
    r.pivot = {0.5f, 0.0f};
    r.anchoredPosition = from;
    r.sizeDelta = {width, length};
    o->setLocalRotation(degrees);
    auto* img = o->addComponent<Image>();
    img->shape = ImageShape::RoundedRect;
    img->cornerRadius = width / 2;
    img->color = Color::white();
    img->raycastTarget = false;
}

}  // namespace

GameObject* makeMarkBadge(platform::Scene& s, GameObject* parent, bool right,
                          const MarkBadgeSize& size) {
    GameObject* look = s.createUI(right ? "RightMark" : "WrongMark", parent);
    ui::fill(look);
    // A white rim under the coloured disc reads as a sticker on any picture.
    ui::shape(s, look, "Rim", ImageShape::Ellipse, {0, 0}, {size.rim, size.rim}, Color::white())
        ->shadow = true;
    ui::shape(s, look, "Disc", ImageShape::Ellipse, {0, 0}, {size.disc, size.disc},
              right ? ui::palette::right : ui::palette::wrong);
    if (right) {
        // Positive degrees lean left: the short arm rises to the left, the long one to the right,
        // 86 degrees apart.
        bar(s, look, size.tickFrom, 48, size.tickShort, size.barWidth);
        bar(s, look, size.tickFrom, -38, size.tickLong, size.barWidth);
    } else {
        // From (-24, -24) a bar of length 68 at -45 ends near (24, 24), which centres the cross.
        bar(s, look, size.crossFrom, -45, size.crossLength, size.barWidth);
        bar(s, look, {-size.crossFrom.x, size.crossFrom.y}, 45, size.crossLength, size.barWidth);
    }
    look->SetActive(false);
    return look;
}

}  // namespace pipoca::game
