#pragma once
// The first "menuscreen" until the full main menu takes its place: its controller does what
// the menu's controller does when it is created and when it starts, so the first-run unlocks,
// the stored language and the music behave as they will with the full menu.

#include "app/sound_manager.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace pipoca::game {

class WelcomeMenuScript : public platform::Component {
  public:
    Clip MenuBGMusic;
    Clip ButtonClickSFX;
    platform::Text* greetingText = nullptr;

    // Language first, so nothing in the scene reads it before it is loaded.
    void awake() override;
    void start() override;
};

void buildWelcomeMenuScene(platform::Scene& scene);

}  // namespace pipoca::game
