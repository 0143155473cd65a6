// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace pipoca::platform {

// Owns a scene's objects and keeps the tree over them. The flat objects_ list holds ownership,
// while roots_ and the children_ lists hold plain pointers that form the hierarchy, so a change to
// one side has to be matched on the other. Searches and walks start from roots_ and skip a
// destroyed object with everything below it. release() and adopt() work as a pair to move an
// object and its descendants to another scene.
Scene::~Scene() {
    // Children first so no component sees a half-destroyed parent.
    roots_.clear();
    while (!objects_.empty()) objects_.pop_back();
}

GameObject* Scene::createObject(const std::string& name, GameObject* parent) {
    // The parent's scene wins over this one, so a child starts out owned by the same scene as its
    // parent.
    Scene* owner = parent ? parent->scene_ : this;
    auto obj = std::make_unique<GameObject>(owner, name);
    GameObject* raw = obj.get();
    owner->objects_.push_back(std::move(obj));
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
    } else {
        owner->roots_.push_back(raw);
    }
    return raw;
}

GameObject* Scene::createUI(const std::string& name, GameObject* parent) {
    GameObject* o = createObject(name, parent);
    o->rect();
    return o;
}

GameObject* Scene::instantiate(const Prefab& prefab, GameObject* parent) {
    return prefab ? prefab(*this, parent) : nullptr;
}

static GameObject* findIn(const std::vector<GameObject*>& list, const std::string& name,
                          bool includeInactive) {
    for (auto* o : list) {
        // Skipping an inactive object skips its whole subtree, so activeSelf() is enough: the
        // parents were tested on the way down.
        if (o->isDestroyed() || (!includeInactive && !o->activeSelf())) continue;
        if (o->name() == name) return o;
        if (auto* f = findIn(o->children(), name, includeInactive)) return f;
    }
    return nullptr;
}

GameObject* Scene::find(const std::string& name, bool includeInactive) const {
    return findIn(roots_, name, includeInactive);
}

static void walk(GameObject* o, const std::function<void(GameObject*)>& fn, bool activeOnly) {
    if (o->isDestroyed() || (activeOnly && !o->activeSelf())) return;
    fn(o);
    // Index loop: fn may add children.
    for (size_t i = 0; i < o->children().size(); ++i) walk(o->children()[i], fn, activeOnly);
}

void Scene::forEach(const std::function<void(GameObject*)>& fn, bool activeOnly) const {
    // Roots that fn adds during the walk are visited too.
    for (size_t i = 0; i < roots_.size(); ++i) walk(roots_[i], fn, activeOnly);
}

void Scene::dontDestroyOnLoad(GameObject* obj) {
    Engine::get().dontDestroyOnLoad(obj);
}

void Scene::reparent(GameObject* obj, GameObject* oldParent, GameObject* newParent) {
    // Changes the two child lists only, not the object's parent_ or its owning scene. The object
    // becomes the last of its new siblings.
    auto& from = oldParent ? oldParent->children_ : obj->scene_->roots_;
    from.erase(std::remove(from.begin(), from.end(), obj), from.end());
    if (newParent)
        newParent->children_.push_back(obj);
    else
        obj->scene_->roots_.push_back(obj);
}

std::unique_ptr<GameObject> Scene::release(GameObject* obj) {
    // Does nothing for a child, which isn't in roots_, so adopt() can release children the same
    // way.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), obj), roots_.end());
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        if (it->get() == obj) {
            // Moved out first, because erasing a filled slot would destroy the object.
            auto owned = std::move(*it);
            objects_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Scene::adopt(std::unique_ptr<GameObject> obj) {
    if (!obj) return;
    obj->scene_ = this;
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    // Children move with their parent.
    for (auto* c : raw->children_) {
        // Children already owned by this scene are skipped. release() leaves raw->children_ alone,
        // so the loop stays valid while the recursion brings over the deeper levels.
        if (c->scene_ != this && c->scene_) adopt(c->scene_->release(c));
    }
}

}  // namespace pipoca::platform
