// Damaged or hostile files give a clean error: no crash, no hang, no read
// outside the buffer (run these under a sanitizer build to see the last one).

#include <gtest/gtest.h>

#include <functional>

#include "bmpcodec.h"
#include "levelpicture.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// Writes a 16-bit value little-endian, low byte first; put32 writes the low half and then the high
// half, so 0x00010203 lands as 03 02 01 00.
void put16(Bytes& b, std::size_t at, std::uint16_t v) { b[at] = std::uint8_t(v), b[at + 1] = std::uint8_t(v >> 8); }
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    put16(b, at, std::uint16_t(v));
    put16(b, at + 2, std::uint16_t(v >> 16));
}

// A small picture (4 x 2) in the given depth, written by our writer.
Bytes small(int bpp, std::vector<Rgb> palette = {}, bool bitfields = false, int headerSize = 40) {
    // Depth, palette, masks and header size go to the writer, so each bad case starts from a valid
    // file of that layout.
    PixelFormat f;
    f.bitsPerPixel = bpp;
    f.palette = std::move(palette);
    f.bitfields = bitfields;
    // The 5-6-5 masks: red 0xF800, green 0x07E0, blue 0x001F; the bad cases overwrite them at
    // offsets 54, 58 and 62, right after the first 54 bytes.
    if (bitfields) f.redMask = 0xF800, f.greenMask = 0x07E0, f.blueMask = 0x001F;
    f.headerSize = headerSize;
    Bitmap picture(4, 2, f);
    // Row y 0 is red and row y 1 is (128, 0, 0), so a file whose rows are read in the wrong order
    // shows the colours swapped.
    for (int x = 0; x < 4; ++x) picture.setPixel(x, 0, Rgb{255, 0, 0}), picture.setPixel(x, 1, Rgb{128, 0, 0});
    return writeBmp(picture);
}

// A width x 2 RLE picture with the standard palette and the given RLE data.
Bytes rle(int bpp, Bytes data, int width = 4) {
    // Starts from a valid indexed picture with the standard palette, then swaps its pixels for the
    // given RLE bytes.
    PixelFormat f;
    f.bitsPerPixel = bpp;
    f.palette = standardPalette();
    Bytes b = writeBmp(Bitmap(width, 2, f));
    // Pixel data offset from the file header, read from its low 16 bits only; everything from
    // there on is cut off.
    const std::size_t offset = b[10] | (b[11] << 8);
    b.resize(offset);
    // Compression field: 1 for RLE8 and 2 for RLE4, the same values the bad cases set on the wrong
    // depth.
    put32(b, 30, bpp == 8 ? 1 : 2);
    b.insert(b.end(), data.begin(), data.end());
    // The file size and, at 34, the size of the pixel data are updated to the new lengths.
    put32(b, 2, std::uint32_t(b.size()));
    put32(b, 34, std::uint32_t(data.size()));
    return b;
}

// One refused file: its name, a builder that makes its bytes, and the exact error text readBmp
// must return.
struct BadCase {
    const char* name;
    std::function<Bytes()> file;
    const char* error;
};

