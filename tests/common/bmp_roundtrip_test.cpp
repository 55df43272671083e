// Writing a picture and reading it back keeps its pixels and its form.

#include <gtest/gtest.h>

#include "bmpcodec.h"
#include "levelpicture.h"

namespace {
// One parameter of the round trip; its name also becomes the test's name after the generator turns
// every non-alphanumeric character into '_'.
struct FormatCase {
    const char* name;
    PixelFormat format;
};

// A palette format of the given depth; headerSize defaults to 40, and the cases pass 12 or 124 to
// write other header sizes.
PixelFormat palette(int bpp, std::vector<Rgb> colours, int headerSize = 40) {
    PixelFormat f;
    f.bitsPerPixel = bpp;
    f.palette = std::move(colours);
    f.headerSize = headerSize;
    return f;
}

// A packed format from four channel masks. Compression follows bitfields: 3 when true, 0 when
// false, so "5-5-5" and "5-5-5 explicit" differ only in that flag.
PixelFormat packed(int bpp, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a, bool bitfields,
                   int headerSize = 40, bool topDown = false) {
    PixelFormat f;
    f.bitsPerPixel = bpp;
    f.bitfields = bitfields;
    f.redMask = r, f.greenMask = g, f.blueMask = b, f.alphaMask = a;
    f.compression = bitfields ? 3 : 0;
    f.headerSize = headerSize;
    f.topDown = topDown;
    return f;
}

// bitsPerPixel stays at its default, which the cases named 24-bit rely on.
PixelFormat trueColour(int headerSize, bool topDown) {
    PixelFormat f;
    f.headerSize = headerSize;
    f.topDown = topDown;
    return f;
}

// Entry i is (i, 255 - i, i * 7 wrapped to a byte), e.g. i = 40 gives (40, 215, 24). The standard
// colours are then copied in from index 200, so the level's colours need indices far past 15.
std::vector<Rgb> bigPalette() {
    std::vector<Rgb> colours(256);
    for (int i = 0; i < 256; ++i) colours[i] = Rgb{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)};
    const std::vector<Rgb>& standard = standardPalette();
    for (std::size_t i = 0; i < standard.size(); ++i) colours[200 + i] = standard[i];  // the table's colours high up
    return colours;
}

// Each case must come back from its file with the same pixels and the same form; header sizes 12,
// 40, 52, 56, 108 and 124 all appear.
const FormatCase formatCases[] = {
    {"4-bit", palette(4, standardPalette())},
    {"4-bit core header", palette(4, standardPalette(), 12)},
    {"4-bit V5 header", palette(4, standardPalette(), 124)},
    {"8-bit standard palette", palette(8, standardPalette())},
    {"8-bit full palette", palette(8, bigPalette())},
    {"8-bit core header", palette(8, bigPalette(), 12)},
    {"16-bit 5-5-5", packed(16, 0x7C00, 0x03E0, 0x001F, 0, false)},
    {"16-bit 5-5-5 explicit", packed(16, 0x7C00, 0x03E0, 0x001F, 0, true)},
    {"16-bit 5-6-5", packed(16, 0xF800, 0x07E0, 0x001F, 0, true)},
    {"16-bit 5-6-5 V4 top-down", packed(16, 0xF800, 0x07E0, 0x001F, 0, true, 108, true)},
    {"16-bit 4-4-4-4 V3", packed(16, 0x0F00, 0x00F0, 0x000F, 0xF000, true, 56)},
    {"16-bit 5-5-5 V2", packed(16, 0x7C00, 0x03E0, 0x001F, 0, true, 52)},
    {"24-bit bottom-up", trueColour(40, false)},
    {"24-bit top-down", trueColour(40, true)},
    {"24-bit core header", trueColour(12, false)},
    {"24-bit V5 top-down", trueColour(124, true)},
    {"32-bit", packed(32, 0xFF0000, 0xFF00, 0xFF, 0, false)},
    {"32-bit masks", packed(32, 0xFF0000, 0xFF00, 0xFF, 0, true)},
    {"32-bit BGRA V5", packed(32, 0xFF00, 0xFF0000, 0xFF000000, 0xFF, true, 124)},
    {"32-bit 10-10-10", packed(32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0, true)},
};

// Carries only the FormatCase parameter; it has no state of its own.
class RoundTrip : public testing::TestWithParam<FormatCase> {};

// Masks and bitfields are compared only for 16 and 32 bits; at other depths they are ignored.
void expectSameForm(const PixelFormat& read, const PixelFormat& written) {
    EXPECT_EQ(read.bitsPerPixel, written.bitsPerPixel);
    EXPECT_EQ(read.palette, written.palette);
    EXPECT_EQ(read.headerSize, written.headerSize);
    EXPECT_EQ(read.topDown, written.topDown);
    if (written.bitsPerPixel == 16 || written.bitsPerPixel == 32) {
        EXPECT_EQ(read.bitfields, written.bitfields);
        EXPECT_EQ(read.redMask, written.redMask);
        EXPECT_EQ(read.greenMask, written.greenMask);
        EXPECT_EQ(read.blueMask, written.blueMask);
        EXPECT_EQ(read.alphaMask, written.alphaMask);
    }
}

// Three checks: the pixels survive as the level's ASCII, the form survives, and writing the bitmap
// that was read gives the same bytes again.
TEST_P(RoundTrip, KeepsLevelPixelsAndForm) {
    const Bitmap level = testLevelPicture(GetParam().format);
    const std::vector<std::uint8_t> bytes = writeBmp(level);
    const BmpResult read = readBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(read.bitmap) << read.error;
    EXPECT_EQ(asciiOf(*read.bitmap), testLevelAscii());
    expectSameForm(read.bitmap->format(), level.format());
    EXPECT_EQ(writeBmp(*read.bitmap), bytes) << "a rewrite of what was read gives the same file";
}

