// A tape stepped one timer period at a time ends where the replay tool's run
// ends, in the same state.

#include <gtest/gtest.h>

#include <variant>

#include "dump.h"
#include "fixture.h"
#include "gamesession.h"
#include "recordingview.h"
#include "runner.h"
#include "tapecursor.h"

namespace {

// One level file, as the game's levels folder would hold it.
class OneLevel : public LevelSource {
public:
    explicit OneLevel(Bitmap level) : level_(std::move(level)) {}
    bool levelFileExists(std::uint32_t n) const override { return n == 1; }
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) const override {
        return n == 1 ? std::optional<Bitmap>(level_) : std::nullopt;
    }
    Recording recordingOf(std::uint32_t n, CarriedOver counts) const override { return {{{}, n, counts, {}}, {}}; }

private:
    Bitmap level_;
};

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
        Replay tool(1024, 768);
        const Bitmap level = levelPicture(rows);
        tool.host.loadFile = [&](std::uint32_t) { return std::optional<Bitmap>(level); };
        std::string toolDump;
        const ReplayResult expected =
            tool.run(1, tapeOf(c.tape), false, [&](const std::string& d) { toolDump = d; });

        // The window's timer periods, one at a time.
        RecordingHost host;
        RecordingView view(host);
        GameSession window(view, 1024, 768);
        window.setLevels(std::make_unique<OneLevel>(level));
        window.startRun(1, {});
        TapeCursor cursor(tapeOf(c.tape));
        int periods = 0;
        while (!cursor.step(window).over) ASSERT_LT(++periods, 1000);
        EXPECT_EQ(expected.won, c.won);
        EXPECT_EQ(cursor.ticks(), expected.ticks);
        EXPECT_EQ(formatDump(window.world(), host, cursor.ticks()), toolDump);
    }
}

}  // namespace
