// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ground for the flashcard, days and story tests: the quiz fixture's engine and recorders,
// a small scene built by the test around one controller, and a few builders of parts.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/ui.h"
#include "support/scene_test.h"

namespace pipoca::game::testing {

class CardsTest : public SceneTest {
  protected:
    // Opens a scene made by `builder` as the current scene, from the menu.
    platform::HeadlessBackend& openBuilt(const std::function<void(platform::Scene&)>& builder,
                                         const std::string& lang = "ENG") {
        auto& b = launch();
        enterAs("", {{}, {}, {}, scenes::kMenu, lang});
        b.engine().registry().add("cards_test", builder);
        b.start("cards_test");
        b.runFrames(1);
        return b;
    }

    static std::vector<Clip> clips(const std::string& prefix, int n) {
        std::vector<Clip> out;
        // Names end in the index, so clips("v", 3) gives v0, v1 and v2, and a test can tell from
        // the record which entry was played.
        for (int i = 0; i < n; ++i) out.push_back(toneClip(0.3f, prefix + std::to_string(i)));
        return out;
    }
    static std::vector<std::string> texts(const std::string& prefix, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    }
    static std::shared_ptr<platform::AudioClip> toneClip(float seconds, const std::string& name) {
        int rate = 48000;
        // One channel at a constant level; 0.3 s at 48000 samples a second makes 14400 samples.
        return platform::AudioClip::fromSamples(
            name, rate, 1, std::vector<float>(static_cast<size_t>(seconds * rate), 0.3f));
    }
    static platform::GameObject* button(platform::Scene& s, platform::GameObject* canvas,
                                        const std::string& name, platform::Vec2 pos) {
        auto* o = s.createUI(name, canvas);
        o->rect().anchoredPosition = pos;
        o->rect().sizeDelta = {110, 110};
        o->addComponent<platform::Image>();
        o->addComponent<platform::Button>();
        return o;
    }
    static platform::Text* label(platform::Scene& s, platform::GameObject* parent,
                                 const std::string& name) {
        return s.createUI(name, parent)->addComponent<platform::Text>();
    }
    static platform::GameObject* canvas(platform::Scene& s) {
        auto* c = s.createUI("Canvas", nullptr);
        c->addComponent<platform::Canvas>();
        // Anchors and pivot at zero put the canvas corner at the origin, with the design size as
        // its extent.
        c->rect().anchorMin = {0, 0};
        c->rect().anchorMax = {0, 0};
        c->rect().pivot = {0, 0};
        c->rect().sizeDelta = {platform::kDesignWidth, platform::kDesignHeight};
        return c;
    }
    bool interactable(platform::GameObject* o) {
        return o->getComponent<platform::Button>()->interactable;
    }
};

}  // namespace pipoca::game::testing
