// The same level written by an outside tool in every form reads identically,
// and a rewrite keeps the file's form.

#include <gtest/gtest.h>

#include "bmpcodec.h"
#include "levelpicture.h"

namespace {
// The format a fixture must have once read. compression uses the BMP codes (0 none, 1 RLE8, 2
// RLE4, 3 bitfields), and headerSize is the info header length (12, 40 or 124 here).
struct FixtureCase {
    const char* file;
    int bitsPerPixel;
    std::uint32_t compression;
    int headerSize;
    bool topDown;
};

// Each case names a file in FIXTURES_DIR, and every one of them must decode to the same level,
// testLevelAscii().
const FixtureCase fixtureCases[] = {
    {"level-4bit-magick.bmp", 4, 0, 40, false},
    {"level-rle4-crafted.bmp", 4, 2, 40, false},
    {"level-8bit-magick.bmp", 8, 0, 40, false},
    {"level-rle8-magick.bmp", 8, 1, 40, false},
    {"level-core-4bit-magick.bmp", 4, 0, 12, false},
    {"level-core-8bit-magick.bmp", 8, 0, 12, false},
    {"level-555-magick.bmp", 16, 3, 124, false},
    {"level-565-magick.bmp", 16, 3, 124, false},
    {"level-24bit-magick.bmp", 24, 0, 40, false},
    {"level-24bit-v5-magick.bmp", 24, 0, 124, false},
    {"level-24bit-topdown-crafted.bmp", 24, 0, 40, true},
    {"level-32bit-magick.bmp", 32, 0, 40, false},
    {"level-32bit-v5-magick.bmp", 32, 3, 124, false},
};

class Fixture : public testing::TestWithParam<FixtureCase> {};

// Reading checks the level and the stored form. Writing and then reading again must keep every
// format field, with compression as the only field allowed to change.
TEST_P(Fixture, ReadsTheLevelAndRewritesItInTheSameForm) {
    const FixtureCase& c = GetParam();
    const BmpResult read = readBmpFile(std::string(FIXTURES_DIR) + "/" + c.file);
    ASSERT_TRUE(read.bitmap) << read.error;
    const Bitmap& picture = *read.bitmap;
    EXPECT_EQ(asciiOf(picture), testLevelAscii());
    EXPECT_EQ(picture.format().bitsPerPixel, c.bitsPerPixel);
    EXPECT_EQ(picture.format().compression, c.compression);
    EXPECT_EQ(picture.format().headerSize, c.headerSize);
    EXPECT_EQ(picture.format().topDown, c.topDown);

    const std::vector<std::uint8_t> bytes = writeBmp(picture);
    const BmpResult again = readBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(again.bitmap) << again.error;
    const PixelFormat& before = picture.format();
    const PixelFormat& after = again.bitmap->format();
    EXPECT_EQ(asciiOf(*again.bitmap), testLevelAscii());
    EXPECT_EQ(after.bitsPerPixel, before.bitsPerPixel);
    EXPECT_EQ(after.palette, before.palette);
    EXPECT_EQ(after.bitfields, before.bitfields);
    EXPECT_EQ(after.redMask, before.redMask);
    EXPECT_EQ(after.greenMask, before.greenMask);
    EXPECT_EQ(after.blueMask, before.blueMask);
    EXPECT_EQ(after.alphaMask, before.alphaMask);
    EXPECT_EQ(after.headerSize, before.headerSize);
    EXPECT_EQ(after.topDown, before.topDown);
    EXPECT_EQ(after.colourSpace, before.colourSpace);
    // Compression 1 or 2 must come back as 0; any other value, including 3, must come back
    // unchanged.
    EXPECT_EQ(after.compression, before.compression == 1 || before.compression == 2 ? 0u : before.compression)
        << "RLE is written uncompressed";

    // The rewrite is compared byte for byte with the fixture only in this case. An RLE source is
    // rewritten uncompressed, and a 32-bit source without masks may hold other values in the byte
    // the writer sets to 0, so either would differ in an expected way.
    const bool uncompressedFromTheStart = before.compression != 1 && before.compression != 2;
    // The unused fourth byte of a 32-bit pixel without masks is written as 0.
    const bool unusedByteWritten = before.bitsPerPixel == 32 && !before.bitfields;
    if (uncompressedFromTheStart && !unusedByteWritten) {
        EXPECT_EQ(bytes, fileBytes(std::string(FIXTURES_DIR) + "/" + c.file)) << "the rewrite is the same file";
    }
}

// Each test name is the file name up to its first dot, with every non-alphanumeric character
// turned into an underscore, since gtest names allow only letters, digits and underscores. For
// example, level-4bit-magick.bmp becomes level_4bit_magick.
INSTANTIATE_TEST_SUITE_P(Files, Fixture, testing::ValuesIn(fixtureCases),
                         [](const testing::TestParamInfo<FixtureCase>& info) {
                             std::string name;
                             for (const char* c = info.param.file; *c && *c != '.'; ++c) name += std::isalnum(*c) ? *c : '_';
                             return name;
                         });

// ImageMagick's RLE8 (and the RLE4 crafted like it) at widths that are not a
// multiple of the stride: each row's last run covers the padding. The level
// sits top-left on a red background; every file reads like its uncompressed twin.
struct OddWidthCase {
    // compressed and twin are file names in FIXTURES_DIR; width and height are what the compressed
    // file must declare.
    const char* compressed;
    const char* twin;
    int width, height;
};

const OddWidthCase oddWidthCases[] = {
    {"level-61x40-rle8-magick.bmp", "level-61x40-8bit-magick.bmp", 61, 40},
    {"level-63x40-rle8-magick.bmp", "level-63x40-8bit-magick.bmp", 63, 40},
    {"level-70x50-rle8-magick.bmp", "level-70x50-8bit-magick.bmp", 70, 50},
    {"level-61x40-rle4-crafted.bmp", "level-61x40-4bit-magick.bmp", 61, 40},
    {"level-63x40-rle4-crafted.bmp", "level-63x40-4bit-magick.bmp", 63, 40},
    {"level-70x50-rle4-crafted.bmp", "level-70x50-4bit-magick.bmp", 70, 50},
};

class OddWidth : public testing::TestWithParam<OddWidthCase> {};

// The compressed file must read as compressed and match its twin's palette and cells. It must also
// hold the 60 x 40 level in its top-left corner.
TEST_P(OddWidth, RleReadsLikeItsUncompressedTwin) {
    const OddWidthCase& c = GetParam();
    const BmpResult rle = readBmpFile(std::string(FIXTURES_DIR) + "/" + c.compressed);
    const BmpResult twin = readBmpFile(std::string(FIXTURES_DIR) + "/" + c.twin);
    ASSERT_TRUE(rle.bitmap) << rle.error;
    ASSERT_TRUE(twin.bitmap) << twin.error;
    ASSERT_EQ(rle.bitmap->width(), c.width);
    ASSERT_EQ(rle.bitmap->height(), c.height);
    EXPECT_NE(rle.bitmap->format().compression, 0u);
    EXPECT_EQ(rle.bitmap->format().palette, twin.bitmap->format().palette);
    EXPECT_EQ(asciiOf(*rle.bitmap), asciiOf(*twin.bitmap));

    // Rows past 40 are dropped. Each remaining row must be '#' from column 60 to the width (one
    // column at width 61, ten at 70) and is then cut to 60 columns for the comparison.
    std::vector<std::string> level = asciiOf(*rle.bitmap);
    level.resize(40);
    for (std::string& row : level) {
        EXPECT_EQ(row.substr(60), std::string(std::size_t(c.width - 60), '#')) << "the red background";
        row.resize(60);
    }
    EXPECT_EQ(level, testLevelAscii());
}

// Named after the compressed file, in the same way as Fixture's cases.
INSTANTIATE_TEST_SUITE_P(Files, OddWidth, testing::ValuesIn(oddWidthCases),
                         [](const testing::TestParamInfo<OddWidthCase>& info) {
                             std::string name;
                             for (const char* c = info.param.compressed; *c && *c != '.'; ++c)
                                 name += std::isalnum(*c) ? *c : '_';
                             return name;
                         });

// Some tools store 128 and 192 on 5 bits as 16 and 24 (a plain shift of the
// 8-bit value); those read as the table's colours too.
TEST(Fixture, SixteenBitLevelWithShiftedChannelValues) {
    // The test builds its own 16-bit file from the test level, so the edit below only sees values
    // this writer produced.
    PixelFormat f;
    f.bitsPerPixel = 16;
    std::vector<std::uint8_t> bytes = writeBmp(testLevelPicture(f));
    // Bytes 10 and 11 are the low half of the pixel data offset; the high half is not read.
    const std::size_t offset = bytes[10] | (bytes[11] << 8);
    int changed = 0;
    // Each two-byte little-endian pixel is read, and in each of its three 5-bit channels (shifts
    // 0, 5 and 10) a 15 becomes 16 and a 23 becomes 24. Adding 1 << shift cannot carry into the
    // next channel, since 16 and 24 stay below 32.
    for (std::size_t p = offset; p + 1 < bytes.size(); p += 2) {
        std::uint16_t v = std::uint16_t(bytes[p] | (bytes[p + 1] << 8));
        for (int shift : {0, 5, 10}) {
            const int channel = (v >> shift) & 31;
            if (channel == 15 || channel == 23) v = std::uint16_t(v + (1 << shift)), ++changed;
        }
        bytes[p] = std::uint8_t(v), bytes[p + 1] = std::uint8_t(v >> 8);
    }
    // This check ensures the level has channels at 15 or 23; without it the test could pass
    // without changing a byte.
    ASSERT_GT(changed, 0);
    const BmpResult read = readBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(read.bitmap) << read.error;
    // expandChannel reads 16 as 128 and 24 as 192 on 5 bits, so every cell keeps its kind.
    EXPECT_EQ(asciiOf(*read.bitmap), testLevelAscii());
}
}  // namespace
