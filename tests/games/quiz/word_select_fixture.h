// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selection scenes opened on the headless engine as the activity button opens them, with
// handles on their parts.

#include <set>
#include <string>
#include <vector>

#include "app/scene_catalogue.h"
#include "content/word_select_data.h"
#include "games/common/game_over_dialog.h"
#include "games/quiz/quiz_scenes.h"
#include "games/quiz/word_select.h"
#include "support/scene_test.h"

namespace pipoca::game::testing {

using Scene = SceneTypes::eSceneType;

class SelectTest : public SceneTest {
  protected:
    static const char* sceneFor(Scene category) {
        return category == Scene::scn_Alphabets || category == Scene::scn_Shapes
                   ? scenes::kPictureWords
                   : scenes::kPictureNumber;
    }

    platform::HeadlessBackend& openSelect(Scene category, const std::string& lang = "ENG",
                                          uint64_t seed = 20240611) {
        auto& hb = launch(seed);
        engine().registry().add(scenes::kActivitySelection, [](platform::Scene&) {});
        engine().registry().add(scenes::kMenu, [](platform::Scene&) {});
        LanguageData::SetLanguage(lang);
        auto& app = GameManagerScript::Instance();
        app.HomeSceneName = scenes::kMenu;
        app.currentSceneType = category;
        app.currentActivityType = SceneTypes::eActivityType::act_SelectFromOptions;
        app.PrevSceneName = scenes::kActivitySelection;
        app.CurrentSceneName = sceneFor(category);
        hb.start(sceneFor(category));
        hb.runFrames(1);
        return hb;
    }

    WordSelectManager* manager() { return find<WordSelectManager>(); }
    WordSelectData* data() { return find<WordSelectData>(); }
    WordOptionScript* option(int slot) { return manager()->optionButtons[slot]; }
    GameOverDialogScript* dialog() { return manager()->gameOverScript; }

    // Slots of the options that are answers / wrong.
    std::vector<int> answerSlots() {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            if (option(i)->isAnswer) out.push_back(i);
        return out;
    }
    std::vector<int> wrongSlots() {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            if (!option(i)->isAnswer) out.push_back(i);
        return out;
    }
    bool markShown(int slot) { return option(slot)->statusImage->gameObject()->activeSelf(); }
    bool markRight(int slot) {
        return markShown(slot) && option(slot)->rightMarkLook->activeSelf();
    }
    bool markWrong(int slot) {
        return markShown(slot) && option(slot)->wrongMarkLook->activeSelf();
    }
    bool tappable(int slot) { return option(slot)->takesAnswer(); }

    void tapSlot(int slot) { tap("Option" + std::to_string(slot)); }
    // Long enough for the cards to slide in and become tappable.
    void settle() { hb().runSeconds(1.0); }
    // Next, then long enough for the four cards to slide out and the next ones to come in.
    void next() {
        tap("NextButton");
        hb().runSeconds(1.8);
    }
    // Finds every answer of the question on screen.
    void answerAll() {
        for (int s : answerSlots())
            if (!option(s)->isMarkedOnce) tapSlot(s);
    }
    bool dialogOpen() { return dialog()->gameObject()->activeInHierarchy(); }
    int starsShown() {
        int n = 0;
        for (auto* s : dialog()->collectStars) n += s->CollectingStar->activeInHierarchy();
        return n;
    }
};

}  // namespace pipoca::game::testing
