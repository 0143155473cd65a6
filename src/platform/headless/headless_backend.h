// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deterministic backend the tests run on: a fixed frame step, scripted input, audio
// mixed offline into a buffer, no drawing. Each step mixes the audio of the frame that is
// about to run, so a clip started at game time t starts at sample t * rate.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/script.h"

namespace pipoca::platform {

struct HeadlessOptions {
    float step = 1.0f / 60.0f;
    uint64_t seed = 1;
    std::string dataDir;  // empty: preferences live in memory only
    bool captureAudio = false;
};

class HeadlessBackend : public ScriptHost {
  public:
    explicit HeadlessBackend(HeadlessOptions options = {});
    ~HeadlessBackend() override;

    Engine& engine() override { return *engine_; }
    void step() override;
    float stepSeconds() const override { return options_.step; }

    // Builds the start-up scene (or the named one) at once.
    void start(const std::string& scene = "");
    void runFrames(int n);
    void runSeconds(double seconds);
    // Input as a child would give it (mouse; a tap is down for one frame, up the next). A
    // press waits, when it must, until the scene has been up long enough to take presses, as
    // a child's finger lands on a scene that is on screen; tests of that rule itself feed
    // engine().input() directly.
    void tap(Vec2 p);
    bool tapObject(const std::string& name);
    void press(Vec2 p);
    void moveTo(Vec2 p);
    void release();
    void key(Key k);
    void touchDown(int id, Vec2 p);
    void touchMove(int id, Vec2 p) { engine_->input().touchMove(id, p); }
    void touchUp(int id, Vec2 p) { engine_->input().touchUp(id, p); }

    // Runs frames until a new scene takes presses (none when it already does).
    void settle();
    RecordingAppServices& app();
    const std::vector<float>& audio() const { return audio_; }  // stereo interleaved
    int sampleRate() const;

  private:
    HeadlessOptions options_;
    std::unique_ptr<Engine> engine_;
    std::vector<float> audio_;
    std::vector<float> scratch_;
    double audioCarry_ = 0;
    Vec2 last_;
};

}  // namespace pipoca::platform
