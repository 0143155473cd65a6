// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both matching scenes draw: the board of two columns of cards, the four lines with their
// cross badges, and the star bursts of a full round.

#include <array>
#include <string>

#include "app/game_bar.h"
#include "app/scene_types.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/kit.h"

namespace pipoca::platform {
class ParticleSystem;
}

namespace pipoca::game {

class MatchGameData;
class MatchButtonBase;
class MatchLineScript;
class MatchRoundManager;
struct GameOverDialogParts;

namespace match_look {

// Rows from the top, in the game canvas's centred units.
constexpr float kRowY[4] = {150, 10, -130, -270};
constexpr float kCardHeight = 124;
constexpr float kPictureCardWidth = 212;
constexpr float kNameCardWidth = 340;
// The counting groups' card: as wide as a name card, so a group lies in a strip of things a
// small child can count.
constexpr float kCountCardWidth = kNameCardWidth;
constexpr float kLeftX = -330;
constexpr float kRightX = 330;
constexpr float kSlideDrop = 760;

constexpr platform::Color kHighlight = platform::Color::hex(0xfff3bf);
constexpr platform::Color kRightCard = platform::Color::hex(0xd3f9d8);
constexpr platform::Color kWrongCard = platform::Color::hex(0xffe3e3);

// A card button "LeftButton<row>" / "RightButton<row>" with a picture frame ("MatchImage",
// stretched over it) and its "YOYO", "slideinfromdown" and "slideouttodown" tweens; the
// slide-out's end calls the script's OnSlideOutComplete. withText adds the written-name
// variant (inactive): "TextOptionBG" and its "TextOptionText". widePicture stretches the frame
// over the whole card, without the disc, for the counting strips.
struct Card {
    platform::GameObject* root = nullptr;
    platform::Image* matchImage = nullptr;
    platform::GameObject* textBG = nullptr;
    platform::Text* text = nullptr;
};
Card makeCard(platform::Scene& s, platform::GameObject* board, bool left, int row, float width,
              bool withText, bool widePicture = false);
// Binds the card's slide-out completion to the script and fills the script's look fields.
void linkCard(const Card& card, MatchButtonBase* script, bool left);

// The line of a left row, under `layer`, with its cross badge.
MatchLineScript* makeLine(platform::Scene& s, platform::GameObject* layer, int row);

// Two star bursts over the columns, on a canvas above the board.
std::array<platform::ParticleSystem*, 2> makeBursts(platform::Scene& s);

// What both managers are given alike: what the scene was opened with, the catalogue, the
// sounds of a choice, a round's jingle and the colours of a right and a wrong pair.
void fitManager(MatchRoundManager& m, MatchGameData& data, const SceneContext& opened);

// The start of both scenes: the meadow, the game canvas and the catalogue (on
// "MatchGameData", loaded for what the scene was opened with).
struct Stage {
    platform::GameObject* canvas = nullptr;
    MatchGameData* data = nullptr;
};
Stage openStage(platform::Scene& s, const SceneContext& opened);

// The stage, then the manager on "GameManager", fitted: the catalogue is made first so that it
// is ready before the manager starts.
template <class Manager>
struct Opening {
    platform::GameObject* canvas = nullptr;
    Manager* manager = nullptr;
};
template <class Manager>
Opening<Manager> openScene(platform::Scene& s, const SceneContext& opened) {
    Stage stage = openStage(s, opened);
    auto* m = s.createObject("GameManager")->template addComponent<Manager>();
    fitManager(*m, *stage.data, opened);
    return {stage.canvas, m};
}

// The four lines under `layer`, one from each left card, each told every right card, handed to
// the manager on `managerObj`.
void makeLines(platform::Scene& s, platform::GameObject* layer, MatchRoundManager& m,
               const std::array<platform::GameObject*, 4>& left,
               const std::array<platform::GameObject*, 4>& right);

// The board both games play on: four rows of a left and a right card under "Board", each made,
// linked and given its script by `makeCard(board, left, row)`, which returns the script; the
// scripts go to the manager's two columns and the lines under "Lines" join them.
template <class Manager, class MakeCard>
void placeBoard(platform::Scene& s, platform::GameObject* canvas, Manager& m, MakeCard makeCard) {
    platform::GameObject* board = s.createUI("Board", canvas);
    ui::fill(board);
    platform::GameObject* lines = s.createUI("Lines", board);
    ui::fill(lines);
    std::array<platform::GameObject*, 4> leftCards{}, rightCards{};
    for (int row = 0; row < 4; ++row) {
        for (bool left : {true, false}) {
            auto* script = makeCard(board, left, row);
            auto r = static_cast<size_t>(row);
            (left ? m.leftMatchButtons : m.rightMatchButtons)[r] = script;
            (left ? leftCards : rightCards)[r] = script->gameObject();
        }
    }
    makeLines(s, lines, m, leftCards, rightCards);
}

// The bar of both scenes: home, back, the title and the score; long titles step down a size.
GameBar placeBar(platform::Scene& s, platform::GameObject* canvas, const std::string& title);

// The end of both scenes: the bar's home and back wired to the manager, its title and score
// handed over, the star bursts and the game-over dialog (the caller tells the dialog whose it
// is), and where the category's content is incomplete, the coming-soon card on `canvas`.
GameOverDialogParts finishScene(platform::Scene& s, platform::GameObject* canvas,
                                MatchRoundManager& m, const GameBar& bar);

}  // namespace match_look
}  // namespace pipoca::game
