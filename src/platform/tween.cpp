// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace pipoca::platform {

namespace {
// Changes properties of game objects over time, by two routes that share the easing curves and
// property access. The functions in `tween` build Tween objects that TweenManager owns and removes
// when finished; TweenAnimation components register themselves in awake and are only pointed to.
// TweenManager::update steps both once per call: elapsed time becomes progress from 0 to 1,
// evaluateEase bends it, mix blends the two ends and a setter writes the result. The
// secondsToNextChange family reports when something will next move, so that a caller can tell how
// long nothing will.
constexpr float kTimeEpsilon = 1e-4f;
}

// Progress outside 0..1 is clamped, but the result may leave that range: the Back and Elastic
// curves overshoot. InBack at 0.5 gives 2.70158 * 0.125 - 1.70158 * 0.25, about -0.088, so the
// value first moves slightly away from its goal.
float evaluateEase(Ease ease, float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c2 = c1 * 1.525f;
    // One more than c1, so that InBack ends exactly at c3 - c1 = 1.
    constexpr float c3 = c1 + 1;
    constexpr float pi = 3.14159265358979f;
    t = clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // Each half covers half the range and both give 0.5 at t = 0.5, so there is no jump
            // where they meet. The other InOut curves join the same way.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        // Four arcs of one parabola. The first rises to 1 at t = 1 / 2.75; each later one shifts t
        // to its own middle and dips less deep, to 0.75, 0.9375 and 0.984375. At t = 0.5 the
        // second arc gives 7.5625 * 0.04545² + 0.75, about 0.766. The order of the tests matters,
        // since t is changed in place.
        case Ease::OutBounce: {
            constexpr float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) {
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
        case Ease::OutElastic: {
            // At t = 1 the formula yields about 1.0005, so the ends are returned as they are to
            // land exactly on the target.
            if (t == 0 || t == 1) return t;
            constexpr float c4 = (2 * pi) / 3;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
    }
    return t;
}

// `e` is not limited to 0..1, so an overshooting curve carries the value past `b`. Snapping rounds
// after blending: from 3 to 4 at 0.6 gives 3.6, shown as 4.
static Vec4Like mix(const Vec4Like& a, const Vec4Like& b, float e, bool snap) {
    Vec4Like r;
    for (int i = 0; i < 4; ++i) {
        r.v[i] = a.v[i] + (b.v[i] - a.v[i]) * e;
        if (snap) r.v[i] = std::round(r.v[i]);
    }
    return r;
}

// Keeps the target's life token, not the target: the getter and setter may hold a raw pointer, and
// the token tells when it must no longer be used. Without a target no such check is made. The key
// is only compared, by killTarget.
Tween::Tween(GameObject* target, const void* key, Getter get, Setter set, Vec4Like to,
             float duration)
    : key_(key), get_(std::move(get)), set_(std::move(set)), to_(to), duration_(duration) {
    if (target) {
        life_ = target->lifeToken();
        hasTarget_ = true;
    }
}

void Tween::apply(float t) {
    float e = evaluateEase(ease_, t);
    set_(mix(from_, to_, e, snapping_));
}

// Marked finished before the callbacks run, so a callback that kills this same tween finds nothing
// left to do and they can't run twice.
void Tween::finish(bool completed) {
    if (finished_) return;
    finished_ = true;
    if (completed && onComplete_) onComplete_();
    if (onFinish_) onFinish_(completed);
}

// Completing jumps to the end value first, unless the target is gone, in which case the setter is
// not called. The finish callbacks run either way; only onComplete depends on `complete`.
void Tween::kill(bool complete) {
    if (finished_) return;
    if (complete && !(hasTarget_ && life_.expired())) {
        // A tween killed during its delay has not read its start value yet, and mix needs one.
        if (!started_) from_ = get_();
        apply(1);
    }
    finish(complete);
}

// elapsed_ includes the delay, which is taken off again when progress is worked out. The result
// tells whether the tween is still running.
bool Tween::advance(float dt) {
    if (finished_) return false;
    if (hasTarget_ && life_.expired()) {
        // Set directly and not through finish(), so neither callback runs for a target that no
        // longer exists.
        finished_ = true;  // target gone: die quietly
        return false;
    }
    elapsed_ += dt;
    if (elapsed_ < delay_ - kTimeEpsilon) return true;
    if (!started_) {
        started_ = true;
        from_ = get_();  // the start value is read when the tween begins, after its delay
    }
    // Without a duration the tween is at its end as soon as the delay is over.
    float t = duration_ <= 0 ? 1 : (elapsed_ - delay_) / duration_;
    // Frame steps summed in floats fall a hair short of whole seconds.
    while (t >= 1 - kTimeEpsilon) {
        // Each turn closes one loop, so a long frame can close several: endless loops of 1 second
        // stepped by 2.3 pass here twice and go on at 0.3. A negative loops_ never finishes.
        ++loopsDone_;
        if (loops_ >= 0 && loopsDone_ >= loops_) {
            apply(loopType_ == LoopType::Yoyo && (loopsDone_ % 2 == 0) ? 0 : 1);
            finish(true);
            return false;
        }
        elapsed_ -= duration_;
        t -= 1;
        // Swapping the ends makes the next loop run back with the ease starting afresh, not played
        // in reverse.
        if (loopType_ == LoopType::Yoyo) std::swap(from_, to_);
        if (duration_ <= 0) break;
    }
    apply(t);
    return true;
}

// During an update new tweens wait in pending_, so one created by a callback is not stepped with
// the time of a frame that began before it. The reference stays good when the lists grow, because
// they hold pointers; it ends when the finished tween is removed.
Tween& TweenManager::add(std::unique_ptr<Tween> t) {
    Tween& ref = *t;
    if (updating_)
        pending_.push_back(std::move(t));
    else
        tweens_.push_back(std::move(t));
    return ref;
}

// -1 means never again, 0 means it is moving now, and anything above is what is left of the delay.
float Tween::secondsToNextChange() const {
    if (finished_) return -1;
    return started_ ? 0.f : std::max(0.f, delay_ - elapsed_);
}

namespace {
// Drawn nowhere: inactive, shrunk to nothing or faded out entirely, by itself or by an
// ancestor. What the animation itself drives does not count (a pulse may pass through 0).
bool unseen(const GameObject* target, TweenProperty drives) {
    if (!target->activeInHierarchy()) return true;
    for (const GameObject* o = target; o; o = o->parent()) {
        // Only the target itself is excused for the property being animated; an ancestor at scale
        // 0 or alpha 0 hides it whatever the animation drives.
        bool self = o == target;
        Vec3 sc = o->localScale();
        if ((!self || drives != TweenProperty::Scale) && (sc.x == 0 || sc.y == 0)) return true;
        if (!self || drives != TweenProperty::GroupAlpha)
            if (auto* g = o->getComponent<CanvasGroup>(); g && g->alpha() <= 0) return true;
    }
    return false;
}
}  // namespace

float TweenAnimation::secondsToNextChange() const {
    if (!playing_) return -1;
    // Looping for ever where nobody sees it: nothing to draw, and no callback ever due.
    if (loops < 0 && target && (unseen(target, property) || Engine::get().tweens().covered(target)))
        return -1;
    // Playing backwards ignores the delay, so it counts as moving at once.
    return dir_ > 0 ? std::max(0.f, delayLeft_) : 0.f;
}

// -1 stands for "none" both in the answers and in the result, so negative answers are filtered
// out. With answers of -1, 0 and 2.5 the result is 0, or 2.5 when only waiting ones count.
double TweenManager::soonestChange(bool waitingOnly) const {
    double best = -1;
    auto take = [&](float s) {
        if ((waitingOnly ? s > 0 : s >= 0) && (best < 0 || s < best)) best = s;
    };
    for (const auto* list : {&tweens_, &pending_})
        for (const auto& t : *list) take(t->secondsToNextChange());
    for (const auto* a : animations_) take(a->secondsToNextChange());
    return best;
}

double TweenManager::secondsToNextChange() const {
    return soonestChange(false);
}

// Steps everything by dt, then tidies up. Callbacks run inside the loops, so while updating_ is
// set add() and killTarget() leave tweens_ at its size.
void TweenManager::update(float dt) {
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->advance(dt);
    // Callbacks may register or unregister animations, so the loop walks a copy and looks each one
    // up in the live list before touching it; a pointer that has been unregistered may no longer
    // be valid. Endless animations behind a cover are not stepped and later go on from where they
    // stood.
    std::vector<TweenAnimation*> anims = animations_;
    for (auto* a : anims)
        if (std::find(animations_.begin(), animations_.end(), a) != animations_.end() &&
            !(a->loops < 0 && a->target && covered(a->target)))
            a->advance(dt);
    updating_ = false;
    // Finished tweens are removed only after the loops, so none is destroyed while its own
    // callback is running.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& t) { return !t->isActive(); }),
                  tweens_.end());
    // Joined last, so new tweens take their first step in the next update.
    for (auto& p : pending_) tweens_.push_back(std::move(p));
    pending_.clear();
}

