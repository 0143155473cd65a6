// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-in content for the catalogue tests: pictures and clips that carry only a name, in
// arrays tagged "<prefix><index>", so a lookup shows which array and index answered.

#include <memory>
#include <string>
#include <vector>

#include "app/handles.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"

namespace pipoca::game::testing {

inline SpriteRef pic(const std::string& name) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    return s;
}
inline Clip clip(const std::string& name) {
    return platform::AudioClip::fromSamples(name, 8000, 1, {0.f, 0.f});
}
template <class Make>
auto tagged(const std::string& prefix, int n, Make make) {
    std::vector<decltype(make(prefix))> v;
    for (int i = 0; i < n; ++i) v.push_back(make(prefix + std::to_string(i)));
    return v;
}
inline std::vector<SpriteRef> pics(const std::string& prefix, int n) {
    return tagged(prefix, n, pic);
}
inline std::vector<Clip> clips(const std::string& prefix, int n) {
    return tagged(prefix, n, clip);
}
inline std::vector<std::string> names(const std::string& prefix, int n) {
    return tagged(prefix, n, [](const std::string& s) { return s; });
}
inline std::string nameOf(const SpriteRef& s) {
    return s ? s->name : "none";
}
inline std::string nameOf(const Clip& c) {
    return c ? c->name() : "none";
}

}  // namespace pipoca::game::testing
