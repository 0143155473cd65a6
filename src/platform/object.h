// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scene objects and components. A scene owns its objects; an object owns its components.
// Lifecycle: awake when created (for a scene being built: all awakes after the builder ran),
// start before the first update, update and lateUpdate once per frame, onDestroy before deletion.
// Inactive objects (self or an ancestor) and disabled components get no calls.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/math.h"

namespace pipoca::platform {

class GameObject;
class Scene;
class Engine;

class Component {
  public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    virtual void onEnable() {}
    virtual void onDisable() {}

    GameObject* gameObject() const { return owner_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

  private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enabledNotified_ = false;
};

// Layout rectangle of a UI element, as standard UI rects: anchors in the parent's rect,
// a pivot, the pivot's offset from the anchor reference point, and a size delta.
struct RectTransformData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
};

class GameObject {
  public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Scene* scene() const { return scene_; }
    int layer = 0;
    std::string tag;

    // Activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isDestroyed() const { return destroyed_; }

    // Hierarchy (children in order; index 0 is drawn first)
    GameObject* parent() const { return parent_; }
    void setParent(GameObject* parent, bool keepWorldPosition = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* getChild(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    int siblingIndex() const;
    void setAsLastSibling();
    void setAsFirstSibling();
    // Depth-first search by name among descendants (not self).
    GameObject* find(const std::string& name) const;

    // Transform. Positions are in the parent's space (local) or the root's (world);
    // on a canvas the world is the 1280 x 720 design space.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    Vec3 position() const;
    void setPosition(Vec3 p);
    float localRotation() const { return rotation_; }  // degrees about z
    void setLocalRotation(float degrees) { rotation_ = degrees; }
    float rotation() const;
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }
    // A factor on top of the scale for press feedback: tweens own the scale, a button's
    // squash owns this, so neither can leave the other's value behind.
    float pressFactor() const { return pressFactor_; }
    void setPressFactor(float f) { pressFactor_ = f; }
    Vec3 lossyScale() const;
    Affine localMatrix() const;
    Affine worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    // UI rectangle (optional)
    bool hasRect() const { return rect_.has_value(); }
    RectTransformData& rect();  // adds one with defaults if missing
    const RectTransformData* rectOrNull() const { return rect_ ? &*rect_ : nullptr; }
    Vec2 anchoredPosition() const { return rect_ ? rect_->anchoredPosition : Vec2{}; }
    void setAnchoredPosition(Vec2 p) { rect().anchoredPosition = p; }
    Vec2 sizeDelta() const { return rect_ ? rect_->sizeDelta : Vec2{}; }
    void setSizeDelta(Vec2 s) { rect().sizeDelta = s; }
    // The rect in local space relative to the pivot, and its size.
    Rect localRect() const;
    Vec2 size() const { return {localRect().w, localRect().h}; }
    // Bottom-left, top-left, top-right, bottom-right.
    void getWorldCorners(Vec3 out[4]) const;
    bool containsWorldPoint(Vec2 p) const;

    // Components
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const {
        for (auto* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A token that expires when the object is destroyed: tweens and handles hold a weak copy.
    std::weak_ptr<int> lifeToken() const { return life_; }

  private:
    friend class Scene;
    friend class Engine;
    void attach(std::unique_ptr<Component> c);
    void propagateActive(bool wasActive);
    Vec2 parentRectSizeAndMin(Vec2& minOut) const;

    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPos_{};
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
    float pressFactor_ = 1;
    std::optional<RectTransformData> rect_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

template <class T>
T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* c : children_)
        if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// A template that makes an object (with its children) under a parent, like a prefab.
using Prefab = std::function<GameObject*(Scene&, GameObject* parent)>;

// Calls fn on every component of obj that implements interface I.
template <class I, class F>
void sendMessage(GameObject* obj, F&& fn) {
    if (!obj) return;
    std::vector<I*> targets = obj->getComponents<I>();
    for (auto* t : targets) fn(*t);
}

}  // namespace pipoca::platform
