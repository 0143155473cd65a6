// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UI canvas and its widgets. Canvas space is the 1280 x 720 design space, y up, origin
// at the bottom-left; the backend scales it to the window with letterboxing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/object.h"

namespace pipoca::platform {

constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 720;

// Whether a point of canvas space lies on the visible canvas. Nothing outside it can be hit:
// the letterbox bars show nothing, and objects parked there are off screen.
inline bool insideCanvas(Vec2 p) {
    return p.x >= 0 && p.x <= kDesignWidth && p.y >= 0 && p.y <= kDesignHeight;
}

using Callbacks = std::vector<std::function<void()>>;
inline void invoke(const Callbacks& cbs) {
    auto copy = cbs;  // a handler may change the list it was called from
    for (auto& f : copy)
        if (f) f();
}

// Root of a UI tree. Canvases with sortingOrder < 0 draw behind the world, others in front.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
};

// Group opacity: multiplies the alpha of everything below; can block input.
class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = clamp01(a); }
    bool interactable = true;
    bool blocksRaycasts = true;

  private:
    float alpha_ = 1;
};

// Something drawn in a UI rect that can receive pointer hits.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
};

enum class ImageShape { Sprite, Rect, RoundedRect, Ellipse };

class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    ImageShape shape = ImageShape::Sprite;
    float cornerRadius = 24;     // for RoundedRect
    bool preserveAspect = true;  // fit the picture inside the rect
    bool useGradient = false;    // vertical gradient from color (top) to gradientBottom
    Color gradientBottom = Color::white();
    float outlineWidth = 0;  // shapes only
    Color outlineColor = Color::black();
    bool shadow = false;  // a soft drop shadow under shapes and pictures
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };
enum class FontFace { Rounded, RoundedBold, Handwriting };

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 40;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    FontFace font = FontFace::RoundedBold;
    float outlineWidth = 0;
    Color outlineColor = Color::hex(0x3b2a5a);
    bool wrap = true;
};

struct PointerEvent {
    int pointerId;  // -1 for the mouse, else a finger id
    Vec2 position;
};

// A button: click callbacks plus raw pointer events (for press-and-slide).
class Button : public Component {
  public:
    bool interactable = true;
    Callbacks onClick;
    std::vector<std::function<void(const PointerEvent&)>> onPointerDown, onPointerUp,
        onPointerEnter, onPointerExit;
    // A press squashes the button so every touch answers at once.
    bool squashOnPress = true;
    float pressedScale = 0.92f;
    // Tint of the target graphic while not interactable (alpha multiplies).
    bool dimWhenDisabled = false;

    bool isPressed() const { return pressed_; }
    // Whether input reaches it: interactable, and no group above it says otherwise.
    bool isInteractable() const;

    void lateUpdate() override;

  private:
    friend class EventSystem;
    bool pressed_ = false;
    bool squashed_ = false;
};

// Turns touches and the mouse into button events, each frame, before the updates.
// A press only clicks in the scene where it began, and a new scene takes no press in its
// first kSceneSettleSeconds, so the second tap of a double tap that changed the scene
// never lands on what the new scene has under the finger.
class EventSystem {
  public:
    static constexpr double kSceneSettleSeconds = 0.3;
    // Whether the active scene has been up long enough to take a press.
    static bool sceneSettled();
    // The topmost UI object with a raycast target under p (canvas space), or null.
    static GameObject* raycast(Vec2 p);
    // The button that handles a hit: the hit object's or its nearest ancestor's.
    static Button* handlerFor(GameObject* hit);
    void process();
    void reset();

  private:
    struct PointerState {
        int id = 0;
        Button* press = nullptr;
        std::weak_ptr<int> pressLife;
        Button* hover = nullptr;
        std::weak_ptr<int> hoverLife;
        bool down = false;
        int pressLoad = 0;  // the engine's scene load count when the press began
    };
    static GameObject* raycastIn(const std::vector<GameObject*>& order, Vec2 p);
    PointerState& state(int id);
    void pointer(int id, Vec2 pos, bool began, bool ended);
    std::vector<PointerState> pointers_;
    std::vector<GameObject*> order_;
};

// Every UI object in draw order (back to front), for drawing and hit testing.
void collectCanvasOrder(std::vector<GameObject*>& out);

}  // namespace pipoca::platform
