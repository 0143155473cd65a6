// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene: a named set of objects built by a registered builder. Loading a scene replaces the
// current one at the end of the frame; objects marked to survive move to the keep-alive list.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace pipoca::platform {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // Makes an object; a null parent makes a root object of this scene.
    GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
    // A UI object: same, with a layout rectangle.
    GameObject* createUI(const std::string& name, GameObject* parent);
    GameObject* instantiate(const Prefab& prefab, GameObject* parent = nullptr);

    const std::vector<GameObject*>& roots() const { return roots_; }
    // First object with that name, depth-first from the roots; active ones only unless asked.
    GameObject* find(const std::string& name, bool includeInactive = false) const;
    // Every object in hierarchy order (parents before children, siblings in order).
    void forEach(const std::function<void(GameObject*)>& fn, bool activeOnly = true) const;
    int objectCount() const { return static_cast<int>(objects_.size()); }

    // Marks obj (a root) to survive scene loads.
    void dontDestroyOnLoad(GameObject* obj);

  private:
    friend class GameObject;
    friend class Engine;
    void reparent(GameObject* obj, GameObject* oldParent, GameObject* newParent);
    std::unique_ptr<GameObject> release(GameObject* obj);
    void adopt(std::unique_ptr<GameObject> obj);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    bool building_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// The scenes the game knows, by name.
class SceneRegistry {
  public:
    void add(const std::string& name, SceneBuilder builder) {
        builders_[name] = std::move(builder);
    }
    bool has(const std::string& name) const { return builders_.count(name) != 0; }
    // For tests of a game missing one of its scenes.
    void remove(const std::string& name) { builders_.erase(name); }
    const SceneBuilder* get(const std::string& name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (auto& [k, v] : builders_) n.push_back(k);
        return n;
    }
    std::string startupScene;

  private:
    std::map<std::string, SceneBuilder> builders_;
};

// Handle of a background load, polled once per frame by whoever started it.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

}  // namespace pipoca::platform
