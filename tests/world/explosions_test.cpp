#include <gtest/gtest.h>

#include "cellkind.h"
#include "fixture.h"

namespace {

TEST(Explosions, ALandingBombClearsItsBlockButNotTheDiamondTwoRowsDown) {
    Fixture f({"#######", "#..b..#", "#.....#", "#..*.@#", "#.....#", "#######"});
    f.motion(3, 1) = 1;  // it has been falling
    f.ticks(1);
    EXPECT_EQ(f.kind(3, 2), cell::empty);
    EXPECT_EQ(f.kind(3, 3), cell::diamond);
    EXPECT_EQ(f.world.diamonds, 1);
    EXPECT_EQ(f.world.lives, 3);
}

TEST(Explosions, ABombOnADiamondKillsThePlayerOneTickLaterWhereverHeIs) {
    Fixture f({"##########", "#..b.....#", "#..*.....#", "#.......@#", "#..*.....#", "##########"});
    f.motion(3, 1) = 1;
    f.ticks(1);
    EXPECT_EQ(f.world.diamonds, 1);
    EXPECT_EQ(f.world.phase, phase_life_lost);
    EXPECT_EQ(f.world.lives, 3);
    EXPECT_EQ(f.message(), "The diamond has been destroyed by an explosive wave");
    f.ticks(1);
    EXPECT_EQ(f.world.lives, 2);
    EXPECT_EQ(f.kind(8, 3), cell::empty);
    EXPECT_EQ(f.message(), "The diamond has been destroyed by an explosive wave");  // the first stays
}

TEST(Explosions, RwallIsUntouchedAndShowsNoSmoke) {
    Fixture f({"######", "#.b#.#", "#....#", "##*###"});
    f.blast0(2, 1) = 1;
    f.ticks(1);
    EXPECT_EQ(f.kind(3, 1), cell::rwall);
    EXPECT_EQ(f.smoke(3, 1), 6);
    EXPECT_EQ(tileText(f.tile(3, 1)), "15");
    EXPECT_EQ(f.kind(1, 1), cell::empty);
    EXPECT_EQ(tileText(f.tile(1, 1)), "06");
}

// A bomb, box or life reached by a blast goes off one tick later.
TEST(Explosions, ChainsAdvanceOneStepPerTick) {
    for (char k : {'b', 'x', '+'}) {
        std::string row = "#.bK..#";
        row[3] = k;
        Fixture f({"#######", "#.....#", row, "#.....#", "###*###"});
        f.blast0(2, 2) = 1;  // the left bomb is set off
        f.ticks(1);
        EXPECT_EQ(f.kind(3, 2), cell::empty) << k;
        EXPECT_EQ(f.kind(4, 2), cell::ground) << k;
        EXPECT_EQ(f.blast1(3, 2), 1) << k;  // requested in the other layer
        EXPECT_EQ(f.blast1(2, 2), 0) << k;  // the centre does not ask again
        f.ticks(1);
        EXPECT_EQ(f.kind(4, 2), cell::empty) << k;
        EXPECT_EQ(f.smoke(4, 2), 1) << k;
        EXPECT_EQ(f.blast1(3, 2), 0) << k;
    }
}

TEST(Explosions, TheFirstMessageOfATickStays) {
    Fixture f({"###########", "#.........#", "#@b...b*..#", "#.........#", "###*#######"});
    f.motion(2, 2) = 1;
    f.motion(6, 2) = 1;
    f.smoke(1, 1) = 6;
    // Both bombs rest on ground with motion 1: they explode this tick, left first.
    f.ticks(1);
    EXPECT_EQ(f.world.lives, 2);
    EXPECT_EQ(f.world.phase, phase_life_lost);
    EXPECT_EQ(f.message(), "You have been losted from an explosive wave");
    EXPECT_EQ(f.host.allMessages.size(), 2u);
    EXPECT_EQ(f.host.allMessages[1].english, "The diamond has been destroyed by an explosive wave");
    EXPECT_EQ(f.host.allMessages[0].russian, "Вы погибли от взрывной волны");
    EXPECT_EQ(f.host.allMessages[1].russian, "Алмаз был уничтожен взрывной волной");
}

TEST(Explosions, VisitOrderDecidesTheMessage) {
    // Centre (3, 2); the lower-left cell (2, 3) is visited second, the cell
    // below (3, 3) last.
    struct Case {
        std::string row3;
        const char* message;
    } cases[] = {
        {"#.@*..#", "You have been losted from an explosive wave"},
        {"#.*@..#", "The diamond has been destroyed by an explosive wave"},
    };
    for (const Case& c : cases) {
        Fixture f({"#######", "#.....#", "#.....#", c.row3, "#.....#", "###*###"});
        f.blast0(3, 2) = 1;
        f.ticks(1);
        EXPECT_EQ(f.message(), c.message);
    }
}

TEST(Explosions, ACellClearedEarlierInThePassStillExplodes) {
    Fixture f({"########", "#......#", "#......#", "#......#", "####*###"});
    f.blast0(2, 2) = 1;
    f.blast0(3, 2) = 1;  // inside the first block, and its own request stands
    f.ticks(1);
    EXPECT_EQ(f.kind(4, 2), cell::empty);
    EXPECT_EQ(f.kind(5, 2), cell::ground);
    EXPECT_EQ(f.blast0(3, 2), 0);
}

TEST(Explosions, SmokeRunsThroughSixFramesThenStops) {
    Fixture f({"#####", "#...#", "#...#", "#...#", "##*##"});
    f.blast0(2, 2) = 1;
    f.host.logDraws = true;
    const char* frames[] = {"06", "16", "26", "36", "46", "56"};
    for (int t = 0; t < 6; ++t) {
        f.ticks(1);
        EXPECT_EQ(tileText(f.tile(2, 2)), frames[t]) << t;
        EXPECT_EQ(f.smoke(2, 2), t + 1);
    }
    f.host.draws.clear();
    f.ticks(3);
    for (const auto& d : f.host.draws) EXPECT_FALSE(d.x == 2 && d.y == 2);
    EXPECT_EQ(f.smoke(2, 2), 6);
}

TEST(Explosions, ACellEnteredDuringTheSmokeKeepsShowingTheNewcomer) {
    Fixture f({"#######", "#..o..#", "#.....#", "#.....#", "#.....#", "#.....#", "###*###"});
    f.blast0(3, 3) = 1;  // clears rows 2 .. 4 of columns 2 .. 4
    f.ticks(1);
    EXPECT_EQ(f.kind(3, 2), cell::empty);
    f.ticks(1);  // the stone falls into the smoking cell
    EXPECT_EQ(f.kind(3, 2), cell::stone);
    EXPECT_EQ(tileText(f.tile(3, 2)), "35");
    EXPECT_EQ(f.smoke(3, 2), 2);  // still counts down
}

TEST(Explosions, ExplosionsAreServedByParity) {
    Fixture f({"#####", "#...#", "#...#", "#...#", "##*##"});
    f.blast1(2, 2) = 1;  // not current while the parity is 0
    f.ticks(1);
    EXPECT_EQ(f.kind(2, 2), cell::ground);
    EXPECT_EQ(f.world.blastparity, 1);
    f.ticks(1);
    EXPECT_EQ(f.kind(2, 2), cell::empty);
    EXPECT_EQ(f.world.blastparity, 0);
}

}  // namespace

