#pragma once

#include <array>

#include "rules/currency.h"

namespace vilkara {

// Every new game's wallet.
inline constexpr Currency kWallet = Currency::euros(10);

// The stakes, lowest first. Bet climbs the ladder one step at a time and goes back to the
// bottom when the next step is more than the credits or the top.
inline constexpr std::array<Currency, 5> kStakeLadder = {Currency::cents(20), Currency::cents(40),
                                                         Currency::cents(60), Currency::cents(80),
                                                         Currency::cents(100)};
inline constexpr Currency kLowestStake = kStakeLadder.front();
inline constexpr Currency kHighestStake = kStakeLadder.back();
inline constexpr Currency kStakeStep = kStakeLadder[1] - kStakeLadder[0];
// Deal needs credits for the lowest stake; Bet is offered once the credits cover the next one.
inline constexpr Currency kBetThreshold = kStakeLadder[1];

// A win of this much is credited at once: it can't be doubled, and a won call that reaches it
// ends the double-up.
inline constexpr Currency kDoubleUpCeiling = Currency::euros(10);

}  // namespace vilkara
