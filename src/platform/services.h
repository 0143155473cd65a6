// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Things the platform does for the game that differ per backend.

#include <string>
#include <vector>

#include "platform/settings.h"

namespace pipoca::platform {

class AppServices {
  public:
    virtual ~AppServices() = default;
    virtual void quit() = 0;
    virtual void openURL(const std::string& url) = 0;
    // Fills the screen, or goes back to a window; a backend without windows only records it.
    virtual void setFullscreen(bool on) = 0;
    virtual bool isFullscreen() const = 0;
    // Whether quit() closes anything: a browser page cannot close itself, so there the game
    // says goodbye on a screen of its own instead.
    virtual bool canClose() const = 0;
    // Whether the last request for full screen was refused: a browser grants it only from a
    // tap, and some never do. The grown-ups' corner then says so.
    virtual bool fullscreenRefused() const { return false; }
};

// Records requests instead of acting on them: the headless backend and tests.
class RecordingAppServices : public AppServices {
  public:
    void quit() override { quitRequested = true; }
    void openURL(const std::string& url) override { openedURLs.push_back(url); }
    void setFullscreen(bool on) override { fullscreen = on; }
    bool isFullscreen() const override { return fullscreen; }
    bool canClose() const override { return closes; }
    bool fullscreenRefused() const override { return refused; }
    bool quitRequested = false;
    bool fullscreen = false;
    bool refused = false;
    bool closes = true;  // false stands for the browser
    std::vector<std::string> openedURLs;
};

}  // namespace pipoca::platform