// Every function in `tween` uses the object as key, so this reaches all tweens made for it. During
// an update they are only marked finished and update() removes them; killed ones still in pending_
// go with a later sweep.
void TweenManager::killTarget(const void* key, bool complete) {
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list)
            if (t->key_ == key) t->kill(complete);
    if (!updating_)
        tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                     [](const auto& t) { return !t->isActive(); }),
                      tweens_.end());
}

// Leaves out what is already moving, and so gives the shortest delay still running, or -1.
double TweenManager::secondsToNextStart() const {
    return soonestChange(true);
}

// -1 when nothing moves, 0 when something moving has no rate of its own, which goes for every code
// tween. Otherwise the highest idleFps among the moving animations: 10 and 30 give 30, so the
// faster one is not slowed down.
double TweenManager::motionFrameRate() const {
    double rate = -1;
    for (const auto* list : {&tweens_, &pending_})
        for (const auto& t : *list)
            if (t->secondsToNextChange() == 0) return 0;
    for (const auto* a : animations_) {
        if (a->secondsToNextChange() != 0) continue;
        if (a->idleFps <= 0) return 0;
        rate = std::max(rate, static_cast<double>(a->idleFps));
    }
    return rate;
}

// Covers that no longer exist are dropped on each call, so the list does not grow with every
// screen shown; a null cover does just that.
void TweenManager::addCover(const GameObject* cover) {
    std::erase_if(covers_, [](const Cover& c) { return c.life.expired(); });
    if (cover) covers_.push_back({cover, cover->lifeToken()});
}

