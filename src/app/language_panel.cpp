/*
 * Carries a pick from the panel's buttons to LanguageData and back to the labels. The menu's fixed
 * labels are filled only at start, which is why going back after a pick reloads the scene.
 */
#include "app/language_panel.h"

#include "app/game_manager.h"
#include "app/language.h"

namespace pipoca::game {

void LanguagePanelScript::start() {
    // Must come first, as updateLanguageButton reads the index set here.
    LanguageData::Init();
    updateLanguageButton();
}

void LanguagePanelScript::ShowLanguagePanel() {
    langSelectPanel->SetActive(true);
    langButtons[LanguageData::currentLanguageId]->interactable = false;
}

void LanguagePanelScript::OnLanguageButtonClicked(int buttonID) {
    islanguageChanged = true;
    // Frees the button of the old language before the new one's is switched off, so exactly the
    // current language can't be picked.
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
    // Each array here needs an entry for every language, in index order.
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
