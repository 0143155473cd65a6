// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyframed animation clips, a one-shot clip player and a small state machine with bool
// parameters. Clips animate properties of objects named by path below the player's object.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween.h"

namespace pipoca::platform {

struct Keyframe {
    float time;
    Vec4Like value;
};

struct AnimationTrack {
    std::string path;  // child path below the animated object ("" = itself, "a/b" = nested)
    TweenProperty property = TweenProperty::Scale;
    std::vector<Keyframe> keys;
    Ease ease = Ease::Linear;  // between keys
};

struct AnimationEvent {
    float time;
    std::function<void()> fn;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

// Evaluates clip at time t on root.
void sampleClip(const AnimationClip& clip, GameObject* root, float t);

// Plays one clip (or one of several by name), once or looping.
class Animation : public Component {
  public:
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = false;
    void Play(const std::string& name = "");
    void Stop();
    bool isPlaying() const { return current_ != nullptr; }
    void start() override;
    void update() override;

  private:
    std::shared_ptr<AnimationClip> current_;
    float t_ = 0;
};

// Named states, each with a clip; transitions fire when a bool parameter takes a value.
class Animator : public Component {
  public:
    struct Transition {
        std::string from;  // "" = any state
        std::string to;
        std::string parameter;
        bool value = true;
    };
    std::map<std::string, std::shared_ptr<AnimationClip>> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    void Play(const std::string& state);
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    const std::string& currentState() const { return state_; }
    float stateTime() const { return t_; }
    void start() override;
    void update() override;

  private:
    std::map<std::string, bool> params_;
    std::string state_;
    float t_ = 0;
};

}  // namespace pipoca::platform
