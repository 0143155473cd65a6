// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: three sections of category buttons (English, Number, Science) that slide
// side by side, one on screen at a time, changed by a tab or a horizontal swipe. The menu
// remembers the open section for the next visit, aligns the sound toggles with the sound
// manager, shows two one-time hints and holds the grown-up buttons (store pages, the
// maker's page, the privacy policy, exit).

#include <array>
#include <memory>
#include <vector>

#include "app/sound_manager.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace pipoca::game {

class LanguagePanelScript;
class AdultGateScript;

class ToggleButton;

// Slides one section panel between three layout markers over one second.
class MenuSectionPanelScript : public platform::Component {
  public:
    platform::GameObject* leftPanelScreenPos = nullptr;
    platform::GameObject* centerPanelScreenPos = nullptr;
    platform::GameObject* rightPanelScreenPos = nullptr;

    void start() override;
    void MoveToLeft();
    void MoveToCenter();
    void MoveToRight();
    void SetEnable(bool b);
    // Puts a panel that is not moving at once on the given side, so it always enters from
    // the side it belongs to, even after a tab jumped over it.
    void ParkOffScreen(bool toLeft);

  private:
    void moveTo(platform::GameObject* marker);
    platform::GameObject* rectTransform = nullptr;
    platform::GameObject* destination_ = nullptr;
};

// How a dot looks; the dots are drawn by code, so their "picture" is a colour and a size.
struct DotPicture {
    platform::Color color;
    platform::Vec2 size;
};

// The row of three dots under the sections.
class ScrollPositionIcon : public platform::Component {
  public:
    std::vector<platform::Image*> scrollIconImages;
    DotPicture scrollActive;
    DotPicture scrollEmpty;

    void start() override;
    void SetActiveSection(int sectionID);
};

class MenuScreenScript : public platform::Component {
  public:
    enum ESection { SectionEnglish = 0, SectionNumber = 1, SectionScience = 2 };

    Clip MenuBGMusic;
    Clip ButtonClickSFX;
    // Each section's name, by section, said when the child changes to it.
    std::vector<Clip> sectionVOs;
    std::vector<Clip> sectionVOs_Por;
    bool isAutoScroll = false;
    std::array<ToggleButton*, 3> sectionButtons{};
    std::array<MenuSectionPanelScript*, 3> sectionPanels{};
    ToggleButton* soundButton = nullptr;
    ToggleButton* musicButton = nullptr;
    // While it is open the panel owns the back key and the pointer.
    LanguagePanelScript* languagePanel = nullptr;
    // Before Exit, the web links and the grown-ups' corner (and the back key, which would exit).
    AdultGateScript* adultGate = nullptr;
    int32_t currentSection = 0;
    int32_t prevClickedSection = 0;
    ScrollPositionIcon* scrollIcon = nullptr;
    float minSwipeDist = 0;  // design units (the canvas space input is given in)
    float maxSwipeTime = 0;  // seconds
    bool couldBeSwipe = false;
    platform::Vec3 startPos;
    float swipeStartTime = 0;
    platform::GameObject* tutorialAlphabetClick = nullptr;
    platform::GameObject* tutorialCategoryClick = nullptr;
    bool isHindiEnabled = false;
    std::vector<platform::GameObject*> hindiThumbs;
    bool isSectionsSlidingActive = false;
    bool isTutorialCategoryClickShowing = false;

    void awake() override;
    void start() override;
    void update() override;

    // Handlers bound in the scene.
    void SwitchToNextSection(int sectionID);
    void ToggleSFX();
    void ToggleMusic();
    void RateTheGame();
    void CheckQuillowGame();
    void FacebookPageOpen();
    void onpolicybuttonclicked();
    void LoadConnectDotsGame();
    void ExitGame();
    void ShowComingSoonPopup();
    // The buttons' way in: through the grown-ups' question when it is on.
    void AskThenExit();
    void AskThenOpen(const std::string& address);
    void OpenGrownUpsCorner();

  private:
    platform::Routine SwitchToPreviousSection();
    platform::Routine checkHorizontalSwipes();
    platform::Routine EnableSliding(float time);
    // The touches of this frame, with the mouse standing in for a finger when none is down,
    // so a swipe works with a mouse as well as on a phone.
    std::vector<platform::Touch> currentTouches();
    platform::Vec2 lastMousePos_;
};

}  // namespace pipoca::game
