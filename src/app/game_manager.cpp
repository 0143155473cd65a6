// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_manager.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace pipoca::game {

using platform::Engine;
using platform::Log;

// Keeps the app's navigation state in one lazily made object and turns its requests into engine
// loads. The methods that load a scene first check for a pending load, so the first request in a
// frame wins and later ones change nothing. Progress is not held in the object: the queries read
// flags from the engine's prefs each time, and the setters write and save them there.
std::unique_ptr<GameManagerScript> GameManagerScript::instance;

GameManagerScript& GameManagerScript::Instance() {
    // The constructor is private, which rules out make_unique here.
    if (!instance) instance.reset(new GameManagerScript());
    return *instance;
}

void GameManagerScript::resetForTests() {
    // References taken from Instance() earlier dangle after this; flags already in the prefs stay.
    instance.reset();
}

bool GameManagerScript::IsSceneKnown(const std::string& sceneName) {
    return Engine::get().registry().has(sceneName);
}

bool GameManagerScript::IsLeavingScene() {
    // The engine gives the pending scene's name, and an empty one means no load is waiting.
    return !Engine::get().pendingLoad().empty();
}

bool GameManagerScript::GotoScene(const std::string& sceneName) {
    if (IsLeavingScene()) return false;
    bool known = IsSceneKnown(sceneName);
    // Overwrites the name of the scene being left and does not touch PrevSceneName, so a caller
    // that wants back to lead here must call SetPreviousScreenToCurrentScene first.
    if (known) CurrentSceneName = sceneName;
    Engine::get().loadScene(sceneName);  // an unknown name logs why it is refused
    return known;
}

void GameManagerScript::GotoHomeScene() {
    // Unlike GotoScene, this leaves CurrentSceneName as it was; SetCurrentScreen records a new
    // one.
    if (!IsLeavingScene()) Engine::get().loadScene(HomeSceneName);
}

void GameManagerScript::GotoPreviousScene() {
    if (!IsLeavingScene()) Engine::get().loadScene(PrevSceneName);
}

void GameManagerScript::ReloadCurrentScene() {
    if (IsLeavingScene()) return;
    if (CurrentSceneName.empty())
        Engine::get().loadScene(Engine::get().activeSceneName());
    else
        Engine::get().loadScene(CurrentSceneName);
}

void GameManagerScript::SetPreviousScreenToCurrentScene() {
    PrevSceneName = CurrentSceneName;
}
void GameManagerScript::SetPreviousScreen(const std::string& prevSceneName) {
    PrevSceneName = prevSceneName;
}
void GameManagerScript::SetCurrentScreen(const std::string& currentscreenname) {
    CurrentSceneName = currentscreenname;
}
void GameManagerScript::SetHomeScreen(const std::string& homescreenname) {
    HomeSceneName = homescreenname;
}
void GameManagerScript::setCurrentSceneType(SceneTypes::eSceneType sceneType) {
    currentSceneType = sceneType;
}

void GameManagerScript::setCurrentSubActivityType(SceneTypes::eSubActivityType subActivity) {
    currentSubActivityType = subActivity;
}

void GameManagerScript::SetActivity(SceneTypes::eActivityType activity,
                                    SceneTypes::eSubActivityType subActivity) {
    currentActivityType = activity;
    currentSubActivityType = subActivity;
}

// A page cannot close itself: there the child is seen off on a screen of its own.
void GameManagerScript::ExitGame() {
    if (IsLeavingScene()) return;
    if (Engine::get().app().canClose())
        Engine::get().app().quit();
    else
        GotoScene(scenes::kGoodbye);
}

// Only the alphabets key decides: a store that has it is not a first run.
void GameManagerScript::InitSaveFile() {
    // Stores that pass this check skip the unlocks below, so a category added there reaches only
    // stores without the alphabets flag.
    if (IsCategoryUnlocked(SceneTypes::eSceneType::scn_Alphabets)) return;
    UnlockCategory(SceneTypes::eSceneType::scn_Alphabets);
    UnlockCategory(SceneTypes::eSceneType::scn_Numbers);
}

std::string GameManagerScript::categoryKey(SceneTypes::eSceneType sceneID) const {
    // The enum's number is part of the saved key, so a category numbered 3 uses "pb_category_3".
    // Renumbering the enum would attach saved progress to other categories.
    return saveprefix_category + std::to_string(toInt(sceneID));
}

bool GameManagerScript::IsCategoryUnlocked(SceneTypes::eSceneType sceneID) {
    std::string key = categoryKey(sceneID);
    Log::info("savekey is " + key);
    return isSet(key);
}

void GameManagerScript::UnlockCategory(SceneTypes::eSceneType sceneID) {
    setFlag(categoryKey(sceneID));
}

bool GameManagerScript::isSet(const std::string& key) {
    // A missing key reads as -1, so absent, zero and negative values all count as unset.
    return Engine::get().prefs().getInt(key, -1) > 0;
}

void GameManagerScript::setFlag(const std::string& key) {
    auto& prefs = Engine::get().prefs();
    // Stores 1, which isSet reads as set; setting a flag again changes nothing.
    prefs.setInt(key, 1);
    prefs.save();
}

bool GameManagerScript::IsTutorialAlphabetShown() {
    return isSet(saveprefix_tutClickAlphabets);
}
void GameManagerScript::SetTutorialAlphabetShown() {
    setFlag(saveprefix_tutClickAlphabets);
}
bool GameManagerScript::IsTutorialCategoryClickShown() {
    return isSet(saveprefix_tutCategoryClickShown);
}
void GameManagerScript::SetTutorialCategoryClickShown() {
    setFlag(saveprefix_tutCategoryClickShown);
}
bool GameManagerScript::IsMatchGameTutorialShown() {
    return isSet(saveprefix_tutMatchGameTutorialShown);
}
void GameManagerScript::SetMatchGameTutorialShown() {
    setFlag(saveprefix_tutMatchGameTutorialShown);
}

void GameManagerScript::LogArray(const std::vector<int32_t>& intarray) {
    Log::info("Shuffled Array");
    std::string line;
    // {3, 1} becomes "3,1," with the trailing comma kept, and an empty array logs an empty line.
    for (int32_t v : intarray) line += std::to_string(v) + ",";
    Log::info(line);
}

}  // namespace pipoca::game