// Anything outside an active cover's own subtree counts as covered, wherever it is drawn. With two
// active covers, being inside one does not help against the other. The token is tested first
// because the object pointer may be stale.
bool TweenManager::covered(const GameObject* target) const {
    for (const Cover& c : covers_) {
        if (c.life.expired() || !c.object->activeInHierarchy()) continue;
        bool inside = false;
        for (const GameObject* o = target; o && !inside; o = o->parent()) inside = o == c.object;
        if (!inside) return true;
    }
    return false;
}

void TweenManager::noteTouch() {
    for (auto* a : animations_) a->wake();
}

// Tweens are dropped without going through finish(), and animations are merely forgotten, since
// their objects own them.
void TweenManager::clear() {
    covers_.clear();
    tweens_.clear();
    pending_.clear();
    animations_.clear();
}

void TweenManager::registerAnimation(TweenAnimation* a) {
    // A second registration would advance the animation twice per update.
    if (std::find(animations_.begin(), animations_.end(), a) == animations_.end())
        animations_.push_back(a);
}

void TweenManager::unregisterAnimation(TweenAnimation* a) {
    animations_.erase(std::remove(animations_.begin(), animations_.end(), a), animations_.end());
}

// A null target here means every animation with this id, which is why the overloads taking an
// object test it before calling.
void TweenManager::each(GameObject* target, const std::string& id, void (TweenAnimation::*op)()) {
    std::vector<TweenAnimation*> list = animations_;  // an operation may add or remove some
    for (auto* a : list) {
        if (a->id != id) continue;
        if (target && a->target != target) continue;
        (a->*op)();
    }
}

