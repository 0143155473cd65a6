// The start-up scene: a sunny meadow, the game's name and a popcorn that bounces in. When the
// bounce ends, the name and the popcorn fade out over the meadow just before the menu arrives.

#include "app/splash.h"
#include "platform/tween.h"
#include "ui/kit.h"

namespace pipoca::game {

using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::TweenAnimation;
using platform::TweenProperty;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4Like;
namespace palette = ui::palette;

namespace {

TweenAnimation* popIn(GameObject* obj, float duration, float delay) {
    obj->setLocalScale({0, 0, 1});
    auto* a = obj->addComponent<TweenAnimation>();
    a->id = "scalein";
    a->property = TweenProperty::Scale;
    a->from = Vec4Like::of(Vec3{0, 0, 1});
    a->to = Vec4Like::of(Vec3{1, 1, 1});
    a->duration = duration;
    a->delay = delay;
    a->ease = Ease::OutBack;
    return a;
}

}  // namespace

void buildSplashScene(platform::Scene& scene) {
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
    auto* disc = glow->addComponent<platform::Image>();
    disc->shape = platform::ImageShape::Ellipse;
    disc->color = Color::white().withAlpha(0.6f);
    disc->shadow = true;
    disc->raycastTarget = false;
    ui::makeEmoji(scene, mascot, "Popcorn", "\xF0\x9F\x8D\xBF", 180, {0, 0});
    TweenAnimation* bounce = popIn(mascot, 1.1f, 0.3f);
    bounce->id = "bouncein";

    // The name rises from below the screen, a little after the popcorn.
    GameObject* title = ui::makeLabel(scene, canvas, "Title", "Pipoca", 150, {0, -560}, {900, 180},
                                      palette::yellow, 9);
    auto* rise = title->addComponent<TweenAnimation>();
    rise->id = "textslidein";
    rise->property = TweenProperty::AnchoredPosition;
    rise->from = Vec4Like::of(Vec2{0, -560});
    rise->to = Vec4Like::of(Vec2{0, -150});
    rise->duration = 0.8f;
    rise->delay = 0.4f;
    rise->ease = Ease::OutBack;

    // A row of colourful letters and digits says what the game is about without words.
    const char* glyphs[] = {"A", "B", "C", "1", "2", "3"};
    GameObject* row = scene.createUI("Glyphs", canvas);
    ui::place(row, {0.5f, 0.5f}, {0, -285}, {540, 90});
    for (int i = 0; i < 6; ++i) {
        float x = -225.0f + 90.0f * static_cast<float>(i);
        GameObject* g = ui::makeLabel(scene, row, "Glyph", glyphs[i], 64, {x, 0}, {90, 90},
                                      palette::cardColor(i), 5);
        popIn(g, 0.35f, 0.6f + 0.07f * static_cast<float>(i));
    }

    GameObject* controller = scene.createObject("SplashController");
    auto* splash = controller->addComponent<SplashScreenScript>();
    splash->canvasFaderScript = fader;
    bounce->onComplete.push_back([splash] { splash->OnAnimationComplete(); });
}

}  // namespace pipoca::game
