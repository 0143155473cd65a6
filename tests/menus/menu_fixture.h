// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ground for the menu tests: a headless engine with a fixed seed and the real content, the
// app's class-level state reset around each case, the menus' builders registered over the
// game's, and helpers to reach the menu's parts and to hear which clicks were audible.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scene_table.h"
#include "app/game_manager.h"
#include "app/language.h"
#include "app/sound_manager.h"
#include "app/widgets.h"
#include "menus/menu_scenes.h"
#include "menus/menu_screen.h"
#include "platform/assets.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "support/game_fixture.h"

namespace pipoca::game::testing {

// Counts the clicks that could be heard: new effect sources playing the click clip at a
// volume above zero. Checked after every frame, so a click removed soon after still counts.
class ClickEar {
  public:
    void listen(platform::Engine& e) {
        e.afterTick = [this, &e] { check(e); };
    }
    // Looks the manager up rather than asking for it, so listening never creates one.
    void check(platform::Engine& e) {
        std::set<platform::AudioSource*> now;
        platform::GameObject* obj = e.find("SoundManager");
        if (auto* m = obj ? obj->getComponent<SoundManager>() : nullptr) {
            for (auto* s : m->sfxSources()) {
                now.insert(s);
                if (seen_.count(s)) continue;
                if (s->clip() && s->clip()->name() == "click") {
                    if (s->volume() > 0)
                        ++audible;
                    else
                        ++silent;
                }
            }
        }
        seen_ = now;
    }
    int audible = 0;
    int silent = 0;

  private:
    std::set<platform::AudioSource*> seen_;
};

class MenuTest : public GameTest {
  protected:
    // A fresh engine with the game's and the menus' scenes; nothing is built yet.
    platform::HeadlessBackend& boot(const std::string& dataDir = "") {
        backend_.reset();
        platform::HeadlessOptions o;
        o.seed = 7;
        o.dataDir = dataDir;
        backend_ = std::make_unique<platform::HeadlessBackend>(o);
        registerGame(backend_->engine());
        ear = ClickEar();
        ear.listen(backend_->engine());
        return *backend_;
    }
    // Boots (unless already booted) and opens a scene, running its first frame.
    platform::HeadlessBackend& open(const std::string& scene) {
        if (!backend_) boot();
        backend_->start(scene);
        backend_->runFrames(1);
        return *backend_;
    }
    platform::HeadlessBackend& openMenu() { return open("menuscreen"); }

    platform::HeadlessBackend& hb() { return *backend_; }
    GameManagerScript& gm() { return GameManagerScript::Instance(); }

    platform::GameObject* find(const std::string& name) {
        return engine().activeScene()->find(name, true);
    }
    MenuScreenScript* menu() { return find("MenuController")->getComponent<MenuScreenScript>(); }
    ToggleButton* toggleOf(const std::string& name) {
        return find(name)->getComponent<ToggleButton>();
    }
    float panelX(int section) {
        return menu()->sectionPanels[section]->gameObject()->anchoredPosition().x;
    }
    // A tab tap and the whole slide.
    void openSection(int section) {
        const char* tabs[] = {"TabEnglish", "TabNumber", "TabScience"};
        ASSERT_TRUE(hb().tapObject(tabs[section]));
        hb().runSeconds(1.1);
    }
    // A mouse drag from `from` by dx, over `seconds`, then a release.
    void mouseDrag(platform::Vec2 from, float dx, double seconds, double hold = 0) {
        hb().press(from);
        hb().runSeconds(hold);
        int frames = std::max(1, static_cast<int>(seconds * 60));
        for (int i = 1; i <= frames; ++i)
            hb().moveTo({from.x + dx * static_cast<float>(i) / frames, from.y});
        hb().release();
    }
    // The same with a finger; it may rest `hold` seconds before it moves.
    void fingerDrag(platform::Vec2 from, float dx, double seconds, double hold = 0) {
        hb().touchDown(0, from);
        hb().runFrames(1);
        hb().runSeconds(hold);
        int frames = std::max(1, static_cast<int>(seconds * 60));
        for (int i = 1; i <= frames; ++i) {
            hb().touchMove(0, {from.x + dx * static_cast<float>(i) / frames, from.y});
            hb().runFrames(1);
        }
        hb().touchUp(0, {from.x + dx, from.y});
        hb().runFrames(1);
    }

    ClickEar ear;
};

// An empty stretch of meadow between the tiles and the bottom bar, where a drag can start
// without pressing any button.
inline constexpr platform::Vec2 kOpenGround{640, 112};

}  // namespace pipoca::game::testing
