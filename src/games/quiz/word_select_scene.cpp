// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The selection scenes: a big title card on the left (a letter, things to count, a thing of some
// colour, a shape) and four option cards in a square on the right that slide in from the left
// and out to the right. Words by letter show a picture and its name on each card; the picture
// games show the number or the colour alone, and shapes the name alone, each above a speaker. Right
// and wrong badges, tints and star bursts answer each tap; the shared bar and the game-over dialog
// frame it.

#include <string>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/texts.h"
#include "content/catalogue_reader.h"
#include "content/word_select_data.h"
#include "content/word_select_data_loader.h"
#include "games/common/game_over_dialog.h"
#include "games/quiz/mark_badge.h"
#include "games/quiz/quiz_scenes.h"
#include "games/quiz/word_select.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

constexpr Vec2 kTitlePos{-318, -52};
constexpr float kTitleSize = 340;
constexpr float kTitleFrame = 262;
constexpr float kCardSize = 232;
constexpr Vec2 kGridCentre{214, -52};
constexpr float kGridStep = 250;
constexpr float kSlideDistance = 1500;
// An option card's speaker, at the bottom of the card, and a lone picture above it.
constexpr float kSpeakerY = -60;
constexpr float kPictureWithSpeaker = 120;
constexpr float kPictureAboveSpeaker = 48;

// The identify game's marks, a size smaller for the smaller cards.
constexpr MarkBadgeSize kMarkSize{88, 74, {-7, -20}, 34, 60, {-22, -22}, 62, 15};

// Scales one look from three numbers. Stars leave at 40 to 100 percent of the given speed and
// shrink to a quarter of their size: speed 420 and size 26 give 168 to 420 and 26 down to 6.5. The
// position is on the effects canvas, not relative to a card.
platform::ParticleSystem* burst(platform::Scene& s, GameObject* fxCanvas, const std::string& name,
                                Vec2 at, int count, float speed, float size) {
    ui::StarBurstLook look;
    look.count = count;
    look.lifetime = 1.1f;
    look.minSpeed = speed * 0.4f;
    look.maxSpeed = speed;
    look.gravity = -700;
    look.startSize = size;
    look.endSize = size / 4;
    return ui::makeStarBurst(s, fxCanvas, name, at, look);
}

enum class OptionLook { PictureAndName, Picture, Name };

