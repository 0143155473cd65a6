// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content of the selection games: letters with two words each (words by letter), and for
// the picture categories a title picture, an option picture and an option voice per item.
// It fixes its category and counts when it is created (before the scene's manager starts) and
// answers lookups by index from then on, for that category and in the language current at each
// call. An index outside an array gives none (a null picture or clip, an empty name).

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
    std::vector<SpriteRef> alphabetsSprites;
    std::vector<Clip> alphabetsVO;
    std::vector<Clip> alphabetsVO_Por;
    Clip alphabetStartsWithVO;
    Clip alphabetStartsWithVO_Por;

    std::vector<SpriteRef> numberSprites;
    std::vector<SpriteRef> countItemSprites;
    std::vector<Clip> countItemsVO;
    std::vector<Clip> countItemsVO_Por;

    std::vector<SpriteRef> colorSprites;
    std::vector<SpriteRef> colorItemSprites;
    std::vector<Clip> colorsVO;
    std::vector<Clip> colorsVO_Por;

    std::vector<SpriteRef> fruitColorSprites;
    std::vector<SpriteRef> fruitItemSprites;
    std::vector<Clip> fruitcolorVO;
    std::vector<Clip> fruitcolorVO_Por;

    std::vector<SpriteRef> vegColorSprites;
    std::vector<SpriteRef> vegItemSprites;
    std::vector<Clip> vegcolorVO;
    std::vector<Clip> vegcolorVO_Por;

    std::vector<SpriteRef> flowerColorSprites;
    std::vector<SpriteRef> flowerItemSprites;
    std::vector<Clip> flowercolorVO;
    std::vector<Clip> flowercolorVO_Por;

    std::vector<SpriteRef> itemSprites_por;
    std::vector<SpriteRef> itemSprites;
    std::vector<std::string> itemNames;
    std::vector<std::string> itemNames_por;
    std::vector<Clip> itemsVO;
    std::vector<Clip> itemsVO_Por;

    std::vector<SpriteRef> shapesSprites;
    std::vector<std::string> shapesNames;
    std::vector<std::string> shapesNames_por;
    std::vector<Clip> shapesVO;
    std::vector<Clip> shapesVO_Por;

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
    template <class T>
    using Field = CatalogueField<WordSelectData, std::vector<T>>;
    // One category the catalogue serves: the arrays that hold it, what it counts by and its
    // introduction. The lookups, the counts and the loader all read these rows.
    struct Category {
        SceneTypes::eSceneType scene;
        int32_t slot;           // introduction slot; -1: `intro` and `introPor`
        int32_t itemsPerRound;  // the letters' two words each
        Count rounds, items;
        Field<SpriteRef> titles;
        Field<Clip> titleVoices, titleVoicesPor;  // null: titles are not spoken
        Field<SpriteRef> options;                 // null: names only
        Field<SpriteRef> optionsPor;              // null: one look in both languages
        Field<std::string> names, namesPor;       // null: the words' names stand
        Field<Clip> voices, voicesPor;
        CatalogueField<WordSelectData, Clip> intro, introPor;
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
