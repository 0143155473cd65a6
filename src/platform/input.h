// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input state of the current frame. The backend feeds events before a tick; the engine turns
// them into per-frame phases. Positions are in canvas design units (1280 x 720, y up).

#include <vector>

#include "platform/math.h"

namespace pipoca::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Escape, Space };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
};

class InputState {
  public:
    // Backend side: events since the last frame.
    void touchDown(int id, Vec2 pos);
    void touchMove(int id, Vec2 pos);
    void touchUp(int id, Vec2 pos, bool cancelled = false);
    void mouseMove(Vec2 pos);
    void mouseButton(bool down, Vec2 pos);
    void keyDown(Key k);
    // Called by the engine at the start of a frame: settles phases of the previous frame.
    void beginFrame();

    // Game side.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch getTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }
    // The primary pointer: the mouse's left button, or the first touch acting as it.
    bool pointerDown() const { return downThisFrame_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return upThisFrame_; }
    Vec2 pointerPosition() const { return pointerPos_; }
    bool keyPressed(Key k) const;
    // Mouse only (no touch emulation), for the event system.
    bool mouseDownThisFrame() const { return mouseDown_; }
    bool mouseUpThisFrame() const { return mouseUp_; }
    bool mouseHeld() const { return mouseHeld_; }
    Vec2 mousePosition() const { return mousePos_; }

  private:
    std::vector<Touch> touches_;
    struct Pending {
        enum Kind { Down, Move, Up, Cancel } kind;
        int id;
        Vec2 pos;
    };
    std::vector<Pending> pendingTouches_;
    bool mouseDown_ = false, mouseUp_ = false, mouseHeld_ = false;
    bool pendingMouseDown_ = false, pendingMouseUp_ = false;
    Vec2 mousePos_, pendingMousePos_;
    bool downThisFrame_ = false, upThisFrame_ = false, held_ = false;
    Vec2 pointerPos_;
    std::vector<Key> pendingKeys_, keys_;
    int primaryFinger_ = -1;
};

// Static access for game code: Input::GetMouseButtonDown(0) and friends.
struct Input {
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec3 mousePosition();
    static bool GetKeyDown(Key k);
};

}  // namespace pipoca::platform
