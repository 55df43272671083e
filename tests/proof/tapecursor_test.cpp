// A tape stepped one timer period at a time ends where the replay tool's run
// ends, in the same state.

#include <gtest/gtest.h>

#include <variant>

#include "dump.h"
#include "fixture.h"
#include "runner.h"
#include "tapecursor.h"

namespace {

Tape tapeOf(const std::string& text) { return std::get<Tape>(parseTape(text)); }

// A stone over a gap below the player's way to the diamond.
const std::vector<std::string> rows = {
    "########",
    "#@....*#",
    "#..o...#",
    "#.. ...#",
    "########",
};

TEST(TapeCursor, StepsToTheReplayToolsEnd) {
    const struct {
        const char* name;
        const char* tape;
        bool won;
    } cases[] = {
        {"won by a key press", "R\n~2\neR\nR\nR\nR\nR\n", true},
        {"won by a key press after a repeat", "R\n~3\neR\nR\n~2\nR\nR\nR\n", true},
        {"runs out", "R\n~4\nL\n", false},
        {"a death keeps the world moving", "T\n~5\n", false},
        {"keys after the win are never read", "R\n~2\neR\nR\nR\nR\nR\nL\n~9\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture tool(rows);
        std::string toolDump;
        const ReplayResult expected = runReplay(tool.world, tool.host, 1, tapeOf(c.tape), false,
                                                [&](const std::string& d) { toolDump = d; });

        Fixture window(rows);
        window.host.hideMessage();
        window.world.startlevel(1);
        TapeCursor cursor(tapeOf(c.tape));
        int periods = 0;
        while (!cursor.step(window.world, [&] { return window.host.timerOn; })) ASSERT_LT(++periods, 1000);
        EXPECT_EQ(expected.won, c.won);
        EXPECT_EQ(cursor.ticks(), expected.ticks);
        EXPECT_EQ(formatDump(window.world, window.host, cursor.ticks()), toolDump);
    }
}

}  // namespace
