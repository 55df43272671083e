// --scale N of the game and the editor.

#include <gtest/gtest.h>

#include "scaleoption.h"

namespace {

TEST(ScaleOption, GoodCommandLinesLeaveTheRest) {
    const struct {
        std::vector<std::string> args;
        std::optional<int> scale;
        std::vector<std::string> rest;
    } cases[] = {
        {{}, {}, {}},
        {{"--play", "a.bmp"}, {}, {"--play", "a.bmp"}},
        {{"--scale", "1"}, 1, {}},
        {{"--scale", "8"}, 8, {}},
        {{"--scale", "2", "--play", "a.bmp"}, 2, {"--play", "a.bmp"}},
        {{"--play", "a.bmp", "--scale", "3", "--lives", "1"}, 3, {"--play", "a.bmp", "--lives", "1"}},
        {{"--watch", "a.bmp", "t", "--scale", "4"}, 4, {"--watch", "a.bmp", "t"}},
        {{"-platform", "xcb", "--scale", "2"}, 2, {"-platform", "xcb"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        const ScaleOption r = takeScaleOption(args);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.scale, c.scale);
        EXPECT_EQ(args, c.rest);
    }
}

TEST(ScaleOption, BadValuesSayWhyInOneLine) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--scale"}, "--scale needs a whole number from 1 to 8"},
        {{"--play", "a.bmp", "--scale"}, "--scale needs a whole number from 1 to 8"},
        {{"--scale", "0"}, "--scale \"0\" is not a whole number from 1 to 8"},
        {{"--scale", "9"}, "--scale \"9\" is not a whole number from 1 to 8"},
        {{"--scale", "10"}, "--scale \"10\" is not a whole number from 1 to 8"},
        {{"--scale", "-2"}, "--scale \"-2\" is not a whole number from 1 to 8"},
        {{"--scale", "+2"}, "--scale \"+2\" is not a whole number from 1 to 8"},
        {{"--scale", "1.5"}, "--scale \"1.5\" is not a whole number from 1 to 8"},
        {{"--scale", "2x"}, "--scale \"2x\" is not a whole number from 1 to 8"},
        {{"--scale", " 2"}, "--scale \" 2\" is not a whole number from 1 to 8"},
        {{"--scale", ""}, "--scale \"\" is not a whole number from 1 to 8"},
        {{"--scale", "99999999999"}, "--scale \"99999999999\" is not a whole number from 1 to 8"},
        {{"--scale", "--play"}, "--scale \"--play\" is not a whole number from 1 to 8"},
        {{"--scale", "2", "--scale", "2"}, "--scale is given twice"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        const ScaleOption r = takeScaleOption(args);
        EXPECT_EQ(r.error, c.error);
        EXPECT_FALSE(r.scale);
    }
}

}  // namespace
