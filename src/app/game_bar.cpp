// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_bar.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "platform/input.h"
#include "ui/kit.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using namespace ui;  // the kit this bar is made of

namespace {

// One place for every scene: the top row sits 78 units below the top edge's centre line.
constexpr float kTopY = 282;
constexpr Vec2 kHomePos{-566, kTopY};
constexpr Vec2 kBackPos{-446, kTopY};
constexpr float kSmallButton = 104;
constexpr Vec2 kRepeatPos{0, 270};
constexpr Vec2 kRepeatBesideTitlePos{-312, 270};
constexpr float kRepeatButton = 132;
constexpr Vec2 kScorePos{488, kTopY};
constexpr Vec2 kScoreSize{290, 92};
constexpr Vec2 kTitleSize{460, 96};
constexpr Vec2 kNextPos{548, -246};
constexpr float kNextButton = 140;
constexpr Vec2 kPreviousPos{-kNextPos.x, kNextPos.y};

}  // namespace

platform::Button* GameBar::button(GameObject* part) {
    return buttonOf(part);
}

void GameBar::onClick(GameObject* part, std::function<void()> fn) {
    if (part) buttonOf(part)->onClick.push_back(std::move(fn));
}

GameBar placeGameBar(platform::Scene& s, GameObject* canvas, const GameBarOptions& o) {
    GameBar bar;
    if (o.home)
        bar.home = makeIconButton(s, canvas, "HomeButton", Icon::Home, kHomePos, kSmallButton,
                                  palette::orange);
    // Without home, back takes the corner: the way out is always top left.
    if (o.back)
        bar.back = makeIconButton(s, canvas, "BackButton", Icon::Back, o.home ? kBackPos : kHomePos,
                                  kSmallButton, palette::purple);
    if (o.repeatVoice) {
        Vec2 pos = o.title.empty() ? kRepeatPos : kRepeatBesideTitlePos;
        bar.repeatVoice = makeIconButton(s, canvas, "RepeatVoiceButton", Icon::Repeat, pos,
                                         kRepeatButton, palette::yellow);
        // The speaker breathes gently so a child knows it can be pressed.
        breathe(bar.repeatVoice->getChild(0));
    }
    if (o.score) {
        bar.scorePill = makeCard(s, canvas, "ScorePill", kScorePos, kScoreSize, palette::cream, 46);
        makeEmoji(s, bar.scorePill, "ScoreStar", "\xE2\xAD\x90", 46, {-104, 2});
        GameObject* text = makeLabel(s, bar.scorePill, "ScoreText", o.scoreText, 40, {26, 0},
                                     {220, 80}, palette::orange, 4);
        bar.scoreText = text->getComponent<platform::Text>();
    }
    if (!o.title.empty()) {
        bar.titleRibbon = makeCard(s, canvas, "TitleRibbon", {0, kTopY}, kTitleSize,
                                   palette::purple, kTitleSize.y / 2);
        GameObject* title = makeLabel(s, bar.titleRibbon, "Title", o.title, 46, {0, 0},
                                      kTitleSize - Vec2{32, 12}, Color::white(), 5);
        bar.title = title->getComponent<platform::Text>();
    }
    if (o.next) {
        bar.next = makeIconButton(s, canvas, "NextButton", Icon::Next, kNextPos, kNextButton,
                                  palette::green);
        bar.nextPop = tween(bar.next, o.nextTweenId, platform::TweenProperty::Scale,
                            platform::Vec3{0, 0, 1}, platform::Vec3{1, 1, 1}, 0.45f)
                          .ease(platform::Ease::OutBack)
                          .autoPlay(false);
    }
    if (o.previous)
        bar.previous = makeIconButton(s, canvas, "PrevButton", Icon::Previous, kPreviousPos,
                                      kNextButton, o.previousColor);
    return bar;
}

GameObject* placeComingSoonCard(platform::Scene& s, GameObject* canvas) {
    GameObject* card = makeCard(s, canvas, "ComingSoon", {0, -10}, {580, 300}, palette::cream, 48);
    auto* look = card->getComponent<platform::Image>();
    look->raycastTarget = false;
    look->outlineWidth = 9;
    look->outlineColor = palette::orange;
    makeEmoji(s, card, "Books", "\xF0\x9F\x93\x9A", 104, {0, 52});
    makeEmoji(s, card, "Sparkles", "\xE2\x9C\xA8", 54, {92, 102});
    makeLabel(s, card, "ComingSoonText", text("bar.coming_soon"), 62, {0, -78}, {520, 90},
              palette::orange, 5);
    // A slow swell: at a gentle rate while untouched, and at rest after a while.
    pulse(card, ids::deco("comingsoon"), 1.03f, 1.2f, -1).idleFps(15).restAfter(6);
    return card;
}

void setInGameMusicLevel() {
    SoundManager::SetBGMVolume(SoundManager::InGameBGMVolume);
}

void setMenuMusicLevel() {
    SoundManager::SetBGMVolume(SoundManager::MenuBGMVolume);
}

// A screen already on its way out (a button chose this frame) takes no back key: on the menu
// it would close the game under the child's tap.
bool backKeyPressed() {
    return platform::Input::GetKeyDown(platform::Key::Escape) &&
           !GameManagerScript::IsLeavingScene();
}

void clickThen(const std::shared_ptr<platform::AudioClip>& click, const std::function<void()>& go) {
    if (GameManagerScript::IsLeavingScene()) return;  // one way out, one click
    SoundManager::PlaySFX(click, false);
    if (go) go();
}

void clickThenGoHome(const std::shared_ptr<platform::AudioClip>& click) {
    clickThen(click, [] { GameManagerScript::Instance().GotoHomeScene(); });
}

void clickThenGoBack(const std::shared_ptr<platform::AudioClip>& click) {
    clickThen(click, [] { GameManagerScript::Instance().GotoPreviousScene(); });
}

}  // namespace pipoca::game
