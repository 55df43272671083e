// tarnholt-replay --check DIR: one row per level file of the folder with what
// its tape proves, and the exit status of the whole folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bmpcodec.h"
#include "fixture.h"
#include "toolrun.h"

namespace fs = std::filesystem;

namespace {

class Check : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tarnholt-check-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The diamond two cells right of the player.
    void level(const std::string& name) {
        Bitmap b = levelPicture({"#####", "#@.*#", "#####"});
        b.format().bitsPerPixel = 24;
        ASSERT_TRUE(writeBmpFile(b, (dir_ / name).string()));
    }
    void file(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    fs::path dir_;
};

TEST_F(Check, AWinningALosingAndAMissingTape) {
    level("level1.bmp");
    file("level1.tape", "\nR\nR\n");
    level("level2.bmp");
    file("level2.tape", "L\n");
    level("level10.bmp");   // sorted by number, not by name
    level("level02.bmp");   // not a level name: left out
    file("notes.tape", "R\n");
    const ToolResult r = runReplayTool("--check " + dir_.string(), dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "level        proof\n"
              "level1.bmp   wins in 2 ticks\n"
              "level2.bmp   does not win\n"
              "level10.bmp  no tape\n");
}

TEST_F(Check, EveryPresentTapeWinning) {
    level("level1.bmp");
    file("level1.tape", "R\nR\n");
    level("level2.bmp");
    const ToolResult r = runReplayTool("--check " + dir_.string(), dir_);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "level       proof\nlevel1.bmp  wins in 1 ticks\nlevel2.bmp  no tape\n");
}

TEST_F(Check, BadInput) {
    const struct {
        std::string args;
        const char* err;
    } cases[] = {
        {"--check " + dir_.string(), "no levelN.bmp in it"},
        {"--check " + (dir_ / "missing").string(), "not a folder"},
        {"--check", "usage"},
        {"--check a b", "usage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolResult r = runReplayTool(c.args, dir_);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

}  // namespace
