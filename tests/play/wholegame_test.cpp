// The built-in levels played as a player plays them: every level's shipped
// tape as key presses between timer periods, to its win and Enter.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <variant>

#include "builtinlevels.h"
#include "notingview.h"
#include "tape.h"

namespace {

Tape shippedTape(std::uint32_t n) {
    char name[16];
    std::snprintf(name, sizeof name, "level%02u.tape", unsigned(n));
    std::ifstream in(std::string(LEVEL_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = parseTape(text.str());
    EXPECT_TRUE(std::holds_alternative<Tape>(parsed)) << name;
    return std::holds_alternative<Tape>(parsed) ? std::get<Tape>(parsed) : Tape{};
}

// Each line's key presses, then its ticks, while the timer runs.
void playTape(Session& s, const Tape& tape) {
    for (std::size_t step = 0; step < tape.steps() && s.view.timer; ++step) {
        for (const TapeEvent& ev : tape.events(step)) s.key(ev.vk, ev.shift, ev.ctrl);
        for (std::uint32_t k = 0; k < tape.ticks(step) && s.view.timer; ++k) s.session.period();
    }
}

// Each level played from its start as test play plays a level file, the 30
// pictures standing as level files 1 to 30: the shipped tape, pressed key by
// key between the timer's periods, wins it; the win says the level was
// passed (all levels after the last), is handed on to be kept, and Enter
// ends the run. (In the whole game a level starts with the throttle and the
// explosion parity the level before left, which a tape recorded from a
// level's start does not assume; the game's own way from level to level is
// tested on small levels in phases_test.)
TEST(EveryBuiltInLevel, ItsTapeWinsItKeyByKey) {
    ASSERT_NE(builtinLevel(1), nullptr);
    for (std::uint32_t n = 1; n <= 30; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Session s;
        for (std::uint32_t k = 1; k <= 30; ++k) s.levels->files[k] = *builtinLevel(k);
        s.session.startTestPlay(n, {});
        ASSERT_EQ(s.world().phase, phase_play);
        EXPECT_EQ(s.view.caption, "Level " + std::to_string(n));
        EXPECT_EQ(s.view.status.lives, 3);
        EXPECT_EQ(s.view.status.bombs, 5);
        const Tape tape = shippedTape(n);
        playTape(s, tape);
        ASSERT_EQ(s.world().phase, phase_level_done);
        EXPECT_FALSE(s.view.timer);
        EXPECT_EQ(s.view.message, n < 30 ? "You have passed level " + std::to_string(n) + " !!!"
                                         : std::string("Congratulations! You have passed all levels"));
        ASSERT_EQ(s.keeper.runs.size(), 1u);
        EXPECT_LE(s.session.recorder().ticks(), tape.totalTicks());
        s.key(vk::enter);
        EXPECT_EQ(s.view.calls.back(), "exit");
        EXPECT_EQ(s.session.exitStatus(), 0);
    }
}

// The game of built-in levels from the menu: the counts of a new game, the
// level caption, and the last level's win ending the game.
TEST(BuiltInGame, StartsAtLevelOneAndEndsAfterLevelThirty) {
    ASSERT_NE(builtinLevel(1), nullptr);
    Session s;
    s.session.setBuiltinLevels([](std::uint32_t n) { return builtinLevel(n); });
    s.session.newGame(true);
    EXPECT_EQ(s.view.calls, std::vector<std::string>{"game screen"});
    EXPECT_EQ(s.world().phase, phase_play);
    EXPECT_EQ(s.view.caption, "Level 1");
    EXPECT_EQ(s.view.status.lives, 3);
    EXPECT_EQ(s.view.status.bombs, 5);
    // Level 30 from its start, as Enter after level 29 starts it.
    s.world().levelnumber = 29;
    s.world().phase = phase_level_done;
    s.key(vk::enter);
    ASSERT_EQ(s.world().levelnumber, 30u);
    s.world().playeracted = 0;
    s.world().blastparity = 0;
    playTape(s, shippedTape(30));
    ASSERT_EQ(s.world().phase, phase_level_done);
    EXPECT_EQ(s.view.message, "Congratulations! You have passed all levels");
    ASSERT_EQ(s.keeper.runs.size(), 1u);
    EXPECT_FALSE(s.keeper.runs[0].home);   // built-in levels keep no tape
    s.key(vk::enter);
    EXPECT_EQ(s.world().phase, phase_menu);
    EXPECT_FALSE(s.view.message);
    EXPECT_EQ(s.view.calls.back(), "no game menu");
}

}  // namespace
