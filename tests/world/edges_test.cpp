#include <gtest/gtest.h>

#include <random>

#include "cellkind.h"
#include "fixture.h"

namespace {

// Everything the world asked the host to draw stays inside the field and the
// skin's 6 x 8 tiles.
void expectDrawsInRange(const RecordingHost& host) {
    for (const auto& d : host.draws) {
        ASSERT_TRUE(inField(d.x, d.y)) << d.x << "," << d.y;
        ASSERT_TRUE(d.col >= 0 && d.col <= 5 && d.row >= 0 && d.row <= 7) << d.col << "," << d.row;
    }
}

// Random key presses and ticks, as a player hammering the keyboard would.
void hammer(Fixture& f, std::mt19937& rng, int ticks) {
    const std::uint16_t keys[] = {37, 38, 39, 40, 84, 0, 19};
    for (int t = 0; t < ticks; ++t) {
        const std::uint16_t vk = keys[rng() % 7];
        f.world.playKey(vk, rng() % 3 == 0, rng() % 4 == 0, false, keyslot::defaults);
        f.world.moveplayer(std::uint8_t(2 * (1 + rng() % 4)), rng() % 3 == 0, rng() % 4 == 0);
        f.world.tick();
        if (f.world.phase != phase_play) f.world.phase = phase_play;  // keep the keys coming
    }
}

TEST(Edges, ALevelWithoutABorderStaysInsideTheField) {
    const char kinds[] = " @.YOob*#%x+";
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 rng(seed);
        std::vector<std::string> rows(40, std::string(60, ' '));
        for (auto& row : rows)
            for (char& c : row) c = kinds[rng() % 11];
        rows[0][0] = '@';  // the player in the corner, at the edge of everything
        Fixture f(rows);
        f.host.logDraws = true;
        f.world.playerx = 0;
        f.world.playery = 0;
        f.world.kindlayer[0] = cell::player;
        hammer(f, rng, 150);
        expectDrawsInRange(f.host);
    }
}

TEST(Edges, EdgeObjectsAndEnemiesTreatTheOutsideAsWall) {
    // A stone and a bomb on the bottom row, enemies heading off the field.
    std::vector<std::string> rows(40, std::string(60, ' '));
    rows[39][5] = 'o';
    rows[39][8] = 'b';
    rows[20][0] = 'Y';
    rows[0][30] = 'O';
    rows[39][59] = 'O';
    rows[10][10] = '@';
    Fixture f(rows);
    f.motion(5, 39) = 1;
    f.motion(8, 39) = 0;
    f.motion(0, 20) = heading::left;
    f.motion(59, 39) = heading::right;
    f.host.logDraws = true;
    f.ticks(1);
    EXPECT_EQ(f.kind(5, 39), cell::stone);  // rests on the "wall" below
    EXPECT_EQ(f.motion(5, 39), 0);
    EXPECT_EQ(f.kind(8, 39), cell::bomb);
    // The olive enemy at the corner turned left instead of leaving.
    EXPECT_EQ(f.motion(59, 39), heading::up);
    // The yellow one at the left edge: its right hand (up) is open, so it turns and climbs.
    EXPECT_EQ(f.kind(0, 19), cell::yenemy);
    f.ticks(50);
    expectDrawsInRange(f.host);
}

TEST(Edges, DamagedValuesNeverLeadOutside) {
    const std::int32_t positions[][2] = {{-1, -1},  {60, 40},       {59, 40},     {-5, 20},
                                         {0, 0},    {30, 39},       {1000000, 3}, {INT32_MIN, INT32_MAX},
                                         {INT32_MAX, INT32_MIN}, {7, 7}};
    for (unsigned seed = 1; seed <= 10; ++seed) {
        for (const auto& p : positions) {
            std::mt19937 rng(seed);
            Fixture f({"###", "#@#", "###"});
            f.host.logDraws = true;
            for (int i = 0; i < fieldCells; ++i) {
                f.world.kindlayer[std::size_t(i)] = std::uint8_t(rng());
                f.world.motionlayer[std::size_t(i)] = std::uint8_t(rng());
                f.world.smokelayer[std::size_t(i)] = std::uint8_t(rng());
                f.world.blastlayer1[std::size_t(i)] = std::uint8_t(rng() % 3);
                f.world.blastlayer0[std::size_t(i)] = std::uint8_t(rng() % 3);
            }
            f.world.playerx = p[0];
            f.world.playery = p[1];
            f.world.animframe = 200;
            f.world.blastparity = 7;
            f.world.playeracted = 9;
            // Before the first tick: every action with the damaged frame.
            for (std::uint8_t d : {2, 4, 6, 8}) {
                f.world.moveplayer(d, false, true);
                f.world.moveplayer(d, true, false);
                f.world.moveplayer(d, false, false);
            }
            f.world.exploy(p[0] % 100, p[1] % 100);
            f.world.exploy(-1, -1);
            f.world.exploy(60, 40);
            hammer(f, rng, 40);
            expectDrawsInRange(f.host);
            EXPECT_LE(f.world.animframe, 5);
        }
    }
}

TEST(Edges, UnknownKindsActAsFragileWalls) {
    Fixture f({"#######", "#.....#", "#.@K..#", "#.....#", "###*###"});
    f.world.kindlayer[std::size_t(cellIndex(3, 2))] = 77;
    f.world.moveplayer(heading::right, false, false);
    EXPECT_EQ(f.world.playerx, 2);  // only turned
    f.world.moveplayer(heading::right, true, false);
    EXPECT_EQ(f.kind(3, 2), 77);  // not eaten
    f.world.bombs = 5;
    f.world.moveplayer(heading::right, false, true);
    EXPECT_EQ(f.world.bombs, 5);  // no bomb onto it
    f.blast0(4, 2) = 1;
    f.ticks(1);
    EXPECT_EQ(f.kind(3, 2), cell::empty);  // an explosion destroys it
}

TEST(Edges, InvalidEnemyHeadingsCountAsUp) {
    Fixture f({"#######", "#.....#", "#..Y. #", "#..O..#", "#.....#", "###*###"});
    f.motion(3, 2) = 200;  // right hand (4, 2) is ground, ahead (3, 1) ground: turns left
    f.motion(3, 3) = 0;    // ahead (3, 2) is the yellow enemy: turns left
    f.ticks(1);
    EXPECT_EQ(f.motion(3, 2), heading::left);
    EXPECT_EQ(f.motion(3, 3), heading::left);
}

TEST(Edges, SmokeBeyondItsRangeIsInert) {
    Fixture f({"###", "#@#", "###"});
    f.smoke(1, 1) = 200;
    f.ticks(1);
    EXPECT_EQ(f.smoke(1, 1), 200);  // not smoke: never advanced, never drawn
}

}  // namespace
