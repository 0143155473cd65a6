// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Hindi words scene: a sunset, the letter on a big card and the word beside it (tap either
// to hear it), the shared bar with the title, and the paging buttons at the bottom corners.
// While the catalogue has no Hindi words the cards give way to a "coming soon" card.

#include <string>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/texts.h"
#include "content/game_data_language_loader.h"
#include "games/showtell/hindi_words.h"
#include "games/showtell/show_letters_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

constexpr Vec2 kLetterPos{-220, -10};
constexpr Vec2 kLetterSize{330, 350};
constexpr Vec2 kWordPos{230, -10};
constexpr Vec2 kWordSize{400, 350};

GameObject* makeCardButton(Scene& s, GameObject* canvas, const std::string& name, Vec2 pos,
                           Vec2 size, Color outline) {
    GameObject* card = ui::makeCard(s, canvas, name, pos, size, palette::cream, 44);
    auto* look = card->getComponent<Image>();
    look->outlineWidth = 9;
    look->outlineColor = outline;
    ui::buttonOf(card);
    return card;
}

}  // namespace

void buildHindiWordsScene(Scene& s, const SceneContext& opened) {
    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    ui::makeBackdrop(s, back, ui::Backdrop::Sunset);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);

    // The catalogue comes first so that it is ready before the manager starts.
    auto* data = s.createObject("GameData")->addComponent<GameDataLanguageScript>();
    data->openedWith = opened;
    loadGameDataLanguage(*data, opened.category);

    auto* manager = s.createObject("GameManager")->addComponent<HindiWordsManager>();
    manager->gameData = data;
    manager->clickSFX = Assets::clip("sfx/click.ogg");

    GameObject* letter =
        makeCardButton(s, canvas, "Letter", kLetterPos, kLetterSize, palette::purple);
    GameObject* letterImage = s.createUI("LetterImage", letter);
    letterImage->rect().sizeDelta = {260, 260};
    manager->HindiAlphabetSprite = letterImage->addComponent<Image>();
    manager->HindiAlphabetSprite->preserveAspect = true;
    manager->HindiAlphabetSprite->raycastTarget = false;
    GameBar::onClick(letter, [manager] { manager->OnLetterClick(); });

    GameObject* word = makeCardButton(s, canvas, "Word", kWordPos, kWordSize, palette::teal);
    ui::makeEmoji(s, word, "Speaker", "\xF0\x9F\x94\x8A", 110, {0, 0});
    GameBar::onClick(word, [manager] { manager->OnWordClick(); });

    // Nothing to show or say yet: a friendly card instead of two empty ones.
    if (data->numOfItems <= 0) {
        letter->SetActive(false);
        word->SetActive(false);
        placeComingSoonCard(s, canvas);
    }

    GameBarOptions bar;
    bar.next = true;
    bar.previous = true;
    bar.previousColor = palette::green;
    bar.title = text("hindi_words.title");
    GameBar parts = placeGameBar(s, canvas, bar);
    bindHomeAndBack(parts, manager);
    GameBar::onClick(parts.next, [manager] { manager->ShowNextWord(); });
    manager->nextButton = parts.next;

    GameBar::onClick(parts.previous, [manager] { manager->ShowPrevWord(); });
    manager->prevButton = parts.previous;
}

}  // namespace pipoca::game
