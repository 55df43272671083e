// The bytes of a saved game: values as byte value + 11, runs of twenties,
// the cell section, and what the reader does with damaged files.

#include <gtest/gtest.h>

#include <vector>

#include "savedgame.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A new game of the built-in levels at level 1: 3 lives, 5 bombs, an empty field.
SavedGame newGame() {
    SavedGame g;
    g.internallevels = 1;
    g.levelnumber = 1;
    g.lives = 3;
    g.bombs = 5;
    g.smoke.fill(6);
    return g;
}

SavedGameResult decode(const Bytes& b) { return decodeSavedGame(b.data(), b.size()); }

// The values of a header (no cells yet) as bytes.
Bytes valueBytes(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values) b.push_back(std::uint8_t(v + 11));
    return b;
}

// The bytes of a file whose header is `header` and whose field is all empty cells.
Bytes withEmptyField(Bytes header) {
    header.insert(header.end(), fieldCells, 11);      // kinds: empty
    header.insert(header.end(), 2 * fieldCells, 11);  // no blasts
    header.insert(header.end(), fieldCells, 17);      // smoke 6
    return header;
}

TEST(SavedGameFormat, NewGameStartsWithTheSourceAndTheThreeRunsAndHas9604Bytes) {
    const Bytes b = encodeSavedGame(newGame());
    ASSERT_EQ(b.size(), 9604u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{11, 12, 14, 16}));
}

TEST(SavedGameFormat, EachCellOfKinds3To7AddsItsMotionValue) {
    SavedGame g = newGame();
    const std::uint8_t kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        g.kinds[i] = kinds[i];
        g.motion[i] = 4;
    }
    const Bytes b = encodeSavedGame(g);
    EXPECT_EQ(b.size(), 9604u + 5);
    // Cell (0, 2) is ground, (0, 3) a yellow enemy heading left, then an olive one.
    EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 11), (Bytes{11, 12, 13, 14, 15, 15, 15}));
}

TEST(SavedGameFormat, LevelTwentyThreeWithThreeLivesAnd25Bombs) {
    SavedGame g = newGame();
    g.levelnumber = 23;
    g.bombs = 25;
    const Bytes b = encodeSavedGame(g);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 6), (Bytes{11, 31, 14, 14, 31, 16}));
}

struct RunCase {
    std::uint32_t n;
    Bytes bytes;
};

TEST(SavedGameFormat, RunsOfTwenties) {
    const RunCase cases[] = {
        {0, {11}}, {19, {30}}, {20, {31, 11}}, {40, {31, 31, 11}}, {41, {31, 31, 12}},
    };
    for (const RunCase& c : cases) {
        SavedGame g = newGame();
        g.levelnumber = c.n;
        const Bytes b = encodeSavedGame(g);
        EXPECT_EQ(Bytes(b.begin() + 1, b.begin() + 1 + std::ptrdiff_t(c.bytes.size())), c.bytes) << c.n;
        const SavedGameResult r = decode(b);
        ASSERT_TRUE(r.game) << c.n;
        EXPECT_EQ(r.game->levelnumber, c.n);
    }
}

TEST(SavedGameFormat, NegativeLivesAndBombsAreStoredAsZero) {
    SavedGame g = newGame();
    g.lives = -1;
    g.bombs = -40;
    const SavedGameResult r = decode(encodeSavedGame(g));
    ASSERT_TRUE(r.game);
    EXPECT_EQ(r.game->lives, 0);
    EXPECT_EQ(r.game->bombs, 0);
}

TEST(SavedGameFormat, EveryValueComesBackFromTheBytes) {
    SavedGame g = newGame();
    g.internallevels = 0;
    g.levelnumber = 123;
    g.lives = 57;
    g.bombs = 0;
    for (std::size_t i = 0; i < g.kinds.size(); ++i) {
        g.kinds[i] = std::uint8_t(i % 13);  // 12 is outside the kinds, still stored
        g.motion[i] = kindHasMotion(g.kinds[i]) ? std::uint8_t(i % 9) : 0;
        g.blast1[i] = std::uint8_t(i % 2);
        g.blast0[i] = std::uint8_t((i / 2) % 2);
        g.smoke[i] = std::uint8_t(i % 7);
    }
    const SavedGameResult r = decode(encodeSavedGame(g));
    ASSERT_TRUE(r.game) << r.error;
    const SavedGame& d = *r.game;
    EXPECT_EQ(d.internallevels, 0);
    EXPECT_EQ(d.levelnumber, 123u);
    EXPECT_EQ(d.lives, 57);
    EXPECT_EQ(d.bombs, 0);
    EXPECT_EQ(d.kinds, g.kinds);
    EXPECT_EQ(d.motion, g.motion);
    EXPECT_EQ(d.blast1, g.blast1);
    EXPECT_EQ(d.blast0, g.blast0);
    EXPECT_EQ(d.smoke, g.smoke);
}

