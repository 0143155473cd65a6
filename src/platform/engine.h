// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine: one frame is one call to tick(dt); the backend owns the loop.
// Frame order: input phases, start of new components, UI events, update, routines,
// tweens, lateUpdate, deferred destroys, then a requested scene load replaces the scene and
// the new scene's components start (its first frame is drawn complete; its first update is
// the next frame's).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace pipoca::platform {

class Mixer;
class Prefs;
class Network;
class AudioCapture;
class FileExchange;

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the last one constructed and not yet destroyed).
    static Engine& get();
    static Engine* current();

    SceneRegistry& registry() { return registry_; }
    // Builds the start-up scene (registry().startupScene) at once.
    void start();
    void tick(float dt);

    double time() const { return time_; }
    float deltaTime() const { return dt_; }
    uint64_t frameCount() const { return frame_; }
    // Seconds of game time until a tween, an animation or a routine next needs a frame: 0
    // while one runs every frame, negative when only input can change anything. Components'
    // own update() is not seen here: a backend that sleeps also watches the picture, and a
    // component that will change on its own after a still stretch (a timer counted in
    // update()) asks for that frame with wakeIn().
    double secondsToNextWake() const;
    void wakeIn(double seconds);
    // Seconds of game time until something that does not move now starts by itself (a
    // routine's wake, the end of a tween's delay, a wakeIn()); negative when nothing is due.
    double secondsToNextStart() const;
    // Frames a second what moved in the last frame needs: 0 for every frame (a routine
    // running each frame, a slide, particles in flight), the fastest rate asked for when
    // only slow motions move (a breathing icon), negative when nothing moves.
    double motionFrameRate() const;
    // Said during a frame by a component whose update() moved something that goes on moving
    // (particles, a clip playing): it needs `fps` frames a second, 0 for every frame.
    void noteMotion(double fps = 0, const GameObject* moved = nullptr);
    // What was said to move at a gentle rate (fps > 0) in the last frame, for tests.
    const std::vector<const GameObject*>& slowlyMoved() const { return slowlyMoved_; }

    // Scenes
    Scene* activeScene() const { return active_.get(); }
    std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }
    Scene* persistentScene() const { return persistent_.get(); }
    // Replaces the scene at the end of the frame. Unknown names: one error line, no change.
    void loadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    // The name asked for by the last load that has not happened yet, or empty.
    const std::string& pendingLoad() const { return pendingLoad_; }
    // Asked at the end of each frame while a load is pending: the browser page fetches a
    // category's pictures and voices when it is first opened, and the scene that shows them
    // waits (the old one keeps running) until they are in. Drop forgets the load.
    enum class LoadGate { Go, Wait, Drop };
    void setLoadGate(std::function<LoadGate(const std::string& scene)> gate) {
        loadGate_ = std::move(gate);
    }
    void dontDestroyOnLoad(GameObject* obj);
    // Makes a root object in the active scene.
    GameObject* createObject(const std::string& name);
    // Deferred to the end of the frame; the object gets no more calls from now on.
    void destroy(GameObject* obj);
    void destroy(Component* c);
    // Active objects by name: the active scene, then the survivors.
    GameObject* find(const std::string& name) const;
    void forEachObject(const std::function<void(GameObject*)>& fn, bool activeOnly = true) const;
    int loadCount() const { return loads_; }
    // Game time at which the active scene was built.
    double sceneLoadTime() const { return sceneLoadTime_; }

    InputState& input() { return input_; }
    EventSystem& events() { return events_; }
    TweenManager& tweens() { return tweens_; }
    RoutineScheduler& routines() { return routines_; }

    Mixer& mixer() { return *mixer_; }
    Prefs& prefs();
    void setPrefs(std::unique_ptr<Prefs> p);
    Network& network();
    void setNetwork(std::unique_ptr<Network> n);
    // The sound input a recording reads; null when the game was given none.
    AudioCapture* capture() { return capture_.get(); }
    void setCapture(std::unique_ptr<AudioCapture> c);
    // How a grown-up takes files out and gives them back; null when the game was given none
    // (the recording screen then uses a folder of its own).
    FileExchange* files() { return files_.get(); }
    void setFiles(std::unique_ptr<FileExchange> f);
    AppServices& app() { return *app_; }
    void setApp(std::unique_ptr<AppServices> a) { app_ = std::move(a); }
    Settings& settings() { return settings_; }

    // Every frame, after the tick: a hook for backends and tests.
    std::function<void()> afterTick;

  private:
    friend class GameObject;
    void awakeTree(GameObject* obj);
    void applyLoad();
    // start() for every component that woke and has not started yet; false if there was none.
    bool startWoken();
    void flushDestroys();
    void destroyNow(GameObject* obj);
    void buildScene(const std::string& name);
    // `best` (seconds, negative for none), or sooner if a routine or a wakeIn() is due first.
    double soonerThanDue(double best) const;

    SceneRegistry registry_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::function<LoadGate(const std::string&)> loadGate_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    double time_ = 0;
    double wakeAt_ = -1;  // asked for by wakeIn(); negative when nobody asked
    double noted_ = -1;   // noteMotion() in this frame: 0 every frame, else the fastest rate
    std::vector<const GameObject*> slowlyMoved_;
    float dt_ = 0;
    uint64_t frame_ = 0;
    int loads_ = 0;
    double sceneLoadTime_ = 0;
    InputState input_;
    EventSystem events_;
    TweenManager tweens_;
    RoutineScheduler routines_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<AudioCapture> capture_;
    std::unique_ptr<FileExchange> files_;
    std::unique_ptr<AppServices> app_;
    Settings settings_;
    Engine* previous_ = nullptr;
};

// Game-side shorthands.
struct Time {
    static float deltaTime() { return Engine::get().deltaTime(); }
    static float time() { return static_cast<float>(Engine::get().time()); }
};

}  // namespace pipoca::platform
