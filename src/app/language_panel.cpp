// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language_panel.h"

#include "app/game_manager.h"
#include "app/language.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "platform/assets.h"
#include "platform/packages.h"

namespace pipoca::game {

// Runs the menu's language chooser and fills the menu's fixed labels, with LanguageData's current
// index choosing the entry from each list. Starting the panel loads the language; a pick stores it
// and redraws the panel's own button, while the other labels wait for the scene reload on going
// back. Meanwhile the update shows a notice if the open panel's language lacks voices.
void LanguagePanelScript::start() {
    LanguageData::Init();
    updateLanguageButton();
}

void LanguagePanelScript::update() {
    if (!voicesMissingLine) return;
    const Language& language = currentLanguage();
    bool missing = isOpen() && platform::packages::voicesMissing(language.code);
    if (voicesMissingLine->activeSelf() != missing) voicesMissingLine->SetActive(missing);
    if (!missing) return;
    // Set on every frame the notice shows, so it follows a new pick.
    if (voicesMissingText) voicesMissingText->text = text("panel.voices_missing");
    // Once per language the child picks, not every frame.
    if (saidMissingFor_ == language.code) return;
    // Noted before the clip is looked up, so a language without a recorded line is not tried again
    // each frame. Closing the panel does not clear it, so reopening in the same language stays
    // silent.
    saidMissingFor_ = language.code;
    auto id = static_cast<size_t>(LanguageData::currentLanguageId);
    if (id < voicesMissingVOPaths.size() && !voicesMissingVOPaths[id].empty())
        SoundManager::PlaySFX(platform::Assets::clip(voicesMissingVOPaths[id]), true);
}

void LanguagePanelScript::ShowLanguagePanel() {
    langSelectPanel->SetActive(true);
    langButtons[LanguageData::currentLanguageId]->interactable = false;
}

void LanguagePanelScript::OnLanguageButtonClicked(int buttonID) {
    islanguageChanged = true;
    // Frees the previous language's button, so that only the current one ends up disabled.
    EnableAllButtons();
    LanguageData::SetLanguage(languages[buttonID]);
    langButtons[LanguageData::currentLanguageId]->interactable = false;
    updateLanguageButton();
}

void LanguagePanelScript::OnBackButtonClicked() {
    langSelectPanel->SetActive(false);
    if (islanguageChanged) GameManagerScript::Instance().ReloadCurrentScene();
}

void LanguagePanelScript::EnableAllButtons() {
    for (auto* b : langButtons) b->interactable = true;
}

void LanguagePanelScript::updateLanguageButton() {
    int id = LanguageData::currentLanguageId;
    langImage->sprite = langImages[id];
    langText->text = langNames[id];
    chooselangText->text = chooselangTexts[id];
}

void MenuLanguageUI::start() {
    int id = LanguageData::currentLanguageId;
    exitText->text = exitTextTrans[id];
    rateusText->text = rateusTextTrans[id];
    sectionEnglish->text = englishSectionTrans[id];
    sectionNumber->text = numberSectionTrans[id];
    sectionScience->text = scienceSectionTrans[id];
}

}  // namespace pipoca::game
