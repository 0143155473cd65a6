// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The matching catalogue of the two matching scenes: for every category that has a matching
// activity, the pictures of the left-hand (base) side, the pictures or written names of the
// right-hand (match) side, the spoken names, and one introduction voice per category.
// It fixes its category and item count when it is created, before any manager of the scene
// starts; lookups pick the language at each call. An index outside an array gives none
// (a null picture or clip, an empty name), so a short array can never crash the game.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/scene_types.h"
#include "content/lookup.h"
#include "platform/object.h"

namespace pipoca::game {

class MatchGameData : public platform::Component {
  public:
    using Clip = game::Clip;
    using SpriteRef = game::SpriteRef;

    std::vector<SpriteRef> alphabetsBaseSprites, alphabetsMatchSprites;
    std::vector<Clip> alphabetsVO, alphabetsVO_Por;
    std::vector<SpriteRef> countBaseSprites, countMatchSprites;
    std::vector<Clip> countVO, countVO_Por;
    std::vector<SpriteRef> colorBaseSprites, colorMatchSprites;
    std::vector<Clip> colorsVO, colorsVO_Por;
    std::vector<SpriteRef> animalBaseSprites, animalMatchSprites;
    std::vector<Clip> animalBaseVO, animalMatchVO, animalBaseVO_Por, animalMatchVO_Por;
    std::vector<SpriteRef> shapeBaseSprites, shapeSideCountMatchSprites;
    std::vector<Clip> shapesVO, shapesVO_Por;
    // The number of sides each sides card shows, said (in the order of the "sides" list).
    std::vector<Clip> shapeSidesVO, shapeSidesVO_Por;
    SpriteRef fruitsAvocadoSprite;  // fruit item 3 in Portuguese
    std::vector<SpriteRef> fruitsBaseSprites;
    std::vector<std::string> fruitsMatchNames, fruitsMatchNames_por;
    std::vector<Clip> fruitsVO, fruitsVO_Por;
    std::vector<SpriteRef> vegBaseSprites;
    std::vector<std::string> vegMatchNames, vegMatchNames_por;
    std::vector<Clip> vegVO, vegVO_Por;
    std::vector<SpriteRef> flowersBaseSprites;
    std::vector<std::string> flowersMatchNames, flowersMatchNames_por;
    std::vector<Clip> flowersVO, flowersVO_Por;
    std::vector<SpriteRef> bodypartsBaseSprites;
    std::vector<std::string> bodypartsMatchNames, bodypartsMatchNames_por;
    std::vector<Clip> bodypartsVO, bodypartsVO_Por;

    int32_t numOfItems = 0;
    SceneTypes::eSceneType currentSceneType = SceneTypes::eSceneType::scn_Numbers;
    std::vector<Clip> matchIntroVOs, matchIntroVOs_Por;

    // What the scene was opened with; its builder sets it before the catalogue wakes.
    SceneContext openedWith;
    // Copies the category it was opened with (numbers when the developer switch is on) and
    // counts its items.
    void awake() override;

    Clip GetIntroVO();
    SpriteRef GetBaseSprite(int32_t index);   // logs "get Sprite"
    SpriteRef GetMatchSprite(int32_t index);  // logs "get Match Sprite"; none for names
    std::string GetMatchText(int32_t index);  // logs "get Match String"; empty for pictures
    Clip GetAudioClip(int32_t index);
    Clip GetMatchAudioClip(int32_t index);  // animals only: the young one's name

    // The category a catalogue opened with `opened` serves (the developer switch included).
    static SceneTypes::eSceneType servedCategory(const SceneContext& opened);
    // The category's entry in the introduction arrays (0 for a category not served).
    static int32_t introSlot(SceneTypes::eSceneType scene);
    // Whether the right-hand side of the category shows written names.
    static bool isTextCategory(SceneTypes::eSceneType scene);

    template <class T>
    using Field = CatalogueField<MatchGameData, std::vector<T>>;
    // One category the catalogue serves: the arrays that hold it and its introduction slot.
    // The lookups, the introduction and the loader all read these rows.
    struct Category {
        SceneTypes::eSceneType scene;
        int32_t slot;
        Field<SpriteRef> base;
        Field<SpriteRef> match;  // null: names
        Field<std::string> names;
        Field<std::string> namesPor;
        Field<Clip> voices;
        Field<Clip> voicesPor;
        Field<Clip> matchVoices;  // null: no second voice
        Field<Clip> matchVoicesPor;
    };
    static std::span<const Category> categories();
    // The row of a category, or null when the catalogue does not serve it.
    static const Category* categoryOf(SceneTypes::eSceneType scene);

    // Filled by the loader; a short category wakes with no items.
    ShortCategories<> shortCategories;

  private:
    const Category* served() const { return categoryOf(currentSceneType); }
};

}  // namespace pipoca::game
