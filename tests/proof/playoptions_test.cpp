// The game's command line: test play of a level file and a watched tape,
// help and version, and every option the program defines.

#include <gtest/gtest.h>

#include "playoptions.h"

namespace {

using Mode = PlayOptions::Mode;

// The options may come in any order around --play's level. --help wins over everything else on the
// line, even a bad value, and --version wins over an unknown option.
TEST(PlayOptions, GoodCommandLines) {
    const struct {
        std::vector<std::string> args;
        Mode mode;
        const char* level;
        const char* tape;
        // A count that is not given stays empty rather than becoming zero.
        std::optional<std::int32_t> lives, bombs;
        std::optional<int> scale;
    } cases[] = {
        {{}, Mode::game, "", "", {}, {}, {}},
        {{"--scale", "2"}, Mode::game, "", "", {}, {}, 2},
        {{"--play", "a.bmp"}, Mode::play, "a.bmp", "", {}, {}, {}},
        {{"--play", "a.bmp", "--lives", "1", "--bombs", "0", "--record", "t.tape"}, Mode::play, "a.bmp", "t.tape", 1, 0,
         {}},
        {{"--play", "--record", "t.tape", "a.bmp"}, Mode::play, "a.bmp", "t.tape", {}, {}, {}},
        {{"--lives", "2", "--play", "a.bmp", "--scale", "8"}, Mode::play, "a.bmp", "", 2, {}, 8},
        {{"--play", "a"}, Mode::play, "a", "", {}, {}, {}},
        {{"--watch", "a.bmp", "t.tape", "--bombs", "2147483647"}, Mode::watch, "a.bmp", "t.tape", {}, 2147483647, {}},
        {{"--watch", "a.bmp", "any name", "--scale", "1"}, Mode::watch, "a.bmp", "any name", {}, {}, 1},
        // Asked for anywhere on the line, whatever else is there.
        {{"--help"}, Mode::help, "", "", {}, {}, {}},
        {{"--play", "a.bmp", "--lives", "-1", "--help"}, Mode::help, "", "", {}, {}, {}},
        {{"--version"}, Mode::version, "", "", {}, {}, {}},
        {{"--unknown", "--version"}, Mode::version, "", "", {}, {}, {}},
        {{"--version", "--help"}, Mode::help, "", "", {}, {}, {}},
    };
    for (const auto& c : cases) {
        const PlayOptionsResult r = parsePlayOptions(c.args);
        // A label for failures, since the argument vector itself cannot be streamed: its first
        // argument, or "(none)" for an empty line.
        const std::string call = c.args.empty() ? std::string("(none)") : c.args[0] + " ...";
        EXPECT_EQ(r.error, "") << call;
        EXPECT_EQ(r.options.mode, c.mode) << call;
        EXPECT_EQ(r.options.level, c.level) << call;
        EXPECT_EQ(r.options.tape, c.tape) << call;
        EXPECT_EQ(r.options.lives, c.lives) << call;
        EXPECT_EQ(r.options.bombs, c.bombs) << call;
        EXPECT_EQ(r.options.scale, c.scale) << call;
    }
}

// Each message must contain the expected fragment and stay on one line.
TEST(PlayOptions, BadCommandLinesSayWhyInOneLine) {
    const struct {
        std::vector<std::string> args;
        const char* said;   // a part of the line
    } cases[] = {
        {{"level.bmp"}, "\"level.bmp\" is no option"},
        {{"-platform", "offscreen"}, "\"-platform\" is no option"},
        {{"--play"}, "--play takes one level file"},
        {{"--play", "a.bmp", "b.bmp"}, "--play takes one level file"},
        {{"--watch", "a.bmp"}, "--watch takes a level file and a tape"},
        {{"--play", "a.bmp", "--watch", "b.bmp", "t"}, "one at a time"},
        {{"--play", "a.bmp", "--play", "b.bmp"}, "--play is given twice"},
        {{"--play", "a.bmp", "--lives"}, "--lives needs N"},
        {{"--play", "a.bmp", "--lives", ""}, "--lives needs N"},
        {{"--play", "a.bmp", "--lives", "-1"}, "--lives \"-1\" is not a number from 0 to 2147483647"},
        {{"--play", "a.bmp", "--bombs", "-5"}, "--bombs \"-5\" is not a number"},
        {{"--play", "a.bmp", "--lives", "2147483648"}, "--lives \"2147483648\" is not a number"},
        {{"--play", "a.bmp", "--bombs", "1", "--bombs", "2"}, "--bombs is given twice"},
        {{"--lives", "3"}, "--lives goes with --play or --watch"},
        {{"--record"}, "--record needs TAPE.tape"},
        {{"--record", "t.tape"}, "--record goes with --play or --watch"},
        {{"--watch", "a.bmp", "t", "--record", "r.tape"}, "--record goes with --play only"},
        {{"--play", "a.bmp", "--record", "r.tape", "--record", "s.tape"}, "--record is given twice"},
        // Only a tape is ever written: a level named by mistake is refused.
        {{"--play", "levels/level1.bmp", "--record", "levels/level1.bmp"},
         "--record \"levels/level1.bmp\" is no .tape"},
        {{"--play", "a.bmp", "--record", "r"}, "is no .tape file"},
        {{"--play", "a.bmp", "--record", "r.tape.bmp"}, "is no .tape file"},
        {{"--play", "x.tape"}, "would replace the level itself"},
        {{"--play", "dir/x.tape", "--record", "dir/../dir/x.tape"}, "would replace the level itself"},
        {{"--play", "a.bmp", "--speed", "2"}, "unknown option \"--speed\""},
        {{"--scale", "0"}, "--scale \"0\" is not a whole number from 1 to 8"},
        {{"--scale", "9"}, "--scale \"9\" is not a whole number from 1 to 8"},
        {{"--scale", "2x"}, "--scale \"2x\""},
        {{"--scale"}, "--scale needs N"},
    };
    for (const auto& c : cases) {
        const PlayOptionsResult r = parsePlayOptions(c.args);
        // Only a part of the message is matched, so the rest of its wording may change without
        // breaking the case.
        EXPECT_NE(r.error.find(c.said), std::string::npos) << "said: " << r.error;
        // A newline anywhere in the error would break the one-line rule.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

// An argument each option takes when it takes one, valid for it.
std::string valueFor(OptionRow::Id id) {
    // --record needs a name ending in .tape, and --scale takes 1 to 8. For any other option that
    // takes a value, "1" also falls within the 0 to 2147483647 that --lives and --bombs accept.
    switch (id) {
    case OptionRow::Id::record: return "t.tape";
    case OptionRow::Id::scale: return "2";
    default: return "1";
    }
}

// Every row of the table is an option the parser takes, and --help names it
// with what it takes.
TEST(PlayOptions, EveryOptionOfTheTableIsTakenAndListed) {
    // Each row gets a small command line that should parse. A row other than --watch gets "--play
    // a.bmp" after it, so "--lives" becomes "--lives 1 --play a.bmp". --watch gets "a.bmp t.tape",
    // and --play gets only "a.bmp".
    const std::string help = helpText();
    for (const OptionRow& row : optionTable) {
        const std::string name(row.name);
        std::vector<std::string> args;
        // For the play row this sets a line that the third if below replaces, so play does not end
        // up given twice.
        if (row.id != OptionRow::Id::watch) args = {"--play", "a.bmp"};
        if (row.id == OptionRow::Id::watch) args = {"a.bmp", "t.tape"};
        if (row.id == OptionRow::Id::play) args = {"a.bmp"};
        args.insert(args.begin(), name);
        // The value goes right after the option's name, at index 1, before the mode and its
        // operands.
        if (row.takesValue) args.insert(args.begin() + 1, valueFor(row.id));
        const PlayOptionsResult r = parsePlayOptions(args);
        EXPECT_EQ(r.error, "") << name;
        // Help must show two spaces, the name, and, when the row has operands, a space and those
        // operands.
        EXPECT_NE(help.find("  " + name + (row.operands.empty() ? "" : " " + std::string(row.operands))),
                  std::string::npos)
            << name;
        EXPECT_FALSE(row.meaning.empty()) << name;
    }
    EXPECT_EQ(versionText(), "Tarnholt7 7.0\n");
}

// Only the last extension is swapped for .tape, so "my.level.bmp" keeps its inner dot. An explicit
// --record path is used as given.
TEST(PlayOptions, TheProofGoesBesideTheLevelUnlessRecordNamesIt) {
    EXPECT_EQ(proofPathOf(parsePlayOptions({"--play", "dir/my.level.bmp"}).options), "dir/my.level.tape");
    EXPECT_EQ(proofPathOf(parsePlayOptions({"--play", "x.bmp", "--record", "/tmp/t.tape"}).options), "/tmp/t.tape");
}

}  // namespace
