// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/capture.h"
#include "platform/file_exchange.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "platform/network.h"
#include "platform/prefs.h"

namespace pipoca::platform {
namespace {
// Runs the game frame by frame and owns the scenes, routines, tweens and services. tick() moves
// the clock, starts what woke, runs events, updates, routines, tweens and late updates, then frees
// what was destroyed and swaps the scene if a load is waiting. Loads and destroys asked for in the
// middle of a frame are therefore only recorded, which keeps raw object and component pointers
// good until the frame's end. The wake and motion queries tell a resting main loop how long it may
// sleep and how often to draw.
Engine* gCurrent = nullptr;
// How often a load held at the gate (the browser fetching a category) asks again.
constexpr double kLoadGatePollSeconds = 0.1;

// Stands in until setNetwork() is called, so network() always has something to return. Its ping()
// gives null, which callers must expect.
class NoNetwork : public Network {
  public:
    NetworkReachability reachability() override { return NetworkReachability::NotReachable; }
    std::unique_ptr<Ping> ping(const std::string&, int) override { return nullptr; }
};
}  // namespace

Engine::Engine()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      mixer_(std::make_unique<Mixer>()),
      app_(std::make_unique<RecordingAppServices>()) {
    // Engines nest: the newest is current and its destructor brings back the one before, so they
    // must be destroyed in reverse order.
    previous_ = gCurrent;
    gCurrent = this;
}

Engine::~Engine() {
    // Scenes go first: their components may still reach the engine while dying.
    for (auto* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        s->forEach(
            [](GameObject* o) {
                for (auto& c : o->components_)
                    if (!c->destroyed_ && c->awoken_) c->onDestroy();
            },
            false);
    }
    // Routines are tied to components, so they are dropped while those components still exist.
    routines_.clear();
    tweens_.clear();
    active_.reset();
    persistent_.reset();
    gCurrent = previous_;
}

Engine& Engine::get() {
    // Needs a living engine; current() is the one that may return null.
    return *gCurrent;
}
Engine* Engine::current() {
    return gCurrent;
}

Prefs& Engine::prefs() {
    if (!prefs_) prefs_ = std::make_unique<Prefs>("");
    return *prefs_;
}
void Engine::setPrefs(std::unique_ptr<Prefs> p) {
    // Frees the old store, so a reference taken from prefs() earlier must not be used afterwards.
    prefs_ = std::move(p);
}

Network& Engine::network() {
    if (!network_) network_ = std::make_unique<NoNetwork>();
    return *network_;
}
void Engine::setNetwork(std::unique_ptr<Network> n) {
    network_ = std::move(n);
}
void Engine::setCapture(std::unique_ptr<AudioCapture> c) {
    capture_ = std::move(c);
}
void Engine::setFiles(std::unique_ptr<FileExchange> f) {
    files_ = std::move(f);
}

void Engine::start() {
    if (!registry_.has(registry_.startupScene)) {
        Log::error("No start-up scene registered: '" + registry_.startupScene + "'");
        return;
    }
    // Built at once, without the load gate or the wait for the end of a frame.
    buildScene(registry_.startupScene);
}

// Wakes a tree in two passes, parents before children: every awake() first, then every onEnable(),
// so an onEnable() can count on the whole tree being awake. An inactive object is skipped with all
// its children.
void Engine::awakeTree(GameObject* root) {
    std::vector<GameObject*> stack{root};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf_ || o->destroyed_) continue;
        order.push_back(o);
        // Pushed in reverse so that the first child is popped first.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    for (auto* o : order) {
        // By index, with the size read again each time, because awake() may add components and
        // move the list.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ || c->destroyed_) continue;
            // Set before the call, so a nested awakeTree() can't wake the component twice.
            c->awoken_ = true;
            c->awake();
        }
    }
    for (auto* o : order) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // Checked again here, since an awake() in the first pass may have disabled or
            // destroyed something.
            if (c->destroyed_ || !c->enabled_ || c->enabledNotified_ || !o->activeInHierarchy())
                continue;
            c->enabledNotified_ = true;
            c->onEnable();
        }
    }
}

