// Making room for a colour in a picture's own format: where a palette
// picture gets it, that no pixel changes on the way through a file, and
// which formats cannot hold it.

#include <gtest/gtest.h>

#include "bmpcodec.h"
#include "cellkind.h"
#include "paletteroom.h"

namespace {

constexpr Rgb black{0, 0, 0}, white{255, 255, 255}, maroon{128, 0, 0}, yellow{255, 255, 0}, odd{10, 20, 30};

PixelFormat withPalette(int bits, std::vector<Rgb> palette)
{
    PixelFormat f;
    f.bitsPerPixel = bits;
    f.palette = std::move(palette);
    return f;
}

std::vector<Rgb> standardWithout(Rgb c)
{
    std::vector<Rgb> p = standardPalette();
    std::erase(p, c);
    return p;
}

// The picture read back from its file.
Bitmap throughFile(const Bitmap& picture)
{
    const std::vector<std::uint8_t> bytes = writeBmp(picture);
    BmpResult read = readBmp(bytes.data(), bytes.size());
    EXPECT_TRUE(read.bitmap) << read.error;
    return read.bitmap ? *read.bitmap : Bitmap();
}

struct Case {
    const char* name;
    PixelFormat format;
    std::vector<Rgb> pixels;   // row 0, left to right; the rest of the picture is the first colour
    Rgb wanted;
    bool fits;
    int entry;                 // where the colour lands, -1 when it needs none or does not fit
};

}  // namespace

TEST(PaletteRoom, GivesAColourAFreeEntryOrSaysThereIsNone)
{
    std::vector<Rgb> repeats = standardWithout(yellow);
    repeats.push_back(black);   // a second black: never written with
    std::vector<Rgb> oneUnused = standardWithout(yellow);
    oneUnused.push_back(odd);
    PixelFormat narrow;   // 16 bits with 2-bit channels: 0, 85, 170, 255 only
    narrow.bitsPerPixel = 16;
    narrow.bitfields = true;
    narrow.redMask = 0x30, narrow.greenMask = 0x0C, narrow.blueMask = 0x03;

    const Case cases[] = {
        {"24 bits", PixelFormat{}, {black}, yellow, true, -1},
        {"the standard palette", withPalette(4, standardPalette()), {black}, yellow, true, -1},
        {"15 entries: appended", withPalette(4, standardWithout(yellow)), {black}, yellow, true, 15},
        {"a repeated black: taken", withPalette(4, repeats), standardWithout(yellow), yellow, true, 15},
        {"the first entry no pixel uses: taken", withPalette(4, oneUnused), {black, maroon}, yellow, true, 2},
        {"every entry used", withPalette(4, oneUnused), oneUnused, yellow, false, -1},
        {"8 bits, no palette of its own: the standard one grows", withPalette(8, {}), {black}, odd, true, 16},
        {"1 bit, only black used: white gives way", withPalette(1, {}), {black}, yellow, true, 1},
        {"1 bit, both used", withPalette(1, {}), {black, white}, yellow, false, -1},
        {"2-bit channels cannot hold 128", narrow, {black}, maroon, false, -1},
        {"2-bit channels hold 255", narrow, {black}, yellow, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap picture(20, 2, c.format);
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 2; ++y)
                picture.setPixel(x, y, y == 0 && std::size_t(x) < c.pixels.size() ? c.pixels[std::size_t(x)]
                                                                                   : c.pixels[0]);
        const Bitmap before = picture;
        EXPECT_EQ(makeRoomFor(picture, c.wanted), c.fits);
        EXPECT_EQ(picture.format().bitsPerPixel, c.format.bitsPerPixel) << "the depth stays";
        if (!c.fits) {
            EXPECT_EQ(picture.format().palette, before.format().palette);
            continue;
        }
        if (c.entry >= 0) {
            ASSERT_GT(picture.format().palette.size(), std::size_t(c.entry));
            EXPECT_EQ(picture.format().palette[std::size_t(c.entry)], c.wanted);
        }
        // The colour is stored as it is, and no other pixel changes.
        picture.setPixel(19, 1, c.wanted);
        const Bitmap read = throughFile(picture);
        ASSERT_EQ(read.width(), 20);
        EXPECT_EQ(read.pixel(19, 1), c.wanted);
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 2; ++y)
                if (x != 19 || y != 1) {
                    EXPECT_EQ(read.pixel(x, y), before.pixel(x, y)) << x << "," << y;
                }
    }
}