// Each case damages one field or the data of a valid file. Worked examples: 'core palette with no
// room' puts the pixels at 27, one byte after the 26 bytes of file and core headers, leaving no
// room for a 3-byte core entry; 'index past the palette' sets the first byte of the last 4-byte
// row to 0x05, so the second 4-bit pixel asks for entry 5 of a two-colour palette; the RLE cases
// use 4 by 2 pictures, where a run of 5 RLE8 or 9 RLE4 pixels passes the row's padded end.
const BadCase badCases[] = {
    {"empty", [] { return Bytes{}; }, "file too short"},
    {"only the file header", [] { Bytes b = small(24); b.resize(14); return b; }, "file too short"},
    {"no signature", [] { Bytes b = small(24); b[0] = 'P'; return b; }, "not a BMP file"},
    {"header size 64", [] { Bytes b = small(24); put32(b, 14, 64); return b; }, "unsupported header size"},
    {"header size 0", [] { Bytes b = small(24); put32(b, 14, 0); return b; }, "unsupported header size"},
    {"header past the end", [] { Bytes b = small(24, {}, false, 124); b.resize(100); return b; }, "truncated header"},
    {"zero width", [] { Bytes b = small(24); put32(b, 18, 0); return b; }, "zero or negative width"},
    {"negative width", [] { Bytes b = small(24); put32(b, 18, std::uint32_t(-4)); return b; }, "zero or negative width"},
    {"zero height", [] { Bytes b = small(24); put32(b, 22, 0); return b; }, "zero height"},
    {"zero core width", [] { Bytes b = small(24, {}, false, 12); put16(b, 18, 0); return b; }, "zero or negative width"},
    {"too wide", [] { Bytes b = small(24); put32(b, 18, 16385); return b; }, "picture too large"},
    {"too high top-down", [] { Bytes b = small(24); put32(b, 22, std::uint32_t(-16385)); return b; }, "picture too large"},
    {"most negative height", [] { Bytes b = small(24); put32(b, 22, 0x80000000u); return b; }, "picture too large"},
    {"too many pixels", [] { Bytes b = small(1); put32(b, 18, 16384), put32(b, 22, 16384); return b; }, "picture too large"},
    {"huge sides", [] { Bytes b = small(1); put32(b, 18, 0x7FFFFFFF), put32(b, 22, 0x7FFFFFFF); return b; }, "picture too large"},
    {"2 bits", [] { Bytes b = small(24); put16(b, 28, 2); return b; }, "unsupported bit depth"},
    {"0 bits", [] { Bytes b = small(24); put16(b, 28, 0); return b; }, "unsupported bit depth"},
    {"64 bits", [] { Bytes b = small(24); put16(b, 28, 64); return b; }, "unsupported bit depth"},
    {"JPEG inside", [] { Bytes b = small(24); put32(b, 30, 4); return b; }, "unsupported compression"},
    {"PNG inside", [] { Bytes b = small(24); put32(b, 30, 5); return b; }, "unsupported compression"},
    {"unknown compression", [] { Bytes b = small(24); put32(b, 30, 0xFFFFFFFF); return b; }, "unsupported compression"},
    {"RLE8 on 4 bits", [] { Bytes b = small(4, standardPalette()); put32(b, 30, 1); return b; }, "RLE8 needs 8 bits per pixel"},
    {"RLE4 on 8 bits", [] { Bytes b = small(8, standardPalette()); put32(b, 30, 2); return b; }, "RLE4 needs 4 bits per pixel"},
    {"bit fields on 24 bits", [] { Bytes b = small(24); put32(b, 30, 3); return b; }, "bit fields need 16 or 32 bits per pixel"},
    {"zero red mask", [] { Bytes b = small(16, {}, true); put32(b, 54, 0); return b; }, "bad colour masks"},
    {"zero blue mask", [] { Bytes b = small(16, {}, true); put32(b, 62, 0); return b; }, "bad colour masks"},
    {"split mask", [] { Bytes b = small(16, {}, true); put32(b, 54, 0xF00F); return b; }, "bad colour masks"},
    {"mask above 16 bits", [] { Bytes b = small(16, {}, true); put32(b, 54, 0x1F0000); return b; }, "bad colour masks"},
    {"overlapping masks", [] { Bytes b = small(16, {}, true); put32(b, 62, 0x1F00); return b; }, "bad colour masks"},
    {"alpha over green", [] { Bytes b = small(16, {}, true, 56); put32(b, 66, 0x0020); return b; }, "bad colour masks"},
    {"zero mask in a V5 header", [] { Bytes b = small(16, {}, true, 124); put32(b, 58, 0); return b; }, "bad colour masks"},
    {"masks cut off", [] { Bytes b = small(16, {}, true); b.resize(60); return b; }, "truncated colour masks"},
    {"palette cut off", [] { Bytes b = small(8, standardPalette()); b.resize(54 + 30); return b; }, "truncated palette"},
    {"core palette with no room", [] { Bytes b = small(4, standardPalette(), false, 12); put32(b, 10, 27); return b; }, "empty palette"},
    {"pixels past the end", [] { Bytes b = small(24); put32(b, 10, std::uint32_t(b.size())); return b; }, "pixel data offset past the end of the file"},
    {"offset far away", [] { Bytes b = small(24); put32(b, 10, 0xFFFFFFF0); return b; }, "pixel data offset past the end of the file"},
    {"offset inside the header", [] { Bytes b = small(24); put32(b, 10, 20); return b; }, "pixel data offset inside the header"},
    {"last row cut off", [] { Bytes b = small(24); b.pop_back(); return b; }, "truncated pixel data"},
    {"rows missing", [] { Bytes b = small(8, standardPalette()); put32(b, 22, 3); return b; }, "truncated pixel data"},
    {"index past the palette", [] { Bytes b = small(4, {{0, 0, 0}, {255, 0, 0}}); b[b.size() - 4] = 0x05; return b; }, "palette index out of range"},
    {"1-bit index past a one-colour palette", [] { Bytes b = small(1, {{0, 0, 0}}); b.back() = 0; b[b.size() - 4] = 0x80; return b; }, "palette index out of range"},
    {"RLE8 run past the row", [] { return rle(8, {5, 1, 0, 1}); }, "RLE run past the end of a row"},
    {"RLE8 literal past the row", [] { return rle(8, {0, 5, 1, 1, 1, 1, 1, 0, 0, 1}); }, "RLE run past the end of a row"},
    {"RLE8 second run past the row", [] { return rle(8, {3, 1, 2, 1, 0, 1}); }, "RLE run past the end of a row"},
    {"RLE8 move past the right edge", [] { return rle(8, {0, 2, 5, 0, 0, 1}); }, "RLE move past the picture"},
    {"RLE8 move past the top", [] { return rle(8, {0, 2, 0, 2, 0, 1}); }, "RLE move past the picture"},
    {"RLE8 rows past the top", [] { return rle(8, {4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1}); }, "RLE data past the picture"},
    {"RLE8 end-of-row marks past the top", [] { return rle(8, {0, 0, 0, 0, 0, 0, 0, 1}); }, "RLE data past the picture"},
    {"RLE8 without an end", [] { return rle(8, {4, 1}); }, "truncated RLE data"},
    {"RLE8 literal cut off", [] { return rle(8, {0, 4, 1, 1}); }, "truncated RLE data"},
    {"RLE8 move cut off", [] { return rle(8, {0, 2, 1}); }, "truncated RLE data"},
    {"RLE8 index past the palette", [] { return rle(8, {4, 200, 0, 1}); }, "palette index out of range"},
    {"RLE4 run past the row", [] { return rle(4, {9, 0x11, 0, 1}); }, "RLE run past the end of a row"},
    {"RLE4 literal past the row", [] { return rle(4, {0, 9, 0x11, 0x11, 0x11, 0x11, 0x10, 0, 0, 1}); }, "RLE run past the end of a row"},
    {"RLE4 move past the right edge", [] { return rle(4, {0, 2, 9, 0, 0, 1}); }, "RLE move past the picture"},
    {"RLE4 literal cut off", [] { return rle(4, {0, 4, 0x11}); }, "truncated RLE data"},
    {"RLE data offset past the end", [] { Bytes b = rle(8, {0, 1}); put32(b, 10, std::uint32_t(b.size() + 10)); return b; }, "pixel data offset past the end of the file"},
};

