// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets.h"

#include "app_fixture.h"
#include "platform/tween.h"

namespace pipoca::game::testing {
namespace {

using platform::GameObject;
using platform::TweenAnimation;
using platform::TweenProperty;
using platform::Vec3;
using platform::Vec4Like;

// Exercises three small scene widgets: a toggle that swaps its picture, a popup driven by tweens,
// and a button script that fires when its scene starts. Each test builds a tiny scene in code,
// calls the widget directly and runs frames when something has to happen over time. The popup's
// state moves forward through callbacks from its dialog's scale tweens, so its tests have to run
// past their half second.
class ToggleButtonTest : public AppTest {
  protected:
    ToggleButton* build() {
        ToggleButton* t = nullptr;
        launchScene([&](platform::Scene& s) {
            auto* o = s.createUI("Toggle", nullptr);
            // The test never assigns imageUI or button: the toggle finds them on its own object,
            // so both components have to be there.
            o->addComponent<platform::Image>();
            o->addComponent<platform::Button>();
            t = o->addComponent<ToggleButton>();
            t->onSprite = on;
            t->offSprite = off;
        });
        return t;
    }
    // Empty sprites are enough, since the tests compare only which pointer is shown.
    std::shared_ptr<platform::Sprite> on = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> off = std::make_shared<platform::Sprite>();
};

TEST_F(ToggleButtonTest, SwapsPicturesOnlyWhileInteractable) {
    auto* t = build();
    EXPECT_TRUE(t->isOn);
    EXPECT_EQ(t->imageUI->sprite, on);
    t->Toggle();
    EXPECT_FALSE(t->isOn);
    EXPECT_EQ(t->imageUI->sprite, off);

    t->SetEnable(false);
    EXPECT_FALSE(t->button->interactable);
    // Ignored while disabled: neither the state nor the picture may change.
    t->Toggle();
    EXPECT_FALSE(t->isOn);
    EXPECT_EQ(t->imageUI->sprite, off);

    t->SetEnable(true);
    t->Toggle();
    EXPECT_TRUE(t->isOn);
    EXPECT_EQ(t->imageUI->sprite, on);
}

TEST_F(ToggleButtonTest, OnlyTheButtonsOwnFlagCounts) {
    auto* t = build();
    // A group above that blocks input does not pin the toggle; the menu relies on the flag.
    t->gameObject()->addComponent<platform::CanvasGroup>()->interactable = false;
    t->Toggle();
    EXPECT_FALSE(t->isOn);
}

// A popup whose four authored animations end by calling back, as the scene binds them.
class PopupTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        launchScene([this](platform::Scene& s) {
            popupObj = s.createUI("Popup", nullptr);
            auto* group = popupObj->addComponent<platform::CanvasGroup>();
            (void)group;
            dialog = s.createUI("Dialog", popupObj);
            popup = popupObj->addComponent<PopupScript>();
            popup->popupDialog = dialog;
            // Builds a half-second tween that does not start by itself; the popup has to start it
            // by its id. The returned pointer lets the caller attach a completion callback.
            auto anim = [](GameObject* on, const char* id, TweenProperty p, Vec4Like from,
                           Vec4Like to) {
                auto* a = on->addComponent<TweenAnimation>();
                a->id = id;
                a->property = p;
                a->from = from;
                a->to = to;
                a->duration = 0.5f;
                a->autoPlay = false;
                return a;
            };
            auto one = Vec4Like::of(Vec3{1, 1, 1});
            auto zero = Vec4Like::of(Vec3{0, 0, 1});
            anim(popupObj, "fadein", TweenProperty::GroupAlpha, Vec4Like::of(0), Vec4Like::of(1));
            anim(popupObj, "fadeout", TweenProperty::GroupAlpha, Vec4Like::of(1), Vec4Like::of(0));
            // The scale tweens, not the fades, report back: the end of scalein marks the popup as
            // fully open, and the end of scaleout closes it.
            anim(dialog, "scalein", TweenProperty::Scale, zero, one)->onComplete.push_back([this] {
                popup->OnScaleupComplete();
            });
            anim(dialog, "scaleout", TweenProperty::Scale, one, zero)->onComplete.push_back([this] {
                popup->OnHideComplete();
            });
            // Comes last, once everything is wired. The popup starts hidden, so ShowPopupDialog
            // has to activate the object itself.
            popupObj->SetActive(false);
        });
        backend().runFrames(1);
    }
    GameObject* popupObj = nullptr;
    GameObject* dialog = nullptr;
    PopupScript* popup = nullptr;
};

