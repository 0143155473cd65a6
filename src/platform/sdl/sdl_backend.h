// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backend a child plays on: an SDL2 window (or, with `headless`, an offscreen software
// surface), the frame loop, input, the audio device and screenshots. It owns the engine.
// Windowed: real frame time (hitches clamped), presenting only frames that changed, and only the
// changed area where the window keeps its pixels. Only the frames a child can see change are
// drawn: a slow motion alone (a breathing icon) at its own rate, also while the child plays; at
// most 30 frames a second until the first touch and from 2 s after the last; with nothing
// moving, asleep in the event wait until input or the next tween or routine.
// Headless: the fixed step as fast as the machine allows, sound mixed offline, drawing only
// when a shot is asked for.

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/frame_rate.h"
#include "platform/script.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sent_areas.h"
#include "platform/services.h"

namespace pipoca::platform {

// The largest window side the game draws at. Every frame is drawn into buffers the size of
// the window: a window the desktop lets grow to 32767 x 32767 would take gigabytes.
inline constexpr int kMaxWindowSide = 4096;
// The most canvas pixels a window's frame is drawn at (full HD). A larger window shows the
// frame scaled up from a texture of that size, so the pictures, labels and shapes the game
// holds for drawing do not grow with the window; up to full HD the window is drawn pixel for
// pixel.
inline constexpr double kMaxCanvasPixels = 1920.0 * 1080.0;

struct SdlOptions {
    bool headless = false;
    int width = 1280, height = 720;
    bool fullscreen = false;
    float step = 1.0f / 60.0f;
    bool audio = true;          // open a device (windowed only)
    bool captureAudio = false;  // keep the mix for --audio-out
    bool openUrls = false;      // really open web pages (the game binary in a window)
    bool reportFirstFrame = false;
    int64_t startNs = 0;  // wall-clock start (CLOCK_REALTIME ns) the first-frame report counts from
    // For the measuring scripts: each frame's work (wall-clock ms, work ms, presented) goes to
    // this file, so percentiles can be taken over any stretch of play.
    std::string frameTimes;
    std::string title = "Pipoca";
};

// Quit sets a flag the loop reads; web pages open through SDL (or are only recorded).
class SdlAppServices : public RecordingAppServices {
  public:
    explicit SdlAppServices(bool openForReal) : openForReal_(openForReal) {}
    void openURL(const std::string& url) override;
    void setFullscreen(bool on) override;
#ifdef __EMSCRIPTEN__
    bool canClose() const override {
        return false;
    }
#endif
    SDL_Window* window = nullptr;  // set once the window is open

  private:
    bool openForReal_;
};

class SdlBackend : public ScriptHost {
  public:
    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    enum class InitResult { Ok, NoDisplay, Failed };
    // Before init(): whether the window opens full screen.
    void setFullscreenAtStart(bool on) { options_.fullscreen = on; }
    // The frame rate while nobody touches the screen, as init() took it from "idle-fps".
    double idleFps() const { return idleFps_; }
    // Opens SDL, the window or the offscreen surface, and the audio device. The engine's
    // settings are read here ("renderer" picks an SDL render driver, e.g. software).
    InitResult init(std::string& error);

    Engine& engine() override { return *engine_; }
    void step() override;
    float stepSeconds() const override { return options_.step; }
    bool shot(const std::string& path, std::string& error) override;
    bool stopRequested() const override;

    // The window's loop until the player or the game quits.
    void run();
    bool quitRequested() const;
    void setReportFirstFrame(bool on) { options_.reportFirstFrame = on; }

