// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/browser_loop.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/packages.h"
#include "platform/script.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui.h"

namespace pipoca::platform::web {
namespace {

// A tab that was hidden for ten seconds resumes with one step of 1/15 s, not a ten-second jump.
constexpr double kMaxFrameSeconds = 1.0 / 15.0;

// An animation frame this much early still counts as due: a rest of four display frames
// falls on the fourth, not the fifth.
constexpr double kEarlySeconds = 0.004;

SdlBackend* running = nullptr;
double lastFrame = 0;
double due = 0;      // when the next frame is due (page seconds)
double planned = 0;  // the rest the last frame planned (0: a step)
bool asked = false;  // the page asked for a frame (something arrived)

// The page's animation frames come at the display's rate; the game's frames only as the
// window's loop would draw them (planFrame): a slow motion alone at its own rate, a still
// screen not at all until a touch, a key or what is due.
void frame(void*) {
    double now = emscripten_get_now() / 1000.0;
    running->pumpEvents();
    bool woken = running->takeWoken() || asked;
    if (lastFrame != 0 && !woken && now < due - kEarlySeconds) return;
    asked = false;
    // After a planned rest the frame gets all of it as game time, so routines stay on time.
    double most = std::max(kMaxFrameSeconds, planned + kMaxFrameSeconds);
    float dt = lastFrame == 0 ? running->stepSeconds()
                              : static_cast<float>(std::min(now - lastFrame, most));
    lastFrame = now;
    running->engine().tick(dt);
    running->reportPresses();
    running->presentFrame(false);
    FramePlan plan = running->planNext();
    planned = plan.rest ? plan.period : 0;
    due = now + plan.period;
}

}  // namespace

// The page's package loader (shell.html) answers: 0 ready, 1 loading, 2 failed.
packages::State ensureOnPage(const std::string& key) {
    int state = EM_ASM_INT(
        { return Module.pipocaEnsure ? Module.pipocaEnsure(UTF8ToString($0)) : 0; }, key.c_str());
    if (state == 1) return packages::State::Loading;
    if (state == 2) return packages::State::Failed;
    return packages::State::Ready;
}

bool pendingOnPage(const std::string& relative) {
    return EM_ASM_INT({ return Module.pipocaPending ? Module.pipocaPending(UTF8ToString($0)) : 0; },
                      relative.c_str()) != 0;
}

void runMainLoop(SdlBackend& backend) {
    running = &backend;
    packages::install({ensureOnPage, pendingOnPage});
    emscripten_set_main_loop_arg(frame, nullptr, 0, 1);
}

}  // namespace pipoca::platform::web

extern "C" EMSCRIPTEN_KEEPALIVE const char* pipoca_object_centre(const char* name) {
    using namespace pipoca::platform;
    // Static, so the pointer outlives the call; the next call overwrites the text.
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
    // Scales output pixels to CSS pixels: 600 on a 2560-wide output shown 1280 wide becomes 300.0.
    std::snprintf(buf, sizeof buf, "%.1f %.1f", px.x * cssW / lb.outW, px.y * cssH / lb.outH);
    out = buf;
    return out.c_str();
}

// The text the named object shows (or the first text below it), for the page's tests; "A/B"
// names B below A. "" if there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pipoca_object_text(const char* path) {
    using namespace pipoca::platform;
    static std::string out;
    out.clear();
    SdlBackend* b = web::running;
    if (!b || !path) return out.c_str();
    std::string p = path;
    auto slash = p.find('/');
    GameObject* o = b->engine().find(p.substr(0, slash));
    if (o && slash != std::string::npos) o = o->find(p.substr(slash + 1));
    std::vector<GameObject*> todo;
    if (o) todo.push_back(o);
    for (size_t i = 0; i < todo.size(); ++i) {
        if (auto* t = todo[i]->getComponent<Text>()) {
            out = t->text;
            break;
        }
        for (auto* c : todo[i]->children()) todo.push_back(c);
    }
    return out.c_str();
}

// 1 once the active scene takes presses (a new scene drops them at first, see EventSystem):
// the page's tests tap only then, whatever the browser's speed.
extern "C" EMSCRIPTEN_KEEPALIVE int pipoca_accepts_presses() {
    return pipoca::platform::web::running && pipoca::platform::EventSystem::sceneSettled() ? 1 : 0;
}

// The page says whether it is full screen now, and whether the browser refused to make it so.
extern "C" EMSCRIPTEN_KEEPALIVE void pipoca_fullscreen_state(int on, int refused) {
    using namespace pipoca::platform;
    if (!web::running) return;
    auto& app = static_cast<SdlAppServices&>(web::running->engine().app());
    app.fullscreen = on != 0;
    app.refused = refused != 0;
    web::asked = true;
}

// The page calls this when a package has landed in the file system.
extern "C" EMSCRIPTEN_KEEPALIVE void pipoca_voices_arrived() {
    pipoca::platform::Assets::forgetMissing();
    pipoca::platform::web::asked = true;  // pictures that came may show now
}

// The page says whether a language's voices (its folder under voices/) could not be fetched.
extern "C" EMSCRIPTEN_KEEPALIVE void pipoca_voices_missing(const char* folder, int missing) {
    if (folder) pipoca::platform::packages::setVoicesMissing(folder, missing != 0);
    pipoca::platform::web::asked = true;
}

// Every button that takes a press now, for the page's tests: one line per button,
// "name x y width height" in CSS pixels of the canvas (x, y the top-left corner).
extern "C" EMSCRIPTEN_KEEPALIVE const char* pipoca_tap_targets() {
    using namespace pipoca::platform;
    static std::string out;
    out.clear();
    SdlBackend* b = web::running;
    if (!b) return out.c_str();
    int cssW = 0, cssH = 0;
    SDL_GetWindowSize(b->window(), &cssW, &cssH);
    const Letterbox& lb = b->letterbox();
    b->engine().forEachObject([&](GameObject* o) {
        auto* button = o->getComponent<Button>();
        if (!button || !button->isActiveAndEnabled() || !button->isInteractable() || !o->hasRect())
            return;
        Vec3 c[4];
        o->getWorldCorners(c);
        Vec2 a = lb.toPixels({c[0].x, c[0].y}), z = lb.toPixels({c[2].x, c[2].y});
        float sx = static_cast<float>(cssW) / lb.outW, sy = static_cast<float>(cssH) / lb.outH;
        char line[256];
        std::snprintf(line, sizeof line, "%s %.1f %.1f %.1f %.1f\n", o->name().c_str(),
                      std::min(a.x, z.x) * sx, std::min(a.y, z.y) * sy, std::abs(z.x - a.x) * sx,
                      std::abs(z.y - a.y) * sy);
        out += line;
    });
    return out.c_str();
}