TEST(SavedGameFormat, BytesBelowElevenAreSkippedAndACarriageReturnIsTheValue2) {
    SavedGame g = newGame();
    g.kinds[0] = 2;  // ground: the byte 13, a carriage return
    const Bytes plain = encodeSavedGame(g);
    ASSERT_EQ(plain[4], 13);
    Bytes spaced;
    for (std::uint8_t b : plain) {
        spaced.push_back(b);
        spaced.push_back(10);  // a line feed after every value
    }
    spaced.insert(spaced.begin(), {0, 9, 10});
    const SavedGameResult r = decode(spaced);
    ASSERT_TRUE(r.game) << r.error;
    EXPECT_EQ(r.game->kinds, g.kinds);
    EXPECT_EQ(r.game->levelnumber, 1u);
    EXPECT_EQ(r.game->smoke, g.smoke);
}

TEST(SavedGameFormat, BytesAfterTheLastValueAreIgnored) {
    Bytes b = encodeSavedGame(newGame());
    b.insert(b.end(), {200, 255, 11});
    const SavedGameResult r = decode(b);
    ASSERT_TRUE(r.game) << r.error;
    EXPECT_EQ(r.game->lives, 3);
}

// A file cut anywhere before its last value gives no game, whatever part it
// ends in: the source, a run, a kind, a motion value, a layer.
TEST(SavedGameFormat, AFileThatEndsEarlyGivesNoGame) {
    SavedGame g = newGame();
    g.levelnumber = 40;
    g.kinds[5] = 5;
    const Bytes full = encodeSavedGame(g);
    const std::size_t cuts[] = {0, 1, 2, 3, 4, 5, 6, 4 + 6, 4 + 6 + 1, 5 + fieldCells, full.size() - 1};
    for (std::size_t cut : cuts) {
        const SavedGameResult r = decode(Bytes(full.begin(), full.begin() + std::ptrdiff_t(cut)));
        EXPECT_FALSE(r.game) << cut;
        EXPECT_FALSE(r.error.empty()) << cut;
    }
    // Only line feeds, or nothing at all.
    EXPECT_FALSE(decode(Bytes(20000, 10)).game);
    EXPECT_TRUE(decode(full).game);
}

// A damaged file may hold any value 0..244 anywhere; the reader keeps them
// as they are (the world and the drawing stay inside the field and the skin).
TEST(SavedGameFormat, AnyValueIsTakenAsItStands) {
    Bytes b = withEmptyField(valueBytes({244, 0, 3, 5}));
    for (std::size_t i = 4; i < 4 + fieldCells; ++i) b[i] = 255;  // kind 244: no motion value follows
    b[4 + fieldCells] = 255;                                      // blastlayer1 of cell 0
    const SavedGameResult r = decode(b);
    ASSERT_TRUE(r.game) << r.error;
    EXPECT_EQ(r.game->internallevels, 0);
    EXPECT_EQ(r.game->kinds[7], 244);
    EXPECT_EQ(r.game->blast1[0], 244);
}

// A run may be as long as the file: it is read in one pass.
TEST(SavedGameFormat, ALongRunOfTwentiesIsReadWhole) {
    Bytes header = valueBytes({0});
    header.insert(header.end(), 1'000'000, 31);
    const Bytes rest = valueBytes({7, 3, 5});
    header.insert(header.end(), rest.begin(), rest.end());
    const SavedGameResult r = decode(withEmptyField(header));
    ASSERT_TRUE(r.game) << r.error;
    EXPECT_EQ(r.game->levelnumber, 20'000'007u);
    EXPECT_EQ(r.game->lives, 3);
}

}  // namespace
