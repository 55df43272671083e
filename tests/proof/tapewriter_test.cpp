// A recorded run written as tape text: the words, the "~N" runs, the comment
// on the first line, and the text read back giving the same presses.

#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "keyslots.h"
#include "tapewriter.h"

namespace {

using Events = std::vector<std::pair<std::uint64_t, TapeEvent>>;

const TapeEvent left{37, false, false};
const TapeEvent right{39, false, false};
const TapeEvent eatUp{38, true, false};
const TapeEvent bombDown{40, false, true};
const TapeEvent bothLeft{37, true, true};
const TapeEvent terminate{84, false, false};

struct Case {
    const char* name;
    Events events;
    std::uint64_t ticks;
    const char* text;
};

const Case cases[] = {
    {"one press, one tick", {{1, right}}, 1, "R  # cmd\n"},
    {"quiet start shrinks", {{5, right}}, 5, "~4  # cmd\nR\n"},
    {"one quiet tick is an empty line", {{1, left}, {3, right}}, 3, "L  # cmd\n\nR\n"},
    {"quiet end", {{1, left}}, 4, "L  # cmd\n~3\n"},
    {"a press that ended the run", {{1, left}, {3, right}}, 2, "L  # cmd\n\nR\n"},
    {"words of the modifiers", {{1, eatUp}, {2, bombDown}, {3, bothLeft}}, 3, "eU  # cmd\nbD\nebL\n"},
    {"several presses on a line", {{2, terminate}, {2, left}}, 2, "# cmd\nT L\n"},
};

// The presses of every line, by line number, as the tape reader gives them.
std::map<std::uint64_t, std::vector<std::string>> pressesOf(const Tape& tape, std::uint64_t& ticks) {
    std::map<std::uint64_t, std::vector<std::string>> presses;
    ticks = 0;
    for (std::size_t s = 0; s < tape.steps(); ++s) {
        for (const TapeEvent& e : tape.events(s)) presses[ticks + 1].push_back(tapeWord(e));
        ticks += tape.ticks(s);
    }
    return presses;
}

TEST(TapeWriter, WritesEachRunAsExpectedAndReadsBack) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = tapeText(c.events, c.ticks, "cmd");
        EXPECT_EQ(text, c.text);

        auto parsed = parseTape(text);
        ASSERT_TRUE(std::holds_alternative<Tape>(parsed));
        std::uint64_t lineTicks = 0;
        const auto presses = pressesOf(std::get<Tape>(parsed), lineTicks);
        std::map<std::uint64_t, std::vector<std::string>> expected;
        for (const auto& [line, e] : c.events) expected[line].push_back(tapeWord(e));
        EXPECT_EQ(presses, expected);
        // A run a press ended has one more line, whose tick never runs.
        const bool endedByKey = !c.events.empty() && c.events.back().first > c.ticks;
        EXPECT_EQ(lineTicks, c.ticks + (endedByKey ? 1 : 0));
    }
}

TEST(TapeWriter, LongQuietStretchesSplitAtTheLargestRepeat) {
    const std::string text = tapeText({}, 2000000001, "");
    EXPECT_EQ(text, "~1000000000\n~1000000000\n\n");
}

}  // namespace
