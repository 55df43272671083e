/*
 * Checks parseLevelSource, which turns 40 lines of 60 notation characters into a Bitmap: every
 * character survives the trip through cell::fromColour and cell::toAscii, bad shapes and unknown
 * characters give a SourceError carrying a line number, and both storage forms written by writeBmp
 * and read by readBmp give back the source's exact pixels. ring builds a valid base text that each
 * test edits in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "bmpcodec.h"
#include "cellkind.h"
#include "levelsource.h"
#include "levelstorage.h"

namespace {
// Each line is 60 characters plus its newline, 61 bytes, so byte 61 * y + x is cell (x, y); the
// frame is # and the rest is `inside`.
std::string ring(char inside) {
    std::string text;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) text += (x == 0 || y == 0 || x == 59 || y == 39) ? '#' : inside;
        text += '\n';
    }
    return text;
}

TEST(LevelSource, ReadsEveryNotationCharacter) {
    std::string text = ring('.');
    const std::string all = " @.YOobo*#%x+";
    for (std::size_t i = 0; i < all.size(); ++i) text[61 + 1 + i] = all[i];  // row 1, from x = 1
    auto parsed = parseLevelSource(text);
    ASSERT_TRUE(std::holds_alternative<Bitmap>(parsed));
    const Bitmap& b = std::get<Bitmap>(parsed);
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(cell::toAscii(cell::fromColour(b.pixel(int(i) + 1, 1))), all[i]);
}

TEST(LevelSource, RejectsBadShapesAndCharacters) {
    struct Case {
        std::string text;
        int line;
    };
    std::string shortLine = ring('.');
    shortLine.erase(61 * 5, 1);
    std::string badChar = ring('.');
    badChar[61 * 7 + 3] = 'Q';
    const Case cases[] = {
        {ring('.').substr(0, 61 * 39), 0},
        {ring('.') + std::string(60, '#') + "\n", 0},
        {shortLine, 6},
        {badChar, 8},
    };
    for (const Case& c : cases) {
        auto parsed = parseLevelSource(c.text);
        ASSERT_TRUE(std::holds_alternative<SourceError>(parsed));
        EXPECT_EQ(std::get<SourceError>(parsed).line, c.line);
    }
}

// Both storage forms read back to the same cells as the source.
TEST(LevelStorageForm, BothFormsKeepEveryKind) {
    std::string text = ring('.');
    const std::string all = " @.YOobo*#%x+";
    for (std::size_t i = 0; i < all.size(); ++i) text[61 * 3 + 1 + i] = all[i];
    const Bitmap source = std::get<Bitmap>(parseLevelSource(text));
    // Each form is written and read back; palette4 must come back at 4 bits and rgb555 at 16, and
    // every pixel must equal the source's colour exactly, not just its cell kind.
    for (LevelStorage storage : {LevelStorage::palette4, LevelStorage::rgb555}) {
        const auto file = writeBmp(inStorageForm(source, storage));
        const BmpResult back = readBmp(file.data(), file.size());
        ASSERT_TRUE(back.bitmap) << back.error;
        EXPECT_EQ(back.bitmap->format().bitsPerPixel, storage == LevelStorage::palette4 ? 4 : 16);
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 40; ++y) ASSERT_EQ(back.bitmap->pixel(x, y), source.pixel(x, y)) << x << "," << y;
    }
}
}  // namespace
