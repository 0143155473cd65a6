// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The identify-objects scene: a meadow, four big picture cards that slide in from the left and
// out to the right, a speaker to hear the question again, the score, the item's name after a
// tap, a next button that pops up, star bursts over a right answer and the game-over dialog.

#include <string>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/texts.h"
#include "content/catalogue_reader.h"
#include "content/game_data.h"
#include "content/game_data_loader.h"
#include "games/common/game_over_dialog.h"
#include "games/quiz/identify_objects.h"
#include "games/quiz/mark_badge.h"
#include "games/quiz/quiz_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

constexpr float kCardSize = 272;
constexpr float kCardSpacing = 300;
constexpr float kCardsY = -14;
constexpr float kSlideDistance = 1400;
// The picture's box inside a card, and how far the authored picture sits inside that box.
constexpr float kFrameSize = 210;
constexpr Vec2 kAuthoredPictureInset{-8, -8};

constexpr MarkBadgeSize kMarkSize{96, 82, {-8, -22}, 38, 66, {-24, -24}, 68, 17};

OptionImageButtonScript* makeOption(Scene& s, GameObject* canvas, int slot,
                                    const SpriteRef& correct, const SpriteRef& wrong) {
    float x = (static_cast<float>(slot) - 1.5f) * kCardSpacing;
    Vec2 home{x, kCardsY};
    GameObject* card =
        ui::makeCard(s, canvas, "Option" + std::to_string(slot), home - Vec2{kSlideDistance, 0},
                     {kCardSize, kCardSize}, palette::cream, 44);
    auto* cardImage = card->getComponent<Image>();
    cardImage->outlineWidth = 9;
    cardImage->outlineColor = palette::cardColor(slot * 2 + 1);
    // A pale disc so every picture stands on the same soft ground.
    ui::shape(s, card, "Disc", ImageShape::Ellipse, {0, 0}, {226, 226},
              palette::cardColor(slot * 2 + 1).withAlpha(0.16f));

    GameObject* frame = s.createUI("PictureFrame", card);
    frame->rect().sizeDelta = {kFrameSize, kFrameSize};
    GameObject* picture = s.createUI("AnswerImage", frame);
    ui::fill(picture);
    picture->rect().sizeDelta = kAuthoredPictureInset;
    auto* answerImage = picture->addComponent<Image>();
    answerImage->preserveAspect = true;
    answerImage->raycastTarget = false;

    auto digit = [&](const char* name, float dx) {
        GameObject* d = s.createUI(name, frame);
        d->rect().anchoredPosition = {dx, 0};
        d->rect().sizeDelta = {kFrameSize / 2 + 8, kFrameSize};
        auto* img = d->addComponent<Image>();
        img->preserveAspect = true;
        img->raycastTarget = false;
        return img;
    };
    Image* tens = digit("NumDigit0", -kFrameSize / 4);
    Image* units = digit("NumDigit1", kFrameSize / 4);

    GameObject* status = s.createUI("AnswerStatus", card);
    status->rect().anchoredPosition = {kCardSize / 2 - 22, kCardSize / 2 - 22};
    status->rect().sizeDelta = {96, 96};
    auto* statusImage = status->addComponent<Image>();
    statusImage->preserveAspect = true;
    statusImage->raycastTarget = false;
    // Without mark pictures the image itself stays invisible and the drawn badges show.
    if (!correct || !wrong) statusImage->color = Color::clear();

    auto* script = card->addComponent<OptionImageButtonScript>();
    script->answerImage = answerImage;
    script->NumDigit0 = tens;
    script->NumDigit1 = units;
    script->answerStatusImage = statusImage;
    script->correctSprite = correct;
    script->wrongSprite = wrong;
    script->rightMarkLook = makeMarkBadge(s, status, true, kMarkSize);
    script->wrongMarkLook = makeMarkBadge(s, status, false, kMarkSize);
    script->optionIndex = slot;

    Vec2 off = home - Vec2{kSlideDistance, 0};
    ui::slideIn(card, ids::kSlideInFromLeft, off, home, 0.65f)
        .delay(0.08f * static_cast<float>(slot))
        .autoPlay(false)
        .onComplete([script] { script->OnCompleteSlideIn(); });
    ui::slideOut(card, ids::kSlideOutToRight, home, home + Vec2{kSlideDistance, 0}, 0.5f)
        .delay(0.06f * static_cast<float>(3 - slot))
        .autoPlay(false)
        .onComplete([script] { script->OnSlideOutComplete(); });
    // The pulse of the right answer: twice up and back.
    ui::pulse(card, ids::kYoyoUpper, 1.08f, 0.22f, 4).autoPlay(false);

    ui::buttonOf(card)->onClick.push_back([script] { script->onOptionClick(); });
    return script;
}

