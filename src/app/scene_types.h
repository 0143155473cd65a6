// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the child is: the learning category (eSceneType: a category such as the fruits, not a
// scene), the kind of activity and its variant. The numbers index authored arrays and form
// preference keys, so they never change.

#include <cstdint>

namespace pipoca::game {

struct SceneTypes {
    enum class eSceneType : int32_t {
        scn_Alphabets = 0,
        scn_Numbers = 1,
        scn_Rhymes = 2,
        scn_Colors = 3,
        scn_LearnWords = 4,
        scn_Vegetables = 5,
        scn_Animals = 6,
        scn_GoodManners = 7,
        scn_BodyParts = 8,
        scn_Shapes = 9,
        scn_CommunityHelpers = 10,
        scn_Fruits = 11,
        scn_Flowers = 12,
        scn_ConnectTheDots = 13,
        scn_AlphabetWriting = 14,
        scn_CursiveWriting = 15,
        scn_AlphabetsSwarHindi = 16,
        scn_AlphabetsConsonentsHindi = 17,
        scn_WordsHindi = 18,
        scn_DaysOfWeek = 19,
        scn_MonthsCalendar = 20,
        scn_CategoryMax = 21,  // the count, not a category
    };

    enum class eActivityType : int32_t {
        act_VoiceGame = 0,
        act_MatchingGame = 1,
        act_SelectFromOptions = 2,
        act_CategoryMax = 3,
    };

    enum class eSubActivityType : int32_t {
        actSub_Animals = 0,
        actSub_DomesticAnimal = 1,
        actSub_WildAnimal = 2,
        actSub_Birds = 3,
        act_SelectFromOptions = 4,
        actSub_Numbers1to50 = 5,
        actSub_Numbers51to100 = 6,
        actSub_HindiVowels = 7,
        actSub_HindiConsonents = 8,
        act_CategoryMax = 9,
    };
};

// What a scene is opened with: the learning category, the activity and its variant the child
// chose on the way there (the values a fresh app state has until a choice is made). The scene
// table hands it to the scene's builder, which hands it on to its catalogue and controller.
struct SceneContext {
    SceneTypes::eSceneType category = SceneTypes::eSceneType::scn_Numbers;
    SceneTypes::eActivityType activity = SceneTypes::eActivityType::act_VoiceGame;
    SceneTypes::eSubActivityType subActivity = SceneTypes::eSubActivityType::actSub_Numbers51to100;
};

constexpr int32_t toInt(SceneTypes::eSceneType v) {
    return static_cast<int32_t>(v);
}
constexpr int32_t toInt(SceneTypes::eActivityType v) {
    return static_cast<int32_t>(v);
}
constexpr int32_t toInt(SceneTypes::eSubActivityType v) {
    return static_cast<int32_t>(v);
}

}  // namespace pipoca::game
