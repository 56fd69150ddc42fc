#pragma once

// Amounts of the trainer as texts that add up. Hold values differ by fractions of a cent, so they
// are shown to a tenth of a cent (or a tenth of a per cent of the stake) and finer where that is
// what it takes for a ranking to show, for a difference rounded from the exact values to equal
// the difference of the amounts shown, and for equal texts to mean equal values.

#include <span>
#include <string>

#include "strategy/engine.h"

namespace vilkara::strategy {

enum class AmountUnit { Euros, StakePercent };

struct AmountStyle {
    AmountUnit unit = AmountUnit::Euros;
    int stakeCents = 20;
    int decimals = 3;  // of a euro, or of a per cent of the stake
};

// The coarsest style of a unit: a tenth of a cent, or a tenth of a per cent of the stake.
AmountStyle leastStyle(AmountUnit unit, int stakeCents);
// `cents` (not negative) rounded half up: "0,834 €", "4,2 %".
std::string amountText(const Fraction& cents, const AmountStyle& style);

// The coarsest style, from leastStyle on, at which amounts that differ show differently.
AmountStyle rankingStyle(std::span<const Fraction> amounts, AmountUnit unit, int stakeCents);

// A hold against the best one, as texts: shown best minus shown held is exactly the given-up
// text, which is the exact difference rounded; "tie" only when the values are equal.
struct Comparison {
    AmountStyle style;
    bool tie = false;
    std::string held, best, givenUp;
};
// `held` must not be worth more than `best`.
Comparison compareHolds(const Fraction& held, const Fraction& best, AmountUnit unit,
                        int stakeCents);

// Whether a hold gives up more than `percent` per cent of the stake, judged exactly; the amounts
// and the limit are then shown with as many decimals as it takes for their texts to agree with
// that judgement, so a warning and the amounts it states never disagree.
struct CostWarning {
    bool warn = false;
    Comparison amounts;
    std::string limit;  // "0,010 €", "5,0 %"
};
CostWarning judgeCost(const Fraction& held, const Fraction& best, int stakeCents, int percent,
                      AmountUnit unit);

// A chance (0 to 1) in per cent to a tenth: "12,3 %"; "under 0,1 %" for one that is not nothing
// but would show as nothing.
std::string chanceText(const Fraction& chance);

}  // namespace vilkara::strategy
