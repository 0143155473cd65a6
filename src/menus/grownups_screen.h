// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-ups' corner, reached from the menu through the grown-ups' question: the sound
// levels, the language, full screen, web links, the Hindi categories, classroom mode and the
// family's own voice (with the way to its recording screen), each
// with one line saying what it does. Every change takes effect and is saved at once. Also the
// credits page and the browser's goodbye screen, which need nothing but a way back.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::platform {
class AudioClip;
}

namespace pipoca::game {

class GrownUpsScreenScript : public platform::Component {
  public:
    static constexpr int kVolumeStep = 10;

    // What each row shows; called after every change.
    struct Row {
        std::string key;
        std::function<void()> refresh;
    };
    std::vector<Row> rows;
    std::shared_ptr<platform::AudioClip> clickSFX;

    void start() override;
    void update() override;

    // Handlers bound in the scene.
    void StepVolume(const std::string& key, int delta);
    void ToggleSetting(const std::string& key);
    void ChooseLanguage(const std::string& code);
    void OpenCredits();
    void OpenFamilyVoice();
    void GotoHomeScreen();
    void GotoPreviousScreen();

    void refresh();
    // Whether a switch's setting is on now, with each one's own default.
    static bool isOn(const std::string& key);
    // Whether the full-screen row shows On: the setting, or in a browser the page's own state.
    static bool fullscreenShown();

  private:
    bool shownFullscreen_ = false, shownRefused_ = false;
};

// The credits and the goodbye screen: a back (or play-again) button and the back key.
class SimplePageScript : public platform::Component {
  public:
    std::string sceneName;                       // the scene this page names itself as
    std::function<void()> onBack;                // the back key and the page's button
    std::shared_ptr<platform::AudioClip> voice;  // said when the page opens, if any
    std::shared_ptr<platform::AudioClip> clickSFX;
    void start() override;
    void update() override;
    // The shared bar's handlers: home with the click, back as the page says.
    void GotoHomeScreen();
    void GotoPreviousScreen();
};

}  // namespace pipoca::game
