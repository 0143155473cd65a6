// The counting match game's scene: the match board with groups of things on the left and
// their numbers on the right, tapped one card at a time, star bursts and the dialog.

#include <string>

#include "app/language.h"
#include "content/catalogue_file.h"
#include "content/match_game_data.h"
#include "content/match_game_data_loader.h"
#include "games/matching/match_count_game.h"
#include "games/matching/match_look.h"
#include "games/matching/matching_scenes.h"
#include "games/quiz/game_over_dialog.h"
#include "ui/game_bar.h"
#include "ui/prelude.h"

namespace pipoca::game {

void buildMatchCountGameScene(platform::Scene& s) {
    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    ui::makeBackdrop(s, back, ui::Backdrop::Meadow);
    GameObject* canvas = ui::makeCanvas(s, "GameCanvas", 1);

    GameObject* dataObj = s.createObject("MatchGameData");
    auto* data = dataObj->addComponent<MatchGameData>();
    loadMatchGameData(*data, MatchGameData::servedCategory());

    const char* cls = "MatchCountGameManager";
    const CatalogueFile& content = CatalogueFile::forClass(cls);

    GameObject* managerObj = s.createObject("GameManager");
    auto* m = managerObj->addComponent<MatchCountGameManager>();
    m->gameData = data;
    m->SelectOptionSFX = platform::Assets::clip("sfx/select.ogg");
    m->CorrectOptionSFX = platform::Assets::clip("sfx/right.ogg");
    m->WrongOptionSFX = platform::Assets::clip("sfx/wrong.ogg");
    m->gameCompleteSFX = platform::Assets::clip("sfx/jingle.ogg");
    m->WrongOptionVO = content.voice(cls, "WrongOptionVO");
    m->correctButtonColor = match_look::kRightCard;
    m->wrongButtonColor = match_look::kWrongCard;

    GameObject* board = s.createUI("Board", canvas);
    ui::fill(board);
    GameObject* lines = s.createUI("Lines", board);
    ui::fill(lines);
    for (int row = 0; row < 4; ++row) {
        for (bool left : {true, false}) {
            match_look::Card card =
                match_look::makeCard(s, board, left, row, match_look::kPictureCardWidth, false);
            auto* script = card.root->addComponent<MatchCountButtonScript>();
            match_look::linkCard(card, script, left);
            ui::buttonOf(card.root)->onClick.push_back([script] { script->OnMatchButtonClick(); });
            (left ? m->leftMatchButtons : m->rightMatchButtons)[static_cast<size_t>(row)] = script;
        }
    }
    for (int row = 0; row < 4; ++row) {
        MatchLineScript* line = match_look::makeLine(s, lines, row);
        line->gameMangerObj = managerObj;
        line->leftButton = m->leftMatchButtons[static_cast<size_t>(row)]->gameObject();
        for (int r = 0; r < 4; ++r)
            line->rightButtons[static_cast<size_t>(r)] =
                m->rightMatchButtons[static_cast<size_t>(r)]->gameObject();
        m->matchLinesArray[static_cast<size_t>(row)] = line;
    }

    // The English title is the scene's; the manager writes the Portuguese one.
    std::string title = content.string(cls, "texts", "titleText");
    match_look::Bar bar =
        match_look::placeBar(s, canvas, isPortuguese() ? "Combine a contagem" : title);
    bar.title->text = title;
    ui::GameBar::onClick(bar.home, [m] { m->GotoHomeScreen(); });
    ui::GameBar::onClick(bar.back, [m] { m->GotoPreviousScreen(); });
    m->titleText = bar.title;
    m->scoreText = bar.score;

    auto bursts = match_look::makeBursts(s);
    m->winParticles = bursts[0];
    m->winParticles2 = bursts[1];
    GameOverDialogParts dialog = placeGameOverDialog(s);
    dialog.script->matchCountGameManager = m;
    m->gameOverScript = dialog.script;
}

}  // namespace pipoca::game
