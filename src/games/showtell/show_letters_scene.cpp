// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The show-letters scene: a playroom (letters), a meadow (numbers) or a sunset (Hindi) behind a
// row of five big cards standing on a shelf; each card springs in from the left when its turn
// comes. The shared bar carries home, back and the title; the paging buttons sit at the bottom
// corners and a row of dots shows which set is on screen.

#include <string>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/texts.h"
#include "content/game_data_language_loader.h"
#include "games/showtell/show_letters.h"
#include "games/showtell/show_letters_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

using SceneType = SceneTypes::eSceneType;
using Sub = SceneTypes::eSubActivityType;

constexpr int kSlots = 5;
constexpr Vec2 kCardSize{212, 244};
constexpr float kCardSpacing = 242;
constexpr float kCardsY = -6;
constexpr float kPicture = 192;
constexpr float kDigit = 146;
constexpr float kDigitOffset = 47;
constexpr float kDotsY = -262;
constexpr float kTitleWidth = 640;

// Follows the manager for the look alone: lights the dot of the set on screen and centres the
// row on the cards a set fills (the last alphabet set holds one letter). It runs after the
// manager each frame and only moves the row while its cards are still hidden.
class ShowLettersLookScript : public platform::Component {
  public:
    ShowLettersGameManager* manager = nullptr;
    GameObject* row = nullptr;
    std::vector<Image*> dots;

    void lateUpdate() override {
        if (!manager) return;
        for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
            bool on = i == manager->currentSet;
            dots[i]->color = on ? palette::orange : Color::white().withAlpha(0.85f);
            float size = on ? 30.0f : 20.0f;
            dots[i]->gameObject()->setSizeDelta({size, size});
        }
        int filled = manager->numOptionsToFill;
        if (row && filled > 0 && filled != centredOn_) {
            float shift = (kSlots - filled) * kCardSpacing / 2;
            row->setAnchoredPosition({shift, 0});
            centredOn_ = filled;
        }
    }

  private:
    int centredOn_ = -1;
};

// The card of slot k: the root carries the tap, the pop-in and the tap answer; the face under
// it carries the look and squashes on a press. Keeping the press off the root means a press
// held while the card pops in can never leave it at the wrong size.
struct SlotParts {
    GameObject* root;
    GameObject* face;
};

SlotParts makeSlot(Scene& s, GameObject* row, int k) {
    float x = (static_cast<float>(k) - (kSlots - 1) / 2.0f) * kCardSpacing;
    // A gentle wave, so the row reads as a line of friends rather than a table.
    Vec2 home{x, kCardsY + ((k % 2) ? 14.0f : -6.0f)};
    GameObject* root = s.createUI("Slot" + std::to_string(k), row);
    root->rect().anchoredPosition = home;
    root->rect().sizeDelta = kCardSize;

    GameObject* face = ui::makeCard(s, root, "Face", {0, 0}, kCardSize, palette::cream, 40);
    auto* card = face->getComponent<Image>();
    card->outlineWidth = 9;
    const Color colors[kSlots] = {palette::orange, palette::green, palette::blue, palette::pink,
                                  palette::purple};
    card->outlineColor = colors[k];
    ui::shape(s, face, "Disc", ImageShape::Ellipse, {0, 4}, {190, 190}, colors[k].withAlpha(0.18f));

    Button* button = ui::buttonOf(root);
    button->squashOnPress = false;
    button->onPointerDown.push_back([face](const platform::PointerEvent&) {
        face->setLocalScale({0.92f, 0.92f, 1});
    });
    button->onPointerUp.push_back([face](const platform::PointerEvent&) {
        face->setLocalScale({1, 1, 1});
    });

    // Springs up from nothing while sliding in from the left.
    ui::tween(root, ids::kSlideInFromLeft, TweenProperty::Scale, Vec3{0, 0, 1}, Vec3{1, 1, 1},
              0.55f)
        .ease(Ease::OutBack)
        .autoPlay(false);
    ui::tween(root, ids::kSlideInFromLeft, TweenProperty::AnchoredPosition, home - Vec2{150, 0},
              home, 0.55f)
        .ease(Ease::OutCubic)
        .autoPlay(false);
    // A tap that is answered: a quick hop.
    ui::pulse(root, ids::kClick, 1.1f, 0.12f, 2).autoPlay(false);
    return {root, face};
}

Image* picture(Scene& s, GameObject* face, const char* name, Vec2 pos, float size) {
    GameObject* o = s.createUI(name, face);
    o->rect().anchoredPosition = pos;
    o->rect().sizeDelta = {size, size};
    auto* img = o->addComponent<Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// The previous button pops in with the same id as the bar's next button.
GameObject* addPrevPop(GameObject* prev, const std::string& popId) {
    ui::tween(prev, popId, TweenProperty::Scale, Vec3{0, 0, 1}, Vec3{1, 1, 1}, 0.45f)
        .ease(Ease::OutBack)
        .autoPlay(false);
    return prev;
}

std::string hindiTitle(Sub sub) {
    if (sub == Sub::actSub_HindiConsonents) return text("letters.title.hindi_consonants");
    return text("letters.title.hindi_vowels");
}

}  // namespace

