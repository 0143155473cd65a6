// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gate's overlay: a shade that takes every tap outside the card, and a cream card with the
// question, the hint and three big numbered answers, each with a bar that fills while held.

#include "menus/adult_gate.h"
#include "menus/menu_look.h"
#include "ui/prelude.h"

namespace pipoca::game {

// Builds the overlay that asks a question before letting anyone through, and returns the script
// that runs it, which is added to `owner` and not to the overlay. The pieces are made with empty
// text and handed to the script as pointers, so the script can fill in the question and answers
// later. Presses travel the other way: the shade and the three answers call back into the script
// with what was pressed. The whole tree ends up inactive, so nothing shows until its root is
// switched on.
AdultGateScript* placeAdultGate(Scene& s, GameObject* owner) {
    auto* gate = owner->addComponent<AdultGateScript>();
    gate->clickSFX = platform::Assets::clip("sfx/click.ogg");

    GameObject* canvas = ui::makeCanvas(s, "GateCanvas", 8);
    GameObject* root = s.createUI("AdultGate", canvas);
    ui::fill(root);
    root->addComponent<CanvasGroup>();
    // With autoPlay off, the fade, like the card's pop below, does not run just because it was
    // built; it has to be started when the gate is shown.
    ui::fade(root, ui::ids::deco("gatefade"), 0, 1, 0.2f).autoPlay(false);

    // The shade and the card are siblings, so a press on the card is not a press outside.
    GameObject* shade = s.createUI("GateShade", root);
    ui::fill(shade);
    auto* dim = shade->addComponent<Image>();
    dim->shape = ImageShape::Rect;
    dim->color = palette::ink.withAlpha(0.6f);
    auto* outside = ui::buttonOf(shade);
    // The shade fills the screen, so a squash on press would visibly shrink the dimming away from
    // the edges.
    outside->squashOnPress = false;
    outside->onPointerDown.push_back(
        [gate](const platform::PointerEvent&) { gate->OnOutsideDown(); });

    GameObject* card = ui::makeCard(s, root, "GateCard", {0, 0}, {820, 500}, palette::cream, 40);
    ui::tween(card, ui::ids::deco("gatepop"), TweenProperty::Scale, Vec3{0.6f, 0.6f, 1},
              Vec3{1, 1, 1}, 0.3f)
        .ease(Ease::OutBack)
        .autoPlay(false);
    ui::makeEmoji(s, card, "Lock", "\xF0\x9F\x94\x90", 56, {-340, 190});  // lock with key

    GameObject* title =
        ui::makeLabel(s, card, "Title", "", 44, {0, 190}, {560, 64}, palette::purple, 4);
    title->addComponent<FitText>()->maxFontSize = 44;
    gate->title = title->getComponent<Text>();

    GameObject* question =
        ui::makeLabel(s, card, "Question", "", 46, {0, 110}, {740, 70}, palette::ink, 0);
    question->addComponent<FitText>()->maxFontSize = 46;
    gate->question = question->getComponent<Text>();

    GameObject* hint = ui::makeLabel(s, card, "Hint", "", 28, {0, 45}, {740, 44}, palette::ink, 0);
    hint->addComponent<FitText>()->maxFontSize = 28;
    gate->hint = hint->getComponent<Text>();

    const Color colors[] = {palette::blue, palette::green, palette::orange};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x = -240, 0 and 240; at 200 wide that leaves 40 between cards.
        GameObject* answer = ui::makeCard(s, card, "GateAnswer" + std::to_string(i),
                                          {-240.f + 240.f * i, -110}, {200, 170}, colors[i], 32);
        GameObject* number =
            ui::makeLabel(s, answer, "Number", "", 84, {0, 12}, {180, 110}, Color::white(), 5);
        gate->answerTexts[static_cast<size_t>(i)] = number->getComponent<Text>();
        // The bar grows from the left while the answer is held.
        GameObject* track = s.createUI("HoldTrack", answer);
        ui::place(track, {0.5f, 0.0f}, {0, 26}, {160, 16});
        auto* t = track->addComponent<Image>();
        t->shape = ImageShape::RoundedRect;
        t->cornerRadius = 8;
        t->color = Color::white().withAlpha(0.45f);
        // Neither the track nor the bar takes the pointer, so a finger resting on them still holds
        // the answer beneath.
        t->raycastTarget = false;
        GameObject* bar = s.createUI("HoldBar", track);
        // Starts with no width. Anchor and pivot both sit at the left middle, so widening the bar
        // moves its right end alone; the track gives it 160 to fill.
        ui::place(bar, {0.0f, 0.5f}, {0, 0}, {0, 16});
        bar->rect().pivot = {0, 0.5f};
        auto* b = bar->addComponent<Image>();
        b->shape = ImageShape::RoundedRect;
        b->cornerRadius = 8;
        b->color = palette::yellow;
        b->raycastTarget = false;
        gate->holdBars[static_cast<size_t>(i)] = bar;
        gate->answers[static_cast<size_t>(i)] = answer;

        auto* button = ui::buttonOf(answer);
        button->onPointerDown.push_back(
            [gate, i](const platform::PointerEvent&) { gate->OnAnswerDown(i); });
        button->onPointerUp.push_back(
            [gate, i](const platform::PointerEvent&) { gate->OnAnswerUp(i); });
        // Sliding off an answer ends the hold just as lifting the finger does. Both can arrive for
        // one press, so OnAnswerUp has to bear being called twice.
        button->onPointerExit.push_back(
            [gate, i](const platform::PointerEvent&) { gate->OnAnswerUp(i); });
    }

    GameObject* outsideHint =
        ui::makeLabel(s, card, "OutsideHint", "", 24, {0, -222}, {700, 34}, palette::ink, 0);
    gate->outsideHint = outsideHint->getComponent<Text>();
    gate->panel = root;
    root->SetActive(false);
    return gate;
}

}  // namespace pipoca::game
