// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl_test_util.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/prefs.h"

namespace sdltest {

namespace {
// The scratch folder of this test process, removed when it exits.
struct Scratch {
    // Stays empty until the first scratchDir call, and the destructor takes an empty root to mean
    // there is nothing to remove.
    std::string root;
    ~Scratch() {
        // With an error code, a failed removal is ignored; an exception leaving a destructor would
        // end the process.
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
};
// One object with static storage for the whole process, so the folder goes at normal exit and not
// after each test.
Scratch gScratch;
}  // namespace

std::string scratchDir(const std::string& name) {
    if (gScratch.root.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        // The root is chosen once, so later changes to TMPDIR have no effect. An empty TMPDIR
        // counts as unset, and the process id keeps test programs that run side by side apart.
        gScratch.root = std::string(tmp && *tmp ? tmp : "/tmp") + "/pipoca-sdl-tests-" +
                        std::to_string(::getpid());
    }
    // The same name gives the same path again within one process, so tests that must not share
    // files need different names.
    std::string dir = gScratch.root + "/" + name;
    pipoca::platform::makeDirectories(dir);
    return dir;
}

std::unique_ptr<pipoca::platform::SdlBackend> makeBackend(bool headless, int w, int h) {
    // Windowed tests run on SDL's dummy video driver: a window with a software framebuffer.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The last argument, 1, replaces a driver already set in the environment. Both variables must
    // be in place before SDL starts its subsystems.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pipoca::platform::SdlOptions o;
    o.headless = headless;
    o.width = w;
    o.height = h;
    o.audio = false;
    o.openUrls = false;
    return std::make_unique<pipoca::platform::SdlBackend>(o);
}

// Needs a surface with four bytes per pixel. A point outside it is not read: p stays 0, which
// comes out as black.
Rgb pixel(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    if (x >= 0 && y >= 0 && x < s->w && y < s->h) {
        SDL_LockSurface(s);
        p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
        SDL_UnlockSurface(s);
    }
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

// Each channel is judged on its own: with t = 12, 100 against 112 is near and 100 against 113 is
// not.
bool near(Rgb a, Rgb b, int t) {
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

// Adding a half before the cut rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Alpha is
// dropped.
Rgb rgb(Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
}

::testing::AssertionResult pixelIs(SDL_Surface* s, int x, int y, Rgb want, int tolerance) {
    Rgb got = pixel(s, x, y);
    if (near(got, want, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << got.r << "," << got.g << "," << got.b
           << ", expected " << want.r << "," << want.g << "," << want.b;
}

std::string shotDir() {
    const char* d = std::getenv("PIPOCA_SHOT_DIR");
    if (d && *d) {
        pipoca::platform::makeDirectories(d);
        return d;
    }
    return scratchDir("shots");
}

SDL_Surface* shownFrame(pipoca::platform::SdlBackend& b, bool whole) {
    if (b.window()) {
        b.presentFrame(whole);
        // The window owns its surface, so the caller gets a converted copy that it may free.
        return SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(b.window()), SDL_PIXELFORMAT_ARGB8888,
                                        0);
    }
    b.renderFrame();
    return b.readPixels();
}

std::vector<Uint32> takePixels(SDL_Surface* s) {
    std::vector<Uint32> px;
    if (!s) {
        ADD_FAILURE() << "the frame could not be read: " << SDL_GetError();
        return px;
    }
    px.resize(static_cast<size_t>(s->w) * s->h);
    // Copied row by row because the pitch may be wider than the pixels; in the result, pixel (x,
    // y) is at y * w + x.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&px[static_cast<size_t>(y) * s->w],
                    static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    sizeof(Uint32) * s->w);
    SDL_FreeSurface(s);
    return px;
}

}  // namespace sdltest
