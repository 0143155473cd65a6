// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The letter-writing scenes, print and cursive: a playroom, a wooden slate with exercise-book
// lines, the letter's soft grey path with guide dots (green where a stroke starts), blue
// crayon ink under the finger, a hand that shows the strokes of the first letters, then the
// finished letter in colour with stars, its name spoken, and a next button.

#include <string>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/texts.h"
#include "content/catalogue_reader.h"
#include "content/game_data_language.h"
#include "content/game_data_language_loader.h"
#include "games/tracing/letter_writing.h"
#include "games/tracing/multi_drawing.h"
#include "games/tracing/tracing_content.h"
#include "games/tracing/tracing_look.h"
#include "games/tracing/tracing_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

using namespace tracing;

namespace {

// 68 design units, the drawn dot 60 across, as wide as its hit area (9 mm on a tablet).
constexpr float kGuideDotSize = 0.95f;
constexpr float kInkWidth = 0.44f;  // 32 design units: a fat crayon on the grey path
// The letters at indices 0, 1 and 2 get a demonstrating hand; later ones are traced without help.
constexpr int kLettersWithHand = 3;

// Prepares the drawing script and the recipe for its strokes. The recipe runs after this function
// has returned, so it captures the ink colour by value; a reference to the parameter would dangle.
MultiDrawingScript* makeDrawing(platform::Scene& s, Color ink) {
    GameObject* o = s.createObject("Drawing");
    o->setLocalPosition({0, 0, 0});
    auto* drawing = o->addComponent<MultiDrawingScript>();
    drawing->writeWidth = kInkWidth;
    drawing->trailTemplate = [ink](platform::Scene& scene, GameObject* parent) {
        GameObject* stroke = scene.createObject("Stroke", parent);
        auto* trail = stroke->addComponent<platform::TrailRenderer>();
        // In seconds this is about 115 days, so in practice the ink goes only when
        // OnDrawingComplete clears the trails.
        trail->time = 1e7f;  // ink stays until the letter is finished
        trail->minVertexDistance = 0.03f;
        trail->smoothing = 5;
        trail->startColor = trail->endColor = ink;
        trail->sortingOrder = kSortInk;
        return stroke;
    };
    return drawing;
}

void buildLetterWritingScene(platform::Scene& s, const SceneContext& opened, bool cursive) {
    CatalogueReader voices("WriteAlphabetManager");
    std::vector<TracingLetter> letters = loadLetters(cursive ? "cursive" : "print");

    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", -2);
    ui::makeBackdrop(s, back, ui::Backdrop::Playroom);
    GameObject* boardCanvas = ui::makeCanvas(s, "BoardCanvas", -1);
    makeBoard(s, boardCanvas, Color::hex(0xfffdf6));
    makeCamera(s);

    // The catalogue first, so it is ready before the manager starts.
    GameObject* dataObj = s.createObject("GameData");
    auto* data = dataObj->addComponent<GameDataLanguageScript>();
    data->openedWith = opened;
    loadGameDataLanguage(*data, opened.category);

    GameObject* managerObj = s.createObject("GameManager");
    auto* manager = managerObj->addComponent<WriteAlphabetManager>();
    manager->isCursiveWriting = cursive;
    manager->gameData = data;
    manager->clickSFX = platform::Assets::clip("sfx/click.ogg");
    manager->correctAnswerSFX = platform::Assets::clip("sfx/right.ogg");
    voices.read("IntroAlphabetVoiceoverSFX", manager->IntroAlphabetVoiceoverSFX);
    voices.read("IntroAlphabetVoiceoverSFX_Por", manager->IntroAlphabetVoiceoverSFX_Por);
    voices.read("IntroCursiveVoiceoverSFX", manager->IntroCursiveVoiceoverSFX);
    voices.read("IntroCursiveVoiceoverSFX_Por", manager->IntroCursiveVoiceoverSFX_Por);
    voices.finish();
    manager->drawingScript = makeDrawing(s, cursive ? Color::hex(0x7048e8) : Color::hex(0x3b5bdb));

    for (size_t k = 0; k < letters.size(); ++k) {
        const TracingLetter& l = letters[k];
        auto* script = makeTracedPicture<WriteLetterScript>(
            s, "Letter_" + l.letter, l.outline, l.done, Color::white().withAlpha(0.35f));
        GameObject* root = script->gameObject();
        script->gameManager = manager;
        GameObject* dots = s.createObject("Dots", root);
        script->DotsParent = dots;
        for (size_t i = 0; i < l.dots.size(); ++i) {
            bool starts = i == 0 || l.dotStrokes[i] != l.dotStrokes[i - 1];
            makeDot(s, dots, static_cast<int>(i), toWorld(l.dots[i], {0, 0, 0}, kPictureSize),
                    kGuideDotSize, l.dotRadius * kPictureSize,
                    starts ? "tracing/ui/start_dot.png" : "tracing/ui/guide_dot.png");
        }
        if (k < kLettersWithHand) {
            std::vector<std::vector<Vec3>> strokes;
            for (const auto& stroke : l.strokes) {
                strokes.emplace_back();
                for (auto p : stroke) strokes.back().push_back(toWorld(p, {0, 0, 0}, kPictureSize));
            }
            script->handAnimation = makeHand(s, root, strokes);
        }
        joinSequence(*script, *manager, true);
    }

    placeTracingBar(s, *manager, WriteAlphabetManager::titleKey(cursive));
}

}  // namespace

void buildAlphabetWritingScene(platform::Scene& s, const SceneContext& opened) {
    buildLetterWritingScene(s, opened, false);
}

void buildCursiveWritingScene(platform::Scene& s, const SceneContext& opened) {
    buildLetterWritingScene(s, opened, true);
}

}  // namespace pipoca::game
