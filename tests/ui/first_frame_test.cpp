// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first frame a new scene shows must already be the scene the child will see: its texts in
// the child's language, its pictures, its cards, not the builder's blanks that the controllers
// fill when they start. Every row of the scene table is opened, in both languages, by a load
// from another scene (as the menus open them), and what its first frame draws is held against
// what its third draws. What moves (places, sizes, fades, and anything still changing after
// the third frame) is left out.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scene_table.h"
#include "support/game_fixture.h"
#include "support/scene_route.h"

namespace pipoca::game::testing {
namespace {

using platform::GameObject;

// What an object shows, but for where, how big and how faded.
struct Look {
    bool shown = false;
    std::string text;
    const void* picture = nullptr;
    int shape = -1;
    uint32_t rgb = 0;
    bool operator==(const Look&) const = default;
};

uint32_t rgbOf(const platform::Color& c) {
    auto b = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

std::string describe(const Look& l) {
    std::ostringstream o;
    o << (l.shown ? "shown" : "hidden");
    if (!l.text.empty()) o << ", text '" << l.text << "'";
    o << ", picture " << l.picture << ", colour #" << std::hex << l.rgb;
    return o.str();
}

using Looks = std::map<const GameObject*, std::pair<std::string, Look>>;

Looks looksOf(platform::Engine& e) {
    Looks out;
    e.forEachObject(
        [&](GameObject* o) {
            Look l;
            l.shown = o->activeInHierarchy();
            bool draws = false;
            if (auto* t = o->getComponent<platform::Text>()) {
                l.text = t->text;
                l.rgb = rgbOf(t->color);
                draws = true;
            }
            if (auto* i = o->getComponent<platform::Image>()) {
                l.picture = i->sprite.get();
                l.shape = static_cast<int>(i->shape);
                l.rgb ^= rgbOf(i->color);
                draws = true;
            }
            if (auto* s = o->getComponent<platform::SpriteRenderer>()) {
                l.picture = s->sprite.get();
                l.rgb ^= rgbOf(s->color);
                draws = true;
            }
            if (draws) out[o] = {o->name(), l};
        },
        false);
    return out;
}

class FirstFrameTest : public GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FirstFrameTest, EveryScenesFirstFrameIsComplete) {
    const std::string lang = GetParam();
    backend_ = std::make_unique<platform::HeadlessBackend>();
    platform::Engine& e = engine();
    registerGame(e);
    // The scene the loads come from: nothing on it.
    e.registry().add("blank", [](platform::Scene&) {});
    backend_->start("blank");
    backend_->step();
    LanguageData::SetLanguage(lang);
    for (const auto& row : scenes::sceneTable()) {
        if (!row.builder) continue;
        SCOPED_TRACE(std::string(row.name) + " in " + lang);
        routeAppStateTo(row, 1);
        e.loadScene(row.name);
        std::vector<Looks> frames;
        for (int k = 0; k < 5; ++k) {
            backend_->step();  // the first: the load, at the end of which the frame is drawn
            frames.push_back(looksOf(e));
        }
        ASSERT_EQ(e.activeSceneName(), row.name);
        int faults = 0;
        for (const auto& [o, third] : frames[2]) {
            auto fifth = frames[4].find(o);
            if (fifth == frames[4].end() || !(fifth->second.second == third.second)) continue;
            auto first = frames[0].find(o);
            if (first == frames[0].end()) {
                ADD_FAILURE() << third.first << " (" << describe(third.second)
                              << ") is not there in the first frame";
            } else if (!(first->second.second == third.second)) {
                ADD_FAILURE() << third.first << " is " << describe(first->second.second)
                              << " in the first frame and " << describe(third.second)
                              << " from the third";
            } else {
                continue;
            }
            if (++faults == 5) break;  // enough to tell what is wrong
        }
        // Back to the blank scene, so the next row is a fresh load from elsewhere.
        e.loadScene("blank");
        backend_->step();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FirstFrameTest, ::testing::Values("ENG", "POR"));

}  // namespace
}  // namespace pipoca::game::testing
