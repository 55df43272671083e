// The keep rule: which of the kept tape and a fresh winning run stays a
// level's proof. Fewer lives or bombs at the start prove more; with the same
// start, fewer ticks.

#include <gtest/gtest.h>

#include "keeprule.h"

namespace {

ProofCheck run(bool wins, std::int32_t lives, std::int32_t bombs, std::uint64_t ticks) {
    ProofCheck check;
    check.state = wins ? ProofCheck::State::wins : ProofCheck::State::doesNotWin;
    check.counts = {lives, bombs};
    check.ticks = ticks;
    return check;
}

TEST(KeepRule, CountsFirstThenTicks) {
    const struct {
        const char* name;
        ProofCheck kept, fresh;
        bool replaces;
    } cases[] = {
        {"sooner, same start", run(true, 3, 5, 10), run(true, 3, 5, 9), true},
        {"as soon", run(true, 3, 5, 10), run(true, 3, 5, 10), false},
        {"later", run(true, 3, 5, 10), run(true, 3, 5, 11), false},
        {"the kept one no longer wins", run(false, 3, 5, 3), run(true, 3, 5, 50), true},
        {"the kept one no longer wins, more bombs", run(false, 3, 0, 3), run(true, 3, 5, 50), true},
        {"the fresh one does not win", run(true, 3, 5, 10), run(false, 3, 5, 1), false},
        {"neither wins", run(false, 3, 5, 3), run(false, 3, 5, 1), false},
        {"sooner but with more bombs", run(true, 3, 0, 40), run(true, 3, 5, 9), false},
        {"sooner but with more lives", run(true, 1, 5, 40), run(true, 3, 5, 9), false},
        {"fewer bombs, later", run(true, 3, 5, 10), run(true, 3, 0, 400), true},
        {"fewer lives, later", run(true, 3, 5, 10), run(true, 1, 5, 400), true},
        {"fewer lives but more bombs", run(true, 3, 0, 10), run(true, 1, 5, 4), false},
        {"fewer of both", run(true, 3, 5, 10), run(true, 0, 0, 99), true},
    };
    for (const auto& c : cases) EXPECT_EQ(replacesKept(c.kept, c.fresh), c.replaces) << c.name;
}

TEST(KeepRule, TheKeptTapeIsPlayedOnlyAsFarAsTheRuleAsks) {
    const ProofCheck fresh = run(true, 2, 1, 77);
    EXPECT_EQ(keptTicksNeeded({2, 1}, fresh), 77u);           // only a win as soon keeps it
    EXPECT_EQ(keptTicksNeeded({3, 1}, fresh), 0u);            // replaced whatever it does
    EXPECT_EQ(keptTicksNeeded({2, 0}, fresh), tapeTickLimit);  // kept while it wins at all
    EXPECT_EQ(keptTicksNeeded({9, 0}, fresh), tapeTickLimit);
}

}  // namespace
