// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tween_builder.h"

#include "platform/ui.h"

namespace pipoca::ui {

using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::TweenProperty;
using platform::Vec2;
using platform::Vec3;

// Like the other setters, it writes straight into the live component and returns the same builder,
// so nothing needs a final build step and a later call overrides an earlier one.
TweenBuilder& TweenBuilder::id(const std::string& id) {
    a_->id = id;
    return *this;
}

TweenBuilder& TweenBuilder::delay(float seconds) {
    a_->delay = seconds;
    return *this;
}

TweenBuilder& TweenBuilder::ease(Ease e) {
    a_->ease = e;
    return *this;
}

// Writes both fields, so leaving out the type sets Restart: calling loops(4) on a pulse() would
// also drop its back-and-forth motion.
TweenBuilder& TweenBuilder::loops(int count, LoopType type) {
    a_->loops = count;
    a_->loopType = type;
    return *this;
}

TweenBuilder& TweenBuilder::idleFps(float fps) {
    a_->idleFps = fps;
    return *this;
}

TweenBuilder& TweenBuilder::restAfter(float seconds) {
    a_->restAfter = seconds;
    return *this;
}

TweenBuilder& TweenBuilder::autoPlay(bool on) {
    a_->autoPlay = on;
    return *this;
}

TweenBuilder& TweenBuilder::snapping(bool on) {
    a_->snapping = on;
    return *this;
}

// Adds to the list where the other setters replace, so a scene can chain its own callback without
// losing one already there.
TweenBuilder& TweenBuilder::onComplete(std::function<void()> fn) {
    a_->onComplete.push_back(std::move(fn));
    return *this;
}

// Uses the `from` value as it stands at this call, on the explicit target if one is set and
// otherwise on the component's own object. popIn(obj).applyFrom() puts the scale at 0 at once.
TweenBuilder& TweenBuilder::applyFrom() {
    platform::setTweenProperty(a_->target ? a_->target : a_->gameObject(), a_->property, a_->from);
    return *this;
}

// Adds a new component at each call, so one object can carry several tweens, told apart by id.
// Nothing here checks that the values suit the property; the caller must pair them, such as a Vec3
// with Scale.
TweenBuilder tween(GameObject* obj, const std::string& id, TweenProperty property, TweenValue from,
                   TweenValue to, float duration) {
    auto* a = obj->addComponent<platform::TweenAnimation>();
    a->id = id;
    a->property = property;
    a->from = from.v;
    a->to = to.v;
    a->duration = duration;
    return TweenBuilder(a);
}

// Out-back runs a little past full size before settling. The z scale stays at 1 throughout.
TweenBuilder popIn(GameObject* obj, float duration, float fromScale) {
    return tween(obj, ids::kScaleIn, TweenProperty::Scale, Vec3{fromScale, fromScale, 1},
                 Vec3{1, 1, 1}, duration)
        .ease(Ease::OutBack);
}

TweenBuilder slideIn(GameObject* obj, const std::string& id, Vec2 from, Vec2 to, float duration) {
    return tween(obj, id, TweenProperty::AnchoredPosition, from, to, duration).ease(Ease::OutBack);
}

// In-back first draws back a little against the direction of travel, then leaves.
TweenBuilder slideOut(GameObject* obj, const std::string& id, Vec2 from, Vec2 to, float duration) {
    return tween(obj, id, TweenProperty::AnchoredPosition, from, to, duration).ease(Ease::InBack);
}

// Under Yoyo each loop is one way, so a count of 2 swells once and ends at normal size, while an
// odd count ends enlarged.
TweenBuilder pulse(GameObject* obj, const std::string& id, float scale, float duration, int count) {
    return tween(obj, id, TweenProperty::Scale, Vec3{1, 1, 1}, Vec3{scale, scale, 1}, duration)
        .loops(count, LoopType::Yoyo)
        .ease(Ease::InOutSine);
}

// At the default 0.9 seconds each way, a full breath takes 1.8 seconds.
TweenBuilder breathe(GameObject* obj, float scale, float duration) {
    // A slow swell looks the same at half the idle rate, which halves what it costs to draw.
    return pulse(obj, ids::deco("breathe"), scale, duration, -1).idleFps(15);
}

TweenBuilder fade(GameObject* obj, const std::string& id, float from, float to, float duration) {
    // Chosen once, at this call: add the CanvasGroup before calling fade(), or the tween will
    // drive the image's alpha and leave the children as they are.
    TweenProperty p = obj->getComponent<platform::CanvasGroup>() ? TweenProperty::GroupAlpha
                                                                 : TweenProperty::ImageAlpha;
    return tween(obj, id, p, from, to, duration);
}

}  // namespace pipoca::ui