WordOptionScript* makeOption(platform::Scene& s, GameObject* canvas, GameObject* fx, int slot,
                             OptionLook look, const SpriteRef& correct, const SpriteRef& wrong) {
    Vec2 home = kGridCentre + Vec2{(slot % 2 == 0 ? -0.5f : 0.5f) * kGridStep,
                                   (slot < 2 ? 0.5f : -0.5f) * kGridStep};
    Vec2 off = home - Vec2{kSlideDistance, 0};
    Color accent = palette::cardColor(slot * 2 + 1);
    GameObject* card = ui::makeCard(s, canvas, "Option" + std::to_string(slot), off,
                                    {kCardSize, kCardSize}, Color::white(), 40);
    auto* cardImage = card->getComponent<Image>();
    cardImage->outlineWidth = 8;
    cardImage->outlineColor = accent;
    ui::shape(s, card, "Disc", ImageShape::Ellipse,
              {0, look == OptionLook::PictureAndName ? 20.f : 0}, {196, 196},
              accent.withAlpha(0.16f));

    auto* script = card->addComponent<WordOptionScript>();
    script->buttonImage = cardImage;
    script->button = ui::buttonOf(card);
    script->correctButtonColor = Color::hex(0xd3f9d8);
    script->wrongButtonColor = Color::hex(0xffe3e3);

    GameObject* picture = s.createUI("ItemImage", card);
    auto* itemImage = picture->addComponent<Image>();
    itemImage->preserveAspect = true;
    itemImage->raycastTarget = false;
    script->itemImage = itemImage;
    if (look == OptionLook::PictureAndName) {
        picture->rect().anchoredPosition = {0, 22};
        picture->rect().sizeDelta = {150, 150};
    } else {
        // A numeral or a colour alone sits above its speaker, as a shape's name does.
        picture->rect().anchoredPosition = {0, kPictureAboveSpeaker};
        picture->rect().sizeDelta = {kPictureWithSpeaker, kPictureWithSpeaker};
    }

    if (look != OptionLook::Picture) {
        bool nameOnly = look == OptionLook::Name;
        GameObject* label =
            ui::makeLabel(s, card, "ItemName", "", nameOnly ? 46 : 34, {0, nameOnly ? 34.f : -78},
                          {kCardSize - 18, nameOnly ? 150.f : 52}, accent, nameOnly ? 5 : 4);
        script->itemNameText = label->getComponent<platform::Text>();
        script->itemNameText->wrap = false;
        script->fitWidth = kCardSize - 28;
    }
    // A name, a numeral or a colour alone has its own speaker, so a child who cannot read can
    // hear every option before choosing one: a tap on the card is the answer.
    if (look != OptionLook::PictureAndName) {
        GameObject* speak = ui::makeIconButton(s, card, "SpeakButton" + std::to_string(slot),
                                               ui::Icon::Repeat, {0, kSpeakerY}, 96, accent);
        ui::buttonOf(speak)->onClick.push_back([script] { script->SpeakName(); });
    }

    GameObject* status = s.createUI("Status", card);
    status->rect().anchoredPosition = {kCardSize / 2 - 20, kCardSize / 2 - 20};
    status->rect().sizeDelta = {88, 88};
    auto* statusImage = status->addComponent<Image>();
    statusImage->raycastTarget = false;
    // Without mark pictures the image stays clear and the drawn badges show.
    if (!correct || !wrong) statusImage->color = Color::clear();
    script->statusImage = statusImage;
    script->correctSprite = correct;
    script->wrongSprite = wrong;
    script->rightMarkLook = makeMarkBadge(s, status, true, kMarkSize);
    script->wrongMarkLook = makeMarkBadge(s, status, false, kMarkSize);
    script->correctParticles =
        burst(s, fx, "OptionBurst" + std::to_string(slot), home, 22, 420, 26);

    float stagger = 0.08f * static_cast<float>(slot);
    ui::slideIn(card, ids::kSlideInFromLeft, off, home, 0.65f)
        .delay(stagger)
        .autoPlay(false)
        .onComplete([script] { script->OnSlideInCompleted(); });
    ui::slideOut(card, ids::kSlideOutToRight, home, home + Vec2{kSlideDistance, 0}, 0.5f)
        .delay(0.06f * static_cast<float>(3 - slot))
        .autoPlay(false)
        .onComplete([script] { script->OnSlideoutCompleted(); });

    script->button->onClick.push_back([script] { script->OnClick(); });
    return script;
}

