// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The connect-the-dots scene: a meadow, a wooden board whose paper takes each picture's
// colour, the numbered dots over a faint outline, a white crayon line with a dark rim, a hand
// that shows the first three dots, stars and a sound when the shape closes, and a next button.

#include <string>

#include "app/game_bar.h"
#include "app/texts.h"
#include "content/catalogue_reader.h"
#include "games/tracing/connect_the_dots.h"
#include "games/tracing/tracing_content.h"
#include "games/tracing/tracing_look.h"
#include "games/tracing/tracing_scenes.h"
#include "ui/prelude.h"

namespace pipoca::game {

using namespace tracing;

namespace {

// 76 design units, the drawn dot 67 across: as wide as its hit area, over 9 mm on a tablet.
constexpr float kDotSize = 1.05f;
constexpr float kLineWidth = 0.16f;

// Makes a line in its parent's space, so it slides along with the picture; UpdateLineBetweenDots
// converts the dots' world positions to match. The crayon colour sits in tint because the manager
// resets startColor and endColor to white for each picture and the finish fades those two.
platform::LineRenderer* makeLine(platform::Scene& s, GameObject* parent) {
    GameObject* o = s.createObject("ConnectLine", parent);
    auto* line = o->addComponent<platform::LineRenderer>();
    line->startWidth = line->endWidth = kLineWidth;
    line->useWorldSpace = false;
    line->tint = Color::hex(0x7048e8);  // a purple crayon
    line->sortingOrder = kSortLine;
    return line;
}

}  // namespace

void buildConnectTheDotsScene(platform::Scene& s, const SceneContext&) {
    CatalogueReader voices("ConnectTheDotsManager");
    std::vector<DotPicture> pictures = loadDotPictures();

    GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", -2);
    ui::makeBackdrop(s, back, ui::Backdrop::Meadow);
    GameObject* boardCanvas = ui::makeCanvas(s, "BoardCanvas", -1);
    platform::Image* paper =
        makeBoard(s, boardCanvas, pictures.empty() ? Color::white() : pictures[0].background);
    makeCamera(s);

    GameObject* managerObj = s.createObject("GameManager");
    auto* manager = managerObj->addComponent<ConnectTheDotsManager>();
    manager->CrayonImage = paper;
    manager->clickSFX = platform::Assets::clip("sfx/click.ogg");
    manager->correctAnswerSFX = platform::Assets::clip("sfx/jingle.ogg");
    voices.read("IntroVoiceoverSFX", manager->IntroVoiceoverSFX);
    voices.read("IntroVoiceoverSFX_Por", manager->IntroVoiceoverSFX_Por);
    voices.finish();

    for (size_t k = 0; k < pictures.size(); ++k) {
        const DotPicture& p = pictures[k];
        auto* script = makeTracedPicture<ConnectPictureScript>(s, "Picture_" + p.name, p.outline,
                                                               p.done, Color::hex(0xb2f2bb));
        GameObject* root = script->gameObject();
        script->gameManager = manager;
        script->ConnectLine = makeLine(s, root);
        GameObject* dots = s.createObject("Dots", root);
        script->DotsParent = dots;
        for (size_t i = 0; i < p.dots.size(); ++i) {
            Vec3 local = toWorld(p.dots[i], {0, 0, 0}, kPictureSize);
            GameObject* dot =
                makeDot(s, dots, static_cast<int>(i), local, kDotSize, p.dotRadius * kPictureSize,
                        i == 0 ? "tracing/ui/start_dot.png" : "tracing/ui/dot.png");
            addNumber(s, dot, kDotSize * 0.52f);
        }
        if (k == 0) {
            // The hand shows the first three dots; it goes when the child reaches the third.
            std::vector<Vec3> path;
            for (size_t i = 0; i < 3 && i < p.dots.size(); ++i)
                path.push_back(toWorld(p.dots[i], {0, 0, 0}, kPictureSize));
            manager->TutorialObj = makeHand(s, root, {path});
        }
        joinSequence(*script, *manager, false);
        manager->BackgroundColors.push_back(p.background);
    }

    placeTracingBar(s, *manager, ConnectTheDotsManager::kTitle);
}

}  // namespace pipoca::game
