// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The counting match game's scene: the match board with groups of things on the left and
// their numbers on the right, tapped one card at a time, star bursts and the dialog.

#include <string>

#include "app/game_bar.h"
#include "app/texts.h"
#include "content/catalogue_reader.h"
#include "games/common/game_over_dialog.h"
#include "games/matching/match_count_game.h"
#include "games/matching/match_look.h"
#include "games/matching/matching_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

void buildMatchCountGameScene(platform::Scene& s, const SceneContext& opened) {
    auto opening = match_look::openScene<MatchCountGameManager>(s, opened);
    GameObject* canvas = opening.canvas;
    MatchCountGameManager* m = opening.manager;
    CatalogueReader voices("MatchCountGameManager");
    voices.voice("WrongOptionVO", m->WrongOptionVO);
    voices.finish();

    match_look::placeBoard(s, canvas, *m, [&](GameObject* board, bool left, int row) {
        float width = left ? match_look::kCountCardWidth : match_look::kPictureCardWidth;
        match_look::Card card = match_look::makeCard(s, board, left, row, width, false, left);
        auto* script = card.root->addComponent<MatchCountButtonScript>();
        match_look::linkCard(card, script, left);
        ui::buttonOf(card.root)->onClick.push_back([script] { script->OnMatchButtonClick(); });
        return script;
    });

    GameBar bar = match_look::placeBar(s, canvas, text("match_count.title"));
    match_look::finishScene(s, canvas, *m, bar).script->matchCountGameManager = m;
}

}  // namespace pipoca::game
