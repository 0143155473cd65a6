// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/matching/match_look.h"

#include <algorithm>

#include "app/game_bar.h"
#include "app/texts.h"
#include "content/match_game_data.h"
#include "content/match_game_data_loader.h"
#include "games/common/game_over_dialog.h"
#include "games/matching/match_buttons.h"
#include "games/matching/match_line.h"
#include "games/matching/match_round.h"
#include "platform/assets.h"
#include "ui/letters.h"
#include "ui/prelude.h"

namespace pipoca::game::match_look {

namespace {

// A white bar of the cross, centred, turned by `degrees`.
void crossBar(platform::Scene& s, GameObject* parent, float degrees) {
    // The radius is half the bar's 14 units of width, which makes its ends fully round. Two bars,
    // at 45 and -45 degrees, form the cross.
    Image* bar =
        ui::shape(s, parent, "Bar", ImageShape::RoundedRect, {0, 0}, {14, 44}, Color::white());
    bar->cornerRadius = 7;
    bar->gameObject()->setLocalRotation(degrees);
}

}  // namespace

Card makeCard(platform::Scene& s, GameObject* board, bool left, int row, float width, bool withText,
              bool widePicture) {
    Card c;
    Vec2 home{left ? kLeftX : kRightX, kRowY[row]};
    std::string name = std::string(left ? "LeftButton" : "RightButton") + std::to_string(row);
    GameObject* card = ui::makeCard(s, board, name, home - Vec2{0, kSlideDrop},
                                    {width, kCardHeight}, Color::white(), 30);
    auto* img = card->getComponent<Image>();
    img->outlineWidth = 7;
    img->outlineColor = palette::cardColor(left ? row * 2 : row * 2 + 5);
    c.root = card;

    // The picture sits in a square frame in the middle of the card; categories grow it a
    // little by the frame's size delta.
    // A pale neutral disc, so a white or pale picture still stands out on the white card.
    // A strip of things to count needs no disc: they are bright on their own, and the card's
    // whole width goes to them.
    if (!widePicture)
        ui::shape(s, card, "Disc", ImageShape::Ellipse, {0, 0},
                  {kCardHeight - 10, kCardHeight - 10}, Color::hex(0xe9eef5));
    GameObject* frame = s.createUI("PictureFrame", card);
    frame->rect().sizeDelta =
        widePicture ? Vec2{width - 28, kCardHeight - 20} : Vec2{kCardHeight - 14, kCardHeight - 14};
    GameObject* pic = s.createUI("MatchImage", frame);
    ui::fill(pic);
    c.matchImage = pic->addComponent<Image>();
    c.matchImage->preserveAspect = true;
    c.matchImage->raycastTarget = false;

    if (withText) {
        GameObject* bg = s.createUI("TextOptionBG", card);
        ui::fill(bg);
        auto* bgImg = bg->addComponent<Image>();
        bgImg->shape = ImageShape::RoundedRect;
        bgImg->cornerRadius = 30;
        bgImg->color = Color::white();
        bgImg->shadow = true;
        bgImg->outlineWidth = 7;
        bgImg->outlineColor = img->outlineColor;
        bgImg->raycastTarget = true;
        GameObject* label = ui::makeLabel(s, bg, "TextOptionText", "", 46, {0, 0},
                                          {width - 36, kCardHeight - 16}, palette::ink, 0);
        c.textBG = bg;
        c.text = label->getComponent<platform::Text>();
        bg->SetActive(false);
        label->SetActive(false);
    }

    float stagger = 0.07f * static_cast<float>(row) + (left ? 0 : 0.035f);
    Vec2 below = home - Vec2{0, kSlideDrop};
    ui::slideIn(card, ids::kSlideInFromDown, below, home, 0.6f).delay(stagger).autoPlay(false);
    // Every card leaves at once, so each line rides down with its two cards.
    ui::slideOut(card, ids::kSlideOutToDown, home, below, 0.55f).delay(0.25f).autoPlay(false);
    // The pulse of a chosen card, until the manager rewinds it: a swell of a few pixels looks
    // as smooth at half the full rate.
    ui::pulse(card, ids::kYoyoUpper, 1.07f, 0.32f, -1).idleFps(30).autoPlay(false);
    return c;
}

// Needs a card fresh from makeCard, whose tweens it searches. Link each card once: a second call
// would add a second callback, and one slide-out would then be reported twice.
void linkCard(const Card& card, MatchButtonBase* script, bool left) {
    script->isLeftMatchButton = left;
    script->matchImage = card.matchImage;
    script->clickHighlightColor = kHighlight;
    for (auto* t : card.root->getComponents<TweenAnimation>())
        if (t->id == ids::kSlideOutToDown)
            t->onComplete.push_back([script] { script->OnSlideOutComplete(); });
    // Other kinds of button have no text fields and skip this. On a picture card both pointers
    // handed over are null.
    if (auto* b = dynamic_cast<MatchButtonScript*>(script)) {
        b->TextOptionBGImage = card.textBG;
        b->TextOptionTextfield = card.text;
    }
}

MatchLineScript* makeLine(platform::Scene& s, GameObject* layer, int row) {
    GameObject* o = s.createUI("MatchLine" + std::to_string(row), layer);
    auto& r = o->rect();
    // With the pivot in the middle of the left edge, the line turns about its start and grows away
    // from it only.
    r.pivot = {0, 0.5f};
    // The height of 22 is twice the corner radius, which gives round ends.
    r.sizeDelta = {0, 22};
    auto* img = o->addComponent<Image>();
    img->shape = ImageShape::RoundedRect;
    img->cornerRadius = 11;
    img->outlineWidth = 4;
    img->outlineColor = Color::white();
    img->shadow = true;
    img->raycastTarget = false;
    auto* line = o->addComponent<MatchLineScript>();
    line->leftMatchButtonPos = row;
    line->correctColor = palette::right;
    line->wrongColor = palette::wrong;

    // The cross badge rides the middle of the line while it grows.
    GameObject* mark = s.createUI("WrongMark", o);
    mark->rect().sizeDelta = {76, 76};
    // The face is a separate object so that it can be turned back upright while the mark follows
    // the line.
    GameObject* face = s.createUI("Face", mark);
    ui::fill(face);
    // A 76 rim behind a 62 disc leaves a white ring 7 units wide.
    Image* rim = ui::shape(s, face, "Rim", ImageShape::Ellipse, {0, 0}, {76, 76}, Color::white());
    rim->shadow = true;
    ui::shape(s, face, "Disc", ImageShape::Ellipse, {0, 0}, {62, 62}, palette::wrong);
    crossBar(s, face, 45);
    crossBar(s, face, -45);
    // The line restarts this pop each time it begins to grow. With its delay it is over after 0.6
    // s, well within a wrong line's 2 s.
    ui::tween(face, ids::deco("markpop"), TweenProperty::Scale, Vec3{0.2f, 0.2f, 1}, Vec3{1, 1, 1},
              0.45f)
        .delay(0.15f)
        .ease(Ease::OutBack)
        .autoPlay(false);
    line->wrongSymbol = mark;
    line->wrongSymbolFace = face;
    return line;
}

// The first burst belongs to the left column and the second to the right, and finishScene hands
// them on in that order. At top speed a star sent straight up turns after about 0.94 s (660 /
// 700), so within its 1.4 s it is also seen to fall.
std::array<platform::ParticleSystem*, 2> makeBursts(platform::Scene& s) {
    GameObject* fx = ui::makeCanvas(s, "FxCanvas", 60);
    std::array<platform::ParticleSystem*, 2> out{};
    for (int i = 0; i < 2; ++i) {
        ui::StarBurstLook look;
        look.count = 48;
        look.lifetime = 1.4f;
        look.maxSpeed = 660;
        look.gravity = -700;
        look.startSize = 36;
        auto* p = ui::makeStarBurst(s, fx, i == 0 ? "WinParticles" : "WinParticles2",
                                    {i == 0 ? kLeftX : kRightX, 40}, look);
        out[static_cast<size_t>(i)] = p;
    }
    return out;
}

GameBar placeBar(platform::Scene& s, GameObject* canvas, const std::string& title) {
    GameBarOptions o;
    o.score = true;
    o.scoreText = MatchRoundManager::scoreLabel(0);
    o.title = title.empty() ? " " : title;
    GameBar bar = placeGameBar(s, canvas, o);
    // A label longer than "Score : 10" ("Pontos: 10") is a size smaller, on one line.
    if (bar.scoreText && ui::letterCount(o.scoreText) > ui::letterCount("Score : 0"))
        bar.scoreText->fontSize = std::min(bar.scoreText->fontSize, 36.f);
    // "Ligue o número de lados" must fit the ribbon on one line.
    size_t letters = ui::letterCount(title);
    if (bar.title && letters > 15) bar.title->fontSize *= 15.0f / static_cast<float>(letters);
    if (bar.title) bar.title->wrap = false;
    return bar;
}

Stage openStage(platform::Scene& s, const SceneContext& opened) {
    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    ui::makeBackdrop(s, back, ui::Backdrop::Meadow);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);
    auto* data = s.createObject("MatchGameData")->addComponent<MatchGameData>();
    data->openedWith = opened;
    loadMatchGameData(*data, MatchGameData::servedCategory(opened));
    return {canvas, data};
}

