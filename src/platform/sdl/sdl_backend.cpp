// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_backend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/log.h"
#include "platform/mixer.h"
#include "platform/prefs.h"
#include "platform/sdl/sdl_memory.h"
#include "platform/stop_signal.h"
#include "platform/ui.h"

namespace pipoca::platform {
namespace {
constexpr float kMaxFrameSeconds = 1.0f / 15.0f;
constexpr double kIdleAfterSeconds = 2.0;
constexpr double kMaxSleepSeconds = 2.0;

std::string parentDir(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
std::string renderDrivers() {
    std::string list;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name)
            list += (list.empty() ? "" : ", ") + std::string(info.name);
    }
    return list;
}

bool hasRenderDriver(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) return true;
    }
    return false;
}
}  // namespace

void SdlAppServices::openURL(const std::string& url) {
    RecordingAppServices::openURL(url);
    if (!openForReal_) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::error("Couldn't open " + url + ": " + SDL_GetError());
}

void SdlAppServices::setFullscreen(bool on) {
#ifdef __EMSCRIPTEN__
    // The page asks the browser (shell.html) and says how it went (pipoca_fullscreen_state);
    // called from a tap, as browsers require.
    refused = false;
    EM_ASM(
        {
            if (Module.pipocaFullscreen) Module.pipocaFullscreen($0 != 0);
        },
        on ? 1 : 0);
    return;
#endif
    RecordingAppServices::setFullscreen(on);
    if (!window) return;
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::error(std::string("Couldn't change full screen: ") + SDL_GetError());
}

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {
    engine_ = std::make_unique<Engine>();
    auto app = std::make_unique<SdlAppServices>(options_.openUrls && !options_.headless);
    app_ = app.get();
    engine_->setApp(std::move(app));
}

