// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/menu_screen.h"

#include <cmath>

#include "app/game_bar.h"
#include "app/game_manager.h"
#include "app/language_panel.h"
#include "app/scene_catalogue.h"
#include "app/texts.h"
#include "app/widgets.h"
#include "content/lookup.h"
#include "menus/adult_gate.h"
#include "menus/menu_voice.h"
#include "menus/web_links.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace pipoca::game {

using platform::Engine;
using platform::GameObject;
using platform::Log;
using platform::Routine;
using platform::Time;
using platform::Touch;
using platform::TouchPhase;

// ---------------------------------------------------------------- section panel

void MenuSectionPanelScript::start() {
    rectTransform = gameObject();
}

void MenuSectionPanelScript::MoveToLeft() {
    Log::info("Move To Left");
    moveTo(leftPanelScreenPos);
}

void MenuSectionPanelScript::MoveToCenter() {
    moveTo(centerPanelScreenPos);
}

void MenuSectionPanelScript::MoveToRight() {
    moveTo(rightPanelScreenPos);
}

void MenuSectionPanelScript::SetEnable(bool b) {
    gameObject()->SetActive(b);
}

// A newer move replaces one still running, so quick tab taps never leave two tweens
// pulling the same panel.
void MenuSectionPanelScript::moveTo(GameObject* marker) {
    // Recorded when the move starts, not when it arrives, so ParkOffScreen can tell that a panel
    // is already at this marker or still sliding to it.
    destination_ = marker;
    platform::tween::kill(rectTransform);
    platform::tween::anchorPos(rectTransform, marker->anchoredPosition(), 1.0f);
}

// A panel whose last destination was this side is left alone, which lets a running slide out
// finish instead of snapping. A panel that has never moved has no destination yet, so its first
// call places it.
void MenuSectionPanelScript::ParkOffScreen(bool toLeft) {
    GameObject* marker = toLeft ? leftPanelScreenPos : rightPanelScreenPos;
    if (destination_ == marker) return;
    destination_ = marker;
    // The tween goes first; left running, it would go on writing its own positions over the one
    // set next.
    platform::tween::kill(rectTransform);
    rectTransform->setAnchoredPosition(marker->anchoredPosition());
}

// ---------------------------------------------------------------- dots

void ScrollPositionIcon::start() {
    SetActiveSection(0);
}

void ScrollPositionIcon::SetActiveSection(int sectionID) {
    // All dots go back to the empty look first, so there is no need to remember which one was lit.
    // The section must be a valid index into the images, as nothing checks it here.
    for (auto* dot : scrollIconImages) {
        dot->color = scrollEmpty.color;
        dot->gameObject()->setSizeDelta(scrollEmpty.size);
    }
    scrollIconImages[sectionID]->color = scrollActive.color;
    scrollIconImages[sectionID]->gameObject()->setSizeDelta(scrollActive.size);
}

// ---------------------------------------------------------------- menu

void MenuScreenScript::awake() {
    auto& gm = GameManagerScript::Instance();
    gm.InitSaveFile();
    gm.SetHomeScreen(scenes::kMenu);
}

void MenuScreenScript::start() {
    auto& gm = GameManagerScript::Instance();
    gm.SetCurrentScreen(scenes::kMenu);

    setMenuMusicLevel();
    SoundManager::PlayBGM(MenuBGMusic);

    // These calls flip the buttons, so they rely on both being built in the unmuted state and on
    // start() running once.
    if (SoundManager::IsSFXMuted()) soundButton->Toggle();
    if (SoundManager::IsMusicMuted()) musicButton->Toggle();

    if (!isHindiEnabled)
        for (auto* thumb : hindiThumbs) thumb->SetActive(false);

    // The tab of the open section cannot be pressed. SwitchToNextSection keeps this rule by
    // freeing the old tab and locking the new one.
    sectionButtons[currentSection]->button->interactable = false;

    if (currentSection != gm.PreviousMenuActiveSection()) {
        Log::info("Switch to previous section");
        // Marks the coming change as the menu's own, so SwitchToNextSection plays no click, says
        // no name and leaves the category hint up.
        isAutoScroll = true;
        platform::startRoutine(this, SwitchToPreviousSection());
    }

    // Started ahead of the hints because the alphabet branch below returns early; placed after it,
    // swipes would be dead on that visit.
    platform::startRoutine(this, checkHorizontalSwipes());

    tutorialAlphabetClick->SetActive(false);
    tutorialCategoryClick->SetActive(false);

    // At most one hint shows per visit: the alphabet on the first, the category on the next, then
    // neither. Each is marked as shown when it appears, whether or not the child follows it.
    if (!gm.IsTutorialAlphabetShown()) {
        tutorialAlphabetClick->SetActive(true);
        gm.SetTutorialAlphabetShown();
        return;
    }
    if (!gm.IsTutorialCategoryClickShown()) {
        isTutorialCategoryClickShowing = true;
        tutorialCategoryClick->SetActive(true);
        gm.SetTutorialCategoryClickShown();
    }
}