void Engine::buildScene(const std::string& name) {
    const SceneBuilder* builder = registry_.get(name);
    if (!builder) return;
    if (active_) {
        Scene* old = active_.get();
        old->forEach(
            [](GameObject* o) {
                for (auto& c : o->components_)
                    if (!c->destroyed_ && c->awoken_) {
                        // Marked first, so a destroy() of this component from its own onDestroy()
                        // does nothing.
                        c->destroyed_ = true;
                        c->onDestroy();
                    }
            },
            false);
        active_.reset();
    }
    // The name is known while building, so builders and awakes can read it.
    active_ = std::make_unique<Scene>(name);
    active_->building_ = true;
    (*builder)(*active_);
    active_->building_ = false;
    ++loads_;
    sceneLoadTime_ = time_;
    // Logged before the awakes, so what the scene's components log on creation follows it.
    Log::info("Loaded scene " + name);
    // By index, because an awake() may add roots; those are then woken by this loop too.
    for (size_t i = 0; i < active_->roots_.size(); ++i) awakeTree(active_->roots_[i]);
}

void Engine::loadScene(const std::string& name) {
    if (!registry_.has(name)) {
        Log::error("Scene '" + name + "' couldn't be loaded: it is not in the game");
        return;
    }
    // Only the name is kept, so the last request in a frame wins: asking for A and then B builds
    // just B.
    pendingLoad_ = name;
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!registry_.has(name)) {
        Log::error("Scene '" + name + "' couldn't be loaded: it is not in the game");
        return op;  // never done
    }
    pendingLoad_ = name;
    // Stays at 0.9 until applyLoad() has built a scene. If a later request replaces the name, this
    // operation completes with that other scene.
    op->progress = 0.9f;
    pendingOps_.push_back(op);
    return op;
}

// Collects first and calls afterwards, because start() may create objects. Those are left for the
// next call, and the result tells the caller whether another round may be worthwhile.
bool Engine::startWoken() {
    std::vector<Component*> toStart;
    forEachObject([&](GameObject* o) {
        for (auto& c : o->components_)
            if (c->awoken_ && !c->started_ && !c->destroyed_) toStart.push_back(c.get());
    });
    bool any = false;
    for (auto* c : toStart) {
        // An earlier start() may have switched this one off; it then keeps waiting, unstarted,
        // until it is active again.
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
        any = true;
    }
    return any;
}

// Swaps the scene at the end of a tick, once the gate allows it. Waiting leaves the request in
// place for the next tick; dropping it leaves its operations never done. After the build come up
// to four rounds of starts, and what wakes in the fourth starts with the next tick.
void Engine::applyLoad() {
    if (pendingLoad_.empty()) return;
    if (loadGate_) {
        LoadGate g = loadGate_(pendingLoad_);
        if (g == LoadGate::Wait) {
            wakeIn(kLoadGatePollSeconds);  // a loop that rests would not ask again
            return;
        }
        if (g == LoadGate::Drop) {
            pendingLoad_.clear();
            pendingOps_.clear();
            return;
        }
    }
    // Name and operations are taken out before the build, so a load asked for by an awake() is
    // kept for the next tick.
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    auto ops = std::move(pendingOps_);
    pendingOps_.clear();
    // Deferred destroys of the old scene are moot: the whole scene goes.
    pendingDestroy_.erase(
        std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                       [this](GameObject* o) { return o->scene_ == active_.get(); }),
        pendingDestroy_.end());
    pendingComponentDestroy_.erase(
        std::remove_if(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(),
                       [this](Component* c) { return c->owner_->scene_ == active_.get(); }),
        pendingComponentDestroy_.end());
    buildScene(name);
    for (auto& op : ops) {
        op->isDone = true;
        op->progress = 1;
    }
    // The new scene is drawn at the end of this frame: what its controllers put in place when
    // they start (texts in the child's language, pictures, tweens at their first values) must
    // already be there, or the first frame shows the builder's blanks. That includes what a
    // controller shows as it starts (the first letter, a number's digits), which starts too.
    for (int pass = 0; pass < 4 && startWoken(); ++pass) {
    }
}