SdlBackend::~SdlBackend() {
    // The audio thread reads the engine's mixer: stop it first.
    audio_.close();
    if (frameTimes_) std::fclose(frameTimes_);
    drawer_.reset();
    if (stage_) SDL_DestroyTexture(stage_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
    app_->window = nullptr;
    engine_.reset();
    if (sdlStarted_) {
        if (TTF_WasInit()) TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

SdlBackend::InitResult SdlBackend::init(std::string& error) {
    sdlmem::install();
    // Touches must not double as mouse clicks, nor the mouse as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A child's first tap on an unfocused window should count.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SIGTERM and SIGINT are the game's own (stop_signal.h): SDL's would only queue a quit
    // event, which a scripted run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string driver = engine_->settings().get("renderer");
    if (!driver.empty() && !hasRenderDriver(driver)) {
        // SDL would quietly take another; say so, and pick as if none was asked for.
        Log::error("renderer '" + driver + "' is not a render driver here (" + renderDrivers() +
                   "): picking one");
        driver.clear();
    }
    if (!driver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());

    if (options_.headless) {
        if (SDL_Init(0) != 0) {
            error = std::string("SDL did not start: ") + SDL_GetError();
            return InitResult::Failed;
        }
        sdlStarted_ = true;
        target_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        if (target_) renderer_ = SDL_CreateSoftwareRenderer(target_);
        if (!renderer_) {
            error = std::string("No offscreen renderer: ") + SDL_GetError();
            return InitResult::Failed;
        }
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || SDL_GetNumVideoDisplays() < 1) {
            error = std::string("No display found (") + SDL_GetError() +
                    "): run with --headless, or set DISPLAY";
            return InitResult::NoDisplay;
        }
        // Without a display SDL falls back to drivers that show nothing; only take those when
        // asked for by name (the tests do).
        std::string video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((video == "offscreen" || video == "dummy" || video == "evdev") &&
            !(asked && video == asked)) {
            error = "No display found (only SDL's " + video +
                    " video driver started): run with --headless, or set DISPLAY";
            return InitResult::NoDisplay;
        }
        sdlStarted_ = true;
        if (driver == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!openWindow(error)) return InitResult::NoDisplay;
        if (driver.empty() && !hasGpu()) {
            Log::info("No GPU found: drawing with SDL's software renderer");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        } else {
            renderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        }
        std::string gl = renderer_ && driver.empty() ? softwareGl() : "";
        if (!gl.empty()) {
            // OpenGL drawn by the CPU costs far more than SDL's own software renderer does.
            Log::info("OpenGL here is drawn in software (" + gl +
                      "): using SDL's software renderer");
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            SDL_DestroyWindow(window_);
            window_ = nullptr;
            app_->window = nullptr;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            if (!openWindow(error)) return InitResult::NoDisplay;
        } else if (!renderer_ && (!driver.empty() || hasGpu())) {
            Log::info(std::string("No accelerated renderer (") + SDL_GetError() +
                      "): drawing in software");
        }
        if (!renderer_) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            error = std::string("No renderer: ") + SDL_GetError();
            return InitResult::Failed;
        }
    }
    IMG_Init(IMG_INIT_PNG);
    drawer_ = std::make_unique<SdlRenderer>(renderer_);
    drawer_->setCaching(!options_.headless);
    drawer_->setBeforePartial([this](const std::vector<SDL_Rect>& areas) { keepSent(areas); });
    SDL_RendererInfo info;
    // SDL's software renderer says it has vsync, but presenting never waits.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) && rendererName() != "software";
    std::string fps = engine_->settings().get("idle-fps", "30");
    if (std::string why = Settings::whyNot(platformSetting("idle-fps"), fps); !why.empty()) {
        Log::error("idle-fps = '" + fps + "' ignored: idle-fps " + why + "; using 30");
        fps = "30";
    }
    idleFps_ = std::atof(fps.c_str());
    // "poll" keeps the old loop (a frame every period, whole-window presents) to compare with.
    pollLoop_ = engine_->settings().get("frame-loop", "wait") == "poll";
    lastInput_ = 0;  // idle until the first touch: the splash needs no more
    // SDL's software renderer draws straight into the window's surface, which keeps the last
    // frame; the others flip buffers whose contents are gone after presenting.
    keepsPixels_ = !options_.headless && rendererName() == "software";
    updateGeometry();
    if (!options_.headless && options_.audio) audio_.open(engine_->mixer(), options_.captureAudio);
    return InitResult::Ok;
}

bool SdlBackend::openWindow(std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height, flags);
    if (!window_) {
        error =
            std::string("No window (") + SDL_GetError() + "): run with --headless, or set DISPLAY";
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    SDL_SetWindowMaximumSize(window_, kMaxWindowSide, kMaxWindowSide);
    app_->window = window_;
    app_->fullscreen = options_.fullscreen;
    return true;
}

bool SdlBackend::hasGpu() const {
    // Desktop Linux shows its GPUs as DRM nodes; without one, OpenGL would be llvmpipe, and
    // loading it only to find that out costs start-up time and memory.
    const char* video = SDL_GetCurrentVideoDriver();
    std::string v = video ? video : "";
    if (v != "x11" && v != "wayland") return true;
    for (const char* node : {"/dev/dri/renderD128", "/dev/dri/card0", "/dev/dri/card1"})
        if (::access(node, F_OK) == 0) return true;
    return false;
}

std::string SdlBackend::softwareGl() const {
    std::string name = rendererName();
    if (name.rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* r = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    std::string gl = r ? reinterpret_cast<const char*>(r) : "";
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(soft) != std::string::npos) return gl;
    return "";
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
    return info.name;
}

void SdlBackend::updateGeometry() {
    int ow = options_.width, oh = options_.height;
    int ww = ow, wh = oh;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (window_)
        SDL_GetWindowSize(window_, &ww, &wh);
    else
        ww = ow, wh = oh;
    outW_ = ow;
    outH_ = oh;
    stageScale_ = 1;
    // Past full HD the frame is drawn smaller and scaled up by a whole number of quarters, so
    // that a changed area maps to whole window pixels exactly as the whole frame does. Input
    // maps through the same scale, so a touch lands where it shows.
    int dw = ow, dh = oh;
    Letterbox full = Letterbox::fit(ow, oh);
    double canvas = static_cast<double>(kDesignWidth * full.scale) * (kDesignHeight * full.scale);
    if (window_ && !stageFailed_ && canvas > kMaxCanvasPixels) {
        stageScale_ = std::ceil(std::sqrt(canvas / kMaxCanvasPixels) * 4) / 4;
        dw = std::max(1, static_cast<int>(ow / stageScale_));
        dh = std::max(1, static_cast<int>(oh / stageScale_));
        // The window's points over the part the scaled frame covers (a pixel or two at the
        // right and bottom edges may be left over, in the bars' colour).
        ww = static_cast<int>(std::lround(dw * stageScale_ * ww / ow));
        wh = static_cast<int>(std::lround(dh * stageScale_ * wh / oh));
    }
    letterbox_ = Letterbox::fit(dw, dh);
    input_.setGeometry(ww, wh, letterbox_);
}

bool SdlBackend::useStage() {
    int w = letterbox_.outW, h = letterbox_.outH;
    if (w == outW_ && h == outH_) {
        if (stage_) SDL_DestroyTexture(stage_);
        stage_ = nullptr;
        drawer_->setScreen(nullptr);
        return false;
    }
    int tw = 0, th = 0;
    if (stage_ &&
        (SDL_QueryTexture(stage_, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
        SDL_DestroyTexture(stage_);
        stage_ = nullptr;
    }
    if (!stage_) {
        Uint32 format = SDL_GetWindowPixelFormat(window_);
        if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format))
            format = SDL_PIXELFORMAT_ARGB8888;
        stage_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!stage_) {
            Log::error(std::string("No texture to draw a large window's frames into (") +
                       SDL_GetError() + "): drawing at the window's size");
            stageFailed_ = true;
            drawer_->setScreen(nullptr);
            updateGeometry();
            return false;
        }
        SDL_SetTextureBlendMode(stage_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(stage_, SDL_ScaleModeLinear);
        dirty_ = true;  // a new texture holds no frame yet
    }
    drawer_->setScreen(stage_);
    SDL_SetRenderTarget(renderer_, stage_);
    return true;
}

void SdlBackend::showStage(bool whole) {
    SDL_SetRenderTarget(renderer_, nullptr);
    stageWhole_ = whole;
    stageAreas_.clear();
    const int w = letterbox_.outW, h = letterbox_.outH;
    const double k = stageScale_;
    // Stage pixels that map to whole window pixels: multiples of the scale's denominator.
    const int quarters = static_cast<int>(std::lround(k * 4));
    const int q = quarters % 2 ? 4 : quarters % 4 ? 2 : 1;
    auto copy = [&](int x0, int y0, int x1, int y1) {
        SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
        SDL_Rect dst{static_cast<int>(std::lround(x0 * k)), static_cast<int>(std::lround(y0 * k)),
                     static_cast<int>(std::lround((x1 - x0) * k)),
                     static_cast<int>(std::lround((y1 - y0) * k))};
        SDL_RenderCopy(renderer_, stage_, &src, &dst);
        return dst;
    };
    if (whole) {
        SDL_Rect all = copy(0, 0, w, h);
        SDL_Color bar = toSdl(drawer_->barColor);
        SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
        SDL_Rect strips[2] = {{all.w, 0, outW_ - all.w, outH_}, {0, all.h, all.w, outH_ - all.h}};
        for (const SDL_Rect& r : strips)
            if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
        return;
    }
    auto down = [&](int v) { return std::max(0, v - v % q); };
    auto up = [&](int v, int most) { return std::min(most, (v + q - 1) / q * q); };
    for (const SDL_Rect& a : drawer_->drawnAreas()) {
        // Two pixels more on each side: filtering blends each shown pixel with its neighbours.
        int x0 = down(a.x - 2), y0 = down(a.y - 2);
        int x1 = up(a.x + a.w + 2, w), y1 = up(a.y + a.h + 2, h);
        if (x1 > x0 && y1 > y0) stageAreas_.push_back(copy(x0, y0, x1, y1));
    }
}

bool SdlBackend::quitRequested() const {
    return quit_ || app_->quitRequested || stopSignal() != 0;
}

bool SdlBackend::stopRequested() const {
    return quit_ || stopSignal() != 0;
}

bool SdlBackend::pumpEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) {
            quit_ = true;
            continue;
        }
        if (ev.type == SDL_WINDOWEVENT) {
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: {
                    // The size limit is only a hint to the desktop: a window made larger
                    // anyway is put back, before its buffers are made at that size.
                    int w = 0, h = 0;
                    SDL_GetWindowSize(window_, &w, &h);
                    if (w > kMaxWindowSide || h > kMaxWindowSide)
                        SDL_SetWindowSize(window_, std::min(w, kMaxWindowSide),
                                          std::min(h, kMaxWindowSide));
                    updateGeometry();
                    dirty_ = true;
                    break;
                }
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    dirty_ = true;
                    break;
                default:
                    break;
            }
            continue;
        }
        if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET)
            dirty_ = true;
        // A pointer that only hovers is no touch: the one the window finds under it as it
        // opens would otherwise keep the splash at the full rate for its first seconds.
        bool touch = ev.type != SDL_MOUSEMOTION || ev.motion.state != 0;
        if (touch) woken_ = true;
        if (input_.handle(ev, engine_->input()) && touch) lastInput_ = SDL_GetPerformanceCounter();
    }
    if (quit_) woken_ = true;
    return !quit_;
}

