#include "menus/activity_selection.h"

#include "app/game_manager.h"
#include "app/language.h"
#include "app/scene_catalogue.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"

namespace pipoca::game {

using Scn = SceneTypes::eSceneType;
using Act = SceneTypes::eActivityType;
using Sub = SceneTypes::eSubActivityType;

// ---------------------------------------------------------------- the catalogue of games

namespace {

constexpr Sub kNoVariant = Sub::actSub_Animals;

ActivityEntry plain(const char* en, const char* por, Act act) {
    return {en, por, act, false, kNoVariant};
}
ActivityEntry variant(const char* en, const char* por, Act act, Sub sub) {
    return {en, por, act, true, sub};
}

struct CategoryRow {
    Scn category;
    std::vector<ActivityEntry> activities;
};

const std::vector<CategoryRow>& table() {
    static const std::vector<CategoryRow> rows = {
        {Scn::scn_Alphabets,
         {plain("Alphabets", "Alfabeto", Act::act_VoiceGame),
          plain("Match Small Letters", "Combine as letras minúsculas", Act::act_MatchingGame),
          plain("Select the Word", "Escolha a palavra", Act::act_SelectFromOptions)}},
        {Scn::scn_Numbers,
         {variant("Numbers 0 to 50", "Números de 0 a 50", Act::act_VoiceGame,
                  Sub::actSub_Numbers1to50),
          variant("Numbers 51 to 100", "Números de 51 a 100", Act::act_VoiceGame,
                  Sub::actSub_Numbers51to100),
          variant("Match Numbers", "Combine os números", Act::act_MatchingGame,
                  Sub::actSub_Animals),
          variant("Counting Activity", "Vamos contar", Act::act_SelectFromOptions,
                  Sub::actSub_Animals)}},
        {Scn::scn_Colors,
         {plain("Identify Colors", "Identificar cores", Act::act_VoiceGame),
          plain("Match the Color", "Combine as cores", Act::act_MatchingGame),
          plain("Select Object Color", "Cor do objeto", Act::act_SelectFromOptions)}},
        {Scn::scn_Vegetables,
         {plain("Identify Vegetables", "Identificar legumes", Act::act_VoiceGame),
          plain("Match Vegetable Names", "Combine os nomes dos legumes", Act::act_MatchingGame),
          plain("Color of Vegetable", "Cor do legume", Act::act_SelectFromOptions)}},
        {Scn::scn_Animals,
         {variant("Farm Animals", "Animais da fazenda", Act::act_VoiceGame,
                  Sub::actSub_DomesticAnimal),
          variant("Wild Animals", "Animais selvagens", Act::act_VoiceGame, Sub::actSub_WildAnimal),
          variant("Match Young Ones", "Combine os filhotes", Act::act_MatchingGame,
                  Sub::actSub_Animals),
          variant("Identify Birds", "Identificar aves", Act::act_VoiceGame, Sub::actSub_Birds)}},
        {Scn::scn_BodyParts,
         {plain("Identify Bodyparts", "Identificar partes do corpo", Act::act_VoiceGame),
          plain("Match the Bodyparts", "Combine as partes do corpo", Act::act_MatchingGame)}},
        {Scn::scn_Shapes,
         {plain("Identify Shapes", "Identificar formas", Act::act_VoiceGame),
          plain("Match Number of Sides", "Combine o número de lados", Act::act_MatchingGame),
          plain("Name of Shapes", "Nome das formas", Act::act_SelectFromOptions)}},
        {Scn::scn_CommunityHelpers, {plain("Community Helpers", "Profissões", Act::act_VoiceGame)}},
        {Scn::scn_Fruits,
         {plain("Identify Fruits", "Identificar frutas", Act::act_VoiceGame),
          plain("Match Fruits Names", "Combine os nomes das frutas", Act::act_MatchingGame),
          plain("Color of Fruit", "Cor da fruta", Act::act_SelectFromOptions)}},
        {Scn::scn_Flowers,
         {plain("Identify Flowers", "Identificar flores", Act::act_VoiceGame),
          plain("Match Name of Flower", "Combine os nomes das flores", Act::act_MatchingGame),
          plain("Names of Flowers", "Nomes das flores", Act::act_SelectFromOptions)}},
    };
    return rows;
}

}  // namespace

const std::vector<ActivityEntry>& activitiesOf(Scn category) {
    static const std::vector<ActivityEntry> none;
    for (const auto& row : table())
        if (row.category == category) return row.activities;
    return none;
}

const char* sceneTypeName(Scn category) {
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
    if (i < 0 || i > toInt(Scn::scn_CategoryMax)) return "";
    return names[i];
}

// ---------------------------------------------------------------- buttons

const char* GameButtonScript::sceneFor(Act activity, Scn category) {
    return scenes::sceneFor(activity, category);
}

void GameButtonScript::OnClick() {
    auto& gm = GameManagerScript::Instance();
    gm.currentActivityType = activityType;
    gm.currentSubActivityType = subActivityType;
    gm.PrevSceneName = gm.CurrentSceneName;
    if (const char* scene = sceneFor(activityType, gm.currentSceneType)) gm.GotoScene(scene);
}

// ---------------------------------------------------------------- the screen

void ActivityTitleScript::start() {
    int i = toInt(GameManagerScript::Instance().currentSceneType);
    if (i < 0 || i >= static_cast<int>(categoryNames.size())) return;
    auto index = static_cast<size_t>(i);
    title->text = isPortuguese() ? categoryNames_por[index] : categoryNames[index];
    picture->sprite = categorySprites[index];
}

ActivitySelectionSceneScript::Sprites* ActivitySelectionSceneScript::thumbsFor(Scn category) {
    switch (category) {
        case Scn::scn_Alphabets:
            return &alphabetThumbSprites;
        case Scn::scn_Numbers:
            return &numberThumbSprites;
        case Scn::scn_Colors:
            return &colorThumbSprites;
        case Scn::scn_Vegetables:
            return &vegThumbSprites;
        case Scn::scn_Animals:
            return &animalThumbSprites;
        case Scn::scn_BodyParts:
            return &bodypartsThumbSprites;
        case Scn::scn_Shapes:
            return &shapesThumbSprites;
        case Scn::scn_CommunityHelpers:
            return &commHelperThumbSprites;
        case Scn::scn_Fruits:
            return &fruitsThumbSprites;
        case Scn::scn_Flowers:
            return &flowersThumbSprites;
        default:
            return nullptr;
    }
}

void ActivitySelectionSceneScript::start() {
    SoundManager::SetBGMVolume(SoundManager::MenuBGMVolume);
    auto& gm = GameManagerScript::Instance();
    gm.CurrentSceneName = scenes::kActivitySelection;
    platform::Log::info(std::string("Activity Selection of type ") +
                        sceneTypeName(gm.currentSceneType));

    for (auto* button : GameButtons) button->SetActive(false);

    const std::vector<ActivityEntry>& activities = activitiesOf(gm.currentSceneType);
    if (activities.empty()) return;

    std::vector<std::string> labels;
    for (const auto& a : activities) labels.push_back(isPortuguese() ? a.labelPor : a.labelEn);

    Sprites& thumbs = *thumbsFor(gm.currentSceneType);
    for (size_t i = 0; i < activities.size(); ++i) {
        platform::GameObject* button = GameButtons[i];
        auto* script = button->getComponent<GameButtonScript>();
        script->thumbnail->sprite = thumbs[i];
        script->activityType = activities[i].activity;
        if (activities[i].hasVariant) script->subActivityType = activities[i].variant;
        if (auto* text = button->getComponentInChildren<platform::Text>(true))
            text->text = labels[i];
        button->SetActive(true);
    }
}

void ActivitySelectionSceneScript::update() {
    if (platform::Input::GetKeyDown(platform::Key::Escape)) GotoPreviousScreen();
}

void ActivitySelectionSceneScript::GotoPreviousScreen() {
    SoundManager::PlaySFX(clickSFX, false);
    GameManagerScript::Instance().GotoHomeScene();
}

}  // namespace pipoca::game
