// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The matching catalogue of the two matching scenes: for every category that has a matching
// activity, the pictures of the left-hand (base) side, the pictures or written names of the
// right-hand (match) side, the spoken names, and one introduction voice per category.
// It fixes its category and item count when it is created, before any manager of the scene
// starts; lookups pick the language at each call. An index outside an array gives none
// (a null picture or clip, an empty name), so a short array can never crash the game.

#include <array>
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

    SpriteRef fruitsAvocadoSprite;  // fruit item 3 in Portuguese

    // One category's pairs, aligned by index: the left-hand picture, its match (a picture or
    // a written name) and their voices.
    struct Items {
        std::vector<SpriteRef> base;
        std::vector<SpriteRef> match;  // empty where the match side shows names
        std::vector<std::string> names, namesPor;
        std::vector<Clip> voices, voicesPor;
        std::vector<Clip> matchVoices, matchVoicesPor;  // the match side's own, where it has one
    };
    static constexpr size_t kCategoryCount = 9;
    // By introduction slot, the rows of `categories()`.
    std::array<Items, kCategoryCount> items;
    // The items of a category, or null when the catalogue does not serve it.
    Items* itemsOf(SceneTypes::eSceneType scene);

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

    // One category the catalogue serves: its introduction slot (and row of `items`) and the
    // names of its fields in the catalogue file (null: the category has no such field). The
    // lookups, the introduction and the loader all read these rows.
    struct Category {
        SceneTypes::eSceneType scene;
        int32_t slot;
        const char* base;
        const char* match;  // null: names
        const char* names;
        const char* namesPor;
        const char* voices;
        const char* voicesPor;
        const char* matchVoices;  // null: no second voice
        const char* matchVoicesPor;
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
