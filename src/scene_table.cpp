#include "scene_table.h"

#include "app/splash.h"
#include "games/matching/matching_scenes.h"
#include "games/quiz/quiz_scenes.h"
#include "games/showtell/show_letters_scenes.h"
#include "games/showtell/showtell_cards_scenes.h"
#include "games/tracing/tracing_scenes.h"
#include "menus/menu_scenes.h"
#include "platform/engine.h"

namespace pipoca::game {

namespace {

using Act = SceneTypes::eActivityType;
using enum SceneTypes::eSceneType;
using scenes::kByCategory;
using scenes::kNoActivity;
using Categories = scenes::CategorySet;

// One row per scene: {name, builder (nullptr until it is built), activity, categories}.
// To add a scene, put its builder in place of its nullptr (or add a row, one line, in the
// order the menus reach it); for one activity the first row whose categories hold the
// child's category wins, so a catch-all (Categories::rest()) goes after the specific rows.
// clang-format off
constexpr scenes::SceneRow kTable[] = {
    {scenes::kStartup,             buildSplashScene,            kNoActivity,              {}},
    {scenes::kMenu,                buildMenuScene,              kNoActivity,              {}},
    {scenes::kActivitySelection,   buildActivitySelectionScene, kNoActivity,              {}},
    {scenes::kAlphabetsIdentify,   buildShowLettersScene,       Act::act_VoiceGame,       {scn_Alphabets}},
    {scenes::kNumbersIdentify,     buildShowLettersScene,       Act::act_VoiceGame,       {scn_Numbers}},
    {scenes::kVoiceIdentify,       buildIdentifyObjectsScene,   Act::act_VoiceGame,       Categories::rest()},
    {scenes::kMatchCounting,       buildMatchCountGameScene,    Act::act_MatchingGame,    {scn_Numbers}},
    {scenes::kMatchMaking,         buildMatchGameScene,         Act::act_MatchingGame,    {scn_Alphabets, scn_Colors, scn_Vegetables, scn_Animals, scn_BodyParts, scn_Shapes, scn_Fruits, scn_Flowers}},
    {scenes::kPictureNumber,       buildPictureNumberScene,     Act::act_SelectFromOptions, {scn_Numbers, scn_Colors, scn_Vegetables, scn_Fruits, scn_Flowers}},
    {scenes::kPictureWords,        buildPictureWordsScene,      Act::act_SelectFromOptions, {scn_Alphabets, scn_Shapes}},
    {scenes::kConnectTheDots,      buildConnectTheDotsScene,    kByCategory,              {scn_ConnectTheDots}},
    {scenes::kAlphabetWriting,     buildAlphabetWritingScene,   kByCategory,              {scn_AlphabetWriting}},
    {scenes::kCursiveWriting,      buildCursiveWritingScene,    kByCategory,              {scn_CursiveWriting}},
    {scenes::kDaysOfWeek,          buildDaysOfWeekScene,        kByCategory,              {scn_DaysOfWeek}},
    {scenes::kCalendarMonths,      buildCalendarMonthsScene,    kByCategory,              {scn_MonthsCalendar}},
    {scenes::kLearnWords,          buildLearnWordsScene,        kByCategory,              {scn_LearnWords}},
    {scenes::kGoodManners,         buildGoodMannersScene,       kByCategory,              {scn_GoodManners}},
    {scenes::kHindiVoiceIdentify,  buildShowLettersScene,       kByCategory,              {scn_AlphabetsSwarHindi, scn_AlphabetsConsonentsHindi}},
    {scenes::kHindiWords,          buildHindiWordsScene,        kByCategory,              {scn_WordsHindi}},
    {scenes::kGrownUps,            buildGrownUpsScene,          kNoActivity,              {}},
    {scenes::kCredits,             buildCreditsScene,           kNoActivity,              {}},
    {scenes::kGoodbye,             buildGoodbyeScene,           kNoActivity,              {}},
};
// clang-format on

}  // namespace

std::span<const scenes::SceneRow> scenes::sceneTable() {
    return kTable;
}

void registerGame(platform::Engine& engine) {
    auto& registry = engine.registry();
    for (const scenes::SceneRow& row : kTable)
        if (row.builder) registry.add(row.name, row.builder);
    registry.startupScene = scenes::kStartup;
}

}  // namespace pipoca::game
