// The value of --scale N, read and worded once for the game and the editor.

#include <gtest/gtest.h>

#include "scaleoption.h"

namespace {

TEST(ScaleValue, WholeNumbersFromOneToEight)
{
    for (int n = 1; n <= 8; ++n) {
        const ScaleValue v = readScaleValue(std::to_string(n));
        EXPECT_EQ(v.scale, n);
        EXPECT_EQ(v.error, "");
    }
}

TEST(ScaleValue, AnythingElseSaysWhyInOneLine)
{
    for (const char* text : {"0", "9", "10", "-2", "+2", "1.5", "2x", " 2", "2 ", "", "99999999999", "--play", "02x"}) {
        const ScaleValue v = readScaleValue(text);
        EXPECT_FALSE(v.scale) << text;
        EXPECT_EQ(v.error, "--scale \"" + std::string(text) + "\" is not a whole number from 1 to 8");
    }
}

}  // namespace
