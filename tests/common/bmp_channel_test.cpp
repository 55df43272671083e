// Narrow colour channels keep the standard palette levels exact, and colours
// a format cannot hold become the nearest one it can.

#include <gtest/gtest.h>

#include "bmpcodec.h"
#include "bmpformat.h"
#include "cellkind.h"
#include "levelpicture.h"

namespace {
// One table row: a channel `bits` wide, a raw channel value, and the 8-bit level it stands for.
// The read test uses it as value to level and the write test as level to value.
struct ChannelRow {
    int bits;
    std::uint32_t value;
    std::uint8_t level;
};

// The levels 128 and 192 each read exactly from two neighbouring values: on 5 bits, both 15 and 16
// give 128 and both 23 and 24 give 192, and the top value gives 255. Other values follow value *
// 255 / max, rounded; for example 17 on 5 bits is 17 * 255 / 31 = 139.8, read as 140.
TEST(Channel, ReadsStandardLevelsExactly) {
    const ChannelRow rows[] = {
        {5, 0, 0},   {5, 15, 128}, {5, 16, 128}, {5, 23, 192}, {5, 24, 192}, {5, 31, 255},
        {6, 0, 0},   {6, 31, 128}, {6, 32, 128}, {6, 47, 192}, {6, 48, 192}, {6, 63, 255},
        {4, 7, 128}, {4, 8, 128},  {4, 11, 192}, {4, 12, 192}, {4, 15, 255},
        {8, 128, 128}, {8, 192, 192}, {8, 127, 127},
        // other values scale with rounding
        {5, 1, 8},   {5, 14, 115}, {5, 17, 140}, {5, 22, 181}, {5, 25, 206}, {5, 30, 247},
        {6, 1, 4},   {6, 30, 121}, {6, 33, 134}, {6, 62, 251},
        {1, 1, 255}, {2, 1, 85},   {2, 2, 170},  {10, 1023, 255}, {10, 514, 128},
    };
    for (const ChannelRow& r : rows)
        EXPECT_EQ(bmp::expandChannel(r.value, r.bits), r.level) << r.bits << " bits, value " << r.value;
}

// Of the two values that read as a standard level, the lower is the one written, so 128 on 5 bits
// writes 15 rather than 16. A level with no exact value takes the nearest: 200 writes 25, which
// reads as 206.
TEST(Channel, WritesStandardLevels) {
    const ChannelRow rows[] = {
        {5, 0, 0},  {5, 15, 128}, {5, 23, 192}, {5, 31, 255},
        {6, 0, 0},  {6, 31, 128}, {6, 47, 192}, {6, 63, 255},
        {8, 128, 128}, {10, 514, 128}, {5, 17, 140}, {5, 25, 200}, {5, 1, 8},
    };
    for (const ChannelRow& r : rows)
        EXPECT_EQ(bmp::reduceChannel(r.level, r.bits), r.value) << r.bits << " bits, level " << int(r.level);
}

// Writing picks the value that reads back nearest, and a value read and
// written again reads back the same.
TEST(Channel, WritingPicksTheNearestValueAndIsStable) {
    // Checked exhaustively for every width from 1 to 10 bits and every level, against every
    // possible value of that width.
    for (int bits = 1; bits <= 10; ++bits) {
        const std::uint32_t max = (1u << bits) - 1;
        for (int level = 0; level < 256; ++level) {
            const std::uint32_t v = bmp::reduceChannel(std::uint8_t(level), bits);
            ASSERT_LE(v, max);
            // Ties are allowed: the written value only has to be no farther from the level than
            // any other value.
            const int distance = std::abs(bmp::expandChannel(v, bits) - level);
            for (std::uint32_t other = 0; other <= max; ++other)
                ASSERT_LE(distance, std::abs(bmp::expandChannel(other, bits) - level)) << bits << " bits, level " << level;
        }
        // Reading a value, writing the result and reading again must give the same level, even
        // where two values read alike (15 and 16 on 5 bits).
        for (std::uint32_t v = 0; v <= max; ++v) {
            const std::uint8_t read = bmp::expandChannel(v, bits);
            ASSERT_EQ(bmp::expandChannel(bmp::reduceChannel(read, bits), bits), read) << bits << " bits, value " << v;
        }
    }
}

// A mask must be nonzero, one unbroken run of set bits, and fit in the pixel's width. 0x07E0 is
// bits 5 to 10, so its shift is 5 and its width 6, and a full 32-bit mask gives a 32-bit channel.
TEST(Channel, MasksMustBeOneRunInsideThePixel) {
    EXPECT_FALSE(bmp::channelOf(0, 16));
    EXPECT_FALSE(bmp::channelOf(0x0F0F, 16));
    EXPECT_FALSE(bmp::channelOf(0x10000, 16));
    ASSERT_TRUE(bmp::channelOf(0x07E0, 16));
    EXPECT_EQ(bmp::channelOf(0x07E0, 16)->shift, 5);
    EXPECT_EQ(bmp::channelOf(0x07E0, 16)->bits, 6);
    ASSERT_TRUE(bmp::channelOf(0xFFFFFFFF, 32));
    EXPECT_EQ(bmp::channelOf(0xFFFFFFFF, 32)->bits, 32);
}

// Every table colour is held exactly by 4, 8 (standard palette), 16 and 24 bits.
TEST(StoredColour, TableColoursAreKept) {
    // The two 16-bit formats are one without masks and one with a 5-6-5 mask layout. PixelFormat{}
    // is used with no fields set.
    PixelFormat four;
    four.bitsPerPixel = 4;
    four.palette = standardPalette();
    PixelFormat rgb555;
    rgb555.bitsPerPixel = 16;
    PixelFormat rgb565 = rgb555;
    rgb565.bitfields = true;
    rgb565.redMask = 0xF800, rgb565.greenMask = 0x07E0, rgb565.blueMask = 0x001F;
    for (const PixelFormat& f : {four, rgb555, rgb565, PixelFormat{}})
        for (int code = 0; code < cell::kindCount; ++code)
            EXPECT_EQ(storedColour(f, cell::colour(std::uint8_t(code))), cell::colour(std::uint8_t(code)))
                << f.bitsPerPixel << " bits, kind " << cell::name(std::uint8_t(code));
}

// A palette picture that lacks a colour stores the nearest palette colour;
// its palette and every other pixel stay as they were.
TEST(StoredColour, ColourMissingFromThePaletteBecomesTheNearest) {
    // The palette has only four entries, and their index order decides ties.
    PixelFormat f;
    f.bitsPerPixel = 4;
    f.palette = {{0, 0, 0}, {128, 0, 0}, {255, 0, 0}, {0, 255, 0}};  // no blue, no white
    Bitmap picture(5, 2, f);
    // Row 0 starts all maroon and row 1 all red; then one pixel in each row is replaced by a
    // colour the palette lacks.
    for (int x = 0; x < 5; ++x) picture.setPixel(x, 0, Rgb{128, 0, 0}), picture.setPixel(x, 1, Rgb{255, 0, 0});
    picture.setPixel(2, 0, Rgb{0, 0, 255});      // blue: black is nearest
    picture.setPixel(3, 1, Rgb{200, 255, 200});  // near lime
    EXPECT_EQ(storedColour(f, Rgb{0, 0, 255}), (Rgb{0, 0, 0}));
    EXPECT_EQ(storedColour(f, Rgb{200, 255, 200}), (Rgb{0, 255, 0}));
    // 64 lies 64 away from both black and maroon, so the tie goes to the entry at index 0.
    EXPECT_EQ(storedColour(f, Rgb{64, 0, 0}), (Rgb{0, 0, 0})) << "a tie goes to the lower index";

    // After a write and read, the palette is unchanged, so no entry was added for the missing
    // colours, and each pixel reads as its nearest stored colour.
    const std::vector<std::uint8_t> bytes = writeBmp(picture);
    const BmpResult read = readBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(read.bitmap) << read.error;
    EXPECT_EQ(read.bitmap->format().palette, f.palette);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(read.bitmap->pixel(x, y), storedColour(f, picture.pixel(x, y))) << x << "," << y;
    EXPECT_EQ(read.bitmap->pixel(2, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(read.bitmap->pixel(1, 0), (Rgb{128, 0, 0}));
}

TEST(StoredColour, SixteenBitsRoundToTheirLevels) {
    PixelFormat f;
    f.bitsPerPixel = 16;
    // 127 on 5 bits is nearest 15, which reads as 128. In the next line, 100 becomes 12 (read as
    // 99, against 107 for 13) and 50 becomes 6 (read as 49).
    EXPECT_EQ(storedColour(f, Rgb{127, 0, 0}), (Rgb{128, 0, 0}));
    EXPECT_EQ(storedColour(f, Rgb{100, 50, 200}), (Rgb{99, 49, 206})) << "200 lies nearer 25 (206) than 24 (192)";
}
}  // namespace