    // Feeds queued SDL events to the engine's input; false once a quit event arrived.
    bool pumpEvents();
    // Whether anything but a hovering pointer came in since the last call (a press, a key,
    // the window's own news): such an event gets its frame at once.
    bool takeWoken();
    // After a frame was shown (or found unchanged): when the next one is due, from what
    // moves, what is due and whether the picture just changed (see planFrame).
    FramePlan planNext();
    // Builds and draws the current frame into the target (no present).
    void renderFrame();
    // Draws and presents if the picture changed (or `force`); true if it presented.
    bool presentFrame(bool force);
    // The current target as an ARGB8888 surface (caller frees).
    SDL_Surface* readPixels();

    std::vector<float> capturedAudio();
    int sampleRate() const;
    bool hasAudioDevice() const { return audio_.isOpen(); }
    const Letterbox& letterbox() const { return letterbox_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SdlRenderer& drawer() { return *drawer_; }
    std::string rendererName() const;
    int presentedFrames() const { return presented_; }
    // With the first-frame report on, says once per scene on stderr when it starts taking
    // presses ("scene NAME takes presses"), so scripts outside the game tap only then.
    // Called after every tick.
    void reportPresses();

  private:
    bool openWindow(std::string& error);
    // The GL renderer's name when OpenGL is rasterised by the CPU (llvmpipe), else empty.
    std::string softwareGl() const;
    bool hasGpu() const;
    void updateGeometry();
    void reportFirstFrame();
    // For a window larger than the drawing size: makes the texture frames are drawn into and
    // makes it the target (true), or, at ordinary sizes, draws into the window (false).
    bool useStage();
    // Shows the drawn texture in the window: whole, or only where the last draw changed it
    // (`stageAreas_` then holds those places in window pixels).
    void showStage(bool whole);
    // Of the areas a partial frame drew straight into the window, those to send the window
    // server (see SentAreas); `keepSent` is called just before they are drawn.
    void keepSent(const std::vector<SDL_Rect>& areas);
    const std::vector<SDL_Rect>& toSend(const std::vector<SDL_Rect>& areas);
    // The measuring scripts' per-frame line (PIPOCA_FRAME_TIMES), in play and in scripts.
    void openFrameTimes();
    void recordFrameTime(double workMs, bool shown);
    // Sleeps until `until` (a performance counter reading); anything but a hovering pointer
    // ends the rest at once.
    void rest(Uint64 until);

    SdlOptions options_;
    std::unique_ptr<Engine> engine_;
    SdlAppServices* app_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // headless
    SDL_Texture* stage_ = nullptr;   // a large window's frames, drawn at the letterbox's size
    int outW_ = 0, outH_ = 0;        // the window's pixels
    double stageScale_ = 1;          // window pixels per drawn pixel, in quarters
    bool stageFailed_ = false;
    bool stageWhole_ = true;
    std::vector<SDL_Rect> stageAreas_;
    SentAreas sent_;
    std::unique_ptr<SdlRenderer> drawer_;
    SdlAudio audio_;
    SdlInputMapper input_;
    Letterbox letterbox_;
    bool sdlStarted_ = false;
    bool quit_ = false;
    bool dirty_ = true;
    bool keepsPixels_ = false;
    bool vsync_ = false;
    bool pollLoop_ = false;
    Uint64 stepDue_ = 0;  // when a scripted windowed step is due
    // A scripted window's frame work (events, tick, drawing, presenting; not the wait), for
    // the 5-second report line.
    struct FrameWork {
        Uint64 since = 0;
        int frames = 0;
        double total = 0, slowest = 0;
    } stepWork_;
    double idleFps_ = 30;  // frame rate without vsync after a while without input; 0: full
    Uint64 lastInput_ = 0;
    uint64_t lastFingerprint_ = 0;
    uint64_t lastPlanned_ = 0;  // the picture the last plan saw
    bool woken_ = false;
    int presented_ = 0;
    int pressesReported_ = -1;  // the load count whose first press was reported
    std::FILE* frameTimes_ = nullptr;
    bool frameTimesFailed_ = false;
    std::vector<float> offline_;
    std::vector<float> scratch_;
    double audioCarry_ = 0;
};

}  // namespace pipoca::platform
