// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared ground for the app tests: a headless engine with a fixed seed, the app's
// class-level state reset before and after each case (as a fresh process would have it),
// a log capture that also records the game time of every line, and a temp data folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene_table.h"
#include "app/game_manager.h"
#include "app/language.h"
#include "app/sound_manager.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "support/game_fixture.h"

namespace pipoca::game::testing {

// A mono clip of constant level, so the captured mix shows exactly when it sounds.
inline std::shared_ptr<platform::AudioClip> toneClip(float seconds, const std::string& name,
                                                     float level = 0.5f) {
    int rate = 48000;
    return platform::AudioClip::fromSamples(
        name, rate, 1, std::vector<float>(static_cast<size_t>(seconds * rate), level));
}

inline platform::HeadlessOptions dataOptions(const std::string& dir) {
    platform::HeadlessOptions o;
    o.dataDir = dir;
    return o;
}
inline platform::HeadlessOptions audioOptions() {
    platform::HeadlessOptions o;
    o.captureAudio = true;
    return o;
}

class AppTest : public GameTest {
  protected:
    platform::HeadlessBackend& launch(platform::HeadlessOptions options = {}) {
        backend_.reset();
        if (options.seed == 1) options.seed = 20240611;
        backend_ = std::make_unique<platform::HeadlessBackend>(options);
        registerGame(backend_->engine());
        return *backend_;
    }
    // An engine whose start-up scene is built by `builder` (the game's scenes stay known).
    platform::HeadlessBackend& launchScene(const std::function<void(platform::Scene&)>& builder,
                                           platform::HeadlessOptions options = {}) {
        auto& b = launch(options);
        b.engine().registry().add("test", builder);
        b.start("test");
        return b;
    }
    void dropBackend() { backend_.reset(); }

    platform::HeadlessBackend& backend() { return *backend_; }
};

}  // namespace pipoca::game::testing
