// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The structure of a PNG file, checked before any picture reaches the system's decoder (which
// can loop for ever on a file cut short inside a chunk): the signature, an IHDR first with a
// sane size, every chunk's length within the file and its CRC right, at least one IDAT, and
// IEND as the last bytes. Pure and allocation-free, so it is cheap on every picture.

#include <cstddef>
#include <cstdint>
#include <string>

namespace pipoca::platform {

// Far above any picture the game ships (the largest is a backdrop of 1280 x 720).
constexpr uint32_t kMaxPngSide = 8192;
constexpr uint64_t kMaxPngPixels = 16u << 20;  // 64 MiB once decoded to 32-bit pixels
// The largest PNG file any loader accepts.
constexpr size_t kMaxPngBytes = 32u << 20;

// True if the bytes are a well-formed PNG; otherwise false and the reason in `why`.
bool checkPngStructure(const uint8_t* data, size_t size, std::string& why);

}  // namespace pipoca::platform
