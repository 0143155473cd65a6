// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/object.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace pipoca::platform {

// Implements the object tree: activity and its callbacks, parenting and sibling order, and the
// transforms and UI rectangles computed from it. World values are not cached; they are worked out
// on request by walking up parent_, so a change to an ancestor shows at once. Activity works the
// same way, but its callbacks need an event, so SetActive and setParent note the state before
// their change and pass it to propagateActive. That method and attach share the awoken_ and
// enabledNotified_ flags, which keep a component from being woken twice.
Component::~Component() {
    if (auto* e = Engine::current()) e->routines().stopAll(this);
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive or not yet woken component only the flag changes. No callback is lost, since
    // propagateActive reads enabled_ when the object becomes active.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
    if (on) {
        enabledNotified_ = true;
        onEnable();
    } else {
        enabledNotified_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (auto* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroyed_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    propagateActive(was);
}

// Called after a change of activeSelf somewhere above or at this object.
void GameObject::propagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    // Compares the effective state, not activeSelf_: switching an object on under an inactive
    // parent changes nothing yet, so no callbacks run until the parent is activated.
    if (now == wasActive) return;
    Engine* engine = Engine::current();
    if (now) {
        if (engine && !(scene_ && scene_->building_)) {
            // Components created while inactive wake when first activated.
            std::vector<GameObject*> stack{this};
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                if (!o->activeSelf_) continue;
                // Looped by index, with the size read again each time, because awake() or
                // onEnable() may add components and reallocate the vector. A component added that
                // way is woken by attach, and its flags make this loop pass over it.
                for (size_t i = 0; i < o->components_.size(); ++i) {
                    Component* c = o->components_[i].get();
                    if (c->destroyed_) continue;
                    if (!c->awoken_) {
                        c->awoken_ = true;
                        c->awake();
                    }
                    if (c->enabled_ && !c->enabledNotified_) {
                        c->enabledNotified_ = true;
                        c->onEnable();
                    }
                }
                // Pushed in reverse so that the first child is popped first: a parent wakes before
                // its children, and siblings wake in order.
                for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
                    stack.push_back(*it);
            }
        }
    } else {
        // Deactivation stops the routines of everything below, as it does in most engines.
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            for (auto& c : o->components_) {
                if (engine) engine->routines().stopAll(c.get());
                if (c->enabledNotified_) {
                    c->enabledNotified_ = false;
                    c->onDisable();
                }
            }
            for (auto* ch : o->children_)
                if (ch->activeSelf_) stack.push_back(ch);
        }
    }
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this) return;
    for (auto* p = parent; p; p = p->parent_)
        if (p == this) return;  // no cycles
    // Activity and world position both depend on parent_, so they must be read before the links
    // change.
    bool was = activeInHierarchy();
    Vec3 world = position();
    GameObject* old = parent_;
    if (scene_) scene_->reparent(this, old, parent);
    if (parent && parent->scene_ != scene_ && parent->scene_) {
        // Moving across scenes moves ownership too.
        auto owned = scene_->release(this);
        parent->scene_->adopt(std::move(owned));
    }
    parent_ = parent;
    // Must follow the new parent_, whose matrix setPosition inverts. Only the position is kept;
    // local rotation and scale stay as they are and now combine with the new ancestors.
    if (keepWorldPosition) setPosition(world);
    propagateActive(was);
}

GameObject* GameObject::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    list.push_back(this);
}

void GameObject::setAsFirstSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    list.insert(list.begin(), this);
}

GameObject* GameObject::find(const std::string& name) const {
    for (auto* c : children_) {
        if (c->name_ == name) return c;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child of the same name.
        if (auto* f = c->find(name)) return f;
    }
    return nullptr;
}

RectTransformData& GameObject::rect() {
    if (!rect_) rect_.emplace();
    return *rect_;
}

Vec2 GameObject::parentRectSizeAndMin(Vec2& minOut) const {
    // localRect() of the parent calls back into this method, so sizes resolve upwards until an
    // object has no parent with a rect. A parent without a rect also gives the canvas size below.
    if (parent_ && parent_->rect_) {
        Rect r = parent_->localRect();
        minOut = {r.x, r.y};
        return {r.w, r.h};
    }
    // A rect at the root lays out against the design canvas, with the origin at its corner.
    minOut = {0, 0};
    return {1280, 720};
}

