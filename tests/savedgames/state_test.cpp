// A world saved and restored: the level start in restoring mode gives back
// every layer, counter and the player's cell.

#include <gtest/gtest.h>

#include "cellkind.h"
#include "fixture.h"
#include "savedgamestate.h"

namespace {

const std::vector<std::string> busyLevel = {
    "############",
    "#.@..o.*..Y#",
    "#..b.. ..O.#",
    "#.%%%x..+..#",
    "#..... o...#",
    "############",
};

SavedGame throughTheBytes(const SavedGame& g) {
    const std::vector<std::uint8_t> bytes = encodeSavedGame(g);
    SavedGameResult r = decodeSavedGame(bytes.data(), bytes.size());
    EXPECT_TRUE(r.game) << r.error;
    return r.game ? *r.game : SavedGame{};
}

TEST(SavedGameState, ARestoredLevelStartGivesBackTheSavedWorld) {
    Fixture saved(busyLevel, 4);
    saved.ticks(3);
    saved.world.moveplayer(6, false, true);  // a bomb dropped beside the player
    saved.ticks(1);
    saved.blast0(3, 3) = 1;                  // an explosion pending
    saved.smoke(6, 2) = 2;
    saved.world.lives = 2;
    saved.world.bombs = 4;

    std::vector<int> gauge;
    const SavedGame g = throughTheBytes(captureSavedGame(saved.world, [&](int v) { gauge.push_back(v); }));
    ASSERT_EQ(gauge.size(), 240u);
    EXPECT_EQ(gauge.front(), 1);
    EXPECT_EQ(gauge.back(), 240);

    Fixture loaded({"@"}, 9);
    loaded.world.lives = 0;
    loaded.world.internallevels = 1;
    restoreSavedGame(loaded.world, g);
    EXPECT_EQ(loaded.world.restoring, 1);
    loaded.world.startlevel(loaded.world.levelnumber);

    const World& a = saved.world;
    const World& b = loaded.world;
    EXPECT_EQ(b.phase, phase_play);
    EXPECT_EQ(b.restoring, 0);
    EXPECT_EQ(b.internallevels, 0);
    EXPECT_EQ(b.levelnumber, 4u);
    EXPECT_EQ(b.lives, 2);
    EXPECT_EQ(b.bombs, 4);
    EXPECT_EQ(b.kindlayer, a.kindlayer);
    EXPECT_EQ(b.blastlayer1, a.blastlayer1);
    EXPECT_EQ(b.blastlayer0, a.blastlayer0);
    EXPECT_EQ(b.smokelayer, a.smokelayer);
    for (std::size_t i = 0; i < a.kindlayer.size(); ++i)
        if (kindHasMotion(a.kindlayer[i])) {
            EXPECT_EQ(b.motionlayer[i], a.motionlayer[i]) << i;
        }
    EXPECT_EQ(std::tie(b.playerx, b.playery), std::tie(a.playerx, a.playery));
    EXPECT_EQ(std::tie(b.diamonds, b.yellow, b.olive), std::tie(a.diamonds, a.yellow, a.olive));
}

TEST(SavedGameState, KindsOutsideTheTableArePaintedBlackAndStartEmpty) {
    SavedGame g;
    g.levelnumber = 2;
    g.lives = 3;
    g.kinds[cellIndex(1, 1)] = 1;    // the player
    g.kinds[cellIndex(2, 1)] = 12;
    g.kinds[cellIndex(3, 1)] = 244;
    g.kinds[cellIndex(4, 1)] = 11;
    Fixture f({"@"});
    restoreSavedGame(f.world, g);
    EXPECT_EQ(f.world.templevel.width(), fieldWidth);
    EXPECT_EQ(f.world.templevel.height(), fieldHeight);
    EXPECT_EQ(f.world.templevel.pixel(2, 1), cell::colour(cell::empty));
    EXPECT_EQ(f.world.templevel.pixel(4, 1), cell::colour(cell::life));
    f.world.startlevel(2);
    EXPECT_EQ(f.kind(2, 1), cell::empty);
    EXPECT_EQ(f.kind(3, 1), cell::empty);
    EXPECT_EQ(f.kind(4, 1), cell::life);
    EXPECT_EQ(f.world.playerx, 1);
}

// A damaged file can put any value into any layer: the world plays on it
// without reading or writing outside the field.
TEST(SavedGameState, AnyValuesInTheLayersPlayOn) {
    SavedGame g;
    g.levelnumber = 1;
    g.lives = 1;
    for (std::size_t i = 0; i < g.kinds.size(); ++i) {
        g.kinds[i] = std::uint8_t((i * 7) % 13);
        g.motion[i] = std::uint8_t((i * 31) % 245);
        g.blast1[i] = std::uint8_t((i * 17) % 245);
        g.blast0[i] = std::uint8_t((i * 13) % 245);
        g.smoke[i] = std::uint8_t((i * 11) % 245);
    }
    Fixture f({"@"});
    restoreSavedGame(f.world, throughTheBytes(g));
    f.world.startlevel(1);
    for (int t = 0; t < 40; ++t) {
        f.world.tick();
        f.world.playeracted = 0;
        f.world.moveplayer(std::uint8_t(2 + 2 * (t % 4)), t % 3 == 0, t % 5 == 0);
    }
    for (const RecordingHost::Tile& t : f.host.tiles) {
        EXPECT_LT(t.col, 6);
        EXPECT_LT(t.row, 8);
    }
}

}  // namespace

