// The replay command on a tape's first line: written for a shell, and its
// counts read back.

#include <gtest/gtest.h>

#include "replaycommand.h"

namespace {

// The first call names a level file, so both paths follow the counts and the 0 is left out. The
// second names no level, so "--builtin 7" is written and no tape follows. The third path holds a
// space and a quote, so it is single-quoted with the inner quote written as '\'', which a shell
// joins back into one word.
TEST(ReplayCommand, NamesTheLevelTheCountsAndTheTape) {
    EXPECT_EQ(replayCommandLine({"levels/level3.bmp", 0, {2, 0}, "levels/level3.tape"}),
              "./tarnholt-replay --lives 2 --bombs 0 levels/level3.bmp levels/level3.tape");
    EXPECT_EQ(replayCommandLine({"", 7, {3, 5}, ""}), "./tarnholt-replay --lives 3 --bombs 5 --builtin 7");
    EXPECT_EQ(replayCommandLine({"my levels/it's.bmp", 0, {3, 5}, "a.tape"}),
              "./tarnholt-replay --lives 3 --bombs 5 'my levels/it'\\''s.bmp' a.tape");
}

// Only the comment of the first line changes. An existing "# ..." after a repeat count, or on a
// line of its own, is replaced by the kept command. A first line without one gets "  # " and the
// command. A tape with no final newline gains one, and an empty tape stays empty. The last check
// reads the lives back from the rewritten tape.
TEST(ReplayCommand, ATapeKeptUnderAnotherNameGetsItsCommand) {
    const ReplayCommand kept{"levels/level4.bmp", 0, {2, 1}, "levels/level4.tape"};
    const std::string line = "./tarnholt-replay --lives 2 --bombs 1 levels/level4.bmp levels/level4.tape";
    EXPECT_EQ(withReplayCommand("~14  # tarnholt-replay --lives 2 --bombs 1 /tmp/x.bmp /tmp/x.tape\nR\n", kept),
              "~14  # " + line + "\nR\n");
    EXPECT_EQ(withReplayCommand("# tarnholt-replay /tmp/x.bmp\n\nR\n", kept), "# " + line + "\n\nR\n");
    EXPECT_EQ(withReplayCommand("R\nR\n", kept), "R  # " + line + "\nR\n");
    EXPECT_EQ(withReplayCommand("R", kept), "R  # " + line + "\n");
    EXPECT_EQ(withReplayCommand("", kept), "");
    EXPECT_EQ(countsOfTape(withReplayCommand("R\n", kept)).lives, 2);
}

// Counts come only from the first line, and only when the tool there is named exactly
// tarnholt-replay, alone or after a path. A flag that is absent, not a number or beyond 32 bits
// keeps its default of 3 lives and 5 bombs.
TEST(ReplayCommand, CountsComeFromTheFirstLinesCommand) {
    struct Case {
        const char* tape;
        std::int32_t lives, bombs;
    } cases[] = {
        {"R  # tarnholt-replay --lives 1 --bombs 0 l.bmp l.tape\nL\n", 1, 0},
        {"# tarnholt-replay --bombs 9 l.bmp\n", 3, 9},
        {"  # build/bin/tarnholt-replay --lives 4 l.bmp\n", 4, 5},          // the tool by its path
        {"# my-tarnholt-replay --lives 4 l.bmp\n", 3, 5},
        {"R\n# tarnholt-replay --lives 1 --bombs 0 l.bmp\n", 3, 5},   // not the first line
        {"R  # a note --lives 1\n", 3, 5},                            // not a command
        {"# tarnholt-replay --lives many --bombs 99999999999 l.bmp\n", 3, 5},
        {"", 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tape);
        const CarriedOver counts = countsOfTape(c.tape);
        EXPECT_EQ(counts.lives, c.lives);
        EXPECT_EQ(counts.bombs, c.bombs);
    }
}

}  // namespace
