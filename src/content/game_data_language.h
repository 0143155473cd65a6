// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter and number catalogue of the show-letters, Hindi and letter-writing scenes: the
// alphabet's pictures and its letter names in both languages, the digit pictures, the picture
// of 100 and every number spoken in both languages. It copies the category from the app state
// when it is created (before any manager of the scene starts), fixes numOfItems and
// VO_IntroToGame for letters and numbers, and answers lookups by index from then on; voice
// lookups pick the language at each call. An index outside its array, or a category the
// catalogue does not serve (the Hindi ones among them), yields none.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "app/scene_types.h"
#include "content/lookup.h"
#include "platform/object.h"

namespace pipoca::game {

class GameDataLanguageScript : public platform::Component {
  public:
    Clip VO_IntroToGame;
    int32_t numOfItems = 0;
    SpriteRef number100Sprite;

    // One kind of item (the letters, the numbers), aligned by index.
    struct Items {
        std::vector<SpriteRef> sprites;  // numbers: index d is the digit d
        std::vector<Clip> voices;        // numbers: indexed by the number's value
        std::vector<Clip> voicesPor;
        Clip intro, introPor;
    };
    static constexpr size_t kLetters = 0, kNumbers = 1;
    // By kind, the rows of `categories()`.
    std::array<Items, 2> items;
    Items& letters() { return items[kLetters]; }
    Items& numbers() { return items[kNumbers]; }

    // What the scene was opened with; its builder sets it before the catalogue wakes.
    SceneContext openedWith;
    // Copies the category it was opened with; fixes numOfItems and VO_IntroToGame.
    void awake() override;

    // Letters only, below numOfItems. Logs "get Sprite" on every call.
    SpriteRef GetAlphabetSprite(int32_t index);
    // Letters below numOfItems, or the digit picture in the numbers category. Logs "get Sprite".
    SpriteRef GetSprite(int32_t index);
    // Numbers only: number100Sprite for 100, else the digit picture. No log line.
    SpriteRef GetNumberSprite(int32_t num);
    // The letter (alphabet and writing scenes) or number voice in the language of this call.
    // Logs "index is " and the index first, on every call.
    Clip GetAudioClip(int32_t index);
    // Letters only: the English letter name, whatever the language.
    Clip GetLetterAudioClip(int32_t index);

    SceneTypes::eSceneType category() const { return currentSceneType; }

    // One kind of item the catalogue serves (letters, numbers): its row of `items`, the names
    // of its fields in the catalogue file and the scenes that speak its voices. The lookups,
    // the introduction and the loader all read these rows.
    struct Category {
        SceneTypes::eSceneType scene;  // the scene that shows its pictures and introduction
        std::span<const SceneTypes::eSceneType> speakers;  // the scenes that speak its voices
        bool countBound;                                   // GetSprite stops at numOfItems
        int32_t minPictures;                               // the whole alphabet, or the ten digits
        int32_t minVoices;  // 0: one per picture; numbers are spoken by value, up to 100
        size_t row;
        const char* sprites;
        const char* voices;
        const char* voicesPor;
        const char* intro;
        const char* introPor;
    };
    static std::span<const Category> categories();
    // The row whose pictures `scene` shows, or null.
    static const Category* shownBy(SceneTypes::eSceneType scene);
    // The row whose voices `scene` speaks, or null.
    static const Category* spokenBy(SceneTypes::eSceneType scene);

    // Filled by the loader; a short category wakes with no items and no introduction.
    ShortCategories<> shortCategories;

  private:
    SceneTypes::eSceneType currentSceneType = SceneTypes::eSceneType::scn_Numbers;
};

}  // namespace pipoca::game