namespace {
// Two pending explosions, one in each blast layer, and a bomb and a diamond
// that show the animation frame: the saved game the histories below load.
SavedGame pendingExplosions() {
    Fixture saved({
        "##########",
        "#@..*....#",
        "#........#",
        "#..o...b.#",
        "##########",
    }, 2);
    saved.blast1(3, 2) = 1;
    saved.blast0(6, 2) = 1;
    return throughTheBytes(captureSavedGame(saved.world));
}

// The world, the tiles drawn and the first message after each of n ticks.
std::vector<std::string> nextTicks(Fixture& f, int n) {
    std::vector<std::string> states;
    for (int t = 0; t < n; ++t) {
        f.ticks(1);
        std::string s;
        for (const std::string& row : f.map(10, 5)) s += row + "\n";
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 5; ++y) s += tileText(f.tile(x, y));
        states.push_back(s + "\n" + f.message());
    }
    return states;
}
}  // namespace

// A saved game holds neither the blast parity nor the animation frame; the
// restoring level start sets both to 0, so whatever was played before the
// load, the game goes on tick for tick the same way.
TEST(SavedGameState, ASavedGameContinuesTheSameWayAfterAnyHistory) {
    const SavedGame g = pendingExplosions();
    struct History {
        std::uint8_t blastparity;
        std::uint8_t animframe;
        int ticks;   // played before the load
    };
    const History histories[] = {{0, 0, 0}, {1, 0, 0}, {0, 3, 0}, {1, 5, 0}, {0, 0, 7}};
    std::vector<std::string> first;
    for (const History& h : histories) {
        SCOPED_TRACE(testing::Message() << "parity " << int(h.blastparity) << " frame " << int(h.animframe)
                                        << " ticks " << h.ticks);
        Fixture f({"#@ o b *#"}, 5);
        f.ticks(h.ticks);
        f.world.blastparity = h.blastparity;
        f.world.animframe = h.animframe;
        restoreSavedGame(f.world, g);
        f.world.startlevel(f.world.levelnumber);
        EXPECT_EQ(f.world.blastparity, 0);
        EXPECT_EQ(f.world.animframe, 0);
        const std::vector<std::string> states = nextTicks(f, 4);
        if (first.empty())
            first = states;
        else
            EXPECT_EQ(states, first);
    }
}
