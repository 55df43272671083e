// The game's command line: test play of a level file and a watched tape.

#include <gtest/gtest.h>

#include "playoptions.h"

namespace {

using Mode = PlayOptions::Mode;

TEST(PlayOptions, GoodCommandLines) {
    const struct {
        std::vector<std::string> args;
        Mode mode;
        const char* level;
        const char* tape;
        std::optional<std::int32_t> lives, bombs;
    } cases[] = {
        {{}, Mode::game, "", "", {}, {}},
        {{"--play", "a.bmp"}, Mode::play, "a.bmp", "", {}, {}},
        {{"--play", "a.bmp", "--lives", "1", "--bombs", "0", "--record", "t"}, Mode::play, "a.bmp", "t", 1, 0},
        {{"--play", "--record", "t", "a.bmp"}, Mode::play, "a.bmp", "t", {}, {}},
        {{"--watch", "a.bmp", "t.tape", "--bombs", "2147483647"}, Mode::watch, "a.bmp", "t.tape", {}, 2147483647},
    };
    for (const auto& c : cases) {
        const PlayOptionsResult r = parsePlayOptions(c.args);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.options.mode, c.mode);
        EXPECT_EQ(r.options.level, c.level);
        EXPECT_EQ(r.options.tape, c.tape);
        EXPECT_EQ(r.options.lives, c.lives);
        EXPECT_EQ(r.options.bombs, c.bombs);
    }
}

TEST(PlayOptions, BadCommandLinesSayWhyInOneLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"level.bmp"},
        {"--play"},
        {"--play", "a.bmp", "b.bmp"},
        {"--watch", "a.bmp"},
        {"--play", "a.bmp", "--lives"},
        {"--play", "a.bmp", "--lives", "-1"},
        {"--play", "a.bmp", "--lives", "2147483648"},
        {"--play", "a.bmp", "--bombs", "1", "--bombs", "2"},
        {"--watch", "a.bmp", "t", "--record", "r"},
        {"--play", "a.bmp", "--record", "r", "--record", "s"},
        {"--play", "a.bmp", "--speed", "2"},
    };
    for (const auto& args : cases) {
        const PlayOptionsResult r = parsePlayOptions(args);
        EXPECT_NE(r.error, "") << args.size();
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(PlayOptions, TheProofGoesBesideTheLevelUnlessRecordNamesIt) {
    EXPECT_EQ(proofPathOf(parsePlayOptions({"--play", "dir/my.level.bmp"}).options), "dir/my.level.tape");
    EXPECT_EQ(proofPathOf(parsePlayOptions({"--play", "x.bmp", "--record", "/tmp/t"}).options), "/tmp/t");
}

}  // namespace
