// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/menu_button.h"

#include "app/game_manager.h"
#include "app/scene_catalogue.h"
#include "app/texts.h"
#include "content/lookup.h"
#include "menus/menu_voice.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace pipoca::game {

using Scn = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

// The category's number indexes the picture and name lists directly, so the scene must set
// sceneType, image and an entry for that category in each list before this runs.
void MenuButtonScript::start() {
    auto index = static_cast<size_t>(toInt(sceneType));
    image->sprite = menuButtonSprites[index];
    if (auto* text = gameObject()->getComponentInChildren<platform::Text>(true))
        text->text = currentLanguage().column ? buttonNames_por[index] : buttonNames[index];
}

// Sets the look together with the flag that loadNextScreen checks.
void MenuButtonScript::SetLockActive() {
    isLocked = true;
    LockIcon->SetActive(true);
    image->color = LockedColor;
}

MenuButtonScript::Route MenuButtonScript::routeFor(Scn sceneType) {
    const char* own = scenes::sceneOfCategory(sceneType);
    // A category without a scene of its own goes to the activity selection. Where setsSubActivity
    // is false, the sub-activity only fills the field and loadNextScreen ignores it.
    if (!own) return {scenes::kActivitySelection, false, Sub::actSub_Animals};
    // The two Hindi letter sets share one scene; the button tells it which set to show.
    if (sceneType == Scn::scn_AlphabetsSwarHindi) return {own, true, Sub::actSub_HindiVowels};
    if (sceneType == Scn::scn_AlphabetsConsonentsHindi)
        return {own, true, Sub::actSub_HindiConsonents};
    return {own, false, Sub::actSub_Animals};
}

// A category not listed here says its name, so a new one with a spoken introduction must be added.
bool MenuButtonScript::saysNameWhenOpened(Scn sceneType) {
    switch (sceneType) {
        case Scn::scn_GoodManners:
        case Scn::scn_ConnectTheDots:
        case Scn::scn_AlphabetWriting:
        case Scn::scn_CursiveWriting:
            return false;
        default:
            return true;
    }
}

void MenuButtonScript::loadNextScreen() {
    if (isLocked) {
        // Restarted, so each tap on a locked button shakes the padlock from the beginning.
        for (auto* anim : LockIcon->getComponents<platform::TweenAnimation>()) anim->restart();
        image->color = LockedColor;
        return;
    }
    auto& gm = GameManagerScript::Instance();
    if (gm.IsLeavingScene()) return;  // another button of this frame already chose
    Route route = routeFor(sceneType);
    if (!gm.IsSceneKnown(route.scene)) {
        gm.GotoScene(route.scene);  // refused: logs it and keeps the menu's state
        return;
    }
    // The state is recorded only after the checks above, so a refused tap changes nothing, and
    // before GotoScene, so the choice is already in place when the change of scene is requested.
    gm.SetPreviousScreenToCurrentScene();
    gm.setCurrentSceneType(sceneType);
    if (route.setsSubActivity) gm.setCurrentSubActivityType(route.subActivity);
    gm.GotoScene(route.scene);
    if (saysNameWhenOpened(sceneType))
        sayMenuVoice(
            itemOrNone(currentLanguage().column ? buttonVOs_Por : buttonVOs, toInt(sceneType)));
}

}  // namespace pipoca::game
