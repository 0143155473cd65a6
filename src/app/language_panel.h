// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu's language chooser and the menu's own translated labels. Both index their
// translation arrays with LanguageData::currentLanguageId (English 0, Portuguese 1).

#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace pipoca::game {

// Loads the stored language when the menu starts; a pick is stored at once, and going back
// after any pick reloads the menu so everything is rebuilt in the new language.
class LanguagePanelScript : public platform::Component {
  public:
    platform::GameObject* langSelectPanel = nullptr;
    std::vector<std::string> languages;  // the code each panel button selects
    std::vector<std::shared_ptr<platform::Sprite>> langImages;
    std::vector<std::string> langNames;
    platform::Image* langImage = nullptr;
    platform::Text* langText = nullptr;
    std::vector<std::string> chooselangTexts;
    platform::Text* chooselangText = nullptr;
    std::vector<platform::Button*> langButtons;
    bool islanguageChanged = false;
    // Shown, and said once, while the language in use has no voices (the browser page could
    // not fetch them): the child knows why it is quiet, and the language stays usable.
    platform::GameObject* voicesMissingLine = nullptr;
    platform::Text* voicesMissingText = nullptr;
    std::vector<std::string> voicesMissingVOPaths;

    void start() override;
    void update() override;

    bool isOpen() const { return langSelectPanel && langSelectPanel->activeSelf(); }
    void ShowLanguagePanel();
    void OnLanguageButtonClicked(int buttonID);
    void OnBackButtonClicked();

  private:
    void EnableAllButtons();
    void updateLanguageButton();
    std::string saidMissingFor_;
};

// Fills the menu's five fixed labels when the scene starts.
class MenuLanguageUI : public platform::Component {
  public:
    std::vector<std::string> exitTextTrans;
    platform::Text* exitText = nullptr;
    std::vector<std::string> rateusTextTrans;
    platform::Text* rateusText = nullptr;
    std::vector<std::string> englishSectionTrans;
    platform::Text* sectionEnglish = nullptr;
    std::vector<std::string> numberSectionTrans;
    platform::Text* sectionNumber = nullptr;
    std::vector<std::string> scienceSectionTrans;
    platform::Text* sectionScience = nullptr;

    void start() override;
};

}  // namespace pipoca::game
