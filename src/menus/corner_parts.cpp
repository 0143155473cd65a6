// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/corner_parts.h"

#include "menus/menu_look.h"
#include "ui/prelude.h"

namespace pipoca::game {

// Builds the shared pieces of the grown-ups' pages on top of the general card and label makers,
// with sizes worked out from the box the caller gives. Text shrinks to fit: a line of 28 may go
// down to 19.6. A pill's ends are half its height, and its text starts at 0.42 of that height, so
// one 90 high gets a radius of 45 and text of 37.8.
GameObject* cornerLabel(Scene& s, GameObject* parent, const std::string& name,
                        const std::string& text, float size, Vec2 pos, Vec2 box, bool bold) {
    GameObject* l = ui::makeLabel(s, parent, name, text, size, pos, box, palette::ink, 0);
    auto* t = l->getComponent<Text>();
    t->align = platform::TextAlign::Left;
    t->font = bold ? platform::FontFace::RoundedBold : platform::FontFace::Rounded;
    auto* fit = l->addComponent<FitText>();
    fit->maxFontSize = size;
    fit->minFontSize = size * 0.7f;
    return l;
}

GameObject* cornerPill(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                       Color color, const std::string& text, Text** label) {
    GameObject* card = ui::makeCard(s, parent, name, pos, size, color, size.y / 2);
    GameObject* l =
        ui::makeLabel(s, card, "Label", text, size.y * 0.42f, {0, 0}, {size.x - 24, size.y * 0.7f});
    l->addComponent<FitText>()->maxFontSize = size.y * 0.42f;
    // Callers that will not change the label pass null and get the card alone.
    if (label) *label = l->getComponent<Text>();
    ui::buttonOf(card);
    return card;
}

GameObject* cornerPage(Scene& s, GameObject* canvas, Vec2 size) {
    GameObject* card = ui::makeCard(s, canvas, "Page", {0, -55}, size, palette::cream, 40);
    ui::popIn(card, 0.35f, 0.85f);
    return card;
}

}  // namespace pipoca::game