// Runs IsRefusedWithAReason once for each entry of badCases.
class BadFile : public testing::TestWithParam<BadCase> {};

// The builder runs inside the test, so a crash or an overread shows up against the named case.
TEST_P(BadFile, IsRefusedWithAReason) {
    const Bytes bytes = GetParam().file();
    const BmpResult read = readBmp(bytes.data(), bytes.size());
    EXPECT_FALSE(read.bitmap);
    EXPECT_EQ(read.error, GetParam().error);
}

// gtest allows only letters, digits and underscores in parameter names, so every other character
// of the case name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Crafted, BadFile, testing::ValuesIn(badCases), [](const testing::TestParamInfo<BadCase>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
    return name;
});

// A null pointer with a non-zero size is reported as too short rather than read.
TEST(BadFile, NullBuffer) {
    const BmpResult read = readBmp(nullptr, 100);
    EXPECT_FALSE(read.bitmap);
    EXPECT_EQ(read.error, "file too short");
}

// Every cut of a valid file is refused; RLE files may end early only after
// their last row.
TEST(BadFile, EveryTruncationIsRefused) {
    // One valid file per layout: 1, 4 and 8 bits with palettes, 16-bit masks in a 40-byte and in a
    // 124-byte header, 24 bits under a 12-byte core header, and 32 bits.
    const Bytes files[] = {small(1, {{0, 0, 0}, {255, 255, 255}}), small(4, standardPalette()), small(8, standardPalette()),
                           small(16, {}, true), small(16, {}, true, 124), small(24, {}, false, 12), small(32)};
    for (const Bytes& file : files)
        for (std::size_t length = 0; length < file.size(); ++length) {
            // Each prefix, from empty up to one byte short of the whole file, must be refused with
            // some message.
            const Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(length));
            const BmpResult read = readBmp(cut.data(), cut.size());
            EXPECT_FALSE(read.bitmap) << "length " << length << " of " << file.size();
            EXPECT_FALSE(read.error.empty());
        }
    // Two 4-pixel rows, a run and then a literal, each closed by 0, 0, with the end mark 0, 1
    // last.
    const Bytes rleFile = rle(8, {4, 1, 0, 0, 0, 4, 1, 2, 3, 4, 0, 0, 0, 1});
    for (std::size_t length = 0; length < rleFile.size(); ++length) {
        const Bytes cut(rleFile.begin(), rleFile.begin() + std::ptrdiff_t(length));
        const BmpResult read = readBmp(cut.data(), cut.size());
        // Only the final end mark may be lost: at size - 2 both rows are complete and closed,
        // while any shorter cut leaves the second row's pixels or its end-of-row mark incomplete.
        const bool allRowsThere = length >= rleFile.size() - 2;
        EXPECT_EQ(bool(read.bitmap), allRowsThere) << "length " << length << ": " << read.error;
    }
}

