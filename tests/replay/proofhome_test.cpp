// A kept proof is portable: the command on its first line names the level
// and the tape as from the game's folder, and run there it replays the win.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bmpcodec.h"
#include "fixture.h"
#include "keepproof.h"
#include "proofcommand.h"
#include "toolrun.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a folder named by process id, with game_ inside it. Levels are placed either
// under game_ or in a folder beside it.
class ProofHome : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tarnholt-proofhome-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(game_ = dir_ / "game");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_, game_;
};

// Each case writes a level and builds its command with paths relative to game_. It keeps the proof
// and reads back the tape's first line. That line must hold only the relative paths, never dir_,
// and its arguments must make the tool exit with status 0.
TEST_F(ProofHome, TheFirstLinesCommandReplaysFromTheGamesFolder) {
    const struct {
        const char* name;
        fs::path folder;       // the level's
        const char* named;     // the level as the command names it
    } cases[] = {
        {"the game's levels folder", "game/levels", "levels/level1.bmp"},
        {"a folder of the designer's own", "mine", "../mine/level1.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(dir_ / c.folder);
        const fs::path levelPath = dir_ / c.folder / "level1.bmp", tapePath = dir_ / c.folder / "level1.tape";
        Bitmap level = levelPicture({"#####", "#@.*#", "#####"});
        level.format().bitsPerPixel = 24;
        ASSERT_TRUE(writeBmpFile(level, levelPath.string()));

        // The folder is given with a trailing "/". pathFromFolder treats "/g" and "/g/" alike.
        const ReplayCommand command = proofCommand(levelPath.string(), tapePath.string(), {2, 1}, game_.string() + "/");
        const KeepResult kept =
            keepProof(level, levelPath.string(), tapePath.string(), withReplayCommand("R\nR\n", command));
        ASSERT_EQ(kept.outcome, KeepResult::Outcome::written) << kept.error;

        std::ifstream in(tapePath);
        std::string first;
        std::getline(in, first);
        // The tape is named as the level with its extension swapped: "../mine/level1.bmp" gives
        // "../mine/level1.tape".
        EXPECT_EQ(first, std::string("R  # ./tarnholt-replay --lives 2 --bombs 1 ") + c.named + " " +
                             fs::path(c.named).replace_extension(".tape").string());
        EXPECT_EQ(first.find(dir_.string()), std::string::npos);   // no one's home folder

        const std::string tool = "# ./tarnholt-replay ";
        // Everything after the tool's name on the first line is passed as the arguments, exactly
        // as a person copying the line would run it.
        const ToolResult r = runReplayTool(first.substr(first.find(tool) + tool.size()), dir_, game_);
        EXPECT_EQ(r.status, 0) << r.err;
    }
}

// Paths are made relative after "." and ".." are folded. A path outside the folder climbs with
// "..": /home/someone/mine/level1.bmp seen from /g/ gives ../home/someone/mine/level1.bmp.
TEST(ProofCommand, PathsAsFromTheGamesFolder) {
    const struct {
        const char* path;
        const char* folder;
        const char* seen;
    } cases[] = {
        {"/g/levels/level1.bmp", "/g/", "levels/level1.bmp"},
        {"/g/levels/level1.bmp", "/g", "levels/level1.bmp"},
        {"/g/./levels/../levels/level1.bmp", "/g/", "levels/level1.bmp"},
        {"/home/someone/mine/level1.bmp", "/g/", "../home/someone/mine/level1.bmp"},
        {"/g/level1.bmp", "/g/", "level1.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(pathFromFolder(c.path, c.folder), c.seen) << c.path << " from " << c.folder;
}

}  // namespace
