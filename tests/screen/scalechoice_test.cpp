// The whole scale factor chosen for a screen: the desktop's wish, else the
// room the screen leaves; never a fraction, never below 1024 x 768 logical.

#include <gtest/gtest.h>

#include "scalechoice.h"

namespace {

TEST(ScaleChoice, Table) {
    const struct {
        int width, height;
        double desktopFactor;   // Qt's scale variables, Xft.dpi
        double dpi;             // declared by the X server or the monitor
        std::optional<int> requested;
        int k;
        const char* why;
    } cases[] = {
        // Nothing stated: the largest k that leaves 1920 x 1080.
        {1024, 768, 1, 0, {}, 1, "the smallest screen"},
        {1366, 768, 1, 96, {}, 1, "a small laptop"},
        {1920, 1080, 1, 96, {}, 1, "full HD"},
        {2560, 1440, 1, 96, {}, 1, "2560 x 1440 keeps 1"},
        {3840, 2160, 1, 0, {}, 2, "4K"},
        {3840, 2160, 1, 100, {}, 2, "4K, Xvfb's own 100 dpi states nothing"},
        {3840, 2400, 1, 96, {}, 2, "a taller 4K"},
        {3839, 2160, 1, 96, {}, 1, "a pixel short of 2 x 1920"},
        {5120, 2880, 1, 96, {}, 2, "5K"},
        {5760, 3240, 1, 96, {}, 3, "3 x full HD"},
        {7680, 4320, 1, 96, {}, 4, "8K"},
        {800, 600, 1, 96, {}, 1, "below 1024 x 768: still 1"},
        // The desktop's factor (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, Xft.dpi), rounded.
        {3840, 2160, 2, 96, {}, 2, "Xft.dpi 192"},
        {3840, 2160, 1.5, 96, {}, 2, "150 % rounds up"},
        {3840, 2160, 1.25, 96, {}, 1, "125 % rounds down, even on 4K"},
        {7680, 4320, 2, 96, {}, 2, "the wish beats the room of 8K"},
        {7680, 4320, 3, 96, {}, 3, "QT_SCALE_FACTOR=3 on 8K"},
        {3840, 2160, 3, 96, {}, 2, "3 would leave 1280 x 720: 2"},
        {1920, 1080, 2, 96, {}, 1, "2 on full HD would leave 960 x 540: 1"},
        {3840, 2160, 0.5, 96, {}, 1, "a factor below 1 gives 1"},
        {3840, 2160, 1.75, 288, {}, 2, "the factor comes before the dpi"},
        // A declared dpi counts from twice the plain 96.
        {3840, 2160, 1, 192, {}, 2, "the X server declares 192 dpi"},
        {3840, 2160, 1, 137, {}, 2, "a 32-inch 4K monitor (1.4 x): the room decides"},
        {5120, 2880, 1, 163, {}, 2, "a 36-inch 5K monitor"},
        {2560, 1600, 1, 227, {}, 2, "a 13-inch 2560 x 1600 laptop"},
        {3840, 2160, 1, 282, {}, 2, "a 15-inch 4K laptop: 3 would leave 1280 x 720"},
        {7680, 4320, 1, 288, {}, 3, "8K declared at 3 x 96 dpi"},
        {1920, 1080, 1, 166, {}, 1, "a 13-inch full HD laptop"},
        // --scale beats everything, within the same bounds.
        {3840, 2160, 1, 96, 1, 1, "--scale 1 on 4K"},
        {3840, 2160, 2, 192, 1, 1, "--scale 1 over the desktop's 2"},
        {2560, 1440, 1, 96, 1, 1, "--scale 1 where 1 was chosen anyway"},
        {7680, 4320, 1, 96, 5, 5, "--scale 5 on 8K leaves 1536 x 864"},
        {7680, 4320, 1, 96, 8, 5, "--scale 8 on 8K: at most 5"},
        {1920, 1080, 1, 96, 2, 1, "--scale 2 on full HD: at most 1"},
    };
    for (const auto& c : cases) {
        ScreenFacts facts;
        facts.width = c.width;
        facts.height = c.height;
        facts.desktopFactor = c.desktopFactor;
        facts.declaredDpi = c.dpi;
        facts.requested = c.requested;
        EXPECT_EQ(screenscale::choose(facts), c.k) << c.why;
    }
}

// Every choice leaves a logical screen of at least 1024 x 768, where the
// screen has that much.
TEST(ScaleChoice, NeverBelowTheLeastLogicalScreen) {
    for (int width : {1024, 1600, 2048, 2560, 3072, 3840, 4096, 5120, 7680, 8192})
        for (int height : {768, 1200, 1535, 1536, 2160, 2304, 2880, 4320})
            for (double factor : {1.0, 1.5, 2.0, 3.0, 4.0, 8.0})
                for (std::optional<int> requested : {std::optional<int>(), std::optional<int>(8)}) {
                    ScreenFacts facts{width, height, factor, 0, requested};
                    const int k = screenscale::choose(facts);
                    EXPECT_GE(k, 1);
                    EXPECT_GE(width / k, screenscale::leastWidth) << width << "x" << height << " " << factor;
                    EXPECT_GE(height / k, screenscale::leastHeight) << width << "x" << height << " " << factor;
                }
}

}  // namespace
