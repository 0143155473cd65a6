// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/png_check.h"

#include <cstring>

namespace pipoca::platform {
namespace {

// Walks a PNG chunk by chunk without decoding it, and stops at the first broken rule with a
// reason. Each round reads a big-endian length and a type, proves that the chunk fits in what is
// left, checks its CRC, and only then trusts its contents. The position, whether IHDR is still due
// and whether an IDAT was seen carry over between rounds; IEND ends the walk.
uint32_t be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Takes and returns the raw register: the caller supplies the starting all-ones value and inverts
// the result. The table is filled on the first call.
uint32_t crc32Update(uint32_t c, const uint8_t* data, size_t size) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t v = i;
            for (int k = 0; k < 8; ++k) v = (v & 1) ? 0xEDB88320u ^ (v >> 1) : v >> 1;
            table[i] = v;
        }
        ready = true;
    }
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c;
}

bool isLetter(uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool checkPngStructure(const uint8_t* data, size_t size, std::string& why) {
    static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 8 || std::memcmp(data, kSig, 8) != 0) {
        why = "not a PNG";
        return false;
    }
    size_t pos = 8;
    bool first = true, sawData = false;
    while (true) {
        // The position never passes the size, so the subtraction can't wrap. A file that stops
        // neatly after a chunk other than IEND also ends here, with 0 bytes left.
        if (size - pos < 8) {
            why = "cut short (no IEND chunk)";
            return false;
        }
        uint32_t len = be32(data + pos);
        const uint8_t* type = data + pos + 4;
        char name[5] = {static_cast<char>(type[0]), static_cast<char>(type[1]),
                        static_cast<char>(type[2]), static_cast<char>(type[3]), 0};
        // Checked before the name goes into any message, so the later reasons hold plain letters.
        for (int i = 0; i < 4; ++i)
            if (!isLetter(type[i])) {
                why = "bad chunk type at byte " + std::to_string(pos + 4);
                return false;
            }
        // A chunk costs 12 bytes besides its body: length, type and CRC. The middle test must come
        // before the last, or the subtraction would wrap; with 100 bytes left the body may be at
        // most 88.
        if (len > 0x7fffffffu || size - pos < 12 || len > size - pos - 12) {
            why = std::string("cut short inside its ") + name + " chunk";
            return false;
        }
        uint32_t stored = be32(data + pos + 8 + len);
        // The CRC covers the type and the body but not the length field.
        uint32_t crc = crc32Update(0xFFFFFFFFu, type, 4 + size_t{len}) ^ 0xFFFFFFFFu;
        if (crc != stored) {
            why = std::string("bad CRC in its ") + name + " chunk";
            return false;
        }
        const uint8_t* body = data + pos + 8;
        std::string chunk = name;
        if (first) {
            if (chunk != "IHDR" || len != 13) {
                why = "no IHDR chunk first";
                return false;
            }
            uint32_t w = be32(body), h = be32(body + 4);
            // Both limits matter: 8192 x 8192 passes the side limit but is four times the pixel
            // limit. The product is taken in 64 bits because the sides come from the file.
            if (w == 0 || h == 0 || w > kMaxPngSide || h > kMaxPngSide ||
                uint64_t{w} * h > kMaxPngPixels) {
                why = "size " + std::to_string(w) + " x " + std::to_string(h) + " out of range";
                return false;
            }
            first = false;
        } else if (chunk == "IHDR") {
            why = "a second IHDR chunk";
            return false;
        }
        if (chunk == "IDAT") sawData = true;
        pos += 12 + size_t{len};
        if (chunk == "IEND") {
            if (!sawData) {
                why = "no image data";
                return false;
            }
            if (pos != size) {
                why = "data after the IEND chunk";
                return false;
            }
            return true;
        }
    }
}

}  // namespace pipoca::platform
