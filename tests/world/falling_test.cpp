#include <gtest/gtest.h>

#include "cellkind.h"
#include "fixture.h"

namespace {

TEST(Falling, StoneRestingOnThePlayerDoesNotHurt) {
    Fixture f({"#####", "# o #", "# @ #", "#####"});
    f.ticks(3);
    EXPECT_EQ(f.world.lives, 3);
    EXPECT_EQ(f.world.phase, phase_play);
    EXPECT_EQ(f.kind(2, 1), cell::stone);
}

TEST(Falling, StoneTwoAboveThePlayerKillsHimOnTheSecondTick) {
    Fixture f({"#####", "# o #", "#   #", "# @ #", "##*##"});  // the sealed diamond keeps the level open
    f.ticks(1);
    EXPECT_EQ(f.kind(2, 2), cell::stone);
    EXPECT_EQ(f.world.lives, 3);
    f.ticks(1);
    EXPECT_EQ(f.world.lives, 2);
    EXPECT_EQ(f.world.phase, phase_life_lost);
    EXPECT_EQ(f.message(), "The stone has been fell on you");
    // The stone took the cell, and the blast there went off at the end of the tick.
    EXPECT_EQ(f.kind(2, 3), cell::empty);
    EXPECT_EQ(f.smoke(2, 3), 1);
    EXPECT_TRUE(f.host.timerOn);  // the world goes on behind the message
}

TEST(Falling, StoneFallsOneCellPerTickThenComesToRest) {
    Fixture f({"#####", "# o #", "#   #", "#   #", "#   #", "#...#", "# @ #", "#####"});
    for (int t = 1; t <= 3; ++t) {
        f.ticks(1);
        EXPECT_EQ(f.kind(2, 1 + t), cell::stone) << t;
        EXPECT_EQ(f.motion(2, 1 + t), 1) << t;
        EXPECT_EQ(tileText(f.tile(2, 1 + t)), "35");
        EXPECT_EQ(tileText(f.tile(2, t)), "56");
    }
    f.ticks(1);
    EXPECT_EQ(f.kind(2, 4), cell::stone);
    EXPECT_EQ(f.motion(2, 4), 0);
}

TEST(Falling, RollingPrefersRightThenLeftAndNeverOffGround) {
    struct Case {
        std::vector<std::string> rows;
        int toX;  // where the top stone is after one tick
    } cases[] = {
        {{"#####", "# o #", "# o #", "#####"}, 3},
        {{"#####", "# o.#", "# o #", "#####"}, 1},
        {{"#####", "#.o.#", "# o #", "#####"}, 2},
        {{"#####", "# o #", "# . #", "#####"}, 2},
        {{"#####", "# o #", "# #.#", "#####"}, 1},  // right side blocked below: left
    };
    for (const Case& c : cases) {
        Fixture f(c.rows);
        f.ticks(1);
        EXPECT_EQ(f.kind(c.toX, 1), cell::stone) << c.rows[1];
        if (c.toX != 2) {
            EXPECT_EQ(f.motion(c.toX, 1), 1);
            EXPECT_EQ(f.kind(2, 1), cell::empty);
            EXPECT_EQ(tileText(f.tile(c.toX, 1)), "35");
        }
    }
}

enum class Outcome { falls, explodes, rests, rolls, takes };

struct LandingCase {
    char object;   // 'b', '*' or 'o'
    int motion;    // the object's motion value before the tick
    char below;
    Outcome outcome;
};

std::ostream& operator<<(std::ostream& os, const LandingCase& c) {
    return os << c.object << " M=" << c.motion << " on '" << c.below << "'";
}

class Landing : public ::testing::TestWithParam<LandingCase> {};

// The object at (2, 2) over `below` at (2, 3); the cells right of both are
// empty so that it may roll; anything else around is ground.
TEST_P(Landing, ByTheTable) {
    const LandingCase& c = GetParam();
    std::string row2 = "#.X  .#", row3 = "#.Y  .#";
    row2[2] = c.object;
    row3[2] = c.below;
    Fixture f({"#######", "#.....#", row2, row3, "#.....#", "#.....#", "###*###"});
    if (c.below != '@') {
        // The player waits out of the way, sealed in.
        f.world.playerx = 40;
        f.world.playery = 20;
    }
    f.motion(2, 2) = std::uint8_t(c.motion);
    if (c.below == 'Y' || c.below == 'O') f.motion(2, 3) = heading::down;  // it faces ground
    const std::uint8_t kind = *cell::fromAscii(c.object);
    const std::uint8_t belowKind = *cell::fromAscii(c.below);
    const int diamonds = f.world.diamonds;
    f.ticks(1);
    switch (c.outcome) {
    case Outcome::falls:
        EXPECT_EQ(f.kind(2, 3), kind);
        EXPECT_EQ(f.motion(2, 3), 1);
        EXPECT_EQ(f.kind(2, 2), cell::empty);
        break;
    case Outcome::explodes:
        EXPECT_EQ(f.kind(2, 2), cell::empty);
        EXPECT_EQ(f.smoke(2, 2), 1);
        EXPECT_EQ(f.kind(2, 3), belowKind == cell::rwall ? cell::rwall : cell::empty);
        break;
    case Outcome::rests:
        EXPECT_EQ(f.kind(2, 2), kind);
        EXPECT_EQ(f.motion(2, 2), 0);
        EXPECT_EQ(f.smoke(2, 2), 6);
        break;
    case Outcome::rolls:
        EXPECT_EQ(f.kind(3, 2), kind);
        EXPECT_EQ(f.motion(3, 2), 1);
        EXPECT_EQ(f.kind(2, 2), cell::empty);
        break;
    case Outcome::takes:
        EXPECT_EQ(f.kind(2, 2), cell::empty);
        if (belowKind == cell::yenemy || belowKind == cell::oenemy) {
            EXPECT_EQ(f.kind(2, 3), kind);  // crushed, no explosion
            EXPECT_EQ(f.world.yellow + f.world.olive, 0);
            EXPECT_EQ(tileText(f.tile(2, 3)), kind == cell::stone ? "45" : "12");
        } else {
            EXPECT_EQ(f.kind(2, 3), cell::empty);  // the blast there took it
            EXPECT_EQ(f.smoke(2, 3), 1);
            if (kind == cell::diamond) {
                EXPECT_EQ(f.world.diamonds, diamonds - 1);
            }
        }
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Landing,
    ::testing::Values(
        // Bomb, moving: explodes on anything but empty.
        LandingCase{'b', 1, ' ', Outcome::falls}, LandingCase{'b', 1, '@', Outcome::explodes},
        LandingCase{'b', 1, 'Y', Outcome::explodes}, LandingCase{'b', 1, 'O', Outcome::explodes},
        LandingCase{'b', 1, 'b', Outcome::explodes}, LandingCase{'b', 1, 'x', Outcome::explodes},
        LandingCase{'b', 1, '+', Outcome::explodes}, LandingCase{'b', 1, 'o', Outcome::explodes},
        LandingCase{'b', 1, '*', Outcome::explodes}, LandingCase{'b', 1, '#', Outcome::explodes},
        LandingCase{'b', 1, '.', Outcome::explodes}, LandingCase{'b', 1, '%', Outcome::explodes},
        // Bomb at rest.
        LandingCase{'b', 0, ' ', Outcome::falls}, LandingCase{'b', 0, '@', Outcome::rests},
        LandingCase{'b', 0, 'O', Outcome::rests}, LandingCase{'b', 0, 'b', Outcome::rolls},
        LandingCase{'b', 0, 'x', Outcome::rests}, LandingCase{'b', 0, '+', Outcome::rests},
        LandingCase{'b', 0, 'o', Outcome::rolls}, LandingCase{'b', 0, '*', Outcome::rolls},
        LandingCase{'b', 0, '#', Outcome::rolls}, LandingCase{'b', 0, '.', Outcome::rests},
        LandingCase{'b', 0, '%', Outcome::rests},
        // Diamond and stone, moving.
        LandingCase{'*', 1, ' ', Outcome::falls}, LandingCase{'o', 1, ' ', Outcome::falls},
        LandingCase{'*', 1, '@', Outcome::takes}, LandingCase{'o', 1, '@', Outcome::takes},
        LandingCase{'*', 1, 'Y', Outcome::takes}, LandingCase{'o', 1, 'O', Outcome::takes},
        LandingCase{'*', 1, 'b', Outcome::takes}, LandingCase{'o', 1, 'b', Outcome::takes},
        LandingCase{'*', 1, 'x', Outcome::takes}, LandingCase{'o', 1, '+', Outcome::takes},
        LandingCase{'*', 1, 'o', Outcome::rolls}, LandingCase{'o', 1, '*', Outcome::rolls},
        LandingCase{'o', 1, '#', Outcome::rolls}, LandingCase{'*', 1, '.', Outcome::rests},
        LandingCase{'o', 1, '%', Outcome::rests},
        // Diamond and stone at rest.
        LandingCase{'*', 0, ' ', Outcome::falls}, LandingCase{'o', 0, '@', Outcome::rests},
        LandingCase{'*', 0, 'Y', Outcome::rests}, LandingCase{'o', 0, 'b', Outcome::rolls},
        LandingCase{'*', 0, 'x', Outcome::rests}, LandingCase{'o', 0, '+', Outcome::rests},
        LandingCase{'o', 0, 'o', Outcome::rolls}, LandingCase{'*', 0, '#', Outcome::rolls},
        LandingCase{'o', 0, '.', Outcome::rests}, LandingCase{'*', 0, '%', Outcome::rests}));

TEST(Falling, DroppedBombFallsAndExplodesWhereItLands) {
    Fixture f({"#####", "#@  #", "#...#", "#####"});
    f.world.moveplayer(heading::right, false, true);
    EXPECT_EQ(f.kind(2, 1), cell::bomb);
    EXPECT_EQ(f.motion(2, 1), 0);
    f.ticks(5);
    EXPECT_EQ(f.kind(2, 1), cell::bomb);  // rests on ground for ever
    EXPECT_EQ(f.world.lives, 3);

    Fixture g({"#####", "#@  #", "#.  #", "#...#", "#####"});
    g.world.moveplayer(heading::right, false, true);
    g.ticks(1);
    EXPECT_EQ(g.kind(2, 2), cell::bomb);  // fell
    EXPECT_EQ(g.world.lives, 3);
    g.ticks(1);  // lands: explodes at the end of this tick
    EXPECT_EQ(g.kind(2, 2), cell::empty);
    EXPECT_EQ(g.kind(1, 1), cell::empty);  // the player was next to it
    EXPECT_EQ(g.world.lives, 2);
    EXPECT_EQ(g.message(), "You have been losted from an explosive wave");
}

TEST(Falling, BombsAndDiamondsAnimateEveryTick) {
    Fixture f({"######", "#@ b*#", "#....#", "######"});
    for (int t = 1; t <= 7; ++t) {
        f.ticks(1);
        const int frame = t % 6;
        EXPECT_EQ(f.world.animframe, frame);
        EXPECT_EQ(tileText(f.tile(3, 1)), std::to_string(frame) + "1");
        EXPECT_EQ(tileText(f.tile(4, 1)), std::to_string(frame) + "2");
    }
}

TEST(Falling, DiamondOnThePlayerIsDestroyedAndRequestsTheNextBlast) {
    Fixture f({"#######", "#.....#", "#..*..#", "#.. ..#", "#..@..#", "#.....#", "#######"});
    f.world.playerx = 3;
    f.ticks(1);  // falls into the gap
    f.ticks(1);  // lands on the player, takes the cell; the blast destroys it
    EXPECT_EQ(f.world.lives, 2);
    EXPECT_EQ(f.world.diamonds, 0);
    EXPECT_EQ(f.kind(3, 4), cell::empty);
    EXPECT_EQ(f.message(), "The diamond has been fell on you");
    // The destroyed diamond asks for a blast at the player's cell next tick.
    EXPECT_EQ(f.world.blastparity, 0);
    EXPECT_EQ(f.blast0(3, 4), 1);
    EXPECT_EQ(f.world.phase, phase_life_lost);
    f.ticks(1);
    EXPECT_EQ(f.blast0(3, 4), 0);
    EXPECT_EQ(f.smoke(3, 4), 1);
    EXPECT_EQ(f.world.lives, 2);  // no player left in the cell
}

TEST(Falling, CrushingTheLastEnemyWinsMidTick) {
    // The moving stone crushes the only enemy: the rest of the tick is skipped,
    // so the pending blast at (5, 1) stays unserved and the smoke stands still.
    Fixture f({"#######", "#@o   #", "# Y   #", "#######"});
    f.motion(2, 1) = 1;
    f.blast0(5, 1) = 1;
    f.smoke(4, 1) = 2;
    f.ticks(1);
    EXPECT_EQ(f.world.phase, phase_level_done);
    EXPECT_FALSE(f.host.timerOn);
    EXPECT_EQ(f.message(), "Congratulations! You have passed all levels");
    EXPECT_EQ(f.kind(2, 2), cell::stone);
    EXPECT_EQ(tileText(f.tile(2, 2)), "45");
    EXPECT_EQ(f.world.blastparity, 0);   // not flipped
    EXPECT_EQ(f.blast0(5, 1), 1);        // not served
    EXPECT_EQ(f.smoke(4, 1), 2);         // smoke did not advance
    EXPECT_EQ(f.world.animframe, 1);     // the tick had begun
    EXPECT_EQ(f.world.playeracted, 0);
}

}  // namespace