// By target: a null target matches nothing (not everything).
void TweenManager::restart(const std::string& id) {
    each(nullptr, id, &TweenAnimation::restart);
}
void TweenManager::restart(GameObject* t, const std::string& id) {
    if (t) each(t, id, &TweenAnimation::restart);
}
void TweenManager::rewind(const std::string& id) {
    each(nullptr, id, &TweenAnimation::rewind);
}
void TweenManager::rewind(GameObject* t, const std::string& id) {
    if (t) each(t, id, &TweenAnimation::rewind);
}
void TweenManager::play(const std::string& id) {
    each(nullptr, id, &TweenAnimation::play);
}
void TweenManager::play(GameObject* t, const std::string& id) {
    if (t) each(t, id, &TweenAnimation::play);
}
void TweenManager::playBackwards(const std::string& id) {
    each(nullptr, id, &TweenAnimation::playBackwards);
}
void TweenManager::playBackwards(GameObject* t, const std::string& id) {
    if (t) each(t, id, &TweenAnimation::playBackwards);
}
std::vector<TweenAnimation*> TweenManager::animations(const std::string& id) const {
    std::vector<TweenAnimation*> out;
    for (auto* a : animations_)
        if (a->id == id) out.push_back(a);
    return out;
}

// ---- property access shared by code tweens and authored ones ----

Vec4Like getTweenProperty(GameObject* o, TweenProperty p) {
    switch (p) {
        case TweenProperty::LocalPosition:
            return Vec4Like::of(o->localPosition());
        case TweenProperty::AnchoredPosition:
            return Vec4Like::of(o->anchoredPosition());
        case TweenProperty::SizeDelta:
            return Vec4Like::of(o->sizeDelta());
        case TweenProperty::Scale:
            return Vec4Like::of(o->localScale());
        case TweenProperty::Rotation:
            return Vec4Like::of(o->localRotation());
        case TweenProperty::ImageColor:
            // The Graphic comes first, here and in the setter, so that on an object with both
            // components the value read and the value written belong to the same one.
            if (auto* g = o->getComponent<Graphic>()) return Vec4Like::of(g->color);
            // World pictures fade and tint like UI images.
            if (auto* r = o->getComponent<SpriteRenderer>()) return Vec4Like::of(r->color);
            break;
        case TweenProperty::ImageAlpha:
            if (auto* g = o->getComponent<Graphic>()) return Vec4Like::of(g->color.a);
            if (auto* r = o->getComponent<SpriteRenderer>()) return Vec4Like::of(r->color.a);
            break;
        case TweenProperty::TextColor:
            if (auto* g = o->getComponent<Text>()) return Vec4Like::of(g->color);
            break;
        case TweenProperty::GroupAlpha:
            if (auto* g = o->getComponent<CanvasGroup>()) return Vec4Like::of(g->alpha());
            break;
        case TweenProperty::LineStartColor:
            if (auto* l = o->getComponent<LineRenderer>()) return Vec4Like::of(l->startColor);
            break;
        case TweenProperty::LineEndColor:
            if (auto* l = o->getComponent<LineRenderer>()) return Vec4Like::of(l->endColor);
            break;
    }
    // Missing component: colours read as white, alphas as opaque.
    return p == TweenProperty::ImageAlpha || p == TweenProperty::GroupAlpha
               ? Vec4Like::of(1.f)
               : Vec4Like::of(Color::white());
}

