// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frame time while a finger draws ink over a letter, on the SDL backend with the software
// renderer in a (dummy-driver) window: a frame is the engine's tick plus drawing and presenting.
// The game must hold 60 frames per second here, so a frame must stay well under 16.7 ms.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_manager.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "scene_table.h"

using namespace pipoca;

namespace {

void BM_FrameWhileDrawingInk(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlOptions o;
    o.width = 1280;
    o.height = 720;
    o.audio = false;
    platform::SdlBackend backend(o);
    backend.engine().settings().set("renderer", "software");
    std::string error;
    if (backend.init(error) != platform::SdlBackend::InitResult::Ok) {
        state.SkipWithError(("no SDL: " + error).c_str());
        return;
    }
    platform::Assets::setRoot(PIPOCA_ASSET_DIR);
    game::registerGame(backend.engine());
    auto& app = game::GameManagerScript::Instance();
    app.currentSceneType = game::SceneTypes::eSceneType::scn_AlphabetWriting;
    backend.engine().start();
    backend.engine().loadScene(game::scenes::kAlphabetWriting);
    for (int i = 0; i < 90; ++i) backend.step();  // the letter slides in
    auto& input = backend.engine().input();
    // A stroke that loops round the board, so the trail keeps growing and turning.
    int frame = 0;
    auto at = [&](int f) {
        float a = static_cast<float>(f) * 0.05f;
        float r = 150 + 60 * std::sin(a * 0.37f);
        return platform::Vec2{640 + r * std::cos(a), 320 + r * std::sin(a)};
    };
    input.mouseMove(at(0));
    input.mouseButton(true, at(0));
    backend.step();
    for (auto _ : state) {
        ++frame;
        input.mouseMove(at(frame));
        backend.engine().tick(1.0f / 60.0f);
        backend.presentFrame(true);
    }
    state.counters["trail_points"] = static_cast<double>(frame);
    state.SetLabel(backend.rendererName());
}
BENCHMARK(BM_FrameWhileDrawingInk)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