// Test names may hold only letters, digits and '_', so "4-bit core header" becomes
// "4_bit_core_header".
INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, testing::ValuesIn(formatCases),
                         [](const testing::TestParamInfo<FormatCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                             return name;
                         });

// At 13 pixels of 1 bit a row needs 2 bytes, padded to 4. The size is a 14-byte file header, a
// 40-byte info header, 2 palette entries of 4 bytes and 3 rows of 4 bytes: 74 in all.
TEST(RoundTrip, OneBitPicture) {
    Bitmap picture(13, 3, palette(1, {{0, 0, 0}, {255, 255, 255}}));
    // White where x * y leaves 1 mod 3, e.g. (1,1), (2,2) and (4,1), so both colours fall across
    // byte boundaries.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 13; ++x) picture.setPixel(x, y, (x * y) % 3 == 1 ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
    const std::vector<std::uint8_t> bytes = writeBmp(picture);
    EXPECT_EQ(bytes.size(), 14u + 40 + 8 + 3 * 4);
    const BmpResult read = readBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(read.bitmap) << read.error;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 13; ++x) EXPECT_EQ(read.bitmap->pixel(x, y), picture.pixel(x, y)) << x << "," << y;
}

// Each channel takes all 256 values on a row of its own. The same picture is reused with its depth
// changed between the two passes.
TEST(RoundTrip, TrueColourKeepsEveryColour) {
    Bitmap picture(256, 3);
    for (int x = 0; x < 256; ++x) {
        picture.setPixel(x, 0, Rgb{std::uint8_t(x), 0, 0});
        picture.setPixel(x, 1, Rgb{0, std::uint8_t(x), 0});
        picture.setPixel(x, 2, Rgb{0, 0, std::uint8_t(x)});
    }
    for (int bpp : {24, 32}) {
        picture.format().bitsPerPixel = bpp;
        const std::vector<std::uint8_t> bytes = writeBmp(picture);
        const BmpResult read = readBmp(bytes.data(), bytes.size());
        ASSERT_TRUE(read.bitmap) << read.error;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 256; ++x) ASSERT_EQ(read.bitmap->pixel(x, y), picture.pixel(x, y)) << bpp;
    }
}

// The first 16 entries, which is what a 4-bit palette of 256 colours is expected to keep.
std::vector<Rgb> firstSixteen(const std::vector<Rgb>& colours) { return {colours.begin(), colours.begin() + 16}; }

// A format the writer cannot write as it stands falls back to a usable one.
TEST(RoundTrip, UnusableFormatsFallBack) {
    // The format expected after the fallback: its depth, its palette and its header size.
    struct Fallback {
        PixelFormat format;
        int bitsPerPixel;
        std::vector<Rgb> palette;
        int headerSize;
    };
    // In order: depth 7 becomes 24 with no palette; an empty 4-bit palette becomes the standard
    // one; an empty 1-bit palette becomes black and white; 256 entries at 4 bits keep the first
    // sixteen; a zero red mask keeps 16 bits; 32 bits with a 12-byte header moves to 40; the
    // unknown header size 77 becomes 40.
    const Fallback cases[] = {
        {palette(7, {}), 24, {}, 40},
        {palette(4, {}), 4, standardPalette(), 40},
        {palette(1, {}), 1, {{0, 0, 0}, {255, 255, 255}}, 40},
        {palette(4, bigPalette()), 4, firstSixteen(bigPalette()), 40},
        {packed(16, 0, 0x03E0, 0x001F, 0, true, 40), 16, {}, 40},
        {packed(32, 0xFF0000, 0xFF00, 0xFF, 0, false, 12), 32, {}, 40},
        {palette(4, standardPalette(), 77), 4, standardPalette(), 40},
    };
    for (const Fallback& c : cases) {
        // Only the form is checked, so the pixels of the 3 by 2 picture stay as constructed.
        const Bitmap picture(3, 2, c.format);
        const std::vector<std::uint8_t> bytes = writeBmp(picture);
        const BmpResult read = readBmp(bytes.data(), bytes.size());
        ASSERT_TRUE(read.bitmap) << read.error;
        EXPECT_EQ(read.bitmap->format().bitsPerPixel, c.bitsPerPixel);
        EXPECT_EQ(read.bitmap->format().palette, c.palette);
        EXPECT_EQ(read.bitmap->format().headerSize, c.headerSize);
    }
}

// The same round trip through a real file. Writing into a folder that does not exist must return
// false.
TEST(RoundTrip, FileOnDisk) {
    const std::string path = testing::TempDir() + "roundtrip.bmp";
    const Bitmap level = testLevelPicture(palette(4, standardPalette()));
    ASSERT_TRUE(writeBmpFile(level, path));
    const BmpResult read = readBmpFile(path);
    ASSERT_TRUE(read.bitmap) << read.error;
    EXPECT_EQ(asciiOf(*read.bitmap), testLevelAscii());
    EXPECT_FALSE(writeBmpFile(level, testing::TempDir() + "no/such/folder/level.bmp"));
}

// A missing path and a folder path both give no bitmap and a non-empty error.
TEST(RoundTrip, MissingFileIsAnError) {
    const BmpResult read = readBmpFile(testing::TempDir() + "no-such-file.bmp");
    EXPECT_FALSE(read.bitmap);
    EXPECT_FALSE(read.error.empty());
    const BmpResult folder = readBmpFile(testing::TempDir());
    EXPECT_FALSE(folder.bitmap);
    EXPECT_FALSE(folder.error.empty());
}
}  // namespace
