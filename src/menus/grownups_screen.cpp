// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/grownups_screen.h"

#include <algorithm>
#include <cmath>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/grownup_settings.h"
#include "app/language.h"
#include "app/sound_manager.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace pipoca::game {

void GrownUpsScreenScript::start() {
    GameManagerScript::Instance().SetCurrentScreen(scenes::kGrownUps);
    setMenuMusicLevel();
    refresh();
}

void GrownUpsScreenScript::update() {
    if (backKeyPressed()) GotoPreviousScreen();
    // A browser answers a full-screen request later, and its own key leaves full screen.
    const auto& app = platform::Engine::get().app();
    if (app.isFullscreen() != shownFullscreen_ || app.fullscreenRefused() != shownRefused_)
        refresh();
}

void GrownUpsScreenScript::refresh() {
    const auto& app = platform::Engine::get().app();
    shownFullscreen_ = app.isFullscreen();
    shownRefused_ = app.fullscreenRefused();
    for (auto& r : rows)
        if (r.refresh) r.refresh();
}

bool GrownUpsScreenScript::fullscreenShown() {
    const auto& app = platform::Engine::get().app();
    // A page is full screen only while the browser says so; the saved setting cannot make it.
    return app.canClose() ? grownups::fullscreen() : app.isFullscreen();
}

void GrownUpsScreenScript::StepVolume(const std::string& key, int delta) {
    int now = key == "music_volume" ? grownups::musicVolume() : grownups::sfxVolume();
    int next = std::clamp(now + delta, 0, 100);
    grownups::change(key, std::to_string(next));
    SoundManager::PlaySFX(clickSFX, false);  // heard at the new level
    refresh();
}

bool GrownUpsScreenScript::isOn(const std::string& key) {
    if (key == "fullscreen") return fullscreenShown();
    if (key == "family_voice") return grownups::familyVoiceOn();
    return platform::Engine::get().settings().getBool(key, key == "web_links");
}

void GrownUpsScreenScript::ToggleSetting(const std::string& key) {
    bool on = isOn(key);
    SoundManager::PlaySFX(clickSFX, false);
    grownups::change(key, on ? "off" : "on");
    // A page asks the browser from this tap, the only moment a browser allows it.
    auto& app = platform::Engine::get().app();
    if (key == "fullscreen" && !app.canClose()) app.setFullscreen(!on);
    refresh();
}

void GrownUpsScreenScript::ChooseLanguage(const std::string& code) {
    if (LanguageData::currentLanguage == code) return;
    SoundManager::PlaySFX(clickSFX, false);
    LanguageData::SetLanguage(code);
    // Every text of the screen is in the new language at once.
    GameManagerScript::Instance().ReloadCurrentScene();
}

void GrownUpsScreenScript::OpenCredits() {
    clickThen(clickSFX, [] {
        auto& gm = GameManagerScript::Instance();
        gm.SetPreviousScreen(scenes::kGrownUps);
        gm.GotoScene(scenes::kCredits);
    });
}

void GrownUpsScreenScript::OpenFamilyVoice() {
    clickThen(clickSFX, [] {
        auto& gm = GameManagerScript::Instance();
        gm.SetPreviousScreen(scenes::kGrownUps);
        gm.GotoScene(scenes::kFamilyVoice);
    });
}

void GrownUpsScreenScript::GotoHomeScreen() {
    clickThenGoHome(clickSFX);
}

void GrownUpsScreenScript::GotoPreviousScreen() {
    clickThen(clickSFX, [] { GameManagerScript::Instance().GotoScene(scenes::kMenu); });
}

void SimplePageScript::start() {
    GameManagerScript::Instance().SetCurrentScreen(sceneName);
    setMenuMusicLevel();
    if (voice) SoundManager::PlayDelayedSFX(voice, 0.4f, true);
}

void SimplePageScript::update() {
    if (backKeyPressed()) GotoPreviousScreen();
}

void SimplePageScript::GotoHomeScreen() {
    clickThenGoHome(clickSFX);
}

void SimplePageScript::GotoPreviousScreen() {
    if (onBack) onBack();
}

}  // namespace pipoca::game
