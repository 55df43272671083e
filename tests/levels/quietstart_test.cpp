#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "builtinlevels.h"
#include "recordinghost.h"
#include "runner.h"
#include "world.h"

namespace {
// Left alone, every built-in level stays quiet for a while: nothing is set
// off, nothing is lost and nobody comes for the player. Whatever happens
// happens because the player did something (a level whose fuse lights
// itself or whose enemy walks out at once is broken).
class QuietStart : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(QuietStart, NothingHappensWhileThePlayerWaits) {
    const std::uint32_t n = GetParam();
    ASSERT_NE(builtinLevel(n), nullptr);
    RecordingHost host;
    host.builtin = [](std::uint32_t k) { return builtinLevel(k); };
    World world(host, 1024, 768);
    world.internallevels = 1;

    const std::vector<TapeLine> none;
    runReplay(world, host, n, none, false, [](const std::string&) {});
    const std::int32_t diamonds = world.diamonds, yellow = world.yellow, olive = world.olive;

    const std::vector<TapeLine> wait{TapeLine{{}, 60}};
    runReplay(world, host, n, wait, false, [](const std::string&) {});
    EXPECT_EQ(world.phase, phase_play);
    EXPECT_EQ(world.lives, 3);
    EXPECT_EQ(world.diamonds, diamonds);
    EXPECT_EQ(world.yellow, yellow);
    EXPECT_EQ(world.olive, olive);
    const auto clear = [](const Layer& l) { return std::all_of(l.begin(), l.end(), [](std::uint8_t v) { return v == 0; }); };
    EXPECT_TRUE(clear(world.blastlayer0) && clear(world.blastlayer1)) << "an explosion is pending";
    const auto smokeless = std::all_of(world.smokelayer.begin(), world.smokelayer.end(), [](std::uint8_t v) { return v == 6; });
    EXPECT_TRUE(smokeless) << "something has exploded";
}

INSTANTIATE_TEST_SUITE_P(AllThirty, QuietStart, ::testing::Range<std::uint32_t>(1, 31),
                         [](const auto& info) { return "level" + std::to_string(info.param); });
}  // namespace
