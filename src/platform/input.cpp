// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input.h"

#include <algorithm>

#include "platform/engine.h"

namespace pipoca::platform {

// Turns raw touch, mouse and key events into a stable picture of one frame. The backend's calls
// only fill pending fields; beginFrame() then ages last frame's touches, replays the queue in
// order, and derives the primary pointer from the result. Queries therefore give the same answer
// throughout a frame, and an event that arrives after beginFrame() shows up in the next one. The
// static Input functions at the end read the current engine's state.
void InputState::touchDown(int id, Vec2 pos) {
    pendingTouches_.push_back({Pending::Down, id, pos});
}
void InputState::touchMove(int id, Vec2 pos) {
    pendingTouches_.push_back({Pending::Move, id, pos});
}
void InputState::touchUp(int id, Vec2 pos, bool cancelled) {
    pendingTouches_.push_back({cancelled ? Pending::Cancel : Pending::Up, id, pos});
}
// Just the latest position is kept; unlike touch moves, mouse moves are not queued.
void InputState::mouseMove(Vec2 pos) {
    pendingMousePos_ = pos;
}
// Press and release have separate flags, so a quick click between two frames reports both.
void InputState::mouseButton(bool down, Vec2 pos) {
    pendingMousePos_ = pos;
    if (down)
        pendingMouseDown_ = true;
    else
        pendingMouseUp_ = true;
}
void InputState::keyDown(Key k) {
    pendingKeys_.push_back(k);
}

bool InputState::keyPressed(Key k) const {
    return std::find(keys_.begin(), keys_.end(), k) != keys_.end();
}

// A short tap takes three calls: Began in the first, Ended in the second, and gone from the list
// in the third.
void InputState::beginFrame() {
    // Touches that ended last frame are gone; the rest stand still unless they move.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended ||
                                             t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // A finger that goes down and up within one frame still gets its Began frame: the up
    // (and anything after it for that finger) waits for the next frame.
    std::vector<Pending> later;
    // True once an event of this finger has been put off; its later events must follow, or they
    // would be applied out of order.
    auto deferred = [&](int id) {
        for (const Pending& q : later)
            if (q.id == id) return true;
        return false;
    };
    for (const Pending& p : pendingTouches_) {
        if (deferred(p.id)) {
            later.push_back(p);
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == p.id; });
        switch (p.kind) {
            case Pending::Down:
                // A Down for a finger already in the list adds no second entry, so finger ids stay
                // unique.
                if (it == touches_.end()) touches_.push_back({p.id, TouchPhase::Began, p.pos, {}});
                break;
            case Pending::Move:
                if (it != touches_.end()) {
                    // Moves within one frame add up: x going 10, 12, 15 gives a delta of 5, not
                    // the last 3.
                    it->deltaPosition = it->deltaPosition + (p.pos - it->position);
                    it->position = p.pos;
                    // Began outlasts a move in the same frame, or the game would miss the start of
                    // the touch.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            case Pending::Up:
            case Pending::Cancel:
                if (it != touches_.end() && it->phase == TouchPhase::Began) {
                    later.push_back(p);
                } else if (it != touches_.end()) {
                    it->deltaPosition = it->deltaPosition + (p.pos - it->position);
                    it->position = p.pos;
                    it->phase = p.kind == Pending::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
        }
    }
    // Put-off events go to the front of the next frame's queue, ahead of what arrives from now on.
    pendingTouches_ = std::move(later);

    mouseDown_ = pendingMouseDown_;
    mouseUp_ = pendingMouseUp_;
    if (mouseDown_) mouseHeld_ = true;
    if (mouseUp_) mouseHeld_ = false;
    // A press and release within one frame still counts as held for that frame.
    pendingMouseDown_ = pendingMouseUp_ = false;
    mousePos_ = pendingMousePos_;

    keys_ = std::move(pendingKeys_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pendingKeys_.clear();

    // The primary pointer follows the first touch while fingers are down, else the mouse.
    if (!touches_.empty()) {
        const Touch* first = nullptr;
        for (auto& t : touches_)
            if (t.fingerId == primaryFinger_) first = &t;
        // The pointer stays with one finger until that finger ends; then the oldest touch left
        // takes over on the next frame. A finger adopted in mid-touch makes the pointer held
        // without a down.
        if (!first) {
            first = &touches_.front();
            primaryFinger_ = first->fingerId;
        }
        downThisFrame_ = first->phase == TouchPhase::Began;
        upThisFrame_ = first->phase == TouchPhase::Ended || first->phase == TouchPhase::Canceled;
        held_ = !upThisFrame_;
        pointerPos_ = first->position;
        if (upThisFrame_) primaryFinger_ = -1;
    } else {
        primaryFinger_ = -1;
        downThisFrame_ = mouseDown_;
        upThisFrame_ = mouseUp_;
        // After a press and release in one frame mouseHeld_ is already false; mouseDown_ is what
        // keeps the pointer held for that frame.
        held_ = mouseHeld_ || mouseDown_;
        pointerPos_ = mousePos_;
    }
}

int Input::touchCount() {
    return Engine::get().input().touchCount();
}
// An index outside 0 to touchCount() - 1 throws std::out_of_range, from the vector's at().
Touch Input::GetTouch(int i) {
    return Engine::get().input().getTouch(i);
}
// The button number is ignored here and in the two functions below: they report the primary
// pointer, which a finger can drive too.
bool Input::GetMouseButtonDown(int) {
    return Engine::get().input().pointerDown();
}
bool Input::GetMouseButton(int) {
    return Engine::get().input().pointerHeld();
}
bool Input::GetMouseButtonUp(int) {
    return Engine::get().input().pointerUp();
}
Vec3 Input::mousePosition() {
    return Engine::get().input().pointerPosition();
}
bool Input::GetKeyDown(Key k) {
    return Engine::get().input().keyPressed(k);
}

}  // namespace pipoca::platform
