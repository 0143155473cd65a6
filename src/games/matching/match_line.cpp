// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/matching/match_line.h"

#include <cmath>
#include <cstdlib>

#include "app/game_manager.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace pipoca::game {

using platform::GameObject;
using platform::TweenAnimation;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;

Vec2 centreOf(const GameObject* o) {
    Vec3 p = o->position();
    return {p.x, p.y};
}

// Half the button's width as laid out; its own scale (a pulse, a press) is left out.
float halfWidth(const GameObject* o) {
    // The button's size is multiplied by its parent's full scale, so a 340-wide button under a
    // parent scaled to 0.5 gives 85. A button without a parent counts as scale 1.
    float parentScale = o->parent() ? o->parent()->lossyScale().x : 1.0f;
    return o->size().x * 0.5f * parentScale;
}

// Goes down the whole subtree, because the badge's pop tween sits on the face, a child of the
// mark. Null is accepted, so a line without a mark may pass it.
void restartAll(GameObject* o) {
    if (!o) return;
    for (auto* t : o->getComponents<TweenAnimation>()) t->restart();
    for (auto* c : o->children()) restartAll(c);
}

}  // namespace

platform::Image* MatchLineScript::picture() const {
    return getComponent<platform::Image>();
}

void MatchLineScript::start() {
    gameObject()->SetActive(false);
    if (wrongSymbol) wrongSymbol->SetActive(false);
}

void MatchLineScript::lateUpdate() {
    if (leftButton) {
        Vec2 p = startPoint();
        gameObject()->setPosition({p.x, p.y, 0});
    }
    // A line of no length draws nothing, not a dot of its round ends.
    if (auto* img = picture()) img->setEnabled(gameObject()->sizeDelta().x >= 1);
}

// Without a left button the line's own position stands in, which still gives endPoint an origin to
// measure from.
Vec2 MatchLineScript::startPoint() const {
    if (!leftButton) {
        Vec3 p = gameObject()->position();
        return {p.x, p.y};
    }
    return centreOf(leftButton) + Vec2{halfWidth(leftButton), 0};
}

Vec2 MatchLineScript::endPoint() const {
    // A row outside 0 to 3 is treated like an unlinked button, so the array is not read out of
    // range.
    GameObject* right = (rightMatchButtonPos >= 0 && rightMatchButtonPos < 4)
                            ? rightButtons[static_cast<size_t>(rightMatchButtonPos)]
                            : nullptr;
    if (!right) {
        Geometry g = geometry();
        // Geometry counts a downward turn as positive while y grows upwards, hence the sign
        // change: an angle of 90 puts the end straight below the start.
        float a = -g.angle * kPi / 180.0f;
        return startPoint() + Vec2{g.length * std::cos(a), g.length * std::sin(a)};
    }
    return centreOf(right) - Vec2{halfWidth(right), 0};
}

MatchLineScript::Geometry MatchLineScript::geometry() const {
    int32_t d = rightMatchButtonPos - leftMatchButtonPos;
    GameObject* right = (rightMatchButtonPos >= 0 && rightMatchButtonPos < 4)
                            ? rightButtons[static_cast<size_t>(rightMatchButtonPos)]
                            : nullptr;
    // Edge to edge: with dx 384 and dy -140 the angle is about 20 degrees and the length about
    // 408.7.
    if (leftButton && right) {
        Vec2 a = startPoint(), b = centreOf(right) - Vec2{halfWidth(right), 0};
        float dx = b.x - a.x, dy = b.y - a.y;
        return {std::atan2(-dy, dx) * 180.0f / kPi, std::sqrt(dx * dx + dy * dy)};
    }
    // Without the buttons: a fixed turn and length per row of difference.
    float ad = static_cast<float>(std::abs(d));
    // With the default fields, two rows down gives 40 degrees and 20 + 256 + 40 = 316; one row up
    // gives -20 degrees and 286.
    return {unitAngle * static_cast<float>(d), 10 * ad + flatLength + unitLengthExtension * ad};
}

void MatchLineScript::setWidth(float w) {
    Vec2 size = gameObject()->sizeDelta();
    gameObject()->setSizeDelta({w, size.y});
}

// The caller sets rightMatchButtonPos first, since the geometry is worked out from it here.
// isWrongLine must also be set before SetRotationAndLength, which picks the growing time by it.
void MatchLineScript::StartCorrectAnimation(bool isMatchCorrect) {
    if (auto* img = picture()) img->color = isMatchCorrect ? correctColor : wrongColor;
    isWrongLine = !isMatchCorrect;
    if (wrongSymbol && isWrongLine) wrongSymbol->SetActive(true);
    gameObject()->SetActive(true);
    SetRotationAndLength();
}

void MatchLineScript::SetRotationAndLength() {
    Geometry g = geometry();
    if (leftButton) {
        Vec2 p = startPoint();
        gameObject()->setPosition({p.x, p.y, 0});
    }
    gameObject()->setLocalRotation(-g.angle);
    if (wrongSymbol) {
        // The parent's turn is taken off, and in makeLine that parent is the line itself, so this
        // has to follow the line's own rotation above.
        float parent = wrongSymbol->parent() ? wrongSymbol->parent()->rotation() : 0;
        wrongSymbol->setLocalRotation(-g.angle - parent);
    }
    // Undoes the mark's turn, so it must come after the mark has been rotated.
    if (wrongSymbolFace && wrongSymbol) wrongSymbolFace->setLocalRotation(-wrongSymbol->rotation());
    // Ends a growth or shrink still under way, which would otherwise compete with the new tween
    // for the width.
    platform::tween::kill(gameObject());
    setWidth(0);
    restartAll(wrongSymbol);
    Vec2 size = gameObject()->sizeDelta();
    platform::tween::sizeDelta(gameObject(), {std::round(g.length), size.y},
                               isWrongLine ? 2.0f : 1.0f)
        .setEase(platform::Ease::OutBack)
        .setSnapping(true)
        .onComplete([this] { onGrown(); });
}

// The mark is hidden before the manager hears of the end, as the manager then accepts taps again.
void MatchLineScript::onGrown() {
    if (wrongSymbol) wrongSymbol->SetActive(false);
    platform::sendMessage<ICustomMessageTarget>(
        gameMangerObj, [](ICustomMessageTarget& t) { t.LineAnimationEnd(); });
}

// Has no completion callback: the manager counts the cards that have slid out, not the lines.
void MatchLineScript::ScaleDownTween() {
    platform::tween::kill(gameObject());
    Vec2 size = gameObject()->sizeDelta();
    platform::tween::sizeDelta(gameObject(), {0, size.y}, 0.75f)
        .setEase(platform::Ease::InBack)
        .setSnapping(true);
}

void MatchLineScript::OnTweenStart() {
    SetRotationAndLength();
    setWidth(0);
}

}  // namespace pipoca::game
