#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "rules/currency.h"

namespace vilkara {

// The winning categories by handclass, as the pay table names them; 0 is a hand that wins nothing.
inline constexpr std::array<std::string_view, 9> kHandNames = {
    "No win", "Five of a kind", "Straight flush",  "Four of a kind", "Full house",
    "Flush",  "Straight",       "Three of a kind", "Two pairs"};

// What each winning category (handclass 1..8) pays, as a multiple of the stake.
inline constexpr std::array<int, 9> kMultiplier = {0, 20, 15, 10, 8, 6, 4, 2, 2};

// The amount captions of the pay table for one stake: fixed texts with a decimal comma, chosen
// by the exact stake rather than formatted. Empty for a stake off the ladder (0, for instance).
using PayCaptions = std::array<std::string_view, 8>;
std::optional<PayCaptions> payCaptions(Currency stake);

}  // namespace vilkara
