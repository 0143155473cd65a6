// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up scene: a sunny meadow, the game's name and a popcorn that bounces in. When the
// bounce ends, the name and the popcorn fade out over the meadow just before the menu arrives.

#include "app/splash.h"
#include "app/texts.h"
#include "ui/prelude.h"

namespace pipoca::game {

void buildSplashScene(Scene& scene, const SceneContext&) {
    GameObject* back = ui::makeCanvas(scene, "BackgroundCanvas", 0);
    ui::makeBackdrop(scene, back, ui::Backdrop::Meadow);

    // Everything the fade takes away lives on this canvas (makeCanvas gives it its group).
    GameObject* canvas = ui::makeCanvas(scene, "SplashCanvas", 1);
    auto* fader = canvas->addComponent<CanvasFaderScript>();
    fader->fadeType = CanvasFaderScript::eFadeType::fade_out;
    fader->fadingDuration = 1.0f;

    // The popcorn sits on a soft glow and springs up from nothing.
    GameObject* mascot = scene.createUI("Mascot", canvas);
    ui::place(mascot, {0.5f, 0.5f}, {0, 95}, {300, 300});
    GameObject* glow = scene.createUI("Glow", mascot);
    ui::fill(glow);
    auto* disc = glow->addComponent<Image>();
    disc->shape = ImageShape::Ellipse;
    disc->color = Color::white().withAlpha(0.6f);
    disc->shadow = true;
    disc->raycastTarget = false;
    ui::makeEmoji(scene, mascot, "Popcorn", "\xF0\x9F\x8D\xBF", 180, {0, 0});
    TweenAnimation* bounce = ui::popIn(mascot, 1.1f).id(ids::kBounceIn).delay(0.3f).applyFrom();

    // The name rises from below the screen, a little after the popcorn.
    GameObject* title = ui::makeLabel(scene, canvas, "Title", text("splash.title"), 150, {0, -560},
                                      {900, 180}, palette::yellow, 9);
    ui::slideIn(title, ids::kTextSlideIn, {0, -560}, {0, -150}, 0.8f).delay(0.4f);

    // A row of colourful letters and digits says what the game is about without words.
    const char* glyphs[] = {"A", "B", "C", "1", "2", "3"};
    GameObject* row = scene.createUI("Glyphs", canvas);
    ui::place(row, {0.5f, 0.5f}, {0, -285}, {540, 90});
    for (int i = 0; i < 6; ++i) {
        float x = -225.0f + 90.0f * static_cast<float>(i);
        GameObject* g = ui::makeLabel(scene, row, "Glyph", glyphs[i], 64, {x, 0}, {90, 90},
                                      palette::cardColor(i), 5);
        ui::popIn(g, 0.35f).delay(0.6f + 0.07f * static_cast<float>(i)).applyFrom();
    }

    GameObject* controller = scene.createObject("SplashController");
    auto* splash = controller->addComponent<SplashScreenScript>();
    splash->canvasFaderScript = fader;
    bounce->onComplete.push_back([splash] { splash->OnAnimationComplete(); });
}

}  // namespace pipoca::game
