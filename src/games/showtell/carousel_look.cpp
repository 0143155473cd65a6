// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/showtell/carousel_look.h"

#include "app/game_bar.h"
#include "games/showtell/learn_words.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {
constexpr Vec2 kCardSize{440, 500};
constexpr Vec3 kCentre{0, -30, 0};
}  // namespace

GameObject* placeStage(Scene& s, ui::Backdrop backdrop) {
    ui::makeBackdrop(s, ui::makeCanvas(s, "BackgroundCanvas", 0), backdrop);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);
    GameObject* stage = s.createUI("Stage", canvas);
    stage->rect().sizeDelta = {platform::kDesignWidth, platform::kDesignHeight};
    return stage;
}

void furnishCarousel(Scene& s, GameObject* stage, FlashcardCarousel& m, Color accent) {
    m.centrePos = kCentre;
    m.leftPos = {-980, kCentre.y, 0};
    m.rightPos = {980, kCentre.y, 0};
    m.fullScale = kCardSize;
    m.zoomOutScale = kCardSize * 0.3f;

    GameObject* card =
        ui::makeCard(s, stage, "Card", {kCentre.x, kCentre.y}, kCardSize, palette::cream, 48);
    auto* cardImage = card->getComponent<Image>();
    cardImage->outlineWidth = 10;
    cardImage->outlineColor = accent;
    // A soft disc of the accent behind the picture, and the picture on it.
    GameObject* disc = s.createUI("Disc", card);
    disc->rect().anchorMin = {0.09f, 0.30f};
    disc->rect().anchorMax = {0.91f, 0.94f};
    disc->rect().sizeDelta = {0, 0};
    auto* discImage = disc->addComponent<Image>();
    discImage->shape = ImageShape::Ellipse;
    discImage->color = accent.withAlpha(0.18f);
    discImage->raycastTarget = false;
    GameObject* picture = s.createUI("Picture", card);
    picture->rect().anchorMin = {0.12f, 0.31f};
    picture->rect().anchorMax = {0.88f, 0.93f};
    picture->rect().sizeDelta = {0, 0};
    m.ActiveImageObj = card;
    m.activeImage = picture->addComponent<Image>();
    m.activeImage->raycastTarget = false;

    GameObject* name = ui::makeLabel(s, card, "Name", "", 66, {0, 0}, {0, 0}, Color::white(), 6);
    name->rect().anchorMin = {0.04f, 0.03f};
    name->rect().anchorMax = {0.96f, 0.29f};
    name->rect().sizeDelta = {0, 0};
    name->getComponent<Text>()->color = accent;
    name->getComponent<Text>()->outlineColor = palette::ink;

    GameBarOptions options;
    options.next = true;
    options.previous = true;
    options.title = " ";
    GameBar bar = placeGameBar(s, stage->parent(), options);
    // "Months of Calendar" needs a longer ribbon than the bar's to stay on one line.
    bar.titleRibbon->rect().sizeDelta = {540, 96};
    bar.title->gameObject()->rect().sizeDelta = {508, 84};
    m.titleText = bar.title;
    // A child who cannot read taps the title to hear it, or the card to hear its name again.
    GameBar::onClick(bar.titleRibbon, [&m] { m.PlayTitleVoice(); });
    GameBar::onClick(card, [&m] { m.SayCurrent(); });
    m.nextButton = bar.next;
    m.prevButton = bar.previous;
    bindHomeAndBack(bar, &m);
}

}  // namespace pipoca::game
