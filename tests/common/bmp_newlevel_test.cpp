// The editor's new level, saved without a load in between, is the 1398-byte
// 4-bit file every level tool expects.

#include <gtest/gtest.h>

#include "bmpcodec.h"
#include "cellkind.h"

namespace {
// Little-endian reads. The top byte is widened to 32 bits before the shift by 24, so the shift is
// done unsigned rather than on a plain int.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) { return std::uint16_t(b[at] | (b[at + 1] << 8)); }

// The border ring must be rwall and every cell inside it ground.
TEST(NewLevel, Picture) {
    const Bitmap level = newLevelBitmap();
    ASSERT_EQ(level.width(), 60);
    ASSERT_EQ(level.height(), 40);
    EXPECT_EQ(level.format().bitsPerPixel, 4);
    EXPECT_EQ(level.format().palette, standardPalette());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool ring = x == 0 || y == 0 || x == 59 || y == 39;
            EXPECT_EQ(cell::fromColour(level.pixel(x, y)), ring ? cell::rwall : cell::ground) << x << "," << y;
        }
}

TEST(NewLevel, StandardPaletteOrder) {
    const std::vector<Rgb> expected{{0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                    {0, 0, 128},   {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},     {255, 255, 0},
                                    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    EXPECT_EQ(standardPalette(), expected);
}

// 1398 = a 14-byte file header + a 40-byte info header + 16 four-byte palette entries (118 in all,
// the data offset) + 40 rows of 32 bytes (1280, the image size at offset 34).
TEST(NewLevel, FileLayout) {
    const std::vector<std::uint8_t> b = writeBmp(newLevelBitmap());
    ASSERT_EQ(b.size(), 1398u);
    struct Field {
        std::size_t offset;
        int size;
        std::uint32_t value;
    };
    // Offset 46 is the count of colours used (16) and offset 50 the count of important colours;
    // offsets 38 and 42 are not checked.
    const Field header[] = {
        {0, 2, 0x4D42},  // "BM"
        {2, 4, 1398}, {6, 4, 0},  {10, 4, 118}, {14, 4, 40}, {18, 4, 60}, {22, 4, 40},
        {26, 2, 1},   {28, 2, 4}, {30, 4, 0},   {34, 4, 1280}, {46, 4, 16}, {50, 4, 0},
    };
    for (const Field& f : header) EXPECT_EQ(f.size == 2 ? u16(b, f.offset) : u32(b, f.offset), f.value) << "offset " << f.offset;

    const std::vector<Rgb>& palette = standardPalette();
    // Palette entries are stored as blue, green, red, then a zero byte.
    for (std::size_t i = 0; i < 16; ++i) {
        const std::size_t at = 54 + 4 * i;
        EXPECT_EQ(b[at], palette[i].b);
        EXPECT_EQ(b[at + 1], palette[i].g);
        EXPECT_EQ(b[at + 2], palette[i].r);
        EXPECT_EQ(b[at + 3], 0);
    }

    // Rows of 30 bytes (left pixel in the high half) and 2 bytes of padding:
    // red (9) on the ring, maroon (1) inside.
    std::vector<std::uint8_t> wallRow(30, 0x99), innerRow(30, 0x11);
    // Pixel 0 is red in the high half of the first byte, and pixel 59 is red in the low half of
    // the last byte.
    innerRow.front() = 0x91;
    innerRow.back() = 0x19;
    for (auto* row : {&wallRow, &innerRow}) row->insert(row->end(), {0, 0});
    // The declared height is positive, so rows run bottom-up: file row 0 is picture row 39, a wall
    // row just like picture row 0.
    for (int fileRow = 0; fileRow < 40; ++fileRow) {
        const auto start = b.begin() + 118 + 32 * fileRow;
        const std::vector<std::uint8_t> row(start, start + 32);
        EXPECT_EQ(row, fileRow == 0 || fileRow == 39 ? wallRow : innerRow) << "file row " << fileRow;
    }
}
}  // namespace
