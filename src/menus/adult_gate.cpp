// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/adult_gate.h"

#include <algorithm>

#include "app/grownup_settings.h"
#include "app/sound_manager.h"
#include "app/texts.h"
#include "menus/grownup_texts.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "ui/tween_ids.h"

namespace pipoca::game {

using platform::Log;
using platform::Random;

// -1 means that no question has been asked yet, so the first one may use any of the three slots.
int AdultGateScript::lastRight_ = -1;

namespace {
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // expanded again. `from` must not be empty, as an empty string is found at every position.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}
}  // namespace

void AdultGateScript::ask(std::function<void()> onPass) {
    if (!grownups::adultGateOn()) {
        if (onPass) onPass();
        return;
    }
    onPass_ = std::move(onPass);
    // The upper bound is exclusive, so each number is 2 to 9 and the sum 4 to 18. The lowest wrong
    // answer is then 4 - 2 = 2.
    int a = Random::Range(2, 10), b = Random::Range(2, 10);
    sum_ = a + b;
    // Two wrong answers near the right one, so the sum has to be worked out.
    int offsets[] = {-2, -1, 1, 2};
    int w1 = Random::Range(0, 4);
    // Adding 1 to 3 modulo 4 never lands on w1 again, so the two wrong answers differ: w1 = 3 with
    // a draw of 2 gives 5 % 4 = 1.
    int w2 = (w1 + Random::Range(1, 4)) % 4;
    int values[3];
    // Never where the last right answer was.
    right_ = lastRight_ < 0 ? Random::Range(0, 3) : (lastRight_ + Random::Range(1, 3)) % 3;
    // The step drawn above is 1 or 2, so the slot always moves: from 2, a step of 1 gives 3 % 3 =
    // 0.
    lastRight_ = right_;
    int k = 0;
    // k advances only on wrong slots. With sum 9, right slot 1, w1 = 0 and w2 = 2, the answers are
    // 7, 9, 10.
    for (int i = 0; i < 3; ++i) values[i] = i == right_ ? sum_ : sum_ + offsets[k++ == 0 ? w1 : w2];

    title->text = text("gate.title");
    question->text = replaceAll(replaceAll(text("gate.question"), "{a}", numberInWords(a)), "{b}",
                                numberInWords(b));
    hint->text = text("gate.hold");
    outsideHint->text = text("gate.outside");
    for (int i = 0; i < 3; ++i)
        answerTexts[static_cast<size_t>(i)]->text = std::to_string(values[i]);
    holding_ = false;
    // Empties every bar, including one left over from an earlier question.
    showHold(0);
    open_ = true;
    panel->SetActive(true);
    auto& tweens = platform::Engine::get().tweens();
    tweens.restart(panel, ui::ids::deco("gatefade"));
    if (platform::GameObject* card = panel->find("GateCard"))
        tweens.restart(card, ui::ids::deco("gatepop"));
    SoundManager::PlaySFX(grownupVoice("gatePromptVO"), true);
    Log::info("Adult gate shown");
}

void AdultGateScript::close() {
    if (!open_) return;
    open_ = false;
    holding_ = false;
    onPass_ = nullptr;
    panel->SetActive(false);
    Log::info("Adult gate closed");
}

void AdultGateScript::pass() {
    // Taken out first because close() clears onPass_. It runs last, when the gate is already
    // closed, so it may open another question.
    auto go = std::move(onPass_);
    close();
    Log::info("Adult gate passed");
    SoundManager::PlaySFX(clickSFX, false);
    if (go) go();
}

void AdultGateScript::showHold(float seconds) {
    // Half the hold, 1.5 seconds, gives t = 0.5 and a bar 80 wide; a long frame cannot push it
    // past 160.
    float t = std::clamp(seconds / kHoldSeconds, 0.0f, 1.0f);
    for (auto* bar : holdBars) {
        if (!bar) continue;
        platform::Vec2 size = bar->sizeDelta();
        bar->setSizeDelta({bar == holdBars[static_cast<size_t>(right_)] ? 160 * t : 0, size.y});
    }
}

void AdultGateScript::update() {
    if (!open_ || !holding_) return;
    held_ += platform::Time::deltaTime();
    showHold(held_);
    // pass() clears open_ and holding_, so the next frame returns early and the callback runs
    // once.
    if (held_ >= kHoldSeconds) pass();
}

void AdultGateScript::OnAnswerDown(int slot) {
    if (!open_) return;
    // A wrong slot ends the question on the press itself, and close() drops the callback unrun.
    if (slot != right_) {
        Log::info("Adult gate: wrong answer");
        close();
        return;
    }
    holding_ = true;
    held_ = 0;
}

// Let go, or slid off: the hold starts again from nothing, and the gate stays.
void AdultGateScript::OnAnswerUp(int slot) {
    // After a pass the finger is still down, and its release arrives here with the gate closed.
    if (!open_ || slot != right_) return;
    holding_ = false;
    held_ = 0;
    showHold(0);
}

void AdultGateScript::OnOutsideDown() {
    close();
}

}  // namespace pipoca::game
