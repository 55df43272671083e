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
    Replay replay(1024, 768);
    replay.host.builtin = [](std::uint32_t k) { return builtinLevel(k); };
    World& world = replay.world;
    world.internallevels = 1;

    const Tape none;
    replay.run(n, none, false, [](const std::string&) {});
    const std::int32_t diamonds = world.diamonds, yellow = world.yellow, olive = world.olive;

    const auto clear = [](const Layer& l) { return std::all_of(l.begin(), l.end(), [](std::uint8_t v) { return v == 0; }); };
    const auto smokeless = [](const Layer& l) { return std::all_of(l.begin(), l.end(), [](std::uint8_t v) { return v == 6; }); };
    for (int t = 1; t <= 60; ++t) {
        world.tick();
        ASSERT_EQ(world.phase, phase_play) << "tick " << t;
        ASSERT_EQ(world.lives, 3) << "tick " << t;
        ASSERT_EQ(world.diamonds, diamonds) << "tick " << t;
        ASSERT_EQ(world.yellow, yellow) << "tick " << t;
        ASSERT_EQ(world.olive, olive) << "tick " << t;
        ASSERT_TRUE(clear(world.blastlayer0) && clear(world.blastlayer1)) << "an explosion is pending at tick " << t;
        ASSERT_TRUE(smokeless(world.smokelayer)) << "something has exploded by tick " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(AllThirty, QuietStart, ::testing::Range<std::uint32_t>(1, 31),
                         [](const auto& info) { return "level" + std::to_string(info.param); });
}  // namespace