namespace {

// exploy by the kind reached, at a neighbour and at the centre.
TEST(Explosions, ExployTable) {
    struct Case {
        char kind;
        bool cleared;
        bool requestsNext;  // asks for its own blast next tick (neighbours only)
        int lives, diamonds, yellow, olive;
        bool lifeLost;
    } cases[] = {
        {' ', true, false, 0, 0, 0, 0, false},  {'.', true, false, 0, 0, 0, 0, false},
        {'o', true, false, 0, 0, 0, 0, false},  {'%', true, false, 0, 0, 0, 0, false},
        {'#', false, false, 0, 0, 0, 0, false}, {'@', true, false, -1, 0, 0, 0, true},
        {'Y', true, false, 0, 0, -1, 0, false}, {'O', true, false, 0, 0, 0, -1, false},
        {'b', true, true, 0, 0, 0, 0, false},   {'x', true, true, 0, 0, 0, 0, false},
        {'+', true, true, 0, 0, 0, 0, false},   {'*', true, false, 0, -1, 0, 0, true},
    };
    for (const Case& c : cases) {
        for (bool centre : {false, true}) {
            std::string row = "#......#";
            row[centre ? 3 : 4] = c.kind;
            // A second diamond and enemies far away keep the level open.
            Fixture f({"########", "#......#", row, "#......#", "########", "#*YO####"});
            f.world.playerx = 1;
            f.world.playery = 5;  // out of the blast: the diamond's request lands there
            const World before = f.world;
            f.world.exploy(3, 2);
            const std::uint8_t k = f.kind(centre ? 3 : 4, 2);
            EXPECT_EQ(k == cell::empty, c.cleared) << c.kind << centre;
            if (c.cleared) {
                EXPECT_EQ(f.smoke(centre ? 3 : 4, 2), 0);
            }
            EXPECT_EQ(f.world.lives - before.lives, c.lives) << c.kind;
            EXPECT_EQ(f.world.diamonds - before.diamonds, c.diamonds) << c.kind;
            EXPECT_EQ(f.world.yellow - before.yellow, c.yellow) << c.kind;
            EXPECT_EQ(f.world.olive - before.olive, c.olive) << c.kind;
            EXPECT_EQ(f.world.phase == phase_life_lost, c.lifeLost) << c.kind;
            // Parity 0: the other layer is blastlayer1.
            EXPECT_EQ(f.blast1(4, 2), (c.requestsNext && !centre) ? 1 : 0) << c.kind << centre;
            EXPECT_EQ(f.blast1(3, 2), 0) << c.kind << centre;
            EXPECT_EQ(f.blast1(1, 5), c.kind == '*' ? 1 : 0) << c.kind;
        }
    }
}

}  // namespace