TEST_F(PopupTest, OpensThenIsOpenThenClosesThenIsClosed) {
    EXPECT_FALSE(popup->IsPopupActive());
    popup->ShowPopupDialog();
    EXPECT_TRUE(popup->IsPopupActive());
    EXPECT_FALSE(popup->IsPopupScaledUp());
    EXPECT_TRUE(popupObj->activeSelf());
    // 0.6 s is 36 frames, enough for the 0.5 s tween and its callback.
    backend().runSeconds(0.6);
    EXPECT_TRUE(popup->IsPopupScaledUp());
    EXPECT_FLOAT_EQ(dialog->localScale().x, 1);

    popup->HidePopupDialog();
    // Hiding clears the scaled-up state at once, while the popup counts as active until scaleout
    // has ended.
    EXPECT_FALSE(popup->IsPopupScaledUp());
    EXPECT_TRUE(popup->IsPopupActive());
    backend().runSeconds(0.6);
    EXPECT_FALSE(popup->IsPopupActive());
    EXPECT_FALSE(popupObj->activeSelf());

    // And it opens again from the start.
    popup->ShowPopupDialog();
    // Read before any frame runs: the dialog is at scale 0 from the call itself, not one frame
    // later.
    EXPECT_FLOAT_EQ(dialog->localScale().x, 0);
    backend().runSeconds(0.6);
    EXPECT_TRUE(popup->IsPopupScaledUp());
}

TEST_F(PopupTest, HidingAtOnceStaysActiveUntilTheClosingAnimationEnds) {
    popup->ShowPopupDialog();
    // No frame runs between the two calls, so the opening is cut off before it moves. The opening
    // tween must not win: the popup ends up closed.
    popup->HidePopupDialog();
    EXPECT_TRUE(popup->IsPopupActive());
    backend().runSeconds(0.3);
    EXPECT_TRUE(popup->IsPopupActive());
    // 0.3 + 0.3 = 0.6 s, just past the end of the closing tween.
    backend().runSeconds(0.3);
    EXPECT_FALSE(popup->IsPopupActive());
    EXPECT_FALSE(popupObj->activeSelf());
}

class ButtonScriptTest : public AppTest {};

TEST_F(ButtonScriptTest, FiresOncePerSceneStartAndNeverOnItsOwn) {
    int fired = 0;
    ButtonScript* script = nullptr;
    launchScene([&](platform::Scene& s) {
        // The builder runs again when the scene is reloaded below, which makes a new button and
        // points script at it. The counter it captures by reference therefore has to outlive both
        // loads.
        script = s.createUI("Button", nullptr)->addComponent<ButtonScript>();
        script->onClickEvent.push_back([&] { ++fired; });
    });
    EXPECT_EQ(fired, 0);  // not when created: when the scene starts
    backend().runFrames(10);
    // Ten frames and still one call: the event belongs to the scene's start and not to each frame.
    EXPECT_EQ(fired, 1);
    TimedLog log;
    script->OnClickCallback();
    EXPECT_EQ(log.count("On Click Calback"), 1);
    // OnClickCallback writes its log line but does not raise the event.
    EXPECT_EQ(fired, 1);

    engine().loadScene("test");
    backend().runFrames(3);
    // The reloaded scene's new button fires once for its own start.
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace pipoca::game::testing