// New level's rule: the format stays where all twelve colours fit in it,
// and becomes 24 bits where they do not, with the pixels kept.
TEST(PaletteRoom, FitEveryKindKeepsTheFormatOnlyWhereAllTwelveFit)
{
    struct FitCase {
        const char* name;
        PixelFormat format;
        int bitsAfter;
    };
    const FitCase cases[] = {
        {"4 bits, the standard palette", withPalette(4, standardPalette()), 4},
        {"4 bits, yellow missing, room for it", withPalette(4, standardWithout(yellow)), 4},
        {"1 bit", withPalette(1, {}), 24},
        {"8 bits, no own palette", withPalette(8, {}), 8},
        {"24 bits", PixelFormat{}, 24},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap picture(60, 40, c.format);
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 40; ++y) picture.setPixel(x, y, x == 0 ? Rgb{255, 0, 0} : maroon);
        fitEveryKind(picture);
        EXPECT_EQ(picture.format().bitsPerPixel, c.bitsAfter);
        EXPECT_EQ(storedColour(picture.format(), maroon), maroon);
        EXPECT_EQ(storedColour(picture.format(), Rgb{255, 0, 0}), (Rgb{255, 0, 0}));
        Bitmap trial = picture;
        for (int code = 0; code < 12; ++code)
            EXPECT_TRUE(makeRoomFor(trial, cell::colour(std::uint8_t(code)))) << cell::name(std::uint8_t(code));
        EXPECT_EQ(throughFile(picture).pixel(0, 5), (Rgb{255, 0, 0}));
    }
}

// A palette holds every kind when its pixels' colours and the table's
// together need no more entries than it has: the two missing kinds cannot
// share the one entry that is free, though each alone would fit.
TEST(PaletteRoom, HoldsEveryKindCountsThePixelsColoursWithTheTables)
{
    struct HoldCase {
        const char* name;
        std::vector<Rgb> otherColours;   // besides the ten kinds, no lime and no maroon
        bool holds;
    };
    const std::vector<Rgb> four{{0, 128, 0}, {0, 0, 128}, {128, 0, 128}, {0, 255, 255}};
    std::vector<Rgb> five = four;
    five.push_back(Rgb{1, 2, 3});
    const HoldCase cases[] = {
        {"fourteen colours, two entries free", four, true},
        {"fifteen colours, one entry free for two kinds", five, false},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rgb> colours = c.otherColours;
        for (int code = 0; code < 12; ++code)
            if (code != cell::player && code != cell::ground) colours.push_back(cell::colour(std::uint8_t(code)));
        std::vector<Rgb> palette = colours;
        while (palette.size() < 16) palette.push_back(colours.front());   // repeats, free
        Bitmap picture(60, 40, withPalette(4, palette));
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 40; ++y) picture.setPixel(x, y, colours[std::size_t(x) % colours.size()]);
        picture = throughFile(picture);
        EXPECT_EQ(holdsEveryKind(picture), c.holds);
        fitEveryKind(picture);
        EXPECT_EQ(picture.format().bitsPerPixel, c.holds ? 4 : 24);
        // Painted one after the other, as a user would, every kind finds room.
        for (int code = 0; code < 12; ++code) {
            const Rgb colour = cell::colour(std::uint8_t(code));
            EXPECT_TRUE(makeRoomFor(picture, colour)) << cell::name(std::uint8_t(code));
            picture.setPixel(code, 39, colour);
        }
    }
}
