/*
 * Checks each of the twelve cell kinds against one table of code, name, colour and ASCII
 * character, looking up every column in both directions. It also checks what the lookups give
 * outside the table: codes from 12 up read as "?" with black and '?', colours not exactly in the
 * table read as empty, and unknown characters give no kind.
 */
#include <gtest/gtest.h>

#include "cellkind.h"

namespace {
struct KindRow {
    std::uint8_t code;
    const char* name;
    Rgb colour;
    char ascii;
};

// Codes run 0 to 11 in order; each row is checked from code to name, colour and character, and
// back from colour and character to code.
const KindRow kindTable[] = {
    {0, "empty", {0, 0, 0}, ' '},          {1, "player", {0, 255, 0}, '@'},
    {2, "ground", {128, 0, 0}, '.'},       {3, "yenemy", {255, 255, 0}, 'Y'},
    {4, "oenemy", {128, 128, 0}, 'O'},     {5, "stone", {128, 128, 128}, 'o'},
    {6, "bomb", {0, 128, 128}, 'b'},       {7, "diamond", {0, 0, 255}, '*'},
    {8, "rwall", {255, 0, 0}, '#'},        {9, "fwall", {255, 0, 255}, '%'},
    {10, "box", {192, 192, 192}, 'x'},     {11, "life", {255, 255, 255}, '+'},
};

TEST(CellKind, TableOfTwelveKinds) {
    for (const KindRow& row : kindTable) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(cell::name(row.code), row.name);
        EXPECT_EQ(cell::colour(row.code), row.colour);
        EXPECT_EQ(cell::fromColour(row.colour), row.code);
        EXPECT_EQ(cell::toAscii(row.code), row.ascii);
        ASSERT_TRUE(cell::fromAscii(row.ascii).has_value());
        EXPECT_EQ(*cell::fromAscii(row.ascii), row.code);
    }
}

TEST(CellKind, CodesOutsideTheTable) {
    // Both just past the table (12, 13) and far beyond it (100, 255), so no code outside it
    // borrows a neighbouring row.
    for (int code : {12, 13, 100, 255}) {
        EXPECT_STREQ(cell::name(std::uint8_t(code)), "?");
        EXPECT_EQ(cell::colour(std::uint8_t(code)), (Rgb{0, 0, 0}));
        EXPECT_EQ(cell::toAscii(std::uint8_t(code)), '?');
    }
}

TEST(CellKind, ColoursOutsideTheTableAreEmpty) {
    // Colours one step from a table colour, or a plain 5-bit expansion of one, must still map to
    // empty: fromColour takes an exact match only.
    const Rgb others[] = {
        {127, 0, 0},     {129, 0, 0},   {0, 254, 0},     {191, 192, 192}, {255, 255, 254},
        {0, 0, 128},     {0, 128, 0},   {128, 0, 128},   {0, 255, 255},  // the four other standard colours
        {120, 0, 0},     {123, 0, 0},   {132, 132, 132},                 // plain 5-bit expansions of maroon and gray
    };
    for (const Rgb& c : others) EXPECT_EQ(cell::fromColour(c), cell::empty) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

TEST(CellKind, UnknownAsciiHasNoKind) {
    for (char c : {'?', 'a', '0', '\n', '\0', 'X', 'B'}) EXPECT_FALSE(cell::fromAscii(c).has_value()) << int(c);
}
}  // namespace