void buildWordSelectScene(platform::Scene& s, const SceneContext& opened, bool picturesOnly) {
    const auto category = WordSelectData::servedCategory(opened);
    const bool shapes = category == SceneTypes::eSceneType::scn_Shapes;
    const bool letters = category == SceneTypes::eSceneType::scn_Alphabets;

    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    ui::makeBackdrop(s, back, letters ? ui::Backdrop::Playroom : ui::Backdrop::Meadow);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);
    GameObject* fx = ui::makeCanvas(s, "FxCanvas", 60);

    // The catalogue comes first, so it has its counts before the manager starts.
    auto* data = s.createObject("WordSelectData")->addComponent<WordSelectData>();
    data->openedWith = opened;
    loadWordSelectData(*data, category);

    GameObject* managerObj = s.createObject("GameManager");
    auto* manager = managerObj->addComponent<WordSelectManager>();
    manager->openedWith = opened;
    manager->gameData = data;
    CatalogueReader voices("WordSelectManager");
    manager->CorrectOptionSFX = Assets::clip("sfx/right.ogg");
    manager->WrongOptionSFX = Assets::clip("sfx/wrong.ogg");
    manager->ClickSFX = Assets::clip("sfx/click.ogg");
    manager->gameCompleteSFX = Assets::clip("sfx/jingle.ogg");
    voices.voice("CorrectOptionVO", manager->CorrectOptionVO);
    voices.voice("WrongOptionVO", manager->WrongOptionVO);
    voices.voice("voYouWin", manager->voYouWin);
    voices.finish();

    SpriteRef correct, wrong;
    if (Assets::exists("pictures/marks/right.png"))
        correct = Assets::sprite("pictures/marks/right.png");
    if (Assets::exists("pictures/marks/wrong.png"))
        wrong = Assets::sprite("pictures/marks/wrong.png");
    OptionLook look = picturesOnly ? OptionLook::Picture
                      : shapes     ? OptionLook::Name
                                   : OptionLook::PictureAndName;
    for (int i = 0; i < 4; ++i)
        manager->optionButtons.push_back(makeOption(s, canvas, fx, i, look, correct, wrong));

    // The title card, over the cards as they pass beneath it; a tap says the letter.
    GameObject* title =
        ui::makeCard(s, canvas, "Title", kTitlePos, {kTitleSize, kTitleSize}, Color::white(), 56);
    auto* titleCard = title->getComponent<Image>();
    titleCard->outlineWidth = 10;
    titleCard->outlineColor = letters ? palette::purple : palette::blue;
    ui::shape(s, title, "Glow", ImageShape::Ellipse, {0, 0}, {296, 296},
              (letters ? palette::purple : palette::blue).withAlpha(0.14f));
    GameObject* frame = s.createUI("TitleFrame", title);
    frame->rect().sizeDelta = {kTitleFrame, kTitleFrame};
    GameObject* titlePicture = s.createUI("TitleImage", frame);
    ui::fill(titlePicture);
    titlePicture->rect().sizeDelta = {-12, -12};
    auto* titleImage = titlePicture->addComponent<Image>();
    titleImage->preserveAspect = true;
    titleImage->raycastTarget = false;
    if (letters) ui::makeEmoji(s, title, "SpeakerHint", "\xF0\x9F\x94\x8A", 40, {128, 128});
    ui::buttonOf(title)->onClick.push_back([manager] { manager->PlayTitleVO(); });
    ui::popIn(title, 0.5f).autoPlay(false).applyFrom();
    manager->titleBase = title;
    manager->titleImage = titleImage;

    GameBarOptions options;
    options.repeatVoice = options.score = options.next = true;
    options.scoreText = WordSelectManager::scoreLabel(0);
    options.nextTweenId = manager->nextButtonTweenId;
    GameBar bar = placeGameBar(s, canvas, options);
    bindHomeAndBack(bar, manager);
    GameBar::onClick(bar.repeatVoice, [manager] { manager->PlayRepeatVoice(); });
    GameBar::onClick(bar.next, [manager] { manager->SlideoutOptions(); });
    manager->scoreText = bar.scoreText;
    manager->nextButton = bar.next;

    manager->winParticles = burst(s, fx, "WinParticles", kTitlePos, 50, 660, 36);
    manager->gameOverScript = placeGameOverDialog(s).script;
    // Incomplete content: no questions (the manager deals none), nothing to repeat, and a
    // friendly card.
    if (data->shortCategories.has(category)) {
        bar.repeatVoice->SetActive(false);
        placeComingSoonCard(s, canvas);
    }
}

}  // namespace

void buildPictureWordsScene(platform::Scene& scene, const SceneContext& opened) {
    buildWordSelectScene(scene, opened, false);
}

void buildPictureNumberScene(platform::Scene& scene, const SceneContext& opened) {
    buildWordSelectScene(scene, opened, true);
}

}  // namespace pipoca::game
