// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ogg Opus files made in the game, for the family's takes: speech-sized files (a second is
// about 3 KB) that the voices' own decoder plays back at exactly the length that went in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pipoca::platform {

// Encodes mono samples (-1..1) at `rate`, one of Opus's own rates (8, 12, 16, 24 or 48 kHz),
// at the generated voices' 24 kbit/s. The same samples and serial always give the same bytes,
// so a file can be told apart from another by its bytes alone. Empty and the reason in `error`
// when the rate is not one of those or the encoder is not built in.
std::vector<uint8_t> encodeOggOpus(const float* mono, size_t frames, int rate, uint32_t serial,
                                   std::string& error);

// True when the bytes start like an Ogg Opus stream (the first page holds "OpusHead").
bool looksLikeOggOpus(const uint8_t* data, size_t size);

}  // namespace pipoca::platform
