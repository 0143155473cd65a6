// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tweens made by code and authored tween animations (components addressed by id).
// Everything advances only from the engine's frame tick, on game time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace pipoca::platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};
// Pure ease on 0..1; back eases use the overshoot 1.70158.
float evaluateEase(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

class Image;
class Text;
class LineRenderer;
class CanvasGroup;

// Up to four floats: the value type every tween interpolates.
struct Vec4Like {
    float v[4]{};
    static Vec4Like of(float a, float b = 0, float c = 0, float d = 0) { return {{a, b, c, d}}; }
    static Vec4Like of(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
    static Vec4Like of(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
    static Vec4Like of(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    Vec2 vec2() const { return {v[0], v[1]}; }
    Vec3 vec3() const { return {v[0], v[1], v[2]}; }
    Color color() const { return {v[0], v[1], v[2], v[3]}; }
};

// A running code tween. Values are written through a setter; the target's life token lets
// a tween whose object was destroyed die quietly (no callback, no write).
class Tween {
  public:
    using Getter = std::function<Vec4Like()>;
    using Setter = std::function<void(const Vec4Like&)>;
    Tween(GameObject* target, const void* key, Getter get, Setter set, Vec4Like to, float duration);

    Tween& setEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& setDelay(float d) {
        delay_ = d;
        return *this;
    }
    Tween& setSnapping(bool s) {
        snapping_ = s;
        return *this;
    }
    Tween& setLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops;
        loopType_ = type;
        return *this;
    }
    Tween& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    // Told true when the tween ran to its end, false when it was killed.
    Tween& onFinish(std::function<void(bool)> fn) {
        onFinish_ = std::move(fn);
        return *this;
    }
    void kill(bool complete = false);
    bool isActive() const { return !finished_; }
    // Seconds until it next changes its target: its delay left, else 0.
    float secondsToNextChange() const;

  private:
    friend class TweenManager;
    // Returns false once finished.
    bool advance(float dt);
    void apply(float t);
    void finish(bool completed);

    std::weak_ptr<int> life_;
    bool hasTarget_ = false;
    const void* key_ = nullptr;
    Getter get_;
    Setter set_;
    Vec4Like from_, to_;
    float duration_ = 0, delay_ = 0, elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    bool snapping_ = false, started_ = false, finished_ = false;
    int loops_ = 1, loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onComplete_;
    std::function<void(bool)> onFinish_;
};

// Code tweens; each returns the tween so ease, delay, snapping and callbacks can be chained.
namespace tween {
Tween& localMove(GameObject* obj, Vec3 to, float duration);
Tween& move(GameObject* obj, Vec3 to, float duration);
Tween& anchorPos(GameObject* obj, Vec2 to, float duration);
Tween& sizeDelta(GameObject* obj, Vec2 to, float duration);
Tween& scale(GameObject* obj, Vec3 to, float duration);
Tween& rotate(GameObject* obj, float toDegrees, float duration);
Tween& color(Image* image, Color to, float duration);
Tween& fade(Image* image, float toAlpha, float duration);
Tween& textColor(Text* text, Color to, float duration);
Tween& groupAlpha(CanvasGroup* group, float to, float duration);
Tween& lineColors(LineRenderer* line, Color startTo, Color endTo, float duration);
Tween& value(GameObject* owner, float from, float to, float duration,
             std::function<void(float)> set);
// Kills every code tween on obj; complete=true jumps them to their end first.
void kill(GameObject* obj, bool complete = false);
}  // namespace tween

// What an authored tween animates.
enum class TweenProperty {
    LocalPosition,
    AnchoredPosition,
    SizeDelta,
    Scale,
    Rotation,
    ImageColor,
    ImageAlpha,
    TextColor,
    GroupAlpha,
    LineStartColor,
    LineEndColor,
};

// Reads or writes one animatable property; a missing component reads white/opaque and
// ignores writes. Shared by tweens and keyframed clips.
Vec4Like getTweenProperty(GameObject* obj, TweenProperty p);
void setTweenProperty(GameObject* obj, TweenProperty p, const Vec4Like& v);

// An authored tween animation placed on an object by a scene builder.
class TweenAnimation : public Component {
  public:
    std::string id;
    GameObject* target = nullptr;  // defaults to the owning object
    TweenProperty property = TweenProperty::LocalPosition;
    Vec4Like from, to;
    bool fromCurrent = false;  // take "from" from the target when the animation is created
    float duration = 1, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 loops forever
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool snapping = false;
    // Frames a second its motion needs (0: every frame). A gentle bob or breath drawn by the
    // CPU looks the same at a fraction of the full rate, so it gets that rate whenever
    // nothing faster moves, also while the child plays.
    float idleFps = 0;
    // Looping for ever: once nobody has touched the screen for this many seconds it stops in
    // its start pose at the end of a loop, and plays again at the next touch (0: never rests).
    float restAfter = 0;
    std::vector<std::function<void()>> onComplete;  // reached the end going forwards
    std::vector<std::function<void()>> onRewind;    // reached the start going backwards
    std::vector<std::function<void()>> onPlay;      // started playing (forwards or backwards)

    void awake() override;
    void start() override;
    void onDestroy() override;

    void restart();  // from the start, with the delay
    void rewind();   // back to the start, stopped
    void play();     // forwards from where it is
    void playBackwards();
    void pause() { playing_ = false; }
    void complete();  // jumps to the end
    bool isPlaying() const { return playing_; }
    // Stopped by `restAfter`, waiting for a touch.
    bool isResting() const { return resting_; }
    // Seconds until it next changes its target (its delay left, else 0); negative if stopped.
    float secondsToNextChange() const;
    float position() const { return pos_; }  // seconds into the animation, 0..duration

    // Advances by dt; called by the tween manager.
    void advance(float dt);
    // A touch: a resting animation plays again from its start pose, and the time towards
    // `restAfter` starts again.
    void wake();

  private:
    void applyAt(float pos);
    // At a loop's end where the value is back at `from`: should it rest there?
    bool restsNow() const;
    float pos_ = 0;  // 0..duration within the current loop
    float delayLeft_ = 0;
    int dir_ = 1;
    int loopsDone_ = 0;
    bool playing_ = false;
    bool begun_ = false;
    bool yoyoFlip_ = false;
    bool resting_ = false;
    float untouched_ = 0;  // seconds played since it started or was last touched
};

class TweenManager {
  public:
    Tween& add(std::unique_ptr<Tween> t);
    void update(float dt);
    void killTarget(const void* target, bool complete);
    int activeCount() const { return static_cast<int>(tweens_.size()); }
    // Seconds of game time until a tween or animation next moves something: 0 while one is
    // running, the shortest delay left while all wait, negative when none is pending.
    double secondsToNextChange() const;
    // Seconds until one that waits out its delay starts moving; negative when none waits.
    double secondsToNextStart() const;
    // Frames a second the tweens and animations moving now need: 0 when one needs every
    // frame, the fastest `idleFps` when all that move are slow, negative when none moves.
    double motionFrameRate() const;
    // Called before update on a frame in which the screen is touched: wakes resting
    // animations and starts their time towards `restAfter` again.
    void noteTouch();
    // While `cover` is active (a dialog over the game), the animations that loop for ever
    // outside it hold still where they are and ask for no frames: nobody needs to see them
    // under it. They go on from there when it closes. Forgotten when the cover is destroyed.
    void addCover(const GameObject* cover);
    // Outside an active cover.
    bool covered(const GameObject* target) const;
    void clear();

    void registerAnimation(TweenAnimation* a);
    void unregisterAnimation(TweenAnimation* a);
    // By id across every loaded object, or by target and id.
    void restart(const std::string& id);
    void restart(GameObject* target, const std::string& id);
    void rewind(const std::string& id);
    void rewind(GameObject* target, const std::string& id);
    void play(const std::string& id);
    void play(GameObject* target, const std::string& id);
    void playBackwards(const std::string& id);
    void playBackwards(GameObject* target, const std::string& id);
    std::vector<TweenAnimation*> animations(const std::string& id) const;

  private:
    void each(GameObject* target, const std::string& id, void (TweenAnimation::*op)());
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> pending_;
    std::vector<TweenAnimation*> animations_;
    struct Cover {
        const GameObject* object;
        std::weak_ptr<int> life;
    };
    std::vector<Cover> covers_;
    bool updating_ = false;
    // The shortest wait until a tween or animation changes something (0 for one moving now);
    // with `waitingOnly`, among those still waiting out a delay. Negative when none.
    double soonestChange(bool waitingOnly) const;
};

}  // namespace pipoca::platform