bool SdlBackend::takeWoken() {
    bool w = woken_;
    woken_ = false;
    return w;
}

FramePlan SdlBackend::planNext() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    FrameState st;
    st.step = options_.step;
    st.held = engine_->input().pointerHeld() || engine_->input().touchCount() > 0;
    st.untouched = (SDL_GetPerformanceCounter() - lastInput_) / freq;
    st.idleAfter = kIdleAfterSeconds;
    st.idleFps = idleFps_;
    st.motionFps = engine_->motionFrameRate();
    st.nextStart = engine_->secondsToNextStart();
    st.pictureChanged = drawer_->fingerprint() != lastPlanned_;
    st.maxSleep = kMaxSleepSeconds;
    lastPlanned_ = drawer_->fingerprint();
    return planFrame(st);
}

void SdlBackend::rest(Uint64 until) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    takeWoken();
    for (;;) {
        Uint64 now = SDL_GetPerformanceCounter();
        if (now >= until) return;
        int ms = static_cast<int>(std::ceil((until - now) * 1000.0 / freq));
        if (ms <= 0 || SDL_WaitEventTimeout(nullptr, ms) == 0) return;
        // A pointer that only hovers goes into the input and the rest goes on; anything else
        // (a press, a key, the window shown again) gets its frame now.
        if (!pumpEvents() || takeWoken()) return;
    }
}

