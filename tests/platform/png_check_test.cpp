// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/png_check.h"

#include <gtest/gtest.h>

#include "../support/png_fixture.h"

namespace pipoca::platform {
namespace {

using pipoca::testing::palettePng;

// Feeds checkPngStructure whole, cut, altered and hand-built byte buffers and compares its verdict
// and, in places, the exact reason it gives. One test damages a generated good picture position by
// position; the other assembles chunk sequences that each break one rule. Both go through check(),
// which leaves the reason in the caller's string.
bool check(const std::vector<uint8_t>& b, std::string& why) {
    return checkPngStructure(b.data(), b.size(), why);
}

TEST(PngCheckTest, AWholePicturePassesAndEveryCutOrFlipIsCaught) {
    size_t trns = 0;
    std::vector<uint8_t> good = palettePng(4, &trns);
    std::string why;
    ASSERT_TRUE(check(good, why)) << why;
    // From the empty buffer up to one byte short of the whole picture.
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
        EXPECT_FALSE(check(cut, why)) << "cut at " << n;
    }
    std::vector<uint8_t> inTrns(good.begin(), good.begin() + static_cast<long>(trns + 2));
    EXPECT_FALSE(check(inTrns, why));
    EXPECT_EQ(why, "cut short inside its tRNS chunk");
    // Starts behind the 8 signature bytes. A flipped bit in a chunk's type or data no longer
    // matches its CRC; one in the length moves where the chunk ends.
    for (size_t i = 8; i < good.size(); ++i) {
        std::vector<uint8_t> bad = good;
        bad[i] ^= 0x10;
        EXPECT_FALSE(check(bad, why)) << "flip at " << i;
    }
}

TEST(PngCheckTest, StructureRulesNameWhatIsWrong) {
    using pipoca::testing::pngChunk;
    using pipoca::testing::pngPut32;
    std::vector<uint8_t> sig = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto ihdr = [](uint32_t w, uint32_t h) {
        std::vector<uint8_t> d;
        pngPut32(d, w);
        pngPut32(d, h);
        d.insert(d.end(), {8, 6, 0, 0, 0});
        return d;
    };
    std::vector<uint8_t> trailing = palettePng();
    trailing.push_back(0);
    // All three begin with a valid signature, so that the check gets past "not a PNG" to the rule
    // meant here.
    std::vector<uint8_t> noData = sig, huge = sig, idatFirst = sig;
    pngChunk(noData, "IHDR", ihdr(4, 4));
    pngChunk(noData, "IEND", {});
    pngChunk(huge, "IHDR", ihdr(100000, 100000));
    pngChunk(idatFirst, "IDAT", {1, 2});
    struct Case {
        std::vector<uint8_t> bytes;
        const char* why;
    } cases[] = {
        {{'G', 'I', 'F', '8'}, "not a PNG"}, {trailing, "data after the IEND chunk"},
        {noData, "no image data"},           {huge, "size 100000 x 100000 out of range"},
        {idatFirst, "no IHDR chunk first"},  {sig, "cut short (no IEND chunk)"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(check(c.bytes, why));
        EXPECT_EQ(why, c.why);
    }
}

}  // namespace
}  // namespace pipoca::platform
