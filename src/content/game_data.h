// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item catalogue of the identify-objects game: for every category it can run, the items'
// pictures, voices and names in both languages, and one introduction voice per category.
// It fixes its category, item count and introduction voice when it is created (before any
// manager of the scene starts) and answers lookups by item index from then on. Lookups pick
// the language at each call. An index outside the array gives none (a null picture or clip,
// an empty name), so a short array can never crash the game.

#include <array>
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

    int32_t maxNumberCount = 0;
    SpriteRef number100Sprite;
    SpriteRef fruitAvocadoSprite;  // fruit item 3 in Portuguese

    // One category's items, aligned by index: item i is sprites[i], voices[i], names[i].
    struct Items {
        std::vector<SpriteRef> sprites;  // numbers: index d is the digit d
        std::vector<Clip> voices;        // numbers: indexed by the number's value
        std::vector<Clip> voicesPor;     // empty where `voices` speak in both languages
        std::vector<std::string> names;  // empty for letters and numbers
        std::vector<std::string> namesPor;
    };
    static constexpr size_t kSlots = 12;
    static constexpr size_t kNumbersSlot = 1;
    // By introduction slot (0 alphabets ... 11 shapes, the slots of `categories()`).
    std::array<Items, kSlots> items;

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

    // One category the catalogue serves: its introduction slot (and row of `items`) and the
    // names of its fields in the catalogue file (null: the category has no such field). The
    // lookups, the introduction and the loader all read these rows.
    struct Category {
        SceneTypes::eSceneType scene;
        bool anySub;  // false: only for `sub`
        SceneTypes::eSubActivityType sub;
        int32_t slot;
        const char* sprites;
        const char* voices;
        const char* voicesPor;  // null: `voices` speak in both languages
        const char* names;
        const char* namesPor;
    };
    static std::span<const Category> categories();
    // The row of a category, or null when the catalogue does not serve it.
    static const Category* categoryOf(SceneTypes::eSceneType scene,
                                      SceneTypes::eSubActivityType sub);
    // The items of a category, or null when the catalogue does not serve it.
    Items* itemsOf(SceneTypes::eSceneType scene, SceneTypes::eSubActivityType sub);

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