// A missing component is passed over silently; the tween still runs its full time and its
// callbacks come when due.
void setTweenProperty(GameObject* o, TweenProperty p, const Vec4Like& v) {
    switch (p) {
        case TweenProperty::LocalPosition:
            o->setLocalPosition(v.vec3());
            break;
        case TweenProperty::AnchoredPosition:
            o->setAnchoredPosition(v.vec2());
            break;
        case TweenProperty::SizeDelta:
            o->setSizeDelta(v.vec2());
            break;
        case TweenProperty::Scale:
            o->setLocalScale(v.vec3());
            break;
        case TweenProperty::Rotation:
            o->setLocalRotation(v.v[0]);
            break;
        case TweenProperty::ImageColor:
            if (auto* g = o->getComponent<Graphic>())
                g->color = v.color();
            else if (auto* r = o->getComponent<SpriteRenderer>())
                r->color = v.color();
            break;
        case TweenProperty::ImageAlpha:
            if (auto* g = o->getComponent<Graphic>())
                g->color.a = v.v[0];
            else if (auto* r = o->getComponent<SpriteRenderer>())
                r->color.a = v.v[0];
            break;
        case TweenProperty::TextColor:
            if (auto* g = o->getComponent<Text>()) g->color = v.color();
            break;
        case TweenProperty::GroupAlpha:
            if (auto* g = o->getComponent<CanvasGroup>()) g->setAlpha(v.v[0]);
            break;
        case TweenProperty::LineStartColor:
            if (auto* l = o->getComponent<LineRenderer>()) l->startColor = v.color();
            break;
        case TweenProperty::LineEndColor:
            if (auto* l = o->getComponent<LineRenderer>()) l->endColor = v.color();
            break;
    }
}

// The getter and setter hold a plain pointer, so whoever calls them checks first that the object
// lives: Tween through its life token, TweenAnimation through isDestroyed().
static Tween::Getter getterFor(GameObject* o, TweenProperty p) {
    return [o, p] { return getTweenProperty(o, p); };
}

static Tween::Setter setterFor(GameObject* o, TweenProperty p) {
    return [o, p](const Vec4Like& v) { setTweenProperty(o, p, v); };
}

// The object is both target and key: its end stops the tween, and tween::kill finds the tween by
// it.
static Tween& make(GameObject* o, TweenProperty p, Vec4Like to, float d) {
    return Engine::get().tweens().add(
        std::make_unique<Tween>(o, o, getterFor(o, p), setterFor(o, p), to, d));
}

