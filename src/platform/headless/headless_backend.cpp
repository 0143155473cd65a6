// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless_backend.h"

#include <cmath>

#include "platform/mixer.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace pipoca::platform {

// Drives the engine without a window, one fixed step at a time. Input calls queue events on the
// engine, and step() mixes the audio due for the frame and then ticks, which is when the queued
// input takes effect. press(), moveTo(), release() and key() run that step themselves, while the
// touch calls leave it to the caller. The random seed is set here, ahead of start(), so that
// building the scene already draws from the seeded sequence.
HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(std::move(options)) {
    engine_ = std::make_unique<Engine>();
    Random::initState(options_.seed);
    if (!options_.dataDir.empty())
        engine_->setPrefs(std::make_unique<Prefs>(options_.dataDir + "/prefs"));
}

// The engine goes first, while the other members still exist.
HeadlessBackend::~HeadlessBackend() {
    engine_.reset();
}

RecordingAppServices& HeadlessBackend::app() {
    return static_cast<RecordingAppServices&>(engine_->app());
}

int HeadlessBackend::sampleRate() const {
    return engine_->mixer().sampleRate();
}

void HeadlessBackend::start(const std::string& scene) {
    if (!scene.empty()) engine_->registry().startupScene = scene;
    engine_->start();
}

void HeadlessBackend::step() {
    // Whole frames of audio per step; the fraction carries over so the clock never drifts.
    double exact = options_.step * engine_->mixer().sampleRate() + audioCarry_;
    // If the exact count were 100.25 frames a step, three steps would mix 100 frames and the
    // fourth 101.
    int frames = static_cast<int>(std::floor(exact));
    audioCarry_ = exact - frames;
    scratch_.assign(static_cast<size_t>(frames) * 2, 0.f);
    engine_->mixer().render(scratch_.data(), frames);
    if (options_.captureAudio) audio_.insert(audio_.end(), scratch_.begin(), scratch_.end());
    engine_->tick(options_.step);
}

void HeadlessBackend::runFrames(int n) {
    for (int i = 0; i < n; ++i) step();
}

void HeadlessBackend::runSeconds(double seconds) {
    // Rounded, not truncated: the float 1/60 is slightly large, so 0.5 s divides to just under 30
    // and would lose a frame.
    runFrames(static_cast<int>(std::llround(seconds / options_.step)));
}

void HeadlessBackend::tap(Vec2 p) {
    press(p);
    release();
}

void HeadlessBackend::settle() {
    // The cap of 600 steps, 10 s at the default step, keeps a scene that never settles from
    // hanging the run.
    for (int i = 0; i < 600 && !EventSystem::sceneSettled(); ++i) step();
}

bool HeadlessBackend::tapObject(const std::string& name) {
    // Settled before the lookup, so the centre is taken from the scene as it stands when the tap
    // lands.
    settle();
    Vec2 p;
    if (!objectScreenCentre(*engine_, name, p)) return false;
    tap(p);
    return true;
}

void HeadlessBackend::press(Vec2 p) {
    settle();
    engine_->input().mouseMove(p);
    engine_->input().mouseButton(true, p);
    last_ = p;
    step();
}

void HeadlessBackend::moveTo(Vec2 p) {
    engine_->input().mouseMove(p);
    last_ = p;
    step();
}

void HeadlessBackend::release() {
    // Let go where the last press() or moveTo() left the pointer.
    engine_->input().mouseButton(false, last_);
    step();
}

void HeadlessBackend::touchDown(int id, Vec2 p) {
    settle();
    engine_->input().touchDown(id, p);
}

void HeadlessBackend::key(Key k) {
    engine_->input().keyDown(k);
    step();
}

}  // namespace pipoca::platform
