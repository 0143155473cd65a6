// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ground for the tracing tests: the game's scenes on the headless engine, opened as the menus
// open them, and a finger that moves through world points as a child's would (a step every
// frame, never jumping further than a fraction of a dot).

#include <string>
#include <vector>

#include "app/scene_catalogue.h"
#include "games/tracing/connect_the_dots.h"
#include "games/tracing/letter_writing.h"
#include "games/tracing/multi_drawing.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "support/scene_test.h"

namespace pipoca::game::testing {

class TracingTest : public SceneTest {
  protected:
    platform::HeadlessBackend& open(const char* scene, SceneTypes::eSceneType category,
                                    const std::string& lang = "ENG") {
        const char* previous = scene == std::string(scenes::kConnectTheDots)
                                   ? scenes::kMenu
                                   : scenes::kActivitySelection;
        return openAs(scene, {category, {}, {}, previous, lang}, 0);
    }
    platform::HeadlessBackend& openDots(const std::string& lang = "ENG") {
        return open(scenes::kConnectTheDots, SceneTypes::eSceneType::scn_ConnectTheDots, lang);
    }
    platform::HeadlessBackend& openWriting(bool cursive, const std::string& lang = "ENG") {
        return cursive
                   ? open(scenes::kCursiveWriting, SceneTypes::eSceneType::scn_CursiveWriting, lang)
                   : open(scenes::kAlphabetWriting, SceneTypes::eSceneType::scn_AlphabetWriting,
                          lang);
    }

    static platform::Vec2 screenOf(platform::Vec3 world) {
        return platform::Camera::main()->worldToScreenPoint(world).xy();
    }
    static platform::Vec2 screenOf(platform::GameObject* o) { return screenOf(o->position()); }

    // Presses at the first point and slides through the others in small steps; releases
    // unless asked not to.
    void drag(const std::vector<platform::Vec2>& through, bool lift = true, float step = 9) {
        ASSERT_FALSE(through.empty());
        hb().press(through[0]);
        for (size_t i = 1; i < through.size(); ++i) {
            platform::Vec2 a = through[i - 1], b = through[i];
            float len = (b - a).length();
            int n = std::max(1, static_cast<int>(len / step));
            for (int k = 1; k <= n; ++k) hb().moveTo(a + (b - a) * (static_cast<float>(k) / n));
        }
        if (lift) hb().release();
    }
    void tapWorld(platform::GameObject* o) {
        hb().tap(screenOf(o));
        hb().runFrames(1);
    }

    std::vector<platform::GameObject*> activeStrokes() {
        std::vector<platform::GameObject*> out;
        engine().forEachObject([&](platform::GameObject* o) {
            if (o->name() == "Stroke" && o->getComponent<platform::TrailRenderer>())
                out.push_back(o);
        });
        return out;
    }
};

}  // namespace pipoca::game::testing
