#pragma once

// The exact return of the machine: every first deal, every hold, every draw, counted rather than
// sampled. The categories come from the core's own classification and multipliers.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "strategy/engine.h"

namespace vilkara::odds {

// The per-deal engine lives in the core's strategy library; the whole-pack figures build on it.
using strategy::bestHold;
using strategy::better;
using strategy::CategoryCounts;
using strategy::categoryName;
using strategy::choose;
using strategy::Deal;
using strategy::doubledValue;
using strategy::DrawTables;
using strategy::Fraction;
using strategy::gcd128;
using strategy::heldCount;
using strategy::HoldOutcomes;
using strategy::HoldValue;
using strategy::holdValue;
using strategy::Int128;
using strategy::kCategories;
using strategy::kHolds;
using strategy::kImmediateCents;
using strategy::kPackSize;
using strategy::kStakeCents;
using strategy::payoffs;
using strategy::Payoffs;
using strategy::Policy;
using strategy::policyName;
using strategy::rankHolds;
using strategy::shouldDouble;

// The lowest common multiple of choose(48, k) for k = 0..5: every hold's draw count divides it.
std::int64_t drawLcm();

// An exact ratio of big integers, with its decimal rendering.
struct BigRatio {
    Int128 num = 0;
    Int128 den = 1;
    long double value() const {
        return static_cast<long double>(num) / static_cast<long double>(den);
    }
    std::string fraction() const;  // reduced "num/den"
    // The value times `factor`, rounded half up to `decimals` places.
    std::string decimal(int factor, int decimals) const;
};
std::string toString(Int128 v);

// The figures of the best strategy under one policy at one stake.
struct StrategyFigures {
    Payoffs pay;
    BigRatio ret;                                  // expected amount collected / stake
    std::array<BigRatio, kCategories> categories;  // probability of each final category
    std::array<BigRatio, 6> held;                  // share of deals where 0..5 cards are locked
};

struct Analysis {
    std::int64_t deals = 0;          // first deals counted (2,869,685)
    std::int64_t dealsExamined = 0;  // deals actually evaluated (fewer with the suit symmetry)
    std::vector<StrategyFigures> figures;  // for each stake: Collect then Double
    const StrategyFigures& at(Policy policy, int stakeCents) const;
};

// Suits are interchangeable: a deal (codes rising) stands for its whole class when its suits'
// rank sets come in falling order (the joker has no suit). The size of its class, or 0 when it
// is not the one that stands for it.
std::int64_t suitClassWeight(const Deal& deal);
// Every first deal that stands for its class, with the size of the class.
void forEachDealClass(const std::function<void(const Deal&, std::int64_t)>& visit);

// Every first deal, each evaluated once per suit-permutation class unless `useSymmetry` is off.
// `only`, if given, keeps the deals it accepts; it must not tell suits apart when the symmetry
// is on. The figures are then shares of the deals kept.
Analysis analyse(const DrawTables& tables, int threads, bool useSymmetry = true,
                 const std::function<bool(const Deal&)>& only = {});

}  // namespace vilkara::odds