Rect GameObject::localRect() const {
    if (!rect_) return {0, 0, 0, 0};
    Vec2 pmin;
    Vec2 psize = parentRectSizeAndMin(pmin);
    // Anchors take a share of the parent and sizeDelta adds to it. Anchors 0 to 1 in a 1280 wide
    // parent with sizeDelta.x -40 give a width of 1240; with pivot 0.5 the rect then starts at x
    // -620.
    Vec2 size{psize.x * (rect_->anchorMax.x - rect_->anchorMin.x) + rect_->sizeDelta.x,
              psize.y * (rect_->anchorMax.y - rect_->anchorMin.y) + rect_->sizeDelta.y};
    return {-rect_->pivot.x * size.x, -rect_->pivot.y * size.y, size.x, size.y};
}

Vec3 GameObject::localPosition() const {
    if (!rect_) return localPos_;
    Vec2 pmin;
    Vec2 psize = parentRectSizeAndMin(pmin);
    Vec2 aMin = pmin + psize * rect_->anchorMin;
    Vec2 aMax = pmin + psize * rect_->anchorMax;
    // The reference point lies between the anchors at the pivot's fraction. At the root, anchors 0
    // to 1 with pivot.x 0.25 put it at x 320, and an anchoredPosition.x of 10 gives 330.
    Vec2 ref = lerp(aMin, aMax, 0) + (aMax - aMin) * rect_->pivot;
    return {ref.x + rect_->anchoredPosition.x, ref.y + rect_->anchoredPosition.y, localPos_.z};
}

void GameObject::setLocalPosition(Vec3 p) {
    if (!rect_) {
        localPos_ = p;
        return;
    }
    Vec3 cur = localPosition();
    // The anchors stay put and the offset takes up the difference. If the object is at x 640 and
    // p.x is 700, anchoredPosition.x grows by 60.
    rect_->anchoredPosition = rect_->anchoredPosition + Vec2{p.x - cur.x, p.y - cur.y};
    localPos_.z = p.z;
}

Affine GameObject::localMatrix() const {
    return Affine::trs(localPosition(), rotation_, scale_ * pressFactor_);
}

Affine GameObject::worldMatrix() const {
    Affine m = localMatrix();
    // Each ancestor goes on the left, so a point passes through the object's own matrix first and
    // the root's last.
    for (auto* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vec3 GameObject::position() const {
    return worldMatrix().apply({0, 0, 0});
}

void GameObject::setPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    setLocalPosition(parent_->worldMatrix().inverse().apply(p));
}

float GameObject::rotation() const {
    float r = rotation_;
    for (auto* p = parent_; p; p = p->parent_) r += p->rotation_;
    // A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
    return r;
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = scale_ * pressFactor_;
    for (auto* p = parent_; p; p = p->parent_)
        s = Vec3{s.x * p->scale_.x, s.y * p->scale_.y, s.z * p->scale_.z} * p->pressFactor_;
    return s;
}

void GameObject::getWorldCorners(Vec3 out[4]) const {
    Rect r = localRect();
    Affine m = worldMatrix();
    out[0] = m.apply({r.x, r.y, 0});
    out[1] = m.apply({r.x, r.y + r.h, 0});
    out[2] = m.apply({r.x + r.w, r.y + r.h, 0});
    out[3] = m.apply({r.x + r.w, r.y, 0});
}

bool GameObject::containsWorldPoint(Vec2 p) const {
    // The point is taken into local space rather than the rect into world space, so the test also
    // holds for rotated objects. The press factor is part of the matrix, so a squashed button has
    // a smaller hit area.
    Vec3 local = worldMatrix().inverse().apply({p.x, p.y, 0});
    return localRect().contains({local.x, local.y});
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    // The owner is set and the component stored before awake() runs, so awake() can already reach
    // its object and find itself through getComponent.
    components_.push_back(std::move(c));
    if (scene_ && scene_->building_) return;  // the scene wakes everything once it is built
    // On an inactive object the component is only stored; propagateActive wakes it on the first
    // activation.
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->awake();
        if (raw->enabled_ && !raw->destroyed_) {
            raw->enabledNotified_ = true;
            raw->onEnable();
        }
    }
}

}  // namespace pipoca::platform
