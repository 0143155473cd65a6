// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a label reads: code points, not bytes, so an accented letter ("ã", "é") counts as
// one letter when a scene sizes a font to fit a card or a ribbon.

#include <cstddef>
#include <string_view>

namespace pipoca::ui {

// The number of UTF-8 code points in `text` (continuation bytes are not counted).
constexpr size_t letterCount(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The letters of the longest of `text`'s lines (split at '\n').
constexpr size_t longestLineLetters(std::string_view text) {
    size_t longest = 0;
    while (true) {
        size_t end = text.find('\n');
        size_t n = letterCount(text.substr(0, end));
        longest = n > longest ? n : longest;
        if (end == std::string_view::npos) return longest;
        text.remove_prefix(end + 1);
    }
}

}  // namespace pipoca::ui