void SdlBackend::renderFrame() {
    updateGeometry();
    drawer_->build(*engine_, letterbox_);
    bool staged = window_ && useStage();
    drawer_->draw();
    if (staged) showStage(true);
}

bool SdlBackend::presentFrame(bool force) {
    updateGeometry();
    drawer_->build(*engine_, letterbox_);
    bool staged = window_ && useStage();
    bool full = force || dirty_;
    if (!full && drawer_->fingerprint() == lastFingerprint_) {
        if (staged) SDL_SetRenderTarget(renderer_, nullptr);
        return false;
    }
    // A drawn texture keeps its pixels, whatever the renderer.
    drawer_->draw((keepsPixels_ || staged) && !full);
    if (staged) showStage(full || drawer_->drewAll() || !keepsPixels_);
    bool whole = staged ? stageWhole_ : drawer_->drewAll();
    const std::vector<SDL_Rect>& areas = staged ? stageAreas_ : toSend(drawer_->drawnAreas());
    if (keepsPixels_ && !pollLoop_) {
        // The renderer drew straight into the window's surface: send the window server only
        // what changed, not the whole window.
        SDL_RenderFlush(renderer_);
        if (whole)
            SDL_UpdateWindowSurface(window_);
        else if (!areas.empty())
            SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    // The frame's temporary surfaces were made and freed while it was put on the screen:
    // the blocks they leave go back now, so nothing is held between frames.
    sdlmem::releaseKept();
    lastFingerprint_ = drawer_->fingerprint();
    dirty_ = false;
    if (presented_++ == 0) reportFirstFrame();
    return true;
}

void SdlBackend::keepSent(const std::vector<SDL_Rect>& areas) {
    // Only a frame drawn straight into the window's own pixels can be compared with the last.
    if (!keepsPixels_ || pollLoop_ || stage_ || !window_) return;
    SDL_RenderFlush(renderer_);  // the last frame's drawing is all in the pixels
    sent_.keep(SDL_GetWindowSurface(window_), areas);
}

const std::vector<SDL_Rect>& SdlBackend::toSend(const std::vector<SDL_Rect>& areas) {
    if (!keepsPixels_ || pollLoop_ || !window_) return areas;
    SDL_RenderFlush(renderer_);
    return sent_.toSend(SDL_GetWindowSurface(window_), areas);
}

void SdlBackend::reportFirstFrame() {
    if (!options_.reportFirstFrame) return;
    using namespace std::chrono;
    int64_t now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    double ms = options_.startNs > 0 ? (now - options_.startNs) / 1e6 : 0;
    std::string line = "first frame presented after " + std::to_string(std::lround(ms)) +
                       " ms (renderer " + rendererName() + ")";
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

void SdlBackend::reportPresses() {
    if (!options_.reportFirstFrame || pressesReported_ == engine_->loadCount()) return;
    double left = EventSystem::kSceneSettleSeconds - (engine_->time() - engine_->sceneLoadTime());
    if (!EventSystem::sceneSettled()) {
        // A still scene may sleep through its settling: wake in time to say so.
        engine_->wakeIn(std::max(left, 0.0));
        return;
    }
    pressesReported_ = engine_->loadCount();
    std::fprintf(stderr, "scene %s takes presses\n", engine_->activeSceneName().c_str());
    std::fflush(stderr);
}

void SdlBackend::step() {
    if (options_.headless) {
        // The frame's sound is mixed before its tick, as in the pure headless backend, so a clip
        // started at game time t starts at sample t * rate.
        Mixer& mixer = engine_->mixer();
        double exact = options_.step * mixer.sampleRate() + audioCarry_;
        int frames = static_cast<int>(std::floor(exact));
        audioCarry_ = exact - frames;
        scratch_.assign(static_cast<size_t>(frames) * Mixer::kChannels, 0.f);
        mixer.render(scratch_.data(), frames);
        if (options_.captureAudio)
            offline_.insert(offline_.end(), scratch_.begin(), scratch_.end());
        engine_->tick(options_.step);
        return;
    }
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 begin = SDL_GetPerformanceCounter();
    pumpEvents();
    engine_->tick(options_.step);
    reportPresses();
    bool shown = presentFrame(false);
    // A script in a window runs at the speed of the clock: its waits are real waits, so what
    // it shows can be watched and grabbed from outside, even when nothing on screen moves.
    Uint64 now = SDL_GetPerformanceCounter();
    openFrameTimes();
    recordFrameTime((now - begin) * 1000.0 / freq, shown);
    if (options_.reportFirstFrame) {
        FrameWork& w = stepWork_;
        if (w.since == 0) w.since = begin;
        double ms = (now - begin) * 1000.0 / freq;
        ++w.frames;
        w.total += ms;
        w.slowest = std::max(w.slowest, ms);
        if ((now - w.since) / freq >= 5.0) {
            std::fprintf(stderr,
                         "frames in the last 5 s: %d ticks, frame work %.2f ms on average, "
                         "%.2f ms at most\n",
                         w.frames, w.total / w.frames, w.slowest);
            w = {now, 0, 0, 0};
        }
    }
    if (stepDue_ == 0 || now > stepDue_ + static_cast<Uint64>(freq * kMaxFrameSeconds))
        stepDue_ = now;
    stepDue_ += static_cast<Uint64>(freq * options_.step);
    if (stepDue_ > now) SDL_Delay(static_cast<Uint32>((stepDue_ - now) * 1000.0 / freq));
}

void SdlBackend::openFrameTimes() {
    if (options_.frameTimes.empty() || frameTimes_ || frameTimesFailed_) return;
    frameTimes_ = std::fopen(options_.frameTimes.c_str(), "w");
    if (!frameTimes_) {
        frameTimesFailed_ = true;
        Log::error("Couldn't write the frame times to " + options_.frameTimes);
    }
}

void SdlBackend::recordFrameTime(double workMs, bool shown) {
    if (!frameTimes_) return;
    using namespace std::chrono;
    auto wall = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    std::fprintf(frameTimes_, "%.3f %.3f %d\n", static_cast<double>(wall.count()) / 1000, workMs,
                 shown ? 1 : 0);
}

void SdlBackend::run() {
    if (options_.headless) {
        while (!quitRequested()) step();
        return;
    }
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool first = true;
    openFrameTimes();
    // With the first-frame report on, also a line every 5 s of how busy the loop is.
    Uint64 statsStart = last;
    int ticks = 0, presents = 0;
    long fromCache = 0, pieces = 0;
    double workMs = 0, slowestMs = 0;  // a frame's own work, without its wait
    // How long the loop last chose to sleep: a frame after a planned sleep gets all of it
    // as game time, so routines and delays stay on time; only hitches are clamped.
    double planned = 0;
    while (!quitRequested()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!pumpEvents()) break;
        double maxDt = std::max<double>(kMaxFrameSeconds, planned + kMaxFrameSeconds);
        float dt = first ? options_.step
                         : static_cast<float>(std::min<double>((frameStart - last) / freq, maxDt));
        last = frameStart;
        first = false;
        engine_->tick(dt);
        if (quitRequested()) break;
        reportPresses();
        bool shown = presentFrame(false);
        if (shown) {
            ++presents;
            fromCache += drawer_->cachedPieces();
            pieces += drawer_->drawList().pieceCount();
        }
        ++ticks;
        if (options_.reportFirstFrame && (frameStart - statsStart) / freq >= 5.0) {
            std::fprintf(stderr,
                         "frames in the last 5 s: %d ticks, %d presented, %ld of %ld pieces "
                         "from the cache, frame work %.2f ms on average, %.2f ms at most\n",
                         ticks, presents, fromCache, pieces, ticks > 1 ? workMs / (ticks - 1) : 0,
                         slowestMs);
            statsStart = frameStart;
            ticks = presents = 0;
            fromCache = pieces = 0;
            workMs = slowestMs = 0;
        }
        // Vsync paces us when we present to a real display; otherwise (skipped frames, virtual
        // displays) wait out the rest of the frame. The frames are drawn by the CPU, so only
        // those a child can see change come: a breathing icon alone gets its own gentle rate,
        // a still screen sleeps until input or what is due next (planFrame).
        FramePlan plan = planNext();
        if (pollLoop_) {
            // The old loop, kept to compare against: a frame every step, the idle rate when
            // left alone.
            bool held = engine_->input().pointerHeld() || engine_->input().touchCount() > 0;
            bool idle = (frameStart - lastInput_) / freq > kIdleAfterSeconds && !held;
            plan = {options_.step, false};
            if (!vsync_ && idle && idleFps_ > 0)
                plan = {std::max(plan.period, 1.0 / idleFps_), true};
        }
        double spent = (SDL_GetPerformanceCounter() - frameStart) / freq;
        workMs += spent * 1000;
        slowestMs = std::max(slowestMs, spent * 1000);
        recordFrameTime(spent * 1000, shown);
        planned = plan.rest ? plan.period : 0;
        int waitMs = static_cast<int>(std::ceil((plan.period - spent) * 1000.0));
        if (waitMs <= 0) continue;
        // While things move, a frame every step whatever comes in: a moving finger sends
        // events faster than that, and waking for each drew and sent twice the frames. A
        // longer rest is cut short by a touch, which then answers at once.
        if (pollLoop_)
            SDL_WaitEventTimeout(nullptr, waitMs);
        else if (!plan.rest)
            SDL_Delay(static_cast<Uint32>(waitMs));
        else
            rest(frameStart + static_cast<Uint64>(plan.period * freq));
    }
}

SDL_Surface* SdlBackend::readPixels() {
    if (!renderer_) return nullptr;
    if (target_) {
        SDL_RenderFlush(renderer_);
        return SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_ARGB8888, 0);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) !=
        0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlBackend::shot(const std::string& path, std::string& error) {
    if (!renderer_) {
        error = "no renderer to take a shot with";
        return false;
    }
    std::string dir = parentDir(path);
    if (!dir.empty() && !makeDirectories(dir)) {
        error = "cannot create the folder " + dir;
        return false;
    }
    renderFrame();
    SDL_Surface* s = readPixels();
    if (!s) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    // In a window the shot drew over the back buffer: draw the next frame in full.
    dirty_ = true;
    return ok;
}

std::vector<float> SdlBackend::capturedAudio() {
    return options_.headless ? offline_ : audio_.captured();
}

int SdlBackend::sampleRate() const {
    return engine_->mixer().sampleRate();
}

}  // namespace pipoca::platform