void buildShowLettersScene(Scene& s, const SceneContext& opened) {
    SceneType category = opened.category;
    bool numbers = category == SceneType::scn_Numbers;
    bool letters = category == SceneType::scn_Alphabets;

    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    ui::makeBackdrop(
        s, back,
        letters ? ui::Backdrop::Playroom : (numbers ? ui::Backdrop::Meadow : ui::Backdrop::Sunset));
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);

    // The catalogue comes first so that it is ready before the manager starts.
    auto* data = s.createObject("GameData")->addComponent<GameDataLanguageScript>();
    data->openedWith = opened;
    loadGameDataLanguage(*data, category);

    auto* manager = s.createObject("GameManager")->addComponent<ShowLettersGameManager>();
    manager->openedWith = opened;
    manager->gameData = data;

    // The count the catalogue will wake with: its letters, else its authored value.
    int32_t catalogueCount =
        letters ? static_cast<int32_t>(data->letters().sprites.size()) : data->numOfItems;
    auto range =
        data->shortCategories.has(category)
            ? ShowLettersGameManager::ItemRange{}
            : ShowLettersGameManager::rangeFor(category, opened.subActivity, catalogueCount);
    // The bench the cards stand on: two legs and a plank.
    if (range.count > 0) {
        for (float x : {-430.0f, 430.0f}) {
            Image* leg = ui::shape(s, canvas, "BenchLeg", ImageShape::RoundedRect, {x, -214},
                                   {30, 130}, Color::hex(0xa86b35));
            leg->cornerRadius = 10;
        }
        Image* shelf = ui::shape(s, canvas, "Shelf", ImageShape::RoundedRect, {0, -150}, {1230, 34},
                                 Color::hex(0xc98a4b));
        shelf->cornerRadius = 17;
        shelf->shadow = true;
    }

    GameObject* row = s.createUI("SlotRow", canvas);
    row->rect().sizeDelta = {platform::kDesignWidth, platform::kDesignHeight};
    auto* look = row->addComponent<ShowLettersLookScript>();
    look->manager = manager;
    look->row = row;
    for (int k = 0; k < kSlots; ++k) {
        SlotParts slot = makeSlot(s, row, k);
        if (numbers) {
            auto* n = slot.root->addComponent<NumberDisplayBtnScript>();
            n->NumDigitSingle = picture(s, slot.face, "NumDigitSingle", {0, 0}, kPicture);
            // Two digits side by side, just apart, as wide as one big digit.
            n->NumDigit0 = picture(s, slot.face, "NumDigit0", {-kDigitOffset, 0}, kDigit);
            n->NumDigit1 = picture(s, slot.face, "NumDigit1", {kDigitOffset, 0}, kDigit);
            n->gameData = data;
            ui::buttonOf(slot.root)->onClick.push_back([n, k] { n->onOptionClick(k); });
        } else {
            auto* h = slot.root->addComponent<HindiOptionButtonScript>();
            h->answerImage = picture(s, slot.face, "AnswerImage", {0, 0}, kPicture);
            h->optionIndex = k;
            ui::buttonOf(slot.root)->onClick.push_back([h] { h->onOptionClick(); });
        }
        // Hidden until its set is laid out.
        slot.root->setLocalScale({0, 0, 0});
        manager->optionsArray.push_back(slot.root);
    }
    if (range.count == 0) placeComingSoonCard(s, canvas);

    GameBarOptions bar;
    bar.next = true;
    bar.previous = true;
    bar.previousColor = palette::green;
    bar.nextTweenId = manager->pagingButtonTweenId;
    // The controller writes the titles of letters and numbers; the Hindi ones are ours.
    bar.title = letters || numbers ? " " : hindiTitle(opened.subActivity);
    GameBar parts = placeGameBar(s, canvas, bar);
    bindHomeAndBack(parts, manager);
    GameBar::onClick(parts.next, [manager] { manager->ShowNextSet(); });
    // Room for the longest title on one line: nothing sits beside the ribbon here.
    parts.titleRibbon->setSizeDelta({kTitleWidth, parts.titleRibbon->sizeDelta().y});
    parts.title->gameObject()->setSizeDelta(
        {kTitleWidth - 40, parts.title->gameObject()->sizeDelta().y});
    parts.title->fontSize = 44;
    manager->titleText = parts.title;
    // A child who cannot read taps the title to hear what the screen is about.
    GameBar::onClick(parts.titleRibbon, [manager] { manager->PlayTitleVoice(); });
    manager->nextButton = parts.next;
    manager->prevButton = addPrevPop(parts.previous, manager->pagingButtonTweenId);
    GameBar::onClick(manager->prevButton, [manager] { manager->ShowPrevSet(); });

    // One dot per set, when there is more than one.
    int sets = range.count > 0 ? ShowLettersGameManager::lastSetFor(range.count, kSlots) + 1 : 0;
    if (sets > 1) {
        GameObject* dotsObj = s.createUI("SetDots", canvas);
        dotsObj->rect().anchoredPosition = {0, kDotsY};
        dotsObj->rect().sizeDelta = {sets * 40.0f + 24, 52};
        Image* pill = dotsObj->addComponent<Image>();
        pill->shape = ImageShape::RoundedRect;
        pill->cornerRadius = 26;
        pill->color = palette::ink.withAlpha(0.25f);
        pill->raycastTarget = false;
        // The first set is on screen first: its dot is lit from the first frame.
        for (int i = 0; i < sets; ++i) {
            float size = i == 0 ? 30.0f : 20.0f;
            Image* d = ui::shape(s, dotsObj, "Dot", ImageShape::Ellipse,
                                 {(i - (sets - 1) / 2.0f) * 40.0f, 0}, {size, size},
                                 i == 0 ? palette::orange : Color::white().withAlpha(0.85f));
            look->dots.push_back(d);
        }
    }
}

}  // namespace pipoca::game
