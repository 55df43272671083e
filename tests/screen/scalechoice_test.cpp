// The whole scale factor chosen for a screen: the room the screen leaves,
// raised by the desktop's wish; never a fraction, never below 1024 x 768 logical.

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
        // The desktop's factor (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
        // Xft.dpi), rounded, raises k; it never lowers it below the room's.
        {3840, 2160, 2, 96, {}, 2, "Xft.dpi 192"},
        {3840, 2160, 1.5, 96, {}, 2, "150 %"},
        {3840, 2160, 1.25, 96, {}, 2, "125 % (Xft.dpi 120) on 4K: no smaller than no wish"},
        {7680, 4320, 1.25, 96, {}, 4, "125 % on 8K"},
        {1920, 1080, 1.25, 96, {}, 1, "125 % on full HD"},
        {2560, 1440, 1.5, 96, {}, 1, "150 % on 2560 x 1440 would leave 1280 x 720: 1"},
        {7680, 4320, 2, 96, {}, 4, "a wish of 2 on 8K: the room's 4"},
        {7680, 4320, 3, 96, {}, 4, "QT_SCALE_FACTOR=3 on 8K"},
        {7680, 4320, 5, 96, {}, 5, "a wish of 5 on 8K"},
        {5120, 2880, 3, 96, {}, 3, "Xft.dpi 288 on 5K: 1706 x 960"},
        {3840, 2160, 3, 96, {}, 2, "3 would leave 1280 x 720: 2"},
        {1920, 1080, 2, 96, {}, 1, "2 on full HD would leave 960 x 540: 1"},
        {3840, 2160, 0.5, 96, {}, 1, "a factor below 1 gives 1"},
        {3072, 2304, 1.25, 288, {}, 1, "the factor comes before the dpi"},
        // A declared dpi counts from twice the plain 96.
        {3840, 2160, 1, 192, {}, 2, "the X server declares 192 dpi"},
        {3840, 2160, 1, 137, {}, 2, "a 32-inch 4K monitor (1.4 x): the room decides"},
        {5120, 2880, 1, 163, {}, 2, "a 36-inch 5K monitor"},
        {2560, 1600, 1, 227, {}, 2, "a 13-inch 2560 x 1600 laptop"},
        {3840, 2160, 1, 282, {}, 2, "a 15-inch 4K laptop: 3 would leave 1280 x 720"},
        {7680, 4320, 1, 288, {}, 4, "8K declared at 3 x 96 dpi: the room's 4"},
        {5120, 2880, 1, 288, {}, 3, "5K declared at 3 x 96 dpi"},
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

// A wish for larger (above 1) never gives a smaller picture than no wish.
TEST(ScaleChoice, AWishAboveOneNeverShrinksThePicture) {
    for (int width : {1024, 1920, 2560, 3840, 5120, 5760, 7680})
        for (int height : {768, 1080, 1440, 2160, 2880, 3240, 4320})
            for (double factor : {1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 8.0}) {
                const int none = screenscale::choose(ScreenFacts{width, height, 1, 0, {}});
                EXPECT_GE(screenscale::choose(ScreenFacts{width, height, factor, 0, {}}), none)
                    << width << "x" << height << " " << factor;
                EXPECT_GE(screenscale::choose(ScreenFacts{width, height, 1, 96 * factor, {}}), none)
                    << width << "x" << height << " " << 96 * factor << " dpi";
            }
}

// --scale cut down to what the screen holds says so in one line.
TEST(ScaleChoice, ACutDownRequestSaysSo) {
    const struct {
        int width, height;
        int requested;
        const char* notice;
    } cases[] = {
        {3840, 2160, 2, ""},
        {3840, 2160, 1, ""},
        {3840, 2160, 3, "--scale 3 would leave less than 1024 x 768 of the 3840 x 2160 screen: drawn at 2"},
        {7680, 4320, 8, "--scale 8 would leave less than 1024 x 768 of the 7680 x 4320 screen: drawn at 5"},
        {1920, 1080, 2, "--scale 2 would leave less than 1024 x 768 of the 1920 x 1080 screen: drawn at 1"},
        {800, 600, 1, ""},
    };
    for (const auto& c : cases) {
        const ScreenFacts facts{c.width, c.height, 1, 0, c.requested};
        const std::string notice = screenscale::cutDownNotice(facts, screenscale::choose(facts));
        EXPECT_EQ(notice, c.notice);
        EXPECT_EQ(notice.find('\n'), std::string::npos);
    }
    EXPECT_EQ(screenscale::cutDownNotice(ScreenFacts{3840, 2160, 3, 0, {}}, 2), "") << "no --scale, nothing cut";
}

}  // namespace