// Harmless oddities that other tools write are read.
struct TolerableCase {
    const char* name;
    std::function<Bytes()> file;
};

// Each case bends one field or the data in a way the reader accepts, and the result must still be
// the 4 by 2 picture. The last RLE case closes both rows with 0, 0 and stops without 0, 1.
const TolerableCase tolerableCases[] = {
    {"wrong file size field", [] { Bytes b = small(24); put32(b, 2, 12345); return b; }},
    {"more colours used than the depth holds", [] { Bytes b = small(4, standardPalette()); put32(b, 46, 0xFFFFFFFF); return b; }},
    {"no colours-used count", [] { Bytes b = small(4, standardPalette()); put32(b, 46, 0); return b; }},
    {"planes not 1", [] { Bytes b = small(24); put16(b, 26, 3); return b; }},
    {"trailing bytes", [] { Bytes b = small(24); b.resize(b.size() + 100, 0xEE); return b; }},
    {"RLE8 skipping pixels", [] { return rle(8, {0, 2, 1, 1, 2, 9, 0, 1}); }},
    {"RLE8 ending after the last row without an end mark", [] { return rle(8, {4, 1, 0, 0, 4, 9, 0, 0}); }},
};

class TolerableFile : public testing::TestWithParam<TolerableCase> {};

// Only the size is checked here; the pixels of tolerated RLE data are checked in the tests below.
TEST_P(TolerableFile, IsRead) {
    const Bytes bytes = GetParam().file();
    const BmpResult read = readBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(read.bitmap) << read.error;
    EXPECT_EQ(read.bitmap->width(), 4);
    EXPECT_EQ(read.bitmap->height(), 2);
}