void MenuScreenScript::update() {
    if (!backKeyPressed()) return;
    // As on every phone, back closes the open panel first.
    if (languagePanel && languagePanel->isOpen())
        languagePanel->OnBackButtonClicked();
    else if (adultGate && adultGate->isOpen())
        adultGate->close();
    else
        AskThenExit();
}

Routine MenuScreenScript::SwitchToPreviousSection() {
    co_await platform::wait(0.35);
    int32_t previous = GameManagerScript::Instance().PreviousMenuActiveSection();
    // No tap has flipped this tab, and SwitchToNextSection leaves the target's flip to its caller,
    // so it is done here. The swipe code does the same.
    sectionButtons[previous]->Toggle();
    SwitchToNextSection(previous);
}

// Every change of section ends here. Expects 0 to 2 and a target tab already flipped to its open
// look; panels, dots, tabs and the remembered section are then brought into line.
void MenuScreenScript::SwitchToNextSection(int sectionID) {
    if (!isAutoScroll) {
        SoundManager::PlaySFX(ButtonClickSFX, false);
        // The child changed it: say where they are. The return to the remembered section
        // stays quiet.
        sayMenuVoice(itemOrNone(currentLanguage().column ? sectionVOs_Por : sectionVOs, sectionID));
        if (isTutorialCategoryClickShowing) tutorialCategoryClick->SetActive(false);
    }
    scrollIcon->SetActiveSection(sectionID);
    // Cleared at once, so the quiet treatment covers a single change.
    isAutoScroll = false;

    // The panels behave like a row: going to a higher section pushes the old one out to the left,
    // going to a lower one pushes it to the right.
    if (currentSection < sectionID)
        sectionPanels[currentSection]->MoveToLeft();
    else
        sectionPanels[currentSection]->MoveToRight();
    // Comes after the leaving move on purpose: if the same section is chosen again, this replaces
    // the move to the right and the panel stays in the centre.
    sectionPanels[sectionID]->MoveToCenter();
    // The third panel must wait on its own side. Going from 0 to 2 parks panel 1 on the left,
    // since 1 < 2, so a later step from 2 back to 1 brings it in from the left.
    for (int i = 0; i < 3; ++i)
        if (i != currentSection && i != sectionID) sectionPanels[i]->ParkOffScreen(i < sectionID);

    // The old tab is freed before the new one is locked; when both are the same tab, it must end
    // up locked.
    sectionButtons[currentSection]->button->interactable = true;
    sectionButtons[currentSection]->Toggle();
    // Only true when the open section is chosen again. The line above has then just flipped this
    // same tab, and the second flip undoes it.
    if (sectionID == prevClickedSection) sectionButtons[sectionID]->Toggle();
    sectionButtons[sectionID]->button->interactable = false;

    // Updated last, because the panel and tab steps above compare the old section with the new
    // one.
    currentSection = sectionID;
    prevClickedSection = sectionID;
    GameManagerScript::Instance().setPreviousMenuActiveSection(sectionID);
}

std::vector<Touch> MenuScreenScript::currentTouches() {
    auto& in = Engine::get().input();
    if (!in.touches().empty()) return in.touches();
    Touch mouse;
    mouse.fingerId = -1;
    mouse.position = in.mousePosition();
    // The position is stored even with no button down, so movement is measured from the previous
    // call and not from where the last drag ended.
    bool moved = !(mouse.position == lastMousePos_);
    lastMousePos_ = mouse.position;
    if (in.mouseDownThisFrame())
        mouse.phase = TouchPhase::Began;
    else if (in.mouseUpThisFrame())
        mouse.phase = TouchPhase::Ended;
    else if (in.mouseHeld())
        mouse.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    else
        return {};
    return {mouse};
}

