// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app-wide state: what the child chose, which scene is showing and where back leads,
// and the small persisted progress. A plain object made on first use that lives for the
// whole process, so it outlives every scene change (only the prefs outlive the process).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_catalogue.h"
#include "app/scene_types.h"

namespace pipoca::game {

class GameManagerScript {
  public:
    // The single object, made with the initial values below on the first call.
    static GameManagerScript& Instance();
    // Forgets the object so the next Instance() starts afresh. Tests only.
    static void resetForTests();

    SceneTypes::eSceneType currentSceneType = SceneTypes::eSceneType::scn_Numbers;
    SceneTypes::eActivityType currentActivityType = SceneTypes::eActivityType::act_VoiceGame;
    SceneTypes::eSubActivityType currentSubActivityType =
        SceneTypes::eSubActivityType::actSub_Numbers51to100;
    std::string YoutubeVideoID;
    int32_t currentVideoID = 0;
    bool IsCheatEnabled = false;  // developer switch; nothing turns it on

    // An empty name means none: no scene is ever called "".
    std::string HomeSceneName;
    std::string CurrentSceneName;
    std::string PrevSceneName = scenes::kMenu;

    const std::string saveprefix_category = "pb_category_";
    const std::string saveprefix_tutClickAlphabets = "pb_tutclickalphabets";
    const std::string saveprefix_tutCategoryClickShown = "pb_tutcategoryclickshown";
    const std::string saveprefix_tutMatchGameTutorialShown = "pb_tutmatchgametutorialshown";

    // Navigation. Loads replace the current scene at the end of the frame.
    // Loads a scene and records it as the current one. A name the engine does not know is
    // refused (one error line) and leaves the state as it was; returns whether it loads.
    bool GotoScene(const std::string& sceneName);
    // Whether GotoScene would load it: callers that record state first ask this.
    static bool IsSceneKnown(const std::string& sceneName);
    // Whether the showing scene has asked to be replaced (the load happens at the end of the
    // frame). It then has no second way out: every load below is refused, silently, and
    // callers that record state first ask this. Two fingers lifting off two buttons in one
    // frame would otherwise record the first choice as the way back and show the second.
    static bool IsLeavingScene();
    void GotoHomeScene();
    void GotoPreviousScene();
    // Falls back to the active scene's own name when CurrentSceneName is none.
    void ReloadCurrentScene();
    void SetPreviousScreenToCurrentScene();
    void SetPreviousScreen(const std::string& prevSceneName);
    void SetCurrentScreen(const std::string& currentscreenname);
    void SetHomeScreen(const std::string& homescreenname);
    void setCurrentSceneType(SceneTypes::eSceneType sceneType);
    void setCurrentSubActivityType(SceneTypes::eSubActivityType subActivity);
    // The activity button's choice: the kind of activity and its variant.
    void SetActivity(SceneTypes::eActivityType activity, SceneTypes::eSubActivityType subActivity);
    // What the next scene opens with: the category, activity and variant chosen so far.
    SceneContext openedWith() const {
        return {currentSceneType, currentActivityType, currentSubActivityType};
    }
    void ExitGame();

    // Persisted progress; every write is saved at once.
    void InitSaveFile();
    bool IsCategoryUnlocked(SceneTypes::eSceneType sceneID);
    void UnlockCategory(SceneTypes::eSceneType sceneID);
    bool IsTutorialAlphabetShown();
    void SetTutorialAlphabetShown();
    bool IsTutorialCategoryClickShown();
    void SetTutorialCategoryClickShown();
    bool IsMatchGameTutorialShown();
    void SetMatchGameTutorialShown();

    int32_t PreviousMenuActiveSection() const { return previousMenuActiveSection_; }
    void setPreviousMenuActiveSection(int32_t section) { previousMenuActiveSection_ = section; }

    // "Shuffled Array", then every element followed by a comma on one line.
    void LogArray(const std::vector<int32_t>& intarray);

  private:
    GameManagerScript() = default;
    std::string categoryKey(SceneTypes::eSceneType sceneID) const;
    static bool isSet(const std::string& key);
    static void setFlag(const std::string& key);

    int32_t previousMenuActiveSection_ = 0;
    static std::unique_ptr<GameManagerScript> instance;
};

}  // namespace pipoca::game
