#pragma once
// Every scene of the app by name, and the controller that runs it. The engine opens the
// start-up scene first; every other scene is loaded by one of these names. The scene table
// beside main.cpp (src/scene_table.cpp) gives each name its builder, its activity and its
// categories; a name without a builder yet is simply not loadable.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "app/scene_types.h"

namespace pipoca::platform {
class Scene;
}

namespace pipoca::game::scenes {

// The splash. The app never loads it by name; the engine opens it at launch.
inline constexpr const char* kStartup = "splash";

inline constexpr const char* kMenu = "menuscreen";
inline constexpr const char* kActivitySelection = "activityselectionscreen";
inline constexpr const char* kAlphabetsIdentify = "game1_alphabetsidentify";
inline constexpr const char* kNumbersIdentify = "game1_numbersidentify";
inline constexpr const char* kVoiceIdentify = "game1_voiceidentify";
inline constexpr const char* kMatchMaking = "game2_matchmaking";
inline constexpr const char* kMatchCounting = "game2_matchcounting";
inline constexpr const char* kPictureNumber = "game3_picturenumber";
inline constexpr const char* kPictureWords = "game3_picturewords";
inline constexpr const char* kConnectTheDots = "game4_connectthedots";
inline constexpr const char* kAlphabetWriting = "game5_alphabetwriting";
inline constexpr const char* kCursiveWriting = "game6_cursivewriting";
inline constexpr const char* kDaysOfWeek = "game7_daysofweek";
inline constexpr const char* kCalendarMonths = "game8_calendarmonths";
inline constexpr const char* kLearnWords = "game9_LearnWords";
inline constexpr const char* kGoodManners = "activity_goodmanners";
inline constexpr const char* kHindiVoiceIdentify = "hindi_game1_voiceidentify";
inline constexpr const char* kHindiWords = "hindi_game2_words";
// The grown-ups' corner (behind the grown-ups' question), its credits, and the browser's
// goodbye after Exit.
inline constexpr const char* kGrownUps = "grownupsscreen";
inline constexpr const char* kCredits = "creditsscreen";
inline constexpr const char* kGoodbye = "goodbyescreen";

struct CatalogueEntry {
    const char* name;
    const char* controller;
};

// The named scenes, in the order the menus reach them.
inline constexpr std::array<CatalogueEntry, 21> kNamedScenes{{
    {kMenu, "MenuScreenScript"},
    {kActivitySelection, "ActivitySelectionSceneScript"},
    {kAlphabetsIdentify, "ShowLettersGameManager"},
    {kNumbersIdentify, "ShowLettersGameManager"},
    {kVoiceIdentify, "IdentifyObjectsGameManager"},
    {kMatchMaking, "MatchGameManager"},
    {kMatchCounting, "MatchCountGameManager"},
    {kPictureNumber, "WordSelectManager"},
    {kPictureWords, "WordSelectManager"},
    {kConnectTheDots, "ConnectTheDotsManager"},
    {kAlphabetWriting, "WriteAlphabetManager"},
    {kCursiveWriting, "WriteAlphabetManager"},
    {kDaysOfWeek, "DaysOfWeekManager"},
    {kCalendarMonths, "CalendarManager"},
    {kLearnWords, "LearnWords"},
    {kGoodManners, "GoodMannersManager"},
    {kHindiVoiceIdentify, "ShowLettersGameManager"},
    {kHindiWords, "HindiWordsManager"},
    {kGrownUps, "GrownUpsScreenScript"},
    {kCredits, "CreditsScreenScript"},
    {kGoodbye, "GoodbyeScreenScript"},
}};

constexpr bool isNamedScene(std::string_view name) {
    for (const auto& e : kNamedScenes)
        if (name == e.name) return true;
    return false;
}

// A set of categories, small enough to sit in a constant table row.
class CategorySet {
  public:
    using Category = SceneTypes::eSceneType;
    constexpr CategorySet() = default;
    constexpr CategorySet(std::initializer_list<Category> categories) {
        for (Category c : categories) bits_ |= bit(c);
    }
    // Every category that no earlier row of the same activity claims.
    static constexpr CategorySet rest() {
        CategorySet s;
        s.bits_ = ~0u;
        return s;
    }
    constexpr bool has(Category c) const { return (bits_ & bit(c)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }

  private:
    static constexpr uint32_t bit(Category c) { return 1u << static_cast<uint32_t>(toInt(c)); }
    uint32_t bits_ = 0;
};

// What a row of the scene table says about one scene.
struct SceneRow {
    using Builder = void (*)(platform::Scene&);
    const char* name;
    Builder builder;  // null: the scene is not built yet, and loading it logs an error
    // The activity whose button opens it in the activity selection; kByCategory: the menu's
    // category button opens it directly; kNoActivity: neither (the splash, the menus).
    SceneTypes::eActivityType activity;
    CategorySet categories;
};
inline constexpr auto kNoActivity = SceneTypes::eActivityType::act_CategoryMax;
inline constexpr auto kByCategory = static_cast<SceneTypes::eActivityType>(-1);

// The game's scene table, in the order it is written. Defined by the composition root
// (src/scene_table.cpp); the lookups below read it, so adding a row is all routing needs.
std::span<const SceneRow> sceneTable();

// The game scene of an activity in a category: the first row of that activity whose
// categories hold it; null when none does.
const char* sceneFor(SceneTypes::eActivityType activity, SceneTypes::eSceneType category);
// The scene the menu's category button opens directly, or null (the activity selection).
const char* sceneOfCategory(SceneTypes::eSceneType category);

}  // namespace pipoca::game::scenes