// Moves the whole tree, since a child can't outlive its root: passing a child also keeps its
// parents and siblings.
void Engine::dontDestroyOnLoad(GameObject* obj) {
    if (!obj || obj->scene_ == persistent_.get()) return;
    GameObject* root = obj;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene_;
    auto owned = from->release(root);
    if (!owned) return;
    persistent_->roots_.push_back(root);
    persistent_->adopt(std::move(owned));
}

GameObject* Engine::createObject(const std::string& name) {
    // New objects belong to the active scene and go with it; the persistent scene serves only
    // while there is no active one.
    Scene* s = active_ ? active_.get() : persistent_.get();
    return s->createObject(name);
}

void Engine::destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    // Stop calls at once; free at the end of the frame.
    bool wasActive = obj->activeInHierarchy();
    obj->destroyed_ = true;
    // Given the activity from before the flag was set, so the change can be told from it.
    obj->propagateActive(wasActive);
    pendingDestroy_.push_back(obj);
}

void Engine::destroy(Component* c) {
    if (!c || c->destroyed_) return;
    c->destroyed_ = true;
    // Routines end now, but the component is freed in flushDestroys(), so it may destroy itself
    // from its own update().
    routines_.stopAll(c);
    pendingComponentDestroy_.push_back(c);
}

void Engine::destroyNow(GameObject* obj) {
    // onDestroy for the whole subtree, then free it.
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) {
            // Components destroyed in the same frame as their object were passed over by
            // flushDestroys(), so this is their one onDestroy().
            if (c->awoken_) c->onDestroy();
            c->destroyed_ = true;
        }
        for (auto* ch : o->children_) stack.push_back(ch);
    }
    Scene* s = obj->scene_;
    if (obj->parent_) {
        auto& sib = obj->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), obj), sib.end());
    } else {
        s->roots_.erase(std::remove(s->roots_.begin(), s->roots_.end(), obj), s->roots_.end());
    }
    // Free children before the parent.
    std::vector<GameObject*> all;
    // A parent is listed before its children, so walking the list backwards frees A > B > C as C,
    // B, A.
    stack = {obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        all.push_back(o);
        for (auto* ch : o->children_) stack.push_back(ch);
    }
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* o = *it;
        auto& objs = o->scene_->objects_;
        for (auto oi = objs.begin(); oi != objs.end(); ++oi) {
            if (oi->get() == o) {
                objs.erase(oi);
                break;
            }
        }
    }
}

void Engine::flushDestroys() {
    // Moved to a local list, so a destroy() called from an onDestroy() waits for the next flush
    // instead of changing the list being walked.
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto* c : comps) {
        GameObject* o = c->owner_;
        if (o->destroyed_) continue;  // goes with its object
        if (c->awoken_) c->onDestroy();
        auto& list = o->components_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == c) {
                list.erase(it);
                break;
            }
        }
    }
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto* o : objs) {
        // Skip objects already freed with a destroyed ancestor.
        bool underDestroyed = false;
        for (auto* p = o->parent_; p; p = p->parent_)
            if (std::find(objs.begin(), objs.end(), p) != objs.end()) underDestroyed = true;
        if (!underDestroyed) destroyNow(o);
    }
}

void Engine::forEachObject(const std::function<void(GameObject*)>& fn, bool activeOnly) const {
    // Persistent objects come first, so where the last match wins the active scene beats them.
    // find() searches the other way round, as its first match wins.
    if (persistent_) persistent_->forEach(fn, activeOnly);
    if (active_) active_->forEach(fn, activeOnly);
}

GameObject* Engine::find(const std::string& name) const {
    if (active_)
        if (auto* o = active_->find(name)) return o;
    return persistent_ ? persistent_->find(name) : nullptr;
}

