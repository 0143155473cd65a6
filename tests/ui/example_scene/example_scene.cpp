// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The template scene's builder: a meadow, a star on a card in the middle, and the shared bar.

#include "app/game_bar.h"
#include "app/texts.h"
#include "example.h"
#include "ui/prelude.h"  // the kit and short names: GameObject, Vec2, palette, ids, ...

namespace pipoca::game {

void buildExampleScene(Scene& s, const SceneContext& opened) {
    ui::makeBackdrop(s, ui::makeCanvas(s, "BackgroundCanvas", 0), ui::Backdrop::Meadow);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);

    auto* manager = s.createObject("GameManager")->addComponent<ExampleManager>();
    manager->openedWith = opened;
    manager->clickSFX = Assets::clip("sfx/click.ogg");

    GameObject* card = ui::makeCard(s, canvas, "StarCard", {0, -20}, {300, 300});
    ui::makeEmoji(s, card, "Star", "\xE2\xAD\x90", 150, {0, 0});
    // A decoration's tween: an id outside the ones controllers address.
    ui::pulse(card, ids::deco("example"), 1.05f, 0.8f, -1);
    ui::buttonOf(card)->onClick.push_back([manager] { manager->OnStarClick(); });

    // Home, back and the score: the same place and size in every scene.
    GameBarOptions options;
    options.score = true;
    options.scoreText = textWith("match.score", {{"score", "0"}});  // texts by key
    GameBar bar = placeGameBar(s, canvas, options);
    manager->scoreText = bar.scoreText;
    bindHomeAndBack(bar, manager);
}

}  // namespace pipoca::game
