// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/mixer.h"

using namespace pipoca::platform;

namespace {

// A tone of `seconds` at `rate`, as the synthesised sounds and voices are.
std::shared_ptr<AudioClip> tone(int rate, int channels, double seconds, float hz) {
    std::vector<float> s(static_cast<size_t>(seconds * rate) * channels);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.2f * std::sin(6.2831853f * hz * static_cast<float>(i / channels) / rate);
    return AudioClip::fromSamples("tone", rate, channels, std::move(s));
}

// Sixteen sources playing at once into a 48 kHz stereo mix, one device block per iteration.
// real_time_fraction is the share of real time the mixing takes (0.02 = 2%).
void BM_Mix16Sources(benchmark::State& state) {
    const int block = static_cast<int>(state.range(0));
    Mixer mixer(48000);
    // Music, voices at the espeak rate, effects at 44.1 kHz, some pitched as the star sounds are.
    auto music = tone(48000, 2, 4.0, 220);
    auto voice = tone(22050, 1, 2.0, 330);
    auto effect = tone(44100, 2, 1.0, 880);
    std::vector<std::shared_ptr<MixerVoice>> voices;
    for (int i = 0; i < 16; ++i) {
        auto v = mixer.createVoice();
        v->setClip(i == 0 ? music : (i % 2 ? voice : effect));
        v->setLoop(true);
        v->setVolume(i == 0 ? 0.3f : 1.0f);
        v->setPitch(i % 3 == 0 ? 1.0f : 0.85f + 0.025f * i);
        v->play();
        voices.push_back(v);
    }
    std::vector<float> out(static_cast<size_t>(block) * 2);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        mixer.render(out.data(), block);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const double audioSeconds =
        static_cast<double>(state.iterations()) * block / mixer.sampleRate();
    state.counters["real_time_fraction"] = spent.count() / audioSeconds;
    state.SetItemsProcessed(state.iterations() * block);
}
BENCHMARK(BM_Mix16Sources)->Arg(256)->Arg(1024)->Arg(4096);

}  // namespace
