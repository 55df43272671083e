/*
 * Tests how yellow and olive enemies act on each tick. A yellow enemy turns toward its right hand
 * when it could step there, and otherwise steps ahead. When it is blocked it turns left and stays
 * for that tick. Stepping onto the player costs a life, and the blast there removes the enemy too.
 * Stepping into a bomb, box or life sets it off. Olive sets off only lives and does not turn
 * toward the player. Positions are read back with find, and headings as 8, 4 and 2 for up, left
 * and down, as the corridor test shows.
 */
#include <gtest/gtest.h>

#include "cellkind.h"
#include "fixture.h"

namespace {

struct Pos {
    int x, y;
};

// Scans column by column, each from the top, and returns the first cell of the kind, or (-1, -1)
// when there is none; with one enemy on the map that is its position.
Pos find(const Fixture& f, std::uint8_t kind) {
    for (int x = 0; x < fieldWidth; ++x)
        for (int y = 0; y < fieldHeight; ++y)
            if (f.kind(x, y) == kind) return {x, y};
    return {-1, -1};
}

TEST(Enemies, YellowInACorridorGoesUpTurnsTwiceAtTheEndAndComesBack) {
    Fixture f({"#####", "## ##", "## ##", "## ##", "##Y##", "#####"});
    // It starts heading up with wall on its right, climbs to row 1, then spends one tick turning
    // to left (4) and one to down (2) without moving, and walks back to row 4.
    const int expectY[] = {3, 2, 1, 1, 1, 2, 3, 4};
    const std::uint8_t expectHeading[] = {8, 8, 8, 4, 2, 2, 2, 2};
    for (int t = 0; t < 8; ++t) {
        f.ticks(1);
        const Pos p = find(f, cell::yenemy);
        EXPECT_EQ(p.x, 2) << t;
        EXPECT_EQ(p.y, expectY[t]) << t;
        EXPECT_EQ(f.motion(p.x, p.y), expectHeading[t]) << t;
    }
}

TEST(Enemies, YellowInTheOpenCirclesClockwise) {
    Fixture f({"########", "#      #", "#      #", "#  Y   #", "#      #", "#      #", "########"});
    // From (3, 3) heading up, its right hand (4, 3) is open, so it turns and steps there;
    // repeating the rule takes it round a 2 x 2 square back to (4, 3) in four ticks.
    const Pos expect[] = {{4, 3}, {4, 4}, {3, 4}, {3, 3}, {4, 3}};
    // The first character follows the heading; the second stays 3 for yellow.
    const char* tiles[] = {"13", "03", "33", "23", "13"};
    for (int t = 0; t < 5; ++t) {
        f.ticks(1);
        const Pos p = find(f, cell::yenemy);
        EXPECT_EQ(p.x, expect[t].x) << t;
        EXPECT_EQ(p.y, expect[t].y) << t;
        EXPECT_EQ(tileText(f.tile(p.x, p.y)), tiles[t]) << t;
    }
}

TEST(Enemies, YellowTurnsTowardThePlayerAndCatchesHim) {
    Fixture f({"#####", "#...#", "#.Y@#", "#...#", "##*##"});
    // Heading up, the yellow enemy finds the player in its right hand and steps onto him in one
    // tick.
    f.ticks(1);
    EXPECT_EQ(f.world.lives, 2);
    EXPECT_EQ(f.world.phase, phase_life_lost);
    EXPECT_EQ(f.message(), "You have been caught by an enemy");
    // The blast on the player's former cell killed the enemy that took it.
    EXPECT_EQ(f.world.yellow, 0);
    EXPECT_EQ(f.kind(3, 2), cell::empty);
    EXPECT_EQ(f.kind(2, 2), cell::empty);
    EXPECT_EQ(f.smoke(3, 2), 1);
}

TEST(Enemies, YellowSetsOffABombAndDiesInItsBlast) {
    Fixture f({"#####", "#...#", "#.b.#", "#.Y.#", "#...#", "##*##"});
    // Ahead (2, 2) is the bomb and the right hand (3, 3) is ground, so the enemy steps into the
    // bomb and dies in its blast without a life being lost.
    f.ticks(1);
    EXPECT_EQ(f.kind(2, 2), cell::empty);
    EXPECT_EQ(f.kind(2, 3), cell::empty);
    EXPECT_EQ(f.world.yellow, 0);
    EXPECT_EQ(f.world.lives, 3);
}

TEST(Enemies, OliveNeverTurnsTowardThePlayer) {
    Fixture f({"#####", "#   #", "# O@#", "#...#", "##*##"});
    // Even with the player in its right hand, the olive enemy keeps heading up and steps into the
    // open cell (2, 1).
    f.ticks(1);
    EXPECT_EQ(f.kind(2, 1), cell::oenemy);
    EXPECT_EQ(f.world.lives, 3);
}

TEST(Enemies, HeadOnInACorridorBothTurnBack) {
    Fixture f({"######", "#O  O#", "######", "#*####"});
    f.motion(1, 1) = heading::right;
    f.motion(4, 1) = heading::left;
    f.ticks(1);
    // After one tick both have stepped inward and face each other, blocked, with wall above and
    // below.
    EXPECT_EQ(f.map(6, 2)[1], "# OO #");
    f.ticks(2);  // each turns left twice
    EXPECT_EQ(f.motion(2, 1), heading::left);
    EXPECT_EQ(f.motion(3, 1), heading::right);
    f.ticks(1);
    // Now facing outward, each walks back to its starting cell.
    EXPECT_EQ(f.map(6, 2)[1], "#O  O#");
}

// What the enemy does in one tick, chosen by the kind ahead.
enum class Step { moves, catches, setsOff, turnsLeft };

// The enemy letter, the map character placed ahead of it and the expected step.
struct StepCase {
    char enemy;  // 'Y' or 'O'
    char ahead;
    Step step;
};

// Names a case in gtest's failure output.
std::ostream& operator<<(std::ostream& os, const StepCase& c) { return os << c.enemy << " facing '" << c.ahead << "'"; }

class EnemyStep : public ::testing::TestWithParam<StepCase> {};

// The enemy at (2, 2) heads right toward (3, 2); its right hand (2, 3) is ground.
TEST_P(EnemyStep, ByTheKindAhead) {
    const StepCase& c = GetParam();
    std::string row = "#.EK..#";
    row[2] = c.enemy;
    row[3] = c.ahead;
    Fixture f({"#######", "#.....#", row, "#.....#", "###*###"});
    f.motion(2, 2) = heading::right;
    const std::uint8_t kind = *cell::fromAscii(c.enemy);
    // Second character of the expected tile text: 3 for yellow, 4 for olive.
    const char* row3 = c.enemy == 'Y' ? "3" : "4";
    // Counts taken before the tick, so the catch and set-off cases can require exactly one enemy
    // fewer.
    const int yellow = f.world.yellow, olive = f.world.olive;
    f.ticks(1);
    switch (c.step) {
    // The enemy takes the empty cell and keeps heading right.
    case Step::moves:
        EXPECT_EQ(f.kind(3, 2), kind);
        EXPECT_EQ(f.motion(3, 2), heading::right);
        EXPECT_EQ(f.kind(2, 2), cell::empty);
        EXPECT_EQ(tileText(f.tile(3, 2)), std::string("1") + row3);
        EXPECT_EQ(tileText(f.tile(2, 2)), "56");
        break;
    case Step::catches:
        EXPECT_EQ(f.world.lives, 2);
        EXPECT_EQ(f.message(), "You have been caught by an enemy");
        EXPECT_EQ(f.kind(3, 2), cell::empty);  // taken, then blown up
        EXPECT_EQ(f.kind(2, 2), cell::empty);
        EXPECT_EQ(f.world.yellow + f.world.olive, yellow + olive - 1);
        break;
    case Step::setsOff:
        EXPECT_EQ(f.kind(3, 2), cell::empty);
        EXPECT_EQ(f.smoke(3, 2), 1);
        EXPECT_EQ(f.kind(2, 2), cell::empty);  // the adjacent blast took the enemy
        EXPECT_EQ(f.world.yellow + f.world.olive, yellow + olive - 1);
        EXPECT_EQ(f.world.lives, 3);
        break;
    // Blocked ahead and on the right, it turns left from right to up and stays where it was.
    case Step::turnsLeft:
        EXPECT_EQ(f.kind(2, 2), kind);
        EXPECT_EQ(f.motion(2, 2), heading::up);
        EXPECT_EQ(tileText(f.tile(2, 2)), std::string("1") + row3);
        EXPECT_EQ(f.world.yellow, yellow);
        EXPECT_EQ(f.world.olive, olive);
        break;
    }
}

// Yellow sets off a bomb, box or life; ground, either enemy, stone, diamond, wall and '%' block
// it.
INSTANTIATE_TEST_SUITE_P(
    Yellow, EnemyStep,
    ::testing::Values(StepCase{'Y', ' ', Step::moves}, StepCase{'Y', '@', Step::catches},
                      StepCase{'Y', 'b', Step::setsOff}, StepCase{'Y', 'x', Step::setsOff},
                      StepCase{'Y', '+', Step::setsOff}, StepCase{'Y', '.', Step::turnsLeft},
                      StepCase{'Y', 'Y', Step::turnsLeft}, StepCase{'Y', 'O', Step::turnsLeft},
                      StepCase{'Y', 'o', Step::turnsLeft}, StepCase{'Y', '*', Step::turnsLeft},
                      StepCase{'Y', '#', Step::turnsLeft}, StepCase{'Y', '%', Step::turnsLeft}));

// The same as yellow except that a bomb or box blocks olive; of the three explosives it sets off
// only the life.
INSTANTIATE_TEST_SUITE_P(
    Olive, EnemyStep,
    ::testing::Values(StepCase{'O', ' ', Step::moves}, StepCase{'O', '@', Step::catches},
                      StepCase{'O', '+', Step::setsOff}, StepCase{'O', 'b', Step::turnsLeft},
                      StepCase{'O', 'x', Step::turnsLeft}, StepCase{'O', '.', Step::turnsLeft},
                      StepCase{'O', 'Y', Step::turnsLeft}, StepCase{'O', 'O', Step::turnsLeft},
                      StepCase{'O', 'o', Step::turnsLeft}, StepCase{'O', '*', Step::turnsLeft},
                      StepCase{'O', '#', Step::turnsLeft}, StepCase{'O', '%', Step::turnsLeft}));

// The yellow enemy turns toward the right hand for the same five kinds it steps into, catches or
// sets off ahead in the EnemyStep table.
TEST(Enemies, YellowRightHandLookTable) {
    // Heading up at (2, 2): the right hand is (3, 2); ahead (2, 1) is ground.
    struct Case {
        char right;
        bool turns;
    } cases[] = {{' ', true}, {'@', true}, {'b', true}, {'x', true}, {'+', true}, {'.', false},
                 {'Y', false}, {'O', false}, {'o', false}, {'*', false}, {'#', false}, {'%', false}};
    for (const Case& c : cases) {
        std::string row = "#.Y...#";
        row[3] = c.right;
        Fixture f({"#######", "#.....#", row, "#.....#", "###*###"});
        f.ticks(1);
        if (c.turns) {
            // Turned right and stepped, caught or set off toward the right hand.
            EXPECT_NE(f.kind(2, 2), cell::yenemy) << c.right;
        } else {
            EXPECT_EQ(f.kind(2, 2), cell::yenemy) << c.right;
            EXPECT_EQ(f.motion(2, 2), heading::left) << c.right;  // blocked ahead: left turn
        }
    }
}

}  // namespace
