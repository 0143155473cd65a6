// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/headless/headless_backend.h"
#include "platform/tween.h"
#include "platform/ui.h"

using namespace pipoca::platform;

namespace {

// Times one engine frame over a crowded UI scene on the headless backend, first as the tick alone,
// then as a whole backend step. Both benchmarks register the same builder, start the scene, run a
// frame and only then start the tweens, so setup stays outside the timed loop. Spinner adds script
// work to the scene: it turns its object by one on every update, whatever the frame time.
struct Spinner : Component {
    void update() override { gameObject()->setLocalRotation(gameObject()->localRotation() + 1); }
};

// 300 objects (a canvas of cards, some with buttons and text) and 50 running tweens.
void buildBusyScene(Scene& s) {
    GameObject* canvas = s.createUI("canvas", nullptr);
    canvas->rect().anchorMin = {0, 0};
    canvas->rect().anchorMax = {1, 1};
    canvas->rect().sizeDelta = {0, 0};
    canvas->addComponent<Canvas>();
    for (int i = 0; i < 299; ++i) {
        std::string name = "card";
        name += std::to_string(i);
        GameObject* o = s.createUI(name, canvas);
        o->rect().sizeDelta = {60, 60};
        // Twenty cards to a row, 60 apart across and 45 down: i = 45 is column 5 of row 2, at
        // (-300, -240).
        o->rect().anchoredPosition = {static_cast<float>(i % 20 * 60 - 600),
                                      static_cast<float>(i / 20 * 45 - 330)};
        o->addComponent<Image>()->shape = ImageShape::RoundedRect;
        if (i % 3 == 0) o->addComponent<Button>();
        if (i % 5 == 0) o->addComponent<Text>()->text = "A";
        if (i % 7 == 0) o->addComponent<Spinner>();
    }
}

void startTweens(Engine& e) {
    for (int i = 0; i < 50; ++i) {
        std::string name = "card";
        // Steps of five run from card0 to card245, within the 299 built, and each of these cards
        // also carries a Text.
        name += std::to_string(i * 5);
        GameObject* o = e.find(name);
        tween::anchorPos(o, o->anchoredPosition() + Vec2{40, 0}, 1000.f).setEase(Ease::InOutSine);
    }
}

void BM_TickBusyScene(benchmark::State& state) {
    HeadlessBackend hb;
    hb.engine().registry().add("busy", buildBusyScene);
    hb.start("busy");
    // startTweens looks the cards up by name and uses the results directly, so the scene must be
    // built before it.
    hb.runFrames(1);
    startTweens(hb.engine());
    for (auto _ : state) hb.engine().tick(1.0f / 60.0f);
    // Read after the loop, so it reports the tweens still active at the end.
    state.counters["tweens"] = hb.engine().tweens().activeCount();
}
BENCHMARK(BM_TickBusyScene)->Unit(benchmark::kMicrosecond);

// Game-time frames per wall-clock second that the headless backend (tick plus offline mix) runs.
void BM_HeadlessFramesPerSecond(benchmark::State& state) {
    HeadlessBackend hb;
    hb.engine().registry().add("busy", buildBusyScene);
    hb.start("busy");
    hb.runFrames(1);
    startTweens(hb.engine());
    int64_t frames = 0;
    for (auto _ : state) {
        hb.step();
        ++frames;
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFramesPerSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
