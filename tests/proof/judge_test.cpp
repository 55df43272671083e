// The judge within its limits: a tape beyond the byte or the tick limit does
// not win, and not a tick of it is played; within them it is played as the
// replay tool plays it.

#include <gtest/gtest.h>

#include "fixture.h"
#include "proofcheck.h"
#include "tapelimits.h"

namespace {

// The diamond two cells right of the player: "R R" wins as the second R lands.
const std::vector<std::string> rows = {"#####", "#@.*#", "#####"};

std::string quiet(std::uint64_t ticks) { return ticks == 0 ? "" : "~" + std::to_string(ticks) + "\n"; }

TEST(Judge, LimitsOfBytesAndTicks) {
    const Bitmap level = levelPicture(rows);
    const struct {
        const char* name;
        std::string tape;
        ProofCheck::State state;
        std::uint64_t ticks;
        std::string described;
    } cases[] = {
        {"one tick", "R\nR\n", ProofCheck::State::wins, 1, "wins in 1 tick"},
        {"a tape of just the limit", quiet(tapeTickLimit - 2) + "R\nR\n", ProofCheck::State::wins,
         tapeTickLimit - 1, "wins in 999999 ticks"},
        {"one tick too many, even after the win", quiet(tapeTickLimit - 2) + "R\nR\nR\n",
         ProofCheck::State::doesNotWin, 0, "does not win (longer than 1000000 ticks)"},
        {"a billion ticks", "~1000000000\nR\nR\n", ProofCheck::State::doesNotWin, 0,
         "does not win (longer than 1000000 ticks)"},
        {"a win before a billion idle ticks", "R\nR\n~1000000000\n", ProofCheck::State::doesNotWin, 0,
         "does not win (longer than 1000000 ticks)"},
        {"a million and one empty lines", std::string(tapeTickLimit + 1, '\n'), ProofCheck::State::doesNotWin, 0,
         "does not win (longer than 1000000 ticks)"},
        {"one byte over the byte limit", std::string(tapeByteLimit + 1, ' '), ProofCheck::State::doesNotWin, 0,
         "does not win (larger than 16777216 bytes)"},
        {"just within the byte limit", "R\nR\n" + std::string(tapeByteLimit - 4, ' '), ProofCheck::State::wins, 1,
         "wins in 1 tick"},
        {"malformed", "R\nX\n", ProofCheck::State::doesNotWin, 0, "does not win (line 2: unknown event \"X\")"},
        {"runs out", "R\n", ProofCheck::State::doesNotWin, 1, "does not win"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProofCheck check = judgeTape(level, 1, c.tape);
        EXPECT_EQ(check.state, c.state);
        EXPECT_EQ(check.ticks, c.ticks);
        EXPECT_EQ(describeProof(check), c.described);
    }
}

TEST(Judge, ABoundAsksOnlyWhetherItWinsSoSoon) {
    const Bitmap level = levelPicture(rows);
    const std::string tape = "~4\nR\nR\n";   // wins in 5 ticks
    EXPECT_EQ(judgeTape(level, 1, tape, 5).state, ProofCheck::State::wins);
    const ProofCheck late = judgeTape(level, 1, tape, 4);
    EXPECT_EQ(late.state, ProofCheck::State::doesNotWin);
    EXPECT_EQ(late.ticks, 4u);
    EXPECT_EQ(describeProof(late), "does not win (no win within 4 ticks)");
}

TEST(Judge, TheCountsOfTheFirstLineAreTheStart) {
    // The counts the command on the first line names start the level, and
    // the check carries them for the keep rule.
    const Bitmap level = levelPicture(rows);
    const ProofCheck check = judgeTape(level, 1, "R  # tarnholt-replay --lives 1 --bombs 0 a b\nR\n");
    EXPECT_EQ(check.state, ProofCheck::State::wins);
    EXPECT_EQ(check.counts.lives, 1);
    EXPECT_EQ(check.counts.bombs, 0);
}

}  // namespace
