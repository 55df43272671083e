// The editor's command line: --scale N, --help and --version; anything else
// refused in one line, worded as the game words it.
#include <gtest/gtest.h>

#include "editoroptions.h"

namespace {

using Mode = EditorOptions::Mode;

TEST(EditorOptions, GoodCommandLines)
{
    // Each case pairs the arguments with the expected mode and scale. An empty optional means no
    // scale is kept.
    const struct {
        std::vector<std::string> args;
        Mode mode;
        std::optional<int> scale;
    } cases[] = {
        {{}, Mode::edit, {}},
        {{"--scale", "1"}, Mode::edit, 1},
        {{"--scale", "8"}, Mode::edit, 8},
        {{"--help"}, Mode::help, {}},
        {{"--scale", "2", "--version"}, Mode::version, {}},
        {{"anything", "--help"}, Mode::help, {}},
    };
    // With --help or --version the scale is dropped, as in {"--scale", "2", "--version"}. A stray
    // word before --help is no error.
    for (const auto& c : cases) {
        const EditorOptionsResult r = parseEditorOptions(c.args);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.options.mode, c.mode);
        EXPECT_EQ(r.options.scale, c.scale);
    }
}

TEST(EditorOptions, WrongCallsSayWhyInOneLine)
{
    // The error must equal the expected line exactly, including its quoting of the offending
    // argument.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--scale"}, "--scale needs N"},
        {{"--scale", ""}, "--scale needs N"},
        {{"--scale", "0"}, "--scale \"0\" is not a whole number from 1 to 8"},
        {{"--scale", "9"}, "--scale \"9\" is not a whole number from 1 to 8"},
        {{"--scale", "1.5"}, "--scale \"1.5\" is not a whole number from 1 to 8"},
        {{"--scale", "--play"}, "--scale \"--play\" is not a whole number from 1 to 8"},
        {{"--scale", "2", "--scale", "2"}, "--scale is given twice"},
        {{"--scale=2"}, "unknown option \"--scale=2\" (see --help)"},
        {{"--play", "a.bmp"}, "unknown option \"--play\" (see --help)"},
        {{"-platform", "xcb"}, "\"-platform\" is no option (see --help)"},
        {{"level1.bmp"}, "\"level1.bmp\" is no option (see --help)"},
    };
    for (const auto& c : cases) {
        const EditorOptionsResult r = parseEditorOptions(c.args);
        EXPECT_EQ(r.error, c.error);
        // Every refused command line leaves no scale, even when a valid one came first, as in the
        // repeated --scale case.
        EXPECT_FALSE(r.options.scale);
    }
}

TEST(EditorOptions, HelpNamesEveryOption)
{
    // The help text is only checked to contain each option's spelling, not its exact wording.
    for (const char* option : {"--scale N", "--help", "--version"})
        EXPECT_NE(editorHelpText().find(option), std::string::npos) << option;
    // The version text is compared whole, including its trailing newline.
    EXPECT_EQ(editorVersionText(), "cavedraft2 2.0\n");
}

}  // namespace
