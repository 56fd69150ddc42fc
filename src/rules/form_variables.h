#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/currency.h"

namespace vilkara {

// The form's variables, as one value that compares with ==: a machine before and after a refused
// click, or two machines given the same input, are equal exactly when these and the controls are.
struct Variables {
    Currency wallet, winnings, credits, bet;
    std::array<std::int16_t, 11> hand{};  // 1..5 positions, 6..10 replacement slots
    std::array<std::int16_t, 6> ranks{}, suits{}, sortedranks{}, sortedsuits{};
    std::int16_t handclass = 0;
    std::int16_t cardleft = 0;
    // Empty until the first New Game. Wider than 16 bits: it keeps falling while a hand waits
    // in its locking step, and may do so for weeks.
    std::optional<std::int64_t> minutes;
    std::int16_t seconds = 0;
    std::int16_t paused = 0;
    std::int16_t resumeplay = 0;

    bool operator==(const Variables&) const = default;
};

}  // namespace vilkara
