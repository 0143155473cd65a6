// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/activity_selection.h"

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/scene_catalogue.h"
#include "app/texts.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"

namespace pipoca::game {

using Scn = SceneTypes::eSceneType;
using Act = SceneTypes::eActivityType;
using Sub = SceneTypes::eSubActivityType;

// ---------------------------------------------------------------- the catalogue of games

namespace {

using S = ActivitySelectionSceneScript;

// With hasVariant false, the variant given here is only a filler: start() does not copy it, and
// the button keeps the subActivityType it already had.
ActivityEntry plain(Act act) {
    return {act, false, Sub::actSub_Animals};
}
ActivityEntry variant(Act act, Sub sub) {
    return {act, true, sub};
}

}  // namespace

// The labels of each activity are content (assets/ui/activities.json), read with the
// thumbnails under the row's prefix.
const std::vector<ActivityCategory>& activityCategories() {
    // Built on the first call and kept until the program ends, so pointers and references to its
    // rows stay valid. The order of a row's entries is the button order, and the same index picks
    // the thumbnail and the label. The scene builds four buttons and start() indexes them by
    // entry, so a row can hold four entries at most. The third value is a pointer to a member, not
    // an array, which lets one table serve whichever screen object is alive.
    static const std::vector<ActivityCategory> rows = {
        {Scn::scn_Alphabets,
         "alphabet",
         &S::alphabetThumbSprites,
         {plain(Act::act_VoiceGame), plain(Act::act_MatchingGame),
          plain(Act::act_SelectFromOptions)}},
        {Scn::scn_Numbers,
         "number",
         &S::numberThumbSprites,
         {variant(Act::act_VoiceGame, Sub::actSub_Numbers1to50),
          variant(Act::act_VoiceGame, Sub::actSub_Numbers51to100),
          variant(Act::act_MatchingGame, Sub::actSub_Animals),
          variant(Act::act_SelectFromOptions, Sub::actSub_Animals)}},
        {Scn::scn_Colors,
         "color",
         &S::colorThumbSprites,
         {plain(Act::act_VoiceGame), plain(Act::act_MatchingGame),
          plain(Act::act_SelectFromOptions)}},
        {Scn::scn_Vegetables,
         "veg",
         &S::vegThumbSprites,
         {plain(Act::act_VoiceGame), plain(Act::act_MatchingGame),
          plain(Act::act_SelectFromOptions)}},
        {Scn::scn_Animals,
         "animal",
         &S::animalThumbSprites,
         {variant(Act::act_VoiceGame, Sub::actSub_DomesticAnimal),
          variant(Act::act_VoiceGame, Sub::actSub_WildAnimal),
          variant(Act::act_MatchingGame, Sub::actSub_Animals),
          variant(Act::act_VoiceGame, Sub::actSub_Birds)}},
        {Scn::scn_BodyParts,
         "bodyparts",
         &S::bodypartsThumbSprites,
         {plain(Act::act_VoiceGame), plain(Act::act_MatchingGame)}},
        {Scn::scn_Shapes,
         "shapes",
         &S::shapesThumbSprites,
         {plain(Act::act_VoiceGame), plain(Act::act_MatchingGame),
          plain(Act::act_SelectFromOptions)}},
        {Scn::scn_CommunityHelpers,
         "commHelper",
         &S::commHelperThumbSprites,
         {plain(Act::act_VoiceGame)}},
        {Scn::scn_Fruits,
         "fruits",
         &S::fruitsThumbSprites,
         {plain(Act::act_VoiceGame), plain(Act::act_MatchingGame),
          plain(Act::act_SelectFromOptions)}},
        {Scn::scn_Flowers,
         "flowers",
         &S::flowersThumbSprites,
         {plain(Act::act_VoiceGame), plain(Act::act_MatchingGame),
          plain(Act::act_SelectFromOptions)}},
    };
    return rows;
}

const ActivityCategory* activityCategory(Scn category) {
    // A linear search where the first match wins, so each category should have a single row. The
    // pointer goes straight into the static table and must not be freed.
    for (const auto& row : activityCategories())
        if (row.category == category) return &row;
    return nullptr;
}

const std::vector<ActivityEntry>& activitiesOf(Scn category) {
    // An empty list with static lifetime, so that a category without a row can still be answered
    // by reference.
    static const std::vector<ActivityEntry> none;
    const ActivityCategory* row = activityCategory(category);
    return row ? row->activities : none;
}

const char* sceneTypeName(Scn category) {
    // Indexed by the enumeration's number, so the order here must follow eSceneType exactly: a
    // value inserted there needs its string at the same position.
    static const char* const names[] = {
        "scn_Alphabets",
        "scn_Numbers",
        "scn_Rhymes",
        "scn_Colors",
        "scn_LearnWords",
        "scn_Vegetables",
        "scn_Animals",
        "scn_GoodManners",
        "scn_BodyParts",
        "scn_Shapes",
        "scn_CommunityHelpers",
        "scn_Fruits",
        "scn_Flowers",
        "scn_ConnectTheDots",
        "scn_AlphabetWriting",
        "scn_CursiveWriting",
        "scn_AlphabetsSwarHindi",
        "scn_AlphabetsConsonentsHindi",
        "scn_WordsHindi",
        "scn_DaysOfWeek",
        "scn_MonthsCalendar",
        "scn_CategoryMax",
    };
    int i = toInt(category);
    // The upper test is > and not >=, because scn_CategoryMax has a name of its own at the end of
    // the table. Values outside the table give an empty string, never null, so start() can append
    // the result to its log line.
    if (i < 0 || i > toInt(Scn::scn_CategoryMax)) return "";
    return names[i];
}

// ---------------------------------------------------------------- buttons

const char* GameButtonScript::sceneFor(Act activity, Scn category) {
    return scenes::sceneFor(activity, category);
}

void GameButtonScript::OnClick() {
    auto& gm = GameManagerScript::Instance();
    const char* scene = sceneFor(activityType, category);
    if (!scene || gm.IsLeavingScene()) return;  // or another button of this frame already chose
    // This is checked before any state is written, so a refused scene leaves the recorded activity
    // and the previous screen as they were.
    if (!gm.IsSceneKnown(scene)) {
        gm.GotoScene(scene);  // refused: logs it and keeps the screen's state
        return;
    }
    // The choice and the screen to return to are recorded before the scene change is requested. A
    // second button clicked after that request stops at the IsLeavingScene() test above and cannot
    // overwrite them.
    gm.SetActivity(activityType, subActivityType);
    gm.SetPreviousScreenToCurrentScene();
    gm.GotoScene(scene);
}

// ---------------------------------------------------------------- the screen

void ActivityTitleScript::start() {
    int i = toInt(category);
    // A category outside the list of names leaves the title and picture as the scene built them.
    if (i < 0 || i >= static_cast<int>(categoryNames.size())) return;
    auto index = static_cast<size_t>(i);
    // Column 0 of the current language means the plain list, and any other column means the _por
    // list. labelOf() follows the same rule.
    title->text = currentLanguage().column ? categoryNames_por[index] : categoryNames[index];
    picture->sprite = categorySprites[index];
}

ActivitySelectionSceneScript::Sprites* ActivitySelectionSceneScript::thumbsFor(Scn category) {
    const ActivityCategory* row = activityCategory(category);
    // The row says which member to use and `this` supplies the object, so the result points into
    // this component and lasts only as long as it does.
    return row ? &(this->*row->thumbs) : nullptr;
}

const std::string& ActivitySelectionSceneScript::labelOf(Scn category, size_t button) const {
    static const std::string none;
    const auto& byCategory = currentLanguage().column ? activityLabels_Por : activityLabels;
    // A negative category turns into a huge size_t here, so the single size test below rejects it
    // too. The button is tested against its own category's list, as those lists can differ in
    // length.
    auto c = static_cast<size_t>(toInt(category));
    if (c >= byCategory.size() || button >= byCategory[c].size()) return none;
    return byCategory[c][button];
}

void ActivitySelectionSceneScript::start() {
    setMenuMusicLevel();
    GameManagerScript::Instance().SetCurrentScreen(scenes::kActivitySelection);
    platform::Log::info(std::string("Activity Selection of type ") + sceneTypeName(category));

    // All buttons are hidden first, and the loop shows only those with an entry: scn_BodyParts has
    // two activities, so buttons 0 and 1 appear while 2 and 3 stay hidden.
    for (auto* button : GameButtons) button->SetActive(false);

    const std::vector<ActivityEntry>& activities = activitiesOf(category);
    // Leaving here also protects the dereference below: thumbsFor() is null for a category without
    // a row, and such a category always has an empty list.
    if (activities.empty()) return;

    Sprites& thumbs = *thumbsFor(category);
    for (size_t i = 0; i < activities.size(); ++i) {
        platform::GameObject* button = GameButtons[i];
        auto* script = button->getComponent<GameButtonScript>();
        script->thumbnail->sprite = thumbs[i];
        script->category = category;
        script->activityType = activities[i].activity;
        // Without a variant the button's own default, actSub_Animals, stays in place, and
        // OnClick() passes that to SetActivity().
        if (activities[i].hasVariant) script->subActivityType = activities[i].variant;
        if (auto* text = button->getComponentInChildren<platform::Text>(true))
            text->text = labelOf(category, i);
        // Shown last, once the picture, activity and label are all filled in.
        button->SetActive(true);
    }
}

void ActivitySelectionSceneScript::update() {
    // The key is polled each frame and leads to the same function as an on-screen way back, so
    // both leave the screen alike.
    if (backKeyPressed()) GotoPreviousScreen();
}

void ActivitySelectionSceneScript::GotoPreviousScreen() {
    // Back from here is always the menu.
    clickThenGoHome(clickSFX);
}

}  // namespace pipoca::game
