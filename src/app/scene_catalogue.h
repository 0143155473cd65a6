#pragma once
// Every scene of the app by name, and the controller that runs it. The engine opens the
// start-up scene first; every other scene is loaded by one of these names. registerGame
// (game.cpp) gives each name its builder; a name without one yet is simply not loadable.

#include <array>
#include <string_view>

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

struct CatalogueEntry {
    const char* name;
    const char* controller;
};

// The eighteen named scenes, in the order the menus reach them.
inline constexpr std::array<CatalogueEntry, 18> kNamedScenes{{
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
}};

constexpr bool isNamedScene(std::string_view name) {
    for (const auto& e : kNamedScenes)
        if (name == e.name) return true;
    return false;
}

}  // namespace pipoca::game::scenes