void fitManager(MatchRoundManager& m, MatchGameData& data, const SceneContext& opened) {
    m.openedWith = opened;
    m.gameData = &data;
    m.SelectOptionSFX = platform::Assets::clip("sfx/select.ogg");
    m.CorrectOptionSFX = platform::Assets::clip("sfx/right.ogg");
    m.WrongOptionSFX = platform::Assets::clip("sfx/wrong.ogg");
    m.gameCompleteSFX = platform::Assets::clip("sfx/jingle.ogg");
    m.correctButtonColor = kRightCard;
    m.wrongButtonColor = kWrongCard;
}

// Each line gets a copy of the whole right column, because the row it will point to is known only
// when a pair is chosen.
void makeLines(platform::Scene& s, GameObject* layer, MatchRoundManager& m,
               const std::array<GameObject*, 4>& left, const std::array<GameObject*, 4>& right) {
    for (int row = 0; row < 4; ++row) {
        MatchLineScript* line = makeLine(s, layer, row);
        line->gameMangerObj = m.gameObject();
        line->leftButton = left[static_cast<size_t>(row)];
        line->rightButtons = right;
        m.matchLinesArray[static_cast<size_t>(row)] = line;
    }
}

GameOverDialogParts finishScene(platform::Scene& s, GameObject* canvas, MatchRoundManager& m,
                                const GameBar& bar) {
    MatchRoundManager* manager = &m;
    bindHomeAndBack(bar, manager);
    m.titleText = bar.title;
    if (bar.title)
        GameBar::onClick(bar.title->gameObject()->parent(),
                         [manager] { manager->PlayTitleVoice(); });
    m.scoreText = bar.scoreText;
    auto bursts = makeBursts(s);
    m.winParticles = bursts[0];
    m.winParticles2 = bursts[1];
    GameOverDialogParts dialog = placeGameOverDialog(s);
    m.gameOverScript = dialog.script;
    // Incomplete content: no set (the manager deals none), and a friendly card.
    if (m.gameData && m.gameData->shortCategories.has(MatchGameData::servedCategory(m.openedWith)))
        placeComingSoonCard(s, canvas);
    return dialog;
}

}  // namespace pipoca::game::match_look
