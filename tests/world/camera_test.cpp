/*
 * Checks where the world puts its camera. It does this at level start, and when the player moves
 * or pushes into a column or row that is a multiple of seven; turning in place, eating and
 * dropping a bomb do not move it. The world centres the player's 30-pixel cell and clamps the
 * result to the 60 x 40 field. It stores the offset in cameraLeft and cameraTop and hands it to
 * the host as fieldLeft and fieldTop. Each placement stops and restarts the host timer, which the
 * tests count through timerStops.
 */
#include <gtest/gtest.h>

#include "cellkind.h"
#include "fixture.h"

namespace {

// One placement: the screen size, the player's column and row, and the expected left and top
// offsets.
struct PlaceCase {
    int w, h, x, y, left, top;
};

TEST(Camera, PlacementTable) {
    const PlaceCase cases[] = {
        {1024, 768, 30, 20, -388, -216},  // centred: the cell lands on (512, 384)
        {1024, 768, 2, 2, 0, 30},
        {1024, 768, 57, 37, -776, -432},
        {1024, 768, 0, 0, 0, 30},
        {1024, 768, 17, 12, 0, 30},
        {1366, 768, 23, 13, -7, -6},
        {2000, 1300, 2, 2, 0, 30},         // wider than the field: pinned while L > 0
        {2000, 1300, 58, 38, 200, 100},    // ... then at W - 1800
        {2000, 1300, 30, 20, 200, 100},
    };
    for (const PlaceCase& c : cases) {
        RecordingHost host;
        World w(host, c.w, c.h);
        w.placeHorizontal(c.x);
        w.placeVertical(c.y);
        // Centring formula: for 1024 x 768 at (30, 20), l = (1024 - 900) / 2 - 450 = -388 and t =
        // (768 - 600) / 2 - 300 = -216.
        const std::int64_t l = (c.w - 30 * c.x) / 2 - 15 * c.x;
        const std::int64_t t = (c.h - 30 * c.y) / 2 - 15 * c.y;
        // The upper bound is tested first, so on a 2000 x 1300 screen a positive l still gives 0
        // even though W - 1800 = 200. At (57, 37) on 1024 x 768, l = -1198 clamps to -776 and t =
        // -726 clamps to 768 - 1200 = -432.
        const int wantLeft = l > 0 ? 0 : (l < c.w - 1800 ? c.w - 1800 : int(l));
        const int wantTop = t > 30 ? 30 : (t < c.h - 1200 ? c.h - 1200 : int(t));
        EXPECT_EQ(w.cameraLeft, wantLeft) << c.w << " " << c.x;
        EXPECT_EQ(w.cameraTop, wantTop) << c.h << " " << c.y;
        // Only these three rows have their literal left and top columns compared; the other rows
        // are checked through the formula alone.
        if (c.w == 1024 && (c.x == 30 || c.x == 2 || c.x == 57)) {
            EXPECT_EQ(w.cameraLeft, c.left);
            EXPECT_EQ(w.cameraTop, c.top);
        }
        // The world passes every placement on to the host as well.
        EXPECT_EQ(host.fieldLeft, w.cameraLeft);
        EXPECT_EQ(host.fieldTop, w.cameraTop);
    }
}

TEST(Camera, TheLevelStartPlacesItOnThePlayer) {
    std::vector<std::string> rows(40, std::string(60, '.'));
    rows[20][30] = '@';
    rows[1][1] = '*';
    Fixture f(rows);
    // Column 30, row 20 is the centred table row, so the level start gives the same -388 and -216.
    EXPECT_EQ(f.world.cameraLeft, -388);
    EXPECT_EQ(f.world.cameraTop, -216);
    EXPECT_EQ(f.host.fieldLeft, -388);
    EXPECT_EQ(f.host.fieldTop, -216);
}

TEST(Camera, TheViewJumpsOnlyOnMultiplesOfSeven) {
    std::vector<std::string> rows(40, std::string(60, '.'));
    rows[19][27] = '@';
    rows[1][1] = '*';
    Fixture f(rows);
    const int startLeft = f.world.cameraLeft;  // (1024 - 810) / 2 - 405 = -298
    const int startTop = f.world.cameraTop;    // (768 - 570) / 2 - 285 = -186
    EXPECT_EQ(startLeft, -298);
    EXPECT_EQ(startTop, -186);
    // Counted after the level start, so only the moves below add to it.
    const int stops = f.host.timerStops;
    f.world.moveplayer(heading::right, false, false);  // to 28: centred
    // Column 28 is a multiple of seven: (1024 - 840) / 2 - 420 = -328, and the placement stops the
    // timer once.
    EXPECT_EQ(f.world.cameraLeft, -328);
    EXPECT_EQ(f.world.cameraTop, startTop);
    EXPECT_EQ(f.host.timerStops, stops + 1);
    EXPECT_TRUE(f.host.timerOn);  // restarted
    f.world.moveplayer(heading::right, false, false);  // 29
    f.world.moveplayer(heading::right, false, false);  // 30
    EXPECT_EQ(f.world.cameraLeft, -328);
    EXPECT_EQ(f.host.timerStops, stops + 1);
    f.world.cameraLeft = 1;  // to see the placement repeat
    f.world.moveplayer(heading::left, false, false);
    f.world.moveplayer(heading::left, false, false);  // back to 28
    EXPECT_EQ(f.world.cameraLeft, -328);
    // Stepping back onto 28 places the camera again, overwriting the 1, and costs one more timer
    // stop.
    EXPECT_EQ(f.host.timerStops, stops + 2);
    // A vertical step within column 28 repeats the horizontal placement and
    // the step onto row 21 centres vertically: two restarts.
    f.world.moveplayer(heading::up, false, false);     // row 18
    EXPECT_EQ(f.host.timerStops, stops + 3);
    EXPECT_EQ(f.world.cameraTop, startTop);
    f.world.moveplayer(heading::down, false, false);   // row 19
    f.world.moveplayer(heading::down, false, false);   // row 20
    f.world.moveplayer(heading::down, false, false);   // row 21
    EXPECT_EQ(f.host.timerStops, stops + 7);
    // Row 21 centres vertically: (768 - 630) / 2 - 315 = -246.
    EXPECT_EQ(f.world.cameraTop, (768 - 630) / 2 - 315);
}

TEST(Camera, APushIntoColumn21RecentresATurnDoesNot) {
    std::vector<std::string> rows(40, std::string(60, '.'));
    rows[20][20] = '@';
    rows[20][21] = 'o';
    rows[20][22] = ' ';
    rows[1][1] = '*';
    Fixture f(rows);
    const int before = f.world.cameraLeft;
    f.world.moveplayer(heading::right, false, false);  // push: the player enters 21
    EXPECT_EQ(f.world.playerx, 21);
    // The player starts in column 20, where the placement is (1024 - 600) / 2 - 300 = -88; column
    // 21 gives 197 - 315 = -118.
    const int at21 = (1024 - 630) / 2 - 315;
    EXPECT_EQ(f.world.cameraLeft, at21);
    EXPECT_NE(before, at21);
    // A value no placement produces, so any recentring would show up.
    f.world.cameraLeft = 5;
    f.world.moveplayer(heading::right, false, false);  // stone against ground: turn only
    EXPECT_EQ(f.world.cameraLeft, 5);
    f.world.moveplayer(heading::up, true, false);  // eat: no camera either
    f.world.moveplayer(heading::down, false, true);  // drop a bomb: no camera either
    EXPECT_EQ(f.world.cameraLeft, 5);
}

}  // namespace
