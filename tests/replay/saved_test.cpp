// tarnholt-replay --saved: a saved game continued from its file, as the
// game's Load starts it, then the tape.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bmpcodec.h"
#include "fixture.h"
#include "savedgame.h"
#include "toolrun.h"

namespace fs = std::filesystem;

namespace {


// A game folder in scratch space: save/ and levels/ side by side.
class SavedReplay : public ::testing::Test {
protected:
    // Each test gets a folder named by process id and test name. save/ and levels/ sit side by
    // side because the tool looks for levels in ../levels from the save file.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tarnholt-saved-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "save");
        fs::create_directories(dir_ / "levels");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::string save(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (dir_ / "save" / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return path;
    }
    // Writes a 3 x 3 level as a 24-bit BMP into levels/; ASSERT_TRUE here only leaves this helper.
    void level(const std::string& name) {
        Bitmap b = levelPicture({"###", "#@#", "###"});
        b.format().bitsPerPixel = 24;
        ASSERT_TRUE(writeBmpFile(b, (dir_ / "levels" / name).string()));
    }
    std::string tape(const std::string& text) {
        const std::string path = (dir_ / "t.tape").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // No folder is passed, so the tool runs in the current working directory; its stderr is kept
    // in dir_.
    ToolResult run(const std::string& args) { return runReplayTool(args, dir_); }

    fs::path dir_;
};

// External level 3: the player beside the last diamond, a yellow enemy
// heading left in a closed room, a pending explosion far off.
SavedGame nearlyWon() {
    // internallevels 0 means level files on disk, so winning level 3 makes the tool look for
    // level4.bmp.
    SavedGame g;
    g.internallevels = 0;
    g.levelnumber = 3;
    g.lives = 2;
    g.bombs = 9;
    g.kinds.fill(8);  // rwall
    g.smoke.fill(6);
    g.kinds[std::size_t(cellIndex(1, 1))] = 1;
    g.kinds[std::size_t(cellIndex(2, 1))] = 7;
    g.kinds[std::size_t(cellIndex(10, 10))] = 3;
    g.motion[std::size_t(cellIndex(10, 10))] = 4;
    g.blast1[std::size_t(cellIndex(20, 20))] = 1;
    return g;
}

// Returns the line starting with key and a space, without its newline, or "" if there is none; the
// first line never matches. Example: "tick 0\nlives 2\n" with key lives gives "lives 2".
std::string line(const std::string& dump, const std::string& key) {
    const std::size_t at = dump.find("\n" + key + " ");
    if (at == std::string::npos) return "";
    return dump.substr(at + 1, dump.find('\n', at + 1) - at - 1);
}

TEST_F(SavedReplay, StartsFromTheFileAndPlaysTheTape) {
    const std::string file = save("g.hvk", encodeSavedGame(nearlyWon()));
    ToolResult r = run("--trace --saved " + file);
    // With no tape nothing is played and nothing is won, so it exits 1 as a run-out tape does,
    // with one tick 0 dump.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "tick 0");
    EXPECT_EQ(line(r.out, "lives"), "lives 2");
    EXPECT_EQ(line(r.out, "bombs"), "bombs 9");
    EXPECT_EQ(line(r.out, "yellow"), "yellow 1");
    EXPECT_EQ(line(r.out, "player"), "player 1 1");
    // The enemy keeps its saved heading (4) instead of the level start's 8.
    const std::size_t motion = r.out.find("\nmotion\n");
    ASSERT_NE(motion, std::string::npos);
    // Skips the 8 characters of "\nmotion\n"; the 11 reads below leave row y = 10 in row.
    std::istringstream rows(r.out.substr(motion + 8));
    std::string row;
    for (int y = 0; y <= 10; ++y) std::getline(rows, row);
    EXPECT_EQ(row[10], '4');

    // The level files are looked for in ../levels beside the save folder.
    SavedGame lastDiamond = nearlyWon();
    // The enemy cell gets the surrounding kind; with this game one R step exits 0.
    lastDiamond.kinds[std::size_t(cellIndex(10, 10))] = 8;
    const std::string win = save("win.hvk", encodeSavedGame(lastDiamond));
    // No level4.bmp exists yet, so the message says all levels are passed.
    r = run("--saved " + win + " " + tape("R\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(line(r.out, "message"), "message Congratulations! You have passed all levels");
    level("level4.bmp");
    r = run("--saved " + win + " " + tape("R\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(line(r.out, "message"), "message You have passed level 3 !!!");
}

TEST_F(SavedReplay, BadFilesExitTwoNamingTheFile) {
    std::vector<std::uint8_t> cut = encodeSavedGame(nearlyWon());
    cut.resize(5000);
    // A whole game followed by more than the limit allows: refused unread.
    std::vector<std::uint8_t> huge = encodeSavedGame(nearlyWon());
    // Padded with line feeds, which the reader skips, to one byte past maxSavedGameBytes, so only
    // the size refuses it.
    huge.resize(maxSavedGameBytes + 1, 10);
    const std::string zero = (dir_ / "save" / "zero.hvk").string();
    // The link is followed: /dev/zero behind it is a device, not a regular file.
    fs::create_symlink("/dev/zero", zero);
    const std::pair<std::string, std::string> files[] = {
        {save("cut.hvk", cut), "ends after"},
        {save("empty.hvk", {}), "ends after"},
        {(dir_ / "save" / "none.hvk").string(), "cannot be read"},
        {(dir_ / "save").string(), "not a regular file"},
        {zero, "not a regular file"},
        {save("huge.hvk", huge), "larger than 1048576 bytes"},
    };
    // Each exits 2 with empty stdout; stderr names the path, then ": ", then the reason.
    for (const auto& [f, why] : files) {
        const ToolResult r = run("--saved " + f);
        EXPECT_EQ(r.status, 2) << f;
        EXPECT_EQ(r.out, "") << f;
        EXPECT_NE(r.err.find(f + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
    }
    EXPECT_EQ(run("--saved").status, 2);
}

}  // namespace
