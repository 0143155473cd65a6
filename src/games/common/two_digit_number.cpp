// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/common/two_digit_number.h"

namespace pipoca::game {

// Splits a number into tens and units and hands each digit's picture to a renderer; below 10 only
// the left renderer is used and the right object is switched off.
void TwoDigitNumber::SetNumber(int32_t num) {
    value = num;
    bool two = num > 9;
    if (rightDigit) rightDigit->gameObject()->SetActive(two);
    auto digit = [this](int32_t d) -> SpriteRef {
        // A digit without a picture becomes a null sprite rather than a read past the vector.
        return d >= 0 && d < static_cast<int32_t>(numberSprites.size()) ? numberSprites[d]
                                                                        : nullptr;
    };
    if (two) {
        if (leftDigit) leftDigit->sprite = digit(num / 10);
        if (rightDigit) rightDigit->sprite = digit(num % 10);
    } else if (leftDigit) {
        leftDigit->sprite = digit(num % 10);
    }
    if (digitSpacing > 0) {
        // With a spacing of 2, the number 47 puts its digits at -1 and 1, while 7 has a half of 0
        // and stays in the centre.
        float half = two ? digitSpacing / 2 : 0;
        if (leftDigit) leftDigit->gameObject()->setLocalPosition({-half, 0, 0});
        if (rightDigit) rightDigit->gameObject()->setLocalPosition({half, 0, 0});
    }
}

}  // namespace pipoca::game
