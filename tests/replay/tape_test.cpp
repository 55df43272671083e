/*
 * Checks the tape parser and the level number read from a file name. A key line starts a step of
 * one tick, and empty, comment and ~N lines add ticks to the step before it. A malformed line is
 * reported by its number, counting from 1. Only an exact lowercase levelN.bmp, with N from 1 to
 * 4294967295 and no leading zero, yields N; every other name yields 1.
 */
#include <gtest/gtest.h>

#include "levelname.h"
#include "tape.h"

namespace {

TEST(Tape, ValidLines) {
    // Quiet lines join the step before them: six lines, two steps.
    const auto parsed = parseTape("L R\n\n# a comment line is a tick too\n~3\n  eU bD ebL beR T # hi\r\n~1 # wait\n");
    ASSERT_TRUE(std::holds_alternative<Tape>(parsed));
    const Tape& tape = std::get<Tape>(parsed);
    ASSERT_EQ(tape.steps(), 2u);
    EXPECT_EQ(tape.totalTicks(), 8u);
    ASSERT_EQ(tape.events(0).size(), 2u);
    // L is 37 and R 39; below, U is 38, D 40 and T 84.
    EXPECT_EQ(tape.events(0)[0].vk, 37);
    EXPECT_EQ(tape.events(0)[1].vk, 39);
    EXPECT_EQ(tape.ticks(0), 6u);   // its own, two empty lines, and ~3
    const auto ev = tape.events(1);
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].vk, 38);
    // Prefix e sets shift and b sets ctrl; eb and be give both, and the trailing comment and \r
    // are dropped.
    EXPECT_TRUE(ev[0].shift);
    EXPECT_FALSE(ev[0].ctrl);
    EXPECT_EQ(ev[1].vk, 40);
    EXPECT_TRUE(ev[1].ctrl);
    EXPECT_FALSE(ev[1].shift);
    EXPECT_TRUE(ev[2].shift && ev[2].ctrl);
    EXPECT_TRUE(ev[3].shift && ev[3].ctrl);
    EXPECT_EQ(ev[4].vk, 84);
    EXPECT_EQ(tape.ticks(1), 2u);
}

TEST(Tape, NoTrailingNewlineAndEmptyText) {
    EXPECT_EQ(std::get<Tape>(parseTape("L\nR")).totalTicks(), 2u);
    EXPECT_EQ(std::get<Tape>(parseTape("")).steps(), 0u);
    EXPECT_EQ(std::get<Tape>(parseTape("\n")).totalTicks(), 1u);
    // Quiet lines before any key line form one step of their own.
    EXPECT_EQ(std::get<Tape>(parseTape("\n\n~5\n")).steps(), 1u);
}

TEST(Tape, MalformedLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"l\n", 1}, {"L\nX\n", 2}, {"L\n\nLL\n", 3}, {"eT\n", 1}, {"ee L\n", 1}, {"bbL\n", 1},
        {"~0\n", 1}, {"~\n", 1}, {"~3 L\n", 1}, {"L ~3\n", 1}, {"~-1\n", 1}, {"~1x\n", 1},
        {"~1000000001\n", 1}, {"E\n", 1}, {"Lb\n", 1},
    };
    for (const Case& c : cases) {
        const auto parsed = parseTape(c.text);
        ASSERT_TRUE(std::holds_alternative<TapeError>(parsed)) << c.text;
        EXPECT_EQ(std::get<TapeError>(parsed).line, c.line) << c.text;
    }
}

TEST(LevelName, NumberFromTheFileName) {
    struct Case {
        const char* name;
        std::uint32_t n;
    } cases[] = {
        {"level1.bmp", 1},     {"level12.bmp", 12},   {"level4294967295.bmp", 4294967295u},
        {"level07.bmp", 1},    {"level0.bmp", 1},     {"level4294967296.bmp", 1},
        {"Level3.bmp", 1},     {"level3.BMP", 1},     {"level.bmp", 1},
        {"level3a.bmp", 1},    {"mylevel3.bmp", 1},   {"cave.bmp", 1},
        {"level-3.bmp", 1},    {"level 3.bmp", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(levelNumberOfFileName(c.name), c.n) << c.name;
}

}  // namespace
