// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture structure check: any bytes give an answer, and never read past the end.
#include <string>

#include "fuzz_targets.h"
#include "platform/png_check.h"

namespace pipoca::fuzz {

int png(const uint8_t* data, size_t size) {
    std::string why;
    platform::checkPngStructure(data, size, why);
    return 0;
}

}  // namespace pipoca::fuzz

PIPOCA_FUZZ_ENTRY(png)
