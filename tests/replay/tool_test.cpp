// Whole runs of the tarnholt-replay program on level files in a scratch folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bmpcodec.h"
#include "builtinlevels.h"
#include "fixture.h"
#include "toolrun.h"

namespace fs = std::filesystem;

namespace {


// Each test runs the tool on files written straight into a folder named by process id and test
// name, so a level and its successor lie side by side.
class Tool : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tarnholt-replay-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // EXPECT_TRUE lets the test go on with the path even if the write failed.
    std::string level(const std::string& name, const std::vector<std::string>& rows) {
        const std::string path = (dir_ / name).string();
        Bitmap b = levelPicture(rows);
        b.format().bitsPerPixel = 24;
        EXPECT_TRUE(writeBmpFile(b, path));
        return path;
    }
    // Binary mode keeps the text byte for byte, so \r and line counts reach the parser as written.
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    ToolResult run(const std::string& args) { return runReplayTool(args, dir_); }

    fs::path dir_;
};

const std::vector<std::string> twoDiamonds = {"######", "#@** #", "######"};

TEST_F(Tool, AWonLevelExitsZeroAndNamesTheNextLevel) {
    const std::string lv = level("level3.bmp", twoDiamonds);
    const std::string tape = file("win.tape", "R\nR # the second diamond\n\n");
    ToolResult r = run(lv + " " + tape);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The run stops at the win, before the rest of the three-tick tape, so the dump is tick 1.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "tick 1");
    EXPECT_NE(r.out.find("\nmessage Congratulations! You have passed all levels\n"), std::string::npos);
    // With level4.bmp beside level3.bmp the next level exists, and the message names level 3 as
    // passed instead of all levels.
    level("level4.bmp", twoDiamonds);
    r = run(lv + " " + tape);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\nmessage You have passed level 3 !!!\n"), std::string::npos);
}

TEST_F(Tool, AnyOtherNameIsLevelOne) {
    // cave.bmp counts as level 1, so level2.bmp is the next level the tool looks for.
    const std::string lv = level("cave.bmp", twoDiamonds);
    level("level2.bmp", twoDiamonds);
    const ToolResult r = run(lv + " " + file("t", "eR\n\nR\neR\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\nmessage You have passed level 1 !!!\n"), std::string::npos);
}

TEST_F(Tool, ATapeThatRunsOutExitsOne) {
    const std::string lv = level("level1.bmp", twoDiamonds);
    // One R tick plus ~5 gives 6 ticks; a tape that ends before a win exits 1.
    ToolResult r = run(lv + " " + file("t", "R\n~5\n"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "tick 6");
    r = run(lv);  // no tape: no tick
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "tick 0");
    EXPECT_NE(r.out.find("\nphase phase_play\n"), std::string::npos);
}

TEST_F(Tool, LivesAndBombsStartAContinuingGame) {
    // The box lies beyond the bomb's place: from 0 bombs the first drop is
    // refused, the second one after the box is taken goes in.
    const std::string lv = level("level1.bmp", {"#######", "#@ x *#", "#.....#", "#######"});
    const std::string tape = file("t", "bD\nR\nR\nbD\n");
    struct Case {
        std::string options;
        std::string counts;  // in the final dump
    } cases[] = {
        {"", "\nlives 3\nbombs 8\n"},
        {"--lives 1 --bombs 0", "\nlives 1\nbombs 4\n"},
        {"--bombs 0 --trace --lives 1", "\nlives 1\nbombs 4\n"},
        {"--lives 0 --bombs 1000000000", "\nlives 0\nbombs 1000000003\n"},
    };
    // The bombs work out with the box worth 5. The default goes 5 - 1 + 5 - 1 = 8. From 0 the
    // first drop is refused, so 0 + 5 - 1 = 4. From 1000000000 the count ends at 1000000003. The
    // options may come in any order before the files, --trace included.
    for (const Case& c : cases) {
        const ToolResult r = run(c.options + " " + lv + " " + tape);
        EXPECT_EQ(r.status, 1) << c.options;
        // rfind checks the last dump, which with --trace follows many others.
        EXPECT_NE(r.out.rfind(c.counts), std::string::npos) << c.options;
    }
    // Only the bomb dropped from 5 stands below the start.
    EXPECT_NE(run("--bombs 0 " + lv + " " + tape).out.find("\n#..b..#"), std::string::npos);
    // With the default bombs both drops land, at x = 1 and x = 3 of the row below.
    EXPECT_NE(run(lv + " " + tape).out.find("\n#b.b..#"), std::string::npos);
}

