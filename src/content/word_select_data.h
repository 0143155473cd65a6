// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content of the selection games: letters with two words each (words by letter), and for
// the picture categories a title picture, an option picture and an option voice per item.
// It fixes its category and counts when it is created (before the scene's manager starts) and
// answers lookups by index from then on, for that category and in the language current at each
// call. An index outside an array gives none (a null picture or clip, an empty name).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/scene_types.h"
#include "content/lookup.h"
#include "platform/object.h"

namespace pipoca::game {

class WordSelectData : public platform::Component {
  public:
    // One category's questions and options: the title pictures (a question each) with their
    // spoken names, and the options' looks, names and voices, aligned by index.
    struct Items {
        std::vector<SpriteRef> titles;
        std::vector<Clip> titleVoices, titleVoicesPor;  // empty: titles are not spoken
        std::vector<SpriteRef> options;                 // empty: names only
        std::vector<SpriteRef> optionsPor;              // empty: one look in both languages
        std::vector<std::string> names, namesPor;       // empty: the words' names stand
        std::vector<Clip> voices, voicesPor;
        Clip intro, introPor;  // the letters' own introduction
    };
    static constexpr size_t kCategoryCount = 7;
    // The rows of `categories()`, in its order.
    std::array<Items, kCategoryCount> items;
    // The items of a category, or null when the catalogue does not serve it.
    Items* itemsOf(SceneTypes::eSceneType scene);

    std::vector<Clip> selectIntroVOs;
    std::vector<Clip> selectIntroVOs_Por;

    int32_t numOfRounds = 0;
    int32_t numOfItems = 0;
    SceneTypes::eSceneType currentSceneType = SceneTypes::eSceneType::scn_Numbers;

    // What the scene was opened with; its builder sets it before the catalogue wakes.
    SceneContext openedWith;
    // Fixes the category it was opened with (numbers while the developer switch is on) and
    // sets the counts from the category's arrays; a category it does not serve keeps them.
    void awake() override;

    // The letter's spoken name, in the alphabets only; none elsewhere.
    Clip GetTitleVO(int32_t id);
    Clip GetIntroVO();
    // The title picture. Logs "get Alphabet" first, on every call.
    SpriteRef GetAlphabetSprite(int32_t index);
    // The option picture; none in shapes, whose options are names.
    SpriteRef GetItemSprite(int32_t index);
    std::string GetItemName(int32_t index);
    Clip GetItemVO(int32_t index);

    // The category a catalogue opened with `opened` serves (its category, or numbers while the
    // developer switch is on): the loader decodes only its voices.
    static SceneTypes::eSceneType servedCategory(const SceneContext& opened);
    // True for the categories the catalogue has content for.
    static bool serves(SceneTypes::eSceneType scene);

    // Which of a category's arrays its question and option counts are the lengths of.
    enum class Count { Titles, Options, Names };
    // One category the catalogue serves: its row of `items`, what it counts by, its
    // introduction, and the names of its fields in the catalogue file (null: it has no such
    // field). The lookups, the counts and the loader all read these rows.
    struct Category {
        SceneTypes::eSceneType scene;
        size_t row;
        int32_t slot;           // introduction slot; -1: `intro` and `introPor`
        int32_t itemsPerRound;  // the letters' two words each
        Count rounds, items;
        const char* titles;
        const char* titleVoices;
        const char* titleVoicesPor;
        const char* options;
        const char* optionsPor;
        const char* names;
        const char* namesPor;
        const char* voices;
        const char* voicesPor;
        const char* intro;
        const char* introPor;
    };
    static std::span<const Category> categories();
    // The row of a category, or null when the catalogue does not serve it.
    static const Category* categoryOf(SceneTypes::eSceneType scene);

    // The length of the array `count` names in the row.
    size_t countOf(const Category& c, Count count) const;

    // Filled by the loader; a short category wakes with no questions and no options.
    ShortCategories<> shortCategories;

  private:
    const Category* served() const { return categoryOf(currentSceneType); }
    Clip introSlot(int32_t slot) const;
};

}  // namespace pipoca::game
