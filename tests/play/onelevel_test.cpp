// Test play of one level and a tape watched on it: the configurations of the
// mid-end that the game's --play and --watch start.

#include <gtest/gtest.h>

#include <variant>

#include "fixture.h"
#include "notingview.h"
#include "tape.h"

namespace {

// Windows virtual-key codes for L and for the numeric keypad's add and subtract keys.
constexpr int vkL = 76, vkAdd = 107, vkSubtract = 109;

// The player stands two steps left of the only diamond.
const std::vector<std::string> twoSteps = {"#####", "#@.*#", "#####"};
const std::vector<std::string> enemyBeside = {"######", "#@O#*#", "######"};

// The level is stored as file 7 and test play starts on it with the given counts; s is returned so
// calls can be chained.
Session& testPlay(Session& s, const std::vector<std::string>& rows, CarriedOver counts) {
    s.levels->files[7] = levelPicture(rows);
    s.session.startTestPlay(7, counts);
    return s;
}

TEST(TestPlay, TheLevelStartsAtOnceWithItsCountsAndEnterAfterTheWinEnds) {
    Session s;
    // The counts {1, 0} become 1 life and 0 bombs in the status bar.
    testPlay(s, twoSteps, {1, 0});
    EXPECT_EQ(s.view.calls, std::vector<std::string>{"level at once"});
    EXPECT_EQ(s.world().phase, phase_play);
    EXPECT_EQ(s.world().internallevels, 0);
    EXPECT_EQ(s.view.status.lives, 1);
    EXPECT_EQ(s.view.status.bombs, 0);
    EXPECT_EQ(s.view.caption, "Level 7");
    s.key(vkL);   // no menu in test play
    EXPECT_EQ(s.world().phase, phase_play);
    s.key(vk::right);
    s.periods(1);
    s.key(vk::right);
    EXPECT_EQ(s.world().phase, phase_level_done);
    ASSERT_EQ(s.keeper.runs.size(), 1u);
    // The kept tape records the counts the level started with.
    EXPECT_NE(s.keeper.runs[0].tape.find("--lives 1 --bombs 0"), std::string::npos) << s.keeper.runs[0].tape;
    s.key(vk::enter);
    EXPECT_EQ(s.view.calls.back(), "exit");
    // Enter after a win ends the program with exit status 0.
    EXPECT_EQ(s.session.exitStatus(), 0);
}

TEST(TestPlay, ADeathRestartsTheLevelWithTheCountsItStartedWith) {
    Session s;
    testPlay(s, enemyBeside, {1, 5});
    s.key(vk::right);
    ASSERT_EQ(s.world().phase, phase_life_lost);
    EXPECT_EQ(s.view.status.lives, 0);
    // The world runs on behind the death message for a few periods before Enter.
    s.periods(3);
    s.key(vk::enter);
    EXPECT_EQ(s.world().phase, phase_play);
    // The life lost is given back, because the level restarts with its starting counts, here 1.
    EXPECT_EQ(s.view.status.lives, 1);
    EXPECT_EQ(s.world().blastparity, 0);
    EXPECT_EQ(s.world().animframe, 0);
    s.key(vk::escape);
    EXPECT_EQ(s.view.calls.back(), "exit");
    // Escape ends test play with exit status 1.
    EXPECT_EQ(s.session.exitStatus(), 1);
}

// std::get throws std::bad_variant_access if the text does not parse as a tape.
Tape tapeOf(const std::string& text) { return std::get<Tape>(parseTape(text)); }

TEST(Watch, TheTapePlaysToItsWinAtTheChosenSpeed) {
    Session s;
    s.levels->files[7] = levelPicture(twoSteps);
    s.session.startWatch(7, tapeOf("R\n~2\nR\n"), {3, 5});
    EXPECT_EQ(s.view.calls, (std::vector<std::string>{"level at once", "playback 1"}));
    s.key(vkAdd);
    s.key(vkAdd);
    // Two presses of Add halve the period twice, from 150 to 150/4 (37).
    EXPECT_EQ(s.view.period, 150 / 4);
    s.key(vkSubtract);
    EXPECT_EQ(s.view.period, 150 / 2);
    // One press of Subtract doubles the period back to 75, and the view is told speed 2.
    EXPECT_EQ(s.view.calls.back(), "playback 2");
    s.key(vk::right);   // the tape plays the world, not the keys
    EXPECT_EQ(s.world().playerx, 1);
    s.key(vk::pause);
    EXPECT_EQ(s.view.message, "P A U S E");
    s.key(vk::pause);
    EXPECT_FALSE(s.view.message);
    // Ten periods are more than the ticks the tape needs to reach its win.
    s.periods(10);
    EXPECT_EQ(s.world().phase, phase_level_done);
    EXPECT_EQ(s.session.exitStatus(), 0);
    EXPECT_TRUE(s.keeper.runs.empty());   // a watched tape is not kept again
    s.key(vk::enter);
    EXPECT_EQ(s.view.calls.back(), "exit");
}

TEST(Watch, ATapeThatEndsWithoutAWinSaysSo) {
    Session s;
    s.levels->files[7] = levelPicture(twoSteps);
    s.session.startWatch(7, tapeOf("L\n~3\n"), {3, 5});
    s.periods(10);
    // When the tape ends without a win, the timer stops, the message is shown, and the exit status
    // is 1.
    EXPECT_FALSE(s.view.timer);
    EXPECT_EQ(s.view.message, "The tape has ended without a win");
    EXPECT_EQ(s.session.exitStatus(), 1);
}

}  // namespace
