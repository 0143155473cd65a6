// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that fills the screen, as most test scenes start.

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace pipoca::testing {

inline platform::GameObject* fullCanvas(platform::Scene& s, const std::string& name = "Canvas",
                                        int sortingOrder = 0) {
    platform::GameObject* c = s.createUI(name, nullptr);
    c->rect().anchorMin = {0, 0};
    c->rect().anchorMax = {1, 1};
    c->rect().sizeDelta = {0, 0};
    c->addComponent<platform::Canvas>()->sortingOrder = sortingOrder;
    return c;
}

}  // namespace pipoca::testing
