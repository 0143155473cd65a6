/*
 * Lays out three icon buttons and a title at fixed places on the given canvas and returns pointers
 * to them. No click handlers are attached here, and the next button's entrance animation is only
 * prepared.
 */
#include "games/tracing/tracing_bar.h"

#include "platform/tween.h"
#include "ui/kit.h"

namespace pipoca::game::tracing {

using platform::TweenAnimation;
using platform::TweenProperty;
using platform::Vec3;
using platform::Vec4Like;

TracingBar placeTracingBar(platform::Scene& s, platform::GameObject* canvas,
                           const std::string& title) {
    TracingBar bar;
    bar.home = ui::makeIconButton(s, canvas, "HomeButton", ui::Icon::Home, {-566, 282}, 104,
                                  ui::palette::orange);
    bar.back = ui::makeIconButton(s, canvas, "BackButton", ui::Icon::Back, {-446, 282}, 104,
                                  ui::palette::purple);
    platform::GameObject* label = ui::makeLabel(s, canvas, "TitleText", title, 46, {60, 290},
                                                {760, 80}, platform::Color::white(), 5);
    bar.title = label->getComponent<platform::Text>();
    bar.next = ui::makeIconButton(s, canvas, "NextButton", ui::Icon::Next, {520, -250}, 140,
                                  ui::palette::green);
    // With autoPlay off, the pop waits until something plays it by its id "scalein".
    auto* pop = bar.next->addComponent<TweenAnimation>();
    pop->id = "scalein";
    pop->property = TweenProperty::Scale;
    // Only x and y grow from nothing; z stays 1. OutBack carries the scale slightly past 1 before
    // it settles.
    pop->from = Vec4Like::of(Vec3{0, 0, 1});
    pop->to = Vec4Like::of(Vec3{1, 1, 1});
    pop->duration = 0.45f;
    pop->ease = platform::Ease::OutBack;
    pop->autoPlay = false;
    return bar;
}

}  // namespace pipoca::game::tracing
