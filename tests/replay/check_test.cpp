// tarnholt-replay --check DIR: one row per level file of the folder with what
// its tape proves, rows for what the game would not play as the folder lies,
// and the exit status of the whole folder.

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
    level("level3.bmp");
    level("level4.bmp");   // sorted by number, not by name
    file("notes.tape", "R\n");
    file("notes.bmp", "");
    const ToolResult r = runReplayTool("--check " + dir_.string(), dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "level       proof\n"
              "level1.bmp  wins in 2 ticks\n"
              "level2.bmp  does not win\n"
              "level3.bmp  no tape\n"
              "level4.bmp  no tape\n");
}

TEST_F(Check, WhatTheGameWouldNotPlayHasARowToo) {
    level("level1.bmp");
    file("level1.tape", "R\nR\n");
    level("level01.bmp");                                 // leading zero
    level("level1.BMP");                                  // upper case
    fs::create_directory(dir_ / "level2.bmp");           // a folder: the game stops before it
    file("level3.bmp", "no picture");                     // unreadable, no tape
    level("level5.bmp");                                  // after the gap at 4
    file("level5.tape", "R\nR\n");
    const ToolResult r = runReplayTool("--check " + dir_.string(), dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    const std::string out = r.out;
    const auto rowOf = [&](const std::string& name) {
        const auto at = out.find("\n" + name + " ");
        return at == std::string::npos ? std::string() : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
    };
    EXPECT_NE(rowOf("level01.bmp").find("skipped: not a name the game reads"), std::string::npos) << out;
    EXPECT_NE(rowOf("level1.BMP").find("skipped: not a name the game reads"), std::string::npos) << out;
    EXPECT_NE(rowOf("level1.bmp").find("wins in 1 tick"), std::string::npos) << out;
    EXPECT_NE(rowOf("level2.bmp").find("skipped: a folder, not a level; the game stops here"), std::string::npos) << out;
    EXPECT_NE(rowOf("level3.bmp").find("does not win (the level cannot be read"), std::string::npos) << out;
    EXPECT_EQ(rowOf("level4.bmp"), "");   // the first gap only: the folder
    EXPECT_NE(rowOf("level5.bmp").find("wins in 1 tick"), std::string::npos) << out;
    // In the order of the numbers, after the names skipped.
    EXPECT_LT(out.find("level1.BMP"), out.find("level1.bmp "));
    EXPECT_LT(out.find("level3.bmp"), out.find("level5.bmp"));
}

TEST_F(Check, TheFirstGapInTheNumberingIsARow) {
    level("level1.bmp");
    level("level3.bmp");
    level("level5.bmp");
    const ToolResult r = runReplayTool("--check " + dir_.string(), dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "level       proof\n"
              "level1.bmp  no tape\n"
              "level2.bmp  missing: the game stops here\n"
              "level3.bmp  no tape\n"
              "level5.bmp  no tape\n");
}

TEST_F(Check, TapesBeyondTheLimitsAreJudgedAtOnce) {
    // A billion ticks is never run: the tick count is known as the line is read.
    level("level1.bmp");
    file("level1.tape", "~1000000000\nR\nR\n");
    level("level2.bmp");
    std::ofstream(dir_ / "level2.tape", std::ios::binary) << std::string((16u << 20) + 1, '\n');
    const ToolResult r = runReplayTool("--check " + dir_.string(), dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "level       proof\n"
              "level1.bmp  does not win (longer than 1000000 ticks)\n"
              "level2.bmp  does not win (larger than 16777216 bytes)\n");
}

TEST_F(Check, EveryPresentTapeWinning) {
    level("level1.bmp");
    file("level1.tape", "R\nR\n");
    level("level2.bmp");
    const ToolResult r = runReplayTool("--check " + dir_.string(), dir_);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "level       proof\nlevel1.bmp  wins in 1 tick\nlevel2.bmp  no tape\n");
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
