// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/animation.h"

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace pipoca::platform {

// Walks down child names separated by slashes. An empty path is the root itself, and a missing
// name gives null. Among siblings of the same name the last one wins.
static GameObject* resolvePath(GameObject* root, const std::string& path) {
    GameObject* o = root;
    size_t start = 0;
    while (o && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        for (auto* c : o->children())
            if (c->name() == part) next = c;
        o = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return o;
}

// Poses the objects for time t without keeping any state. Tracks with no keys or no matching
// object are skipped, so one clip can serve trees that lack some parts.
void sampleClip(const AnimationClip& clip, GameObject* root, float t) {
    for (const auto& track : clip.tracks) {
        if (track.keys.empty()) continue;
        GameObject* o = resolvePath(root, track.path);
        if (!o) continue;
        const auto& k = track.keys;
        Vec4Like v = k.front().value;
        if (t >= k.back().time) {
            v = k.back().value;
        } else {
            for (size_t i = 1; i < k.size(); ++i) {
                // Finds the first key later than t, so keys must be in ascending time. With keys
                // at 0 and 2 s, t = 0.5 gives u = 0.25, which is then eased.
                if (t < k[i].time) {
                    float span = k[i].time - k[i - 1].time;
                    float u = span <= 0 ? 1 : (t - k[i - 1].time) / span;
                    // Before the first key u would be negative; zero holds the first value instead
                    // of running backwards past it.
                    if (t < k[0].time) u = 0;
                    float e = evaluateEase(track.ease, u);
                    for (int j = 0; j < 4; ++j)
                        v.v[j] = lerp(k[i - 1].value.v[j], k[i].value.v[j], e);
                    break;
                }
            }
        }
        setTweenProperty(o, track.property, v);
    }
}

// The range leaves out from and includes to, so consecutive frames fire an event on their shared
// boundary once. Passing -1 as from lets an event at time 0 fire.
static void fireEvents(const AnimationClip& clip, float from, float to) {
    for (const auto& ev : clip.events)
        if (ev.time > from && ev.time <= to && ev.fn) ev.fn();
}

void Animation::start() {
    if (playAutomatically && !current_) Play();
}

void Animation::Play(const std::string& name) {
    // Cleared first, so a name that matches no clip leaves nothing playing.
    current_ = nullptr;
    for (auto& c : clips)
        if (name.empty() || c->name == name) {
            current_ = c;
            break;
        }
    t_ = 0;
    if (current_) {
        sampleClip(*current_, gameObject(), 0);
        fireEvents(*current_, -1, 0);
    }
}

void Animation::Stop() {
    current_ = nullptr;
}

void Animation::update() {
    if (!current_) return;
    // Kept in a local because current_ is cleared below, and an event may call Play or Stop.
    auto clip = current_;
    float prev = t_;
    t_ += Engine::get().deltaTime();
    if (t_ >= clip->length) {
        if (clip->loop && clip->length > 0) {
            // The tail fires before the time wraps. With length 1, going from 0.9 to 1.1 fires
            // events in (0.9, 1] here, then those from 0 to 0.1 at the bottom.
            fireEvents(*clip, prev, clip->length);
            while (t_ >= clip->length) t_ -= clip->length;
            prev = -1;
        } else {
            sampleClip(*clip, gameObject(), clip->length);
            // Cleared before the last events fire, so an event that calls Play starts a clip that
            // is not wiped out here.
            current_ = nullptr;
            fireEvents(*clip, prev, clip->length);
            return;
        }
    }
    sampleClip(*clip, gameObject(), t_);
    fireEvents(*clip, prev, t_);
    Engine::get().noteMotion(0);
}

void Animator::start() {
    // A state chosen before start() runs is kept.
    if (state_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::Play(const std::string& state) {
    // The state changes even when it has no clip; update() then does nothing, but transitions can
    // still leave it.
    state_ = state;
    t_ = 0;
    auto it = states.find(state);
    if (it != states.end() && it->second) {
        sampleClip(*it->second, gameObject(), 0);
        fireEvents(*it->second, -1, 0);
    }
}

void Animator::SetBool(const std::string& name, bool v) {
    params_[name] = v;
    // The first match wins. An empty from matches any state, and a transition to the current state
    // is passed over, so repeating a call does not restart its clip.
    for (const auto& tr : transitions) {
        if ((tr.from.empty() || tr.from == state_) && tr.parameter == name && tr.value == v &&
            tr.to != state_) {
            Play(tr.to);
            break;
        }
    }
}

bool Animator::GetBool(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second;
}

void Animator::update() {
    auto it = states.find(state_);
    if (it == states.end() || !it->second) return;
    const AnimationClip& clip = *it->second;
    float prev = t_;
    t_ += Engine::get().deltaTime();
    // The length check also guards the loop below, which would never end with a length of zero.
    if (clip.loop && clip.length > 0 && t_ >= clip.length) {
        fireEvents(clip, prev, clip.length);
        while (t_ >= clip.length) t_ -= clip.length;
        prev = -1;
    }
    sampleClip(clip, gameObject(), std::min(t_, clip.length));
    // Past the end of a clip that does not loop, t_ keeps growing while both uses are clamped, so
    // the final events fire once and later ranges are empty.
    fireEvents(clip, prev, std::min(t_, clip.length));
    // A state that played to its end holds its last pose.
    if (clip.loop || prev < clip.length) Engine::get().noteMotion(0);
}

}  // namespace pipoca::platform
