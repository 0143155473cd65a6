// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the scene table, left alone: once its animations have played, nothing may ask
// for a frame every frame. What still moves (a breathing hint, spinning rays) asks for its
// own gentler rate or rests, so an untouched screen costs the window next to nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/game_manager.h"
#include "app/language.h"
#include "app/sound_manager.h"
#include "menus/adult_gate.h"
#include "platform/assets.h"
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
};

TEST_P(IdleTest, AnUntouchedSceneStopsAskingForEveryFrame) {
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
        platform::Engine& e = hb.engine();
        // Long enough for every opening, spoken prompt and hint to have played and rested.
        while (e.time() < 40) hb.step();
        // Then a few seconds more, every frame of them.
        std::string busy;
        for (double until = e.time() + 3; e.time() < until && busy.empty();) {
            hb.step();
            if (e.idleFrameRate() == 0 && e.secondsToNextWake() == 0) {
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
    }
    std::filesystem::remove_all(data);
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
