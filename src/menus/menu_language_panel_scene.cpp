// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language chooser of the menu: a shaded overlay with a dialog, one big flag button per
// language (the one in use wears a tick) and a back button.

#include <iterator>
#include <string>

#include "app/language_panel.h"
#include "app/texts.h"
#include "menus/menu_look.h"
#include "menus/menu_scene_parts.h"
#include "ui/prelude.h"

namespace pipoca::game::menuparts {

void buildLanguagePanel(Scene& s, LanguagePanelScript* panel, const MenuContent& content) {
    GameObject* canvas = ui::makeCanvas(s, "LanguageCanvas", 5);
    GameObject* root = s.createUI("LanguagePanel", canvas);
    ui::fill(root);
    // The shade takes every tap that misses the dialog, so nothing behind it reacts.
    auto* shade = root->addComponent<Image>();
    shade->shape = ImageShape::Rect;
    shade->color = palette::ink.withAlpha(0.55f);
    ui::fade(root, ui::ids::kFadeIn, 0, 0.55f, 0.25f).autoPlay(false);

    // Two languages sit side by side in the dialog; a table with more widens it, a card each.
    const size_t n = content.languages.size();
    const float step = 330.f;
    const float width = n <= 2 ? 720.f : 60.f + step * static_cast<float>(n);
    GameObject* dialog = ui::makeCard(s, root, "Dialog", {0, 0}, {width, 440}, palette::cream, 40);
    ui::popIn(dialog, 0.35f, 0.5f).autoPlay(false);

    GameObject* title =
        ui::makeLabel(s, dialog, "Title", "", 46, {0, 150}, {560, 70}, palette::yellow, 5);
    title->addComponent<FitText>()->maxFontSize = 46;
    panel->chooselangText = title->getComponent<Text>();

    panel->languages = content.languages;
    panel->langImages = content.langImages;
    panel->langNames = content.langNames;
    panel->chooselangTexts = content.chooselangTexts;
    const Color colors[] = {palette::blue, palette::green, palette::orange, palette::pink};
    for (int i = 0; i < static_cast<int>(n); ++i) {
        Color color = colors[static_cast<size_t>(i) % std::size(colors)];
        std::string cardName = i == 0   ? "LanguageEnglish"
                               : i == 1 ? "LanguagePortuguese"
                                        : "Language" + game::languages()[static_cast<size_t>(i)].id;
        float x = step * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.f);
        GameObject* card = ui::makeCard(s, dialog, cardName, {x, -40}, {280, 230}, color, 32);
        ui::makePicture(s, card, "Flag", content.langImages[i], {0, 25}, {130, 130});
        GameObject* name =
            ui::makeLabel(s, card, "Name", content.langNames[i], 36, {0, -78}, {250, 56});
        name->addComponent<FitText>()->maxFontSize = 36;
        // The language in use wears a tick, since its button cannot be picked again.
        GameObject* tick = ui::makeEmoji(s, card, "Chosen", "\xE2\x9C\x85", 44, {115, 90});
        auto* mark = card->addComponent<ShowWhenDisabled>();
        mark->mark = tick;
        auto* button = ui::buttonOf(card);
        panel->langButtons.push_back(button);
        button->onClick.push_back([panel, i] { panel->OnLanguageButtonClicked(i); });
    }

    // Under the cards: why the language picked is quiet, when its voices could not come.
    GameObject* missing =
        ui::makeLabel(s, dialog, "VoicesMissing", "", 26, {0, -188}, {640, 52}, palette::ink, 0);
    missing->addComponent<FitText>()->maxFontSize = 26;
    panel->voicesMissingLine = missing;
    panel->voicesMissingText = missing->getComponent<Text>();
    panel->voicesMissingVOPaths = content.voicesMissingVOPaths;
    missing->SetActive(false);

    GameObject* back = ui::makeIconButton(s, dialog, "BackButton", ui::Icon::Back,
                                          {15.f - width / 2.f, 205}, 100, palette::orange);
    ui::buttonOf(back)->onClick.push_back([panel] { panel->OnBackButtonClicked(); });

    panel->langSelectPanel = root;
    root->SetActive(false);
}

}  // namespace pipoca::game::menuparts