ParticleSystem* makeStarBurst(Scene& s) {
    GameObject* fx = ui::makeCanvas(s, "FxCanvas", 60);
    ParticleSystem* p = ui::makeStarBurst(s, fx, "WinParticles", {0, 0});
    p->gameObject()->rect().anchorMin = {0, 0};
    p->gameObject()->rect().anchorMax = {0, 0};
    return p;
}

}  // namespace

void buildIdentifyObjectsScene(Scene& s, const SceneContext& opened) {
    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    ui::makeBackdrop(s, back, ui::Backdrop::Meadow);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);

    // The catalogue comes first so that it is ready before the manager starts.
    GameObject* dataObj = s.createObject("GameData");
    auto* data = dataObj->addComponent<GameDataScript>();
    data->openedWith = opened;
    const int32_t slot = GameDataScript::introSlot(opened.category, opened.subActivity);
    loadGameData(*data, slot);

    CatalogueReader voices("IdentifyObjectsGameManager");

    GameObject* managerObj = s.createObject("GameManager");
    auto* manager = managerObj->addComponent<IdentifyObjectsGameManager>();
    manager->openedWith = opened;
    manager->gameData = data;
    manager->clickSFX = Assets::clip("sfx/click.ogg");
    manager->correctAnswerSFX = Assets::clip("sfx/right.ogg");
    manager->wrongAnswerSFX = Assets::clip("sfx/wrong.ogg");
    manager->gameCompleteSFX = Assets::clip("sfx/jingle.ogg");
    voices.voice("voCorrectAnswer", manager->voCorrectAnswer);
    voices.voice("voWrongAnswer", manager->voWrongAnswer);
    voices.voice("voCongratulations", manager->voCongratulations);
    voices.voice("voYouWin", manager->voYouWin);
    voices.finish();
    manager->voiceoverAudioSource = managerObj->addComponent<AudioSource>();
    manager->voiceoverAudioSource->setVolume(1.0f);

    // The marks' pictures, where the content has them; the drawn badges show either way.
    SpriteRef correct, wrong;
    if (Assets::exists("pictures/marks/right.png"))
        correct = Assets::sprite("pictures/marks/right.png");
    if (Assets::exists("pictures/marks/wrong.png"))
        wrong = Assets::sprite("pictures/marks/wrong.png");
    for (int i = 0; i < 4; ++i)
        manager->optionsArray.push_back(makeOption(s, canvas, i, correct, wrong)->gameObject());

    GameObject* name =
        ui::makeLabel(s, canvas, "ItemNameText", "", 78, {0, -212}, {960, 110}, Color::white(), 7);
    manager->itemNameText = name->getComponent<Text>();

    GameBarOptions bar;
    bar.repeatVoice = bar.score = bar.next = true;
    bar.nextTweenId = manager->nextButtonTweenId;
    GameBar parts = placeGameBar(s, canvas, bar);
    bindHomeAndBack(parts, manager);
    GameBar::onClick(parts.repeatVoice, [manager] { manager->PlayVoiceOver(); });
    GameBar::onClick(parts.next, [manager] { manager->SlideOutOptions(); });
    manager->scoreText = parts.scoreText;
    manager->nextButton = parts.next;

    manager->winParticles = makeStarBurst(s);
    manager->gameOverScript = placeGameOverDialog(s).script;
    // Incomplete content: no cards, nothing to repeat, and a friendly card instead.
    if (data->shortSlots.has(slot)) {
        for (GameObject* o : manager->optionsArray) o->SetActive(false);
        parts.repeatVoice->SetActive(false);
        placeComingSoonCard(s, canvas);
    }
}

}  // namespace pipoca::game
