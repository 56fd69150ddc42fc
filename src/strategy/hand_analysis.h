#pragma once

// Everything the trainer can say about one deal at one stake: every hold ranked with its exact
// worth both ways, the row of each strategy table it falls on, and how its draws end.

#include <array>
#include <cstdint>

#include "strategy/engine.h"

namespace vilkara::strategy {

constexpr std::size_t policyIndex(Policy policy) {
    return policy == Policy::Collect ? 0 : 1;
}

struct HoldAnalysis {
    int mask = 0;
    int pattern = 0;                   // holdPattern: the kind of hold
    std::array<int, 2> place{};        // among the 32 holds, 1 = best; by policyIndex
    std::array<int, 2> fullRow{};      // the full table's row, 0 if none
    std::array<int, 2> beginnerRow{};  // the beginner's row, 0 if none
    // The draws by the category they end in ([0]: no win); they add up to `draws`, each alike.
    CategoryCounts counts{};
    std::int64_t draws = 1;

    // The chance of ending in `category`, exact and reduced.
    Fraction chance(int category) const;
    int placeFor(Policy policy) const { return place[policyIndex(policy)]; }
    int fullRowFor(Policy policy) const { return fullRow[policyIndex(policy)]; }
    int beginnerRowFor(Policy policy) const { return beginnerRow[policyIndex(policy)]; }
};

struct HandAnalysis {
    DealWorth worth;                         // both worths of each hold and both orders
    std::array<HoldAnalysis, kHolds> holds;  // by mask

    // The hold at `place` (1 = best) under `policy`.
    const HoldAnalysis& ranked(Policy policy, int place) const {
        return holds[static_cast<std::size_t>(worth.order(policy)[place - 1])];
    }
};

// Every hold of `deal` at `stake` (one of the ladder's), drawing from the 48 codes not dealt, or
// as the machine draws with its kept replacement slots. Throws std::invalid_argument as
// evaluate does.
HandAnalysis analyseHand(const DrawTables& tables, const Deal& deal, Currency stake);
HandAnalysis analyseHand(const DrawTables& tables, const Deal& deal, Currency stake,
                         const Slots& slots);
// The same from the draws already counted (DrawTables::holdOutcomes), where the tables live
// elsewhere (the page's worker).
HandAnalysis analyseOutcomes(const HoldOutcomes& outcomes, const Deal& deal, Currency stake);

}  // namespace vilkara::strategy
