// Seeded random play against the machine's invariants. A failure names the seed and the step;
// `soak --seed S --steps N --ci --replay FILE` plays the same steps and writes the failing
// machine's inputs for the replay tool.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "random_play.h"

namespace vilkara::random_play {
namespace {

// Each seed plays on fresh machines with the core's own generator; the list is fixed so that a
// failure in CI is the same failure on every machine.
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 5, 8, 13, 21, 34};
constexpr std::uint64_t kStepsPerSeed = 40'000;

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::stoull(value) : fallback;
}

TEST(RandomPlay, KeepsEveryInvariantThroughManyWholeGames) {
    const std::uint64_t steps = fromEnvironment("VILKARA_RANDOM_PLAY_STEPS", kStepsPerSeed);
    const std::uint64_t onlySeed = fromEnvironment("VILKARA_RANDOM_PLAY_SEED", 0);
    std::vector<std::uint64_t> seeds(std::begin(kSeeds), std::end(kSeeds));
    if (onlySeed != 0) seeds = {onlySeed};
    Coverage all;
    for (std::uint64_t seed : seeds) {
        const Result result = play(Options{seed, steps});
        all.add(result.coverage);
        if (result.failure) ADD_FAILURE() << result.failure->report();
    }
    std::cout << "random play covered " << summary(all) << '\n';

    // Without these the run would prove little: every phase must come round often.
    EXPECT_GT(all.games, 100U);
    EXPECT_GT(all.hands, 1000U);
    EXPECT_GT(all.doubleUps, 100U);
    EXPECT_GT(all.overByTime, 10U);
    EXPECT_GT(all.overByStop, 10U);
    EXPECT_GT(all.overByMoney, 0U);
    EXPECT_GT(all.pauses, 100U);
}

}  // namespace
}  // namespace vilkara::random_play
