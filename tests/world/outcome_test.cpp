#include <gtest/gtest.h>

#include "cellkind.h"
#include "fixture.h"

namespace {

TEST(Outcome, TheSecondOfTwoDiamondsWinsAtOnce) {
    for (bool eat : {false, true}) {
        Fixture f({"######", "#@** #", "######"});
        f.existingFiles = {2};
        f.world.moveplayer(heading::right, eat, false);
        EXPECT_EQ(f.world.phase, phase_play);
        EXPECT_TRUE(f.host.timerOn);
        f.ticks(1);
        if (eat) f.world.moveplayer(heading::right, false, false);  // the first is gone: walk on
        f.world.moveplayer(heading::right, eat, false);
        EXPECT_EQ(f.world.phase, phase_level_done) << eat;
        EXPECT_FALSE(f.host.timerOn);
        ASSERT_TRUE(f.host.message);
        EXPECT_EQ(f.host.message->english, "You have passed level 1 !!!");
        EXPECT_EQ(f.host.message->russian, "Вы прошли уровень 1 !!!");
    }
}

TEST(Outcome, MessagesByLevelSource) {
    struct Case {
        std::uint8_t internal;
        std::uint32_t level;
        std::vector<std::uint32_t> files;
        const char* english;
    } cases[] = {
        {1, 30, {}, "Congratulations! You have passed all levels"},
        {1, 5, {}, "You have passed level 5 !!!"},
        {1, 29, {}, "You have passed level 29 !!!"},
        {0, 3, {4}, "You have passed level 3 !!!"},
        {0, 3, {5}, "Congratulations! You have passed all levels"},
    };
    for (const Case& c : cases) {
        Fixture f({"####", "#@ #", "####"});
        f.world.internallevels = c.internal;
        f.world.levelnumber = c.level;
        f.existingFiles = c.files;
        EXPECT_TRUE(f.world.win_check());
        EXPECT_EQ(f.message(), c.english) << c.level;
        if (std::string(c.english).starts_with("Congr")) {
            EXPECT_EQ(f.host.message->russian, "Поздравляю! Вы прошли все уровни");
        }
    }
}

TEST(Outcome, NoWinWhileCountersRemainOrAfterADeath) {
    Fixture f({"####", "#@*#", "####"});
    EXPECT_FALSE(f.world.win_check());
    f.world.diamonds = 0;
    f.world.phase = phase_life_lost;
    EXPECT_FALSE(f.world.win_check());
    EXPECT_TRUE(f.host.timerOn);
    EXPECT_FALSE(f.host.message);
    // The sum counts, not each counter.
    f.world.phase = phase_play;
    f.world.yellow = 2;
    f.world.olive = -2;
    EXPECT_TRUE(f.world.win_check());
}

TEST(Outcome, ADestroyedLastDiamondLosesTheLevel) {
    Fixture f({"#######", "#.....#", "#.b*.@#", "#.....#", "#######"});
    f.motion(2, 2) = 1;
    f.ticks(1);
    EXPECT_EQ(f.world.diamonds, 0);
    EXPECT_EQ(f.world.phase, phase_life_lost);
    EXPECT_TRUE(f.host.timerOn);
}

TEST(Outcome, ADeathLaterInTheSamePassFollowsAWin) {
    // The blast at (2, 2) kills the last enemy (the win), the one at (6, 2)
    // reaches the player afterwards.
    Fixture f({"#########", "#.......#", "#..Y....#", "#.....@.#", "#.......#", "#########"});
    f.blast0(2, 2) = 1;
    f.blast0(6, 2) = 1;
    f.motion(3, 2) = heading::down;
    f.world.playeracted = 1;
    f.host.hideMessage();
    // The enemy must not move before the explosion pass: box it in.
    f.world.kindlayer[std::size_t(cellIndex(3, 3))] = cell::ground;
    f.ticks(1);
    EXPECT_EQ(f.world.yellow, 0);
    EXPECT_FALSE(f.host.timerOn);
    EXPECT_EQ(f.world.phase, phase_life_lost);
    EXPECT_EQ(f.world.lives, 2);
    EXPECT_EQ(f.message(), "Congratulations! You have passed all levels");
    EXPECT_EQ(f.world.blastparity, 1);  // the tick ran to its end
}

}  // namespace

namespace {

// A level with nothing to collect is won the first time the win check runs:
// at a step or an eat, not at a turn, a bomb drop or a tick.
TEST(Outcome, ALevelWithNothingToCollectIsWonAtTheFirstStepOrEat) {
    struct Case {
        std::uint8_t direction;
        bool eat, bomb;
        bool won;
    } cases[] = {
        {heading::right, false, false, true},  // step onto ground
        {heading::right, true, false, true},   // eat the ground
        {heading::left, false, false, false},  // turn against the wall
        {heading::left, true, false, true},    // an eat of a wall still runs the check
        {heading::right, false, true, false},  // drop a bomb
    };
    for (const Case& c : cases) {
        Fixture f({"#####", "#@..#", "#####"});
        f.ticks(3);
        EXPECT_EQ(f.world.phase, phase_play);
        f.world.moveplayer(c.direction, c.eat, c.bomb);
        EXPECT_EQ(f.world.phase == phase_level_done, c.won) << int(c.direction) << c.eat << c.bomb;
    }
}

}  // namespace
