// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The identify game's scene opened on the headless engine, with handles on its parts.

#include <string>
#include <vector>

#include "games/common/game_over_dialog.h"
#include "games/quiz/identify_objects.h"
#include "games/quiz/quiz_scenes.h"
#include "support/scene_test.h"

namespace pipoca::game::testing {

using Scene = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

class IdentifyTest : public SceneTest {
  protected:
    // Opens the identify game for a category as the activity button would.
    platform::HeadlessBackend& openIdentify(Scene scene, Sub sub = Sub::actSub_Animals,
                                            const std::string& lang = "ENG",
                                            uint64_t seed = 20240611) {
        return openAs(scenes::kVoiceIdentify,
                      {scene, SceneTypes::eActivityType::act_VoiceGame, sub,
                       scenes::kActivitySelection, lang},
                      1, seed);
    }
    IdentifyObjectsGameManager* manager() { return find<IdentifyObjectsGameManager>(); }
    GameDataScript* data() { return find<GameDataScript>(); }
    OptionImageButtonScript* option(int slot) {
        return manager()->optionsArray[slot]->getComponent<OptionImageButtonScript>();
    }
    // The items of the window on screen, by slot.
    std::vector<int> window() {
        auto* m = manager();
        std::vector<int> w;
        for (int i = 0; i < 4; ++i) w.push_back(m->optionsIndexArray[m->currentOptionSet * 4 + i]);
        return w;
    }
    bool markShown(int slot) { return option(slot)->answerStatusImage->gameObject()->activeSelf(); }
    bool markRight(int slot) { return option(slot)->rightMarkLook->activeSelf(); }
    bool markWrong(int slot) { return option(slot)->wrongMarkLook->activeSelf(); }
    int wrongSlot() { return (manager()->answerIndex + 1) % 4; }
    void tapSlot(int slot) { tap("Option" + std::to_string(slot)); }
    // Next, then long enough for the four cards to slide out.
    void next() {
        tap("NextButton");
        hb().runSeconds(1.0);
    }
};

}  // namespace pipoca::game::testing
