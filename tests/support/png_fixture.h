// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small palette PNG with a transparency chunk, made byte by byte (a stored zlib block, so no
// compressor is needed): the kind of file whose cut copy sends the system's decoder looping.

#include <cstdint>
#include <string>
#include <vector>

namespace pipoca::testing {

inline uint32_t pngCrc(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

inline void pngPut32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

inline void pngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& d) {
    pngPut32(out, static_cast<uint32_t>(d.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), d.begin(), d.end());
    pngPut32(out, pngCrc(out.data() + start, out.size() - start));
}

// A side x side picture of four palette colours, the first of them see-through. Byte ranges
// of the chunks are reported through `trnsAt` (offset of the tRNS chunk's data).
inline std::vector<uint8_t> palettePng(uint32_t side = 4, size_t* trnsAt = nullptr) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    pngPut32(ihdr, side);
    pngPut32(ihdr, side);
    ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});  // 8-bit palette
    pngChunk(png, "IHDR", ihdr);
    pngChunk(png, "PLTE", {255, 255, 255, 230, 80, 80, 80, 160, 230, 250, 200, 60});
    if (trnsAt) *trnsAt = png.size() + 8;
    pngChunk(png, "tRNS", {0, 255, 255, 255});
    std::vector<uint8_t> raw;
    for (uint32_t y = 0; y < side; ++y) {
        raw.push_back(0);  // no filter
        for (uint32_t x = 0; x < side; ++x) raw.push_back(static_cast<uint8_t>((x + y) % 4));
    }
    std::vector<uint8_t> z = {0x78, 0x01, 0x01};
    uint16_t len = static_cast<uint16_t>(raw.size());
    z.insert(z.end(), {static_cast<uint8_t>(len), static_cast<uint8_t>(len >> 8),
                       static_cast<uint8_t>(~len), static_cast<uint8_t>(~len >> 8)});
    z.insert(z.end(), raw.begin(), raw.end());
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    pngPut32(z, (b << 16) | a);
    pngChunk(png, "IDAT", z);
    pngChunk(png, "IEND", {});
    return png;
}

}  // namespace pipoca::testing
