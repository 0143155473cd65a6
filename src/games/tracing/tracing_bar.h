#pragma once
// The tracing scenes' bar: home and back on the left, the title, and the next button.

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace pipoca::game::tracing {

struct TracingBar {
    platform::GameObject* home = nullptr;
    platform::GameObject* back = nullptr;
    platform::Text* title = nullptr;
    platform::GameObject* next = nullptr;  // hidden until a picture is finished
};

TracingBar placeTracingBar(platform::Scene& s, platform::GameObject* canvas,
                           const std::string& title);

}  // namespace pipoca::game::tracing
