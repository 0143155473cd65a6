// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One category button of the main menu. It shows its category's picture and name in the
// current language; a tap records the category in the app state and opens the category's
// own scene or the activity selection. A locked button refuses and shakes its padlock.

#include <memory>
#include <string>
#include <vector>

#include "app/handles.h"
#include "app/scene_types.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::game {

class MenuButtonScript : public platform::Component {
  public:
    platform::Color LockedColor{0.55f, 0.55f, 0.6f, 1};
    platform::GameObject* LockIcon = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> menuButtonSprites;  // by eSceneType
    std::vector<std::string> buttonNames;                              // by eSceneType
    std::vector<std::string> buttonNames_por;                          // by eSceneType
    // The category's name said as its screen opens, by eSceneType.
    std::vector<Clip> buttonVOs;
    std::vector<Clip> buttonVOs_Por;
    SceneTypes::eSceneType sceneType = SceneTypes::eSceneType::scn_Alphabets;
    bool isLocked = false;
    // The button's picture (the scene places it on the card, above the name).
    platform::Image* image = nullptr;

    void start() override;
    void SetLockActive();
    void loadNextScreen();

    // Where a category's button leads, and whether it also picks a sub-activity.
    struct Route {
        const char* scene;
        bool setsSubActivity;
        SceneTypes::eSubActivityType subActivity;
    };
    static Route routeFor(SceneTypes::eSceneType sceneType);
    // Whether opening the category says its name: not where the scene itself opens at once
    // with an introduction that says what it is (the name would talk over it).
    static bool saysNameWhenOpened(SceneTypes::eSceneType sceneType);
};

}  // namespace pipoca::game
