// The generator's stream from its fixed start: replays, random-play seeds and the soak's
// failures name inputs, not values, so they reproduce only while this stream stays the same.

#include "rules/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "reference/frmvl.h"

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

// The generator's largest value, 24 bits all set, found this far from its start: it must stay
// below 1, so it draws the joker (53) and the king of spades (52), never a card 54 or 53.
TEST(MachineRandom, ItsLargestValueStaysBelowOneAndDrawsTheLastCard) {
    constexpr std::uint64_t kAt = 6'959'757;
    MachineRandom probe;
    probe.skip(kAt);
    ASSERT_EQ(probe.nextBits() >> 8U, 0xFFFFFFU) << "the stream changed: find its largest value";

    MachineRandom random;
    random.skip(kAt);
    const double largest = random.next();
    EXPECT_LT(largest, 1.0);
    EXPECT_EQ(std::floor(largest * 53) + 1, 53);
    EXPECT_EQ(std::floor(largest * 52) + 1, 52);

    // In the machine: the stirring has taken exactly that many values 5 ms apart, and the first
    // card of the deal takes the largest.
    frmvl f;
    f.advanceTo(static_cast<std::int64_t>(kAt) * 5);
    f.click(ControlId::menudeal);
    f.click(ControlId::cmdinsert1);
    ASSERT_EQ(f.randomTaken(), kAt);
    ASSERT_TRUE(f.click(ControlId::cmdjako));
    EXPECT_EQ(f.hand[1], 53);
    EXPECT_TRUE(f.imgjoker.visible);
    EXPECT_EQ(f.imgjoker.left, 333);
}

}  // namespace
}  // namespace vilkara::testing
