// The generator's stream from its fixed start: replays, random-play seeds and the soak's
// failures name inputs, not values, so they reproduce only while this stream stays the same.

#include "state/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "frmvl.h"

namespace vilkara::testing {
namespace {

TEST(MachineRandom, GivesTheKnownFirstValuesFromItsFixedStart) {
    MachineRandom random;
    const std::array<std::uint32_t, 6> expected = {355248013u,  1055580183u, 3222338950u,
                                                   2908720768u, 1758754096u, 2682436660u};
    for (const std::uint32_t bits : expected) EXPECT_EQ(random.nextBits(), bits);
}

TEST(MachineRandom, JumpingAheadMatchesStepping) {
    for (std::uint64_t distance : {0ULL, 1ULL, 2ULL, 7ULL, 1000ULL, 123'457ULL}) {
        MachineRandom stepped, jumped;
        for (std::uint64_t s = 0; s < distance; ++s) stepped.next();
        jumped.skip(distance);
        EXPECT_EQ(stepped.nextBits(), jumped.nextBits()) << distance;
    }
}

TEST(MachineRandom, StartsFromTheSameStateEveryRunWithValuesInRange) {
    MachineRandom a, b;
    for (int v = 0; v < 1000; ++v) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

// A fresh program left alone for 12.345 s, then New Game, a 2-euro coin and Deal: the five
// cards depend on every value the stirring took before, so this pins the whole pipeline.
TEST(MachineRandom, DealsTheKnownFirstHandOfAFreshMachine) {
    frmvl m;
    m.advance(12'345);
    ASSERT_TRUE(m.click(ControlId::menudeal));
    ASSERT_TRUE(m.click(ControlId::cmdinsert1));
    ASSERT_TRUE(m.click(ControlId::cmdjako));
    const std::array<int, 5> dealt = {m.hand[1], m.hand[2], m.hand[3], m.hand[4], m.hand[5]};
    EXPECT_EQ(dealt, (std::array<int, 5>{47, 6, 13, 19, 15}));
    EXPECT_EQ(m.randomTaken(), 12'345u / 5 + 5);  // the stirring's ticks, then five cards
}

}  // namespace
}  // namespace vilkara::testing
