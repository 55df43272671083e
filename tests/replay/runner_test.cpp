#include <gtest/gtest.h>

#include "cellkind.h"
#include "dump.h"
#include "fixture.h"
#include "runner.h"
#include "tape.h"

namespace {

struct Played {
    ::Replay replay{1024, 768};
    RecordingHost& host = replay.host;
    World& world = replay.world;
    Bitmap picture;
    std::vector<std::string> dumps;
    ReplayResult result;

    Played(const std::vector<std::string>& rows, const std::string& tape, bool trace, const CarriedOver& carried = {})
        : picture(levelPicture(rows)) {
        host.loadFile = [this](std::uint32_t) { return std::optional<Bitmap>(picture); };
        auto parsed = parseTape(tape);
        result = replay.run(
            1, std::get<Tape>(parsed), trace, [this](const std::string& d) { dumps.push_back(d); }, carried);
    }
};

std::string firstLine(const std::string& dump) { return dump.substr(0, dump.find('\n')); }

TEST(Runner, StartsAsANewGameAndTracesEveryTick) {
    Played r({"#####", "#@ *#", "#####"}, "\n~3\n", true);
    EXPECT_EQ(r.world.lives, 3);
    EXPECT_EQ(r.world.bombs, 5);
    EXPECT_EQ(r.result.ticks, 4u);
    ASSERT_EQ(r.dumps.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(firstLine(r.dumps[std::size_t(i)]), "tick " + std::to_string(i));
    EXPECT_FALSE(r.result.won);
}

TEST(Runner, AContinuingGameBringsItsOwnLivesAndBombs) {
    // Without bombs the drop is refused; with one it goes below the player
    // (on ground) and stays there. Either way the level start keeps the counts.
    const std::vector<std::string> rows = {"#####", "#@ *#", "#...#", "#####"};
    Played none(rows, "bD\n", true, {1, 0});
    EXPECT_NE(none.dumps[0].find("\nlives 1\nbombs 0\n"), std::string::npos);
    EXPECT_EQ(none.world.bombs, 0);
    EXPECT_EQ(none.world.kindlayer[std::size_t(cellIndex(1, 2))], cell::ground);
    Played one(rows, "bD\n", false, {7, 1});
    EXPECT_EQ(one.world.lives, 7);
    EXPECT_EQ(one.world.bombs, 0);
    EXPECT_EQ(one.world.kindlayer[std::size_t(cellIndex(1, 2))], cell::bomb);
}

TEST(Runner, WithoutTraceOnlyTheFinalDump) {
    Played r({"#####", "#@ *#", "#####"}, "R\n~2\n", false);
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(firstLine(r.dumps[0]), "tick 3");
    EXPECT_EQ(r.dumps[0], formatDump(r.world, r.host, 3));
}

TEST(Runner, ARecentringDoesNotEndTheRun) {
    std::vector<std::string> rows(40, std::string(60, '.'));
    rows[5][6] = '@';
    rows[1][1] = '*';
    Played r(rows, "R\n~3\n", false);
    EXPECT_EQ(r.world.playerx, 7);
    EXPECT_GT(r.host.timerStops, 0);
    EXPECT_EQ(r.result.ticks, 4u);
}

TEST(Runner, AWinningKeyPressEndsTheRunBeforeItsTick) {
    Played r({"######", "#@* .#", "######"}, "\nR L\nR\nR\n", true);
    EXPECT_TRUE(r.result.won);
    EXPECT_EQ(r.result.ticks, 1u);
    ASSERT_EQ(r.dumps.size(), 3u);  // tick 0, tick 1, and the state after the winning key
    EXPECT_EQ(firstLine(r.dumps[2]), "tick 1");
    EXPECT_NE(r.dumps[2].find("phase phase_level_done"), std::string::npos);
    EXPECT_NE(r.dumps[2].find("message Congratulations! You have passed all levels"), std::string::npos);
}

TEST(Runner, AWinByATickEndsTheRunAfterIt) {
    // The stone falls twice, then crushes the only enemy on the third tick.
    Played s({"#####", "#@o##", "#  ##", "# Y##", "#.###", "#####"}, "\n\n\n\n\n\n", true);
    EXPECT_TRUE(s.result.won);
    EXPECT_EQ(s.result.ticks, 2u);
    EXPECT_EQ(s.dumps.size(), 3u);
}

TEST(Runner, DeathKeepsTheWorldTickingAndIgnoresKeys) {
    Played r({"#######", "#@O  .#", "##*####"}, "R\nL\n~4\n", false);
    EXPECT_EQ(r.world.phase, phase_life_lost);
    EXPECT_EQ(r.result.ticks, 6u);
    EXPECT_FALSE(r.result.won);
    EXPECT_EQ(r.world.lives, 2);
}

TEST(Runner, AWinFollowedByADeathInThePassIsNoWin) {
    // Two bombs land together: the left blast kills the only enemy (the
    // level is won), the right one then reaches the player.
    Played r({"#########", "#..b..b.#", "#.. .. @#", "#...O...#", "#.......#", "#########"}, "\n\n\n\n", false);
    EXPECT_EQ(r.result.ticks, 2u);
    EXPECT_FALSE(r.host.timerOn);
    EXPECT_EQ(r.world.olive, 0);
    EXPECT_EQ(r.world.phase, phase_life_lost);
    EXPECT_FALSE(r.result.won);
    EXPECT_NE(r.dumps[0].find("message Congratulations!"), std::string::npos);
}

TEST(Runner, TheCallersStopEndsALongTapeWithoutAWin) {
    // The stop is asked before every tick: a budget of 5 runs exactly 5 of
    // almost a million ticks; the winning move after them is never reached.
    Replay replay(1024, 768);
    const Bitmap picture = levelPicture({"#####", "#@*.#", "#####"});
    replay.host.loadFile = [&](std::uint32_t) { return std::optional<Bitmap>(picture); };
    const auto tape = std::get<Tape>(parseTape("~999999\nR\n"));
    int asked = 0;
    const ReplayResult r =
        replay.run(1, tape, false, [](const std::string&) {}, {}, [&] { return ++asked > 5; });
    const World& world = replay.world;
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.ticks, 5u);
    EXPECT_EQ(world.diamonds, 1);
}

}  // namespace
