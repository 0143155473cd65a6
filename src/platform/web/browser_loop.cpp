#include "platform/web/browser_loop.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/assets.h"
#include "platform/script.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui.h"

namespace pipoca::platform::web {
namespace {

constexpr double kMaxFrameSeconds = 1.0 / 15.0;

SdlBackend* running = nullptr;
double lastFrame = 0;

void frame(void*) {
    double now = emscripten_get_now() / 1000.0;
    float dt = lastFrame == 0 ? running->stepSeconds()
                              : static_cast<float>(std::min(now - lastFrame, kMaxFrameSeconds));
    lastFrame = now;
    running->pumpEvents();
    running->engine().tick(dt);
    running->reportPresses();
    running->presentFrame(false);
}

}  // namespace

void runMainLoop(SdlBackend& backend) {
    running = &backend;
    emscripten_set_main_loop_arg(frame, nullptr, 0, 1);
}

}  // namespace pipoca::platform::web

extern "C" EMSCRIPTEN_KEEPALIVE const char* pipoca_object_centre(const char* name) {
    using namespace pipoca::platform;
    static std::string out;
    out.clear();
    SdlBackend* b = web::running;
    Vec2 design;
    if (!b || !name || !objectScreenCentre(b->engine(), name, design)) return out.c_str();
    // Letterbox pixels are the canvas's own; the page works in CSS pixels.
    Vec2 px = b->letterbox().toPixels(design);
    int cssW = 0, cssH = 0;
    SDL_GetWindowSize(b->window(), &cssW, &cssH);
    const Letterbox& lb = b->letterbox();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %.1f", px.x * cssW / lb.outW, px.y * cssH / lb.outH);
    out = buf;
    return out.c_str();
}

// 1 once the active scene takes presses (a new scene drops them at first, see EventSystem):
// the page's tests tap only then, whatever the browser's speed.
extern "C" EMSCRIPTEN_KEEPALIVE int pipoca_accepts_presses() {
    return pipoca::platform::web::running && pipoca::platform::EventSystem::sceneSettled() ? 1 : 0;
}

// The page calls this when a language's voices have landed in the file system.
extern "C" EMSCRIPTEN_KEEPALIVE void pipoca_voices_arrived() {
    pipoca::platform::Assets::forgetMissing();
}
