#pragma once
// Ground for the quiz tests: a headless engine with the game's scenes and a fixed seed, the
// app's class-level state reset around each case, the generated assets, and recorders for the
// log (with game time), the scenes shown and every sound that starts (clip, time, volume).

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scene_table.h"
#include "app/game_manager.h"
#include "app/language.h"
#include "app/sound_manager.h"
#include "games/quiz/quiz_scenes.h"
#include "menus/menu_scenes.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/mixer.h"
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

class QuizTest : public GameTest {
  protected:
    platform::HeadlessBackend& launch(uint64_t seed = 20240611) {
        platform::HeadlessOptions o;
        o.seed = seed;
        o.captureAudio = false;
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

    // Opens the identify game for a category as the activity button would.
    platform::HeadlessBackend& openIdentify(
        SceneTypes::eSceneType scene,
        SceneTypes::eSubActivityType sub = SceneTypes::eSubActivityType::actSub_Animals,
        const std::string& lang = "ENG", uint64_t seed = 20240611) {
        auto& hb = launch(seed);
        LanguageData::SetLanguage(lang);
        auto& app = GameManagerScript::Instance();
        app.HomeSceneName = "menuscreen";
        app.currentSceneType = scene;
        app.currentActivityType = SceneTypes::eActivityType::act_VoiceGame;
        app.currentSubActivityType = sub;
        app.PrevSceneName = "activityselectionscreen";
        app.CurrentSceneName = "game1_voiceidentify";
        hb.start("game1_voiceidentify");
        hb.runFrames(1);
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
