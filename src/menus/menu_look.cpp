// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/menu_look.h"

#include <cmath>
#include <vector>

#include "app/widgets.h"
#include "ui/letters.h"

namespace pipoca::game {

using platform::Vec2;

// Keeps what is drawn in step with state by polling it each frame instead of listening for
// changes. The toggle, font and mark components compare the current state with what was last shown
// or fitted and write only when it differs, while the row is laid out afresh every frame. The tap
// guard is driven by pointer events instead, and leaves its verdict for a click handler to read.
void ToggleLook::apply() {
    int on = toggle->isOn ? 1 : 0;
    // shown_ starts at -1, so the first call always draws; later edits to the colours wait for the
    // next flip.
    if (on == shown_) return;
    shown_ = on;
    if (fill) fill->color = on ? onColor : offColor;
    if (glyph) glyph->text = on ? onGlyph : offGlyph;
    if (label) label->color = on ? onLabelColor : offLabelColor;
    float s = on ? onScale : offScale;
    gameObject()->setLocalScale({s, s, 1});
}

namespace {

int letters(const std::string& s) {
    return static_cast<int>(ui::letterCount(s));
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace

// Quicksand Bold averages a little over half an em per letter (0.6 keeps a margin); a line
// is 1.2 em tall.
float FitText::fittingSize(const std::string& text, Vec2 box, float maxSize, float minSize) {
    const std::vector<std::string> ws = words(text);
    // With a 250 by 56 box and a 12-letter word, 36 needs 259.2 and 35 needs 252, so 34 is
    // returned at 244.8. minSize itself is returned untested.
    for (float size = maxSize; size > minSize; size -= 1) {
        float em = 0.6f * size;
        int maxLines = static_cast<int>(std::floor(box.y / (1.2f * size)));
        if (maxLines < 1) continue;
        int lines = 1;
        float width = 0;
        bool fits = true;
        for (const auto& w : ws) {
            float ww = letters(w) * em;
            if (ww > box.x) {
                fits = false;
                break;
            }
            // The space between words is counted as one full letter.
            float needed = width == 0 ? ww : width + em + ww;
            if (needed <= box.x) {
                width = needed;
            } else {
                ++lines;
                width = ww;
            }
        }
        if (fits && lines <= maxLines) return size;
    }
    return minSize;
}

void FitText::fit() {
    auto* text = getComponent<platform::Text>();
    // done_ lets an empty label through once, since it would equal the empty fitted_. A resized
    // box alone does not cause a new fit.
    if (!text || (done_ && text->text == fitted_)) return;
    fitted_ = text->text;
    done_ = true;
    text->fontSize = fittingSize(fitted_, gameObject()->size(), maxFontSize, minFontSize);
}

void TapGuard::awake() {
    auto* button = getComponent<platform::Button>();
    button->onPointerDown.push_back([this](const platform::PointerEvent& e) {
        down_ = e.position;
        tap_ = true;
    });
    // The verdict stays until the next press; before any press it is true.
    button->onPointerUp.push_back(
        [this](const platform::PointerEvent& e) { tap_ = (e.position - down_).length() <= slop; });
}

void ShowWhenDisabled::apply() {
    auto* button = getComponent<platform::Button>();
    bool show = button && !button->interactable;
    if (mark->activeSelf() != show) mark->SetActive(show);
}

void CentredRow::lateUpdate() {
    std::vector<platform::GameObject*> shown;
    float total = 0;
    for (auto* c : gameObject()->children()) {
        if (!c->activeSelf()) continue;
        shown.push_back(c);
        total += c->sizeDelta().x;
    }
    // Also keeps size() - 1 below from wrapping round at zero.
    if (shown.empty()) return;
    total += spacing * static_cast<float>(shown.size() - 1);
    // Widths 100 and 200 with spacing 30 total 330, so x starts at -165 and the centres land at
    // -115 and 65.
    float x = -total / 2;
    for (auto* c : shown) {
        float w = c->sizeDelta().x;
        c->setAnchoredPosition({x + w / 2, c->anchoredPosition().y});
        x += w + spacing;
    }
}

}  // namespace pipoca::game
