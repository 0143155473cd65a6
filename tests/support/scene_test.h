// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ground for every scene test: a headless engine with the game's scenes and a fixed seed, the
// app's class-level state reset around each case, the generated assets, recorders for the
// log (with game time), the scenes shown and every sound that starts (clip, time, volume),
// and a scene opened the way the menus open it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/language.h"
#include "app/scene_catalogue.h"
#include "app/sound_manager.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "scene_table.h"
#include "support/game_fixture.h"

namespace pipoca::game::testing {

using TimedLogRecorder = TimedLog;

// One sound as the mixer will play it.
struct HeardSound {
    std::string clip;
    double start;  // game time
    float volume;
    float pitch;
    std::string owner;                                // the object of its source
    const platform::AudioClip* clipObject = nullptr;  // which clip of that name (language)
};

class SceneTest : public GameTest {
  protected:
    platform::HeadlessBackend& launch(uint64_t seed = 20240611) {
        platform::HeadlessOptions o;
        o.seed = seed;
        o.captureAudio = captureAudio;
        backend_.reset();  // one engine at a time
        resetAppState();
        heard.clear();
        scenes.clear();
        log.lines.clear();
        seen_.clear();
        loads_ = 0;
        backend_ = std::make_unique<platform::HeadlessBackend>(o);
        auto& e = backend_->engine();
        registerGame(e);
        e.afterTick = [this] { afterTick(); };
        return *backend_;
    }

    // Where a scene is entered from, as a menu tile or an activity button leaves the app
    // state; what is not given keeps the value a fresh process has.
    struct Entry {
        std::optional<SceneTypes::eSceneType> category;
        std::optional<SceneTypes::eActivityType> activity;
        std::optional<SceneTypes::eSubActivityType> sub;
        std::string previous = scenes::kMenu;
        std::string lang = "ENG";
    };
    // Sets the language and the app state for `name` as its tile or button would, without
    // starting it (for a case that registers a stand-in scene first).
    void enterAs(const std::string& name, const Entry& entry) {
        LanguageData::SetLanguage(entry.lang);
        auto& app = GameManagerScript::Instance();
        app.HomeSceneName = scenes::kMenu;
        if (entry.category) app.currentSceneType = *entry.category;
        if (entry.activity) app.currentActivityType = *entry.activity;
        if (entry.sub) app.currentSubActivityType = *entry.sub;
        app.PrevSceneName = entry.previous;
        app.CurrentSceneName = name;
    }
    // A fresh engine with `name` open as its tile or button opens it, `frames` frames in.
    platform::HeadlessBackend& openAs(const std::string& name, const Entry& entry, int frames = 1,
                                      uint64_t seed = 20240611) {
        auto& hb = launch(seed);
        enterAs(name, entry);
        hb.start(name);
        if (frames > 0) hb.runFrames(frames);
        return hb;
    }

    platform::HeadlessBackend& hb() { return *backend_; }
    double now() { return engine().time(); }

    template <class T>
    T* find() {
        T* found = nullptr;
        engine().forEachObject(
            [&](platform::GameObject* o) {
                if (!found)
                    if (auto* c = o->getComponent<T>()) found = c;
            },
            false);
        return found;
    }

    void tap(const std::string& name) { ASSERT_TRUE(hb().tapObject(name)) << name; }

    // Sounds that start at or after `from`.
    std::vector<HeardSound> heardSince(double from) const {
        std::vector<HeardSound> out;
        for (auto& s : heard)
            if (s.start >= from - 1e-3) out.push_back(s);
        return out;
    }
    const HeardSound* firstHeard(const std::string& clip, double from = 0) const {
        for (auto& s : heard)
            if (s.clip == clip && s.start >= from - 1e-3) return &s;
        return nullptr;
    }
    int countHeard(const std::string& clip, double from = 0, double to = 1e9) const {
        int n = 0;
        for (auto& s : heard) n += s.clip == clip && s.start >= from - 1e-3 && s.start < to;
        return n;
    }

    bool captureAudio = false;  // keep the offline mix in hb().audio() (set before launch)
    TimedLogRecorder log;
    std::vector<HeardSound> heard;
    std::vector<std::string> scenes;  // every scene shown, in order

  private:
    void afterTick() {
        auto& e = engine();
        if (e.loadCount() != loads_) {
            scenes.push_back(e.activeSceneName());
            loads_ = e.loadCount();
        }
        double rate = e.mixer().sampleRate();
        e.forEachObject(
            [&](platform::GameObject* o) {
                for (auto* src : o->getComponents<platform::AudioSource>()) {
                    platform::MixerVoice* v = src->voice();
                    if (!v || v->startFrame() < 0 || !v->clip()) continue;
                    auto key = std::make_pair(static_cast<const void*>(v), v->startFrame());
                    if (!seen_.insert(key).second) continue;
                    heard.push_back({v->clip()->name(), static_cast<double>(v->startFrame()) / rate,
                                     v->volume(), v->pitch(), o->name(), v->clip().get()});
                }
            },
            false);
    }

    std::set<std::pair<const void*, int64_t>> seen_;
    int loads_ = 0;
};

}  // namespace pipoca::game::testing
