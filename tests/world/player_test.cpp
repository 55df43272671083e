/*
 * Tests World::moveplayer: what a step, push, turn, eat or bomb drop does for each kind of cell
 * ahead. They also cover stones and bombs that fall on later ticks once pushed, and direction
 * values that are ignored. leftOf gives every case one map with a chosen target and a chosen cell
 * beyond it. The WalkLeft suite checks each pair against the outcome, counter changes and tiles in
 * its WalkCase, measuring changes against a copy of the World taken before the move.
 */
#include <gtest/gtest.h>

#include "cellkind.h"
#include "fixture.h"

namespace {

// Every map: the player at (3, 2) facing left toward (2, 2), something
// beyond at (1, 2); a sealed diamond keeps the level open.
std::vector<std::string> leftOf(char target, char beyond = ' ') {
    // 'B' and 'T' only hold the places of the beyond and target characters written next.
    std::string row = "#BT@..#";
    row[1] = beyond;
    row[2] = target;
    // The diamond sits in the bottom wall where nothing can reach it, so diamonds never drop to 0
    // and no move here wins the level.
    return {"#######", "#.....#", row, "#.....#", "###*###"};
}

enum class Walk { steps, dies, pushes, turns };

struct WalkCase {
    char target;
    char beyond;
    Walk walk;
    // Each is a difference from the World before the move, not an absolute value.
    int lives, bombs, diamonds;  // changes
};

// Lets gtest name a failing case by its two characters.
std::ostream& operator<<(std::ostream& os, const WalkCase& c) {
    return os << "'" << c.target << "' then '" << c.beyond << "'";
}

class WalkLeft : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkLeft, ByTheKindAhead) {
    const WalkCase& c = GetParam();
    Fixture f(leftOf(c.target, c.beyond));
    const World before = f.world;
    f.world.moveplayer(heading::left, false, false);
    // Every outcome, a turn included, counts as the player's action.
    EXPECT_EQ(f.world.playeracted, 1);
    EXPECT_EQ(f.world.lives - before.lives, c.lives);
    EXPECT_EQ(f.world.bombs - before.bombs, c.bombs);
    EXPECT_EQ(f.world.diamonds - before.diamonds, c.diamonds);
    switch (c.walk) {
    case Walk::steps:
        EXPECT_EQ(f.world.playerx, 2);
        EXPECT_EQ(f.kind(2, 2), cell::player);
        EXPECT_EQ(f.kind(3, 2), cell::empty);
        // The player's tile moves to (2, 2), and the vacated cell gets the same text as an empty
        // cell at level start.
        EXPECT_EQ(tileText(f.tile(2, 2)), "30");
        EXPECT_EQ(tileText(f.tile(3, 2)), "56");
        EXPECT_EQ(f.world.phase, phase_play);
        break;
    case Walk::dies:
        EXPECT_EQ(f.world.playerx, 2);
        // The player's coordinates move onto the enemy's cell, but the kind layer keeps the enemy
        // there.
        EXPECT_EQ(f.kind(2, 2), *cell::fromAscii(c.target));  // the enemy keeps its cell
        EXPECT_EQ(f.kind(3, 2), cell::empty);
        EXPECT_EQ(f.world.phase, phase_life_lost);
        EXPECT_EQ(f.message(), "You have encountered an enemy");
        // The blast goes into layer 0 because the parity is 0 right after the start.
        EXPECT_EQ(f.blast0(2, 2), 1);  // current layer (parity 0)
        break;
    case Walk::pushes:
        EXPECT_EQ(f.world.playerx, 2);
        EXPECT_EQ(f.kind(1, 2), *cell::fromAscii(c.target));
        EXPECT_EQ(f.motion(1, 2), 0);
        EXPECT_EQ(f.kind(2, 2), cell::player);
        EXPECT_EQ(f.kind(3, 2), cell::empty);
        // The pushed object lands with no motion and is drawn by its own kind.
        EXPECT_EQ(tileText(f.tile(1, 2)), c.target == 'o' ? "35" : "01");
        break;
    case Walk::turns:
        EXPECT_EQ(f.world.playerx, 3);
        EXPECT_EQ(f.kind(3, 2), cell::player);
        EXPECT_EQ(f.kind(2, 2), *cell::fromAscii(c.target));
        // A blocked move still redraws the player's tile as a step would.
        EXPECT_EQ(tileText(f.tile(3, 2)), "30");
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WalkLeft,
    ::testing::Values(WalkCase{' ', ' ', Walk::steps, 0, 0, 0}, WalkCase{'.', ' ', Walk::steps, 0, 0, 0},
                      WalkCase{'*', ' ', Walk::steps, 0, 0, -1}, WalkCase{'x', ' ', Walk::steps, 0, 5, 0},
                      WalkCase{'+', ' ', Walk::steps, 1, 0, 0}, WalkCase{'Y', ' ', Walk::dies, -1, 0, 0},
                      WalkCase{'O', ' ', Walk::dies, -1, 0, 0}, WalkCase{'o', ' ', Walk::pushes, 0, 0, 0},
                      WalkCase{'b', ' ', Walk::pushes, 0, 0, 0}, WalkCase{'o', 'o', Walk::turns, 0, 0, 0},
                      WalkCase{'o', '.', Walk::turns, 0, 0, 0}, WalkCase{'o', '#', Walk::turns, 0, 0, 0},
                      WalkCase{'b', '*', Walk::turns, 0, 0, 0}, WalkCase{'#', ' ', Walk::turns, 0, 0, 0},
                      WalkCase{'%', ' ', Walk::turns, 0, 0, 0}));

TEST(Player, StonesAndBombsAreNeverPushedUpOrDown) {
    for (char k : {'o', 'b'}) {
        std::string mid = "#.@.#";
        // The cell above the stone is empty, so only the rule against vertical pushes keeps it in
        // place.
        Fixture f({"#####", "#. .#", std::string("#.") + k + ".#", mid, "##*##"});
        f.world.playery = 3;
        f.world.playerx = 2;
        f.world.moveplayer(heading::up, false, false);
        EXPECT_EQ(f.world.playery, 3) << k;
        EXPECT_EQ(f.kind(2, 2), *cell::fromAscii(k));
        // The player stays at (2, 3) and only its tile changes.
        EXPECT_EQ(tileText(f.tile(2, 3)), "20");
    }
}

TEST(Player, PushedStoneFallsFromTheNextTick) {
    Fixture g({"#######", "# o@..#", "#  ...#", "#.....#", "###*###"});
    // The stone ends at (1, 1) with empty space below but does not fall during the push itself.
    g.world.moveplayer(heading::left, false, false);
    EXPECT_EQ(g.kind(1, 1), cell::stone);
    g.ticks(1);
    EXPECT_EQ(g.kind(1, 2), cell::stone);
    // After one tick it is one cell lower and moving.
    EXPECT_EQ(g.motion(1, 2), 1);
}

TEST(Player, PushedBombFallsOffALedgeAndExplodes) {
    Fixture g({"########", "#.. b@.#", "#.. ...#", "#.. ...#", "#......#", "####*###"});
    g.world.moveplayer(heading::left, false, false);
    EXPECT_EQ(g.kind(3, 1), cell::bomb);
    g.ticks(1);
    // The bomb falls one cell per tick through the gap in column 3.
    EXPECT_EQ(g.kind(3, 2), cell::bomb);
    g.ticks(1);
    EXPECT_EQ(g.kind(3, 3), cell::bomb);
    g.ticks(1);  // lands on ground: explodes where it is
    // Landing on the ground at (3, 4) explodes it, clearing both cells and leaving fresh smoke.
    EXPECT_EQ(g.kind(3, 3), cell::empty);
    EXPECT_EQ(g.kind(3, 4), cell::empty);
    EXPECT_EQ(g.smoke(3, 3), 1);
}

struct DropCase {
    char target;
    int bombs;
    bool dropped;
};

TEST(Player, DropABombTable) {
    // A drop needs an empty or ground target and a positive bomb count: 1 bomb drops, 0 and -2 do
    // not.
    const DropCase cases[] = {{' ', 5, true}, {'.', 1, true},  {' ', 0, false}, {'.', -2, false},
                              {'o', 5, false}, {'*', 5, false}, {'Y', 5, false}, {'#', 5, false},
                              {'%', 5, false}, {'x', 5, false}, {'+', 5, false}, {'b', 5, false}};
    for (const DropCase& c : cases) {
        Fixture f(leftOf(c.target, '.'));
        f.world.bombs = c.bombs;
        f.world.animframe = 3;
        const std::uint8_t before = f.kind(2, 2);
        f.world.moveplayer(heading::left, true, true);  // the bomb wins over eat
        EXPECT_EQ(f.world.playeracted, 1);
        // The player never moves on a drop, whether or not it succeeds.
        EXPECT_EQ(f.world.playerx, 3);
        EXPECT_EQ(tileText(f.tile(3, 2)), "30");
        if (c.dropped) {
            EXPECT_EQ(f.kind(2, 2), cell::bomb) << c.target;
            EXPECT_EQ(f.motion(2, 2), 0);
            EXPECT_EQ(f.world.bombs, c.bombs - 1);
            EXPECT_EQ(tileText(f.tile(2, 2)), "31");
        } else {
            EXPECT_EQ(f.kind(2, 2), before) << c.target;
            EXPECT_EQ(f.world.bombs, c.bombs);
        }
    }
}

TEST(Player, EatTable) {
    struct Case {
        char target;
        bool eaten;
        int lives, bombs, diamonds;
    } cases[] = {{' ', true, 0, 0, 0},  {'.', true, 0, 0, 0},   {'*', true, 0, 0, -1}, {'x', true, 0, 5, 0},
                 {'+', true, 1, 0, 0},  {'o', false, 0, 0, 0},  {'b', false, 0, 0, 0}, {'Y', false, 0, 0, 0},
                 {'O', false, 0, 0, 0}, {'#', false, 0, 0, 0},  {'%', false, 0, 0, 0}};
    for (const auto& c : cases) {
        Fixture f(leftOf(c.target, '.'));
        const World before = f.world;
        f.world.moveplayer(heading::left, true, false);
        EXPECT_EQ(f.world.playerx, 3);
        EXPECT_EQ(f.kind(3, 2), cell::player);
        EXPECT_EQ(f.kind(2, 2), c.eaten ? cell::empty : *cell::fromAscii(c.target)) << c.target;
        if (c.eaten) {
            EXPECT_EQ(tileText(f.tile(2, 2)), "56");
        }
        EXPECT_EQ(f.world.lives - before.lives, c.lives) << c.target;
        EXPECT_EQ(f.world.bombs - before.bombs, c.bombs) << c.target;
        EXPECT_EQ(f.world.diamonds - before.diamonds, c.diamonds) << c.target;
        EXPECT_EQ(f.world.playeracted, 1);
    }
}

TEST(Player, EatingTheLastDiamondWinsInPlace) {
    Fixture f({"#####", "#@* #", "#####"});
    f.world.moveplayer(heading::right, true, false);
    // No file for level 2 exists, so winning level 1 gives the all-levels message.
    EXPECT_EQ(f.world.phase, phase_level_done);
    EXPECT_FALSE(f.host.timerOn);
    // The player stays where it was; only the diamond's cell is cleared.
    EXPECT_EQ(f.world.playerx, 1);
    EXPECT_EQ(f.message(), "Congratulations! You have passed all levels");
}

TEST(Player, WalkingIntoAnEnemyLeavesNoPlayerCell) {
    Fixture f({"#####", "#@O.#", "##*##"});
    f.world.moveplayer(heading::right, false, false);
    for (int x = 0; x < fieldWidth; ++x)
        for (int y = 0; y < fieldHeight; ++y) EXPECT_NE(f.kind(x, y), cell::player);
    // The life is lost during the move itself, before any tick.
    EXPECT_EQ(f.world.lives, 2);
    // The blast goes off at the end of the next tick and takes the enemy.
    f.ticks(1);
    EXPECT_EQ(f.world.olive, 0);
    // The blast takes the enemy without costing a second life.
    EXPECT_EQ(f.world.lives, 2);
}

TEST(Player, ATurnCountsAsTheActionOfTheTick) {
    Fixture f({"#####", "#@#.#", "##*##"});
    // Right is a wall here, so the move is only a turn.
    f.world.moveplayer(heading::right, false, false);
    EXPECT_EQ(f.world.playeracted, 1);
    EXPECT_EQ(tileText(f.tile(1, 1)), "10");
    f.ticks(1);
    // The next tick clears the action flag.
    EXPECT_EQ(f.world.playeracted, 0);
}

TEST(Player, OtherDirectionsDoNothing) {
    Fixture f({"#####", "#@ .#", "##*##"});
    // None of these values is taken as a direction: nothing is recorded and the player stays.
    for (std::uint8_t d : {0, 1, 3, 5, 7, 9, 255}) f.world.moveplayer(d, false, false);
    EXPECT_EQ(f.world.playeracted, 0);
    EXPECT_EQ(f.world.playerx, 1);
}

}  // namespace