namespace {
// Works on a copy of the list, because f may create objects. Each component is checked just before
// its call, so one disabled by an earlier call is skipped.
template <class F>
void eachLiveComponent(const Engine& e, F f) {
    std::vector<Component*> list;
    e.forEachObject([&](GameObject* o) {
        for (auto& c : o->components()) list.push_back(c.get());
    });
    for (auto* c : list) {
        if (c->enabled() && c->isActiveAndEnabled()) f(c);
    }
}
}  // namespace

// Negative means nothing is due. At time 10, with best 0.3, a routine due at 10.5 and wakeAt_ at
// 10.2, the answer is 0.2; an overdue time counts as 0.
double Engine::soonerThanDue(double best) const {
    for (double at : {routines_.nextWake(time_, frame_), wakeAt_}) {
        if (at < 0) continue;
        double in = std::max(0.0, at - time_);
        if (best < 0 || in < best) best = in;
    }
    return best;
}

double Engine::secondsToNextWake() const {
    return soonerThanDue(tweens_.secondsToNextChange());
}

void Engine::wakeIn(double seconds) {
    // Without this, std::max would turn NaN into 0 and ask for a wake at once.
    if (std::isnan(seconds)) return;
    double at = time_ + std::max(0.0, seconds);
    // Keeps the earliest request: at time 10, asking for 3 s and then 1 s leaves 11.
    if (wakeAt_ < 0 || at < wakeAt_) wakeAt_ = at;
}

double Engine::secondsToNextStart() const {
    return soonerThanDue(tweens_.secondsToNextStart());
}

namespace {
// The rate two motions need together: every frame wins, else the faster one.
double fasterOf(double a, double b) {
    // 0 stands for every frame, so 0 and 30 give 0, while 10 and 30 give 30.
    if (a == 0 || b == 0) return 0;
    return std::max(a, b);
}
}  // namespace

void Engine::noteMotion(double fps, const GameObject* moved) {
    fps = std::max(0.0, fps);
    // Negative means nothing noted yet in this tick; the first note replaces it rather than being
    // compared with it.
    noted_ = noted_ < 0 ? fps : fasterOf(noted_, fps);
    if (fps > 0 && moved) slowlyMoved_.push_back(moved);
}

double Engine::motionFrameRate() const {
    double at = routines_.nextWake(time_, frame_);
    // A routine that is already due may change anything, so the next frame is wanted at once.
    if (at >= 0 && at <= time_) return 0;
    double tweens = tweens_.motionFrameRate();
    if (noted_ < 0) return tweens;
    return tweens < 0 ? noted_ : fasterOf(tweens, noted_);
}

void Engine::tick(float dt) {
    ++frame_;
    dt_ = dt;
    time_ += dt;
    // Cleared before any game code runs, so a wakeIn() during this tick sets a fresh time.
    if (wakeAt_ >= 0 && wakeAt_ <= time_) wakeAt_ = -1;
    noted_ = -1;
    slowlyMoved_.clear();
    input_.beginFrame();

    // start before the first update, for everything that woke since the last frame.
    startWoken();

    events_.process();

    eachLiveComponent(*this, [](Component* c) {
        // A component that woke during this tick has not had its start() yet and must not update
        // before it.
        if (c->started_) c->update();
    });
    // Before the tweens, so a tween begun by a routine is already there for this frame's tween
    // update.
    routines_.resume(time_, frame_);
    if (input_.pointerDown() || input_.pointerHeld() || input_.touchCount() > 0)
        tweens_.noteTouch();
    tweens_.update(dt);
    eachLiveComponent(*this, [](Component* c) {
        if (c->started_) c->lateUpdate();
    });
    // Only after the last pass over components, since this frees them. The load comes next, so
    // afterTick sees the new scene.
    flushDestroys();
    applyLoad();
    if (afterTick) afterTick();
}

}  // namespace pipoca::platform
