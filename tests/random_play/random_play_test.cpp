// Seeded random play against the machine's invariants. A failure names the seed, the step and
// the inputs before it; `soak --ci --seed S --steps N --replay FILE` plays the same steps again
// and writes the failing machine's inputs, from its start, for the replay tool.

#include "random_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace vilkara::random_play {
namespace {

// A fixed list, so a failure in CI is the same failure everywhere. Each seed plays about two
// hundred whole games on fresh machines with the core's own generator dealing the cards.
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 5, 8, 13, 21, 34};
constexpr std::uint64_t kStepsPerSeed = 40'000;

// VILKARA_RANDOM_PLAY_STEPS plays longer (or shorter) runs of the same seeds.
std::uint64_t stepsPerSeed() {
    const char* value = std::getenv("VILKARA_RANDOM_PLAY_STEPS");
    return value != nullptr && *value != '\0' ? std::stoull(value) : kStepsPerSeed;
}

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, KeepsEveryInvariantThroughManyWholeGames) {
    Options options;
    options.seed = GetParam();
    options.steps = stepsPerSeed();
    const std::uint64_t steps = options.steps;
    const Result result = play(options);
    std::cout << "seed " << GetParam() << " covered " << summary(result.coverage) << '\n';
    ASSERT_FALSE(result.failure) << result.failure->report() << "  to replay: soak --ci --seed "
                                 << GetParam() << " --steps " << result.failure->step
                                 << " --replay FILE\n";

    // A run that never reached a phase proves nothing about it.
    if (steps < kStepsPerSeed) return;
    const Coverage& c = result.coverage;
    EXPECT_GT(c.games, 100U);
    EXPECT_GT(c.hands, 1000U);
    EXPECT_GT(c.doubleUps, 100U);
    EXPECT_GT(c.callsWon + c.callsLost, 100U);
    EXPECT_GT(c.pauses, 30U);
    EXPECT_GT(c.overByTime, 10U);
    EXPECT_GT(c.overByStop, 10U);
    EXPECT_GT(c.overByMoney, 2U);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomPlay, ::testing::ValuesIn(kSeeds));

// The same player at the keyboard: its input goes through the midend (access keys, Tab, Space and
// Enter on the focus, F2, F12, clicks on the cards, stray and held keys, the Trainer menu) and the
// midend's focus, sentence and spoken names are checked after every step as well, and with the
// trainer on, its advice against the strategy engine. Fewer steps: each one asks the midend for
// its changes.
constexpr std::uint64_t kKeyboardSeeds[] = {1, 2};
constexpr std::uint64_t kKeyboardSteps = 15'000;

class KeyboardPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(KeyboardPlay, KeepsEveryInvariantAndTheFocusRule) {
    Options options;
    options.seed = GetParam();
    options.keyboard = true;
    options.steps = std::min(stepsPerSeed(), kKeyboardSteps);
    const Result result = play(options);
    std::cout << "seed " << GetParam() << " covered " << summary(result.coverage) << '\n';
    ASSERT_FALSE(result.failure) << result.failure->report()
                                 << "  to replay: soak --ci --keyboard --seed " << GetParam()
                                 << " --steps " << result.failure->step << " --replay FILE\n";

    if (options.steps < kKeyboardSteps) return;
    const Coverage& c = result.coverage;
    EXPECT_GT(c.games, 40U);
    EXPECT_GT(c.hands, 400U);
    EXPECT_GT(c.doubleUps, 30U);
    EXPECT_GT(c.pauses, 30U);
    EXPECT_GT(c.keyClicks, 2000U);
    EXPECT_GT(c.cardClicks, 300U);
    EXPECT_GT(c.focusMoves, 1000U);
    // A run that never turned the trainer on, or never heeded it, proves nothing of its advice.
    EXPECT_GT(c.trainerSwitches, 20U);
    EXPECT_GT(c.hints, 50U);
    EXPECT_GT(c.topHoldLists, 10U);
    EXPECT_GT(c.warnings, 50U);
    EXPECT_GT(c.drawnAfterWarning, 30U);
    EXPECT_GT(c.judgements, 200U);
    EXPECT_GT(c.bestHolds, 30U);
    EXPECT_GT(c.records, 10U);
    EXPECT_GT(c.doublingAdvice, 100U);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, KeyboardPlay, ::testing::ValuesIn(kKeyboardSeeds));

}  // namespace
}  // namespace vilkara::random_play
