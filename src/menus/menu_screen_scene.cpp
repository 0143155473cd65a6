// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene "menuscreen": a sunny meadow with three sections of big category tiles, tabs
// and dots above and below, the sound toggles, the language chooser and the links.

#include "app/language_panel.h"
#include "menus/adult_gate.h"
#include "menus/menu_scene_parts.h"
#include "menus/menu_scenes.h"
#include "menus/menu_screen.h"
#include "ui/prelude.h"

namespace pipoca::game {

// A child's swipe: at least 80 design units (a sixteenth of the width, about 9 mm on a
// phone), within 0.8 s. Toddlers swipe slowly, so the time is generous, but it stays below
// the one-second slide lock so one long drag can never count twice.
constexpr float kMinSwipeDist = 80;
constexpr float kMaxSwipeTime = 0.8f;

void buildMenuScene(Scene& s, const SceneContext&) {
    const MenuContent content = MenuContent::load();

    // The controller comes first, so its language is loaded before any button reads it.
    platform::GameObject* controller = s.createObject("MenuController");
    auto* menu = controller->addComponent<MenuScreenScript>();
    auto* languagePanel = controller->addComponent<LanguagePanelScript>();
    auto* labels = controller->addComponent<MenuLanguageUI>();

    menu->MenuBGMusic = platform::Assets::clip("music/bgm.ogg");
    menu->ButtonClickSFX = platform::Assets::clip("sfx/click.ogg");
    menu->currentSection = MenuScreenScript::SectionEnglish;
    menu->prevClickedSection = MenuScreenScript::SectionEnglish;
    menu->minSwipeDist = kMinSwipeDist;
    menu->maxSwipeTime = kMaxSwipeTime;
    menu->sectionVOs = content.sectionVOs;
    menu->sectionVOs_Por = content.sectionVOs_Por;
    menu->isHindiEnabled = platform::Engine::get().settings().getBool("hindi_enabled", false);

    labels->exitTextTrans = content.exitTextTrans;
    labels->rateusTextTrans = content.rateusTextTrans;
    labels->englishSectionTrans = content.englishSectionTrans;
    labels->numberSectionTrans = content.numberSectionTrans;
    labels->scienceSectionTrans = content.scienceSectionTrans;

    platform::GameObject* back = ui::makeCanvas(s, "BackgroundCanvas", 0);
    ui::makeBackdrop(s, back, ui::Backdrop::Meadow);

    platform::GameObject* canvas = ui::makeCanvas(s, "MenuCanvas", 1);
    menuparts::buildSections(s, canvas, menu, content);
    menuparts::buildTopBar(s, canvas, menu, labels);
    menuparts::buildBottomBar(s, canvas, menu, languagePanel, labels, content);
    menuparts::buildHints(s, canvas, menu);
    menuparts::buildLanguagePanel(s, languagePanel, content);
    menu->adultGate = placeAdultGate(s, controller);
}

}  // namespace pipoca::game
