// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the scene table, left alone: once its animations have played, nothing may ask
// for a frame every frame. What still moves (a breathing hint, spinning rays) asks for its
// own gentler rate or rests, so an untouched screen costs the window next to nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "app/game_manager.h"
#include "app/language.h"
#include "app/sound_manager.h"
#include "menus/adult_gate.h"
#include "monkey/picture_state.h"
#include "platform/assets.h"
#include "platform/frame_rate.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "scene_table.h"
#include "support/scene_route.h"

namespace pipoca::game::testing {
namespace {

class IdleTest : public ::testing::TestWithParam<size_t> {
  protected:
    void SetUp() override { platform::Assets::setRoot(PIPOCA_ASSET_DIR); }
    void TearDown() override {
        GameManagerScript::resetForTests();
        LanguageData::resetForTests();
        SoundManager::resetForTests();
        AdultGateScript::resetForTests();
    }
    // Opens this test's row of the scene table as a child reaches it, with a fresh data
    // folder, and hands it to `body`.
    template <class F>
    void inRow(F body) {
        const scenes::SceneRow& row = scenes::sceneTable()[GetParam()];
        char tmpl[] = "/tmp/pipoca-idle-XXXXXX";
        std::string data = mkdtemp(tmpl);
        {
            GameManagerScript::resetForTests();
            LanguageData::resetForTests();
            SoundManager::resetForTests();
            AdultGateScript::resetForTests();
            platform::HeadlessOptions o;
            o.seed = 7;
            o.dataDir = data;
            platform::HeadlessBackend hb(o);
            registerGame(hb.engine());
            routeAppStateTo(row, 7);
            LanguageData::SetLanguage("ENG");
            if (std::string(row.name) == scenes::kStartup)
                hb.start();
            else
                hb.start(row.name);
            body(hb, row);
        }
        std::filesystem::remove_all(data);
    }
};

TEST_P(IdleTest, AnUntouchedSceneStopsAskingForEveryFrame) {
    inRow([](platform::HeadlessBackend& hb, const scenes::SceneRow& row) {
        platform::Engine& e = hb.engine();
        // Long enough for every opening, spoken prompt and hint to have played and rested.
        while (e.time() < 40) hb.step();
        // Then a few seconds more, every frame of them.
        std::string busy;
        for (double until = e.time() + 3; e.time() < until && busy.empty();) {
            hb.step();
            if (e.motionFrameRate() == 0 && e.secondsToNextWake() == 0) {
                busy = "at " + std::to_string(e.time()) + " s in " + e.activeSceneName();
                std::function<void(platform::GameObject*)> walk = [&](platform::GameObject* o) {
                    for (auto& c : o->components())
                        if (auto* a = dynamic_cast<platform::TweenAnimation*>(c.get()))
                            if (a->secondsToNextChange() == 0 && a->idleFps <= 0)
                                busy += " [" + o->name() + ":" + a->id + "]";
                    for (auto* ch : o->children()) walk(ch);
                };
                for (auto* r : e.activeScene()->roots()) walk(r);
            }
        }
        EXPECT_EQ(busy, "") << row.name << " still asks for every frame while untouched";
    });
}

// What moves now at a declared gentle rate: the targets of such animations and everything
// below them (a breathing icon scales its children too).
std::set<const platform::GameObject*> slowlyMoving(platform::Engine& e) {
    std::set<const platform::GameObject*> out;
    std::function<void(const platform::GameObject*)> below = [&](const platform::GameObject* o) {
        if (!out.insert(o).second) return;
        for (auto* c : o->children()) below(c);
    };
    e.forEachObject([&](platform::GameObject* o) {
        for (auto& c : o->components())
            if (auto* a = dynamic_cast<platform::TweenAnimation*>(c.get()))
                if (a->secondsToNextChange() == 0 && a->idleFps > 0 && a->target) below(a->target);
    });
    for (auto* o : e.slowlyMoved()) below(o);
    return out;
}

std::string namesOf(const std::set<const platform::GameObject*>& objects) {
    std::string out;
    for (auto* o : objects) out += " " + o->name();
    return out;
}

// What asks for every frame: the animations that run uncapped (code tweens and components
// that move things in their update() show only as "something else").
std::string everyFrameAskers(platform::Engine& e) {
    std::string out;
    e.forEachObject([&](platform::GameObject* o) {
        for (auto& c : o->components())
            if (auto* a = dynamic_cast<platform::TweenAnimation*>(c.get()))
                if (a->secondsToNextChange() == 0 && a->idleFps <= 0)
                    out += " [" + o->name() + ":" + a->id + "]";
    });
    if (e.tweens().activeCount() > 0) out += " [a code tween]";
    return out.empty() ? " [something else: a routine, particles or a clip]" : out;
}

// Each row played on after its openings, a tap on an empty corner every second as a child
// pokes at the screen: what still moves must be slow and say so. No frame is asked for every
// step, and nothing changes on its own while the plan rests (it would show late, at the slow
// motion's next beat) or changes frame after frame without asking for frames.
TEST_P(IdleTest, TouchedAfterItsMotionsOnlySlowMotionsAskForFrames) {
    inRow([](platform::HeadlessBackend& hb, const scenes::SceneRow& row) {
        platform::Engine& e = hb.engine();
        while (e.time() < 40) hb.step();
        const platform::Vec2 corner{6, 6};  // no button lives in a corner
        std::string fault;
        PictureState before(e);
        platform::FramePlan plan;
        double lastTouch = e.time(), nextTap = e.time();
        int changingUnasked = 0;
        for (double until = e.time() + 4; e.time() < until && fault.empty();) {
            platform::InputState& in = e.input();
            bool down = false, up = false;
            if (in.pointerHeld()) {
                in.mouseButton(false, corner);
                up = true;
            } else if (e.time() >= nextTap) {
                in.mouseMove(corner);
                in.mouseButton(true, corner);
                down = true;
                lastTouch = e.time();
                nextTap += 1;
            }
            hb.step();
            std::string at = " at " + std::to_string(e.time()) + " s in " + e.activeSceneName();
            PictureState now(e);
            auto unseenChange = now.changedSince(before, slowlyMoving(e));
            // A press or a lift ends any rest at once: its frame is never late.
            if (plan.rest && !down && !up && !unseenChange.empty())
                fault = "changed while resting:" + namesOf(unseenChange) + at;
            platform::FrameState st;
            st.step = hb.stepSeconds();
            st.held = down;
            st.untouched = e.time() - lastTouch;
            st.motionFps = e.motionFrameRate();
            st.nextStart = e.secondsToNextStart();
            st.pictureChanged = !now.sameAs(before);
            plan = platform::planFrame(st);
            if (!down && st.motionFps == 0)
                fault = "asks for every frame:" + everyFrameAskers(e) + at;
            changingUnasked = st.pictureChanged && st.motionFps < 0 ? changingUnasked + 1 : 0;
            if (changingUnasked >= 3)
                fault = "changes every frame without asking:" + namesOf(unseenChange) + at;
            before = std::move(now);
        }
        EXPECT_EQ(fault, "") << row.name;
    });
}

std::string rowName(const ::testing::TestParamInfo<size_t>& info) {
    return scenes::sceneTable()[info.param].name;
}

std::vector<size_t> rows() {
    std::vector<size_t> out;
    for (size_t i = 0; i < scenes::sceneTable().size(); ++i) out.push_back(i);
    return out;
}

INSTANTIATE_TEST_SUITE_P(SceneTable, IdleTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
}  // namespace pipoca::game::testing
