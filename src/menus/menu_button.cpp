#include "menus/menu_button.h"

#include "app/game_manager.h"
#include "app/language.h"
#include "app/scene_catalogue.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace pipoca::game {

using Scn = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

void MenuButtonScript::start() {
    auto index = static_cast<size_t>(toInt(sceneType));
    image->sprite = menuButtonSprites[index];
    if (auto* text = gameObject()->getComponentInChildren<platform::Text>(true))
        text->text = isPortuguese() ? buttonNames_por[index] : buttonNames[index];
}

void MenuButtonScript::SetLockActive() {
    isLocked = true;
    LockIcon->SetActive(true);
    image->color = LockedColor;
}

MenuButtonScript::Route MenuButtonScript::routeFor(Scn sceneType) {
    switch (sceneType) {
        case Scn::scn_LearnWords:
            return {scenes::kLearnWords, false, Sub::actSub_Animals};
        case Scn::scn_GoodManners:
            return {scenes::kGoodManners, false, Sub::actSub_Animals};
        case Scn::scn_ConnectTheDots:
            return {scenes::kConnectTheDots, false, Sub::actSub_Animals};
        case Scn::scn_AlphabetWriting:
            return {scenes::kAlphabetWriting, false, Sub::actSub_Animals};
        case Scn::scn_CursiveWriting:
            return {scenes::kCursiveWriting, false, Sub::actSub_Animals};
        case Scn::scn_AlphabetsSwarHindi:
            return {scenes::kHindiVoiceIdentify, true, Sub::actSub_HindiVowels};
        case Scn::scn_AlphabetsConsonentsHindi:
            return {scenes::kHindiVoiceIdentify, true, Sub::actSub_HindiConsonents};
        case Scn::scn_WordsHindi:
            return {scenes::kHindiWords, false, Sub::actSub_Animals};
        case Scn::scn_DaysOfWeek:
            return {scenes::kDaysOfWeek, false, Sub::actSub_Animals};
        case Scn::scn_MonthsCalendar:
            return {scenes::kCalendarMonths, false, Sub::actSub_Animals};
        default:
            return {scenes::kActivitySelection, false, Sub::actSub_Animals};
    }
}

void MenuButtonScript::loadNextScreen() {
    if (isLocked) {
        for (auto* anim : LockIcon->getComponents<platform::TweenAnimation>()) anim->restart();
        image->color = LockedColor;
        return;
    }
    auto& gm = GameManagerScript::Instance();
    gm.SetPreviousScreenToCurrentScene();
    gm.currentSceneType = sceneType;
    Route route = routeFor(sceneType);
    if (route.setsSubActivity) gm.currentSubActivityType = route.subActivity;
    gm.GotoScene(route.scene);
}

}  // namespace pipoca::game
