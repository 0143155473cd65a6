// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The match game's scene: a meadow, two columns of four cards (pictures on the left; pictures
// or written names on the right), the lines behind them, a hand that shows the very first
// game how to join a pair, star bursts and the game-over dialog, which hands next and replay
// back to the manager.

#include <memory>
#include <string>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/texts.h"
#include "content/catalogue_reader.h"
#include "content/match_game_data.h"
#include "games/common/game_over_dialog.h"
#include "games/matching/match_game.h"
#include "games/matching/match_look.h"
#include "games/matching/matching_scenes.h"
#include "platform/animation.h"
#include "ui/prelude.h"

namespace pipoca::game {

namespace {

// Puts the match game together around one manager. buildMatchGameScene opens the scene first,
// because the canvas and manager it returns are what the voices, cards, bar and tutorial attach
// to. Cards pass their pointer events to MatchButtonScript, which reports to the manager. The
// tutorial is built inactive and handed to the manager, which switches it on; its timed events
// look up the cards only when they fire, by which time the round has been dealt. The click tweens
// made here stay idle until ShowClickAnim restarts them.
void addClick(GameObject* o, TweenProperty p, Vec4Like from, Vec4Like to, float duration) {
    ui::tween(o, ids::kClick, p, from, to, duration).ease(Ease::OutQuad).autoPlay(false);
}

// The hand: it presses on the first left card, slides to that card's partner and presses
// again, twice, then goes away for good.
void makeTutorial(platform::Scene& s, MatchGameManager* m) {
    GameObject* canvas = ui::makeCanvas(s, "TutorialCanvas", 40);
    GameObject* tut = s.createUI("MatchGameTutorial", canvas);
    tut->rect().sizeDelta = {0, 0};
    auto* script = tut->addComponent<MatchGameTutorial>();

    GameObject* circle = s.createUI("ClickCircle", tut);
    circle->rect().sizeDelta = {96, 96};
    auto* ring = circle->addComponent<platform::Image>();
    ring->shape = platform::ImageShape::Ellipse;
    ring->color = Color::white().withAlpha(0.35f);
    ring->outlineWidth = 6;
    ring->outlineColor = Color::white();
    // The ring, like the hand below, lies over the cards, so it must not take the taps meant for
    // them.
    ring->raycastTarget = false;
    addClick(circle, TweenProperty::Scale, Vec4Like::of(Vec3{0.3f, 0.3f, 1}),
             Vec4Like::of(Vec3{1.3f, 1.3f, 1}), 0.5f);
    // Shares the click id with the scale tween, so one restart by id runs both: the ring grows for
    // 0.5 s and has faded out at 0.6 s.
    addClick(circle, TweenProperty::ImageAlpha, Vec4Like::of(1.0f), Vec4Like::of(0.0f), 0.6f);

    GameObject* hand = ui::makeEmoji(s, tut, "HandIcon", "\xF0\x9F\x91\x86", 92, {22, -62});
    hand->getComponent<platform::Text>()->raycastTarget = false;
    // Two yoyo loops of 0.18 s press down and come back, so the hand is at full size again after
    // 0.36 s, before the slide begins at 0.45 s.
    ui::tween(hand, ids::kClick, TweenProperty::Scale, Vec3{1, 1, 1}, Vec3{0.82f, 0.82f, 1}, 0.18f)
        .loops(2, LoopType::Yoyo)
        .autoPlay(false);
    script->HandIcon = hand;
    script->ClickCircleIcon = circle;
    circle->SetActive(false);
    hand->SetActive(false);

    auto leftPoint = [m]() -> Vec3 {
        auto* b = m->leftMatchButtons[0];
        return b ? b->gameObject()->position() : Vec3{};
    };
    // The partner's row changes with each deal, so it is found by id. isPartner accepts a pair
    // either way round, which keeps this right when a letters round swaps its columns.
    auto partnerPoint = [m]() -> Vec3 {
        auto* l = m->leftMatchButtons[0];
        for (auto* r : m->rightMatchButtons)
            if (l && r && MatchGameManager::isPartner(l->buttonID, r->buttonID))
                return r->gameObject()->position();
        // With no partner found the hand slides to the zero position.
        return Vec3{};
    };
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "tutorial";
    clip->length = 4.6f;
    // Two passes of 2.3 s fill the 4.6 s clip. The first presses at 0, slides from 0.45 to 1.4,
    // presses again at 1.45 and hides at 2.1; the second does the same from 2.3, starting back at
    // the left card.
    for (float t0 : {0.0f, 2.3f}) {
        clip->events.push_back({t0, [script, leftPoint] {
                                    Vec3 p = leftPoint();
                                    script->SetPosition(p.x, p.y);
                                    script->ShowClickAnim();
                                }});
        clip->events.push_back(
            {t0 + 0.45f, [tut, partnerPoint] {
                 // Moves the tutorial's root, so the hand and the ring travel together.
                 platform::tween::move(tut, partnerPoint(), 0.95f).setEase(Ease::InOutSine);
             }});
        clip->events.push_back({t0 + 1.45f, [script] { script->ShowClickAnim(); }});
        clip->events.push_back({t0 + 2.1f, [script] { script->OnAnimComplete(); }});
    }
    auto* anim = tut->addComponent<platform::Animation>();
    anim->clips.push_back(clip);
    anim->playAutomatically = true;
    // Nothing here plays the clip by hand: it relies on playAutomatically once the manager's
    // ShowTutorial activates this object.
    tut->SetActive(false);
    m->MatchGameTutorial = tut;
}

}  // namespace

void buildMatchGameScene(platform::Scene& s, const SceneContext& opened) {
    auto category = opened.category;
    // SetMatchImages makes the same test when it deals, so the two must agree for names to land on
    // cards built to show them.
    bool names = MatchGameData::isTextCategory(category);

    auto opening = match_look::openScene<MatchGameManager>(s, opened);
    GameObject* canvas = opening.canvas;
    MatchGameManager* m = opening.manager;
    CatalogueReader voices("MatchGameManager");
    voices.voice("WrongOptionVO", m->WrongOptionVO);
    voices.voice("CongratsVO", m->CongratsVO);
    voices.voice("TryAgainVO", m->TryAgainVO);
    voices.finish();
    // playVoice does nothing without this source. As all its voices share the one source, a new
    // name cuts off the one before.
    m->voiceoverAudioSource = m->gameObject()->addComponent<platform::AudioSource>();
    m->voiceoverAudioSource->setVolume(1.0f);

    match_look::placeBoard(s, canvas, *m, [&](GameObject* board, bool left, int row) {
        bool text = !left && names;
        float width = text ? match_look::kNameCardWidth : match_look::kPictureCardWidth;
        match_look::Card card = match_look::makeCard(s, board, left, row, width, text);
        auto* script = card.root->addComponent<MatchButtonScript>();
        match_look::linkCard(card, script, left);
        auto* button = ui::buttonOf(card.root);
        // The card acts on the press rather than on a click, because a slide starts on one card
        // and ends on another and so would not count as a click on either.
        button->onPointerDown.push_back([script](const auto&) { script->OnPointerDown(); });
        button->onPointerUp.push_back([script](const auto&) { script->OnPointerUp(); });
        button->onPointerEnter.push_back([script](const auto&) { script->OnPointerEnter(); });
        button->onPointerExit.push_back([script](const auto&) { script->OnPointerExit(); });
        return script;
    });

    // Home and back, the title and the score, where every game has them.
    GameBar bar = match_look::placeBar(s, canvas, MatchGameManager::titleFor(category));
    makeTutorial(s, m);
    match_look::finishScene(s, canvas, *m, bar).script->matchGameManager = m;
}

}  // namespace pipoca::game