namespace tween {
Tween& localMove(GameObject* o, Vec3 to, float d) {
    return make(o, TweenProperty::LocalPosition, Vec4Like::of(to), d);
}
// World position is not among the tweenable properties, so this one brings its own getter and
// setter.
Tween& move(GameObject* o, Vec3 to, float d) {
    return Engine::get().tweens().add(std::make_unique<Tween>(
        o, o, [o] { return Vec4Like::of(o->position()); },
        [o](const Vec4Like& v) { o->setPosition(v.vec3()); }, Vec4Like::of(to), d));
}
Tween& anchorPos(GameObject* o, Vec2 to, float d) {
    return make(o, TweenProperty::AnchoredPosition, Vec4Like::of(to), d);
}
Tween& sizeDelta(GameObject* o, Vec2 to, float d) {
    return make(o, TweenProperty::SizeDelta, Vec4Like::of(to), d);
}
Tween& scale(GameObject* o, Vec3 to, float d) {
    return make(o, TweenProperty::Scale, Vec4Like::of(to), d);
}
Tween& rotate(GameObject* o, float to, float d) {
    return make(o, TweenProperty::Rotation, Vec4Like::of(to), d);
}
Tween& color(Image* img, Color to, float d) {
    return make(img->gameObject(), TweenProperty::ImageColor, Vec4Like::of(to), d);
}
Tween& fade(Image* img, float to, float d) {
    return make(img->gameObject(), TweenProperty::ImageAlpha, Vec4Like::of(to), d);
}
Tween& textColor(Text* t, Color to, float d) {
    return make(t->gameObject(), TweenProperty::TextColor, Vec4Like::of(to), d);
}
Tween& groupAlpha(CanvasGroup* g, float to, float d) {
    return make(g->gameObject(), TweenProperty::GroupAlpha, Vec4Like::of(to), d);
}
Tween& lineColors(LineRenderer* l, Color s, Color e, float d) {
    GameObject* o = l->gameObject();
    // Progress 0..1 drives both ends from the colours they had when the tween began.
    auto begin = std::make_shared<std::pair<Color, Color>>();
    // The getter stores the starting colours and returns progress 0; the setter blends from the
    // stored pair. This relies on the getter running before the first set, which advance() and
    // kill() both see to, and after the delay, so colours changed meanwhile count.
    return Engine::get().tweens().add(std::make_unique<Tween>(
        o, o,
        [l, begin] {
            *begin = {l->startColor, l->endColor};
            return Vec4Like::of(0.f);
        },
        [l, s, e, begin](const Vec4Like& v) {
            l->startColor = lerp(begin->first, s, v.v[0]);
            l->endColor = lerp(begin->second, e, v.v[0]);
        },
        Vec4Like::of(1.f), d));
}
// There is no property to read back, so the current number is kept in `cur`, shared by getter and
// setter. `set` is not called until the delay is over. A null owner is accepted, but then nothing
// ends the tween early on its own.
Tween& value(GameObject* owner, float from, float to, float d, std::function<void(float)> set) {
    auto cur = std::make_shared<float>(from);
    return Engine::get().tweens().add(std::make_unique<Tween>(
        owner, owner, [cur] { return Vec4Like::of(*cur); },
        [cur, set](const Vec4Like& v) {
            *cur = v.v[0];
            set(v.v[0]);
        },
        Vec4Like::of(to), d));
}
// Reaches code tweens only; authored animations on the object keep playing.
void kill(GameObject* o, bool complete) {
    Engine::get().tweens().killTarget(o, complete);
}
}  // namespace tween

// ---- authored animations ----

void TweenAnimation::awake() {
    if (!target) target = gameObject();
    // Read once, before anything has moved the target, so every restart returns to this same
    // value.
    if (fromCurrent) from = getterFor(target, property)();
    Engine::get().tweens().registerAnimation(this);
}

void TweenAnimation::start() {
    // begun_ is set by any earlier play, rewind or similar call, so a choice made between awake
    // and start is not overridden by autoPlay.
    if (autoPlay && !begun_) restart();
}

void TweenAnimation::onDestroy() {
    // Uses current() and tests it, because a component may be destroyed when there is no engine
    // any more.
    if (auto* e = Engine::current()) e->tweens().unregisterAnimation(this);
}

// Takes a position in seconds within the current loop. On a yoyo's way back the ends change
// places: from 0 to 10 over 2 seconds, linear, position 0.5 shows 2.5 on the way out and 7.5 on
// the way back.
void TweenAnimation::applyAt(float pos) {
    if (!target || target->isDestroyed()) return;
    float t = duration <= 0 ? 1 : pos / duration;
    float e = evaluateEase(ease, t);
    setterFor(target,
              property)(yoyoFlip_ ? mix(to, from, e, snapping) : mix(from, to, e, snapping));
}

void TweenAnimation::restart() {
    begun_ = true;
    resting_ = false;
    untouched_ = 0;
    yoyoFlip_ = false;
    pos_ = 0;
    loopsDone_ = 0;
    dir_ = 1;
    delayLeft_ = delay;
    playing_ = true;
    // The start value shows at once, even with a delay to wait through. onPlay comes last, so a
    // callback that stops or redirects the animation has the final word.
    applyAt(0);
    invoke(onPlay);
}

// The same reset as restart, but it stays still and calls nothing. A later play() goes on from
// here and waits through the full delay again.
void TweenAnimation::rewind() {
    begun_ = true;
    resting_ = false;
    yoyoFlip_ = false;
    pos_ = 0;
    loopsDone_ = 0;
    dir_ = 1;
    delayLeft_ = delay;
    playing_ = false;
    applyAt(0);
}

