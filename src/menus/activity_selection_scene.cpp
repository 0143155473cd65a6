// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene "activityselectionscreen": the picked category's name on a ribbon, a back
// button, and a centred row of up to four big activity cards with thumbnails and labels.

#include "app/game_bar.h"
#include "app/texts.h"
#include "content/lookup.h"
#include "menus/activity_selection.h"
#include "menus/menu_content.h"
#include "menus/menu_look.h"
#include "menus/menu_scenes.h"
#include "menus/menu_voice.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

// Ties three things together: the longest row of the catalogue, the thumbnails guaranteed by the
// loader, and the card colours below. Raising it needs a colour for each new card and a wider row.
constexpr int kButtons = 4;
constexpr Vec2 kCardSize{270, 390};

// Builds a card with an empty picture and label; the screen's start() fills them in and decides
// whether the card is shown.
GameObject* makeActivityButton(Scene& s, GameObject* row, int i, Color color) {
    GameObject* card =
        ui::makeCard(s, row, "GameButton" + std::to_string(i), {0, 0}, kCardSize, color, 34);
    GameObject* thumb = ui::makePicture(s, card, "Thumbnail", nullptr, {0, 62}, {240, 240});
    GameObject* label = ui::makeLabel(s, card, "Label", "", 32, {0, -125}, {kCardSize.x - 24, 104});
    // The label is 246 wide (270 - 24), so its font may range from 20 to 34 to suit short and long
    // names.
    auto* fit = label->addComponent<FitText>();
    fit->maxFontSize = 34;
    fit->minFontSize = 20;

    auto* script = card->addComponent<GameButtonScript>();
    script->thumbnail = thumb->getComponent<platform::Image>();
    // The handler holds a plain pointer to a script on the same card as the button that calls it.
    ui::buttonOf(card)->onClick.push_back([script] { script->OnClick(); });

    // Each card starts 0.08 later than the one before: delays of 0, 0.08, 0.16 and 0.24 from left
    // to right.
    ui::popIn(card, 0.45f, 0.3f).delay(0.08f * static_cast<float>(i));
    return card;
}

}  // namespace

void buildActivitySelectionScene(Scene& s, const SceneContext& opened) {
    const MenuContent menu = MenuContent::load();

    GameObject* controller = s.createObject("ActivitySelectionController");
    auto* screen = controller->addComponent<ActivitySelectionSceneScript>();
    screen->category = opened.category;
    screen->clickSFX = Assets::clip("sfx/click.ogg");
    loadActivityContent(*screen);

    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    ui::makeBackdrop(s, back, ui::Backdrop::Playroom);
    GameObject* canvas = ui::makeCanvas(s, "ActivityCanvas", 1);

    // The ribbon with the category's picture and name.
    GameObject* ribbon =
        ui::makeCard(s, canvas, "TitleRibbon", {0, 272}, {640, 120}, palette::purple, 60);
    GameObject* picture =
        ui::makePicture(s, ribbon, "CategoryPicture", nullptr, {-250, 0}, {100, 100});
    GameObject* title =
        ui::makeLabel(s, ribbon, "Title", "", 60, {50, 0}, {470, 100}, Color::white(), 6);
    auto* fit = title->addComponent<FitText>();
    fit->maxFontSize = 60;
    fit->minFontSize = 30;
    auto* heading = controller->addComponent<ActivityTitleScript>();
    heading->category = opened.category;
    heading->title = title->getComponent<platform::Text>();
    heading->picture = picture->getComponent<platform::Image>();
    heading->categorySprites = menu.menuButtonSprites;
    heading->categoryNames = menu.buttonNames;
    heading->categoryNames_por = menu.buttonNames_por;
    // A child who cannot read taps the ribbon to hear the category's name again.
    ui::buttonOf(ribbon)->onClick.push_back(
        [names = menu.buttonVOs, namesPor = menu.buttonVOs_Por, category = opened.category] {
            sayMenuVoice(itemOrNone(currentLanguage().column ? namesPor : names, toInt(category)));
        });

    // The shared bar's back button: the same place and size as in every game.
    GameBarOptions bar;
    bar.home = false;
    bindHomeAndBack(placeGameBar(s, canvas, bar), screen);

    GameObject* row = s.createUI("ActivityRow", canvas);
    ui::place(row, {0.5f, 0.5f}, {0, -70}, {1240, kCardSize.y});
    row->addComponent<CentredRow>()->spacing = 34;
    const Color colors[kButtons] = {palette::blue, palette::pink, palette::green, palette::orange};
    for (int i = 0; i < kButtons; ++i)
        screen->GameButtons.push_back(makeActivityButton(s, row, i, colors[i]));
}

}  // namespace pipoca::game
