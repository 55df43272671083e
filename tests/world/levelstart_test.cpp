/*
 * Tests World::startlevel: how a picture becomes the kind, motion, smoke and blast layers, the
 * counters and the player position. They also cover the caption and tiles it draws and what a
 * failed load leaves behind. Restoring from templevel and built-in levels from the host are
 * covered as other picture sources. Most tests use a Fixture and its layer accessors, while two
 * build a bare World on a RecordingHost to control loading directly.
 */
#include <gtest/gtest.h>

#include "cellkind.h"
#include "fixture.h"

namespace {

TEST(LevelStart, LayersAreColumnMajor) {
    // Both points fit index = x * 40 + y: 59 * 40 + 39 = 2399 and 1 * 40 + 0 = 40.
    EXPECT_EQ(cellIndex(59, 39), 2399);
    EXPECT_EQ(cellIndex(1, 0), 40);
}

TEST(LevelStart, ReadsKindsCountsAndDrawsEveryCell) {
    Fixture f({
        "##########",
        "#@.Y O*  #",
        "#ob*%xO+ #",
        "#*YOO  ..#",
        "##########",
    });
    const World& w = f.world;
    // Three '*' (one per inner row), two 'Y' and four 'O' (one in row 1, one in row 2, two in row
    // 3).
    EXPECT_EQ(w.diamonds, 3);
    EXPECT_EQ(w.yellow, 2);
    EXPECT_EQ(w.olive, 4);
    EXPECT_EQ(w.playerx, 1);
    EXPECT_EQ(w.playery, 1);
    EXPECT_EQ(w.phase, phase_play);
    EXPECT_TRUE(f.host.timerOn);
    EXPECT_EQ(w.levelnumber, 1u);
    EXPECT_EQ(w.restoring, 0);
    EXPECT_EQ(w.lives, 3);
    EXPECT_EQ(w.bombs, 5);
    EXPECT_EQ(f.host.captionEnglish, "Level 1");
    EXPECT_EQ(f.host.captionRussian, "Уровень 1");
    EXPECT_FALSE(f.host.message);
    // Enemies head up while their tiles face down.
    EXPECT_EQ(f.motion(3, 1), heading::up);
    EXPECT_EQ(f.motion(6, 2), heading::up);
    // A stone gets no heading.
    EXPECT_EQ(f.motion(1, 2), 0);  // stone
    // The smoke layer holds 6 after a start, here even on a border wall cell.
    EXPECT_EQ(f.smoke(4, 4), 6);
    struct Expect {
        int x, y;
        const char* tile;
    } table[] = {
        {0, 0, "15"}, {1, 1, "00"}, {2, 1, "05"}, {3, 1, "03"}, {4, 1, "56"}, {5, 1, "04"},
        {6, 1, "02"}, {1, 2, "35"}, {2, 2, "01"}, {4, 2, "25"}, {5, 2, "55"}, {7, 2, "43"},
    };
    for (const Expect& e : table) EXPECT_EQ(tileText(f.tile(e.x, e.y)), e.tile) << e.x << "," << e.y;
}

TEST(LevelStart, CountersAreRecountedWhateverTheyShowedBefore) {
    Fixture f({"#####", "#@**#", "#####"});
    // These values are set after the first start so the second start must recount from the picture
    // rather than adjust what is there.
    f.world.diamonds = 17;
    f.world.yellow = -4;
    f.world.olive = 9;
    f.world.startlevel(1);
    EXPECT_EQ(f.world.diamonds, 2);
    EXPECT_EQ(f.world.yellow, 0);
    EXPECT_EQ(f.world.olive, 0);
}

TEST(LevelStart, UnknownColourStaysEmptyAndIsNotDrawn) {
    // The '!' pixel matches no kind, so the cell stays empty and gets no tile while the ground
    // beside it is drawn.
    Fixture f({"#####", "#@!.#", "#####"});
    EXPECT_EQ(f.kind(2, 1), cell::empty);
    EXPECT_EQ(tileText(f.tile(2, 1)), "--");
    EXPECT_EQ(tileText(f.tile(3, 1)), "05");
}

TEST(LevelStart, SmallerPictureLeavesTheRestEmpty) {
    RecordingHost host;
    World w(host, 1024, 768);
    // A 3 x 2 bitmap, unlike levelPicture, adds no rwall padding; the cells it does not cover
    // become empty and undrawn.
    Bitmap small(3, 2);
    small.setPixel(1, 1, cell::colour(cell::player));
    small.setPixel(2, 0, cell::colour(cell::ground));
    // This loader answers every level number with the same picture.
    host.loadFile = [&](std::uint32_t) { return std::optional<Bitmap>(small); };
    w.startlevel(1);
    EXPECT_EQ(w.kindlayer[std::size_t(cellIndex(2, 0))], cell::ground);
    EXPECT_EQ(w.playerx, 1);
    EXPECT_EQ(w.kindlayer[std::size_t(cellIndex(10, 10))], cell::empty);
    EXPECT_EQ(host.tiles[std::size_t(cellIndex(10, 10))].col, -1);
    EXPECT_EQ(w.phase, phase_play);
}

TEST(LevelStart, LastLimePixelInScanOrderIsThePlayer) {
    // Scan runs x outer, y inner: (3, 1) comes after (2, 3).
    Fixture f({"#####", "#  @#", "#   #", "# @ #", "#####"});
    EXPECT_EQ(f.world.playerx, 3);
    EXPECT_EQ(f.world.playery, 1);
    // The earlier player pixel still stays a player cell in the kind layer.
    EXPECT_EQ(f.kind(2, 3), cell::player);
}

TEST(LevelStart, NoPlayerKeepsThePreviousCell) {
    Fixture f({"#####", "# @ #", "#####"});
    // The new picture has no player, so the position from the first start must survive.
    f.picture = levelPicture({"#####", "# * #", "#####"});
    f.world.startlevel(1);
    EXPECT_EQ(f.world.playerx, 2);
    EXPECT_EQ(f.world.playery, 1);
}

// A level to start, the file numbers reported as existing, and the expected message in both
// languages.
struct FailureCase {
    std::uint32_t level;
    std::vector<std::uint32_t> files;
    const char* english;
    const char* russian;
};

class LevelStartFailure : public ::testing::TestWithParam<FailureCase> {};

// A level file that cannot be loaded: timer stopped, phase_level_done, the
// layers cleared, the counters 0, the old drawing kept.
TEST_P(LevelStartFailure, AnnouncesAndStops) {
    const FailureCase& c = GetParam();
    Fixture f({"######", "#@*Y #", "######"});
    f.existingFiles = c.files;
    // Lives are set to 2 so the check below shows a failed start does not touch them.
    f.world.lives = 2;
    f.world.startlevel(c.level);
    EXPECT_FALSE(f.host.timerOn);
    EXPECT_EQ(f.world.phase, phase_level_done);
    // The level number is updated even though the level never started.
    EXPECT_EQ(f.world.levelnumber, c.level);
    ASSERT_TRUE(f.host.message);
    EXPECT_EQ(f.host.message->english, c.english);
    EXPECT_EQ(f.host.message->russian, c.russian);
    EXPECT_EQ(f.world.diamonds, 0);
    EXPECT_EQ(f.world.yellow, 0);
    EXPECT_EQ(f.kind(1, 1), cell::empty);
    EXPECT_EQ(f.smoke(1, 1), 6);
    EXPECT_EQ(tileText(f.tile(1, 1)), "00");  // the previous level's picture stays
    // The caption is also left from level 1.
    EXPECT_EQ(f.host.captionEnglish, "Level 1");
    EXPECT_EQ(f.world.lives, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelStartFailure,
    ::testing::Values(
        FailureCase{2, {}, "Congratulations! You have passed all levels", "Поздравляю! Вы прошли все уровни"},
        FailureCase{5, {6}, "The external level 5 is corrupt", "Внешний уровень 5 поврежден"},
        FailureCase{5, {4}, "Congratulations! You have passed all levels", "Поздравляю! Вы прошли все уровни"}));

TEST(LevelStart, RepeatResetsHeadingsSmokeAndPendingBlasts) {
    Fixture f({"######", "#@ Y.#", "######"});
    // Every layer is altered after the first start so the repeated start must reset each of them.
    f.motion(3, 1) = heading::left;
    f.smoke(2, 1) = 2;
    f.blast0(4, 1) = 1;
    f.blast1(4, 1) = 1;
    f.world.startlevel(1);
    EXPECT_EQ(f.motion(3, 1), heading::up);
    EXPECT_EQ(f.smoke(2, 1), 6);
    EXPECT_EQ(f.blast0(4, 1), 0);
    EXPECT_EQ(f.blast1(4, 1), 0);
}

TEST(LevelStart, RestoringKeepsTheSavedLayersAndPicture) {
    Fixture f({"######", "#@ Y.#", "######"});
    // What the saved-game loader leaves: a painted picture and four layers.
    f.world.templevel = levelPicture({"######", "#.@ O#", "######"});
    // Clearing all headings first means the only heading left is the one set next, so it can only
    // survive by being kept.
    f.world.motionlayer.fill(0);
    f.motion(4, 1) = heading::right;
    f.smoke(1, 1) = 3;
    f.blast1(1, 1) = 1;
    f.world.restoring = 1;
    f.world.startlevel(7);
    EXPECT_EQ(f.kind(4, 1), cell::oenemy);
    EXPECT_EQ(f.motion(4, 1), heading::right);
    EXPECT_EQ(f.smoke(1, 1), 3);
    EXPECT_EQ(f.blast1(1, 1), 1);
    EXPECT_EQ(f.world.playerx, 2);
    // The counters and the player come from templevel, not from the fixture's picture.
    EXPECT_EQ(f.world.olive, 1);
    EXPECT_EQ(f.world.yellow, 0);
    EXPECT_EQ(f.world.levelnumber, 7u);
    EXPECT_EQ(f.world.restoring, 0);
    EXPECT_EQ(f.world.phase, phase_play);
}

TEST(LevelStart, BuiltinLevelsComeFromTheHost) {
    RecordingHost host;
    World w(host, 1024, 768);
    const Bitmap level3 = levelPicture({"#####", "#@ *#", "#####"});
    host.builtin = [&](std::uint32_t n) { return n == 3 ? &level3 : nullptr; };
    // internallevels 1 sends startlevel to host.builtin instead of loadFile.
    w.internallevels = 1;
    w.startlevel(3);
    EXPECT_EQ(w.diamonds, 1);
    EXPECT_EQ(host.captionEnglish, "Level 3");
    // A number without a picture keeps the picture already read.
    w.startlevel(31);
    EXPECT_EQ(w.diamonds, 1);
    EXPECT_EQ(w.levelnumber, 31u);
    EXPECT_EQ(w.phase, phase_play);
}

}  // namespace