// Continues from the current position; only an animation never used before starts through
// restart().
void TweenAnimation::play() {
    if (!begun_) {
        restart();
        return;
    }
    resting_ = false;
    dir_ = 1;
    // advance() leaves exactly this state on finishing: position at the duration, loop count back
    // at 0.
    if (pos_ >= duration && loopsDone_ == 0 && !playing_) return;  // already at its end
    playing_ = true;
    invoke(onPlay);
}

// Skips any delay still pending. At position 0 there is nothing to undo, so it stops without a
// callback.
void TweenAnimation::playBackwards() {
    begun_ = true;
    dir_ = -1;
    delayLeft_ = 0;
    if (pos_ <= 0) {
        playing_ = false;
        return;
    }
    playing_ = true;
    invoke(onPlay);
}

// Jumps to the end of the current loop, even for an endless animation, and calls onComplete
// whether or not it was playing.
void TweenAnimation::complete() {
    begun_ = true;
    pos_ = duration;
    playing_ = false;
    applyAt(pos_);
    invoke(onComplete);
}

// Asked only when a loop has just ended, so the animation rests at its start value and not in
// mid-movement. With loops of 1 second and restAfter 2.5 it rests after the third loop, at 3
// seconds.
bool TweenAnimation::restsNow() const {
    if (restAfter <= 0 || loops >= 0 || untouched_ < restAfter || duration <= 0) return false;
    // A yoyo is back at its start only after the way back.
    return loopType == LoopType::Restart || yoyoFlip_;
}

// Always starts the untouched time afresh, but sets going only what had come to rest by itself; an
// animation the game stopped stays stopped.
void TweenAnimation::wake() {
    untouched_ = 0;
    if (!resting_) return;
    resting_ = false;
    playing_ = true;
    dir_ = 1;
    pos_ = 0;
    yoyoFlip_ = false;
    invoke(onPlay);
}

void TweenAnimation::advance(float dt) {
    if (!playing_) return;
    if (!target || target->isDestroyed()) {
        playing_ = false;
        return;
    }
    // Time left over from the delay goes into the movement: with 0.1 left and a step of 0.25, the
    // animation starts 0.15 in.
    if (dir_ > 0 && delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kTimeEpsilon) return;
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    if (dir_ > 0) {
        pos_ += dt;
        // Counts only time played forwards after the delay.
        untouched_ += dt;
        while (pos_ >= duration - kTimeEpsilon) {
            ++loopsDone_;
            // Only endless animations can rest, so this never takes the place of a normal finish.
            // Resting puts back the start value and calls no callback.
            if (restsNow()) {
                pos_ = 0;
                loopsDone_ = 0;
                yoyoFlip_ = false;
                playing_ = false;
                resting_ = true;
                applyAt(0);
                return;
            }
            if (loops >= 0 && loopsDone_ >= loops) {
                // Set exactly, without the overrun, so that play() recognises the end. The last
                // value is applied before yoyoFlip_ is cleared, because it belongs to the
                // direction just played. The callback comes last and is followed by a return, so a
                // restart made in it is not overwritten.
                pos_ = duration;
                playing_ = false;
                loopsDone_ = 0;
                applyAt(pos_);
                yoyoFlip_ = false;
                invoke(onComplete);
                return;
            }
            // With no duration the subtraction below would change nothing and an endless animation
            // would never leave this loop.
            if (duration <= 0) break;
            pos_ -= duration;
            if (loopType == LoopType::Yoyo) yoyoFlip_ = !yoyoFlip_;
        }
        applyAt(pos_);
    } else {
        // Only the current loop is run back; completed ones are not unwound. Reaching the start
        // stops the animation and calls onRewind, not onComplete.
        pos_ -= dt;
        if (pos_ <= kTimeEpsilon) {
            pos_ = 0;
            playing_ = false;
            applyAt(0);
            invoke(onRewind);
            return;
        }
        applyAt(pos_);
    }
}

}  // namespace pipoca::platform
