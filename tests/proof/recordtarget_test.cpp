// Where a run of a level may keep its tape, known before the run starts: never
// another level's proof, never what is no tape, never in a missing folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "recordtarget.h"

namespace fs = std::filesystem;

namespace {

// A game folder is built under the temporary directory with two levels, their proofs and several
// odd tapes. Each case then asks whether a run of level 1 may be recorded at a given path.
TEST(RecordTarget, RefusesWhatARunOfThisLevelMustNotReplace) {
    const fs::path game = fs::temp_directory_path() / ("tarnholt-recordtarget-" + std::to_string(::getpid()));
    fs::remove_all(game);
    fs::create_directories(game / "levels");
    const auto put = [&](const std::string& name, const std::string& text) {
        std::ofstream(game / name, std::ios::binary) << text;
    };
    // The replay command in the first line's comment names the level a tape proves; here it is
    // level 2, which level 1 must not replace.
    const std::string proofOf2 = "R  # tarnholt-replay --lives 3 --bombs 5 levels/level2.bmp levels/level2.tape\nR\n";
    put("levels/level1.bmp", "BM");
    put("levels/level2.bmp", "BM");
    put("levels/level2.tape", proofOf2);
    put("levels/level1.tape", "R  # tarnholt-replay --lives 3 --bombs 5 levels/level1.bmp levels/level1.tape\nR\n");
    // A tape whose comment names no level is allowed to be replaced.
    put("levels/hand.tape", "# my own notes\nR\n");
    // The level is named in quotes after a ./ prefixed command and is still found to be level 1,
    // so this tape is allowed.
    put("levels/quoted.tape", "R  # ./tarnholt-replay 'levels/level1.bmp' x.tape\nR\n");
    put("levels/builtin.tape", "R  # tarnholt-replay --builtin 4\nR\n");
    // The length is given so that the two NUL bytes are written; a plain literal would stop at the
    // first one.
    put("levels/picture.tape", std::string("BM\0\0", 4));
    const std::string level1 = (game / "levels/level1.bmp").string();
    const struct {
        const char* name;
        std::string tape;
        std::string problem;   // its start; empty: may be kept
    } cases[] = {
        {"nothing there yet", "levels/new.tape", ""},
        {"the level's own proof", "levels/level1.tape", ""},
        {"a hand-written tape naming no level", "levels/hand.tape", ""},
        {"its own level named in quotes", "levels/quoted.tape", ""},
        {"another level's proof", "levels/level2.tape", "the tape there proves another level, levels/level2.bmp"},
        {"a built-in level's proof", "levels/builtin.tape", "the tape there proves built-in level 4"},
        {"a picture named as a tape", "levels/picture.tape", "the file there is not a tape"},
        {"a name that is no tape's", "levels/level1.bmp", "its name does not end in .tape"},
        {"a missing folder", "nowhere/run.tape", "its folder "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All paths here are absolute under the game folder, which is passed as the third
        // argument.
        const std::string problem = recordTargetProblem((game / c.tape).string(), level1, game.string());
        // Only the start of the problem is compared, as the text goes on with details such as the
        // folder's name.
        if (c.problem.empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << problem;
    }
    // Named as from the current folder, as a hand-made command may.
    const fs::path before = fs::current_path();
    // With the current folder moved into the game folder, the relative names resolve from there
    // even though the third argument names an unrelated path. Level 2's proof is still refused.
    fs::current_path(game);
    EXPECT_EQ(recordTargetProblem("levels/level1.tape", "levels/level1.bmp", "/elsewhere"), "");
    EXPECT_NE(recordTargetProblem("levels/level2.tape", "levels/level1.bmp", "/elsewhere"), "");
    // The old current folder is restored before the game folder is removed, so the process does
    // not stay inside a deleted directory.
    fs::current_path(before);
    fs::remove_all(game);
}

}  // namespace