// Looks at the pointer once a frame for as long as the menu lives. A swipe counts as soon as it is
// long enough, while the finger is still down, and only sideways travel is measured.
Routine MenuScreenScript::checkHorizontalSwipes() {
    while (true) {
        if ((languagePanel && languagePanel->isOpen()) || (adultGate && adultGate->isOpen())) {
            couldBeSwipe = false;  // the panel's shade covers the sections
        } else if (!isSectionsSlidingActive) {
            for (const Touch& touch : currentTouches()) {
                switch (touch.phase) {
                    case TouchPhase::Canceled:
                        couldBeSwipe = false;
                        break;
                    case TouchPhase::Moved:
                        // Also re-arms a drag that has already changed the section. The time limit
                        // then stops it: sliding is locked for 1 s, and by its end more than 0.8 s
                        // have passed since the touch began.
                        couldBeSwipe = true;
                        break;
                    case TouchPhase::Began:
                        couldBeSwipe = true;
                        startPos = {touch.position.x, touch.position.y, 0};
                        swipeStartTime = Time::time();
                        break;
                    case TouchPhase::Stationary:
                    case TouchPhase::Ended:
                        break;
                }
                float swipeTime = Time::time() - swipeStartTime;
                float swipeDist = std::fabs(touch.position.x - startPos.x);
                // Both limits are strict: with a minimum of 80, a drag from x = 600 to 680 does
                // nothing, while one to 690 counts if it took under 0.8 s.
                if (!(couldBeSwipe && swipeTime < maxSwipeTime && swipeDist > minSwipeDist))
                    continue;

                couldBeSwipe = false;
                float dx = touch.position.x - startPos.x;
                int target = -1;
                // Dragging right uncovers the section on the left, so the index goes down. At
                // either end target stays -1 and nothing slides.
                if (dx >= 0) {
                    Log::info("Right-swipe");
                    if (currentSection >= 1) target = currentSection - 1;
                } else {
                    Log::info("Left-swipe");
                    if (currentSection <= 1) target = currentSection + 1;
                }
                if (target < 0) continue;
                isSectionsSlidingActive = true;
                platform::startRoutine(this, EnableSliding(1.0f));
                sectionButtons[target]->Toggle();
                SwitchToNextSection(target);
            }
        }
        // Outside both branches, so the loop gives up the frame even while a panel is open or a
        // slide is running; otherwise it would spin forever.
        co_await platform::nextFrame();
    }
}

// The wait passed in matches the one-second panel slide. Only swipes heed this lock; a tab may
// interrupt a slide, which moveTo allows for.
Routine MenuScreenScript::EnableSliding(float time) {
    co_await platform::wait(time);
    isSectionsSlidingActive = false;
}

void MenuScreenScript::ToggleSFX() {
    if (SoundManager::IsSFXMuted())
        SoundManager::EnableSoundImmediate();
    else
        SoundManager::DisableSoundImmediate();
    // Played after the change, so turning effects on is confirmed by a click and turning them off
    // is silent.
    SoundManager::PlaySFX(ButtonClickSFX, false);
}

void MenuScreenScript::ToggleMusic() {
    SoundManager::PlaySFX(ButtonClickSFX, false);
    if (SoundManager::IsMusicMuted())
        SoundManager::EnableMusicImmediate();
    else
        SoundManager::DisableMusicImmediate();
    SoundManager::PlaySFX(ButtonClickSFX, false);
}

void MenuScreenScript::RateTheGame() {
    AskThenOpen(weblinks::rateAddress());
}

void MenuScreenScript::CheckQuillowGame() {
    AskThenOpen(weblinks::siblingAddress());
}

void MenuScreenScript::FacebookPageOpen() {
    AskThenOpen(weblinks::makerAddress());
}

void MenuScreenScript::onpolicybuttonclicked() {
    AskThenOpen(weblinks::privacyAddress());
}

void MenuScreenScript::AskThenExit() {
    if (!adultGate) return ExitGame();
    adultGate->ask([this] { ExitGame(); });
}

void MenuScreenScript::AskThenOpen(const std::string& address) {
    // An empty address stands for a link that is switched off or refused, so no question is asked
    // for it.
    if (address.empty()) return;
    // Captures a copy: the answer may come long after the caller's string is gone.
    auto open = [address] { weblinks::open(address); };
    if (!adultGate) return open();
    adultGate->ask(open);
}

void MenuScreenScript::OpenGrownUpsCorner() {
    SoundManager::PlaySFX(ButtonClickSFX, false);
    auto go = [] {
        auto& gm = GameManagerScript::Instance();
        // Checked when the question is answered, not when it is asked, as another scene change may
        // have begun in between.
        if (GameManagerScript::IsLeavingScene()) return;
        gm.SetPreviousScreen(scenes::kMenu);
        gm.GotoScene(scenes::kGrownUps);
    };
    if (!adultGate) return go();
    adultGate->ask(go);
}

void MenuScreenScript::LoadConnectDotsGame() {
    GameManagerScript::Instance().GotoScene(scenes::kConnectTheDots);
}

void MenuScreenScript::ExitGame() {
    SoundManager::PlaySFX(ButtonClickSFX, false);
    Log::info("Exit Game");
    GameManagerScript::Instance().ExitGame();
}

void MenuScreenScript::ShowComingSoonPopup() {}

}  // namespace pipoca::game
