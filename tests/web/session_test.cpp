/*
 * Drives WebSession the way a page does. A level is chosen as built-in or file, optionally with a
 * tape. Then play() or watch(speed) starts the run, and key() and timerPeriod() advance it until
 * ended(). Choose calls return nothing on success and the refusal text otherwise. Final states are
 * compared with toolDump, which runs Replay on the same tape and level to get the replay tool's
 * last dump, and played runs are checked to give tapes that replay to the same state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "bmpcodec.h"
#include "builtinlevels.h"
#include "dump.h"
#include "fixture.h"
#include "replaycommand.h"
#include "runner.h"
#include "session.h"
#include "tape.h"

namespace {

// Windows virtual-key codes as passed to WebSession::key.
constexpr int vkLeft = 37, vkRight = 39, vkEnter = 13, vkPause = 19, vkPlus = 187, vkMinus = 189;

// Reads the whole file as bytes; a missing file gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Turns character rows into a level picture and then into BMP bytes, as a chosen file would
// arrive.
std::string levelBytes(const std::vector<std::string>& rows) {
    const std::vector<std::uint8_t> bytes = writeBmp(levelPicture(rows));
    return std::string(bytes.begin(), bytes.end());
}

// What tarnholt-replay prints for the tape on a level: built-in level n,
// or the picture as level file n beside the level after it.
std::string toolDump(const std::string& tapeText, std::uint32_t builtin, const std::vector<std::string>& rows = {}) {
    Replay replay(1024, 768);
    std::uint32_t n = builtin;
    Bitmap picture;
    // With internallevels 1, the level comes from host.builtin; otherwise the picture is loaded as
    // level file 1.
    if (builtin != 0) {
        replay.world.internallevels = 1;
        replay.host.builtin = [](std::uint32_t k) { return builtinLevel(k); };
    } else {
        n = 1;
        picture = levelPicture(rows);
        replay.world.internallevels = 0;
        replay.host.fileExists = [](std::uint32_t k) { return k <= 2; };
        // picture is captured by reference; it lives until return, after run has finished.
        replay.host.loadFile = [&picture](std::uint32_t) { return std::optional<Bitmap>(picture); };
    }
    std::string last;
    // Only the last dump is kept, which is the state the run ends in.
    replay.run(n, std::get<Tape>(parseTape(tapeText)), false, [&](const std::string& d) { last = d; },
               countsOfTape(tapeText));
    return last;
}

// Caps the run at 2,000,000 periods, so a run that never ends fails instead of hanging.
void runToEnd(WebSession& s) {
    for (int i = 0; i < 2'000'000 && !s.ended(); ++i) s.timerPeriod();
}

TEST(WebSession, WatchingABuiltinTapeEndsWithTheToolsState) {
    for (std::uint32_t n : {1u, 8u, 15u, 26u}) {
        char name[32];
        // name keeps its leading '/' for the path, and name + 1 drops it for the tape's own name.
        std::snprintf(name, sizeof name, "/level%02u.tape", n);
        const std::string tape = fileText(std::string(LEVEL_SOURCES) + name);
        WebSession s;
        ASSERT_FALSE(s.chooseBuiltin(n));
        ASSERT_FALSE(s.chooseTape(name + 1, tape));
        ASSERT_TRUE(s.watch(8));
        // Speed 8 gives 150 / 8, truncated to 18 ms.
        EXPECT_EQ(s.periodMs(), 150 / 8);
        runToEnd(s);
        EXPECT_TRUE(s.won()) << n;
        EXPECT_EQ(s.dump(), toolDump(tape, n)) << n;
        EXPECT_EQ(s.outcome().rfind("wins in ", 0), 0u) << s.outcome();
        EXPECT_FALSE(s.timerOn());
    }
}

const std::vector<std::string> smallLevel = {
    "#######",
    "#@. *.#",
    "#.....#",
    "#######",
};

TEST(WebSession, APlayedRunIsATapeThatReplaysToTheSameState) {
    WebSession s;
    ASSERT_FALSE(s.chooseLevelFile("level1.bmp", levelBytes(smallLevel)));
    ASSERT_TRUE(s.play());
    // The player starts in column 1 and reaches the target in column 4 after three moves right.
    s.key(vkRight, false, false, false);
    s.key(vkLeft, false, false, false);   // the same tick: dropped, not queued
    s.timerPeriod();
    s.timerPeriod();
    s.key(vkRight, false, false, false);
    s.timerPeriod();
    s.key(vkRight, false, false, false);   // takes the diamond: the run is won
    ASSERT_TRUE(s.ended());
    EXPECT_TRUE(s.won());
    EXPECT_EQ(s.outcome(), "wins in 3 ticks");
    EXPECT_EQ(s.runTapeName(), "level1.tape");
    // The first line carries the replay command with the counts and the file names, and each later
    // line is one tick. The empty line is the second period, which had no key.
    EXPECT_EQ(s.runTape(), "R  # ./tarnholt-replay --lives 3 --bombs 5 level1.bmp level1.tape\n\nR\nR\n");
    EXPECT_EQ(s.dump(), toolDump(s.runTape(), 0, smallLevel));
    EXPECT_EQ(s.panel(), "You have passed level 1 !!!");
}

TEST(WebSession, ALostRunEndsAtTheDeathAndEnterStartsItAgain) {
    WebSession s;
    ASSERT_FALSE(s.chooseLevelFile("mine.bmp", levelBytes(smallLevel)));
    ASSERT_TRUE(s.play());
    // Key 84 is T.
    s.key(84, false, false, false);   // T: the player blows himself up
    for (int i = 0; i < 3 && !s.ended(); ++i) s.timerPeriod();
    ASSERT_TRUE(s.ended());
    EXPECT_FALSE(s.won());
    EXPECT_EQ(s.outcome(), "does not win");
    EXPECT_EQ(s.runTapeName(), "mine.tape");
    EXPECT_EQ(s.dump(), toolDump(s.runTape(), 0, smallLevel));
    EXPECT_EQ(s.world().phase, phase_life_lost);
    EXPECT_TRUE(s.timerOn());   // the world moves on behind the message
    s.key(vkEnter, false, false, false);
    EXPECT_FALSE(s.ended());
    EXPECT_EQ(s.world().phase, phase_play);
    // The counts the run started with come back, not the ones left after the death.
    EXPECT_EQ(s.world().lives, 3);   // a level file starts again as it was started
    EXPECT_FALSE(s.panel());
}

// '!' is a colour no kind has: the level start draws nothing on it.
TEST(WebSession, ARunStartedAgainAfterADeathReplaysToTheSameStateOnAFreshField) {
    const std::vector<std::string> rows = {
        "######",
        "#!@ *#",
        "######",
    };
    WebSession s;
    ASSERT_FALSE(s.chooseLevelFile("level1.bmp", levelBytes(rows)));
    ASSERT_TRUE(s.play());
    // After this step, the player has stood on the cell that the level start leaves undrawn.
    s.key(vkLeft, false, false, false);   // onto the cell the level does not draw
    s.timerPeriod();
    s.key(84, false, false, false);   // T
    for (int i = 0; i < 3 && !s.ended(); ++i) s.timerPeriod();
    ASSERT_TRUE(s.ended());
    ASSERT_EQ(s.world().lives, 2);
    s.key(vkEnter, false, false, false);
    ASSERT_FALSE(s.ended());
    EXPECT_EQ(s.world().lives, 3);   // again with the counts it was started with
    // col -1 shows the cell is undrawn again, so the field was rebuilt from the level rather than
    // kept.
    EXPECT_EQ(s.host().tiles[std::size_t(cellIndex(1, 1))].col, -1);
    s.key(vkRight, false, false, false);
    s.timerPeriod();
    s.key(vkRight, false, false, false);
    ASSERT_TRUE(s.won());
    // The tape holds only the run after the restart.
    EXPECT_EQ(s.runTape(), "R  # ./tarnholt-replay --lives 3 --bombs 5 level1.bmp level1.tape\nR\n");
    EXPECT_EQ(s.dump(), toolDump(s.runTape(), 0, rows));
}

TEST(WebSession, TheDumpsMessageIsTheWorldsInEnglishWhateverThePageShows) {
    WebSession s;
    s.setEnglish(false);
    ASSERT_FALSE(s.chooseLevelFile("level1.bmp", levelBytes(smallLevel)));
    ASSERT_TRUE(s.play());
    EXPECT_EQ(s.caption(), "Уровень 1");
    s.key(vkRight, false, false, false);
    s.timerPeriod();
    s.key(vkRight, false, false, false);
    s.timerPeriod();
    s.key(vkRight, false, false, false);
    ASSERT_TRUE(s.won());
    EXPECT_EQ(s.panel(), "Вы прошли уровень 1 !!!");
    // The dump's message is English even though the page shows Russian.
    EXPECT_NE(s.dump().find("\nmessage You have passed level 1 !!!\n"), std::string::npos);
    EXPECT_EQ(s.dump(), toolDump(s.runTape(), 0, smallLevel));
    s.setEnglish(true);
    EXPECT_EQ(s.caption(), "Level 1");
    EXPECT_EQ(s.panel(), "Вы прошли уровень 1 !!!");   // a message keeps the language it appeared in
}

TEST(WebSession, AWatchingSpeedIsOneOfTheMidEndsSpeeds) {
    const struct {
        int asked, speed, periodMs;
    } cases[] = {{0, 1, 150}, {1, 1, 150}, {2, 2, 75}, {3, 2, 75}, {5, 4, 37}, {8, 8, 18}, {20, 8, 18}};
    for (const auto& c : cases) {
        WebSession s;
        ASSERT_FALSE(s.chooseBuiltin(1));
        ASSERT_FALSE(s.chooseTape("t.tape", "~5\n"));
        ASSERT_TRUE(s.watch(c.asked));
        EXPECT_EQ(s.speed(), c.speed) << c.asked;
        EXPECT_EQ(s.periodMs(), c.periodMs) << c.asked;
    }
}

TEST(WebSession, PauseStopsTheTimerWithoutTouchingTheWorldsMessage) {
    WebSession s;
    s.setEnglish(false);
    ASSERT_FALSE(s.chooseBuiltin(1));
    ASSERT_TRUE(s.play());
    s.key(vkPause, false, false, false);
    EXPECT_EQ(s.world().phase, phase_pause);
    EXPECT_FALSE(s.timerOn());
    EXPECT_TRUE(s.paused());
    EXPECT_EQ(s.panel(), "П А У З А");
    EXPECT_FALSE(s.host().message);
    s.key(vkRight, false, false, false);   // no move in the pause
    // playeracted 0 shows the arrow never reached the world.
    EXPECT_EQ(s.world().playeracted, 0);
    s.key(vkPause, false, false, false);
    EXPECT_EQ(s.world().phase, phase_play);
    EXPECT_TRUE(s.timerOn());
    EXPECT_FALSE(s.panel());
}

TEST(WebSession, WatchingKeysPauseAndChangeTheSpeedOnly) {
    WebSession s;
    ASSERT_FALSE(s.chooseLevelFile("level1.bmp", levelBytes(smallLevel)));
    ASSERT_FALSE(s.chooseTape("t.tape", "~5\n"));
    ASSERT_TRUE(s.watch(1));
    const struct {
        int vk;
        int speed;
    } steps[] = {{vkPlus, 2}, {vkPlus, 4}, {vkPlus, 8}, {vkPlus, 8}, {vkMinus, 4}, {vkRight, 4}, {vkMinus, 2}};
    for (const auto& step : steps) {
        s.key(step.vk, false, false, false);
        EXPECT_EQ(s.speed(), step.speed);
    }
    EXPECT_EQ(s.world().playerx, 1);   // the arrow did not reach the world
    runToEnd(s);
    EXPECT_FALSE(s.won());
    // The mid-end's own word comes after the state, which stays the tool's.
    EXPECT_EQ(s.panel(), "The tape has ended without a win");
    // "-" is the world's message line in the dump while the panel shows the session's own text.
    EXPECT_NE(s.dump().find("\nmessage -\n"), std::string::npos);
    EXPECT_EQ(s.dump(), toolDump("~5\n", 0, smallLevel));
}

TEST(WebSession, TheCamerasRecentringRestartsTheTimersPeriod) {
    std::vector<std::string> rows = {std::string(60, '#')};
    // A 60-column level with the player in column 6.
    rows.push_back("#" + std::string(5, '.') + "@" + std::string(10, '.') + "*" + std::string(42, '.') + "#");
    WebSession s;
    ASSERT_FALSE(s.chooseLevelFile("wide.bmp", levelBytes(rows)));
    ASSERT_TRUE(s.play());
    const std::uint64_t started = s.timerStarts();
    s.key(vkRight, false, false, false);   // onto column 7
    // timerStarts counts restarts of the timer; exactly one more shows the step restarted the
    // period.
    EXPECT_EQ(s.timerStarts(), started + 1);
    EXPECT_TRUE(s.timerOn());
}

TEST(WebSession, RefusalsAreTheDesktopsAndKeepWhatWasChosen) {
    WebSession s;
    ASSERT_FALSE(s.chooseBuiltin(3));
    // The BMP size limit is one byte past 64 MiB.
    EXPECT_EQ(s.chooseLevelFile("x.png", "\x89PNG\r\n\x1a\n" + std::string(64, '\0')), "x.png: not a BMP file");
    EXPECT_EQ(s.chooseLevelFile("big.bmp", std::string(64 * 1024 * 1024 + 1, 'B')),
              "big.bmp: cannot read the file: too large");
    EXPECT_EQ(s.chooseBuiltin(31), "built-in level \"31\" is not a number from 1 to 30");
    // The failed choices leave built-in level 3 chosen.
    EXPECT_EQ(s.builtinNumber(), 3u);
    ASSERT_FALSE(s.chooseTape("good.tape", "R\n"));
    EXPECT_EQ(s.chooseTape("t.tape", "R\nX\n"), "t.tape: line 2: unknown event \"X\"");
    EXPECT_EQ(s.chooseTape("t.tape", "~2000000\n"), "t.tape: longer than 1000000 ticks");
    EXPECT_EQ(s.chooseTape("t.tape", std::string(16 * 1024 * 1024 + 1, '\n')), "t.tape: larger than 16777216 bytes");
    // The refused tapes leave good.tape as the chosen tape.
    EXPECT_EQ(s.tapeName(), "good.tape");
}

TEST(WebSession, AWonBuiltinLevelGoesOnToTheNextWithTheCountsItLeft) {
    const std::string tape = fileText(std::string(LEVEL_SOURCES) + "/level08.tape");
    WebSession s;
    ASSERT_FALSE(s.chooseBuiltin(8));
    ASSERT_FALSE(s.chooseTape("level08.tape", tape));
    ASSERT_TRUE(s.watch(1));
    runToEnd(s);
    ASSERT_TRUE(s.won());
    // Play it by its tape's keys to the win, then Enter.
    WebSession p;
    ASSERT_FALSE(p.chooseBuiltin(8));
    ASSERT_TRUE(p.play());
    const Tape parsed = std::get<Tape>(parseTape(tape));
    // Each tape step is replayed as its key events followed by its number of periods, stopping as
    // soon as the run ends.
    for (std::size_t step = 0; step < parsed.steps() && !p.ended(); ++step) {
        for (const TapeEvent& e : parsed.events(step)) p.key(e.vk, e.shift, e.ctrl, false);
        for (std::uint32_t k = 0; k < parsed.ticks(step) && !p.ended(); ++k) p.timerPeriod();
    }
    ASSERT_TRUE(p.won());
    EXPECT_EQ(p.dump(), s.dump());
    const std::int32_t lives = p.world().lives, bombs = p.world().bombs;
    p.key(vkEnter, false, false, false);
    // Enter after a won built-in level moves to level 9, carrying the lives and bombs left, as the
    // next checks show.
    EXPECT_EQ(p.builtinNumber(), 9u);
    EXPECT_EQ(p.world().phase, phase_play);
    EXPECT_EQ(p.world().lives, lives);
    EXPECT_EQ(p.world().bombs, bombs);
    // A death there starts it again with the counts it was started with.
    p.key(84, false, false, false);   // T
    for (int i = 0; i < 3 && !p.ended(); ++i) p.timerPeriod();
    ASSERT_TRUE(p.ended());
    EXPECT_EQ(p.world().lives, lives - 1);
    // The new tape's header names the counts level 9 was entered with and --builtin 9.
    EXPECT_EQ(p.runTape().rfind("T  # ./tarnholt-replay --lives " + std::to_string(lives) + " --bombs " +
                                    std::to_string(bombs) + " --builtin 9 level9.tape\n", 0),
              0u)
        << p.runTape();
    p.key(vkEnter, false, false, false);
    EXPECT_EQ(p.builtinNumber(), 9u);
    EXPECT_EQ(p.world().phase, phase_play);
    EXPECT_EQ(p.world().lives, lives);
    EXPECT_EQ(p.world().bombs, bombs);
    EXPECT_EQ(p.runTapeName(), "level9.tape");
}

}  // namespace
