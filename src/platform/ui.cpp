// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui.h"

#include <algorithm>

#include "platform/engine.h"

namespace pipoca::platform {

// The button's own flag is not enough: one CanvasGroup with interactable off, on this object or on
// an ancestor up to the root, switches it off. The answer is worked out on each call, so a change
// takes effect even in the middle of a press.
bool Button::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (auto* o = gameObject(); o; o = o->parent())
        if (auto* g = o->getComponent<CanvasGroup>())
            if (!g->interactable) return false;
    return true;
}

// squashed_ remembers which factor was last applied, so the object is written only when the state
// flips. A held button that stops being interactable goes back to 1 without waiting for the
// release.
void Button::lateUpdate() {
    if (!squashOnPress) return;
    bool want = pressed_ && isInteractable();
    if (want == squashed_) return;
    gameObject()->setPressFactor(want ? pressedScale : 1.0f);
    squashed_ = want;
}

// Pre-order walk: a parent comes before its children, and siblings keep their order. An inactive
// or destroyed object drops its whole subtree.
static void collect(GameObject* o, std::vector<GameObject*>& out) {
    if (o->isDestroyed() || !o->activeSelf()) return;
    out.push_back(o);
    for (auto* c : o->children()) collect(c, out);
}

void collectCanvasOrder(std::vector<GameObject*>& out) {
    out.clear();
    Engine& e = Engine::get();
    std::vector<std::pair<int, GameObject*>> canvases;
    e.forEachObject([&](GameObject* o) {
        if (auto* c = o->getComponent<Canvas>()) {
            // Only outermost canvases: nested ones draw with their parent.
            bool nested = false;
            for (auto* p = o->parent(); p; p = p->parent())
                if (p->getComponent<Canvas>()) nested = true;
            // A nested canvas never becomes a root of its own, so disabling the outermost one
            // leaves out everything below it.
            if (!nested && c->enabled()) canvases.push_back({c->sortingOrder, o});
        }
    });
    // Canvases with equal sortingOrder keep the order in which they were visited: A=5, B=0, C=5
    // gives B, A, C.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, root] : canvases) collect(root, out);
}

static bool blockedByGroup(GameObject* o) {
    for (auto* p = o; p; p = p->parent())
        if (auto* g = p->getComponent<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return true;
    return false;
}

GameObject* EventSystem::raycast(Vec2 p) {
    std::vector<GameObject*> order;
    collectCanvasOrder(order);
    return raycastIn(order, p);
}

GameObject* EventSystem::raycastIn(const std::vector<GameObject*>& order, Vec2 p) {
    if (!insideCanvas(p)) return nullptr;
    // Back to front, since later entries lie on top. The first graphic that passes wins even if it
    // belongs to no button, so a plain panel shields the buttons behind it.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        auto* g = o->getComponent<Graphic>();
        if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (!o->hasRect() || !o->containsWorldPoint(p)) continue;
        if (blockedByGroup(o)) continue;
        return o;
    }
    return nullptr;
}

// A hit on a label or icon inside a button climbs to that button. One that is enabled but not
// interactable is still returned, so callers check that before they notify it.
Button* EventSystem::handlerFor(GameObject* hit) {
    for (auto* o = hit; o; o = o->parent())
        if (auto* b = o->getComponent<Button>())
            if (b->isActiveAndEnabled()) return b;
    return nullptr;
}

bool EventSystem::sceneSettled() {
    Engine& e = Engine::get();
    return e.time() - e.sceneLoadTime() >= kSceneSettleSeconds;
}

// Finds or creates the record for a pointer id. The reference holds only until pointers_ next
// grows or is cleared.
EventSystem::PointerState& EventSystem::state(int id) {
    for (auto& s : pointers_)
        if (s.id == id) return s;
    PointerState s;
    s.id = id;
    pointers_.push_back(s);
    return pointers_.back();
}

void EventSystem::reset() {
    pointers_.clear();
}

void EventSystem::pointer(int id, Vec2 pos, bool began, bool ended) {
    PointerState& st = state(id);
    // The raw pointers may outlive their buttons, so the life tokens are checked before either is
    // used.
    if (st.press && st.pressLife.expired()) st.press = nullptr;
    if (st.hover && st.hoverLife.expired()) st.hover = nullptr;
    PointerEvent ev{id, pos};
    bool isTouch = id >= 0;
    // A lifted finger leaves its button after the up and click, below.
    Button* over = (ended && isTouch) ? st.hover : handlerFor(raycastIn(order_, pos));

    if (over != st.hover) {
        // Handlers run from a copy of the list, so one may add or remove listeners during the
        // loop.
        if (st.hover && st.hover->isInteractable())
            for (auto& f : std::vector(st.hover->onPointerExit)) f(ev);
        st.hover = over;
        st.hoverLife = over ? over->gameObject()->lifeToken() : std::weak_ptr<int>();
        if (over && over->isInteractable())
            for (auto& f : std::vector(over->onPointerEnter)) f(ev);
    }
    if (began) {
        st.down = true;
        st.pressLoad = Engine::get().loadCount();
        // A press made too soon after a scene load is recorded with no button, so its release
        // cannot click either.
        if (!sceneSettled()) over = nullptr;
        st.press = over;
        st.pressLife = over ? over->gameObject()->lifeToken() : std::weak_ptr<int>();
        if (over && over->isInteractable()) {
            over->pressed_ = true;
            for (auto& f : std::vector(over->onPointerDown)) f(ev);
        }
    }
    if (ended && st.down) {
        st.down = false;
        Button* pressed = st.press;
        st.press = nullptr;
        // Looked up again because for a lifted finger `over` is just the old hover, not what lies
        // under the release point.
        Button* releasedOver = handlerFor(raycastIn(order_, pos));
        // Pressed at load count 3 and released at 4, the button only loses its pressed flag: no
        // up, no click.
        if (pressed && st.pressLoad != Engine::get().loadCount()) {
            pressed->pressed_ = false;  // began in another scene (a button kept across loads)
        } else if (pressed) {
            pressed->pressed_ = false;
            if (pressed->isInteractable()) {
                for (auto& f : std::vector(pressed->onPointerUp)) f(ev);
                // Checked a second time because an onPointerUp handler may have disabled the
                // button.
                if (releasedOver == pressed && pressed->isInteractable()) invoke(pressed->onClick);
            }
        }
        if (isTouch && st.hover) {
            Button* h = st.hover;
            st.hover = nullptr;
            // The click may have destroyed the hovered button, so its token is tested again before
            // the exit is sent.
            if (!st.hoverLife.expired() && h->isInteractable())
                for (auto& f : std::vector(h->onPointerExit)) f(ev);
        }
    }
}

void EventSystem::process() {
    InputState& in = Engine::get().input();
    // One walk of the canvases per frame serves every pointer.
    collectCanvasOrder(order_);
    if (!in.touches().empty()) {
        for (const Touch& t : in.touches()) {
            bool began = t.phase == TouchPhase::Began;
            bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            pointer(t.fingerId, t.position, began, ended);
        }
        // Lifted fingers are forgotten, while the mouse (id -1) keeps its record and so its hover
        // between frames.
        pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                       [](const PointerState& s) { return s.id >= 0 && !s.down; }),
                        pointers_.end());
    }
    // The mouse, also without a button held (hover).
    pointer(-1, in.mousePosition(), in.mouseDownThisFrame(), in.mouseUpThisFrame());
}

}  // namespace pipoca::platform
