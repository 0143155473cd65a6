// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design canvas (1280 x 720, y up) fitted into the window's pixels: uniform scale,
// centred, bars on the two remaining sides. Pixels have y down, origin top-left.

#include <algorithm>

#include "platform/math.h"
#include "platform/ui.h"

namespace pipoca::platform {

struct Letterbox {
    int outW = static_cast<int>(kDesignWidth), outH = static_cast<int>(kDesignHeight);
    float scale = 1;  // pixels per design unit
    float offX = 0, offY = 0;

    static Letterbox fit(int w, int h) {
        Letterbox l;
        l.outW = std::max(1, w);
        l.outH = std::max(1, h);
        l.scale = std::min(l.outW / kDesignWidth, l.outH / kDesignHeight);
        l.offX = (l.outW - kDesignWidth * l.scale) / 2;
        l.offY = (l.outH - kDesignHeight * l.scale) / 2;
        return l;
    }
    Vec2 toPixels(Vec2 d) const {
        return {offX + d.x * scale, offY + (kDesignHeight - d.y) * scale};
    }
    Vec2 toDesign(Vec2 px) const {
        return {(px.x - offX) / scale, kDesignHeight - (px.y - offY) / scale};
    }
    // The canvas area in whole pixels (x, y top-left, w, h).
    void area(int& x, int& y, int& w, int& h) const {
        x = static_cast<int>(offX + 0.5f);
        y = static_cast<int>(offY + 0.5f);
        w = static_cast<int>(kDesignWidth * scale + 0.5f);
        h = static_cast<int>(kDesignHeight * scale + 0.5f);
    }
};

}  // namespace pipoca::platform
