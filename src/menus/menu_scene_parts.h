// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the menu scene builder is made of, kept apart so each stays short: the sections
// of category tiles, the top and bottom bars, the hints and the language panel.

#include <string>
#include <vector>

#include "app/scene_types.h"
#include "menus/menu_content.h"
#include "platform/scene.h"
#include "ui/kit.h"

namespace pipoca::game {

class MenuScreenScript;
class LanguagePanelScript;
class MenuLanguageUI;

namespace menuparts {

// Which categories each section shows, in order. The Hindi ones come last in the English
// section and are shown only when the menu enables them.
struct SectionDef {
    const char* name;   // object name
    const char* emoji;  // drawn on the tab
    platform::Color color;
    std::vector<SceneTypes::eSceneType> categories;
};
const std::vector<SectionDef>& sections();
bool isHindi(SceneTypes::eSceneType category);

// Centres of n tiles in a section and the tile size: one or two centred rows.
struct Grid {
    std::vector<platform::Vec2> centres;
    platform::Vec2 tileSize;
};
Grid layoutTiles(int n);

// The three panels with their tiles and markers; fills the menu's panels and Hindi list.
void buildSections(platform::Scene& s, platform::GameObject* canvas, MenuScreenScript* menu,
                   const MenuContent& content);
// Tabs, toggles and exit; fills the menu's references and the section labels.
void buildTopBar(platform::Scene& s, platform::GameObject* canvas, MenuScreenScript* menu,
                 MenuLanguageUI* labels);
// Language button, rate, dots, the shortcut and the grown-up links.
void buildBottomBar(platform::Scene& s, platform::GameObject* canvas, MenuScreenScript* menu,
                    LanguagePanelScript* languagePanel, MenuLanguageUI* labels,
                    const MenuContent& content);
// The hints move while a child may be looking for what to tap, then rest where they point
// until the next touch: an untouched menu costs nothing to keep on screen.
constexpr float kHintRestAfter = 3;
void buildHints(platform::Scene& s, platform::GameObject* canvas, MenuScreenScript* menu);
void buildLanguagePanel(platform::Scene& s, LanguagePanelScript* panel, const MenuContent& content);

}  // namespace menuparts
}  // namespace pipoca::game
