#pragma once
// Small drawing helpers the quiz scenes share beyond the UI kit.

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace pipoca::game::quiz {

// A plain shape (no hits) centred at pos in its parent.
platform::Image* shape(platform::Scene& s, platform::GameObject* parent, const std::string& name,
                       platform::ImageShape kind, platform::Vec2 pos, platform::Vec2 size,
                       platform::Color color);

}  // namespace pipoca::game::quiz