TEST_F(Tool, TraceDumpsTheStartAndEveryTick) {
    const std::string lv = level("level1.bmp", twoDiamonds);
    // An empty line and ~3 make 4 ticks; with --trace the start dump plus one per tick gives 5,
    // each ending in "end".
    const ToolResult r = run("--trace " + lv + " " + file("t", "\n~3\n"));
    EXPECT_EQ(r.status, 1);
    std::size_t dumps = 0;
    // p is advanced past each match so the next search starts after it.
    for (std::size_t p = 0; (p = r.out.find("\nend\n", p)) != std::string::npos; ++p) ++dumps;
    EXPECT_EQ(dumps, 5u);
    EXPECT_EQ(r.out.rfind("tick 0\n", 0), 0u);
}

TEST_F(Tool, BadInputExitsTwoWithNothingOnStdout) {
    const std::string lv = level("level1.bmp", twoDiamonds);
    struct Case {
        std::string args;
        std::string errPart;
    } cases[] = {
        {lv + " " + file("bad.tape", "R\n\nQ\n"), "bad.tape: line 3: "},
        {file("level2.bmp", "not a picture") + " " + file("ok.tape", "R\n"), "level2.bmp"},
        {(dir_ / "missing.bmp").string(), "missing.bmp"},
        {lv + " " + (dir_ / "missing.tape").string(), "missing.tape"},
        {"--lives -1 " + lv, "--lives \"-1\""},
        {"--bombs x " + lv, "--bombs \"x\""},
        {"--bombs 2147483648 " + lv, "2147483648"},
        {"--lives", "usage"},
        {"--lives 1 --lives 2 " + lv, "usage"},
        {"--trace --trace " + lv, "usage"},
        {"--bombs 0 --saved " + file("any.hvk", ""), "usage"},
        {lv + " --lives 1", "--lives"},
        {"--builtin 31", "31"},
        {"--builtin 0", "0"},
        {"--builtin x", "x"},
        {"", "usage"},
        {lv + " a b", "usage"},
        // Beyond the limits every program keeps: refused before a tick runs.
        {lv + " " + file("long.tape", "R\n~1000000000\n"), "long.tape: longer than 1000000 ticks"},
        {lv + " " + file("large.tape", std::string((16u << 20) + 1, '\n')), "large.tape: larger than 16777216 bytes"},
        {lv + " " + dir_.string(), ": not a regular file"},
        {lv + " /dev/zero", "/dev/zero: not a regular file"},
    };
    // Every case is refused before any output: exit 2, empty stdout, and stderr holding the
    // expected part. ~1000000000 parses but exceeds the tool's 1000000 ticks, and 16 MiB + 1 bytes
    // of tape is too large. --lives and --bombs may neither follow the files nor go with --saved.
    for (const Case& c : cases) {
        const ToolResult r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.args << " -> " << r.err;
    }
}

// The usage and the version go to standard output, wherever they are asked
// for on the line.
TEST_F(Tool, HelpAndVersionAnswerOnStandardOutput) {
    struct Case {
        std::string args;
        int status;
        std::string outPart;
    } cases[] = {
        {"--help", 0, "usage: tarnholt-replay [--trace]"},
        {"-h", 0, "usage: tarnholt-replay [--trace]"},
        {"--version", 0, "tarnholt-replay 7.0\n"},
        // Anywhere on the line, the first one given answers.
        {"--help --version", 0, "usage: tarnholt-replay [--trace]"},
        {"--version -h", 0, "tarnholt-replay 7.0\n"},
        {"--trace --help", 0, "usage: tarnholt-replay [--trace]"},
        {"missing.bmp missing.tape -h", 0, "usage: tarnholt-replay [--trace]"},
        {"--check missing --version", 0, "tarnholt-replay 7.0\n"},
        {"-x", 2, ""},
    };
    // Help and version answer wherever they stand, even beside missing files or other options; an
    // unknown -x still exits 2.
    for (const Case& c : cases) {
        const ToolResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.out.find(c.outPart), std::string::npos) << c.args << " -> " << r.out;
        // Success must leave stderr empty and failure must leave stdout empty, since the empty
        // outPart always matches.
        if (c.status == 0) {
            EXPECT_EQ(r.err, "") << c.args;
        } else {
            EXPECT_EQ(r.out, "") << c.args;
        }
    }
}

TEST_F(Tool, BuiltinLevels) {
    const ToolResult r = run("--builtin 1");
    // The expectation follows whichever built-in table is compiled in. With none the tool exits 2
    // with a notice; otherwise level 1 plays with no tape and exits 1 at tick 0.
    if (builtinLevel(1) == nullptr) {
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("no built-in levels yet"), std::string::npos);
        EXPECT_EQ(r.out, "");
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "tick 0");
    }
}

}  // namespace
