// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity selection screen: up to four big buttons for the activities of the category
// the child picked on the menu, each with a thumbnail and a label in the current language.
// A button records the activity in the app state and opens its game; back (the button or
// the device's key) always returns to the main menu.

#include <memory>
#include <string>
#include <vector>

#include "app/scene_types.h"
#include "app/sound_manager.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::game {

class GameButtonScript : public platform::Component {
  public:
    // The learning category the screen was opened with (the screen sets it).
    SceneTypes::eSceneType category = SceneTypes::eSceneType::scn_Numbers;
    SceneTypes::eActivityType activityType = SceneTypes::eActivityType::act_VoiceGame;
    SceneTypes::eSubActivityType subActivityType = SceneTypes::eSubActivityType::actSub_Animals;
    // The thumbnail picture on the button (set in the scene).
    platform::Image* thumbnail = nullptr;

    void OnClick();

    // The game scene of an activity in a category (from the scene table), or null when the
    // pair has none.
    static const char* sceneFor(SceneTypes::eActivityType activity,
                                SceneTypes::eSceneType category);
};

// One activity of the catalogue of games (its label is content, see ActivityCategory).
struct ActivityEntry {
    SceneTypes::eActivityType activity;
    bool hasVariant;
    SceneTypes::eSubActivityType variant;
};

// The activities of a category in button order; empty for a category that lists none
// (Rhymes, and every category with a scene of its own).
const std::vector<ActivityEntry>& activitiesOf(SceneTypes::eSceneType category);

// "scn_Colors" and so on: the enumeration value's own name.
const char* sceneTypeName(SceneTypes::eSceneType category);

// The screen's heading: the picked category's picture and name in the current language.
class ActivityTitleScript : public platform::Component {
  public:
    // The learning category the screen was opened with (its builder sets it).
    SceneTypes::eSceneType category = SceneTypes::eSceneType::scn_Numbers;
    platform::Text* title = nullptr;
    platform::Image* picture = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> categorySprites;  // by eSceneType
    std::vector<std::string> categoryNames;
    std::vector<std::string> categoryNames_por;

    void start() override;
};

class ActivitySelectionSceneScript : public platform::Component {
  public:
    using Sprites = std::vector<std::shared_ptr<platform::Sprite>>;

    // The learning category the screen was opened with (its builder sets it).
    SceneTypes::eSceneType category = SceneTypes::eSceneType::scn_Numbers;
    Clip clickSFX;
    std::vector<platform::GameObject*> GameButtons;
    Sprites alphabetThumbSprites;
    Sprites numberThumbSprites;
    Sprites animalThumbSprites;
    Sprites colorThumbSprites;
    Sprites fruitsThumbSprites;
    Sprites vegThumbSprites;
    Sprites shapesThumbSprites;
    Sprites flowersThumbSprites;
    Sprites commHelperThumbSprites;
    Sprites bodypartsThumbSprites;

    void start() override;
    void update() override;
    void GotoPreviousScreen();

    // The activities' labels as the content has them: by category (its number), then button.
    std::vector<std::vector<std::string>> activityLabels;
    std::vector<std::vector<std::string>> activityLabels_Por;

    // The thumbnail array of a category, or null when it has none.
    Sprites* thumbsFor(SceneTypes::eSceneType category);
    // Button i's label in the current language; empty where the content has none.
    const std::string& labelOf(SceneTypes::eSceneType category, size_t button) const;
};

// One category of the catalogue of games: its activities in button order, the screen's
// thumbnail array for it, and the prefix of its arrays in the content ("alphabet":
// alphabetThumbSprites, alphabetLabels, alphabetLabels_Por). The screen, its loader and the
// tests all read these rows.
struct ActivityCategory {
    SceneTypes::eSceneType category;
    const char* contentPrefix;
    ActivitySelectionSceneScript::Sprites ActivitySelectionSceneScript::*thumbs;
    std::vector<ActivityEntry> activities;
};
const std::vector<ActivityCategory>& activityCategories();
// The row of a category, or null when it lists no activities.
const ActivityCategory* activityCategory(SceneTypes::eSceneType category);

}  // namespace pipoca::game