INSTANTIATE_TEST_SUITE_P(Crafted, TolerableFile, testing::ValuesIn(tolerableCases),
                         [](const testing::TestParamInfo<TolerableCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                             return name;
                         });

// Encoders may let a row's runs go on over the padding up to the row's
// 4-byte stride (4 pixels for RLE8, 8 for RLE4): those pixels are dropped.
// One pixel more is still an error. Every width modulo 8, runs and literals.
TEST(TolerableFile, RleRunsOverTheRowPaddingAreDropped) {
    // Indexes 9 and 1 of the standard palette give red (255, 0, 0) and (128, 0, 0), as the pixel
    // checks below expect.
    const std::uint8_t red = 9, maroon = 1;  // standard palette indexes
    for (int bpp : {8, 4})
        for (int width = 1; width <= 8; ++width)
            for (bool literal : {false, true})
                for (int extra : {0, 1}) {
                    // RLE8 rounds the width up to a multiple of 4 pixels and RLE4 up to a multiple
                    // of 8, so width 5 gives a stride of 8 in both; extra 1 then makes the count
                    // 9.
                    const int stride = bpp == 8 ? (width + 3) / 4 * 4 : (width + 7) / 8 * 8;
                    const int count = stride + extra;
                    Bytes data;
                    for (std::uint8_t index : {red, maroon}) {
                        const std::uint8_t packed = bpp == 8 ? index : std::uint8_t(index << 4 | index);
                        if (literal) {
                            // A literal of 4-bit pixels packs two per byte, and the byte count is
                            // padded to even: 9 pixels take 5 bytes plus one pad.
                            const int bytes = bpp == 8 ? count : (count + 1) / 2;
                            data.insert(data.end(), {0, std::uint8_t(count)});
                            data.insert(data.end(), std::size_t(bytes + bytes % 2), packed);
                        } else {
                            data.insert(data.end(), {std::uint8_t(count), packed});
                        }
                        // Each row ends with 0, 0; file row 0 is red and file row 1 maroon.
                        data.insert(data.end(), {0, 0});
                    }
                    data.insert(data.end(), {0, 1});
                    const Bytes file = rle(bpp, data, width);
                    const BmpResult read = readBmp(file.data(), file.size());
                    const std::string where = "RLE" + std::to_string(bpp) + " width " + std::to_string(width) +
                                              (literal ? " literal" : " run") + " of " + std::to_string(count);
                    // A single pixel past the padded stride must still be refused with the row
                    // error.
                    if (extra > 0) {
                        EXPECT_FALSE(read.bitmap) << where;
                        EXPECT_EQ(read.error, "RLE run past the end of a row") << where;
                        continue;
                    }
                    ASSERT_TRUE(read.bitmap) << where << ": " << read.error;
                    ASSERT_EQ(read.bitmap->width(), width) << where;
                    for (int x = 0; x < width; ++x) {
                        // Rows are stored bottom up, so file row 0 appears as y 1 and file row 1
                        // as y 0.
                        EXPECT_EQ(read.bitmap->pixel(x, 1), (Rgb{255, 0, 0})) << where << " x " << x;  // file row 0
                        EXPECT_EQ(read.bitmap->pixel(x, 0), (Rgb{128, 0, 0})) << where << " x " << x;
                    }
                }
}

// The skipped pixels must read as palette entry 0, which the expectations take to be black.
TEST(TolerableFile, SkippedRlePixelsTakeTheFirstPaletteColour) {
    const Bytes b = rle(8, {0, 2, 1, 1, 2, 9, 0, 1});  // move to (1, row 1), then two red
    const BmpResult read = readBmp(b.data(), b.size());
    ASSERT_TRUE(read.bitmap) << read.error;
    const Rgb black{0, 0, 0}, red{255, 0, 0};
    const Rgb expected[2][4] = {{black, red, red, black}, {black, black, black, black}};  // top row is file row 1
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(read.bitmap->pixel(x, y), expected[y][x]) << x << "," << y;
}
}  // namespace
