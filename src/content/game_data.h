// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item catalogue of the identify-objects game: for every category it can run, the items'
// pictures, voices and names in both languages, and one introduction voice per category.
// It fixes its category, item count and introduction voice when it is created (before any
// manager of the scene starts) and answers lookups by item index from then on. Lookups pick
// the language at each call. An index outside the array gives none (a null picture or clip,
// an empty name), so a short array can never crash the game.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/scene_types.h"
#include "content/lookup.h"
#include "platform/object.h"

namespace pipoca::game {

class GameDataScript : public platform::Component {
  public:
    Clip VO_IntroToGame;
    std::vector<Clip> CategoryIntroVoiceOvers;
    std::vector<Clip> CategoryIntroVoiceOvers_Por;

    std::vector<SpriteRef> alphabetsCapitalSprites;
    std::vector<Clip> alphabetVoiceOvers;

    int32_t maxNumberCount = 0;
    std::vector<SpriteRef> numberSprites;  // index d: the digit d
    std::vector<Clip> numberVoiceOvers;    // indexed by the number's value
    SpriteRef number100Sprite;

    std::vector<SpriteRef> colorSprites;
    std::vector<Clip> colorVoiceOvers;
    std::vector<std::string> colorNames;
    std::vector<Clip> colorVoiceOvers_Por;
    std::vector<std::string> colorNames_Por;

    std::vector<SpriteRef> comHelpersSprites;
    std::vector<Clip> comHelpersVoiceOvers;
    std::vector<std::string> comHelpersNames;
    std::vector<Clip> comHelpersVoiceOvers_Por;
    std::vector<std::string> comHelpersNames_Por;

    std::vector<SpriteRef> bodypartsSprites;
    std::vector<Clip> bodypartsVoiceOvers;
    std::vector<std::string> bodypartsNames;
    std::vector<Clip> bodypartsVoiceOvers_Por;
    std::vector<std::string> bodypartsNames_Por;

    std::vector<SpriteRef> flowersSprites;
    std::vector<Clip> flowersVoiceOvers;
    std::vector<std::string> flowersNames;
    std::vector<Clip> flowersVoiceOvers_Por;
    std::vector<std::string> flowersNames_Por;

    std::vector<SpriteRef> vegSprites;
    std::vector<Clip> vegVoiceOvers;
    std::vector<std::string> vegNames;
    std::vector<Clip> vegVoiceOvers_Por;
    std::vector<std::string> vegNames_Por;

    std::vector<SpriteRef> wildAnimalsSprites;
    std::vector<Clip> wildAnimalsVoiceOvers;
    std::vector<std::string> wildAnimalsNames;
    std::vector<Clip> wildAnimalsVoiceOvers_por;  // lower-case, as authored
    std::vector<std::string> wildAnimalsNames_Por;

    std::vector<SpriteRef> domesticAnimalsSprites;
    std::vector<Clip> domesticAnimalsVoiceOvers;
    std::vector<std::string> domesticAnimalsNames;
    std::vector<Clip> domesticAnimalsVoiceOvers_Por;
    std::vector<std::string> domesticAnimalsNames_Por;

    std::vector<SpriteRef> birdSprites;
    std::vector<Clip> birdVoiceOvers;
    std::vector<std::string> birdNames;
    std::vector<Clip> birdVoiceOvers_Por;
    std::vector<std::string> birdNames_Por;

    SpriteRef fruitAvocadoSprite;  // fruit item 3 in Portuguese
    std::vector<SpriteRef> fruitsSprites;
    std::vector<Clip> fruitsVoiceOvers;
    std::vector<std::string> fruitsNames;
    std::vector<Clip> fruitsVoiceOvers_Por;
    std::vector<std::string> fruitsNames_Por;

    std::vector<SpriteRef> shapesSprites;
    std::vector<Clip> shapesVoiceOvers;
    std::vector<std::string> shapesNames;
    std::vector<Clip> shapesVoiceOvers_Por;
    std::vector<std::string> shapesNames_Por;

    int32_t numOfItems = 0;
    SceneTypes::eSceneType currentSceneType = SceneTypes::eSceneType::scn_Numbers;
    SceneTypes::eSubActivityType currentSubActivityType =
        SceneTypes::eSubActivityType::actSub_Numbers51to100;

    // What the scene was opened with; its builder sets it before the catalogue wakes.
    SceneContext openedWith;
    // Copies the category and sub-activity it was opened with and fixes numOfItems and
    // VO_IntroToGame.
    void awake() override;

    // Logs "get Sprite" first, on every call.
    SpriteRef GetSprite(int32_t index);
    // Numbers only: number100Sprite for 100, else the digit picture; none elsewhere.
    SpriteRef GetNumberSprite(int32_t num);
    // Logs "index is " and the index first, on every call.
    Clip GetAudioClip(int32_t index);
    // Empty for letters and numbers; none (nullopt) for a category the catalogue does not serve.
    std::optional<std::string> getName(int32_t index);

    // The introduction slot of a category (0 to 11), or -1 when it is not served.
    static int32_t introSlot(SceneTypes::eSceneType scene, SceneTypes::eSubActivityType sub);

    template <class T>
    using Field = CatalogueField<GameDataScript, std::vector<T>>;
    // One category the catalogue serves: the arrays that hold it and its introduction slot.
    // The lookups, the introduction and the loader all read these rows.
    struct Category {
        SceneTypes::eSceneType scene;
        bool anySub;  // false: only for `sub`
        SceneTypes::eSubActivityType sub;
        int32_t slot;
        Field<SpriteRef> sprites;
        Field<Clip> voices;
        Field<Clip> voicesPor;  // null: `voices` speak in both languages
        Field<std::string> names;
        Field<std::string> namesPor;
    };
    static std::span<const Category> categories();
    // The row of a category, or null when the catalogue does not serve it.
    static const Category* categoryOf(SceneTypes::eSceneType scene,
                                      SceneTypes::eSubActivityType sub);

    // Filled by the loader, by introduction slot; a short category wakes with no items.
    ShortCategories<int32_t> shortSlots;
    // Whether the category it woke with is one of those.
    bool servesShort() const {
        const Category* s = served();
        return s && shortSlots.has(s->slot);
    }

  private:
    const Category* served() const { return categoryOf(currentSceneType, currentSubActivityType); }
};

}  // namespace pipoca::game
