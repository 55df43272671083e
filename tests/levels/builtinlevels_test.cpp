/*
 * Checks the thirty built-in levels three ways: each decoded picture is a 60 by 40 grid ringed by
 * rwall with one player and something to win; each matches, cell by cell, the text source it is
 * built from; and each embedded BMP file has the header and pixel layout its storage kind calls
 * for. Cells are compared by kind through cell::fromColour rather than by raw colour, so a 4-bit
 * and a 16-bit picture can both match the same source. The header fields are read straight from
 * the raw bytes with little-endian helpers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "bmpcodec.h"
#include "builtinlevelfiles.h"
#include "builtinlevels.h"
#include "cellkind.h"
#include "levelsource.h"
#include "levelstorage.h"

namespace {
// Little-endian reads of BMP header fields; p[3] is widened to uint32 before its shift so a top
// byte of 128 or more cannot overflow int.
std::uint32_t u16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t u32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

// Reads the whole source file levelNN.txt with a two-digit number, so level 7 is level07.txt; a
// missing file just yields an empty string for the parser to reject.
std::string sourceText(std::uint32_t n) {
    char name[16];
    std::snprintf(name, sizeof name, "level%02u.txt", unsigned(n));
    std::ifstream in(std::string(LEVEL_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class BuiltinLevel : public ::testing::TestWithParam<std::uint32_t> {};

// The rules every shipped level keeps: the rwall ring, one player, something to win.
TEST_P(BuiltinLevel, IsAGoodLevel) {
    const std::uint32_t n = GetParam();
    const Bitmap* level = builtinLevel(n);
    ASSERT_NE(level, nullptr) << "level " << n;
    ASSERT_EQ(level->width(), 60);
    ASSERT_EQ(level->height(), 40);
    int players = 0, targets = 0;
    for (int x = 0; x < 60; ++x) {
        for (int y = 0; y < 40; ++y) {
            const cell::Kind k = cell::fromColour(level->pixel(x, y));
            // Every cell on the outer frame, where x is 0 or 59 or y is 0 or 39, must be rwall.
            if (x == 0 || y == 0 || x == 59 || y == 39) {
                EXPECT_EQ(k, cell::rwall) << "border cell " << x << "," << y;
            }
            players += k == cell::player;
            // A diamond, yenemy or oenemy each counts as something to win; at least one is
            // required.
            targets += k == cell::diamond || k == cell::yenemy || k == cell::oenemy;
        }
    }
    EXPECT_EQ(players, 1);
    EXPECT_GE(targets, 1);
}

// The stored picture gives exactly the cells of its source.
TEST_P(BuiltinLevel, ReadsAsItsSource) {
    const std::uint32_t n = GetParam();
    const Bitmap* level = builtinLevel(n);
    ASSERT_NE(level, nullptr);
    auto parsed = parseLevelSource(sourceText(n));
    ASSERT_TRUE(std::holds_alternative<Bitmap>(parsed)) << "source of level " << n << " does not parse";
    const Bitmap& source = std::get<Bitmap>(parsed);
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y)
            ASSERT_EQ(cell::fromColour(level->pixel(x, y)), cell::fromColour(source.pixel(x, y)))
                << "level " << n << " cell " << x << "," << y;
}

// Eighteen levels are 4-bit pictures with the standard palette, twelve are
// 16-bit 5-5-5 pictures whose channels hold only 0, 15, 23 and 31.
TEST_P(BuiltinLevel, HasItsStorageForm) {
    const std::uint32_t n = GetParam();
    // builtinLevelFiles is indexed from 0, so level n is entry n - 1.
    const BuiltinLevelFile& file = builtinLevelFiles[n - 1];
    ASSERT_NE(file.data, nullptr);
    // 54 bytes covers the 14-byte file header and the 40-byte info header, enough for every field
    // read below.
    ASSERT_GE(file.size, 54u);
    const std::uint8_t* d = file.data;
    ASSERT_EQ(d[0], 'B');
    ASSERT_EQ(d[1], 'M');
    // Fields sit at the usual BMP offsets: pixel data offset at 10, info header size at 14, width
    // at 18, height at 22, bit count at 28, compression at 30.
    const std::uint32_t offset = u32(d + 10);
    const std::uint32_t header = u32(d + 14);
    EXPECT_EQ(u32(d + 18), 60u);
    EXPECT_EQ(u32(d + 22), 40u);
    const std::uint32_t bits = u16(d + 28);
    EXPECT_EQ(u32(d + 30), 0u) << "uncompressed";

    if (builtinStorage(n) == LevelStorage::palette4) {
        ASSERT_EQ(bits, 4u) << "level " << n;
        const auto& palette = standardPalette();
        // The 16 palette entries follow the info header at 14 + header, 4 bytes each stored blue,
        // green, red, hence Rgb{e[2], e[1], e[0]}.
        ASSERT_GE(file.size, 14 + header + 64);
        for (std::size_t i = 0; i < 16; ++i) {
            const std::uint8_t* e = d + 14 + header + 4 * i;
            EXPECT_EQ((Rgb{e[2], e[1], e[0]}), palette[i]) << "palette entry " << i;
        }
    } else {
        ASSERT_EQ(bits, 16u) << "level " << n;
        const std::size_t stride = 120;  // 60 pixels of 2 bytes, already a multiple of 4
        ASSERT_GE(file.size, offset + stride * 40);
        for (std::size_t row = 0; row < 40; ++row) {
            for (std::size_t x = 0; x < 60; ++x) {
                // Each 16-bit pixel holds red in bits 10 to 14, green in 5 to 9 and blue in 0 to
                // 4; the top bit must be clear and each 5-bit channel may only be 0, 15, 23 or 31.
                const std::uint32_t v = u16(d + offset + row * stride + 2 * x);
                EXPECT_EQ(v & 0x8000u, 0u);
                for (int shift : {10, 5, 0}) {
                    const std::uint32_t c = (v >> shift) & 31u;
                    EXPECT_TRUE(c == 0 || c == 15 || c == 23 || c == 31)
                        << "level " << n << " pixel " << x << " of stored row " << row << " channel " << c;
                }
            }
        }
    }
}

// Range excludes its end, so levels 1 to 30 run, each test named levelN.
INSTANTIATE_TEST_SUITE_P(AllThirty, BuiltinLevel, ::testing::Range<std::uint32_t>(1, 31),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// builtinLevel must return null for 0, for 31 and for the largest uint32, not only just past the
// range.
TEST(BuiltinLevels, NoneOutsideOneToThirty) {
    EXPECT_EQ(builtinLevel(0), nullptr);
    EXPECT_EQ(builtinLevel(31), nullptr);
    EXPECT_EQ(builtinLevel(0xFFFFFFFFu), nullptr);
}

// Counting first and then naming each level pins the set: an extra or a missing rgb555 level fails
// one of the two checks.
TEST(BuiltinLevels, StorageFormList) {
    int sixteen = 0;
    for (std::uint32_t n = 1; n <= 30; ++n) sixteen += builtinStorage(n) == LevelStorage::rgb555;
    EXPECT_EQ(sixteen, 12);
    for (std::uint32_t n : {1u, 2u, 6u, 7u, 9u, 10u, 13u, 14u, 17u, 18u, 22u, 24u})
        EXPECT_EQ(builtinStorage(n), LevelStorage::rgb555) << n;
}
}  // namespace
