// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two menu scenes show, read from the generated catalogue files: the category
// pictures and names, the menu's own labels, the language panel's pictures and names, and
// the activity thumbnails. Arrays are padded to their full length so a short file costs a
// blank button (and an error line from the loader), never a crash.

#include <memory>
#include <string>
#include <vector>

#include "app/handles.h"
#include "platform/math.h"

namespace pipoca::platform {
struct Sprite;
}

namespace pipoca::game {

using SpriteList = std::vector<std::shared_ptr<platform::Sprite>>;

struct MenuContent {
    // Category buttons, indexed by eSceneType.
    SpriteList menuButtonSprites;
    std::vector<std::string> buttonNames;
    std::vector<std::string> buttonNames_por;
    std::vector<Clip> buttonVOs;
    std::vector<Clip> buttonVOs_Por;
    platform::Color LockedColor{0.55f, 0.55f, 0.6f, 1};

    // The menu's fixed labels, indexed by row of the language table (English 0, Portuguese 1).
    std::vector<std::string> exitTextTrans;
    std::vector<std::string> rateusTextTrans;
    std::vector<std::string> englishSectionTrans;
    std::vector<std::string> numberSectionTrans;
    std::vector<std::string> scienceSectionTrans;
    // Each section's name, said when the child changes to it, by section.
    std::vector<Clip> sectionVOs;
    std::vector<Clip> sectionVOs_Por;

    // The language panel, indexed by language.
    std::vector<std::string> languages;
    SpriteList langImages;
    std::vector<std::string> langNames;
    std::vector<std::string> chooselangTexts;
    // Said when a language's voices could not be fetched (the browser page, offline): the
    // clip paths by row of the language table, loaded when said, as the language may change
    // meanwhile.
    std::vector<std::string> voicesMissingVOPaths;

    static MenuContent load();
};

class ActivitySelectionSceneScript;
// The activity selection's thumbnails and labels, for every row of its catalogue of games.
void loadActivityContent(ActivitySelectionSceneScript& screen);

}  // namespace pipoca::game
