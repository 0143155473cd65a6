// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number of one or two digits drawn from digit pictures, as the connect-the-dots dots show
// theirs; any game that numbers things with the digit pictures can place one.

#include <cstdint>
#include <vector>

#include "app/handles.h"
#include "platform/object.h"
#include "platform/render.h"

namespace pipoca::game {

class TwoDigitNumber : public platform::Component {
  public:
    int32_t value = 0;
    std::vector<SpriteRef> numberSprites;  // index d: the digit d
    platform::SpriteRenderer* leftDigit = nullptr;
    platform::SpriteRenderer* rightDigit = nullptr;
    // When set, the digits are placed this far apart and a single digit is centred.
    float digitSpacing = 0;

    int32_t Value() const { return value; }
    void SetNumber(int32_t num);
};

}  // namespace pipoca::game
