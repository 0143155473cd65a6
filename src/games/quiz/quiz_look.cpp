/*
 * Creates a UI object under the parent, places and sizes it, then adds a tinted Image of the
 * requested shape that lets taps through to whatever lies beneath it.
 */
#include "games/quiz/quiz_look.h"

namespace pipoca::game::quiz {

platform::Image* shape(platform::Scene& s, platform::GameObject* parent, const std::string& name,
                       platform::ImageShape kind, platform::Vec2 pos, platform::Vec2 size,
                       platform::Color color) {
    platform::GameObject* o = s.createUI(name, parent);
    o->rect().anchoredPosition = pos;
    o->rect().sizeDelta = size;
    auto* img = o->addComponent<platform::Image>();
    img->shape = kind;
    img->color = color;
    img->raycastTarget = false;
    return img;
}

}  // namespace pipoca::game::quiz
